#include "interference.h"

#include "core/checkedmath.h"

#include <cmath>
#include <numbers>

namespace kestrova {

namespace {

using interference::InterferenceFits;

double Square(double x)
{
    return Checked(x * x);
}

// (1 + q²) / (1 − q²), the thick-walled cylinder's factor of a diameter ratio below 1.
double CylinderFactor(double ratio)
{
    const double q2 = Square(ratio);
    return CheckedDivide(1.0 + q2, 1.0 - q2);
}

// What a pressure of 1 MPa opens between hub and shaft, µm: 1000 d (Ca / Ea + Ci / Ei).
double Compliance(const InterferenceInput& in, const InterferenceResult& r)
{
    const double perModulus =
        Checked(CheckedDivide(r.HubFactor, in.HubModulus) + CheckedDivide(r.ShaftFactor, in.ShaftModulus));
    return Checked(Checked(1000.0 * in.FitDiameter) * perModulus);
}

// π d lf μ, the friction a pressure of 1 MPa holds the joint with, N.
double FrictionArea(const InterferenceInput& in)
{
    return Checked(Checked(Checked(std::numbers::pi * in.FitDiameter) * in.FitLength) * in.Friction);
}

void LeastSide(const InterferenceInput& in, InterferenceResult& r)
{
    {
        const CalcStep step("TransmittedForce");
        const double tangential = CheckedDivide(Checked(2000.0 * in.Torque), in.FitDiameter);
        r.TransmittedForce = Checked(std::sqrt(Checked(Square(in.AxialForce) + Square(tangential))));
    }
    double pressure = 0;
    {
        const CalcStep step("LeastPressure");
        pressure = CheckedDivide(r.TransmittedForce, FrictionArea(in));
        r.LeastPressure = StoreSingle(pressure);
    }
    r.HubRatio = CheckedDivide(in.FitDiameter, in.HubDiameter);
    r.ShaftRatio = CheckedDivide(in.ShaftBore, in.FitDiameter);
    r.HubFactor = Checked(CylinderFactor(r.HubRatio) + in.HubPoisson);
    r.ShaftFactor = Checked(CylinderFactor(r.ShaftRatio) - in.ShaftPoisson);
    const CalcStep step("LeastInterference");
    r.LeastEffective = Checked(pressure * Compliance(in, r));
    if (in.Assembly == InterferenceAssembly::PressIn)
        r.RoughnessAllowance = Checked(2.0 * Checked(Checked(1.6 * in.HubRoughness) + Checked(1.6 * in.ShaftRoughness)));
    r.LeastInterference = StoreSingle(Checked(r.LeastEffective + r.RoughnessAllowance));
}

void GreatestSide(const InterferenceInput& in, InterferenceResult& r)
{
    const CalcStep step("GreatestInterference");
    const double qa2 = Square(r.HubRatio);
    r.HubYieldFactor = CheckedDivide(1.0 - qa2, std::sqrt(3.0 + Square(qa2)));
    r.ShaftYieldFactor = (1.0 - Square(r.ShaftRatio)) / 2.0;
    r.HubPressureLimit = Checked(r.HubYieldFactor * in.HubYield);
    r.ShaftPressureLimit = Checked(r.ShaftYieldFactor * in.ShaftYield);
    const double pressure = std::fmin(r.HubPressureLimit, r.ShaftPressureLimit);
    r.GreatestPressure = StoreSingle(pressure);
    r.GreatestInterference = StoreSingle(Checked(pressure * Compliance(in, r)));
}

// As the page shows them: the fit's whole micrometres against the singles.
bool Between(const interference::FitLimits& limits, const InterferenceResult& r)
{
    return limits.Least >= r.LeastInterference && limits.Greatest <= r.GreatestInterference;
}

void ChooseFits(const InterferenceInput& in, InterferenceResult& r)
{
    for (std::size_t i = 0; i < InterferenceFits.size(); ++i) {
        const auto limits = interference::LimitsOf(InterferenceFits[i], in.FitDiameter);
        if (limits && Between(*limits, r))
            r.SuitableFits |= 1U << i;
    }
}

void Assemble(const InterferenceInput& in, InterferenceResult& r)
{
    double pressure = 0;
    {
        const CalcStep step("FitPressure");
        pressure = CheckedDivide(r.Fit.Greatest, Compliance(in, r));
        r.FitPressure = StoreSingle(pressure);
    }
    if (in.Assembly == InterferenceAssembly::PressIn) {
        const CalcStep step("PressForce");
        r.PressForce = StoreSingle(Checked(FrictionArea(in) * pressure));
        return;
    }
    const CalcStep step("ShrinkTemperature");
    const double opening = Checked(r.Fit.Greatest / 1000.0 + in.AssemblyClearance);
    const double growth = Checked(Checked(in.HubExpansion * 1e-6) * in.FitDiameter);
    r.ShrinkTemperature = StoreSingle(Checked(CheckedDivide(opening, growth) + in.RoomTemperature));
}

}  // namespace

InterferenceResult RunInterferenceCheck(const InterferenceInput& input)
{
    InterferenceResult result;
    if (input.FitIndex < 0 || static_cast<std::size_t>(input.FitIndex) >= InterferenceFits.size())
        throw CalcError(CalcErrorKind::IndexOutOfRange);
    if (!interference::SizeCovered(input.FitDiameter)) {
        result.Outcome = InterferenceOutcome::SizeOutsideTables;
        return result;
    }
    if (!(input.HubDiameter > input.FitDiameter)) {
        result.Outcome = InterferenceOutcome::HubNotAroundFit;
        return result;
    }
    if (!(input.ShaftBore < input.FitDiameter)) {
        result.Outcome = InterferenceOutcome::BoreNotInsideFit;
        return result;
    }
    const auto chosen =
        interference::LimitsOf(InterferenceFits[static_cast<std::size_t>(input.FitIndex)], input.FitDiameter);
    if (!chosen) {
        result.Outcome = InterferenceOutcome::FitNotDefined;
        return result;
    }
    result.Fit = *chosen;
    LeastSide(input, result);
    GreatestSide(input, result);
    ChooseFits(input, result);
    Assemble(input, result);
    result.Verdict = Between(result.Fit, result) ? Verdict::Sufficient : Verdict::Insufficient;
    return result;
}

}  // namespace kestrova
