#include "calculations/fieldrules.h"

#include "core/numbers.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace kestrova {
namespace {

// The window and the command-line tool both start from these texts, and the
// window never rejects a field it has not been given a bad value for.
TEST(FieldTable, InitialTextsSatisfyTheirRules)
{
    for (const FieldRuleRow& row : FieldRules) {
        SCOPED_TRACE(row.Name);
        EXPECT_TRUE(IsNumericText(row.InitialText));
        EXPECT_TRUE(SatisfiesRule(row.Rule, row.InitialText));
    }
}

TEST(FieldTable, EachMemberFeedsOneFieldOfItsPage)
{
    std::set<std::pair<int, std::string>> seen;
    for (const FieldRuleRow& row : FieldRules) {
        EXPECT_TRUE(seen.emplace(row.Page, row.Member).second) << row.Name;
        EXPECT_EQ(FieldOfMember(row.Page, row.Member), &row);
    }
    EXPECT_EQ(FieldOfMember(0, "ShaftDiameter"), nullptr);
    EXPECT_EQ(FieldOfMember(2, "Torque")->Name, std::string("Text21"));
}

}  // namespace
}  // namespace kestrova
