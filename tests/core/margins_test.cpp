#include "calculations/key/keymargins.h"
#include "calculations/shaft/shaftmargins.h"
#include "calculations/spline/splinemargins.h"

#include "workedexamples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>

namespace kestrova {
namespace {

// --- Spline ---------------------------------------------------------------

struct SplineCase {
    const char* Name;
    std::function<SplineInput()> Input;
};

void PrintTo(const SplineCase& c, std::ostream* os)
{
    *os << c.Name;
}

SplineInput SplineWith(std::function<void(SplineInput&)> change)
{
    SplineInput in = examples::Spline();
    change(in);
    return in;
}

const SplineCase SplineCases[] = {
    {"InvoluteDefaults", [] { return examples::Spline(); }},
    {"RectangularDefaults", [] { return examples::Spline(SplineForm::Rectangular); }},
    {"RectangularThinTeeth", [] { return SplineWith([](SplineInput& in) {
         in.Form = SplineForm::Rectangular;
         in.Chamfer = 0.6F;
     }); }},
    {"SlidingWithoutLoadGood", [] { return SplineWith([](SplineInput& in) {
         in.SplineConnIndex = 6;
         in.SplineUseIndex = 3;
     }); }},
    {"UserAllowable", [] { return SplineWith([](SplineInput& in) {
         in.UserAllowable = true;
         in.UserAllowCrush = 446.3F;
     }); }},
    {"ManyTeethOddNumbers", [] { return SplineWith([](SplineInput& in) {
         in.TeethCount = 37;
         in.Module = 2.75F;
         in.WorkingLength = 47.3F;
         in.LoadFactor = 0.81F;
         in.Torque = 12345.6F;
     }); }},
};

class SplineRoundTrip : public ::testing::TestWithParam<SplineCase> {};

// The largest torque and the shortest length, put back into the check, each
// bring the stress up to the allowable stress.
TEST_P(SplineRoundTrip, LargestTorqueAndShortestLengthReachTheAllowable)
{
    const SplineInput in = GetParam().Input();
    const SplineResult r = RunSplineCheck(in);
    ASSERT_EQ(r.Outcome, SplineOutcome::Computed);
    const JointMargin m = SplineMargins(in, r);
    ASSERT_TRUE(m.Permitted);
    EXPECT_DOUBLE_EQ(m.UtilisationPercent, static_cast<double>(r.CrushStress) / r.AllowCrush * 100);

    SplineInput atTorque = in;
    atTorque.Torque = static_cast<float>(m.LargestTorque);
    EXPECT_FLOAT_EQ(RunSplineCheck(atTorque).CrushStress, r.AllowCrush);

    SplineInput atLength = in;
    atLength.WorkingLength = static_cast<float>(m.ShortestLength);
    EXPECT_FLOAT_EQ(RunSplineCheck(atLength).CrushStress, r.AllowCrush);
}

INSTANTIATE_TEST_SUITE_P(Cases, SplineRoundTrip, ::testing::ValuesIn(SplineCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(SplineMargins, DefaultsUseTwoThirdsOfTheTableValue)
{
    const SplineInput in = examples::Spline();
    const JointMargin m = SplineMargins(in, RunSplineCheck(in));
    EXPECT_NEAR(m.UtilisationPercent, 64.255, 0.0005);
    EXPECT_NEAR(m.LargestTorque, 140.0 * 14 * 0.75 * 1.5 * 30 * 21 / 2000, 1e-9);
    EXPECT_NEAR(m.ShortestLength, 30 * 64.2551 / 100, 1e-4);
}

// A table entry of 0 MPa forbids the combination: nothing is divided by it,
// with a load or without one.
TEST(SplineMargins, ZeroTableEntryIsNotPermitted)
{
    for (const float torque : {446.3F, 0.0F}) {
        SplineInput in = examples::Spline();
        in.SplineConnIndex = 12;
        in.SplineHeatIndex = 1;
        in.Torque = torque;
        const SplineResult r = RunSplineCheck(in);
        ASSERT_EQ(r.AllowCrush, 0);
        const JointMargin m = SplineMargins(in, r);
        EXPECT_FALSE(m.Permitted) << torque;
        EXPECT_EQ(m.UtilisationPercent, 0);
        EXPECT_EQ(m.ShortestLength, 0);
    }
}

TEST(SplineMargins, ZeroTorqueNeedsNoLength)
{
    SplineInput in = examples::Spline();
    in.Torque = 0;
    const JointMargin m = SplineMargins(in, RunSplineCheck(in));
    ASSERT_TRUE(m.Permitted);
    EXPECT_EQ(m.UtilisationPercent, 0);
    EXPECT_EQ(m.ShortestLength, 0);
    EXPECT_NEAR(m.LargestTorque, 694.575, 0.0005);
}

TEST(SplineMargins, RefusedGeometryHasNoMargins)
{
    SplineInput in = examples::Spline(SplineForm::Rectangular);
    in.MajorDiameter = in.MinorDiameter;
    EXPECT_FALSE(SplineMargins(in, RunSplineCheck(in)).Permitted);
}

// Extreme but accepted values stay finite: a tiny allowable stress against
// a large stress, and a huge allowable against a tiny one.
TEST(SplineMargins, ExtremeValuesStayFinite)
{
    for (const float allowable : {std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::max()}) {
        SplineInput in = examples::Spline();
        in.UserAllowable = true;
        in.UserAllowCrush = allowable;
        in.Torque = 1e20F;
        in.WorkingLength = 1e-10F;
        const SplineResult r = RunSplineCheck(in);
        ASSERT_EQ(r.Outcome, SplineOutcome::Computed);
        const JointMargin m = SplineMargins(in, r);
        EXPECT_TRUE(std::isfinite(m.UtilisationPercent) && std::isfinite(m.LargestTorque)
                    && std::isfinite(m.ShortestLength))
            << allowable;
    }
}

// --- Key ------------------------------------------------------------------

struct KeyCase {
    const char* Name;
    std::function<KeyInput()> Input;
    std::optional<GoverningStress> Governing;
};

void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.Name;
}

KeyInput KeyWith(std::function<void(KeyInput&)> change)
{
    KeyInput in = examples::Key();
    change(in);
    return in;
}

const KeyCase KeyCases[] = {
    // k = b / 2 and [σp] = 2 [τ]: both stresses reach their allowables together.
    {"FlatDefaults", [] { return examples::Key(); }, GoverningStress::Both},
    {"WoodruffShallowKey", [] { return KeyWith([](KeyInput& in) {
         in.Form = KeyForm::Woodruff;
         in.WorkingHeight = 2.5F;
     }); }, GoverningStress::Crush},
    {"FlatNarrowKey", [] { return KeyWith([](KeyInput& in) { in.KeyWidth = 4.5F; }); }, GoverningStress::Shear},
    {"FlatSlidingUnderShock", [] { return KeyWith([](KeyInput& in) {
         in.KeyConnIndex = 3;
         in.KeyLoadIndex = 3;
     }); }, GoverningStress::Crush},
    {"FlatUserAllowables", [] { return KeyWith([](KeyInput& in) {
         in.UserAllowables = true;
         in.UserAllowCrush = 190;
         in.UserAllowShear = 80;
     }); }, GoverningStress::Shear},
    {"Taper", [] { return examples::Key(KeyForm::Taper); }, std::nullopt},
    {"Tangential", [] { return examples::Key(KeyForm::Tangential); }, std::nullopt},
    {"TangentialOddNumbers", [] { return KeyWith([](KeyInput& in) {
         in.Form = KeyForm::Tangential;
         in.FaceWidth = 13.7F;
         in.Chamfer = 0.8F;
         in.ShaftDiameter = 71.3F;
         in.Torque = 3210.7F;
     }); }, std::nullopt},
};

class KeyRoundTrip : public ::testing::TestWithParam<KeyCase> {};

float GoverningStressOf(const KeyResult& r, const KeyMargins& m)
{
    return m.Governing == GoverningStress::Shear ? r.ShearStress : r.CrushStress;
}

float GoverningAllowableOf(const KeyResult& r, const KeyMargins& m)
{
    return m.Governing == GoverningStress::Shear ? r.AllowShear : r.AllowCrush;
}

// At the joint's largest torque and at its shortest length the governing
// stress equals its allowable and the other stays within its own.
TEST_P(KeyRoundTrip, LargestTorqueAndShortestLengthReachTheGoverningAllowable)
{
    const KeyCase& c = GetParam();
    const KeyInput in = c.Input();
    const KeyResult r = RunKeyCheck(in);
    ASSERT_EQ(r.Outcome, KeyOutcome::Computed);
    const KeyMargins m = KeyJointMargins(in, r);
    EXPECT_EQ(m.Governing, c.Governing);
    ASSERT_TRUE(m.Joint.Permitted);
    EXPECT_EQ(m.Shear.has_value(), r.ShearApplies);

    KeyInput atTorque = in;
    atTorque.Torque = static_cast<float>(m.Joint.LargestTorque);
    KeyInput atLength = in;
    atLength.WorkingLength = static_cast<float>(m.Joint.ShortestLength);
    for (const KeyInput& limit : {atTorque, atLength}) {
        const KeyResult at = RunKeyCheck(limit);
        EXPECT_FLOAT_EQ(GoverningStressOf(at, m), GoverningAllowableOf(at, m));
        if (r.ShearApplies) {
            EXPECT_LE(at.CrushStress, r.AllowCrush * (1 + 1e-6F));
            EXPECT_LE(at.ShearStress, r.AllowShear * (1 + 1e-6F));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyRoundTrip, ::testing::ValuesIn(KeyCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(KeyMargins, UtilisationOfEachStress)
{
    const KeyInput in = examples::Key();
    const KeyMargins m = KeyJointMargins(in, RunKeyCheck(in));
    EXPECT_NEAR(m.Crush.UtilisationPercent, 179.556 / 2, 0.0005);
    ASSERT_TRUE(m.Shear);
    EXPECT_NEAR(m.Shear->UtilisationPercent, 89.778, 0.0005);
    // The window's own example: T = 225 brings both stresses to their allowables.
    EXPECT_DOUBLE_EQ(m.Joint.LargestTorque, 225.0);
}

TEST(KeyMargins, ZeroUserAllowableIsNotDividedBy)
{
    KeyInput in = examples::Key();
    in.UserAllowables = true;
    in.UserAllowCrush = 200;
    in.UserAllowShear = 0;
    const KeyMargins m = KeyJointMargins(in, RunKeyCheck(in));
    EXPECT_TRUE(m.Crush.Permitted);
    ASSERT_TRUE(m.Shear);
    EXPECT_FALSE(m.Shear->Permitted);
    EXPECT_FALSE(m.Governing);
    EXPECT_FALSE(m.Joint.Permitted);
}

// --- Shaft ----------------------------------------------------------------

TEST(ShaftMargins, RatioAndUtilisationOfTheWorkingStress)
{
    const ShaftInput in = examples::Shaft(ShaftMode::Check, ShaftBasis::TorsionOnly);
    const ShaftResult r = RunShaftCalc(in);
    const ShaftMargins m = ShaftCheckMargins(in, r);
    ASSERT_TRUE(m.AllowableRatio && m.UtilisationPercent);
    EXPECT_DOUBLE_EQ(*m.AllowableRatio, 45.0 / r.WorkingStress);
    EXPECT_NEAR(*m.UtilisationPercent, 35.492 / 45 * 100, 0.001);
}

TEST(ShaftMargins, AgainstTheFatigueStressUnderBendingAndTorsion)
{
    const ShaftInput in = examples::Shaft(ShaftMode::Check, ShaftBasis::BendingAndTorsion, ShaftSection::Hollow);
    const ShaftResult r = RunShaftCalc(in);
    const ShaftMargins m = ShaftCheckMargins(in, r);
    ASSERT_TRUE(m.AllowableRatio);
    EXPECT_DOUBLE_EQ(*m.AllowableRatio, 200.0 / r.WorkingStress);
}

// With no load the working stress is 0: the ratio is infinite, shown as
// such, and nothing is divided by zero.
TEST(ShaftMargins, ZeroStressHasAnInfiniteRatio)
{
    ShaftInput in = examples::Shaft(ShaftMode::Check, ShaftBasis::BendingAndTorsion);
    in.Torque = 0;
    in.BendingMoment = 0;
    const ShaftMargins m = ShaftCheckMargins(in, RunShaftCalc(in));
    EXPECT_FALSE(m.AllowableRatio);
    ASSERT_TRUE(m.UtilisationPercent);
    EXPECT_EQ(*m.UtilisationPercent, 0);
}

TEST(ShaftMargins, ZeroAllowableHasNoUtilisation)
{
    ShaftInput in = examples::Shaft(ShaftMode::Check, ShaftBasis::TorsionOnly);
    in.AllowTorsion = 0;
    const ShaftMargins m = ShaftCheckMargins(in, RunShaftCalc(in));
    EXPECT_FALSE(m.UtilisationPercent);
    ASSERT_TRUE(m.AllowableRatio);
    EXPECT_EQ(*m.AllowableRatio, 0);
}

TEST(ShaftMargins, AnEstimateHasNone)
{
    const ShaftInput in = examples::Shaft(ShaftMode::Estimate, ShaftBasis::TorsionOnly);
    const ShaftMargins m = ShaftCheckMargins(in, RunShaftCalc(in));
    EXPECT_FALSE(m.AllowableRatio);
    EXPECT_FALSE(m.UtilisationPercent);
}

}  // namespace
}  // namespace kestrova
