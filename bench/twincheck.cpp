#include "twincheck.h"

#include "benchinputs.h"
#include "minimalcalc.h"

#include "core/numbers.h"

#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace kestrova::bench {

namespace {

constexpr int WildRecords = 200000;
constexpr int MaxReports = 5;

bool SameBits(float a, float b)
{
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

bool SameResult(const SplineResult& a, const SplineResult& b)
{
    return a.Outcome == b.Outcome && SameBits(a.CrushStress, b.CrushStress) && SameBits(a.AllowCrush, b.AllowCrush)
           && a.AllowFromTable == b.AllowFromTable && a.Verdict == b.Verdict;
}

bool SameResult(const KeyResult& a, const KeyResult& b)
{
    return a.Outcome == b.Outcome && SameBits(a.CrushStress, b.CrushStress) && SameBits(a.ShearStress, b.ShearStress)
           && a.ShearApplies == b.ShearApplies && SameBits(a.AllowCrush, b.AllowCrush)
           && SameBits(a.AllowShear, b.AllowShear) && a.AllowFromTable == b.AllowFromTable && a.Verdict == b.Verdict;
}

bool SameResult(const ShaftResult& a, const ShaftResult& b)
{
    return a.Outcome == b.Outcome && SameBits(a.OuterDiameter, b.OuterDiameter)
           && SameBits(a.WorkingStress, b.WorkingStress) && a.Verdict == b.Verdict;
}

bool SameResult(const std::string& a, const std::string& b)
{
    return a == b;
}

// A result, or the kind of error raised in its place.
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
    }
}

