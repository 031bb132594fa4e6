#include "calculations/list.h"

#include "calculations/key/key.h"
#include "core/numbers.h"
#include "calculations/spline/spline.h"

#include <gtest/gtest.h>

#include <cmath>

#include <array>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

namespace kestrova {
namespace {

// Control steps are read while compiling: a misspelt step fails the build.
static_assert([] {
    int count = 0;
    ForEachStep("+Text3 -Text5  #Text24 ~Text24", [&](const ControlStep&) { ++count; });
    return count == 4;
}());

class EachCalculation : public ::testing::TestWithParam<const CalculationDescription*> {};

// The batch tool reads a choice by its value text, the window stores its
// number: the two must be one value.
TEST_P(EachCalculation, ValueTextsAreTheOptionsNumbers)
{
    for (const ChoiceDescription& choice : GetParam()->Choices) {
        SCOPED_TRACE(choice.Member);
        ASSERT_LT(choice.Default, choice.Options.size());
        for (std::size_t i = 0; i < choice.Options.size(); ++i) {
            const ChoiceOption& option = choice.Options[i];
            SCOPED_TRACE(option.Value);
            // An option that takes its number from a field is named by a word.
            if (choice.Kind == ChoiceKind::Selector && std::isnan(option.Number))
                EXPECT_FALSE(IsNumericText(option.Value));
            else if (choice.Kind == ChoiceKind::Selector)
                EXPECT_EQ(TextToSingle(option.Value), option.Number);
            else
                EXPECT_EQ(option.Number, static_cast<float>(i));
            EXPECT_EQ(option.Name == nullptr, choice.Kind == ChoiceKind::Flag);
        }
    }
}

// Every name a step or the start state addresses is a field of the page, a
// choice's control, or a result field; names are unique across the page.
TEST_P(EachCalculation, StepsNameControlsOfThePage)
{
    const CalculationDescription& calculation = *GetParam();
    std::set<std::string> names;
    for (const FieldDescription& field : calculation.Fields)
        EXPECT_TRUE(names.insert(field.Name).second) << field.Name;
    for (const ResultDescription& result : calculation.Results)
        EXPECT_TRUE(names.insert(result.Name).second) << result.Name;
    for (const ChoiceDescription& choice : calculation.Choices) {
        if (choice.Control)
            names.insert(choice.Control);
        for (const ChoiceOption& option : choice.Options)
            if (option.Name) {
                EXPECT_TRUE(names.insert(option.Name).second) << option.Name;
            }
    }
    const auto check = [&](ControlSteps steps) {
        ForEachStep(steps, [&](const ControlStep& step) {
            EXPECT_TRUE(names.count(std::string(step.Control))) << step.Control;
        });
    };
    check(calculation.Start);
    for (const ChoiceDescription& choice : calculation.Choices)
        for (const ChoiceOption& option : choice.Options)
            check(option.Steps);
}

// A member names one field of the page, input or result: the window tests
// find a field by the member it shows.
TEST_P(EachCalculation, MembersNameOneFieldEach)
{
    std::set<std::string> members;
    for (const FieldDescription& field : GetParam()->Fields)
        EXPECT_TRUE(members.insert(field.Member).second) << field.Member;
    for (const ResultDescription& result : GetParam()->Results)
        EXPECT_TRUE(members.insert(result.Member).second) << result.Member;
}

INSTANTIATE_TEST_SUITE_P(Descriptions, EachCalculation, ::testing::ValuesIn(Calculations),
                         [](const auto& info) { return std::string(info.param->Name); });

// Every combination of the spline selectors lands inside its table, in the
// block of its connection type; and the key's selectors likewise.
TEST(Selectors, IndexTheirAllowableTables)
{
    std::set<int> reached;
    for (const ChoiceOption& conn : SplineConnectionOptions)
        for (const ChoiceOption& use : SplineUseOptions)
            for (const ChoiceOption& heat : SplineHeatOptions) {
                const int index = static_cast<int>(conn.Number) + 2 * (static_cast<int>(use.Number) - 1) +
                                  static_cast<int>(heat.Number);
                EXPECT_GT(index, static_cast<int>(conn.Number));
                EXPECT_LE(index, static_cast<int>(conn.Number) + 6);
                reached.insert(index);
            }
    EXPECT_EQ(reached.size(), SplineAllowTable.size() - 1);
    EXPECT_EQ(*reached.rbegin(), static_cast<int>(SplineAllowTable.size()) - 1);

    reached.clear();
    for (const ChoiceOption& conn : KeyConnectionOptions)
        for (const ChoiceOption& load : KeyLoadOptions)
            reached.insert(static_cast<int>(conn.Number + load.Number));
    EXPECT_EQ(reached, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

// Which fields take input for a choice of options, as the batch tool asks.
struct UseCase {
    const CalculationDescription* Calculation;
    std::vector<std::size_t> Chosen;
    std::vector<const char*> Taking;
    std::vector<const char*> NotTaking;
};

class FieldUse : public ::testing::TestWithParam<UseCase> {};

TEST_P(FieldUse, FollowsTheChosenOptions)
{
    const UseCase& c = GetParam();
    for (const char* field : c.Taking)
        EXPECT_TRUE(FieldTakesInput(*c.Calculation, c.Chosen, field)) << field;
    for (const char* field : c.NotTaking)
        EXPECT_FALSE(FieldTakesInput(*c.Calculation, c.Chosen, field)) << field;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FieldUse,
    ::testing::Values(
        // spline: form, connection, use, heat, own allowable, handbook
        UseCase{&SplineDescription, {0, 0, 1, 1, 0, 0}, {"Text1", "Text2", "Text3", "Text28"},
                {"Text5", "Text15", "Text7", "SplineHandbookAllow"}},
        UseCase{&SplineDescription, {1, 0, 1, 1, 1, 0}, {"Text5", "Text6", "Text15", "Text7"}, {"Text3"}},
        UseCase{&SplineDescription, {0, 0, 1, 1, 0, 1}, {"SplineHandbookAllow"}, {"Text7"}},
        // key: form, connection, load, own allowables, handbook, hub
        UseCase{&KeyDescription, {1, 0, 1, 0, 0, 0}, {"Text12", "Text10"},
                {"Text9", "Text16", "Text8", "Text19", "HandbookAllow"}},
        UseCase{&KeyDescription, {2, 0, 1, 1, 0, 0}, {"Text10", "Text8", "Text19"}, {"Text12", "Text9"}},
        UseCase{&KeyDescription, {3, 0, 1, 0, 0, 0}, {"Text9", "Text16"}, {"Text10", "Text12", "Text19"}},
        UseCase{&KeyDescription, {0, 0, 1, 0, 1, 1}, {"HandbookAllow"}, {"Text8", "Text19"}},
        // shaft: job, basis, section, variation, load, estimate by, A0 source, material
        UseCase{&ShaftDescription, {0, 0, 1, 1, 0, 0, 0, 2}, {"Text21", "Text22", "Text27"},
                {"Text24", "Text23", "Text25", "TextPower", "TextSpeed", "TextA0"}},
        UseCase{&ShaftDescription, {1, 1, 0, 1, 0, 0, 0, 2}, {"Text24", "Text25"}, {"Text23", "Text27"}},
        UseCase{&ShaftDescription, {1, 0, 1, 1, 0, 0, 0, 2}, {"Text24", "Text23"}, {"Text25"}},
        UseCase{&ShaftDescription, {0, 0, 0, 1, 1, 1, 1, 3}, {"TextPower", "TextSpeed", "TextA0", "Text27"}, {"Text21"}}));

TEST(Defaults, AreTheStartSelections)
{
    EXPECT_EQ(SplineDescription.defaultWhole("SplineUseIndex"), 2);
    EXPECT_EQ(KeyDescription.defaultWhole("KeyLoadIndex"), 2);
    EXPECT_EQ(ShaftDescription.defaultNumber("Alpha"), 0.7F);
    EXPECT_THROW(ShaftDescription.defaultWhole("Alpha"), std::logic_error);
    EXPECT_THROW(KeyDescription.defaultNumber("Alpha"), std::logic_error);
}

}  // namespace
}  // namespace kestrova
