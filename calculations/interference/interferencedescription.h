#pragma once

#include "fittables.h"
#include "interference.h"

#include "core/description.h"

#include <array>
#include <string_view>

namespace kestrova {

inline constexpr std::array<FieldDescription, 18> InterferenceFields{{
    // name, member, caption, unit, start text, rule, message, meaning, spoken name, within, caption label,
    // unit label, read with, hint
    {"IfTorque", "Torque", "扭矩", "N.m", "500", FieldRule::NonNegative, "请输入合适的扭矩!", "transmitted torque T"},
    {"IfAxialForce", "AxialForce", "轴向力", "N", "0", FieldRule::NonNegative, "请输入合适的轴向力!",
     "axial force Fx carried with the torque"},
    {"IfDiameter", "FitDiameter", "结合直径", "mm", "50", FieldRule::Positive, "请输入合适的结合直径!",
     "fit diameter d, over 3 up to 500 mm"},
    {"IfHubDiameter", "HubDiameter", "轮毂外径", "mm", "100", FieldRule::Positive, "请输入合适的轮毂外径!",
     "hub outer diameter da"},
    {"IfBore", "ShaftBore", "空心轴内径", "mm", "0", FieldRule::NonNegative, "请输入合适的空心轴内径!",
     "bore di of a hollow shaft, 0 for a solid one"},
    {"IfLength", "FitLength", "结合长度", "mm", "60", FieldRule::Positive, "请输入合适的结合长度!", "fit length lf"},
    {"IfHubModulus", "HubModulus", "轮毂弹性模量", "MPa", "210000", FieldRule::Positive, "请输入合适的弹性模量!",
     "hub's modulus of elasticity Ea"},
    {"IfHubPoisson", "HubPoisson", "轮毂泊松比", "", "0.3", FieldRule::UnitInterval, "请输入合适的泊松比!",
     "hub's Poisson's ratio νa"},
    {"IfHubYield", "HubYield", "轮毂屈服强度", "MPa", "355", FieldRule::Positive, "请输入合适的屈服强度!",
     "hub's yield strength σsa"},
    {"IfShaftModulus", "ShaftModulus", "轴弹性模量", "MPa", "210000", FieldRule::Positive, "请输入合适的弹性模量!",
     "shaft's modulus of elasticity Ei"},
    {"IfShaftPoisson", "ShaftPoisson", "轴泊松比", "", "0.3", FieldRule::UnitInterval, "请输入合适的泊松比!",
     "shaft's Poisson's ratio νi"},
    {"IfShaftYield", "ShaftYield", "轴屈服强度", "MPa", "355", FieldRule::Positive, "请输入合适的屈服强度!",
     "shaft's yield strength σsi"},
    {"IfFriction", "Friction", "摩擦因数", "", "0.12", FieldRule::Positive, "请输入合适的摩擦因数!",
     "friction coefficient μ of the joint as assembled"},
    {"IfHubRoughness", "HubRoughness", "孔表面 Ra", "µm", "1.6", FieldRule::NonNegative,
     "请输入合适的表面粗糙度!", "Ra of the hub's bore; press-in only", "孔表面粗糙度 Ra 微米", nullptr, nullptr,
     nullptr, nullptr, "轮毂孔的表面粗糙度，压入法计入压平量"},
    {"IfShaftRoughness", "ShaftRoughness", "轴表面 Ra", "µm", "0.8", FieldRule::NonNegative,
     "请输入合适的表面粗糙度!", "Ra of the shaft; press-in only", "轴表面粗糙度 Ra 微米", nullptr, nullptr,
     nullptr, nullptr, "轴的表面粗糙度，压入法计入压平量"},
    {"IfHubExpansion", "HubExpansion", "轮毂线胀系数", "10^-6/°C", "11", FieldRule::Positive,
     "请输入合适的线胀系数!", "hub's coefficient of expansion when heated αa; shrink fit only",
     "轮毂线胀系数 αa 10^-6/°C", nullptr, nullptr, nullptr, nullptr, "轮毂材料加热时的线膨胀系数"},
    {"IfClearance", "AssemblyClearance", "最小装配间隙", "mm", "0.05", FieldRule::NonNegative,
     "请输入合适的装配间隙!", "least clearance Δ the heated hub is assembled with; shrink fit only"},
    {"IfRoomTemperature", "RoomTemperature", "环境温度", "°C", "20", FieldRule::NonNegative,
     "请输入合适的环境温度!", "room temperature t0; shrink fit only"},
}};

inline constexpr std::array<FieldTarget<InterferenceInput>, 18> InterferenceTargets{{
    {"Torque", &InterferenceInput::Torque},
    {"AxialForce", &InterferenceInput::AxialForce},
    {"FitDiameter", &InterferenceInput::FitDiameter},
    {"HubDiameter", &InterferenceInput::HubDiameter},
    {"ShaftBore", &InterferenceInput::ShaftBore},
    {"FitLength", &InterferenceInput::FitLength},
    {"HubModulus", &InterferenceInput::HubModulus},
    {"HubPoisson", &InterferenceInput::HubPoisson},
    {"HubYield", &InterferenceInput::HubYield},
    {"ShaftModulus", &InterferenceInput::ShaftModulus},
    {"ShaftPoisson", &InterferenceInput::ShaftPoisson},
    {"ShaftYield", &InterferenceInput::ShaftYield},
    {"Friction", &InterferenceInput::Friction},
    {"HubRoughness", &InterferenceInput::HubRoughness},
    {"ShaftRoughness", &InterferenceInput::ShaftRoughness},
    {"HubExpansion", &InterferenceInput::HubExpansion},
    {"AssemblyClearance", &InterferenceInput::AssemblyClearance},
    {"RoomTemperature", &InterferenceInput::RoomTemperature},
}};
static_assert(TargetsMatch(InterferenceFields, InterferenceTargets));

// Press-in needs the roughness for its allowance; heating the hub needs its
// expansion, the assembly clearance and the room's temperature.
inline constexpr std::array<ChoiceOption, 2> InterferenceAssemblyOptions{{
    {"OptionIfPressIn", "压入法", "PressIn", 0, "pressed in (longitudinal fit)",
     "+IfHubRoughness +IfShaftRoughness -IfHubExpansion -IfClearance -IfRoomTemperature"},
    {"OptionIfShrink", "温差法（加热轮毂）", "Shrink", 1, "shrunk on, the hub heated (transverse fit)",
     "-IfHubRoughness -IfShaftRoughness +IfHubExpansion +IfClearance +IfRoomTemperature"},
}};

// The fits of interference::InterferenceFits, in its order, by name; the number is the index.
inline constexpr std::array<ChoiceOption, interference::InterferenceFits.size()> InterferenceFitOptions{{
    {"OptionIfH7p6", "H7/p6", "H7/p6", 0, "GB/T 1801 preferred fit"},
    {"OptionIfH7s6", "H7/s6", "H7/s6", 1, "GB/T 1801 preferred fit"},
    {"OptionIfH7u6", "H7/u6", "H7/u6", 2, "GB/T 1801 preferred fit"},
    {"OptionIfH6p5", "H6/p5", "H6/p5", 3, "GB/T 1801 fit"},
    {"OptionIfH7r6", "H7/r6", "H7/r6", 4, "GB/T 1801 fit"},
    {"OptionIfH7t6", "H7/t6", "H7/t6", 5, "GB/T 1801 fit"},
    {"OptionIfH8s7", "H8/s7", "H8/s7", 6, "GB/T 1801 fit"},
    {"OptionIfH8u7", "H8/u7", "H8/u7", 7, "GB/T 1801 fit"},
}};

constexpr bool FitOptionsFollowTheList()
{
    for (std::size_t i = 0; i < InterferenceFitOptions.size(); ++i)
        if (std::string_view(InterferenceFitOptions[i].Value) != interference::InterferenceFits[i].Name
            || InterferenceFitOptions[i].Number != static_cast<float>(i))
            return false;
    return true;
}
static_assert(FitOptionsFollowTheList());

inline constexpr std::array<ChoiceDescription, 2> InterferenceChoices{{
    {"Assembly", ChoiceKind::Enumeration, "FrameIfAssembly", "装配方法", InterferenceAssemblyOptions, 0,
     "how hub and shaft are assembled"},
    {"FitIndex", ChoiceKind::Enumeration, "IfFit", "选用配合", InterferenceFitOptions, 1,
     "the base-hole fit judged; every suitable fit is listed whatever is chosen"},
}};

// The interference fit: page 3.
inline constexpr CalculationDescription InterferenceDescription{
    "interference", 3, InterferenceFields, InterferenceChoices, "-IfHubExpansion -IfClearance -IfRoomTemperature",
    "过盈联接"};

static_assert(InterferenceInput{}.FitIndex == InterferenceDescription.defaultWhole("FitIndex"));

}  // namespace kestrova