class Comparison {
public:
    template <typename Input, typename Core, typename Minimal>
    void Records(const char* name, const std::vector<Input>& inputs, Core core, Minimal minimal)
    {
        using Result = decltype(core(inputs.front()));
        int disagreements = 0;
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            const Stop<Result> a = RunOnce<Result>(core, inputs[i]);
            const Stop<Result> b = RunOnce<Result>(minimal, inputs[i]);
            const bool agree = a.Value ? b.Value && SameResult(*a.Value, *b.Value) : !b.Value && a.Error == b.Error;
            if (!agree && ++disagreements <= MaxReports)
                std::fprintf(stderr, "%s: the core and its minimal twin disagree on record %zu (%s / %s)\n", name, i,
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

// Singles of every kind: ordinary values, zeros of both signs, the limits of
// the type, infinities, NaN, and raw bit patterns.
class WildDraw {
public:
    float Single()
    {
        static constexpr std::array<float, 12> Specials{
            0.0F, -0.0F, 1.0F, -1.0F, FLT_MAX, -FLT_MAX, FLT_MIN, FLT_TRUE_MIN, 1e30F, 1e-30F,
            std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};
        switch (Whole(0, 3)) {
        case 0: return Specials[static_cast<std::size_t>(Whole(0, Specials.size() - 1))];
        case 1: return std::bit_cast<float>(static_cast<std::uint32_t>(m_engine()));
        default: return std::uniform_real_distribution<float>(-10, 100)(m_engine);
        }
    }

    std::int16_t Index()
    {
        static constexpr std::array<std::int16_t, 10> Specials{-32768, -16384, -1, 0, 1, 2, 3, 6, 12, 32767};
        return Whole(0, 1) == 0 ? Specials[static_cast<std::size_t>(Whole(0, Specials.size() - 1))]
                                : static_cast<std::int16_t>(Whole(-40, 40));
    }

    bool Flag() { return Whole(0, 1) == 1; }

    template <typename Enum>
    Enum Choice(int count)
    {
        return static_cast<Enum>(Whole(0, count - 1));
    }

    int Whole(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_engine); }

private:
    std::mt19937 m_engine{97};
};

std::vector<SplineInput> WildSplineInputs(WildDraw& draw, SplineForm form)
{
    std::vector<SplineInput> inputs(WildRecords);
    for (SplineInput& in : inputs) {
        in.Form = form;
        in.Torque = draw.Single();
        in.TeethCount = draw.Index();
        in.Module = draw.Single();
        in.WorkingLength = draw.Single();
        in.MajorDiameter = draw.Single();
        in.MinorDiameter = draw.Single();
        in.Chamfer = draw.Single();
        in.LoadFactor = draw.Single();
        in.SplineConnIndex = draw.Index();
        in.SplineUseIndex = draw.Index();
        in.SplineHeatIndex = draw.Index();
        in.UserAllowable = draw.Flag();
        in.UserAllowCrush = draw.Single();
    }
    return inputs;
}

std::vector<KeyInput> WildKeyInputs(WildDraw& draw, KeyForm form)
{
    std::vector<KeyInput> inputs(WildRecords);
    for (KeyInput& in : inputs) {
        in.Form = form;
        in.Torque = draw.Single();
        in.ShaftDiameter = draw.Single();
        in.WorkingHeight = draw.Single();
        in.WorkingLength = draw.Single();
        in.KeyWidth = draw.Single();
        in.FaceWidth = draw.Single();
        in.Chamfer = draw.Single();
        in.UserAllowables = draw.Flag();
        in.UserAllowCrush = draw.Single();
        in.UserAllowShear = draw.Single();
        in.KeyConnIndex = draw.Index();
        in.KeyLoadIndex = draw.Index();
    }
    return inputs;
}

std::vector<ShaftInput> WildShaftInputs(WildDraw& draw, ShaftMode mode, ShaftBasis basis)
{
    std::vector<ShaftInput> inputs(WildRecords);
    for (ShaftInput& in : inputs) {
        in.Mode = mode;
        in.Basis = basis;
        in.Section = draw.Choice<ShaftSection>(2);
        in.Torque = draw.Single();
        in.BendingMoment = draw.Single();
        in.AllowFatigue = draw.Single();
        in.AllowTorsion = draw.Single();
        in.OuterDiameter = draw.Single();
        in.InnerDiameter = draw.Single();
        in.Alpha = draw.Single();
    }
    return inputs;
}

std::vector<float> WildValues(WildDraw& draw)
{
    std::vector<float> values(WildRecords);
    for (float& value : values)
        value = draw.Single();
    return values;
}

// The benchmark's own records first, then the wild ones of the same form.
template <typename Input, typename Core, typename Minimal>
void Both(Comparison& comparison, const char* name, const std::vector<Input>& benchRecords,
          const std::vector<Input>& wildRecords, Core core, Minimal minimal)
{
    comparison.Records(name, benchRecords, core, minimal);
    comparison.Records(name, wildRecords, core, minimal);
}

}  // namespace

bool MinimalTwinsAgree()
{
    WildDraw draw;
    Comparison c;
    Both(c, "RunSplineCheck involute", SplineInputs(SplineForm::Involute),
         WildSplineInputs(draw, SplineForm::Involute), RunSplineCheck, MinimalSplineInvolute);
    Both(c, "RunSplineCheck rectangular", SplineInputs(SplineForm::Rectangular),
         WildSplineInputs(draw, SplineForm::Rectangular), RunSplineCheck, MinimalSplineRectangular);
    Both(c, "RunKeyCheck flat", KeyInputs(KeyForm::Flat), WildKeyInputs(draw, KeyForm::Flat), RunKeyCheck,
         MinimalKeyFlat);
    Both(c, "RunKeyCheck taper", KeyInputs(KeyForm::Taper), WildKeyInputs(draw, KeyForm::Taper), RunKeyCheck,
         MinimalKeyTaper);
    Both(c, "RunKeyCheck tangential", KeyInputs(KeyForm::Tangential), WildKeyInputs(draw, KeyForm::Tangential),
         RunKeyCheck, MinimalKeyTangential);
    Both(c, "RunShaftCalc estimate torsion", ShaftInputs(ShaftMode::Estimate, ShaftBasis::TorsionOnly),
         WildShaftInputs(draw, ShaftMode::Estimate, ShaftBasis::TorsionOnly), RunShaftCalc,
         MinimalShaftEstimateTorsion);
    Both(c, "RunShaftCalc estimate combined", ShaftInputs(ShaftMode::Estimate, ShaftBasis::BendingAndTorsion),
         WildShaftInputs(draw, ShaftMode::Estimate, ShaftBasis::BendingAndTorsion), RunShaftCalc,
         MinimalShaftEstimateCombined);
    Both(c, "RunShaftCalc check torsion", ShaftInputs(ShaftMode::Check, ShaftBasis::TorsionOnly),
         WildShaftInputs(draw, ShaftMode::Check, ShaftBasis::TorsionOnly), RunShaftCalc, MinimalShaftCheckTorsion);
    Both(c, "RunShaftCalc check combined", ShaftInputs(ShaftMode::Check, ShaftBasis::BendingAndTorsion),
         WildShaftInputs(draw, ShaftMode::Check, ShaftBasis::BendingAndTorsion), RunShaftCalc,
         MinimalShaftCheckCombined);
    Both(c, "FormatResult", ResultValues(), WildValues(draw), [](float value) { return FormatResult(value); },
         MinimalFormatResult);
    return c.Agreed();
}

}  // namespace kestrova::bench
