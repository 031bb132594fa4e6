#include "core/numbers.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>

namespace kestrova {
namespace {

// One row per text: is it numeric, and what do the two conversions make of it.
// An empty optional marks a conversion that must throw the given kind.
struct TextCase {
    const char* Text;
    bool Numeric;
    std::optional<float> Single;
    std::optional<std::int16_t> Int16;
    CalcErrorKind SingleError = CalcErrorKind::TypeMismatch;
    CalcErrorKind Int16Error = CalcErrorKind::TypeMismatch;
};

const TextCase TextCases[] = {
    {"14", true, 14.0F, 14},
    {"14.0", true, 14.0F, 14},
    {"1.4E1", true, 14.0F, 14},
    {"1.4e+1", true, 14.0F, 14},
    {"  446.3  ", true, 446.3F, 446},
    {"\t7\t", true, 7.0F, 7},
    {"+5", true, 5.0F, 5},
    {"-3", true, -3.0F, -3},
    {"-0", true, -0.0F, 0},
    {".5", true, 0.5F, 0},
    {"5.", true, 5.0F, 5},
    {"14.5", true, 14.5F, 14},
    {"15.5", true, 15.5F, 16},
    {"-2.5", true, -2.5F, -2},
    {"0.7", true, 0.7F, 1},
    {"32767", true, 32767.0F, 32767},
    {"-32768", true, -32768.0F, -32768},
    {"32767.5", true, 32767.5F, std::nullopt, {}, CalcErrorKind::Overflow},
    {"32768", true, 32768.0F, std::nullopt, {}, CalcErrorKind::Overflow},
    {"-32769", true, -32769.0F, std::nullopt, {}, CalcErrorKind::Overflow},
    {"3.4028234e38", true, FLT_MAX, std::nullopt, {}, CalcErrorKind::Overflow},
    {"1e39", true, std::nullopt, std::nullopt, CalcErrorKind::Overflow, CalcErrorKind::Overflow},
    {"-1e39", true, std::nullopt, std::nullopt, CalcErrorKind::Overflow, CalcErrorKind::Overflow},
    {"1e999999999999", true, std::nullopt, std::nullopt, CalcErrorKind::Overflow, CalcErrorKind::Overflow},
    {"1e-50", true, 0.0F, 0},
    {"0.000000000000000000000000000000000000000000000000001", true, 0.0F, 0},
    {"1e-999999999999", true, 0.0F, 0},
    {"", false, std::nullopt, std::nullopt},
    {"   ", false, std::nullopt, std::nullopt},
    {"-", false, std::nullopt, std::nullopt},
    {"+", false, std::nullopt, std::nullopt},
    {".", false, std::nullopt, std::nullopt},
    {"1e", false, std::nullopt, std::nullopt},
    {"1e+", false, std::nullopt, std::nullopt},
    {"e5", false, std::nullopt, std::nullopt},
    {"1.2.3", false, std::nullopt, std::nullopt},
    {"1,5", false, std::nullopt, std::nullopt},
    {"1 5", false, std::nullopt, std::nullopt},
    {"--1", false, std::nullopt, std::nullopt},
    {"abc", false, std::nullopt, std::nullopt},
    {"12abc", false, std::nullopt, std::nullopt},
    {"inf", false, std::nullopt, std::nullopt},
    {"nan", false, std::nullopt, std::nullopt},
    {"0x10", false, std::nullopt, std::nullopt},
    {"1e5.5", false, std::nullopt, std::nullopt},
    {"\xEF\xBC\x91\xEF\xBC\x92", false, std::nullopt, std::nullopt},  // full-width "１２"
};

void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << '"' << c.Text << '"';
}

class TextConversion : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextConversion, TestAndConversionsAgree)
{
    const TextCase& c = GetParam();
    EXPECT_EQ(IsNumericText(c.Text), c.Numeric);

    if (c.Single) {
        const float value = TextToSingle(c.Text);
        EXPECT_EQ(value, *c.Single);
        EXPECT_EQ(std::signbit(value), std::signbit(*c.Single));
    } else {
        try {
            TextToSingle(c.Text);
            ADD_FAILURE() << "no error for the single conversion";
        } catch (const CalcError& e) {
            EXPECT_EQ(e.kind(), c.SingleError);
        }
    }

