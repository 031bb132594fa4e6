// The standard-part proposals write their Chinese texts as the calculation
// sheets do: full-width punctuation between Chinese words, N·m for a torque.
// Every text a proposal produces — its message, and every cell of its sheet —
// is read for an ASCII ',' ':' ';' '(' ')' beside a Chinese character (blanks
// between them do not hide it) and for "N.m", over proposals that are made,
// refused for each reason and of each form.

#include "core/sheettext.h"
#include "calculations/key/keyproposal.h"
#include "calculations/key/keyproposalsheet.h"
#include "calculations/shaft/shaftdiameterdesign.h"
#include "calculations/shaft/shaftdiametersheet.h"
#include "calculations/spline/splineproposal.h"
#include "calculations/spline/splineproposalsheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace kestrova::standards {
namespace {

std::u32string Decode(const std::string& text)
{
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + k < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(code);
        i += length;
    }
    return out;
}

// A CJK ideograph. A formula's own bracket may stand beside full-width
// punctuation ("≥ ³√(T / (0.2[τ]))。"), so that does not count.
bool IsChinese(char32_t c)
{
    return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF);
}

bool IsAsciiPunctuation(char32_t c)
{
    return c == U',' || c == U':' || c == U';' || c == U'(' || c == U')';
}

// The first ASCII mark with a Chinese neighbour past any blanks, or "N.m";
// empty when the text has neither.
std::string TypographyFault(const std::string& text)
{
    if (text.find("N.m") != std::string::npos)
        return "N.m";
    const std::u32string s = Decode(text);
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (!IsAsciiPunctuation(s[i]))
            continue;
        std::size_t before = i;
        while (before > 0 && s[before - 1] == U' ')
            --before;
        std::size_t after = i + 1;
        while (after < s.size() && s[after] == U' ')
            ++after;
        if ((before > 0 && IsChinese(s[before - 1])) || (after < s.size() && IsChinese(s[after])))
            return std::string(1, static_cast<char>(s[i])) + " at " + std::to_string(i);
    }
    return {};
}

TEST(ProposalTypography, TheCheckerFindsWhatItLooksFor)
{
    const struct {
        const char* Text;
        bool Faulty;
    } cases[] = {
        {"GB/T 1095-2003: d > 95 ~ 110 mm, b×h = 28×16, 轴槽深 t = 10", true},
        {"毂槽深 t1 = 6.4 (偏差未经核对)", true},
        {"也不能传递扭矩 T = 300 N.m。", true},
        {"选用规则 (本程序的规则）", true},
        {"得 D ≥ ³√(T / (0.2[τ]))。", false},
        {"强度校核:", true},
        {"GB/T 1095-2003：95 mm < d ≤ 110 mm，b×h = 28×16，轴槽深 t = 10（+0.2/0）", false},
        {"L = 28 mm，l = 20 mm：σp = 200.889 MPa > [σp] = 200 MPa，τ = 50 MPa", false},
        {"m = 0.5, 0.75, 1 mm", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!TypographyFault(c.Text).empty(), c.Faulty) << c.Text;
}

std::vector<std::string> SheetTexts(const Sheet& sheet)
{
    std::vector<std::string> texts;
    for (const SheetLine& line : SheetLines(sheet))
        texts.insert(texts.end(), line.Cells.begin(), line.Cells.end());
    return texts;
}

std::vector<std::string> KeyTexts(KeyForm form, FlatKeyEnds ends, float diameter, float torque, float hub)
{
    KeyProposalInput in;
    in.Form = form;
    in.Ends = ends;
    in.ShaftDiameter = diameter;
    in.Torque = torque;
    in.HubLength = hub;
    const KeyProposal p = ProposeFlatKey(in);
    std::vector<std::string> texts = SheetTexts(KeyProposalSheet(in, p));
    texts.push_back(DescribeKeyProposal(p, in));
    return texts;
}

// The spline page's start values, with the shaft diameter, torque and teeth asked for.
std::vector<std::string> SplineTexts(SplineForm form, SplineSeries series, float diameter, float torque,
                                     std::int16_t teeth = 14, float chamfer = 0.2f)
{
    SplineProposalInput in;
    in.ShaftDiameter = diameter;
    in.Series = series;
    in.Check = {.Torque = torque, .TeethCount = teeth, .Module = 1.5f, .WorkingLength = 30, .MajorDiameter = 22.5f,
                .MinorDiameter = 20, .Chamfer = chamfer, .LoadFactor = 0.75f, .Form = form};
    const SplineProposal p = ProposeStandardSpline(in);
    std::vector<std::string> texts = SheetTexts(SplineProposalSheet(in, p));
    texts.push_back(DescribeSplineProposal(p, in));
    return texts;
}

// The shaft page's start values, with the torque and keyways asked for.
std::vector<std::string> DiameterTexts(float torque, int keyways, double allowance)
{
    ShaftInput loads;
    loads.Torque = torque;
    loads.BendingMoment = 200;
    loads.AllowFatigue = 200;
    loads.AllowTorsion = 45;
    const ShaftDiameterDesign design = DesignShaftDiameter(loads, keyways, allowance);
    std::vector<std::string> texts = SheetTexts(ShaftDiameterSheet(design));
    texts.push_back(DescribeShaftDiameterProposal(design.Proposal));
    return texts;
}

struct TypographyCase {
    const char* Name;
    const char* Mark;  // a piece of the texts that shows the case took its path
    std::function<std::vector<std::string>()> Texts;
};

void PrintTo(const TypographyCase& c, std::ostream* os)
{
    *os << c.Name;
}

class ProposalTexts : public ::testing::TestWithParam<TypographyCase> {};

TEST_P(ProposalTexts, UseChinesePunctuationAndNm)
{
    const std::vector<std::string> texts = GetParam().Texts();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                            [](const std::string& t) { return t.find(GetParam().Mark) != std::string::npos; }))
        << GetParam().Mark;
    for (const std::string& text : texts)
        EXPECT_EQ(TypographyFault(text), "") << text;
}

