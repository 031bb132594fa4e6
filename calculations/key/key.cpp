#include "key.h"

#include "core/checkedmath.h"

namespace kestrova {

namespace {

// A stress and the divisor it was formed with.
struct FormedStress {
    double Denominator;
    float Stress;
};

FormedStress Divide(double numerator, double denominator)
{
    return {denominator, StoreSingle(CheckedDivide(numerator, denominator))};
}

// Each stress is formed in double precision with exactly the grouping of the
// design formulas and rounded to single once, when it is stored. Inline,
// though the flat key forms two stresses with it: a call costs as much as
// the arithmetic.
[[gnu::always_inline]] inline FormedStress FlatStress(const KeyInput& in, double height)
{
    const double numerator = Checked(in.Torque * 2000.0);
    const double denominator = Checked(Checked(static_cast<double>(in.ShaftDiameter) * height) * in.WorkingLength);
    return Divide(numerator, denominator);
}

FormedStress TaperCrushStress(const KeyInput& in)
{
    const double numerator = Checked(in.Torque * 12000.0);
    const double wedge = Checked(Checked(in.ShaftDiameter * 0.72) + in.KeyWidth);
    const double bearing = Checked(static_cast<double>(in.KeyWidth) * in.WorkingLength);
    return Divide(numerator, Checked(wedge * bearing));
}

FormedStress TangentialCrushStress(const KeyInput& in)
{
    const double numerator = Checked(in.Torque * 1000.0);
    const double face = Checked(static_cast<double>(in.FaceWidth) - in.Chamfer);
    const double denominator = Checked(Checked(Checked(in.ShaftDiameter * 0.51) * in.WorkingLength) * face);
    return Divide(numerator, denominator);
}

void ComputeStresses(const KeyInput& in, KeyResult& result)
{
    FormedStress crush{};
    switch (in.Form) {
    case KeyForm::Flat:
    case KeyForm::Woodruff: {
        crush = InStep("CrushStress", [&] { return FlatStress(in, in.WorkingHeight); });
        const FormedStress shear = InStep("ShearStress", [&] { return FlatStress(in, in.KeyWidth); });
        result.ShearStress = shear.Stress;
        result.ShearDenominator = shear.Denominator;
        result.ShearApplies = true;
        break;
    }
    case KeyForm::Taper: crush = InStep("CrushStress", [&] { return TaperCrushStress(in); }); break;
    case KeyForm::Tangential: crush = InStep("CrushStress", [&] { return TangentialCrushStress(in); }); break;
    }
    result.CrushStress = crush.Stress;
    result.CrushDenominator = crush.Denominator;
}

bool WithinLine(const KeyInput& in)
{
    const standards::KeyAllowableRow* line = KeyHandbookLine(in);
    return line != nullptr && in.HandbookAllowCrush >= line->Range.Lowest
           && in.HandbookAllowCrush <= line->Range.Highest;
}

void TakeAllowables(const KeyInput& in, KeyResult& result)
{
    if (in.UserAllowables) {
        result.AllowCrush = in.UserAllowCrush;
        result.AllowShear = in.UserAllowShear;
        result.AllowFromTable = false;
        return;
    }
    result.AllowCrush =
        InStep("AllowCrush", [&] { return TableEntry(KeyAllowTable, AddInt16(in.KeyConnIndex, in.KeyLoadIndex)); });
    // The handbook's table has no [τ]: the built-in one stays.
    if (in.HandbookAllowables)
        result.AllowCrush = in.HandbookAllowCrush;
    result.AllowShear = InStep("AllowShear", [&] { return TableEntry(KeyAllowTable, AddInt16(in.KeyLoadIndex, 6)); });
    result.AllowFromTable = true;
}

}  // namespace

const standards::KeyAllowableRow* KeyHandbookLine(const KeyInput& input)
{
    const auto joint = input.KeyConnIndex == 0 ? standards::KeyJoint::Static : standards::KeyJoint::Sliding;
    return standards::FindKeyAllowable(joint, input.Hub, input.KeyLoadIndex);
}

std::string KeyHandbookRefusal(const KeyInput& input)
{
    const standards::KeyAllowableRow* line = KeyHandbookLine(input);
    if (line == nullptr)
        return std::string(standards::KeyAllowablesName) + "中没有经两个来源核对的这一行，请输入许用应力或改用内置表!";
    return "[σp] 取值须在 " + FormatPlain(line->Range.Lowest) + "~" + FormatPlain(line->Range.Highest) + " MPa 之内!";
}

// Starts on a cache line: a calculation this short otherwise runs up to 1.5
// times as long or not depending on where the linker happens to place it.
[[gnu::aligned(64)]] KeyResult RunKeyCheck(const KeyInput& input)
{
    KeyResult result;
    if (input.Form == KeyForm::Tangential && !(input.FaceWidth > input.Chamfer)) {
        result.Outcome = KeyOutcome::FaceWidthNotAboveChamfer;
        return result;
    }
    if (!input.UserAllowables && input.HandbookAllowables && !WithinLine(input)) {
        result.Outcome = KeyOutcome::NoHandbookValue;
        return result;
    }
    ComputeStresses(input, result);
    TakeAllowables(input, result);
    const bool crushFails = JudgeStress(result.CrushStress, result.AllowCrush) == Verdict::Insufficient;
    const bool shearFails = JudgeStress(result.ShearStress, result.AllowShear) == Verdict::Insufficient;
    result.Verdict = crushFails || shearFails ? Verdict::Insufficient : Verdict::Sufficient;
    return result;
}

}  // namespace kestrova
