// Flat key proposals for the larger sections (18 x 11 to 36 x 20) and for
// form C, whose working length loses half the key's width.
#include "calculations/key/keyproposal.h"
#include "calculations/key/keyproposalsheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace kestrova::standards {
namespace {

KeyProposalInput Shaft(float diameter, float torque, FlatKeyEnds ends = FlatKeyEnds::A)
{
    KeyProposalInput in;
    in.ShaftDiameter = diameter;
    in.Torque = torque;
    in.Ends = ends;
    return in;  // static connection, light shock: [σp] = 200, [τ] = 100 MPa
}

struct LengthCase {
    const char* Name;
    KeyProposalInput Input;
    KeyProposalOutcome Outcome;
    std::size_t Trials;
    float WorkingLength;  // of the chosen key; 0 where nothing is chosen
    const char* Designation;
};

class LargerSections : public ::testing::TestWithParam<LengthCase> {};

// For d = 60 (18 x 11, k = 5.5, L from 50 to 200) the crushing stress
// governs: l must reach T / 16.5 mm; L = 50 (l = 32) carries 1056 N.m exactly.
TEST_P(LargerSections, TakeTheShortestStandardLengthThatPasses)
{
    const LengthCase& c = GetParam();
    const KeyProposal p = ProposeFlatKey(c.Input);
    ASSERT_EQ(p.Outcome, c.Outcome) << DescribeKeyProposal(p, c.Input);
    ASSERT_EQ(p.Trials.size(), c.Trials);
    EXPECT_TRUE(std::all_of(p.Trials.begin(), p.Trials.end() - (c.WorkingLength > 0 ? 1 : 0),
                            [](const KeyLengthTrial& t) { return t.Check.Verdict == Verdict::Insufficient; }));
    EXPECT_EQ(p.Designation, c.Designation);
    if (c.WorkingLength == 0)
        return;
    EXPECT_EQ(p.ChosenInput.WorkingLength, c.WorkingLength);
    EXPECT_EQ(RunKeyCheck(p.ChosenInput).Verdict, Verdict::Sufficient);
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, LargerSections,
    ::testing::Values(
        LengthCase{"LastSmallSection", Shaft(58, 100), KeyProposalOutcome::Proposed, 1, 29, "GB/T 1096 键 16×10×45"},
        LengthCase{"JustAboveIt", Shaft(58.5f, 100), KeyProposalOutcome::Proposed, 1, 32, "GB/T 1096 键 18×11×50"},
        LengthCase{"FirstLengthPasses", Shaft(60, 1056), KeyProposalOutcome::Proposed, 1, 32, "GB/T 1096 键 18×11×50"},
        LengthCase{"NextLengthNeeded", Shaft(60, 1057), KeyProposalOutcome::Proposed, 2, 38, "GB/T 1096 键 18×11×56"},
        LengthCase{"MiddleLength", Shaft(60, 2000), KeyProposalOutcome::Proposed, 5, 62, "GB/T 1096 键 18×11×80"},
        LengthCase{"NoLengthCarries", Shaft(60, 6100), KeyProposalOutcome::NoLengthCarries, 13, 0, ""},
        LengthCase{"LongestRangeToTwoTwenty", Shaft(70, 7800), KeyProposalOutcome::Proposed, 13, 200,
                   "GB/T 1096 键 20×12×220"},
        LengthCase{"LastVerifiedSection", Shaft(150, 100), KeyProposalOutcome::Proposed, 1, 64,
                   "GB/T 1096 键 36×20×100"},
        LengthCase{"LongestStandardLength", Shaft(150, 54000), KeyProposalOutcome::Proposed, 13, 364,
                   "GB/T 1096 键 36×20×400"},
        LengthCase{"FirstUnverifiedSection", Shaft(150.5f, 100), KeyProposalOutcome::LengthsUnverified, 0, 0, ""},
        LengthCase{"LastKeywayRow", Shaft(230, 100), KeyProposalOutcome::LengthsUnverified, 0, 0, ""},
        LengthCase{"OneRoundEndLarge", Shaft(60, 2000, FlatKeyEnds::C), KeyProposalOutcome::Proposed, 4, 61,
                   "GB/T 1096 键 C 18×11×70"},
        LengthCase{"OneRoundEndHalfMillimetre", Shaft(15, 40, FlatKeyEnds::C), KeyProposalOutcome::Proposed, 3, 11.5f,
                   "GB/T 1096 键 C 5×5×14"}),
    [](const ::testing::TestParamInfo<LengthCase>& info) { return std::string(info.param.Name); });

// At both ends of every keyway row that has a length range, a light torque
// takes that section with the shortest length of its own range: a range tied
// to the wrong section, or a row boundary taken the wrong way, shows here.
TEST(LengthRangeBoundaries, EveryRowEndTakesItsOwnSectionsShortestKey)
{
    for (const KeyLengthRange& range : KeyLengthRanges) {
        const auto row = std::find_if(KeywayTable.begin(), KeywayTable.end(), [&](const KeywayRow& r) {
            return r.Width == range.Width && r.Height == range.Height;
        });
        ASSERT_NE(row, KeywayTable.end());
        const float below = std::nextafter(row->DiameterOver, row->DiameterUpTo);
        for (const float d : {below, row->DiameterUpTo}) {
            SCOPED_TRACE("d = " + std::to_string(d));
            const KeyProposal p = ProposeFlatKey(Shaft(d, 1));
            ASSERT_EQ(p.Outcome, KeyProposalOutcome::Proposed);
            EXPECT_EQ(p.ChosenInput.KeyWidth, range.Width);
            EXPECT_EQ(p.Trials.back().KeyLength, range.Shortest);
        }
    }
}

TEST(LargerSectionMessages, SayHowFarTheLengthsAreVerified)
{
    const KeyProposalInput in = Shaft(160, 100);
    EXPECT_EQ(DescribeKeyProposal(ProposeFlatKey(in), in),
              "轴径 d = 160 mm 的键 40×22 没有经核对的标准长度范围（已核对至 d = 150 mm）。");
}

TEST(OneRoundEndSheet, ShowsTheRelationAndItsNumbers)
{
    const KeyProposalInput in = Shaft(30, 300, FlatKeyEnds::C);
    const KeyProposal p = ProposeFlatKey(in);
    const Sheet sheet = KeyProposalSheet(in, p);
    EXPECT_TRUE(std::any_of(sheet.Notes.begin(), sheet.Notes.end(), [](const std::string& note) {
        return note == "工作长度 l = L − b/2（C 型，单圆头），工作高度 k = h/2";
    }));
    ASSERT_GE(sheet.Steps.size(), 2u);
    EXPECT_EQ(sheet.Steps[1].Formula, "l = L − b/2");
    EXPECT_EQ(sheet.Steps[1].WithNumbers, "l = 36 − 8/2");
    EXPECT_EQ(sheet.Steps[1].Value, "32");
    EXPECT_NE(sheet.Conclusion.find("GB/T 1096 键 C 8×7×36"), std::string::npos);
}

}  // namespace
}  // namespace kestrova::standards