constexpr KeyForm Flat = KeyForm::Flat;
constexpr SplineForm Rect = SplineForm::Rectangular;
constexpr SplineForm Invo = SplineForm::Involute;
constexpr SplineSeries Light = SplineSeries::Light;
constexpr SplineSeries Medium = SplineSeries::Medium;

INSTANTIATE_TEST_SUITE_P(
    Cases, ProposalTexts,
    ::testing::Values(
        TypographyCase{"KeyFormA", "GB/T 1096 键 ", [] { return KeyTexts(Flat, FlatKeyEnds::A, 25, 300, 0); }},
        TypographyCase{"KeyFormB", "键 B ", [] { return KeyTexts(Flat, FlatKeyEnds::B, 25, 300, 0); }},
        TypographyCase{"KeyFormC", "键 C ", [] { return KeyTexts(Flat, FlatKeyEnds::C, 6, 1, 0); }},
        TypographyCase{"KeyWoodruff", "只有平键", [] { return KeyTexts(KeyForm::Woodruff, FlatKeyEnds::A, 25, 300, 0); }},
        TypographyCase{"KeyBelowTable", "小于 GB/T 1095", [] { return KeyTexts(Flat, FlatKeyEnds::A, 5, 300, 0); }},
        TypographyCase{"KeyAboveTable", "大于 GB/T 1095", [] { return KeyTexts(Flat, FlatKeyEnds::A, 231, 300, 0); }},
        TypographyCase{"KeyNegativeDiameter", "d = −5 mm", [] { return KeyTexts(Flat, FlatKeyEnds::A, -5, 300, 0); }},
        TypographyCase{"KeyLengthsUnverified", "没有经核对的标准长度范围", [] { return KeyTexts(Flat, FlatKeyEnds::A, 160, 300, 0); }},
        TypographyCase{"KeyHubTooShort", "短于该键的最短标准长度", [] { return KeyTexts(Flat, FlatKeyEnds::A, 25, 300, 10); }},
        TypographyCase{"KeyTooWeakForTheHub", "两个键相隔 180°", [] { return KeyTexts(Flat, FlatKeyEnds::A, 25, 300, 36); }},
        TypographyCase{"KeyFollowsTheHub", "不长于 45 mm 的最长标准长度", [] { return KeyTexts(Flat, FlatKeyEnds::A, 25, 100, 50); }},
        TypographyCase{"KeyNoneAtAll", "该键的标准键长中", [] { return KeyTexts(Flat, FlatKeyEnds::A, 25, 30000, 0); }},
        TypographyCase{"SplineLight", "花键 6×", [] { return SplineTexts(Rect, Light, 25, 446.3f); }},
        TypographyCase{"SplineMedium", "花键 6×", [] { return SplineTexts(Rect, Medium, 25, 446.3f); }},
        TypographyCase{"SplineInvolute", "渐开线花键 m = ", [] { return SplineTexts(Invo, Light, 20, 1500); }},
        TypographyCase{"SplineNoDiameter", "轴径", [] { return SplineTexts(Rect, Light, 0, 446.3f); }},
        TypographyCase{"SplineNoTeeth", "齿数", [] { return SplineTexts(Invo, Light, 20, 446.3f, 0); }},
        TypographyCase{"SplineAboveSeries", "的最大小径", [] { return SplineTexts(Rect, Light, 150, 446.3f); }},
        TypographyCase{"SplineInvoluteAboveSeries", "的最大模数", [] { return SplineTexts(Invo, Light, 150, 446.3f); }},
        TypographyCase{"SplineNoneCarries", "也不能传递扭矩", [] { return SplineTexts(Rect, Light, 20, 7000); }},
        TypographyCase{"SplineInvoluteNoneCarries", "也不能传递扭矩", [] { return SplineTexts(Invo, Light, 20, 40000); }},
        TypographyCase{"SplineChamferTooLarge", "倒角过大", [] { return SplineTexts(Rect, Light, 25, 446.3f, 14, 3); }},
        TypographyCase{"DiameterNoKeyway", "选用标准直径 D = ", [] { return DiameterTexts(446, 0, 0); }},
        TypographyCase{"DiameterTwoKeyways", "两个键槽", [] { return DiameterTexts(446, 2, 15); }},
        TypographyCase{"DiameterFailsTheCheck", "选用标准直径 D = ", [] { return DiameterTexts(474.24f, 0, 0); }},
        TypographyCase{"DiameterNoTorque", "必须大于 0", [] { return DiameterTexts(0, 1, 5); }},
        TypographyCase{"DiameterBelowSeries", "小于已收录的最小标准直径", [] { return DiameterTexts(0.01f, 2, 10); }},
        TypographyCase{"DiameterAboveSeries", "大于已收录的最大标准直径", [] { return DiameterTexts(1e9f, 0, 0); }}),
    [](const ::testing::TestParamInfo<TypographyCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace kestrova::standards
