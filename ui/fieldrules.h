#pragma once

#include "core/fieldrule.h"

#include <array>

namespace kestrova {

// The twenty-four input fields: the page that holds each one, the rule its
// value must satisfy when the user leaves it, and the message of a rejection.
struct FieldRuleRow {
    const char* Name;
    int Page;  // 0 spline, 1 key, 2 shaft
    FieldRule Rule;
    const char* Message;
};

inline constexpr std::array<FieldRuleRow, 24> FieldRules{{
    // name     page  rule                          message
    {"Text1", 0, FieldRule::NonNegative, "请输入合适的扭矩!"},
    {"Text2", 0, FieldRule::WholeAtLeastOne, "请输入合适的齿数!"},
    {"Text3", 0, FieldRule::Positive, "请输入合适的模数!"},
    {"Text4", 0, FieldRule::Positive, "请输入合适的工作长度!"},
    {"Text5", 0, FieldRule::Positive, "请输入合适的大径!"},
    {"Text6", 0, FieldRule::Positive, "请输入合适的小径!"},
    {"Text15", 0, FieldRule::NonNegative, "请输入合适的倒角!"},
    {"Text28", 0, FieldRule::UnitInterval, "请输入合适的载荷不均匀系数!"},
    {"Text7", 0, FieldRule::Positive, "请输入合适的许用挤压应力!"},
    {"Text14", 1, FieldRule::NonNegative, "请输入合适的扭矩!"},
    {"Text13", 1, FieldRule::Positive, "请输入合适的直径!"},
    {"Text12", 1, FieldRule::Positive, "请输入合适的工作高度!"},
    {"Text11", 1, FieldRule::Positive, "请输入合适的工作长度!"},
    {"Text10", 1, FieldRule::Positive, "请输入合适的键宽!"},
    {"Text9", 1, FieldRule::Positive, "请输入合适的工作面宽度!"},
    {"Text16", 1, FieldRule::NonNegative, "请输入合适的倒角!"},
    {"Text8", 1, FieldRule::Positive, "请输入合适的许用挤压应力!"},
    {"Text19", 1, FieldRule::Positive, "请输入合适的许用剪切应力!"},
    {"Text21", 2, FieldRule::NonNegative, "请输入合适的扭矩!"},
    {"Text22", 2, FieldRule::NonNegative, "请输入合适的弯矩!"},
    {"Text24", 2, FieldRule::Positive, "请输入合适的外径!"},
    {"Text23", 2, FieldRule::NonNegative, "请输入合适的内径!"},
    {"Text27", 2, FieldRule::Positive, "请输入合适的许用扭转应力!"},
    {"Text25", 2, FieldRule::Positive, "请输入合适的许用疲劳应力!"},
}};

}  // namespace kestrova