    if (c.Int16) {
        EXPECT_EQ(TextToInt16(c.Text), *c.Int16);
    } else {
        try {
            TextToInt16(c.Text);
            ADD_FAILURE() << "no error for the 16-bit conversion";
        } catch (const CalcError& e) {
            EXPECT_EQ(e.kind(), c.Int16Error);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, TextConversion, ::testing::ValuesIn(TextCases));

TEST(TextConversion, UsesTheSeparatorItIsGiven)
{
    EXPECT_TRUE(IsNumericText("1,5", ','));
    EXPECT_FALSE(IsNumericText("1.5", ','));
    EXPECT_EQ(TextToSingle("-1,25e1", ','), -12.5F);
}

TEST(TextConversion, RoundsToTheNearestSingle)
{
    // 16777217 lies halfway between two singles; the nearest even one is 2^24.
    EXPECT_EQ(TextToSingle("16777217"), 16777216.0F);
    EXPECT_EQ(TextToSingle("16777217.000001"), 16777218.0F);
    EXPECT_EQ(TextToSingle("0.1"), 0.1F);
}

struct FormatCase {
    float Value;
    const char* Shown;
};

const FormatCase FormatCases[] = {
    {0.0F, "0.000"},
    {-0.0F, "0.000"},
    {-2.5F, "-2.500"},
    {1234.5678F, "1234.568"},
    {0.0004F, "0.000"},
    {-0.0004F, "0.000"},
    {179.5556F, "179.556"},
    {36.7306F, "36.731"},
    {156.25F, "156.250"},
    {0.0625F, "0.063"},    // exactly halfway: away from zero
    {-0.0625F, "-0.063"},
    {2.1875F, "2.188"},
    {99.9995F, "99.999"},  // the single is just below the half
    {0.0005F, "0.001"},    // the single is just above the half
    {999.9375F, "999.938"},
    {123456789.0F, "123456792.000"},
    {-123456789.0F, "-123456792.000"},
    // Around the largest value still written digit by digit, the single
    // nearest 10^15, and the next one up; both whole, with exact digits.
    {999999986991104.0F, "999999986991104.000"},
    {1000000054099968.0F, "1000000054099968.000"},
    {-1000000054099968.0F, "-1000000054099968.000"},
    {FLT_MAX, "340282346638528859811704183484516925440.000"},
};

void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << c.Value << " -> " << c.Shown;
}

class FormatResultCases : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatResultCases, ShowsThreeDecimals)
{
    EXPECT_EQ(FormatResult(GetParam().Value), GetParam().Shown);
}

INSTANTIATE_TEST_SUITE_P(Values, FormatResultCases, ::testing::ValuesIn(FormatCases));

TEST(FormatResult, UsesTheSeparatorItIsGiven)
{
    EXPECT_EQ(FormatResult(89.957F, ','), "89,957");
    EXPECT_EQ(FormatResult(-0.0004F, ','), "0,000");
    EXPECT_EQ(FormatResult(-FLT_MAX, ','), "-340282346638528859811704183484516925440,000");
}

TEST(FormatResult, CarriesARoundedTieIntoANewDigit)
{
    EXPECT_EQ(FormatResult(9.9375F), "9.938");
    EXPECT_EQ(FormatResult(9.9995F), "10.000");  // the single is just above the half
}

TEST(FormatResult, RejectsValuesWithoutDigits)
{
    try {
        FormatResult(INFINITY);
        ADD_FAILURE();
    } catch (const CalcError& e) {
        EXPECT_EQ(e.kind(), CalcErrorKind::Overflow);
    }
    try {
        FormatResult(NAN);
        ADD_FAILURE();
    } catch (const CalcError& e) {
        EXPECT_EQ(e.kind(), CalcErrorKind::InvalidOperation);
    }
}

TEST(FormatPlain, ShortestText)
{
    EXPECT_EQ(FormatPlain(140.0F), "140");
    EXPECT_EQ(FormatPlain(0.0F), "0");
    EXPECT_EQ(FormatPlain(-0.0F), "0");
    EXPECT_EQ(FormatPlain(156.25F), "156.25");
    EXPECT_EQ(FormatPlain(0.7F), "0.7");
    EXPECT_EQ(FormatPlain(2.5F, ','), "2,5");
}

TEST(Verdict, EqualStressPasses)
{
    EXPECT_EQ(JudgeStress(140.0F, 140.0F), Verdict::Sufficient);
    EXPECT_EQ(JudgeStress(std::nextafter(140.0F, 200.0F), 140.0F), Verdict::Insufficient);
    EXPECT_EQ(JudgeStress(0.0F, 0.0F), Verdict::Sufficient);
    EXPECT_STREQ(VerdictCaption(Verdict::Sufficient), "强度足够!");
    EXPECT_STREQ(VerdictCaption(Verdict::Insufficient), "强度不够!");
    EXPECT_EQ(VerdictTextColour(Verdict::Sufficient).Blue, 255);
    EXPECT_EQ(VerdictTextColour(Verdict::Insufficient).Red, 255);
}

}  // namespace
}  // namespace kestrova
