#include "keymargins.h"

#include "core/calcerror.h"

#include <algorithm>

namespace kestrova {

namespace {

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

}  // namespace kestrova
