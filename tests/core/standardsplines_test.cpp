// The involute module series against its recorded sources, and the spline
// proposals of both forms: which size each rule gives on and around every
// boundary, how far the walk goes for a torque the first, a middle or no size
// carries, and what the proposal's sheet says of it.
#include "calculations/spline/spline.h"
#include "calculations/spline/involutetable.h"
#include "calculations/spline/splineproposal.h"
#include "calculations/spline/splineproposalsheet.h"
#include "calculations/spline/splinesheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <set>
#include <string>

namespace kestrova::standards {
namespace {

// A module as a source writes it, with a decimal point or a decimal comma.
float ReadModule(std::string_view reading)
{
    std::string text(reading);
    std::replace(text.begin(), text.end(), ',', '.');
    float value = -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : -1;
}

TEST(InvoluteModuleSeries, EveryModuleIsWhatTwoSourcesWrite)
{
    float previous = 0;
    for (const InvoluteModuleEntry& entry : InvoluteModuleSeries) {
        std::set<Source> listedBy;
        for (const ModuleListing& listing : entry.Listings) {
            EXPECT_EQ(ReadModule(listing.Reading), entry.Module) << listing.Reading;
            listedBy.insert(listing.From);
        }
        EXPECT_GE(listedBy.size(), 2u) << entry.Module;
        EXPECT_GT(entry.Module, previous);
        previous = entry.Module;
    }
    EXPECT_EQ(InvoluteModuleSeries.size(), 14u);
    EXPECT_EQ(InvoluteModuleSeries.front().Module, 0.5f);
    EXPECT_EQ(InvoluteModuleSeries.back().Module, 10.0f);
}

// The spline page's start values: T 446.3 N.m, l 30 mm, ψ 0.75, z 14, C 0.2,
// static, medium, heat-treated: [σp] = 140 MPa.
SplineProposalInput PageStart(SplineForm form, float diameter, float torque)
{
    SplineProposalInput in;
    in.ShaftDiameter = diameter;
    in.Check = {.Torque = torque, .TeethCount = 14, .Module = 1.5f, .WorkingLength = 30, .MajorDiameter = 22.5f,
                .MinorDiameter = 20, .Chamfer = 0.2f, .LoadFactor = 0.75f, .Form = form};
    return in;
}

struct ProposalCase {
    const char* Name;
    SplineForm Form;
    float Diameter;
    float Torque;
    SplineProposalOutcome Outcome;
    const char* Designation;  // empty unless proposed
    std::size_t Trials;
};

void PrintTo(const ProposalCase& c, std::ostream* os)
{
    *os << c.Name;
}

constexpr SplineForm Rect = SplineForm::Rectangular;
constexpr SplineForm Invo = SplineForm::Involute;
constexpr SplineProposalOutcome Proposed = SplineProposalOutcome::Proposed;

// Light series carrying, at the page's start values: 6×23 254.7 N.m, 6×26
// 423.4, 6×28 453.6, ..., 10×112 6577 N.m. Involute with z = 14: m = 0.5
// 77.2 N.m, 1.5 694.6, 2 1234.8, 2.5 1929.4, ..., 10 30870 N.m.
const ProposalCase Cases[] = {
    {"RectBelowTheFirst", Rect, 20, 200, Proposed, "花键 6×23×26×6 GB/T 1144-2001", 1},
    {"RectOnARow", Rect, 23, 200, Proposed, "花键 6×23×26×6 GB/T 1144-2001", 1},
    {"RectJustAboveARow", Rect, 23.01f, 200, Proposed, "花键 6×26×30×6 GB/T 1144-2001", 1},
    {"RectPageTorquePassesAtTheThird", Rect, 20, 446.3f, Proposed, "花键 6×28×32×7 GB/T 1144-2001", 3},
    {"RectOnlyTheLastCarries", Rect, 20, 6000, Proposed, "花键 10×112×120×18 GB/T 1144-2001", 15},
    {"RectNoneCarries", Rect, 20, 7000, SplineProposalOutcome::NoSizeCarries, "", 15},
    {"RectTheLast", Rect, 112, 200, Proposed, "花键 10×112×120×18 GB/T 1144-2001", 1},
    {"RectAboveTheLast", Rect, 112.5f, 200, SplineProposalOutcome::DiameterAboveSeries, "", 0},
    {"InvoPageStart", Invo, 20, 446.3f, Proposed, "渐开线花键 m = 1.5，z = 14（GB/T 3478.1-2008 模数系列）", 1},
    {"InvoBelowTheFirst", Invo, 5, 50, Proposed, "渐开线花键 m = 0.5，z = 14（GB/T 3478.1-2008 模数系列）", 1},
    {"InvoPitchDiameterOnTheShaft", Invo, 21, 446.3f, Proposed,
     "渐开线花键 m = 1.5，z = 14（GB/T 3478.1-2008 模数系列）", 1},
    {"InvoJustAbove", Invo, 21.01f, 446.3f, Proposed, "渐开线花键 m = 1.75，z = 14（GB/T 3478.1-2008 模数系列）", 1},
    {"InvoPassesInTheMiddle", Invo, 20, 1500, Proposed, "渐开线花键 m = 2.5，z = 14（GB/T 3478.1-2008 模数系列）", 4},
    {"InvoNoneCarries", Invo, 20, 40000, SplineProposalOutcome::NoSizeCarries, "", 10},
    {"InvoTheLast", Invo, 140, 446.3f, Proposed, "渐开线花键 m = 10，z = 14（GB/T 3478.1-2008 模数系列）", 1},
    {"InvoAboveTheLast", Invo, 140.5f, 446.3f, SplineProposalOutcome::DiameterAboveSeries, "", 0},
    {"NoDiameter", Invo, 0, 446.3f, SplineProposalOutcome::DiameterNotPositive, "", 0},
};

class SplineProposals : public ::testing::TestWithParam<ProposalCase> {};

TEST_P(SplineProposals, TakeTheFirstStandardSizeThatPasses)
{
    const ProposalCase& c = GetParam();
    const SplineProposalInput in = PageStart(c.Form, c.Diameter, c.Torque);
    const SplineProposal p = ProposeStandardSpline(in);
    EXPECT_EQ(p.Outcome, c.Outcome) << DescribeSplineProposal(p, in);
    EXPECT_EQ(p.Designation, c.Designation);
    EXPECT_EQ(p.Trials.size(), c.Trials);
    // Every size before the chosen one fails the page's check, the chosen one
    // passes it, and it is the check the page itself would run.
    for (std::size_t i = 0; i < p.Trials.size(); ++i)
        EXPECT_EQ(SplinePasses(p.Trials[i].Check), c.Outcome == Proposed && i + 1 == p.Trials.size()) << i;
    if (c.Outcome == Proposed) {
        EXPECT_EQ(RunSplineCheck(p.ChosenInput).CrushStress, p.Trials.back().Check.CrushStress);
        EXPECT_EQ(p.ChosenInput.Form, c.Form);
    }
}

INSTANTIATE_TEST_SUITE_P(Boundaries, SplineProposals, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<ProposalCase>& info) { return std::string(info.param.Name); });

TEST(SplineProposals, ATooLargeChamferRulesOutTheShallowSizes)
{
    // C = 1 leaves no working height on the light sizes up to 8×46×50×9.
    SplineProposalInput in = PageStart(Rect, 20, 10);
    in.Check.Chamfer = 1;
    const SplineProposal p = ProposeStandardSpline(in);
    EXPECT_EQ(p.Designation, "花键 8×52×58×10 GB/T 1144-2001");
    ASSERT_EQ(p.Trials.size(), 8u);
    EXPECT_EQ(p.Trials.front().Check.Outcome, SplineOutcome::ChamferTooLarge);
    EXPECT_EQ(p.ChosenInput.Chamfer, 1.0f);
}

TEST(SplineProposals, TheMessagesNameTheLimitReached)
{
    const auto message = [](SplineProposalInput in) { return DescribeSplineProposal(ProposeStandardSpline(in), in); };
    EXPECT_EQ(message(PageStart(Invo, 150, 446.3f)),
              "齿数 z = 14 时，GB/T 3478.1-2008 的最大模数 m = 10 的分度圆直径 140 mm 也小于轴径 d = 150 mm。");
    EXPECT_EQ(message(PageStart(Invo, 20, 40000)),
              "GB/T 3478.1-2008 模数系列中分度圆直径不小于轴径的模数都强度不够，最大的 m = 10，z = 14 也不能传递扭矩 "
              "T = 40000 N·m。");
    EXPECT_EQ(message(PageStart(Rect, 100, 7000)),
              "GB/T 1144-2001 轻系列中小径不小于轴径的尺寸都强度不够，最大的 10×112×120×18 也不能传递扭矩 T = 7000 "
              "N·m。");
    SplineProposalInput noTeeth = PageStart(Invo, 20, 446.3f);
    noTeeth.Check.TeethCount = 0;
    EXPECT_EQ(message(noTeeth), "齿数必须是不小于 1 的整数。");
}

bool AnyContains(const std::vector<std::string>& lines, const std::string& part)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

TEST(SplineProposalSheet, ShowsTheSeriesTheRuleAndEverySizeTried)
{
    const SplineProposalInput in = PageStart(Rect, 20, 446.3f);
    const SplineProposal p = ProposeStandardSpline(in);
    const Sheet sheet = SplineProposalSheet(in, p);
    EXPECT_TRUE(AnyContains(sheet.Notes, "GB/T 1144-2001 轻系列 N×d×D×B：6×23×26×6 至 10×112×120×18，共 15 个尺寸"));
    EXPECT_TRUE(AnyContains(sheet.Notes, "本程序的规则，不是标准的规定"));
    EXPECT_TRUE(AnyContains(sheet.Notes, "倒角 C 取页面上的 0.2 mm"));
    // The deciding comparison first, then the three sizes tried in turn.
    ASSERT_EQ(sheet.Comparisons.size(), 4u);
    EXPECT_EQ(sheet.Comparisons[0].rfind("选用 6×28×32×7：σp = 137.747", 0), 0u) << sheet.Comparisons[0];
    EXPECT_EQ(sheet.Comparisons[1], "6×23×26×6：dm = 24.500 mm，h = 1.100 mm，σp = 245.338 MPa > [σp] = 140 MPa，强度不够");
    EXPECT_TRUE(sheet.Comparisons[3].ends_with("≤ [σp] = 140 MPa，强度足够")) << sheet.Comparisons[3];
    EXPECT_EQ(sheet.Conclusion, "花键 6×28×32×7 GB/T 1144-2001：第一个强度足够的尺寸，更小的尺寸强度不够");
    // The chosen size's arithmetic is the page's own sheet of that check.
    const Sheet own = SplineSheet(p.ChosenInput, p.Trials.back().Check);
    ASSERT_EQ(sheet.Steps.size(), own.Steps.size());
    for (std::size_t i = 0; i < own.Steps.size(); ++i)
        EXPECT_EQ(sheet.Steps[i].WithNumbers, own.Steps[i].WithNumbers);
    EXPECT_EQ(sheet.Verdict, Verdict::Sufficient);
}

TEST(SplineProposalSheet, OfARefusalEndsWithItsReason)
{
    const SplineProposalInput in = PageStart(Invo, 20, 40000);
    const SplineProposal p = ProposeStandardSpline(in);
    const Sheet sheet = SplineProposalSheet(in, p);
    EXPECT_TRUE(AnyContains(sheet.Notes, "GB/T 3478.1-2008 模数系列（30° 压力角）：m = 0.5, 0.75, 1, 1.25"));
    EXPECT_TRUE(AnyContains(sheet.Notes, "标准的齿数范围未经核对"));
    EXPECT_EQ(sheet.Comparisons.size(), 10u);
    EXPECT_EQ(sheet.Conclusion, DescribeSplineProposal(p, in));
    EXPECT_TRUE(sheet.Steps.empty());
    EXPECT_FALSE(sheet.Verdict.has_value());
}

}  // namespace
}  // namespace kestrova::standards
