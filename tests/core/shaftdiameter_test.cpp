// The standard shaft diameter from the shaft's loads: the sizes on either
// side of the estimate, the keyway allowance applied only with keyways, the
// check of the size proposed, and the sheet that gives the reasoning.
#include "sheetarithmetic.h"

#include "calculations/shaft/shaftdiameterdesign.h"
#include "calculations/shaft/shaftdiametersheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace kestrova::standards {
namespace {

struct NeighbourCase {
    double Estimate;
    double Below;     // 0: none
    double Standard;  // 0: refused
};

class SeriesNeighbours : public ::testing::TestWithParam<NeighbourCase> {};

TEST_P(SeriesNeighbours, NameTheSizeUnderTheEstimateAndTheOneChosen)
{
    const NeighbourCase& c = GetParam();
    const ShaftDiameterProposal p = ProposeShaftDiameter({c.Estimate, 0, 0});
    EXPECT_EQ(p.Standard, c.Standard);
    EXPECT_EQ(p.Below, c.Below);
    if (c.Standard > 0) {
        EXPECT_LT(p.Below, p.Enlarged);
    }
}

INSTANTIATE_TEST_SUITE_P(Boundaries, SeriesNeighbours,
                         ::testing::Values(NeighbourCase{9.99, 0, 0},       // below the first
                                           NeighbourCase{10, 0, 10},        // on the first
                                           NeighbourCase{10.6, 10, 10.6},   // on a value
                                           NeighbourCase{10.61, 10.6, 11.2},
                                           NeighbourCase{99.99, 95, 100},   // across a decade
                                           NeighbourCase{100.01, 100, 106},
                                           NeighbourCase{1000, 950, 1000},  // on the last
                                           NeighbourCase{1000.01, 0, 0}));  // above the last

// The shaft page's start values: T = 446 N.m, [τ] = 45 MPa, whose estimate is 36.730835 mm.
ShaftInput PageLoads()
{
    ShaftInput in;
    in.Torque = 446;
    in.BendingMoment = 200;
    in.AllowFatigue = 200;
    in.AllowTorsion = 45;
    return in;
}

struct DesignCase {
    const char* Name;
    float Torque;
    int Keyways;
    double Allowance;
    double Applied;  // the allowance the proposal used
    ShaftDiameterOutcome Outcome;
    double Standard;
    Verdict CheckVerdict;
};

void PrintTo(const DesignCase& c, std::ostream* os)
{
    *os << c.Name;
}

class Design : public ::testing::TestWithParam<DesignCase> {};

TEST_P(Design, EstimatesAllowsForKeywaysRoundsUpAndChecksTheSize)
{
    const DesignCase& c = GetParam();
    ShaftInput loads = PageLoads();
    loads.Torque = c.Torque;
    // What the page holds for its check does not enter: the size is checked solid.
    loads.Mode = ShaftMode::Check;
    loads.Section = ShaftSection::Hollow;
    loads.InnerDiameter = 20;
    loads.OuterDiameter = 25;
    const ShaftDiameterDesign d = DesignShaftDiameter(loads, c.Keyways, c.Allowance);
    ShaftInput estimate = loads;
    estimate.Mode = ShaftMode::Estimate;
    EXPECT_EQ(d.Estimate.OuterDiameter, RunShaftCalc(estimate).OuterDiameter);
    EXPECT_EQ(d.Allowance.AllowancePercent, c.Applied);
    EXPECT_EQ(d.Proposal.Outcome, c.Outcome);
    if (c.Outcome != ShaftDiameterOutcome::Proposed) {
        EXPECT_FALSE(d.Check.has_value());
        return;
    }
    EXPECT_EQ(d.Proposal.Standard, c.Standard);
    ASSERT_TRUE(d.Check.has_value());
    ShaftInput solid = PageLoads();
    solid.Torque = c.Torque;
    solid.Mode = ShaftMode::Check;
    solid.OuterDiameter = static_cast<float>(c.Standard);
    EXPECT_EQ(d.Check->WorkingStress, RunShaftCalc(solid).WorkingStress);
    EXPECT_EQ(d.Check->Verdict, c.CheckVerdict);
}

INSTANTIATE_TEST_SUITE_P(
    Keyways, Design,
    ::testing::Values(
        DesignCase{"NoKeyway", 446, 0, 15, 0, ShaftDiameterOutcome::Proposed, 37.5, Verdict::Sufficient},
        DesignCase{"OneKeyway", 446, 1, 5, 5, ShaftDiameterOutcome::Proposed, 40, Verdict::Sufficient},
        DesignCase{"TwoKeyways", 446, 2, 15, 15, ShaftDiameterOutcome::Proposed, 42.5, Verdict::Sufficient},
        DesignCase{"KeywaysWithNoAllowance", 446, 2, 0, 0, ShaftDiameterOutcome::Proposed, 37.5, Verdict::Sufficient},
        // 37.49 mm estimated at 0.2D³ fails at the check's πD³/16 once rounded up only to 37.5 mm.
        DesignCase{"SizeJustAboveFailsTheCheck", 474.24F, 0, 0, 0, ShaftDiameterOutcome::Proposed, 37.5,
                   Verdict::Insufficient},
        DesignCase{"NoTorque", 0, 1, 5, 5, ShaftDiameterOutcome::EstimateNotPositive, 0, Verdict::Sufficient},
        DesignCase{"BelowTheSeries", 0.01F, 2, 10, 10, ShaftDiameterOutcome::EstimateBelowSeries, 0,
                   Verdict::Sufficient},
        DesignCase{"AboveTheSeries", 1e9F, 0, 0, 0, ShaftDiameterOutcome::EstimateAboveSeries, 0,
                   Verdict::Sufficient}),
    [](const ::testing::TestParamInfo<DesignCase>& info) { return std::string(info.param.Name); });

bool Holds(const std::vector<std::string>& lines, const std::string& part)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

TEST(ShaftDiameterSheet, GivesTheAllowanceTheSeriesTheNeighboursAndTheCheck)
{
    const Sheet sheet = ShaftDiameterSheet(DesignShaftDiameter(PageLoads(), 1, 5));
    EXPECT_EQ(sheet.Title, "标准轴径选用计算书");
    const auto allowance = std::find_if(sheet.Steps.begin(), sheet.Steps.end(),
                                        [](const SheetStep& s) { return s.Quantity == "计入键槽的直径"; });
    ASSERT_NE(allowance, sheet.Steps.end());
    EXPECT_EQ(allowance->Value, "38.567");
    EXPECT_TRUE(Holds(sheet.Comparisons, "37.5 mm < d′ = 38.567 mm < 40 mm"));
    EXPECT_TRUE(Holds(sheet.Comparisons, "按工作应力计算校核 D = 40 mm：τ = 35.492 MPa ≤ [τ] = 45 MPa"));
    EXPECT_TRUE(Holds(sheet.Notes, "k = 5 %（一个键槽）由用户输入"));
    EXPECT_TRUE(Holds(sheet.Notes, "GB/T 2822-2005 取 GB/T 321-2005（ISO 3）的 R40 系列"));
    EXPECT_EQ(sheet.Conclusion, "选用标准直径 D = 40 mm（GB/T 2822-2005，R40）：强度足够!");
    EXPECT_EQ(sheet.Verdict, Verdict::Sufficient);
    EXPECT_EQ(std::count_if(sheet.Steps.begin(), sheet.Steps.end(),
                            [](const SheetStep& s) { return s.Quantity == "扭矩换算"; }),
              1);
}

// d′ just under a standard size, or just over the one below it, is written
// with the digits that keep it between them.
TEST(ShaftDiameterSheet, EnlargedDiameterStandsBetweenItsNeighbours)
{
    const struct {
        double Enlarged;
        const char* Text;
    } cases[] = {{39.9996, "37.5 mm < d′ = 39.9996 mm < 40 mm"},
                 {37.5004, "37.5 mm < d′ = 37.5004 mm < 40 mm"},
                 {38.5674, "37.5 mm < d′ = 38.567 mm < 40 mm"}};
    for (const auto& c : cases) {
        ShaftDiameterDesign design = DesignShaftDiameter(PageLoads(), 1, 5);
        design.Proposal.Enlarged = c.Enlarged;
        const Sheet sheet = ShaftDiameterSheet(design);
        EXPECT_TRUE(Holds(sheet.Comparisons, c.Text)) << ::testing::PrintToString(sheet.Comparisons);
    }
}

struct ChoiceCase {
    float Torque;
    int Keyways;
    double Allowance;
    const char* Choice;      // why the size was chosen
    const char* Conclusion;
};

class DiameterChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(DiameterChoice, SaysWhyTheSizeWasChosenAndHowItsCheckEnds)
{
    const ChoiceCase& c = GetParam();
    ShaftInput loads = PageLoads();
    loads.Torque = c.Torque;
    const Sheet sheet = ShaftDiameterSheet(DesignShaftDiameter(loads, c.Keyways, c.Allowance));
    EXPECT_TRUE(Holds(sheet.Comparisons, c.Choice)) << ::testing::PrintToString(sheet.Comparisons);
    EXPECT_EQ(sheet.Conclusion, c.Conclusion);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, DiameterChoice,
    ::testing::Values(
        // 576 N.m at 45 MPa: the estimate is 40 mm exactly, which the check at πD³/16 then fails.
        ChoiceCase{576, 0, 0, "估算直径 D = 40.000 mm 恰为 R40 系列的标准直径，取 40 mm",
                   "选用标准直径 D = 40 mm（GB/T 2822-2005，R40）：强度不够!"},
        ChoiceCase{446, 0, 0,
                   "R40 系列中 35.5 mm < 估算直径 D = 36.731 mm < 37.5 mm：35.5 mm 小于估算直径，"
                   "取不小于估算直径的最小标准直径 37.5 mm",
                   "选用标准直径 D = 37.5 mm（GB/T 2822-2005，R40）：强度足够!"},
        ChoiceCase{446, 2, 15, "R40 系列中 40 mm < d′ = 42.240 mm < 42.5 mm：40 mm 小于 d′，取不小于 d′ 的最小标准直径 42.5 mm",
                   "选用标准直径 D = 42.5 mm（GB/T 2822-2005，R40）：强度足够!"}));

TEST(ShaftDiameterSheet, SaysWhyThereIsNoSizeAndConcludesNothing)
{
    ShaftInput loads = PageLoads();
    loads.Torque = 1e9F;
    const Sheet sheet = ShaftDiameterSheet(DesignShaftDiameter(loads, 0, 0));
    EXPECT_EQ(sheet.Conclusion, "直径 4807.499 mm 大于已收录的最大标准直径 1000 mm。");
    EXPECT_FALSE(sheet.Verdict.has_value());
    EXPECT_TRUE(sheet.Comparisons.empty());
    EXPECT_TRUE(Holds(sheet.Notes, "未声明键槽"));
}

// A diameter just outside the series is never written as its end.
TEST(ShaftDiameterProposalText, DiameterOutsideTheSeriesReadsOutside)
{
    const struct {
        ShaftDiameterProposal Proposal;
        const char* Text;
    } cases[] = {
        {{ShaftDiameterOutcome::EstimateBelowSeries, 9.99996, 0, 0}, "直径 9.99996 mm 小于已收录的最小标准直径 10 mm。"},
        {{ShaftDiameterOutcome::EstimateBelowSeries, 4.2, 0, 0}, "直径 4.200 mm 小于已收录的最小标准直径 10 mm。"},
        {{ShaftDiameterOutcome::EstimateAboveSeries, 1000.0004, 0, 0}, "直径 1000.0004 mm 大于已收录的最大标准直径 1000 mm。"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DescribeShaftDiameterProposal(c.Proposal), c.Text);
}

// The allowance step is redone from the printed estimate, as a checker would.
TEST(ShaftDiameterSheet, AllowanceStepRedoneFromItsNumbersGivesItsValue)
{
    for (const float torque : {3.7F, 446.0F, 5123.4F})
        for (const double allowance : {3.0, 7.0, 12.5}) {
            ShaftInput loads = PageLoads();
            loads.Torque = torque;
            const Sheet sheet = ShaftDiameterSheet(DesignShaftDiameter(loads, 2, allowance));
            const auto step = std::find_if(sheet.Steps.begin(), sheet.Steps.end(),
                                           [](const SheetStep& s) { return s.Quantity == "计入键槽的直径"; });
            ASSERT_NE(step, sheet.Steps.end());
            const std::string numbers = step->WithNumbers.substr(step->WithNumbers.find(" = ") + 3);
            EXPECT_LE(std::fabs(arithmetic::Evaluate(numbers) - arithmetic::Evaluate(step->Value)),
                      arithmetic::HalfLastDigit(step->Value) * (1 + 1e-9))
                << step->WithNumbers << " = " << step->Value;
        }
}

}  // namespace
}  // namespace kestrova::standards
