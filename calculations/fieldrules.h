#pragma once

#include "list.h"
#include "core/fieldrule.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace kestrova {

// The input fields of every calculation in one list: the
// page that holds each one, the rule its value must satisfy when the user
// leaves it, and the message of a rejection; alongside, the member of the
// page's input record that the field feeds, its unit and the text it shows
// at start. A view of the calculations' descriptions, for the code that
// looks fields up across pages.
struct FieldRuleRow {
    const char* Name;
    int Page;  // 0 spline, 1 key, 2 shaft, 3 interference fit
    FieldRule Rule;
    const char* Message;
    const char* Member;       // in the page's input record
    const char* Unit;         // empty for a dimensionless quantity
    const char* InitialText;  // as program text, with a point
};

inline constexpr std::size_t FieldCount = [] {
    std::size_t count = 0;
    for (const CalculationDescription* calculation : Calculations)
        count += calculation->Fields.size();
    return count;
}();

inline constexpr std::array<FieldRuleRow, FieldCount> FieldRules = [] {
    std::array<FieldRuleRow, FieldCount> rows{};
    std::size_t at = 0;
    for (const CalculationDescription* calculation : Calculations)
        for (const FieldDescription& field : calculation->Fields)
            rows[at++] = {field.Name, calculation->Page, field.Rule, field.Message, field.Member, field.Unit,
                          field.InitialText};
    return rows;
}();

// The message of a field text that is not a number at all, whatever the field.
inline constexpr const char* NotNumericMessage = "请输入一个有效数值!";

// The index in FieldRules of the field of a page that feeds the given input
// member; FieldRules.size() for none. An index, not a pointer, so that it
// serves in constant expressions under the sanitizers too.
constexpr std::size_t FieldIndexOfMember(int page, std::string_view member)
{
    for (std::size_t i = 0; i < FieldRules.size(); ++i)
        if (FieldRules[i].Page == page && member == FieldRules[i].Member)
            return i;
    return FieldRules.size();
}

// The field of a page that feeds the given input member; nullptr for none.
constexpr const FieldRuleRow* FieldOfMember(int page, std::string_view member)
{
    const std::size_t index = FieldIndexOfMember(page, member);
    return index < FieldRules.size() ? &FieldRules[index] : nullptr;
}

}  // namespace kestrova
