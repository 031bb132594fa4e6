#pragma once

#include "fieldrule.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace kestrova {

// The twenty-four input fields: the page that holds each one, the rule its
// value must satisfy when the user leaves it, and the message of a rejection.
// Alongside, the member of the page's input record that the field feeds, its
// unit and the text it shows at start, so that a program without the window
// reads the same quantities under the same rules.
struct FieldRuleRow {
    const char* Name;
    int Page;  // 0 spline, 1 key, 2 shaft
    FieldRule Rule;
    const char* Message;
    const char* Member;       // in SplineInput, KeyInput or ShaftInput
    const char* Unit;         // empty for a dimensionless quantity
    const char* InitialText;  // as program text, with a point
};

inline constexpr std::array<FieldRuleRow, 24> FieldRules{{
    // name     page  rule                          message                     member            unit   initial
    {"Text1", 0, FieldRule::NonNegative, "请输入合适的扭矩!", "Torque", "N.m", "446.3"},
    {"Text2", 0, FieldRule::WholeAtLeastOne, "请输入合适的齿数!", "TeethCount", "", "14"},
    {"Text3", 0, FieldRule::Positive, "请输入合适的模数!", "Module", "", "1.5"},
    {"Text4", 0, FieldRule::Positive, "请输入合适的工作长度!", "WorkingLength", "mm", "30"},
    {"Text5", 0, FieldRule::Positive, "请输入合适的大径!", "MajorDiameter", "mm", "22.5"},
    {"Text6", 0, FieldRule::Positive, "请输入合适的小径!", "MinorDiameter", "mm", "20"},
    {"Text15", 0, FieldRule::NonNegative, "请输入合适的倒角!", "Chamfer", "mm", "0.2"},
    {"Text28", 0, FieldRule::UnitInterval, "请输入合适的载荷不均匀系数!", "LoadFactor", "", "0.75"},
    {"Text7", 0, FieldRule::Positive, "请输入合适的许用挤压应力!", "UserAllowCrush", "MPa", "100"},
    {"Text14", 1, FieldRule::NonNegative, "请输入合适的扭矩!", "Torque", "N.m", "202"},
    {"Text13", 1, FieldRule::Positive, "请输入合适的直径!", "ShaftDiameter", "mm", "30"},
    {"Text12", 1, FieldRule::Positive, "请输入合适的工作高度!", "WorkingHeight", "mm", "3"},
    {"Text11", 1, FieldRule::Positive, "请输入合适的工作长度!", "WorkingLength", "mm", "25"},
    {"Text10", 1, FieldRule::Positive, "请输入合适的键宽!", "KeyWidth", "mm", "6"},
    {"Text9", 1, FieldRule::Positive, "请输入合适的工作面宽度!", "FaceWidth", "mm", "20"},
    {"Text16", 1, FieldRule::NonNegative, "请输入合适的倒角!", "Chamfer", "mm", "1"},
    {"Text8", 1, FieldRule::Positive, "请输入合适的许用挤压应力!", "UserAllowCrush", "MPa", "200"},
    {"Text19", 1, FieldRule::Positive, "请输入合适的许用剪切应力!", "UserAllowShear", "MPa", "100"},
    {"Text21", 2, FieldRule::NonNegative, "请输入合适的扭矩!", "Torque", "N.m", "446"},
    {"Text22", 2, FieldRule::NonNegative, "请输入合适的弯矩!", "BendingMoment", "N.m", "200"},
    {"Text24", 2, FieldRule::Positive, "请输入合适的外径!", "OuterDiameter", "mm", "40"},
    {"Text23", 2, FieldRule::NonNegative, "请输入合适的内径!", "InnerDiameter", "mm", "0"},
    {"Text27", 2, FieldRule::Positive, "请输入合适的许用扭转应力!", "AllowTorsion", "MPa", "45"},
    {"Text25", 2, FieldRule::Positive, "请输入合适的许用疲劳应力!", "AllowFatigue", "MPa", "200"},
}};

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
