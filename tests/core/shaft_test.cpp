#include "calculations/shaft/shaft.h"

#include "workedexamples.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace kestrova {
namespace {

// The shaft page's default texts: T 446, M 200, [σ-1] 200, [τ] 45, D 40, d 0.
ShaftInput PageDefaults(ShaftMode mode, ShaftBasis basis)
{
    return examples::Shaft(mode, basis);
}

constexpr auto Estimate = ShaftMode::Estimate;
constexpr auto Check = ShaftMode::Check;
constexpr auto Torsion = ShaftBasis::TorsionOnly;
constexpr auto Combined = ShaftBasis::BendingAndTorsion;

struct EstimateCase {
    ShaftBasis Basis;
    float Alpha;
    float Torque;
    float Moment;
    const char* Diameter;
};

void PrintTo(const EstimateCase& c, std::ostream* os)
{
    *os << "torque " << c.Torque << " moment " << c.Moment << " alpha " << c.Alpha;
}

class ShaftEstimate : public ::testing::TestWithParam<EstimateCase> {};

TEST_P(ShaftEstimate, OuterDiameter)
{
    const EstimateCase& c = GetParam();
    ShaftInput in = PageDefaults(Estimate, c.Basis);
    in.Alpha = c.Alpha;
    in.Torque = c.Torque;
    in.BendingMoment = c.Moment;
    in.Section = ShaftSection::Hollow;  // an estimate is always for a solid shaft
    in.InnerDiameter = 39;
    const ShaftResult r = RunShaftCalc(in);
    ASSERT_EQ(r.Outcome, ShaftOutcome::DiameterEstimated);
    EXPECT_EQ(FormatResult(r.OuterDiameter), c.Diameter);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShaftEstimate,
                         ::testing::Values(EstimateCase{Torsion, 0.7F, 446, 200, "36.731"},
                                           EstimateCase{Combined, 0.7F, 446, 200, "26.466"},
                                           EstimateCase{Combined, 0.65F, 446, 200, "26.017"},
                                           EstimateCase{Combined, 1.0F, 446, 200, "29.020"},
                                           EstimateCase{Torsion, 0.7F, 0, 200, "0.000"},
                                           EstimateCase{Combined, 0.7F, 0, 0, "0.000"}));

struct CheckCase {
    const char* Name;
    ShaftBasis Basis;
    ShaftSection Section;
    float Alpha;
    float Torque;
    float Moment;
    float Outer;
    float Inner;
    float AllowFatigue;
    float AllowTorsion;
    const char* Stress;
    Verdict Expected;
};

void PrintTo(const CheckCase& c, std::ostream* os)
{
    *os << c.Name;
}

class ShaftCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(ShaftCheck, WorkingStressAndVerdict)
{
    const CheckCase& c = GetParam();
    ShaftInput in = PageDefaults(Check, c.Basis);
    in.Section = c.Section;
    in.Alpha = c.Alpha;
    in.Torque = c.Torque;
    in.BendingMoment = c.Moment;
    in.OuterDiameter = c.Outer;
    in.InnerDiameter = c.Inner;
    in.AllowFatigue = c.AllowFatigue;
    in.AllowTorsion = c.AllowTorsion;
    const ShaftResult r = RunShaftCalc(in);
    ASSERT_EQ(r.Outcome, ShaftOutcome::StressComputed);
    EXPECT_EQ(FormatResult(r.WorkingStress), c.Stress);
    EXPECT_EQ(r.Verdict, c.Expected);
}

constexpr auto Solid = ShaftSection::Solid;
constexpr auto Hollow = ShaftSection::Hollow;
constexpr auto Ok = Verdict::Sufficient;
constexpr auto Fails = Verdict::Insufficient;

const CheckCase CheckCases[] = {
    {"TorsionSolid", Torsion, Solid, 0.7F, 446, 200, 40, 0, 200, 45, "35.492", Ok},
    {"TorsionHollow", Torsion, Hollow, 0.7F, 446, 200, 40, 20, 200, 45, "37.858", Ok},
    {"CombinedSolid", Combined, Solid, 0.7F, 446, 200, 40, 0, 200, 45, "57.932", Ok},
    {"CombinedSolidAlpha065", Combined, Solid, 0.65F, 446, 200, 40, 0, 200, 45, "55.031", Ok},
    {"CombinedSolidAlpha1", Combined, Solid, 1.0F, 446, 200, 40, 0, 200, 45, "76.373", Ok},
    {"CombinedHollow", Combined, Hollow, 0.7F, 446, 200, 40, 20, 200, 45, "61.795", Ok},
    {"PureBendingAtAllowable", Combined, Solid, 0.7F, 0, 1000, 40, 0, 156.25F, 45, "156.250", Ok},
    {"PureBendingAboveAllowable", Combined, Solid, 0.7F, 0, 1000, 40, 0, 156.24F, 45, "156.250", Fails},
    {"SolidIgnoresInnerText", Torsion, Solid, 0.7F, 446, 200, 40, 60, 200, 45, "35.492", Ok},
    {"CheckOfTorsionEstimate", Torsion, Solid, 0.7F, 446, 200, 36.731F, 0, 200, 45, "45.836", Fails},
    {"CheckOfCombinedEstimate", Combined, Solid, 0.7F, 446, 200, 26.466F, 0, 200, 45, "200.003", Fails},
    {"ZeroAllowableFails", Torsion, Solid, 0.7F, 446, 200, 40, 0, 200, 0, "35.492", Fails},
    {"ZeroStressAgainstZeroAllowable", Torsion, Solid, 0.7F, 0, 200, 40, 0, 200, 0, "0.000", Ok},
};

INSTANTIATE_TEST_SUITE_P(Cases, ShaftCheck, ::testing::ValuesIn(CheckCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Published examples of the estimate from power and speed, each with the
// digits its source prints: d ≥ A0 ³√(P / n) for P = 16 kW, n = 720 r/min at
// three values of A0, and d ≥ ³√(T / (0.2 [τ])) with T = 9550 P / n for
// P = 7.5 kW, n = 100 r/min, [τ] = 40 MPa (T = 716.3 N·m, d = 45 mm).
struct PowerCase {
    float Power;
    float Speed;
    ShaftEstimateBy By;
    float Coefficient;  // A0, or [τ] with AllowableStress
    const char* Window;  // the window's three decimals
    double Printed;      // as the source prints it
    double PrintedStep;  // the source's last digit
};

void PrintTo(const PowerCase& c, std::ostream* os)
{
    *os << "P " << c.Power << " n " << c.Speed << (c.By == ShaftEstimateBy::Coefficient ? " A0 " : " [τ] ")
        << c.Coefficient;
}

class ShaftFromPower : public ::testing::TestWithParam<PowerCase> {};

TEST_P(ShaftFromPower, EstimateComesOutAsPrinted)
{
    const PowerCase& c = GetParam();
    ShaftInput in = PageDefaults(Estimate, Torsion);
    in.Load = ShaftLoad::PowerAndSpeed;
    in.Power = c.Power;
    in.Speed = c.Speed;
    in.EstimateBy = c.By;
    (c.By == ShaftEstimateBy::Coefficient ? in.A0 : in.AllowTorsion) = c.Coefficient;
    const ShaftResult r = RunShaftCalc(in);
    ASSERT_EQ(r.Outcome, ShaftOutcome::DiameterEstimated);
    EXPECT_EQ(FormatResult(r.OuterDiameter), c.Window);
    EXPECT_NEAR(r.OuterDiameter, c.Printed, c.PrintedStep / 2);
}

INSTANTIATE_TEST_SUITE_P(
    Published, ShaftFromPower,
    ::testing::Values(PowerCase{16, 720, ShaftEstimateBy::Coefficient, 118, "33.175", 33.18, 0.01},
                      PowerCase{16, 720, ShaftEstimateBy::Coefficient, 126.5F, "35.565", 35.56, 0.01},
                      PowerCase{16, 720, ShaftEstimateBy::Coefficient, 135, "37.954", 37.95, 0.01},
                      PowerCase{7.5F, 100, ShaftEstimateBy::AllowableStress, 40, "44.736", 45, 1}));

TEST(ShaftFromPower, TorqueIsTheConversionAndFeedsEveryJob)
{
    ShaftInput fromPower = PageDefaults(Check, Combined);
    fromPower.Load = ShaftLoad::PowerAndSpeed;
    fromPower.Power = 7.5F;
    fromPower.Speed = 100;
    ShaftInput typed = PageDefaults(Check, Combined);
    typed.Torque = 716.25F;
    const ShaftResult r = RunShaftCalc(fromPower);
    EXPECT_EQ(r.Torque, 716.25F);
    EXPECT_EQ(r.WorkingStress, RunShaftCalc(typed).WorkingStress);
    // A typed torque is passed on as typed, whatever the power fields hold.
    typed.Power = 1;
    EXPECT_EQ(RunShaftCalc(typed).Torque, 716.25F);
}

// A typed torque stands for P / n as T / 9550 in the estimate by A0; the
// coefficient serves the torsion-only estimate alone.
TEST(ShaftFromPower, CoefficientWithATypedTorqueAndOnlyInTorsion)
{
    ShaftInput byTorque = PageDefaults(Estimate, Torsion);
    byTorque.EstimateBy = ShaftEstimateBy::Coefficient;
    byTorque.A0 = 118;
    byTorque.Torque = 9550.0F * 16 / 720;
    EXPECT_EQ(FormatResult(RunShaftCalc(byTorque).OuterDiameter), "33.175");

    ShaftInput combined = PageDefaults(Estimate, Combined);
    combined.EstimateBy = ShaftEstimateBy::Coefficient;
    combined.A0 = 118;
    EXPECT_EQ(FormatResult(RunShaftCalc(combined).OuterDiameter), "26.466");
}

TEST(ShaftGeometry, OuterMustExceedInner)
{
    struct Row {
        ShaftSection Section;
        float Outer, Inner;
        ShaftOutcome Outcome;
    };
    const Row rows[] = {
        {Hollow, 40, 40, ShaftOutcome::OuterNotAboveInner},
        {Hollow, 40, 41, ShaftOutcome::OuterNotAboveInner},
        {Solid, 0, 50, ShaftOutcome::OuterNotAboveInner},  // solid: inner taken as 0
        {Solid, 40, 50, ShaftOutcome::StressComputed},
        {Hollow, 40, 39.9F, ShaftOutcome::StressComputed},
    };
    for (const Row& row : rows) {
        ShaftInput in = PageDefaults(Check, Torsion);
        in.Section = row.Section;
        in.OuterDiameter = row.Outer;
        in.InnerDiameter = row.Inner;
        EXPECT_EQ(RunShaftCalc(in).Outcome, row.Outcome) << row.Outer << " " << row.Inner;
    }
}

CalcErrorKind ErrorOf(const ShaftInput& in)
{
    try {
        RunShaftCalc(in);
    } catch (const CalcError& e) {
        return e.kind();
    }
    ADD_FAILURE() << "no run-time error";
    return CalcErrorKind::TypeMismatch;
}

TEST(ShaftErrors, FaultsBecomeRunTimeErrors)
{
    ShaftInput noTorsionAllowable = PageDefaults(Estimate, Torsion);
    noTorsionAllowable.AllowTorsion = 0;
    EXPECT_EQ(ErrorOf(noTorsionAllowable), CalcErrorKind::DivisionByZero);

    ShaftInput noFatigueAllowable = PageDefaults(Estimate, Combined);
    noFatigueAllowable.AllowFatigue = 0;
    EXPECT_EQ(ErrorOf(noFatigueAllowable), CalcErrorKind::DivisionByZero);

    ShaftInput nothingAtAll = PageDefaults(Estimate, Torsion);
    nothingAtAll.Torque = 0;
    nothingAtAll.AllowTorsion = 0;
    EXPECT_EQ(ErrorOf(nothingAtAll), CalcErrorKind::InvalidOperation);

    ShaftInput negativeTorque = PageDefaults(Estimate, Torsion);
    negativeTorque.Torque = -1;  // the cube root of a negative number
    EXPECT_EQ(ErrorOf(negativeTorque), CalcErrorKind::InvalidOperation);

    ShaftInput noSpeed = PageDefaults(Check, Torsion);
    noSpeed.Load = ShaftLoad::PowerAndSpeed;
    noSpeed.Power = 1;
    noSpeed.Speed = 0;
    EXPECT_EQ(ErrorOf(noSpeed), CalcErrorKind::DivisionByZero);

    ShaftInput tinyShaft = PageDefaults(Check, Torsion);
    tinyShaft.OuterDiameter = 1e-30F;
    EXPECT_EQ(ErrorOf(tinyShaft), CalcErrorKind::Overflow);

    ShaftInput hugeMoment = PageDefaults(Check, Combined);
    hugeMoment.BendingMoment = 3e38F;
    hugeMoment.OuterDiameter = 1;
    EXPECT_EQ(ErrorOf(hugeMoment), CalcErrorKind::Overflow);
}

}  // namespace
}  // namespace kestrova
