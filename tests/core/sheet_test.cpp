#include "core/sheet.h"
#include "core/sheettext.h"
#include "calculations/spline/splinesheet.h"
#include "calculations/key/keysheet.h"
#include "calculations/shaft/shaftsheet.h"

#include "workedexamples.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// The symbol a step computes: its formula up to the relation.
std::string SymbolOf(const SheetStep& step)
{
    return step.Formula.substr(0, step.Formula.find(' '));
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
    std::size_t Comparisons = 0;  // where there is no verdict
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
    // The estimate's sheet also checks the estimated diameter at the same allowable.
    {"ShaftEstimateTorsion", [] { return Shaft(Estimate, Torsion); }, {{"T", "446000"}, {"D", "36.731"}}, {"T"},
     {"[τ] = 45 用户输入"}, "估算轴径 D ≥ 36.731 mm", std::nullopt, 1},
    {"ShaftEstimateCombined", [] { return Shaft(Estimate, Combined); },
     {{"M", "200000"}, {"T", "446000"}, {"Mca", "370768"}, {"D", "26.466"}}, {"T", "M", "α"},
     {"[σ-1] = 200 用户输入"}, "估算轴径 D ≥ 26.467 mm", std::nullopt, 1},
    {"ShaftCheckSolidTorsion", [] { return Shaft(Check, Torsion); },
     {{"T", "446000"}, {"WT", "12566.37"}, {"τ", "35.492"}}, {"T", "D"}, {"[τ] = 45 用户输入"}, "强度足够!",
     Verdict::Sufficient},
    {"ShaftCheckHollowTorsion", [] { return Shaft(Check, Torsion, Hollow); },
     {{"T", "446000"}, {"WT", "11781"}, {"τ", "37.858"}}, {"T", "D", "d"}, {"[τ] = 45 用户输入"}, "强度足够!",
     Verdict::Sufficient},
    {"ShaftCheckSolidCombined", [] { return Shaft(Check, Combined); },
     {{"M", "200000"}, {"T", "446000"}, {"Mca", "370768"}, {"W", "6400"}, {"σca", "57.932"}},
     {"T", "M", "α", "D"}, {"[σ-1] = 200 用户输入"}, "强度足够!", Verdict::Sufficient},
    {"ShaftCheckHollowCombined", [] { return Shaft(Check, Combined, Hollow); },
     {{"M", "200000"}, {"T", "446000"}, {"Mca", "370768"}, {"W", "6000"}, {"σca", "61.795"}},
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
    EXPECT_EQ(sheet.Comparisons.size(), c.Expected ? c.Allowables.size() : c.Comparisons);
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
    EXPECT_EQ(StepOf(Spline(SplineForm::Rectangular), "h").WithNumbers, "h = (22.5 − 20) / 2 − 2 × 0.2");
    EXPECT_EQ(StepOf(Key(KeyForm::Tangential), "σp").WithNumbers,
              "σp = 1000 × 202 / (0.51 × 30 × 25 × (20 − 1))");
    EXPECT_EQ(StepOf(Key(KeyForm::Taper), "σp").WithNumbers, "σp = 12000 × 202 / ((0.72 × 30 + 6) × 6 × 25)");
    // The shaft in the textbooks' form, the moments in N·mm.
    const Sheet hollow = Shaft(Check, Torsion, Hollow);
    EXPECT_EQ(StepOf(hollow, "WT").Formula, "WT = π × D³ × (1 − (d / D)⁴) / 16");
    EXPECT_EQ(StepOf(hollow, "WT").WithNumbers, "WT = π × 40³ × (1 − (20 / 40)⁴) / 16");
    EXPECT_EQ(StepOf(hollow, "τ").WithNumbers, "τ = 446000 / 11781");
    const Sheet combined = Shaft(Check, Combined, Hollow);
    EXPECT_EQ(StepOf(combined, "Mca").Formula, "Mca = √(M² + (α × T)²)");
    EXPECT_EQ(StepOf(combined, "Mca").WithNumbers, "Mca = √(200000² + (0.7 × 446000)²)");
    EXPECT_EQ(StepOf(combined, "σca").WithNumbers, "σca = 370768 / 6000");
    const Sheet estimate = Shaft(Estimate, Torsion);
    EXPECT_EQ(StepOf(estimate, "D").Formula, "D ≥ ³√(T / (0.2 × [τ]))");
    EXPECT_EQ(StepOf(estimate, "D").WithNumbers, "D = ³√(446000 / (0.2 × 45))");
}

// A rectangular spline's h of 0.05 is held as 0.049999952: printed as 0.050 it
// would give another σp than the window's.
TEST(SheetSteps, IntermediatesCarryTheDigitsTheStepsNeed)
{
    SplineInput in = examples::Spline(SplineForm::Rectangular);
    in.Chamfer = 0.6F;
    const Sheet sheet = SplineSheet(in, RunSplineCheck(in));
    EXPECT_EQ(StepOf(sheet, "σp").Value, "2666.968");
    EXPECT_EQ(StepOf(sheet, "σp").WithNumbers,
              "σp = 2000 × 446.3 / (14 × 0.75 × 0.049999952 × 30 × 21.250)");
}

// An input is put into a formula as the sheet gives it, the shortest text
// that reads back as the single the calculation held (0.3, not 0.300000012);
// the steps are redone from those singles.
struct SubstitutionCase {
    const char* Name;
    std::function<Sheet()> Build;
    const char* Symbol;       // the step
    const char* WithNumbers;  // its numbers
    const char* Value;
};

void PrintTo(const SubstitutionCase& c, std::ostream* os)
{
    *os << c.Name;
}

class InputSubstitution : public ::testing::TestWithParam<SubstitutionCase> {};

TEST_P(InputSubstitution, ShortestTextOfTheSingle)
{
    const SubstitutionCase& c = GetParam();
    const Sheet sheet = c.Build();
    const SheetStep& step = StepOf(sheet, c.Symbol);
    EXPECT_EQ(step.WithNumbers, c.WithNumbers);
    EXPECT_EQ(step.Value, c.Value);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InputSubstitution,
    ::testing::Values(
        SubstitutionCase{"ModuleOfAThird", [] {
                             SplineInput in = examples::Spline(SplineForm::Involute);
                             in.Module = 0.3F;
                             return SplineSheet(in, RunSplineCheck(in));
                         }, "dm", "dm = 14 × 0.3", "4.2000003"},
        SubstitutionCase{"ChamferHeldAs0600000024", [] {
                             SplineInput in = examples::Spline(SplineForm::Rectangular);
                             in.Chamfer = 0.6F;
                             return SplineSheet(in, RunSplineCheck(in));
                         }, "h", "h = (22.5 − 20) / 2 − 2 × 0.6", "0.049999952"},
        SubstitutionCase{"AlphaOfAConstantTorque", [] {
                             ShaftInput in = examples::Shaft(Check, Combined);
                             in.Alpha = 0.65F;
                             return ShaftSheet(in, RunShaftCalc(in));
                         }, "Mca", "Mca = √(200000² + (0.65 × 446000)²)", "352196"},
        SubstitutionCase{"OddKeyDimensions", [] {
                             KeyInput in = examples::Key(KeyForm::Tangential);
                             in.Torque = 777.7F;
                             in.ShaftDiameter = 63.5F;
                             in.FaceWidth = 7.3F;
                             in.Chamfer = 0.6F;
                             return KeySheet(in, RunKeyCheck(in));
                         }, "σp", "σp = 1000 × 777.7 / (0.51 × 63.5 × 25 × (7.3 − 0.6))", "143.368"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(SheetComparisons, RelationFollowsTheVerdict)
{
    EXPECT_EQ(Spline(SplineForm::Involute).Comparisons.at(0), "σp = 89.957 MPa ≤ [σp] = 140 MPa");
    EXPECT_EQ(Spline(SplineForm::Rectangular).Comparisons.at(0), "σp = 156.880 MPa > [σp] = 140 MPa");
    EXPECT_EQ(Shaft(Check, Combined, Hollow).Comparisons.at(0), "σca = 61.795 MPa ≤ [σ-1] = 200 MPa");
}

// At the boundary the printed figures show which side of the limit they are
// on, the margins rounded on the safe side: nothing reads 200.000 > 200 or a
// ratio of 1.000 that fails.
TEST(SheetBoundary, FiguresStandOnTheSideOfTheVerdict)
{
    KeyInput key = examples::Key();
    key.Torque = 225.0004F;
    const Sheet keySheet = KeySheet(key, RunKeyCheck(key));
    EXPECT_EQ(StepOf(keySheet, "σp").Value, "200.000") << "the window's text";
    EXPECT_EQ(keySheet.Comparisons.at(0), "σp = 200.0004 MPa > [σp] = 200 MPa");
    EXPECT_EQ(keySheet.Conclusion, "强度不够!");
    EXPECT_EQ(MarginOf(keySheet, "挤压应力利用率")->Value, "100.001");
    EXPECT_EQ(MarginOf(keySheet, "可传递的最大扭矩")->Value, "225.000");
    EXPECT_EQ(MarginOf(keySheet, "所需的最短工作长度")->Value, "25.001");
    ASSERT_FALSE(keySheet.Warnings.empty());
    EXPECT_NE(keySheet.Warnings[0].find("临界"), std::string::npos);

    ShaftInput shaft = examples::Shaft(Check, Combined);
    shaft.Torque = 0;
    shaft.BendingMoment = 1000;
    shaft.AllowFatigue = 156.24F;
    const Sheet shaftSheet = ShaftSheet(shaft, RunShaftCalc(shaft));
    EXPECT_EQ(shaftSheet.Conclusion, "强度不够!");
    EXPECT_EQ(MarginOf(shaftSheet, "许用应力与工作应力之比 [σ-1] / σca")->Value, "0.999");
    EXPECT_EQ(MarginOf(shaftSheet, "工作应力利用率")->Value, "100.007");

    KeyInput exact = examples::Key();
    exact.Torque = 225;
    const Sheet exactSheet = KeySheet(exact, RunKeyCheck(exact));
    EXPECT_EQ(exactSheet.Conclusion, "强度足够!");
    EXPECT_EQ(MarginOf(exactSheet, "挤压应力利用率")->Value, "100.000");
    EXPECT_NE(exactSheet.Warnings.at(0).find("相等按强度足够"), std::string::npos);
}

// The estimate is made with WT ≈ 0.2D³ and the check with πD³/16: the sheet
// shows the check the estimated diameter fails, and what would pass it.
TEST(SheetEstimate, StatesTheCheckAtTheSameAllowable)
{
    const Sheet torsion = Shaft(Estimate, Torsion);
    ASSERT_EQ(torsion.Comparisons.size(), 1U);
    EXPECT_EQ(torsion.Comparisons[0], "按工作应力计算校核 D = 36.731 mm（WT = πD³ / 16）：τ = 45.836 MPa > [τ] = 45 MPa，强度不够!");
    ASSERT_EQ(torsion.Warnings.size(), 1U);
    EXPECT_NE(torsion.Warnings[0].find("满足校核需 D ≥ 36.958 mm"), std::string::npos) << torsion.Warnings[0];
    ShaftInput passing = examples::Shaft(Check, Torsion);
    passing.OuterDiameter = 36.958F;
    EXPECT_EQ(RunShaftCalc(passing).Verdict, Verdict::Sufficient);
    passing.OuterDiameter = 36.957F;
    EXPECT_EQ(RunShaftCalc(passing).Verdict, Verdict::Insufficient) << "the smallest that passes";

    // 26.4664 mm rounded to the nearest thousandth would fail; the least
    // diameter is rounded up, and passes the check of the same modulus.
    const Sheet combined = Shaft(Estimate, Combined);
    EXPECT_EQ(combined.Comparisons.at(0), "按工作应力计算校核 D = 26.467 mm（W = 0.1D³）：σca = 199.981 MPa ≤ [σ-1] = 200 MPa，强度足够!");
    EXPECT_TRUE(combined.Warnings.empty()) << combined.Warnings.at(0);
    EXPECT_EQ(StepOf(combined, "D").Value, "26.466") << "the step is the window's value";

    ShaftInput none = examples::Shaft(Estimate, Torsion);
    none.Torque = 0;
    EXPECT_TRUE(ShaftSheet(none, RunShaftCalc(none)).Comparisons.empty()) << "no shaft of diameter 0 to check";
}

// The estimate concludes a least diameter: never below the value the formula
// gives, so that in bending, where the check takes the estimate's own modulus,
// the concluded diameter passes; and the sheet says where it is not the
// window's nearest thousandth.
TEST(SheetEstimate, ConcludesALeastDiameterThatPassesItsOwnModulus)
{
    int roundedUp = 0;
    for (int step = 0; step < 60; ++step) {
        ShaftInput in = examples::Shaft(Estimate, Combined);
        in.Torque = 100.0F + 13.7F * static_cast<float>(step);
        const ShaftResult r = RunShaftCalc(in);
        const Sheet sheet = ShaftSheet(in, r);
        const std::string lead = "估算轴径 D ≥ ";
        ASSERT_EQ(sheet.Conclusion.rfind(lead, 0), 0U) << sheet.Conclusion;
        const std::string concluded = sheet.Conclusion.substr(lead.size(), sheet.Conclusion.size() - lead.size() - 3);
        SCOPED_TRACE(sheet.Conclusion);
        EXPECT_GE(std::stof(concluded), r.OuterDiameter) << "as the single it reads back as";
        EXPECT_LT(std::stod(concluded) - r.OuterDiameter, 0.001);
        EXPECT_TRUE(sheet.Warnings.empty()) << sheet.Warnings.at(0);
        ASSERT_EQ(sheet.Comparisons.size(), 1U);
        EXPECT_NE(sheet.Comparisons[0].find("强度足够"), std::string::npos) << sheet.Comparisons[0];
        const bool noted = std::any_of(sheet.Notes.begin(), sheet.Notes.end(),
                                       [](const std::string& n) { return n.find("向上取整") != std::string::npos; });
        EXPECT_EQ(noted, concluded != StepOf(sheet, "D").Value) << "a note where the window shows another value";
        roundedUp += noted ? 1 : 0;
    }
    EXPECT_GT(roundedUp, 10) << "the table holds diameters rounded up";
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
    // Not ordinary decimal notation: the value, with the text beside it.
    EXPECT_EQ(sheet.Given.at(1).Value, "14");
    EXPECT_EQ(sheet.Given.at(1).Typed, "1.4E1");
    // A text that does not read back as the value the run used is not the
    // run's input: the value is written instead.
    EXPECT_EQ(sheet.Given.at(3).Value, "30");
    EXPECT_EQ(sheet.Given.at(3).Typed, "");
    EXPECT_EQ(StepOf(sheet, "σp").WithNumbers, "σp = 2000 × 446.30 / (14 × 0.75 × 1.500 × 30 × 21.000)");
    ASSERT_EQ(sheet.Warnings.size(), 1U);
    EXPECT_EQ(sheet.Warnings[0], "齿数 z 输入为“1.4E1”，按其数值 14 计算。");
}

TEST(SheetInputs, UserAllowablesSayUserInput)
{
    SplineInput spline = examples::Spline();
    spline.UserAllowable = true;
    spline.UserAllowCrush = 446.3F;
    const Sheet splineSheet = SplineSheet(spline, RunSplineCheck(spline), {{"UserAllowCrush", "446.30"}});
    EXPECT_EQ(AllowablesOf(splineSheet), std::vector<std::string>{"[σp] = 446.30 用户输入"});
    EXPECT_FALSE(splineSheet.Allowables.at(0).FromTable);
    EXPECT_EQ(splineSheet.Choices.size(), 2U) << "the form and the connection; the table's conditions are not used";
    EXPECT_EQ(splineSheet.Choices.at(1).Group, "联接方式");

    KeyInput key = examples::Key();
    key.UserAllowables = true;
    key.UserAllowCrush = 150;
    key.UserAllowShear = 90;
    const Sheet keySheet = KeySheet(key, RunKeyCheck(key), {{"UserAllowCrush", "150.0"}, {"UserAllowShear", "9E1"}});
    EXPECT_EQ(AllowablesOf(keySheet), (std::vector<std::string>{"[σp] = 150.0 用户输入", "[τ] = 90 用户输入"}));
    EXPECT_EQ(keySheet.Allowables.at(1).Typed, "9E1");
    EXPECT_EQ(keySheet.Choices.at(1).Chosen, "静联接") << "the connection is kept with the user's allowables";
    EXPECT_EQ(keySheet.Conclusion, "强度不够!");
    EXPECT_EQ(keySheet.Comparisons.at(0), "σp = 179.556 MPa > [σp] = 150.0 MPa");
}

// --- Margins and notes -----------------------------------------------------

TEST(SheetMargins, RowsOfTheWorkedExamples)
{
    const Sheet spline = Spline(SplineForm::Involute);
    ASSERT_TRUE(MarginOf(spline, "挤压应力利用率"));
    // Rounded on the safe side: 64.2551 % up, 22.4444 mm up, a ratio of 1.2679 down.
    EXPECT_EQ(MarginOf(spline, "挤压应力利用率")->Value, "64.256");
    EXPECT_EQ(MarginOf(spline, "挤压应力利用率")->Unit, "%");
    ASSERT_TRUE(MarginOf(spline, "可传递的最大扭矩"));
    EXPECT_EQ(MarginOf(spline, "可传递的最大扭矩")->Value, "694.575");

    const Sheet key = Key(KeyForm::Flat);
    ASSERT_TRUE(MarginOf(key, "控制应力") && MarginOf(key, "可传递的最大扭矩") && MarginOf(key, "所需的最短工作长度"));
    EXPECT_EQ(MarginOf(key, "控制应力")->Value, "挤压应力和剪切应力");
    EXPECT_EQ(MarginOf(key, "可传递的最大扭矩")->Value, "225.000");
    EXPECT_EQ(MarginOf(key, "所需的最短工作长度")->Value, "22.445");
    EXPECT_FALSE(MarginOf(Key(KeyForm::Taper), "控制应力")) << "one stress governs alone";

    const Sheet shaft = Shaft(Check, Torsion);
    ASSERT_TRUE(MarginOf(shaft, "许用应力与工作应力之比 [τ] / τ"));
    EXPECT_EQ(MarginOf(shaft, "许用应力与工作应力之比 [τ] / τ")->Value, "1.267");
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
    ASSERT_EQ(sheet.Warnings.size(), 1U);
    EXPECT_EQ(sheet.Warnings[0], "有载荷动联接、一般、未经热处理时表中许用挤压应力 [σp] = 0 MPa，不允许采用这种组合。");
    EXPECT_EQ(sheet.Comparisons.at(0), "σp = 89.957 MPa > [σp] = 0 MPa");
    EXPECT_EQ(sheet.Conclusion, "不允许采用这种组合");
    EXPECT_EQ(sheet.Verdict, Verdict::Insufficient);
}

// With no torque the window says 强度足够 (0 is not above 0); the sheet
// concludes what the table says, and nothing on it says otherwise.
TEST(SheetMargins, ZeroTableEntryWithoutTorqueIsStillNotPermitted)
{
    SplineInput in = examples::Spline();
    in.SplineConnIndex = 12;
    in.SplineUseIndex = 2;
    in.SplineHeatIndex = 1;
    in.Torque = 0;
    const SplineResult result = RunSplineCheck(in);
    ASSERT_EQ(result.Verdict, Verdict::Sufficient);
    const Sheet sheet = SplineSheet(in, result);
    EXPECT_EQ(sheet.Conclusion, "不允许采用这种组合");
    EXPECT_EQ(sheet.Verdict, Verdict::Insufficient);
    EXPECT_EQ(SheetPlainText(sheet).find("强度足够"), std::string::npos);
    ASSERT_EQ(sheet.Warnings.size(), 1U) << "no boundary warning beside the forbidden combination";

    const Sheet typed = SplineSheet(in, result, {{"Torque", "0E0"}});
    ASSERT_EQ(typed.Warnings.size(), 2U);
    EXPECT_NE(typed.Warnings[0].find("不允许采用这种组合"), std::string::npos) << "the forbidden combination first";
}

TEST(SheetMargins, ZeroShaftStressHasAnInfiniteRatio)
{
    ShaftInput in = examples::Shaft(Check, Combined);
    in.Torque = 0;
    in.BendingMoment = 0;
    const Sheet sheet = ShaftSheet(in, RunShaftCalc(in));
    ASSERT_TRUE(MarginOf(sheet, "许用应力与工作应力之比 [σ-1] / σca"));
    EXPECT_EQ(MarginOf(sheet, "许用应力与工作应力之比 [σ-1] / σca")->Value, "∞");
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

// Every number a sheet writes says what it knows, whatever the magnitude: tiny
// intermediates keep their significant digits instead of 0.000, huge stresses
// six significant digits instead of forty, and nothing throws.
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
    EXPECT_EQ(StepOf(sheets[0], "h").Value, "0.000001");
    EXPECT_EQ(StepOf(sheets[0], "σp").Value, "202404000000000");
    // Beyond 10⁹ six significant digits, the rest zeros that place them.
    const auto figures = [](std::string text) {
        text.erase(std::remove(text.begin(), text.end(), '.'), text.end());
        const auto first = text.find_first_of("123456789");
        return first == std::string::npos ? 0 : text.find_last_of("123456789") - first + 1;
    };
    for (const Sheet& sheet : sheets) {
        for (const SheetStep& s : sheet.Steps)
            EXPECT_LE(figures(s.Value), 9U) << s.Formula << " = " << s.Value;
        for (const SheetMargin& m : sheet.Margins)
            EXPECT_LE(figures(m.Value), 9U) << m.Quantity << " " << m.Value;
    }
    EXPECT_EQ(sheets[2].Allowables.at(1).Value, "∞");
}

}  // namespace
}  // namespace kestrova

namespace kestrova {
namespace {

// What a sheet recommends for a joint or shaft that fails must pass when
// redone: the length and the torque it names are rounded on the safe side.
TEST(SheetRecommendation, WhatItNamesPasses)
{
    const auto numberAfter = [](const std::string& note, const std::string& lead) {
        const auto at = note.find(lead);
        EXPECT_NE(at, std::string::npos) << note;
        return std::stof(note.substr(at + lead.size()));
    };
    for (float torque : {226.0F, 225.0004F, 400.0F}) {
        KeyInput in = examples::Key();
        in.Torque = torque;
        const Sheet sheet = KeySheet(in, RunKeyCheck(in));
        ASSERT_EQ(sheet.Notes.size(), 1U) << torque;
        KeyInput longer = in;
        longer.WorkingLength = numberAfter(sheet.Notes[0], "l ≥ ");
        EXPECT_EQ(RunKeyCheck(longer).Verdict, Verdict::Sufficient) << sheet.Notes[0];
        KeyInput lighter = in;
        lighter.Torque = numberAfter(sheet.Notes[0], "Tmax = ");
        EXPECT_EQ(RunKeyCheck(lighter).Verdict, Verdict::Sufficient) << sheet.Notes[0];
    }
    for (ShaftSection section : {ShaftSection::Solid, ShaftSection::Hollow}) {
        ShaftInput in = examples::Shaft(ShaftMode::Check, ShaftBasis::TorsionOnly, section);
        in.AllowTorsion = 30;
        const Sheet sheet = ShaftSheet(in, RunShaftCalc(in));
        ASSERT_EQ(sheet.Notes.size(), 1U);
        ShaftInput thicker = in;
        thicker.OuterDiameter = numberAfter(sheet.Notes[0], "D ≥ ");
        EXPECT_EQ(RunShaftCalc(thicker).Verdict, Verdict::Sufficient) << sheet.Notes[0];
        thicker.OuterDiameter -= 0.001F;
        EXPECT_EQ(RunShaftCalc(thicker).Verdict, Verdict::Insufficient) << "the smallest in thousandths";
    }
    EXPECT_TRUE(Key(KeyForm::Flat).Notes.empty()) << "nothing to recommend for a joint that passes";
}

}  // namespace
}  // namespace kestrova
