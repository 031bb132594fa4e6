#include "calculations/key/keyproposal.h"
#include "calculations/key/keyproposalsheet.h"
#include "calculations/shaft/shaftdiameterproposal.h"
#include "calculations/spline/splineproposal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <regex>
#include <string>

namespace kestrova::standards {
namespace {

// --- Keyway row by shaft diameter, across every kind of boundary -----------

struct KeywayCase {
    float Diameter;
    std::optional<float> Width;  // nothing: outside the table
};

class KeywayLookup : public ::testing::TestWithParam<KeywayCase> {};

TEST_P(KeywayLookup, FindsTheRowThatHoldsTheDiameter)
{
    const KeywayCase& c = GetParam();
    const std::optional<KeywayRow> row = FindKeyway(c.Diameter);
    ASSERT_EQ(row.has_value(), c.Width.has_value());
    if (row) {
        EXPECT_EQ(row->Width, *c.Width);
    }
}

INSTANTIATE_TEST_SUITE_P(Boundaries, KeywayLookup,
                         ::testing::Values(KeywayCase{5.9f, std::nullopt},  // below the first row
                                           KeywayCase{6, 2},                // the first row holds its lower end
                                           KeywayCase{8, 2},                // on a boundary: the lower row
                                           KeywayCase{8.01f, 3},            // just above it
                                           KeywayCase{30, 8}, KeywayCase{30.5f, 10},
                                           KeywayCase{58, 16}, KeywayCase{58.5f, 18},
                                           KeywayCase{230, 50},               // the last row's upper end
                                           KeywayCase{230.5f, std::nullopt}));  // above the last row

// --- Flat key proposals ----------------------------------------------------

KeyProposalInput Flat(float torque, float diameter = 30, FlatKeyEnds ends = FlatKeyEnds::A, float hub = 0)
{
    KeyProposalInput in;
    in.Torque = torque;
    in.ShaftDiameter = diameter;
    in.Ends = ends;
    in.HubLength = hub;
    return in;  // static connection, light shock: [σp] = 200, [τ] = 100 MPa
}

// A trial's stress a single's step from its allowable is written with the
// digits that put it on the side its relation says (never 200.000 > 200).
TEST(FlatKeyProposalTrials, StressStandsOnTheSideOfItsRelation)
{
    const std::regex crush("σp = ([0-9.]+) MPa (>|≤) \\[σp\\] = ([0-9.]+) MPa");
    int exceeding = 0;
    // For L = 18 mm, l = 10 mm: σp = 2000 T / (30 × 3.5 × 10) reaches 200 MPa at T = 105 N.m.
    float torque = 105;
    for (int i = 0; i < 20; ++i)
        torque = std::nextafter(torque, 0.0F);
    for (int i = 0; i < 40; ++i, torque = std::nextafter(torque, 1e9F)) {
        const KeyProposalInput in = Flat(torque);
        for (const std::string& line : KeyProposalSheet(in, ProposeFlatKey(in)).Comparisons) {
            std::smatch m;
            if (!std::regex_search(line, m, crush))
                continue;
            const bool exceeds = m[2] == ">";
            EXPECT_EQ(std::stod(m[1]) > std::stod(m[3]), exceeds) << line;
            exceeding += exceeds ? 1 : 0;
        }
    }
    EXPECT_GT(exceeding, 0);
}

struct ProposalCase {
    const char* Name;
    KeyProposalInput Input;
    KeyProposalOutcome Outcome;
    std::size_t Trials;
    float ChosenLength;  // 0 where nothing is chosen
    const char* Designation;
};

class FlatKeyProposal : public ::testing::TestWithParam<ProposalCase> {};

// For d = 30 (key 8 x 7, k = 3.5, L from 18 to 90) the crushing stress
// governs: l must reach T / 10.5 mm.
TEST_P(FlatKeyProposal, TakesTheShortestStandardLengthThatPasses)
{
    const ProposalCase& c = GetParam();
    const KeyProposal p = ProposeFlatKey(c.Input);
    ASSERT_EQ(p.Outcome, c.Outcome) << DescribeKeyProposal(p, c.Input);
    ASSERT_EQ(p.Trials.size(), c.Trials);
    for (std::size_t i = 0; i + 1 < p.Trials.size(); ++i)
        EXPECT_EQ(p.Trials[i].Check.Verdict, Verdict::Insufficient) << "a shorter length passed";
    if (c.ChosenLength == 0)
        return;
    EXPECT_EQ(p.Trials.back().KeyLength, c.ChosenLength);
    EXPECT_EQ(p.Designation, c.Designation);
    // The proposal's own check is the ordinary key check of the chosen key.
    const KeyResult direct = RunKeyCheck(p.ChosenInput);
    EXPECT_EQ(direct.CrushStress, p.Trials.back().Check.CrushStress);
    EXPECT_EQ(direct.Verdict, Verdict::Sufficient);
}

INSTANTIATE_TEST_SUITE_P(
    Torques, FlatKeyProposal,
    ::testing::Values(
        ProposalCase{"PassesAtTheFirstLength", Flat(100), KeyProposalOutcome::Proposed, 1, 18, "GB/T 1096 键 8×7×18"},
        ProposalCase{"EqualToTheAllowableStressPasses", Flat(105), KeyProposalOutcome::Proposed, 1, 18,
                     "GB/T 1096 键 8×7×18"},
        ProposalCase{"JustAboveNeedsTheNextLength", Flat(106), KeyProposalOutcome::Proposed, 2, 20,
                     "GB/T 1096 键 8×7×20"},
        ProposalCase{"PassesAtAMiddleLength", Flat(300), KeyProposalOutcome::Proposed, 8, 40, "GB/T 1096 键 8×7×40"},
        ProposalCase{"SquareEndsUseTheWholeLength", Flat(300, 30, FlatKeyEnds::B), KeyProposalOutcome::Proposed, 6, 32,
                     "GB/T 1096 键 B 8×7×32"},
        ProposalCase{"NoStandardLengthCarries", Flat(900), KeyProposalOutcome::NoLengthCarries, 15, 0, ""},
        ProposalCase{"HubShorterThanEveryLength", Flat(10, 30, FlatKeyEnds::A, 16), KeyProposalOutcome::HubShorterThanKeys,
                     0, 0, ""},
        ProposalCase{"SmallestShaft", Flat(1, 6), KeyProposalOutcome::Proposed, 1, 6, "GB/T 1096 键 2×2×6"},
        ProposalCase{"BelowTheTable", Flat(1, 5.9f), KeyProposalOutcome::DiameterBelowTable, 0, 0, ""},
        ProposalCase{"SectionWithoutVerifiedLengths", Flat(1000, 160), KeyProposalOutcome::LengthsUnverified, 0, 0, ""},
        ProposalCase{"AboveTheTable", Flat(1000, 231), KeyProposalOutcome::DiameterAboveTable, 0, 0, ""},
        ProposalCase{"OneRoundEndLosesHalfTheWidth", Flat(300, 30, FlatKeyEnds::C), KeyProposalOutcome::Proposed, 7, 36,
                     "GB/T 1096 键 C 8×7×36"}),
    [](const ::testing::TestParamInfo<ProposalCase>& info) { return std::string(info.param.Name); });

TEST(FlatKeyProposalRules, OtherKeyFormsHaveNoTable)
{
    for (const KeyForm form : {KeyForm::Woodruff, KeyForm::Taper, KeyForm::Tangential}) {
        KeyProposalInput in = Flat(100);
        in.Form = form;
        const KeyProposal p = ProposeFlatKey(in);
        EXPECT_EQ(p.Outcome, KeyProposalOutcome::NoTableForForm);
        EXPECT_NE(DescribeKeyProposal(p, in).find("平键"), std::string::npos);
    }
}

TEST(FlatKeyProposalRules, TheUsersAllowableStressesDecide)
{
    KeyProposalInput in = Flat(100);
    in.UserAllowables = true;
    in.UserAllowCrush = 100;  // half the table's: l must reach 2 T / 10.5
    in.UserAllowShear = 100;
    const KeyProposal p = ProposeFlatKey(in);
    ASSERT_EQ(p.Outcome, KeyProposalOutcome::Proposed);
    EXPECT_EQ(p.Trials.back().KeyLength, 28);  // l = 20 > 19.05
    EXPECT_FALSE(p.Trials.back().Check.AllowFromTable);
}

TEST(FlatKeyProposalRules, TheSelectorsChooseTheAllowableStresses)
{
    // Sliding connection under shock: the trials are judged against the
    // table's [σp] = 30 and [τ] = 60, as the key page would judge them.
    KeyProposalInput in = Flat(20);
    in.KeyConnIndex = 3;
    in.KeyLoadIndex = 3;
    const KeyProposal p = ProposeFlatKey(in);
    ASSERT_EQ(p.Outcome, KeyProposalOutcome::Proposed);
    EXPECT_EQ(p.Trials.back().Check.AllowCrush, 30);
    EXPECT_EQ(p.Trials.back().Check.AllowShear, 60);
}

TEST(FlatKeyProposalRules, MessagesNameTheLimitReached)
{
    EXPECT_NE(DescribeKeyProposal(ProposeFlatKey(Flat(1, 5.9f)), Flat(1, 5.9f)).find("6 mm"), std::string::npos);
    EXPECT_NE(DescribeKeyProposal(ProposeFlatKey(Flat(1, 231)), Flat(1, 231)).find("230 mm"), std::string::npos);
    const KeyProposalInput heavy = Flat(900);
    EXPECT_NE(DescribeKeyProposal(ProposeFlatKey(heavy), heavy).find("L = 90"), std::string::npos);
    const KeyProposalInput shortHub = Flat(10, 30, FlatKeyEnds::A, 16);
    EXPECT_NE(DescribeKeyProposal(ProposeFlatKey(shortHub), shortHub).find("18"), std::string::npos);
}

// --- The proposal's sheet ---------------------------------------------------

bool AnyContains(const std::vector<std::string>& lines, const std::string& part)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

TEST(KeyProposalSheet, ShowsTheRowsTheRelationAndEveryLengthTried)
{
    const KeyProposalInput in = Flat(300);
    const KeyProposal p = ProposeFlatKey(in);
    const Sheet sheet = KeyProposalSheet(in, p);
    EXPECT_TRUE(AnyContains(sheet.Notes, "GB/T 1095-2003：22 mm < d ≤ 30 mm，b×h = 8×7，轴槽深 t = 4（+0.2/0）"));
    EXPECT_TRUE(AnyContains(sheet.Notes, "GB/T 1096-2003：键 8×7 的标准长度 L 为 18 mm 至 90 mm"));
    EXPECT_TRUE(AnyContains(sheet.Notes, "l = L − b"));
    // The deciding length first, then every length tried, the first that passes last.
    ASSERT_EQ(sheet.Comparisons.size(), p.Trials.size() + 1);
    EXPECT_TRUE(sheet.Comparisons.front().starts_with("选用 L = 40 mm，l = 32 mm：")) << sheet.Comparisons.front();
    EXPECT_TRUE(sheet.Comparisons.front().ends_with("强度足够")) << sheet.Comparisons.front();
    EXPECT_NE(sheet.Comparisons[1].find("L = 18 mm，l = 10 mm：σp = 571.429 MPa > [σp] = 200 MPa"), std::string::npos);
    EXPECT_EQ("选用 " + sheet.Comparisons.back(), sheet.Comparisons.front());
    EXPECT_NE(sheet.Conclusion.find("GB/T 1096 键 8×7×40"), std::string::npos);
    EXPECT_NE(sheet.Conclusion.find("更短的标准长度强度不够"), std::string::npos);
    ASSERT_GE(sheet.Steps.size(), 2u);
    EXPECT_EQ(sheet.Steps[1].Value, "32");
}

TEST(KeyProposalSheet, AFailedProposalConcludesWithItsReason)
{
    const KeyProposalInput in = Flat(900);
    const KeyProposal p = ProposeFlatKey(in);
    const Sheet sheet = KeyProposalSheet(in, p);
    EXPECT_EQ(sheet.Conclusion, DescribeKeyProposal(p, in));
    EXPECT_EQ(sheet.Comparisons.size(), 15u);
    EXPECT_FALSE(sheet.Verdict.has_value());
}

TEST(KeyProposalSheet, AnUnverifiedHubLimitIsSaidSo)
{
    const KeyProposalInput in = Flat(100, 45);
    const Sheet sheet = KeyProposalSheet(in, ProposeFlatKey(in));
    EXPECT_TRUE(AnyContains(sheet.Notes, "毂槽深 t1 = 3.8（偏差未经核对）"));
}

// --- Rectangular splines ----------------------------------------------------

struct SplineCase {
    float Diameter;
    SplineSeries Series;
    const char* Designation;  // empty: no proposal
};

// A torque every size of the series carries, so that the diameter alone decides.
SplineProposalInput LightLoad(float diameter, SplineSeries series)
{
    SplineProposalInput in;
    in.ShaftDiameter = diameter;
    in.Series = series;
    in.Check = {.Torque = 10, .WorkingLength = 30, .Chamfer = 0.2f, .LoadFactor = 0.75f,
                .Form = SplineForm::Rectangular};
    return in;
}

class RectSplineProposal : public ::testing::TestWithParam<SplineCase> {};

TEST_P(RectSplineProposal, TakesTheSmallestMinorDiameterAtOrAboveTheShaft)
{
    const SplineCase& c = GetParam();
    const SplineProposalInput in = LightLoad(c.Diameter, c.Series);
    const SplineProposal p = ProposeStandardSpline(in);
    EXPECT_EQ(p.Designation, c.Designation) << DescribeSplineProposal(p, in);
    EXPECT_EQ(p.Outcome == SplineProposalOutcome::Proposed, std::string(c.Designation) != "");
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, RectSplineProposal,
    ::testing::Values(SplineCase{20, SplineSeries::Light, "花键 6×23×26×6 GB/T 1144-2001"},  // below the first
                      SplineCase{23, SplineSeries::Light, "花键 6×23×26×6 GB/T 1144-2001"},  // on a row
                      SplineCase{23.5f, SplineSeries::Light, "花键 6×26×30×6 GB/T 1144-2001"},
                      SplineCase{23.5f, SplineSeries::Medium, "花键 6×26×32×6 GB/T 1144-2001"},
                      SplineCase{12, SplineSeries::Medium, "花键 6×13×16×3.5 GB/T 1144-2001"},
                      SplineCase{56, SplineSeries::Medium, "花键 8×56×65×10 GB/T 1144-2001"},
                      SplineCase{112, SplineSeries::Light, "花键 10×112×120×18 GB/T 1144-2001"},  // the last
                      SplineCase{112.5f, SplineSeries::Light, ""},  // above the last
                      SplineCase{0, SplineSeries::Medium, ""}));

TEST(RectSplineProposalMessages, NameTheSeriesAndItsLargestDiameter)
{
    const SplineProposalInput in = LightLoad(130, SplineSeries::Medium);
    EXPECT_EQ(DescribeSplineProposal(ProposeStandardSpline(in), in), "轴径 d = 130 mm 大于 GB/T 1144 中系列的最大小径 112 mm。");
}

// --- Standard shaft diameters -------------------------------------------------

struct DiameterCase {
    double Estimate;
    int Keyways;
    double Allowance;
    ShaftDiameterOutcome Outcome;
    double Standard;
};

class ShaftDiameter : public ::testing::TestWithParam<DiameterCase> {};

TEST_P(ShaftDiameter, RoundsUpToTheNextR40Size)
{
    const DiameterCase& c = GetParam();
    const ShaftDiameterProposal p = ProposeShaftDiameter({c.Estimate, c.Keyways, c.Allowance});
    EXPECT_EQ(p.Outcome, c.Outcome);
    EXPECT_EQ(p.Standard, c.Standard);
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, ShaftDiameter,
    ::testing::Values(DiameterCase{9.99, 0, 0, ShaftDiameterOutcome::EstimateBelowSeries, 0},
                      DiameterCase{10, 0, 0, ShaftDiameterOutcome::Proposed, 10},
                      DiameterCase{10.01, 0, 0, ShaftDiameterOutcome::Proposed, 10.6},
                      DiameterCase{37.2, 0, 0, ShaftDiameterOutcome::Proposed, 37.5},
                      DiameterCase{95.1, 0, 0, ShaftDiameterOutcome::Proposed, 100},  // across a decade
                      DiameterCase{100, 0, 0, ShaftDiameterOutcome::Proposed, 100},
                      DiameterCase{950.5, 0, 0, ShaftDiameterOutcome::Proposed, 1000},
                      DiameterCase{1000, 0, 0, ShaftDiameterOutcome::Proposed, 1000},
                      DiameterCase{1000.1, 0, 0, ShaftDiameterOutcome::EstimateAboveSeries, 0},
                      DiameterCase{40, 1, 5, ShaftDiameterOutcome::Proposed, 42.5},   // 42 with the allowance
                      DiameterCase{40, 0, 5, ShaftDiameterOutcome::Proposed, 40},     // no keyway: no allowance
                      DiameterCase{9.6, 2, 5, ShaftDiameterOutcome::Proposed, 10.6},  // lifted into the series
                      DiameterCase{0, 0, 0, ShaftDiameterOutcome::EstimateNotPositive, 0}));

}  // namespace
}  // namespace kestrova::standards
