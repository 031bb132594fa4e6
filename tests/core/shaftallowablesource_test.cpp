// Where the shaft's torsion estimate takes A0 from: the user's value as
// ever, or a value within the textbook's line for the shaft's material;
// and what the sheet says of each.

#include "calculations/shaft/shaft.h"
#include "core/sheet.h"
#include "calculations/shaft/shaftsheet.h"

#include "workedexamples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace kestrova {
namespace {

using standards::ShaftMaterial;

// P = 16 kW, n = 720 r/min, estimated by A0 (the user's, or the table's).
ShaftInput ByA0(float a0, bool fromTable = false, ShaftMaterial material = ShaftMaterial::Steel45)
{
    ShaftInput in = examples::Shaft(ShaftMode::Estimate, ShaftBasis::TorsionOnly);
    in.Load = ShaftLoad::PowerAndSpeed;
    in.EstimateBy = ShaftEstimateBy::Coefficient;
    in.A0 = a0;
    in.A0FromTable = fromTable;
    in.Material = material;
    return in;
}

ShaftInput Changed(ShaftInput in, ShaftEstimateBy by, ShaftMode mode)
{
    in.EstimateBy = by;
    in.Mode = mode;
    return in;
}

struct SourceCase {
    const char* Name;
    ShaftInput Input;
    ShaftOutcome Outcome;
    const char* Shown;  // the diameter or the stress as the page shows it
};

void PrintTo(const SourceCase& c, std::ostream* os)
{
    *os << c.Name;
}

const SourceCase SourceCases[] = {
    {"TypedAsAtStart", ByA0(118), ShaftOutcome::DiameterEstimated, "33.175"},
    {"TypedOutsideEveryLine", ByA0(160), ShaftOutcome::DiameterEstimated, "44.983"},
    {"Steel45UpperEnd", ByA0(126, true), ShaftOutcome::DiameterEstimated, "35.424"},
    {"Steel45LowerEnd", ByA0(103, true), ShaftOutcome::DiameterEstimated, "28.958"},
    {"Cr40LowerEnd", ByA0(97, true, ShaftMaterial::Cr40Group), ShaftOutcome::DiameterEstimated, "27.271"},
    {"Cr40UpperEnd", ByA0(112, true, ShaftMaterial::Cr40Group), ShaftOutcome::DiameterEstimated, "31.488"},
    {"AboveTheLine", ByA0(126.5F, true), ShaftOutcome::NoHandbookValue, ""},
    {"BelowTheLine", ByA0(96.9F, true, ShaftMaterial::Cr40Group), ShaftOutcome::NoHandbookValue, ""},
    {"Q235LeftOut", ByA0(140, true, ShaftMaterial::Q235A20), ShaftOutcome::NoHandbookValue, ""},
    {"Q275LeftOut", ByA0(120, true, ShaftMaterial::Q275And35), ShaftOutcome::NoHandbookValue, ""},
    // The table gives A0 only: an estimate by [τ] (45 MPa) and a check (D = 40)
    // read no A0; T = 9550 × 16 / 720 = 212.222 N·m.
    {"EstimateByStressReadsNoA0",
     Changed(ByA0(140, true, ShaftMaterial::Q235A20), ShaftEstimateBy::AllowableStress, ShaftMode::Estimate),
     ShaftOutcome::DiameterEstimated, "28.676"},
    {"CheckReadsNoA0", Changed(ByA0(140, true, ShaftMaterial::Q235A20), ShaftEstimateBy::Coefficient, ShaftMode::Check),
     ShaftOutcome::StressComputed, "16.888"},
};

class ShaftAllowableSource : public ::testing::TestWithParam<SourceCase> {};

TEST_P(ShaftAllowableSource, TakesA0AsChosen)
{
    const SourceCase& c = GetParam();
    const ShaftResult r = RunShaftCalc(c.Input);
    ASSERT_EQ(r.Outcome, c.Outcome);
    if (r.Outcome == ShaftOutcome::DiameterEstimated) {
        EXPECT_EQ(FormatResult(r.OuterDiameter), c.Shown);
    }
    if (r.Outcome == ShaftOutcome::StressComputed) {
        EXPECT_EQ(FormatResult(r.WorkingStress), c.Shown);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ShaftAllowableSource, ::testing::ValuesIn(SourceCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ShaftHandbookRefusal, SaysTheRangeOrTheMissingLine)
{
    EXPECT_EQ(ShaftHandbookRefusal(ByA0(127, true)), "A0 取值须在 103~126 之内!");
    EXPECT_EQ(ShaftHandbookRefusal(ByA0(127, true, ShaftMaterial::Cr40Group)), "A0 取值须在 97~112 之内!");
    EXPECT_EQ(ShaftHandbookRefusal(ByA0(140, true, ShaftMaterial::Q235A20)),
              "机械设计 表 15-3 轴常用几种材料的 [τT] 及 A0 值中没有经两个来源核对的这一行，请取消按材料查表并输入系数 A0!");
}

bool Has(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool HasChoice(const Sheet& sheet, const std::string& name, const std::string& value)
{
    return std::any_of(sheet.Choices.begin(), sheet.Choices.end(),
                       [&](const SheetChoice& c) { return c.Group == name && c.Chosen == value; });
}

TEST(ShaftAllowableSheet, NamesTheTableTheLineAndTheValueTaken)
{
    const ShaftInput in = ByA0(120, true, ShaftMaterial::Steel45);
    const Sheet sheet = ShaftSheet(in, RunShaftCalc(in));
    EXPECT_TRUE(HasChoice(sheet, "A0 来源", "按材料查表"));
    EXPECT_TRUE(HasChoice(sheet, "轴的材料", "45"));
    EXPECT_TRUE(Has(sheet.Sources, "A0：按材料查表，机械设计 表 15-3 轴常用几种材料的 [τT] 及 A0 值（版次未经核对）中 45 的 "
                                   "103~126，取值 120；A0 越大估算直径越大，上限偏于安全。"));
    EXPECT_FALSE(Has(sheet.Sources, "A0：用户输入，计算书不核对其来源；教材按轴的材料列出 A0 的取值范围。"));
}

TEST(ShaftAllowableSheet, TheUsersA0IsTheUsers)
{
    const ShaftInput in = ByA0(118);
    const Sheet sheet = ShaftSheet(in, RunShaftCalc(in));
    EXPECT_FALSE(HasChoice(sheet, "A0 来源", "按材料查表"));
    EXPECT_TRUE(Has(sheet.Sources, "A0：用户输入，计算书不核对其来源；教材按轴的材料列出 A0 的取值范围。"));
}

TEST(ShaftAllowableSheet, ARefusedValueIsTheConclusion)
{
    const ShaftInput in = ByA0(140, true, ShaftMaterial::Q235A20);
    const Sheet sheet = ShaftSheet(in, RunShaftCalc(in));
    EXPECT_EQ(sheet.Conclusion, ShaftHandbookRefusal(in));
    EXPECT_TRUE(sheet.Steps.empty());
    EXPECT_TRUE(HasChoice(sheet, "轴的材料", "Q235-A、20"));
}

}  // namespace
}  // namespace kestrova
