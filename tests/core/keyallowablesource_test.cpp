// Where the key check takes [σp] from: the built-in table as ever, the
// handbook's line by the hub's material with a value within its range, or
// the user's own; and what the sheet says of each.

#include "calculations/key/key.h"
#include "core/sheet.h"
#include "calculations/key/keysheet.h"

#include "workedexamples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace kestrova {
namespace {

using standards::HubMaterial;

// The page as it starts, the handbook chosen with the given conditions.
KeyInput Handbook(HubMaterial hub, std::int16_t conn, std::int16_t load, float value)
{
    KeyInput in = examples::Key(KeyForm::Flat);
    in.HandbookAllowables = true;
    in.Hub = hub;
    in.KeyConnIndex = conn;
    in.KeyLoadIndex = load;
    in.HandbookAllowCrush = value;
    return in;
}

struct SourceCase {
    const char* Name;
    KeyInput Input;
    KeyOutcome Outcome;
    float AllowCrush;  // when computed
    float AllowShear;
    Verdict Expected;
};

void PrintTo(const SourceCase& c, std::ostream* os)
{
    *os << c.Name;
}

KeyInput OwnOverHandbook()
{
    KeyInput in = Handbook(HubMaterial::CastIron, 0, 2, 1);
    in.UserAllowables = true;
    in.UserAllowCrush = 250;
    in.UserAllowShear = 125;
    return in;
}

const SourceCase SourceCases[] = {
    // T = 202, d = 30, k = 3, l = 25: σp = 179.556 MPa, τ = 89.778 MPa.
    {"BuiltIn", examples::Key(KeyForm::Flat), KeyOutcome::Computed, 200, 100, Verdict::Sufficient},
    {"SteelLightShockLowerEnd", Handbook(HubMaterial::Steel, 0, 2, 100), KeyOutcome::Computed, 100, 100,
     Verdict::Insufficient},
    {"SteelLightShockUpperEnd", Handbook(HubMaterial::Steel, 0, 2, 120), KeyOutcome::Computed, 120, 100,
     Verdict::Insufficient},
    {"SlidingSteelShock", Handbook(HubMaterial::Steel, 3, 3, 30), KeyOutcome::Computed, 30, 60,
     Verdict::Insufficient},
    {"AboveTheRange", Handbook(HubMaterial::Steel, 0, 2, 121), KeyOutcome::NoHandbookValue, 0, 0,
     Verdict::Sufficient},
    {"BelowTheRange", Handbook(HubMaterial::Steel, 0, 2, 99.5f), KeyOutcome::NoHandbookValue, 0, 0,
     Verdict::Sufficient},
    {"SteelStaticLoadLeftOut", Handbook(HubMaterial::Steel, 0, 1, 125), KeyOutcome::NoHandbookValue, 0, 0,
     Verdict::Sufficient},
    {"CastIronLeftOut", Handbook(HubMaterial::CastIron, 0, 2, 50), KeyOutcome::NoHandbookValue, 0, 0,
     Verdict::Sufficient},
    {"OwnValuesComeFirst", OwnOverHandbook(), KeyOutcome::Computed, 250, 125, Verdict::Sufficient},
};

class KeyAllowableSource : public ::testing::TestWithParam<SourceCase> {};

TEST_P(KeyAllowableSource, TakesTheChosenAllowables)
{
    const SourceCase& c = GetParam();
    const KeyResult r = RunKeyCheck(c.Input);
    ASSERT_EQ(r.Outcome, c.Outcome);
    if (r.Outcome != KeyOutcome::Computed)
        return;
    EXPECT_EQ(FormatResult(r.CrushStress), "179.556");
    EXPECT_EQ(r.AllowCrush, c.AllowCrush);
    EXPECT_EQ(r.AllowShear, c.AllowShear);
    EXPECT_EQ(r.Verdict, c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyAllowableSource, ::testing::ValuesIn(SourceCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(KeyHandbookRefusal, SaysTheRangeOrTheMissingLine)
{
    EXPECT_EQ(KeyHandbookRefusal(Handbook(HubMaterial::Steel, 0, 2, 121)), "[σp] 取值须在 100~120 MPa 之内!");
    EXPECT_EQ(KeyHandbookRefusal(Handbook(HubMaterial::CastIron, 0, 2, 50)),
              "机械设计 表 6-2 键连接的许用挤压应力、许用压强中没有经两个来源核对的这一行，请输入许用应力或改用内置表!");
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

const std::string AboveHandbook = "[σp] = 200 MPa（内置表）高于机械设计表 6-2 钢制轮毂、静联接、轻微冲击的 100~120 MPa。";

// The built-in [σp] is warned of only where the handbook holds a line for a
// steel hub and the built-in value lies above it.
TEST(KeyAllowableSheet, WarnsWhereTheBuiltInValueLiesAboveTheSteelLine)
{
    const KeyInput start = examples::Key(KeyForm::Flat);
    const Sheet sheet = KeySheet(start, RunKeyCheck(start));
    EXPECT_TRUE(Has(sheet.Warnings, AboveHandbook));

    KeyInput sliding = start;  // the built-in [p] is the table's
    sliding.KeyConnIndex = 3;
    EXPECT_TRUE(KeySheet(sliding, RunKeyCheck(sliding)).Warnings.empty());

    KeyInput staticLoad = start;  // no line settled for it
    staticLoad.KeyLoadIndex = 1;
    EXPECT_TRUE(KeySheet(staticLoad, RunKeyCheck(staticLoad)).Warnings.empty());

    KeyInput own = start;  // the user's values are the user's
    own.UserAllowables = true;
    own.UserAllowCrush = 200;
    own.UserAllowShear = 100;
    EXPECT_FALSE(Has(KeySheet(own, RunKeyCheck(own)).Warnings, AboveHandbook));
}

TEST(KeyAllowableSheet, NamesTheHandbookLineAndTheValueTaken)
{
    const KeyInput in = Handbook(HubMaterial::Steel, 0, 2, 110);
    const Sheet sheet = KeySheet(in, RunKeyCheck(in));
    EXPECT_TRUE(HasChoice(sheet, "许用应力来源", "按材料查表"));
    EXPECT_TRUE(HasChoice(sheet, "轮毂材料", "钢"));
    EXPECT_TRUE(Has(sheet.Sources, "[σp]：按材料查表，机械设计 表 6-2 键连接的许用挤压应力、许用压强（版次未经核对）中"
                                   "钢制轮毂、静联接、轻微冲击的 100~120 MPa，取值 110 MPa。"));
    EXPECT_FALSE(Has(sheet.Warnings, AboveHandbook));
    ASSERT_FALSE(sheet.Allowables.empty());
    EXPECT_EQ(sheet.Allowables[0].Value, "110");
}

TEST(KeyAllowableSheet, ARefusedValueIsTheConclusion)
{
    const KeyInput in = Handbook(HubMaterial::CastIron, 0, 2, 50);
    const Sheet sheet = KeySheet(in, RunKeyCheck(in));
    EXPECT_EQ(sheet.Conclusion, KeyHandbookRefusal(in));
    EXPECT_TRUE(sheet.Allowables.empty());
}

}  // namespace
}  // namespace kestrova
