#pragma once

#include <string_view>

namespace kestrova {

// What a numeric field text must satisfy, besides being numeric, when the user
// leaves the field. Comparisons are made on the single-precision value.
enum class FieldRule {
    NonNegative,      // x >= 0
    Positive,         // x > 0
    WholeAtLeastOne,  // a whole number from 1 to 32767, in any numeric notation
    UnitInterval,     // 0 < x <= 1
};

// Whether a numeric text satisfies the rule. A number too large for single
// precision (or, for a whole number, for 16 bits) cannot be entered into the
// calculation and does not satisfy any rule.
bool SatisfiesRule(FieldRule rule, std::string_view numericText, char decimalSeparator = '.');

}  // namespace kestrova
