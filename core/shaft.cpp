#include "shaft.h"

#include "checkedmath.h"

namespace kestrova {

namespace {

constexpr double Pi = 3.14159265358979;
constexpr double OneThird = 1.0 / 3.0;

// (α × T × 1000)², the torque in N.mm weighted by the stress-variation factor.
double WeightedTorqueSquared(const ShaftInput& in)
{
    const double weighted = Checked(Checked(static_cast<double>(in.Alpha) * in.Torque) * 1000.0);
    return CheckedPower(weighted, 2);
}

double BendingSquared(const ShaftInput& in)
{
    return CheckedPower(Checked(in.BendingMoment * 1000.0), 2);
}

// The torsion-only estimate works in metres and N/m² and takes the polar
// section modulus as 0.2 D³, hence the factor 5.
float EstimateForTorsion(const ShaftInput& in)
{
    const double cube = CheckedDivide(CheckedDivide(Checked(in.Torque * 5.0), in.AllowTorsion), 1000000.0);
    return StoreSingle(Checked(CheckedPower(cube, OneThird) * 1000.0));
}

// The combined estimate works in N.mm and mm and takes the bending section
// modulus as 0.1 D³, hence the factor 10.
float EstimateForBending(const ShaftInput& in)
{
    const double a = WeightedTorqueSquared(in);
    const double b = BendingSquared(in);
    const double c = CheckedDivide(Checked(CheckedPower(Checked(b + a), 0.5) * 10.0), in.AllowFatigue);
    return StoreSingle(CheckedPower(c, OneThird));
}

float TorsionStress(const ShaftInput& in, double hollowFactor)
{
    const double p = CheckedDivide(Checked(in.Torque * 16.0), Pi);
    const double q = CheckedPower(in.OuterDiameter / 1000.0, 3);
    return StoreSingle(CheckedDivide(Checked(CheckedDivide(p, q) * hollowFactor), 1000000.0));
}

float CombinedStress(const ShaftInput& in, double hollowFactor)
{
    const double a = WeightedTorqueSquared(in);
    const double s = Checked(CheckedPower(Checked(BendingSquared(in) + a), 0.5) * 10.0);
    const double t = CheckedDivide(s, CheckedPower(in.OuterDiameter, 3));
    return StoreSingle(hollowFactor * t);
}

ShaftResult Estimate(const ShaftInput& in)
{
    ShaftResult result;
    result.Outcome = ShaftOutcome::DiameterEstimated;
    result.OuterDiameter = in.Basis == ShaftBasis::TorsionOnly ? EstimateForTorsion(in) : EstimateForBending(in);
    return result;
}

ShaftResult Check(const ShaftInput& in)
{
    ShaftResult result;
    const float inner = in.Section == ShaftSection::Solid ? 0.0F : in.InnerDiameter;
    if (!(in.OuterDiameter > inner)) {
        result.Outcome = ShaftOutcome::OuterNotAboveInner;
        return result;
    }
    // 1 / (1 - (d/D)^4): exactly 1 for a solid shaft.
    const double ratio = CheckedDivide(inner, in.OuterDiameter);
    const double hollowFactor = CheckedDivide(1.0, Checked(1.0 - CheckedPower(ratio, 4)));

    const bool torsion = in.Basis == ShaftBasis::TorsionOnly;
    result.Outcome = ShaftOutcome::StressComputed;
    result.WorkingStress = torsion ? TorsionStress(in, hollowFactor) : CombinedStress(in, hollowFactor);
    result.Verdict = JudgeStress(result.WorkingStress, torsion ? in.AllowTorsion : in.AllowFatigue);
    return result;
}

}  // namespace

ShaftResult RunShaftCalc(const ShaftInput& input)
{
    return input.Mode == ShaftMode::Estimate ? Estimate(input) : Check(input);
}

}  // namespace kestrova
