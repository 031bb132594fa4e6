// The key length follows the hub: the longest standard length not longer
// than the hub less the margin, checked; when it fails, the offers of a
// longer hub, two keys at 180° counted as 1.5 keys, or a spline.
#include "calculations/key/keyproposal.h"
#include "calculations/key/keyproposalsheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace kestrova::standards {
namespace {

// d = 30: section 8×7, k = 3.5, L from 18 to 90; static connection, light
// shock: [σp] = 200, [τ] = 100 MPa.
KeyProposalInput Hub(float torque, float hub, float margin = DefaultHubMargin, FlatKeyEnds ends = FlatKeyEnds::A)
{
    KeyProposalInput in;
    in.Torque = torque;
    in.ShaftDiameter = 30;
    in.Ends = ends;
    in.HubLength = hub;
    in.HubMargin = margin;
    return in;
}

struct HubCase {
    const char* Name;
    KeyProposalInput Input;
    KeyProposalOutcome Outcome;
    float KeyLength;       // the key taken (proposed or failing); 0: none
    bool TwoKeysPass;      // for OneKeyTooWeak
    float LongerHub;       // for OneKeyTooWeak; 0: none helps
    const char* Designation;
};

class HubRule : public ::testing::TestWithParam<HubCase> {};

TEST_P(HubRule, TakesTheLongestLengthTheHubAllowsAndChecksIt)
{
    const HubCase& c = GetParam();
    const KeyProposal p = ProposeFlatKey(c.Input);
    ASSERT_EQ(p.Outcome, c.Outcome) << DescribeKeyProposal(p, c.Input);
    EXPECT_EQ(p.Designation, c.Designation);
    if (c.KeyLength == 0) {
        EXPECT_TRUE(p.Trials.empty());
        return;
    }
    ASSERT_FALSE(p.Trials.empty());
    EXPECT_EQ(p.Trials.back().KeyLength, c.KeyLength);
    if (c.Input.HubLength > 0) {
        EXPECT_EQ(p.Trials.size(), 1u) << "with a hub only the key it allows is checked";
        EXPECT_LE(p.Trials.back().KeyLength, c.Input.HubLength - c.Input.HubMargin);
    }
    if (c.Outcome != KeyProposalOutcome::OneKeyTooWeak)
        return;
    EXPECT_EQ(p.Offers.TwoKeysPass, c.TwoKeysPass);
    EXPECT_EQ(p.Offers.LongerHub, c.LongerHub);
    // Two keys carry as 1.5: their stresses are the one key's over 1.5.
    const KeyResult& one = p.Trials.back().Check;
    EXPECT_NEAR(p.Offers.CrushStress, one.CrushStress / 1.5, 1e-3);
    EXPECT_NEAR(p.Offers.ShearStress, one.ShearStress / 1.5, 1e-3);
    const std::string message = DescribeKeyProposal(p, c.Input);
    EXPECT_NE(message.find("两个键相隔 180°"), std::string::npos) << message;
    EXPECT_NE(message.find("选用标准花键"), std::string::npos) << message;
    EXPECT_EQ(message.find("加长轮毂至") != std::string::npos, c.LongerHub > 0) << message;
}

INSTANTIATE_TEST_SUITE_P(
    HubsAndTorques, HubRule,
    ::testing::Values(
        // 50 − 5 = 45 is a standard length: L = 45, l = 37, σp = 154.4 MPa;
        // the shortest passing length would have been 40.
        HubCase{"Fits", Hub(300, 50), KeyProposalOutcome::Proposed, 45, false, 0, "GB/T 1096 键 8×7×45"},
        HubCase{"LimitOnALength", Hub(300, 45), KeyProposalOutcome::Proposed, 40, false, 0, "GB/T 1096 键 8×7×40"},
        HubCase{"LimitBetweenLengths", Hub(100, 47.5f), KeyProposalOutcome::Proposed, 40, false, 0,
                "GB/T 1096 键 8×7×40"},
        HubCase{"TheUsersMargin", Hub(300, 50, 10), KeyProposalOutcome::Proposed, 40, false, 0, "GB/T 1096 键 8×7×40"},
        HubCase{"NoMargin", Hub(300, 50, 0), KeyProposalOutcome::Proposed, 50, false, 0, "GB/T 1096 键 8×7×50"},
        HubCase{"SquareEnds", Hub(300, 50, 5, FlatKeyEnds::B), KeyProposalOutcome::Proposed, 45, false, 0,
                "GB/T 1096 键 B 8×7×45"},
        HubCase{"OneRoundEnd", Hub(300, 50, 5, FlatKeyEnds::C), KeyProposalOutcome::Proposed, 45, false, 0,
                "GB/T 1096 键 C 8×7×45"},
        // 44 − 5 = 39: L = 36, l = 28, σp = 204.1 MPa fails; two keys 136.1.
        HubCase{"FailsTwoKeysPass", Hub(300, 44), KeyProposalOutcome::OneKeyTooWeak, 36, true, 45, ""},
        // L = 50 at 900 N·m: 408 MPa, two keys 272; no length up to 90 passes alone.
        HubCase{"FailsNothingHelps", Hub(900, 60), KeyProposalOutcome::OneKeyTooWeak, 50, false, 0, ""},
        // Two keys fail, a longer hub does: L = 63 carries 550 N·m alone.
        HubCase{"FailsLongerHubOnly", Hub(550, 40), KeyProposalOutcome::OneKeyTooWeak, 32, false, 68, ""},
        HubCase{"HubBelowTheShortestKey", Hub(100, 22.5f), KeyProposalOutcome::HubShorterThanKeys, 0, false, 0, ""},
        HubCase{"HubJustHoldsTheShortestKey", Hub(100, 23), KeyProposalOutcome::Proposed, 18, false, 0,
                "GB/T 1096 键 8×7×18"},
        // Without a hub length: the shortest passing length, as before.
        HubCase{"NoHubLength", Hub(300, 0), KeyProposalOutcome::Proposed, 40, false, 0, "GB/T 1096 键 8×7×40"},
        HubCase{"NoHubLengthNothingCarries", Hub(900, 0), KeyProposalOutcome::NoLengthCarries, 90, false, 0, ""}),
    [](const ::testing::TestParamInfo<HubCase>& info) { return std::string(info.param.Name); });

TEST(KeyMarking, FollowsTheStandardsMarking)
{
    EXPECT_EQ(KeyMarking(FlatKeyEnds::A, 16, 10, 100), "GB/T 1096 键 16×10×100");
    EXPECT_EQ(KeyMarking(FlatKeyEnds::B, 16, 10, 100), "GB/T 1096 键 B 16×10×100");
    EXPECT_EQ(KeyMarking(FlatKeyEnds::C, 8, 7, 40), "GB/T 1096 键 C 8×7×40");
    // A sheet names the part with the standard's edition.
    EXPECT_EQ(ProposeFlatKey(Hub(300, 50, 5, FlatKeyEnds::B)).StandardPart, "GB/T 1096-2003 键 B 8×7×45");
}

bool AnyContains(const std::vector<std::string>& lines, const std::string& part)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

bool HasStep(const Sheet& sheet, const std::string& quantity)
{
    return std::any_of(sheet.Steps.begin(), sheet.Steps.end(), [&](const SheetStep& s) { return s.Quantity == quantity; });
}

TEST(KeyProposalSheetSections, StateTheBasisAsTheCheckSheetsDo)
{
    const KeyProposalInput in = Hub(300, 50);
    const Sheet sheet = KeyProposalSheet(in, ProposeFlatKey(in));
    // The allowables with their source and the conditions that select them.
    ASSERT_EQ(sheet.Allowables.size(), 2u);
    EXPECT_EQ(sheet.Allowables[0].Source, "查表");
    EXPECT_FALSE(sheet.Allowables[0].Conditions.empty());
    // k and l with their relations, then the check's formulas.
    EXPECT_EQ(sheet.Steps[0].Formula, "k = h/2");
    EXPECT_EQ(sheet.Steps[1].Formula, "l = L − b");
    EXPECT_TRUE(HasStep(sheet, "挤压应力"));
    EXPECT_TRUE(HasStep(sheet, "剪切应力"));
    EXPECT_FALSE(sheet.Margins.empty());
    // The hub, the margin and the limit they give.
    EXPECT_TRUE(std::any_of(sheet.Given.begin(), sheet.Given.end(),
                            [](const SheetQuantity& q) { return q.Caption == "键长比轮毂短" && q.Value == "5"; }));
    EXPECT_TRUE(AnyContains(sheet.Notes, "键长上限 = 轮毂长度 − 余量 = 50 − 5 = 45 mm"));
    EXPECT_TRUE(AnyContains(sheet.Sources, "一般短 5~10 mm"));
    EXPECT_TRUE(AnyContains(sheet.Sources, "GB/T 1096 键 b×h×L"));
    EXPECT_TRUE(AnyContains(sheet.Sources, "[σp]"));
    EXPECT_FALSE(sheet.Assumptions.empty());
    EXPECT_NE(sheet.Conclusion.find("不长于 45 mm 的最长标准长度 L = 45 mm"), std::string::npos) << sheet.Conclusion;
}

TEST(KeyProposalSheetSections, WithoutAHubSayWhichRuleWasUsed)
{
    const KeyProposalInput in = Hub(300, 0);
    const Sheet sheet = KeyProposalSheet(in, ProposeFlatKey(in));
    EXPECT_TRUE(std::any_of(sheet.Choices.begin(), sheet.Choices.end(), [](const SheetChoice& c) {
        return c.Group == "键长的取法" && c.Chosen == "未给轮毂长度：强度足够的最短标准长度";
    }));
}

TEST(KeyProposalSheetSections, AFailedKeyShowsTheTwoKeyCheck)
{
    const KeyProposalInput in = Hub(300, 44);
    const KeyProposal p = ProposeFlatKey(in);
    const Sheet sheet = KeyProposalSheet(in, p);
    EXPECT_TRUE(HasStep(sheet, "两键挤压应力"));
    const auto two = std::find_if(sheet.Steps.begin(), sheet.Steps.end(),
                                  [](const SheetStep& s) { return s.Quantity == "两键挤压应力"; });
    EXPECT_EQ(two->Formula, "σp = 2000 × T / (1.5 × d × k × l)");
    EXPECT_EQ(two->WithNumbers, "σp = 2000 × 300 / (1.5 × 30 × 3.5 × 28)");
    EXPECT_TRUE(AnyContains(sheet.Sources, "按 1.5 个键计算"));
    EXPECT_TRUE(AnyContains(sheet.Comparisons, "两个键（按 1.5 个键）"));
    EXPECT_FALSE(sheet.Verdict.has_value());
    EXPECT_EQ(sheet.Conclusion, DescribeKeyProposal(p, in));
}

}  // namespace
}  // namespace kestrova::standards
