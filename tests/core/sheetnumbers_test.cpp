#include "core/sheetnumbers.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace kestrova {
namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

TEST(SheetValueText, ThreeDecimalsWhereTheyMeanSomething)
{
    const struct {
        double Value;
        const char* Text;
    } cases[] = {
        {0, "0.000"},
        {21, "21.000"},
        {1.0666666666666667, "1.067"},
        {0.0625, "0.063"},  // halfway: away from zero, as FormatResult rounds
        {-0.0625, "-0.063"},
        {3707679.013617969, "3707679.014"},
        {0.001, "0.001"},
        {999999999.9994, "999999999.999"},
        // Below a thousandth or from 10^9 up: six significant digits.
        {6.4e-05, "6.40000E-05"},
        {-6.4e-05, "-6.40000E-05"},
        {97468836680.23112, "9.74688E+10"},
        {1e9, "1.00000E+09"},
        {1e300, "1.00000E+300"},
        {Infinity, "∞"},
        {-Infinity, "-∞"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SheetValueText(c.Value), c.Text) << c.Value;
}

// A result the window shows keeps the window's text, tiny values included;
// only magnitudes from 10^9 up go scientific.
TEST(SheetResultText, TheWindowsTextUpToABillion)
{
    EXPECT_EQ(SheetResultText(89.95714F), "89.957");
    EXPECT_EQ(SheetResultText(0.0004F), "0.000");
    EXPECT_EQ(SheetResultText(-2.5F), "-2.500");
    EXPECT_EQ(SheetResultText(2.02404e14F), "2.02404E+14");
    EXPECT_EQ(SheetResultText(std::numeric_limits<float>::max()), "3.40282E+38");
}

TEST(SheetInputText, TypedTextWhenItReadsBackAsTheValue)
{
    const InputTexts typed{
        {"Torque", "446.30"}, {"Module", "  1.5E0 "}, {"Chamfer", "0.3"}, {"Huge", "1E39"}, {"Blank", "   "},
    };
    EXPECT_EQ(SheetInputText(typed, "Torque", 446.3F), "446.30");
    EXPECT_EQ(SheetInputText(typed, "Module", 1.5F), "1.5E0");
    EXPECT_EQ(SheetInputText(typed, "Chamfer", 0.2F), "0.2") << "the field was edited after the run";
    EXPECT_EQ(SheetInputText(typed, "Huge", std::numeric_limits<float>::max()), "3.4028235e+38");
    EXPECT_EQ(SheetInputText(typed, "Blank", 7), "7");
    EXPECT_EQ(SheetInputText(typed, "Missing", 140), "140");
}

TEST(Operand, NegativeNumbersInParentheses)
{
    EXPECT_EQ(Operand("-1"), "(-1)");
    EXPECT_EQ(Operand("20"), "20");
    EXPECT_EQ(Operand("6.40000E-05"), "6.40000E-05");
}

}  // namespace
}  // namespace kestrova
