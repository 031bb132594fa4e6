#include "shaft.h"

#include "core/checkedmath.h"

namespace kestrova {

namespace {

constexpr double Pi = 3.14159265358979;
constexpr double OneThird = 1.0 / 3.0;
constexpr double TorquePerPowerOverSpeed = 9550.0;  // T / (P / n): 60000 / (2π) rounded, N.m per kW.min/r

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
void EstimateForTorsion(const ShaftInput& in, ShaftResult& result)
{
    result.EstimateCube = CheckedDivide(CheckedDivide(Checked(in.Torque * 5.0), in.AllowTorsion), 1000000.0);
    result.OuterDiameter = StoreSingle(Checked(CheckedPower(result.EstimateCube, OneThird) * 1000.0));
}

// The combined estimate works in N.mm and mm and takes the bending section
// modulus as 0.1 D³, hence the factor 10.
void EstimateForBending(const ShaftInput& in, ShaftResult& result)
{
    const double a = WeightedTorqueSquared(in);
    const double b = BendingSquared(in);
    const double c = CheckedDivide(Checked(CheckedPower(Checked(b + a), 0.5) * 10.0), in.AllowFatigue);
    result.WeightedTorqueSquared = a;
    result.BendingSquared = b;
    result.EstimateCube = c;
    result.OuterDiameter = StoreSingle(CheckedPower(c, OneThird));
}

void TorsionStress(const ShaftInput& in, ShaftResult& result)
{
    const double p = CheckedDivide(Checked(in.Torque * 16.0), Pi);
    const double q = CheckedPower(in.OuterDiameter / 1000.0, 3);
    result.TorsionTerm = p;
    result.OuterCubed = q;
    result.WorkingStress = StoreSingle(CheckedDivide(Checked(CheckedDivide(p, q) * result.HollowFactor), 1000000.0));
}

void CombinedStress(const ShaftInput& in, ShaftResult& result)
{
    const double a = WeightedTorqueSquared(in);
    const double b = BendingSquared(in);
    const double s = Checked(CheckedPower(Checked(b + a), 0.5) * 10.0);
    const double t = CheckedDivide(s, CheckedPower(in.OuterDiameter, 3));
    result.WeightedTorqueSquared = a;
    result.BendingSquared = b;
    result.EquivalentTerm = s;
    result.SolidStress = t;
    result.WorkingStress = StoreSingle(result.HollowFactor * t);
}

// d ≥ A0 ³√(P / n): the torsion estimate with the allowable stress and the
// unit factors folded into A0. A typed torque stands for P / n as T / 9550.
void EstimateByCoefficient(const ShaftInput& in, ShaftResult& result)
{
    result.EstimateCube = in.Load == ShaftLoad::PowerAndSpeed ? CheckedDivide(in.Power, in.Speed)
                                                              : CheckedDivide(in.Torque, TorquePerPowerOverSpeed);
    result.OuterDiameter = StoreSingle(Checked(in.A0 * CheckedPower(result.EstimateCube, OneThird)));
}

ShaftResult Estimate(const ShaftInput& in)
{
    ShaftResult result;
    result.Outcome = ShaftOutcome::DiameterEstimated;
    InStep("EstimatedDiameter", [&] {
        if (in.Basis == ShaftBasis::TorsionOnly && in.EstimateBy == ShaftEstimateBy::Coefficient)
            EstimateByCoefficient(in, result);
        else if (in.Basis == ShaftBasis::TorsionOnly)
            EstimateForTorsion(in, result);
        else
            EstimateForBending(in, result);
    });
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
    const bool torsion = in.Basis == ShaftBasis::TorsionOnly;
    InStep("WorkingStress", [&] {
        // 1 / (1 - (d/D)^4): exactly 1 for a solid shaft.
        const double ratio = CheckedDivide(inner, in.OuterDiameter);
        result.HollowFactor = CheckedDivide(1.0, Checked(1.0 - CheckedPower(ratio, 4)));
        result.Outcome = ShaftOutcome::StressComputed;
        if (torsion)
            TorsionStress(in, result);
        else
            CombinedStress(in, result);
    });
    result.Verdict = JudgeStress(result.WorkingStress, torsion ? in.AllowTorsion : in.AllowFatigue);
    return result;
}

bool WithinLine(const ShaftInput& in)
{
    const standards::ShaftAllowableRow* line = ShaftHandbookLine(in);
    return line != nullptr && in.A0 >= line->Range.Lowest && in.A0 <= line->Range.Highest;
}

}  // namespace

bool EstimatesByCoefficient(const ShaftInput& input)
{
    return input.Mode == ShaftMode::Estimate && input.Basis == ShaftBasis::TorsionOnly
           && input.EstimateBy == ShaftEstimateBy::Coefficient;
}

const standards::ShaftAllowableRow* ShaftHandbookLine(const ShaftInput& input)
{
    return standards::FindShaftAllowable(input.Material, standards::ShaftQuantity::Coefficient);
}

std::string ShaftHandbookRefusal(const ShaftInput& input)
{
    const standards::ShaftAllowableRow* line = ShaftHandbookLine(input);
    if (line == nullptr)
        return std::string(standards::ShaftAllowablesName) + "中没有经两个来源核对的这一行，请取消按材料查表并输入系数 A0!";
    return "A0 取值须在 " + FormatPlain(line->Range.Lowest) + "~" + FormatPlain(line->Range.Highest) + " 之内!";
}

// T = 9550 P / n in N.m, P in kW and n in r/min.
float TorqueOf(const ShaftInput& in)
{
    if (in.Load == ShaftLoad::Torque)
        return in.Torque;
    return InStep("Torque",
                  [&] { return StoreSingle(CheckedDivide(Checked(TorquePerPowerOverSpeed * in.Power), in.Speed)); });
}

// Starts on a cache line: a calculation this short otherwise runs up to 1.5
// times as long or not depending on where the linker happens to place it.
[[gnu::aligned(64)]] ShaftResult RunShaftCalc(const ShaftInput& input)
{
    if (input.A0FromTable && EstimatesByCoefficient(input) && !WithinLine(input)) {
        ShaftResult refused;
        refused.Outcome = ShaftOutcome::NoHandbookValue;
        return refused;
    }
    const auto calculate = [](const ShaftInput& in) {
        ShaftResult result = in.Mode == ShaftMode::Estimate ? Estimate(in) : Check(in);
        result.Torque = in.Torque;
        return result;
    };
    // A typed torque is used as it is: copying the record for it would cost
    // as much as a short calculation.
    if (input.Load == ShaftLoad::Torque)
        return calculate(input);
    ShaftInput in = input;
    in.Torque = TorqueOf(input);
    return calculate(in);
}

}  // namespace kestrova
