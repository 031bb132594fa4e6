#include "referencecheck.h"

#include "benchinputs.h"

#include "core/numbers.h"
#include "reference/calculations.h"
#include "reference/format.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace kestrova::bench {

namespace {

constexpr int MaxReports = 5;

template <typename Number>
bool Same(Number a, Number b)
{
    if constexpr (sizeof(Number) == sizeof(std::uint32_t))
        return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
    else
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool SameResult(const SplineResult& a, const SplineResult& b)
{
    return a.Outcome == b.Outcome && Same(a.CrushStress, b.CrushStress) && Same(a.AllowCrush, b.AllowCrush)
           && a.AllowFromTable == b.AllowFromTable && a.Verdict == b.Verdict && Same(a.MeanDiameter, b.MeanDiameter)
           && Same(a.WorkingHeight, b.WorkingHeight) && Same(a.CrushDenominator, b.CrushDenominator);
}

bool SameResult(const KeyResult& a, const KeyResult& b)
{
    return a.Outcome == b.Outcome && Same(a.CrushStress, b.CrushStress) && Same(a.ShearStress, b.ShearStress)
           && a.ShearApplies == b.ShearApplies && Same(a.AllowCrush, b.AllowCrush) && Same(a.AllowShear, b.AllowShear)
           && a.AllowFromTable == b.AllowFromTable && a.Verdict == b.Verdict
           && Same(a.CrushDenominator, b.CrushDenominator) && Same(a.ShearDenominator, b.ShearDenominator);
}

bool SameResult(const ShaftResult& a, const ShaftResult& b)
{
    return a.Outcome == b.Outcome && Same(a.OuterDiameter, b.OuterDiameter) && Same(a.WorkingStress, b.WorkingStress)
           && a.Verdict == b.Verdict && Same(a.Torque, b.Torque) && Same(a.HollowFactor, b.HollowFactor)
           && Same(a.TorsionTerm, b.TorsionTerm) && Same(a.OuterCubed, b.OuterCubed)
           && Same(a.WeightedTorqueSquared, b.WeightedTorqueSquared) && Same(a.BendingSquared, b.BendingSquared)
           && Same(a.EstimateCube, b.EstimateCube) && Same(a.EquivalentTerm, b.EquivalentTerm)
           && Same(a.SolidStress, b.SolidStress);
}

bool SameResult(const std::string& a, const std::string& b)
{
    return a == b;
}

// A result, or the kind of error raised in its place: CalcError by the core,
// reference::Fault by the reference.
template <typename Result>
struct Stop {
    std::optional<Result> Value;
    CalcErrorKind Error{};
};

template <typename Result, typename Input, typename Run>
Stop<Result> RunOnce(Run run, const Input& input)
{
    try {
        return {run(input), {}};
    } catch (const CalcError& e) {
        return {std::nullopt, e.kind()};
    } catch (const reference::Fault& f) {
        return {std::nullopt, f.Kind};
    }
}

class Comparison {
public:
    template <typename Input, typename Core, typename Reference>
    void Records(const char* name, const std::vector<Input>& inputs, Core core, Reference reference)
    {
        using Result = decltype(core(inputs.front()));
        int disagreements = 0;
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            const Stop<Result> a = RunOnce<Result>(core, inputs[i]);
            const Stop<Result> b = RunOnce<Result>(reference, inputs[i]);
            const bool agree = a.Value ? b.Value && SameResult(*a.Value, *b.Value) : !b.Value && a.Error == b.Error;
            if (!agree && ++disagreements <= MaxReports)
                std::fprintf(stderr, "%s: the core and the reference disagree on record %zu (%s / %s)\n", name, i,
                             a.Value ? "result" : "error", b.Value ? "result" : "error");
        }
        if (disagreements > 0)
            std::fprintf(stderr, "%s: %d of %zu records disagree\n", name, disagreements, inputs.size());
        m_agreed = m_agreed && disagreements == 0;
    }

    bool Agreed() const { return m_agreed; }

private:
    bool m_agreed = true;
};

}  // namespace

bool CoreAgreesWithReference()
{
    Comparison c;
    for (const SplineForm form : {SplineForm::Involute, SplineForm::Rectangular})
        c.Records("RunSplineCheck", SplineInputs(form), RunSplineCheck, reference::RunSpline);
    for (const KeyForm form : {KeyForm::Flat, KeyForm::Taper, KeyForm::Tangential})
        c.Records("RunKeyCheck", KeyInputs(form), RunKeyCheck, reference::RunKey);
    for (const ShaftMode mode : {ShaftMode::Estimate, ShaftMode::Check})
        for (const ShaftBasis basis : {ShaftBasis::TorsionOnly, ShaftBasis::BendingAndTorsion})
            c.Records("RunShaftCalc", ShaftInputs(mode, basis), RunShaftCalc, reference::RunShaft);
    c.Records("FormatResult", ResultValues(), [](float value) { return FormatResult(value); },
              [](float value) { return reference::FormatThousandths(value); });
    return c.Agreed();
}

}  // namespace kestrova::bench
