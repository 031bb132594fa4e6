#include "core/sheet.h"

#include "workedexamples.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace kestrova {
namespace {

using StepValues = std::vector<std::pair<std::string, std::string>>;  // symbol, value

// The symbol a step computes: its formula up to " = ".
std::string SymbolOf(const SheetStep& step)
{
    return step.Formula.substr(0, step.Formula.find(" = "));
}

StepValues StepValuesOf(const Sheet& sheet)
{
    StepValues values;
    for (const SheetStep& s : sheet.Steps)
        values.emplace_back(SymbolOf(s), s.Value);
    return values;
}

const SheetStep& StepOf(const Sheet& sheet, const std::string& symbol)
{
    for (const SheetStep& s : sheet.Steps) {
        if (SymbolOf(s) == symbol)
            return s;
    }
    throw std::runtime_error("no step " + symbol);
}

// "[σp] = 140 查表 联接方式: 静联接, ..." for comparing an allowable in one go.
std::string Describe(const SheetAllowable& a)
{
    std::string text = a.Symbol + " = " + a.Value + " " + a.Source;
    for (std::size_t i = 0; i < a.Conditions.size(); ++i)
        text += (i == 0 ? " " : ", ") + a.Conditions[i].Group + ": " + a.Conditions[i].Chosen;
    return text;
}

std::vector<std::string> AllowablesOf(const Sheet& sheet)
{
    std::vector<std::string> texts;
    for (const SheetAllowable& a : sheet.Allowables)
        texts.push_back(Describe(a));
    return texts;
}

std::vector<std::string> GivenSymbols(const Sheet& sheet)
{
    std::vector<std::string> symbols;
    for (const SheetQuantity& q : sheet.Given)
        symbols.push_back(q.Symbol);
    return symbols;
}

const SheetMargin* MarginOf(const Sheet& sheet, const std::string& quantity)
{
    for (const SheetMargin& m : sheet.Margins) {
        if (m.Quantity == quantity)
            return &m;
    }
    return nullptr;
}

// --- The worked examples of the window ------------------------------------

struct ExampleCase {
    const char* Name;
    std::function<Sheet()> Build;
    StepValues Steps;                  // the values the window shows among them
    std::vector<std::string> Given;    // the symbols of the inputs the run used
    std::vector<std::string> Allowables;
    std::string Conclusion;
    std::optional<Verdict> Expected;
};

void PrintTo(const ExampleCase& c, std::ostream* os)
{
    *os << c.Name;
}

Sheet Spline(SplineForm form)
{
    const SplineInput in = examples::Spline(form);
    return SplineSheet(in, RunSplineCheck(in));
}

Sheet Key(KeyForm form)
{
    const KeyInput in = examples::Key(form);
    return KeySheet(in, RunKeyCheck(in));
}

Sheet Shaft(ShaftMode mode, ShaftBasis basis, ShaftSection section = ShaftSection::Solid)
{
    const ShaftInput in = examples::Shaft(mode, basis, section);
    return ShaftSheet(in, RunShaftCalc(in));
}

constexpr auto Estimate = ShaftMode::Estimate;
constexpr auto Check = ShaftMode::Check;
constexpr auto Torsion = ShaftBasis::TorsionOnly;
constexpr auto Combined = ShaftBasis::BendingAndTorsion;
constexpr auto Hollow = ShaftSection::Hollow;

const char* const SplineTable = "[σp] = 140 查表 联接方式: 静联接, 使用和制造情况: 中等, 齿面热处理情况: 经热处理";
const char* const KeyCrushTable = "[σp] = 200 查表 联接方式: 静联接, 载荷性质: 轻微冲击";
const char* const KeyShearTable = "[τ] = 100 查表 载荷性质: 轻微冲击";

const ExampleCase ExampleCases[] = {
    {"SplineInvolute", [] { return Spline(SplineForm::Involute); },
     {{"dm", "21.000"}, {"h", "1.500"}, {"σp", "89.957"}}, {"T", "z", "m", "l", "ψ"}, {SplineTable},
     "强度足够!", Verdict::Sufficient},
    {"SplineRectangular", [] { return Spline(SplineForm::Rectangular); },
     {{"dm", "21.250"}, {"h", "0.850"}, {"σp", "156.880"}}, {"T", "z", "l", "D", "d", "C", "ψ"}, {SplineTable},
     "强度不够!", Verdict::Insufficient},
    {"KeyFlat", [] { return Key(KeyForm::Flat); }, {{"σp", "179.556"}, {"τ", "89.778"}},
     {"T", "d", "k", "l", "b"}, {KeyCrushTable, KeyShearTable}, "强度足够!", Verdict::Sufficient},
    {"KeyWoodruff", [] { return Key(KeyForm::Woodruff); }, {{"σp", "179.556"}, {"τ", "89.778"}},
     {"T", "d", "k", "l", "b"}, {KeyCrushTable, KeyShearTable}, "强度足够!", Verdict::Sufficient},
    {"KeyTaper", [] { return Key(KeyForm::Taper); }, {{"σp", "585.507"}}, {"T", "d", "l", "b"}, {KeyCrushTable},
     "强度不够!", Verdict::Insufficient},
    {"KeyTangential", [] { return Key(KeyForm::Tangential); }, {{"σp", "27.795"}}, {"T", "d", "l", "t", "c"},
     {KeyCrushTable}, "强度足够!", Verdict::Sufficient},
    {"ShaftEstimateTorsion", [] { return Shaft(Estimate, Torsion); }, {{"c", "4.95556E-05"}, {"D", "36.731"}}, {"T"},
     {"[τ] = 45 用户输入"}, "估算轴径 D = 36.731 mm", std::nullopt},
    {"ShaftEstimateCombined", [] { return Shaft(Estimate, Combined); },
     {{"a", "9.74688E+10"}, {"b", "4.00000E+10"}, {"c", "18538.395"}, {"D", "26.466"}}, {"T", "M", "α"},
     {"[σ-1] = 200 用户输入"}, "估算轴径 D = 26.466 mm", std::nullopt},
    {"ShaftCheckSolidTorsion", [] { return Shaft(Check, Torsion); },
     {{"h", "1.000"}, {"p", "2271.459"}, {"q", "6.40000E-05"}, {"τ", "35.492"}}, {"T", "D"},
     {"[τ] = 45 用户输入"}, "强度足够!", Verdict::Sufficient},
    {"ShaftCheckHollowTorsion", [] { return Shaft(Check, Torsion, Hollow); },
     {{"h", "1.067"}, {"p", "2271.459"}, {"q", "6.40000E-05"}, {"τ", "37.858"}}, {"T", "D", "d"},
     {"[τ] = 45 用户输入"}, "强度足够!", Verdict::Sufficient},
    {"ShaftCheckSolidCombined", [] { return Shaft(Check, Combined); },
     {{"h", "1.000"}, {"a", "9.74688E+10"}, {"s", "3707679.014"}, {"t", "57.932"}, {"σ", "57.932"}},
     {"T", "M", "α", "D"}, {"[σ-1] = 200 用户输入"}, "强度足够!", Verdict::Sufficient},
    {"ShaftCheckHollowCombined", [] { return Shaft(Check, Combined, Hollow); },
     {{"h", "1.067"}, {"a", "9.74688E+10"}, {"s", "3707679.014"}, {"t", "57.932"}, {"σ", "61.795"}},
     {"T", "M", "α", "D", "d"}, {"[σ-1] = 200 用户输入"}, "强度足够!", Verdict::Sufficient},
};

class WorkedExample : public ::testing::TestWithParam<ExampleCase> {};

TEST_P(WorkedExample, StepsAllowablesAndConclusion)
{
    const ExampleCase& c = GetParam();
    const Sheet sheet = c.Build();
    EXPECT_EQ(StepValuesOf(sheet), c.Steps);
    EXPECT_EQ(GivenSymbols(sheet), c.Given);
    EXPECT_EQ(AllowablesOf(sheet), c.Allowables);
    EXPECT_EQ(sheet.Conclusion, c.Conclusion);
    EXPECT_EQ(sheet.Verdict, c.Expected);
    EXPECT_EQ(sheet.Comparisons.size(), c.Expected ? c.Allowables.size() : 0U);
}

INSTANTIATE_TEST_SUITE_P(Cases, WorkedExample, ::testing::ValuesIn(ExampleCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The numbers put into the formulas are the inputs as typed and the
// intermediates as their own steps show them.
TEST(SheetSteps, NumbersPutIntoTheFormulas)
{
    const Sheet spline = Spline(SplineForm::Involute);
    EXPECT_EQ(StepOf(spline, "dm").WithNumbers, "dm = 14 × 1.5");
    EXPECT_EQ(StepOf(spline, "σp").Formula, "σp = 2000 × T / (z × ψ × h × l × dm)");
    EXPECT_EQ(StepOf(spline, "σp").WithNumbers, "σp = 2000 × 446.3 / (14 × 0.75 × 1.500 × 30 × 21.000)");
    EXPECT_EQ(StepOf(Spline(SplineForm::Rectangular), "h").WithNumbers, "h = (22.5 - 20) / 2 - 2 × 0.2");
    EXPECT_EQ(StepOf(Key(KeyForm::Tangential), "σp").WithNumbers,
              "σp = 1000 × 202 / (0.51 × 30 × 25 × (20 - 1))");
    EXPECT_EQ(StepOf(Key(KeyForm::Taper), "σp").WithNumbers, "σp = 12000 × 202 / ((0.72 × 30 + 6) × 6 × 25)");
    EXPECT_EQ(StepOf(Shaft(Check, Torsion, Hollow), "τ").WithNumbers,
              "τ = 2271.459 / 6.40000E-05 × 1.067 / 1000000");
    EXPECT_EQ(StepOf(Shaft(Check, Combined), "a").WithNumbers, "a = (0.7 × 446 × 1000)^2");
}

TEST(SheetComparisons, RelationFollowsTheVerdict)
{
    EXPECT_EQ(Spline(SplineForm::Involute).Comparisons.at(0), "σp = 89.957 MPa ≤ [σp] = 140 MPa");
    EXPECT_EQ(Spline(SplineForm::Rectangular).Comparisons.at(0), "σp = 156.880 MPa > [σp] = 140 MPa");
    EXPECT_EQ(Shaft(Check, Combined, Hollow).Comparisons.at(0), "σ = 61.795 MPa ≤ [σ-1] = 200 MPa");
}

TEST(SheetChoices, CaptionsOfTheChosenOptions)
{
    const auto choices = [](const Sheet& sheet) {
        std::vector<std::string> texts;
        for (const SheetChoice& c : sheet.Choices)
            texts.push_back(c.Group + ": " + c.Chosen);
        return texts;
    };
    EXPECT_EQ(choices(Spline(SplineForm::Rectangular)),
              (std::vector<std::string>{"花键的形式: 矩形花键", "联接方式: 静联接", "使用和制造情况: 中等",
                                        "齿面热处理情况: 经热处理"}));
    EXPECT_EQ(choices(Key(KeyForm::Woodruff)),
              (std::vector<std::string>{"键的形式: 半圆键", "联接方式: 静联接", "载荷性质: 轻微冲击"}));
    EXPECT_EQ(choices(Shaft(Check, Combined, Hollow)),
              (std::vector<std::string>{"计算项目: 工作应力计算", "计算依据: 许用疲劳应力[σ-1]",
                                        "转应力变化性质: 脉动循环变化", "几何尺寸: 空心圆轴"}));
}

// --- Inputs as typed, user allowables --------------------------------------

TEST(SheetInputs, WrittenAsTyped)
{
    SplineInput in = examples::Spline();
    in.Torque = 446.3F;
    const InputTexts typed{{"Torque", " 446.30 "}, {"TeethCount", "1.4E1"}, {"WorkingLength", "500"}};
    const Sheet sheet = SplineSheet(in, RunSplineCheck(in), typed);
    EXPECT_EQ(sheet.Given.at(0).Value, "446.30");
    EXPECT_EQ(sheet.Given.at(1).Value, "1.4E1");
    // A text that does not read back as the value the run used is not the
    // run's input: the value is written instead.
    EXPECT_EQ(sheet.Given.at(3).Value, "30");
    EXPECT_EQ(StepOf(sheet, "σp").WithNumbers, "σp = 2000 × 446.30 / (1.4E1 × 0.75 × 1.500 × 30 × 21.000)");
}

TEST(SheetInputs, UserAllowablesSayUserInput)
{
    SplineInput spline = examples::Spline();
    spline.UserAllowable = true;
    spline.UserAllowCrush = 446.3F;
    const Sheet splineSheet = SplineSheet(spline, RunSplineCheck(spline), {{"UserAllowCrush", "446.30"}});
    EXPECT_EQ(AllowablesOf(splineSheet), std::vector<std::string>{"[σp] = 446.30 用户输入"});
    EXPECT_FALSE(splineSheet.Allowables.at(0).FromTable);
    EXPECT_EQ(splineSheet.Choices.size(), 1U) << "the table's conditions are not used";

    KeyInput key = examples::Key();
    key.UserAllowables = true;
    key.UserAllowCrush = 150;
    key.UserAllowShear = 90;
    const Sheet keySheet = KeySheet(key, RunKeyCheck(key), {{"UserAllowCrush", "150.0"}});
    EXPECT_EQ(AllowablesOf(keySheet), (std::vector<std::string>{"[σp] = 150.0 用户输入", "[τ] = 90 用户输入"}));
    EXPECT_EQ(keySheet.Conclusion, "强度不够!");
    EXPECT_EQ(keySheet.Comparisons.at(0), "σp = 179.556 MPa > [σp] = 150.0 MPa");
}

// --- Margins and notes -----------------------------------------------------

TEST(SheetMargins, RowsOfTheWorkedExamples)
{
    const Sheet spline = Spline(SplineForm::Involute);
    ASSERT_TRUE(MarginOf(spline, "挤压应力利用率"));
    EXPECT_EQ(MarginOf(spline, "挤压应力利用率")->Value, "64.255");
    EXPECT_EQ(MarginOf(spline, "挤压应力利用率")->Unit, "%");
    ASSERT_TRUE(MarginOf(spline, "可传递的最大扭矩"));
    EXPECT_EQ(MarginOf(spline, "可传递的最大扭矩")->Value, "694.575");

    const Sheet key = Key(KeyForm::Flat);
    ASSERT_TRUE(MarginOf(key, "控制应力") && MarginOf(key, "可传递的最大扭矩") && MarginOf(key, "所需的最短工作长度"));
    EXPECT_EQ(MarginOf(key, "控制应力")->Value, "挤压应力和剪切应力");
    EXPECT_EQ(MarginOf(key, "可传递的最大扭矩")->Value, "225.000");
    EXPECT_EQ(MarginOf(key, "所需的最短工作长度")->Value, "22.444");
    EXPECT_FALSE(MarginOf(Key(KeyForm::Taper), "控制应力")) << "one stress governs alone";

    const Sheet shaft = Shaft(Check, Torsion);
    ASSERT_TRUE(MarginOf(shaft, "许用应力与工作应力之比 [τ] / τ"));
    EXPECT_EQ(MarginOf(shaft, "许用应力与工作应力之比 [τ] / τ")->Value, "1.268");
    EXPECT_TRUE(Shaft(Estimate, Torsion).Margins.empty());
}

TEST(SheetMargins, ZeroTableEntryGivesANoteAndNoMargins)
{
    SplineInput in = examples::Spline();
    in.SplineConnIndex = 12;
    in.SplineUseIndex = 1;
    in.SplineHeatIndex = 1;
    const Sheet sheet = SplineSheet(in, RunSplineCheck(in));
    EXPECT_EQ(AllowablesOf(sheet),
              std::vector<std::string>{"[σp] = 0 查表 联接方式: 有载荷动联接, 使用和制造情况: 一般, 齿面热处理情况: 未经热处理"});
    EXPECT_TRUE(sheet.Margins.empty());
    ASSERT_EQ(sheet.Notes.size(), 1U);
    EXPECT_EQ(sheet.Notes[0],
              "有载荷动联接、一般、未经热处理时表中许用挤压应力 [σp] = 0 MPa，不允许采用这种组合；不计算设计裕度。");
    EXPECT_EQ(sheet.Comparisons.at(0), "σp = 89.957 MPa > [σp] = 0 MPa");
}

TEST(SheetMargins, ZeroShaftStressHasAnInfiniteRatio)
{
    ShaftInput in = examples::Shaft(Check, Combined);
    in.Torque = 0;
    in.BendingMoment = 0;
    const Sheet sheet = ShaftSheet(in, RunShaftCalc(in));
    ASSERT_TRUE(MarginOf(sheet, "许用应力与工作应力之比 [σ-1] / σ"));
    EXPECT_EQ(MarginOf(sheet, "许用应力与工作应力之比 [σ-1] / σ")->Value, "∞");
    EXPECT_EQ(MarginOf(sheet, "工作应力利用率")->Value, "0.000");
}

// --- Refused runs and extreme values ---------------------------------------

TEST(SheetRefused, GeometryMessageIsTheConclusion)
{
    SplineInput spline = examples::Spline(SplineForm::Rectangular);
    spline.Chamfer = 0.625F;
    KeyInput key = examples::Key(KeyForm::Tangential);
    key.Chamfer = key.FaceWidth;
    ShaftInput shaft = examples::Shaft(Check, Torsion, Hollow);
    shaft.InnerDiameter = shaft.OuterDiameter;
    const std::pair<Sheet, const char*> cases[] = {
        {SplineSheet(spline, RunSplineCheck(spline)), "倒角过大!"},
        {KeySheet(key, RunKeyCheck(key)), "切向键的工作面宽度不能小于或等于倒角!"},
        {ShaftSheet(shaft, RunShaftCalc(shaft)), "轴的外径不能小于或等于内径!"},
    };
    for (const auto& [sheet, message] : cases) {
        EXPECT_EQ(sheet.Conclusion, message);
        EXPECT_FALSE(sheet.Verdict);
        EXPECT_TRUE(sheet.Steps.empty() && sheet.Comparisons.empty() && sheet.Margins.empty()) << message;
        EXPECT_FALSE(sheet.Given.empty()) << message;
    }
}

// Every number a sheet writes stays short, whatever the magnitude: tiny
// intermediates and huge stresses go scientific instead of 0.000 or forty
// digits, and nothing throws.
TEST(SheetExtremes, NumbersStayReadable)
{
    SplineInput spline = examples::Spline();
    spline.Module = 1e-6F;
    ShaftInput thinShaft = examples::Shaft(Check, Torsion);
    thinShaft.OuterDiameter = 0.001F;
    KeyInput hugeAllowables = examples::Key();
    hugeAllowables.UserAllowables = true;
    hugeAllowables.UserAllowCrush = std::numeric_limits<float>::max();
    hugeAllowables.UserAllowShear = std::numeric_limits<float>::infinity();
    KeyInput tinyAllowable = examples::Key(KeyForm::Taper);
    tinyAllowable.UserAllowables = true;
    tinyAllowable.UserAllowCrush = std::numeric_limits<float>::denorm_min();

    std::vector<Sheet> sheets;
    ASSERT_NO_THROW(sheets.push_back(SplineSheet(spline, RunSplineCheck(spline))));
    ASSERT_NO_THROW(sheets.push_back(ShaftSheet(thinShaft, RunShaftCalc(thinShaft))));
    ASSERT_NO_THROW(sheets.push_back(KeySheet(hugeAllowables, RunKeyCheck(hugeAllowables))));
    ASSERT_NO_THROW(sheets.push_back(KeySheet(tinyAllowable, RunKeyCheck(tinyAllowable))));
    EXPECT_EQ(StepOf(sheets[0], "h").Value, "1.00000E-06");
    EXPECT_EQ(StepOf(sheets[0], "σp").Value, "2.02404E+14");
    for (const Sheet& sheet : sheets) {
        for (const SheetStep& s : sheet.Steps)
            EXPECT_LE(s.Value.size(), 12U) << s.Formula << " = " << s.Value;
        for (const SheetMargin& m : sheet.Margins)
            EXPECT_LE(m.Value.size(), 18U) << m.Quantity << " " << m.Value;
    }
    EXPECT_EQ(sheets[2].Allowables.at(1).Value, "∞");
}

}  // namespace
}  // namespace kestrova
