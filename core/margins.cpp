#include "margins.h"

#include <algorithm>

namespace kestrova {

namespace {

// A stress formed as factor × T / denominator, the working length l being one
// factor of the denominator. Solving for T at the allowable stress gives the
// largest torque; since the stress falls as 1 / l, the shortest length is l
// scaled by stress / allowable, formed from the unrounded stress.
JointMargin MarginOf(float stress, float allowable, double factor, double denominator, float torque, float length)
{
    JointMargin margin;
    if (!(allowable > 0))
        return margin;
    margin.Permitted = true;
    margin.UtilisationPercent = static_cast<double>(stress) / allowable * 100.0;
    margin.LargestTorque = allowable * denominator / factor;
    const double exactStress = factor * torque / denominator;
    margin.ShortestLength = length * exactStress / allowable;
    return margin;
}

// The torque factor of a key form's formulas: twice the torque and 1000 N.mm
// per N.m for flat and Woodruff keys, and the factors of the taper and
// tangential formulas.
double KeyTorqueFactor(KeyForm form)
{
    switch (form) {
    case KeyForm::Taper: return 12000.0;
    case KeyForm::Tangential: return 1000.0;
    case KeyForm::Flat:
    case KeyForm::Woodruff: break;
    }
    return 2000.0;
}

GoverningStress Governing(const JointMargin& crush, const JointMargin& shear)
{
    if (crush.LargestTorque < shear.LargestTorque)
        return GoverningStress::Crush;
    if (shear.LargestTorque < crush.LargestTorque)
        return GoverningStress::Shear;
    return GoverningStress::Both;
}

// Whichever stress reaches its allowable first limits the joint.
JointMargin Combined(const JointMargin& crush, const JointMargin& shear)
{
    JointMargin joint;
    joint.Permitted = true;
    joint.UtilisationPercent = std::max(crush.UtilisationPercent, shear.UtilisationPercent);
    joint.LargestTorque = std::min(crush.LargestTorque, shear.LargestTorque);
    joint.ShortestLength = std::max(crush.ShortestLength, shear.ShortestLength);
    return joint;
}

}  // namespace

JointMargin SplineMargins(const SplineInput& input, const SplineResult& result)
{
    if (result.Outcome != SplineOutcome::Computed)
        return {};
    return MarginOf(result.CrushStress, result.AllowCrush, 2000.0, result.CrushDenominator, input.Torque,
                    input.WorkingLength);
}

KeyMargins KeyJointMargins(const KeyInput& input, const KeyResult& result)
{
    KeyMargins margins;
    if (result.Outcome != KeyOutcome::Computed)
        return margins;
    const double factor = KeyTorqueFactor(input.Form);
    margins.Crush = MarginOf(result.CrushStress, result.AllowCrush, factor, result.CrushDenominator, input.Torque,
                             input.WorkingLength);
    if (!result.ShearApplies) {
        margins.Joint = margins.Crush;
        return margins;
    }
    margins.Shear = MarginOf(result.ShearStress, result.AllowShear, factor, result.ShearDenominator, input.Torque,
                             input.WorkingLength);
    if (margins.Crush.Permitted && margins.Shear->Permitted) {
        margins.Governing = Governing(margins.Crush, *margins.Shear);
        margins.Joint = Combined(margins.Crush, *margins.Shear);
    }
    return margins;
}

ShaftMargins ShaftCheckMargins(const ShaftInput& input, const ShaftResult& result)
{
    ShaftMargins margins;
    if (result.Outcome != ShaftOutcome::StressComputed)
        return margins;
    const double allowable = input.Basis == ShaftBasis::TorsionOnly ? input.AllowTorsion : input.AllowFatigue;
    const double stress = result.WorkingStress;
    if (stress != 0)
        margins.AllowableRatio = allowable / stress;
    if (allowable > 0)
        margins.UtilisationPercent = stress / allowable * 100.0;
    return margins;
}

}  // namespace kestrova
