#include "spline.h"

#include "core/checkedmath.h"

namespace kestrova {

namespace {

// Mean diameter dm and working height h of the teeth, both held as singles.
struct ToothGeometry {
    float MeanDiameter = 0;
    float WorkingHeight = 0;
};

ToothGeometry InvoluteGeometry(const SplineInput& in)
{
    const double teeth = static_cast<float>(in.TeethCount);
    return {StoreSingle(teeth * in.Module), in.Module};
}

ToothGeometry RectangularGeometry(const SplineInput& in)
{
    const double major = in.MajorDiameter;
    const double minor = in.MinorDiameter;
    const double chamfer = in.Chamfer;
    return {StoreSingle(Checked(major + minor) / 2),
            StoreSingle(Checked(Checked(major - minor) / 2) - Checked(chamfer + chamfer))};
}

// Stores σp and the divisor it was formed with.
void CrushStress(const SplineInput& in, const ToothGeometry& g, SplineResult& result)
{
    InStep("CrushStress", [&] {
        const double teeth = static_cast<float>(in.TeethCount);
        const double numerator = Checked(in.Torque * 2000.0);
        const double denominator = Checked(
            Checked(Checked(Checked(teeth * in.LoadFactor) * g.WorkingHeight) * in.WorkingLength) * g.MeanDiameter);
        result.CrushDenominator = denominator;
        result.CrushStress = StoreSingle(CheckedDivide(numerator, denominator));
    });
}

std::int16_t TableIndex(const SplineInput& in)
{
    const std::int16_t useOffset = MultiplyInt16(2, SubtractInt16(in.SplineUseIndex, 1));
    return AddInt16(AddInt16(in.SplineConnIndex, useOffset), in.SplineHeatIndex);
}

bool WithinLine(const SplineInput& in)
{
    const standards::SplineAllowableRow* line = SplineHandbookLine(in);
    return line != nullptr && in.HandbookAllowCrush >= line->Range.Lowest
           && in.HandbookAllowCrush <= line->Range.Highest;
}

}  // namespace

const standards::SplineAllowableRow* SplineHandbookLine(const SplineInput& input)
{
    using standards::SplineJoint;
    const SplineJoint joint = input.SplineConnIndex == 0   ? SplineJoint::StaticJoint
                              : input.SplineConnIndex == 6 ? SplineJoint::SlidingUnloaded
                                                           : SplineJoint::SlidingLoaded;
    return standards::FindSplineAllowable(joint, input.SplineUseIndex, input.SplineHeatIndex == 2);
}

std::string SplineHandbookRefusal(const SplineInput& input)
{
    const standards::SplineAllowableRow* line = SplineHandbookLine(input);
    if (line == nullptr)
        return std::string(standards::SplineAllowablesName) + "表中没有这一行，请输入许用挤压应力或改用内置表!";
    return "[σp] 取值须在 " + FormatPlain(line->Range.Lowest) + "~" + FormatPlain(line->Range.Highest) + " MPa 之内!";
}

// Starts on a cache line: a calculation this short otherwise runs up to 1.5
// times as long or not depending on where the linker happens to place it.
[[gnu::aligned(64)]] SplineResult RunSplineCheck(const SplineInput& input)
{
    SplineResult result;
    ToothGeometry geometry;
    if (input.Form == SplineForm::Involute) {
        geometry = InStep("ToothGeometry", [&] { return InvoluteGeometry(input); });
    } else {
        if (!(input.MajorDiameter > input.MinorDiameter)) {
            result.Outcome = SplineOutcome::MajorNotAboveMinor;
            return result;
        }
        geometry = InStep("ToothGeometry", [&] { return RectangularGeometry(input); });
        if (!(geometry.WorkingHeight > 0)) {
            result.Outcome = SplineOutcome::ChamferTooLarge;
            return result;
        }
    }

    if (!input.UserAllowable && input.HandbookAllowable && !WithinLine(input)) {
        result.Outcome = SplineOutcome::NoHandbookValue;
        return result;
    }
    result.MeanDiameter = geometry.MeanDiameter;
    result.WorkingHeight = geometry.WorkingHeight;
    CrushStress(input, geometry, result);
    if (input.UserAllowable) {
        result.AllowCrush = input.UserAllowCrush;
        result.AllowFromTable = false;
    } else {
        result.AllowCrush = InStep("AllowCrush", [&] { return TableEntry(SplineAllowTable, TableIndex(input)); });
        if (input.HandbookAllowable)
            result.AllowCrush = input.HandbookAllowCrush;
        result.AllowFromTable = true;
    }
    result.Verdict = JudgeStress(result.CrushStress, result.AllowCrush);
    return result;
}

}  // namespace kestrova
