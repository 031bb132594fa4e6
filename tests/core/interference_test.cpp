#include "calculations/interference/fittables.h"
#include "calculations/interference/interference.h"

#include "core/calcerror.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

namespace kestrova {
namespace {

using interference::InterferenceFits;
using interference::LimitsOf;
using interference::ShaftLetter;

const interference::StandardFit& FitNamed(std::string_view name)
{
    for (const auto& fit : InterferenceFits)
        if (name == fit.Name)
            return fit;
    throw std::logic_error("no such fit");
}

std::size_t IndexOf(std::string_view name)
{
    return static_cast<std::size_t>(&FitNamed(name) - InterferenceFits.data());
}

// Limit deviations of fits as textbooks and course notes print them, µm.
struct PrintedFit {
    const char* Source;
    const char* Fit;
    double Size;
    int HoleUpper, ShaftLower, ShaftUpper, Least, Greatest;
};

class PrintedFits : public testing::TestWithParam<PrintedFit> {};

TEST_P(PrintedFits, TablesGiveThePrintedLimits)
{
    const PrintedFit& printed = GetParam();
    const auto limits = LimitsOf(FitNamed(printed.Fit), printed.Size);
    ASSERT_TRUE(limits) << printed.Source;
    EXPECT_EQ(limits->HoleUpper, printed.HoleUpper) << printed.Source;
    EXPECT_EQ(limits->ShaftLower, printed.ShaftLower) << printed.Source;
    EXPECT_EQ(limits->ShaftUpper, printed.ShaftUpper) << printed.Source;
    EXPECT_EQ(limits->Least, printed.Least) << printed.Source;
    EXPECT_EQ(limits->Greatest, printed.Greatest) << printed.Source;
}

INSTANTIATE_TEST_SUITE_P(
    Published, PrintedFits,
    testing::Values(
        // V. B. Bhandari, Design of Machine Elements, Examples 3.2 and 3.3
        // (FOSSEE/Scilab-TBC-Uploads 764/DEPENDENCIES/data3_2.sci, data3_3.sci):
        // 20 H7/s6 +0.021/0, +0.048/+0.035; 50 H7/s6 +0.025/0, +0.059/+0.043.
        PrintedFit{"Bhandari Ex. 3.2", "H7/s6", 20, 21, 35, 48, 14, 48},
        PrintedFit{"Bhandari Ex. 3.3", "H7/s6", 50, 25, 43, 59, 18, 59},
        // lektsii.org/1-31061.html: ø60 H7/r6, ES +30, ei +41, es +60,
        // greatest interference 0.060, least 0.011.
        PrintedFit{"lektsii ø60 H7/r6", "H7/r6", 60, 30, 41, 60, 11, 60},
        // An exam question (yamol.tw): φ40H7/r6, IT7 25 µm, IT6 16 µm, ei 0.034 mm.
        PrintedFit{"φ40H7/r6", "H7/r6", 40, 25, 34, 50, 9, 50}),
    [](const testing::TestParamInfo<PrintedFit>& info) {
        std::string name;
        for (const char c : std::string(info.param.Fit) + "_" + std::to_string(static_cast<int>(info.param.Size)))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// The steps' edges: a size belongs to the step it ends; t has no deviation
// up to 24 mm; nothing is given over 500 mm or up to 3 mm.
TEST(FitTables, StepsEndAtTheirUpperBound)
{
    EXPECT_EQ(*interference::ToleranceOf(7, 50.0), 25);
    EXPECT_EQ(*interference::ToleranceOf(7, 50.001), 30);
    EXPECT_EQ(*interference::LowerDeviationOf(ShaftLetter::R, 65.0), 41);
    EXPECT_EQ(*interference::LowerDeviationOf(ShaftLetter::R, 65.001), 43);
    EXPECT_FALSE(interference::LowerDeviationOf(ShaftLetter::T, 24.0));
    EXPECT_EQ(*interference::LowerDeviationOf(ShaftLetter::T, 24.001), 41);
    EXPECT_EQ(*interference::ToleranceOf(8, 500.0), 97);
    EXPECT_FALSE(interference::ToleranceOf(8, 500.001));
    EXPECT_FALSE(interference::ToleranceOf(6, 3.0));
    EXPECT_EQ(*interference::ToleranceOf(6, 3.001), 8);
    EXPECT_FALSE(interference::ToleranceOf(9, 50.0));
    EXPECT_FALSE(LimitsOf(FitNamed("H7/t6"), 20.0));
}

// Every fit is an interference fit wherever it is defined (H7/p6 reaches a
// least interference of 0 up to 18 mm), and the preferred ones lead the list.
TEST(FitTables, EveryListedFitInterferesOverTheRange)
{
    for (const auto& fit : InterferenceFits) {
        for (double size = 3.5; size <= 500.0; size += 0.5) {
            const auto limits = LimitsOf(fit, size);
            EXPECT_TRUE(!limits || limits->Least >= 0) << fit.Name << " at " << size;
        }
    }
    bool seenCommon = false;
    for (const auto& fit : InterferenceFits) {
        EXPECT_FALSE(fit.Preferred && seenCommon) << fit.Name;
        seenCommon = seenCommon || !fit.Preferred;
    }
}

// Steel hub on a solid steel shaft, the start values of the page.
InterferenceInput SteelJoint()
{
    InterferenceInput in;
    in.Torque = 500;
    in.FitDiameter = 50;
    in.HubDiameter = 100;
    in.FitLength = 60;
    in.HubModulus = in.ShaftModulus = 210000;
    in.HubPoisson = in.ShaftPoisson = 0.3F;
    in.HubYield = in.ShaftYield = 355;
    in.Friction = 0.12F;
    in.HubRoughness = 1.6F;
    in.ShaftRoughness = 0.8F;
    in.HubExpansion = 11;
    in.AssemblyClearance = 0.05F;
    in.RoomTemperature = 20;
    return in;
}

// novasolver.jp/en/tools/shrink-fit-stress.html works a solid steel shaft
// D_b = 100 mm in a sleeve D_o = 150 mm, L = 50 mm, μ = 0.15, E = 210 GPa,
// δ = 0.1 mm and prints p ≈ 58.3 MPa and T ≈ 6.87 kN·m. Run backwards from
// that torque, the least pressure and effective interference are the
// printed p and δ.
TEST(InterferenceCheck, ReproducesAPublishedShrinkFit)
{
    InterferenceInput in = SteelJoint();
    in.Assembly = InterferenceAssembly::Shrink;
    in.Torque = 6870;
    in.FitDiameter = 100;
    in.HubDiameter = 150;
    in.FitLength = 50;
    in.Friction = 0.15F;
    const InterferenceResult r = RunInterferenceCheck(in);
    ASSERT_EQ(r.Outcome, InterferenceOutcome::Computed);
    EXPECT_NEAR(r.LeastPressure, 58.3, 0.05);
    EXPECT_NEAR(r.LeastEffective, 100.0, 0.5);  // µm: δ = 0.1 mm
    EXPECT_EQ(r.RoughnessAllowance, 0.0);       // a shrink fit flattens no peaks
}

// A spreadsheet of a handbook's press-force rule (doczj.com/doc/0417838224)
// prints Ci = 4.7576 for a hollow shaft d = 34.9, di = 28.575, ν = 0.31.
TEST(InterferenceCheck, ReproducesAPublishedHollowShaftFactor)
{
    InterferenceInput in = SteelJoint();
    in.FitDiameter = 34.9F;
    in.ShaftBore = 28.575F;
    in.HubDiameter = 70;
    in.ShaftPoisson = 0.31F;
    const InterferenceResult r = RunInterferenceCheck(in);
    EXPECT_NEAR(r.ShaftFactor, 4.7576, 0.00005);
}

// The whole method on the page's start values, each figure worked by hand
// from the formulas of GB/T 5371-2004.
TEST(InterferenceCheck, WorksTheStandardsMethod)
{
    const InterferenceResult r = RunInterferenceCheck(SteelJoint());
    ASSERT_EQ(r.Outcome, InterferenceOutcome::Computed);
    EXPECT_NEAR(r.TransmittedForce, 20000.0, 1e-9);
    EXPECT_NEAR(r.LeastPressure, 17.68388, 1e-5);
    EXPECT_NEAR(r.HubFactor, 1.96667, 1e-5);
    EXPECT_NEAR(r.ShaftFactor, 0.7, 1e-6);
    EXPECT_NEAR(r.LeastEffective, 11.22786, 1e-4);
    EXPECT_NEAR(r.RoughnessAllowance, 7.68, 1e-5);
    EXPECT_NEAR(r.LeastInterference, 18.90786, 1e-4);
    EXPECT_NEAR(r.HubYieldFactor, 0.428571, 1e-6);
    EXPECT_NEAR(r.GreatestPressure, 152.14286, 1e-4);  // the hub yields first
    EXPECT_NEAR(r.GreatestInterference, 96.59864, 1e-4);
    // H7/s6 at 50 mm: Ymin 18 µm falls short of δbmin; u6 and t6 and H8/u7 lie between.
    EXPECT_EQ(r.Fit.Least, 18);
    EXPECT_EQ(r.Verdict, Verdict::Insufficient);
    for (const char* name : {"H7/u6", "H7/t6", "H8/u7"})
        EXPECT_TRUE(FitSuitable(r, IndexOf(name))) << name;
    for (const char* name : {"H7/p6", "H7/s6", "H6/p5", "H7/r6", "H8/s7"})
        EXPECT_FALSE(FitSuitable(r, IndexOf(name))) << name;
    EXPECT_NEAR(r.FitPressure, 92.925, 1e-4);
    EXPECT_NEAR(r.PressForce, 105095.699, 1e-2);
}

TEST(InterferenceCheck, ChosenSuitableFitIsSufficient)
{
    InterferenceInput in = SteelJoint();
    in.FitIndex = static_cast<std::int16_t>(IndexOf("H7/u6"));
    in.Assembly = InterferenceAssembly::Shrink;
    const InterferenceResult r = RunInterferenceCheck(in);
    EXPECT_EQ(r.Verdict, Verdict::Sufficient);
    // (0.086 + 0.05) / (11e-6 × 50) + 20
    EXPECT_NEAR(r.ShrinkTemperature, 267.2727, 1e-3);
    EXPECT_EQ(r.PressForce, 0.0);
}

// Torque and axial force together: Ft = √(Fx² + (2000T/d)²).
TEST(InterferenceCheck, CombinesTorqueAndAxialForce)
{
    InterferenceInput in = SteelJoint();
    in.AxialForce = 15000;
    EXPECT_NEAR(RunInterferenceCheck(in).TransmittedForce, 25000.0, 1e-9);
}

// A hollow shaft: the shaft's limit c = (1 − qi²) / 2 governs a thin one.
TEST(InterferenceCheck, ThinHollowShaftYieldsFirst)
{
    InterferenceInput in = SteelJoint();
    in.ShaftBore = 40;
    const InterferenceResult r = RunInterferenceCheck(in);
    EXPECT_NEAR(r.ShaftYieldFactor, 0.18, 1e-6);
    EXPECT_NEAR(r.GreatestPressure, 0.18 * 355, 1e-4);
}

struct RefusalCase {
    const char* Name;
    void (*Change)(InterferenceInput&);
    InterferenceOutcome Expected;
};

class Refusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, AreNamed)
{
    InterferenceInput in = SteelJoint();
    GetParam().Change(in);
    EXPECT_EQ(RunInterferenceCheck(in).Outcome, GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Geometry, Refusals,
    testing::Values(
        RefusalCase{"SizeUpTo3", [](InterferenceInput& in) { in.FitDiameter = 3; in.HubDiameter = 10; },
                    InterferenceOutcome::SizeOutsideTables},
        RefusalCase{"SizeOver500", [](InterferenceInput& in) { in.FitDiameter = 501; in.HubDiameter = 700; },
                    InterferenceOutcome::SizeOutsideTables},
        RefusalCase{"HubNotAround", [](InterferenceInput& in) { in.HubDiameter = 50; },
                    InterferenceOutcome::HubNotAroundFit},
        RefusalCase{"BoreNotInside", [](InterferenceInput& in) { in.ShaftBore = 50; },
                    InterferenceOutcome::BoreNotInsideFit},
        RefusalCase{"NoT6Below24", [](InterferenceInput& in) {
                        in.FitDiameter = 20;
                        in.FitIndex = static_cast<std::int16_t>(IndexOf("H7/t6"));
                    },
                    InterferenceOutcome::FitNotDefined}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.Name); });

TEST(InterferenceCheck, FaultsAreCalcErrors)
{
    InterferenceInput in = SteelJoint();
    in.FitIndex = static_cast<std::int16_t>(InterferenceFits.size());
    EXPECT_THROW(RunInterferenceCheck(in), CalcError);
    in = SteelJoint();
    // A pressure beyond single precision: 2000 T / (π d lf μ).
    in.Torque = 3e38F;
    in.Friction = 1e-6F;
    EXPECT_THROW(RunInterferenceCheck(in), CalcError);
}

}  // namespace
}  // namespace kestrova
