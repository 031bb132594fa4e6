#include "key.h"

#include "checkedmath.h"

namespace kestrova {

namespace {

// Each stress is formed in double precision with exactly the grouping of the
// design formulas and rounded to single once, when it is stored.
float FlatStress(const KeyInput& in, double height)
{
    const double numerator = Checked(in.Torque * 2000.0);
    const double denominator = Checked(Checked(static_cast<double>(in.ShaftDiameter) * height) * in.WorkingLength);
    return StoreSingle(CheckedDivide(numerator, denominator));
}

float TaperCrushStress(const KeyInput& in)
{
    const double numerator = Checked(in.Torque * 12000.0);
    const double wedge = Checked(Checked(in.ShaftDiameter * 0.72) + in.KeyWidth);
    const double bearing = Checked(static_cast<double>(in.KeyWidth) * in.WorkingLength);
    return StoreSingle(CheckedDivide(numerator, Checked(wedge * bearing)));
}

float TangentialCrushStress(const KeyInput& in)
{
    const double numerator = Checked(in.Torque * 1000.0);
    const double face = Checked(static_cast<double>(in.FaceWidth) - in.Chamfer);
    const double denominator = Checked(Checked(Checked(in.ShaftDiameter * 0.51) * in.WorkingLength) * face);
    return StoreSingle(CheckedDivide(numerator, denominator));
}

void ComputeStresses(const KeyInput& in, KeyResult& result)
{
    switch (in.Form) {
    case KeyForm::Flat:
    case KeyForm::Woodruff:
        result.CrushStress = FlatStress(in, in.WorkingHeight);
        result.ShearStress = FlatStress(in, in.KeyWidth);
        result.ShearApplies = true;
        break;
    case KeyForm::Taper:
        result.CrushStress = TaperCrushStress(in);
        break;
    case KeyForm::Tangential:
        result.CrushStress = TangentialCrushStress(in);
        break;
    }
}

void TakeAllowables(const KeyInput& in, KeyResult& result)
{
    if (in.UserAllowables) {
        result.AllowCrush = in.UserAllowCrush;
        result.AllowShear = in.UserAllowShear;
        result.AllowFromTable = false;
        return;
    }
    result.AllowCrush = TableEntry(KeyAllowTable, AddInt16(in.KeyConnIndex, in.KeyLoadIndex));
    result.AllowShear = TableEntry(KeyAllowTable, AddInt16(in.KeyLoadIndex, 6));
    result.AllowFromTable = true;
}

}  // namespace

KeyResult RunKeyCheck(const KeyInput& input)
{
    KeyResult result;
    if (input.Form == KeyForm::Tangential && !(input.FaceWidth > input.Chamfer)) {
        result.Outcome = KeyOutcome::FaceWidthNotAboveChamfer;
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
