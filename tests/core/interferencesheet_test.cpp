#include "calculations/interference/interferencedescription.h"
#include "calculations/interference/interferencesheet.h"

#include "core/sheetnumbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace kestrova {
namespace {

// The page as it starts, from its description.
InterferenceInput PageStart()
{
    InterferenceInput in;
    for (std::size_t i = 0; i < InterferenceTargets.size(); ++i)
        in.*InterferenceTargets[i].Single = TextToSingle(InterferenceFields[i].InitialText);
    in.Assembly = static_cast<InterferenceAssembly>(InterferenceDescription.defaultWhole("Assembly"));
    in.FitIndex = InterferenceDescription.defaultWhole("FitIndex");
    return in;
}

const SheetStep* StepOf(const Sheet& sheet, const std::string& symbol)
{
    const auto found = std::find_if(sheet.Steps.begin(), sheet.Steps.end(), [&](const SheetStep& step) {
        return step.Formula.rfind(symbol + " = ", 0) == 0;
    });
    return found == sheet.Steps.end() ? nullptr : &*found;
}

bool Gives(const Sheet& sheet, const std::string& symbol)
{
    return std::any_of(sheet.Given.begin(), sheet.Given.end(),
                       [&](const SheetQuantity& q) { return q.Symbol == symbol; });
}

// Each assembly shows the data it uses and the step it ends with: the
// press-in force after the roughness allowance, or the heating temperature.
TEST(InterferenceSheet, EachAssemblyShowsItsOwnDataAndLastStep)
{
    InterferenceInput in = PageStart();
    Sheet press = InterferenceSheet(in, RunInterferenceCheck(in));
    EXPECT_TRUE(Gives(press, "Raa"));
    EXPECT_FALSE(Gives(press, "αa"));
    ASSERT_NE(StepOf(press, "Fxi"), nullptr);
    EXPECT_EQ(StepOf(press, "Fxi")->Value, "105095.695");
    EXPECT_EQ(StepOf(press, "t"), nullptr);
    ASSERT_NE(StepOf(press, "2(Sa + Si)"), nullptr);
    EXPECT_EQ(StepOf(press, "2(Sa + Si)")->WithNumbers, "2(Sa + Si) = 2 × (1.6 × 1.6 + 1.6 × 0.8)");

    in.Assembly = InterferenceAssembly::Shrink;
    Sheet shrink = InterferenceSheet(in, RunInterferenceCheck(in));
    EXPECT_FALSE(Gives(shrink, "Raa"));
    EXPECT_TRUE(Gives(shrink, "αa"));
    EXPECT_EQ(StepOf(shrink, "Fxi"), nullptr);
    ASSERT_NE(StepOf(shrink, "t"), nullptr);
    EXPECT_EQ(StepOf(shrink, "2(Sa + Si)"), nullptr);
}

// The chosen fit against both bounds, the suitable fits, the verdict.
TEST(InterferenceSheet, ComparesTheChosenFitAndListsTheSuitableOnes)
{
    const InterferenceInput in = PageStart();
    const Sheet sheet = InterferenceSheet(in, RunInterferenceCheck(in));
    ASSERT_EQ(sheet.Comparisons.size(), 2U);
    EXPECT_EQ(sheet.Comparisons[0], "Ymin = 18 µm < δbmin = 18.908 µm");
    EXPECT_EQ(sheet.Comparisons[1], "Ymax = 59 µm ≤ δemax = 96.599 µm");
    EXPECT_EQ(sheet.Conclusion, "所选配合不满足要求!");
    EXPECT_EQ(sheet.Verdict, Verdict::Insufficient);
    EXPECT_NE(std::find(sheet.Notes.begin(), sheet.Notes.end(),
                        "过盈落在 δbmin 与 δemax 之间的标准配合（优先配合在前）：H7/u6 H7/t6 H8/u7。"),
              sheet.Notes.end());
}

// A load no fit carries without yielding is said so.
TEST(InterferenceSheet, WarnsWhereNoFitCanWork)
{
    InterferenceInput in = PageStart();
    in.Torque = 5000;
    const Sheet sheet = InterferenceSheet(in, RunInterferenceCheck(in));
    ASSERT_EQ(sheet.Warnings.size(), 1U);
    EXPECT_EQ(sheet.Warnings[0].rfind("δbmin 不小于 δemax", 0), 0U);
}

// A refused run keeps its data and names the refusal, with no steps.
TEST(InterferenceSheet, ARefusalConcludesWithItsReason)
{
    InterferenceInput in = PageStart();
    in.ShaftBore = 60;
    const Sheet sheet = InterferenceSheet(in, RunInterferenceCheck(in));
    EXPECT_EQ(sheet.Conclusion, "空心轴内径必须小于结合直径!");
    EXPECT_TRUE(sheet.Steps.empty());
    EXPECT_FALSE(sheet.Verdict);
    EXPECT_TRUE(Gives(sheet, "di"));
}

// The warnings alone, for a table, are the whole sheet's.
TEST(InterferenceSheet, WarningsAloneAreTheWholeSheets)
{
    InterferenceInput in = PageStart();
    in.Torque = 5000;
    const InterferenceResult r = RunInterferenceCheck(in);
    const InputTexts typed{{"Torque", "5e3"}};
    EXPECT_EQ(InterferenceSheet(in, r, typed, SheetExtent::Warnings).Warnings,
              InterferenceSheet(in, r, typed).Warnings);
    EXPECT_EQ(InterferenceSheet(in, r, typed).Warnings.size(), 2U);
}

}  // namespace
}  // namespace kestrova
