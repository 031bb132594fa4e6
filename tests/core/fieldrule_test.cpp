#include "core/fieldrule.h"

#include <gtest/gtest.h>

#include <ostream>

namespace kestrova {
namespace {

struct RuleCase {
    FieldRule Rule;
    const char* Text;
    bool Accepted;
};

void PrintTo(const RuleCase& c, std::ostream* os)
{
    *os << static_cast<int>(c.Rule) << " \"" << c.Text << '"';
}

class FieldRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(FieldRules, AcceptOrReject)
{
    EXPECT_EQ(SatisfiesRule(GetParam().Rule, GetParam().Text), GetParam().Accepted);
}

constexpr auto NonNegative = FieldRule::NonNegative;
constexpr auto Positive = FieldRule::Positive;
constexpr auto Whole = FieldRule::WholeAtLeastOne;
constexpr auto Unit = FieldRule::UnitInterval;

INSTANTIATE_TEST_SUITE_P(
    Cases, FieldRules,
    ::testing::Values(RuleCase{NonNegative, "0", true}, RuleCase{NonNegative, "-0", true},
                      RuleCase{NonNegative, "-0.1", false}, RuleCase{NonNegative, " 12 ", true},
                      RuleCase{Positive, "0", false}, RuleCase{Positive, "-0", false},
                      RuleCase{Positive, "1e-45", true}, RuleCase{Positive, "1e-50", false},
                      RuleCase{Positive, "3.4e38", true}, RuleCase{Positive, "1e39", false},
                      RuleCase{Whole, "14", true}, RuleCase{Whole, "14.0", true}, RuleCase{Whole, "1.4E1", true},
                      RuleCase{Whole, "14.5", false}, RuleCase{Whole, "15.5", false}, RuleCase{Whole, "0", false},
                      RuleCase{Whole, "-3", false}, RuleCase{Whole, "1", true}, RuleCase{Whole, "32767", true},
                      RuleCase{Whole, "32768", false}, RuleCase{Whole, "1e39", false},
                      RuleCase{Unit, "1", true}, RuleCase{Unit, "1.01", false}, RuleCase{Unit, "0", false},
                      RuleCase{Unit, "0.0000001", true}, RuleCase{Unit, "1.00000001", true},  // rounds to 1
                      RuleCase{Unit, "-0.5", false}));

}  // namespace
}  // namespace kestrova
