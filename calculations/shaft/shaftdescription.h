#pragma once

#include "core/description.h"
#include "shaft.h"

#include <array>
#include <limits>

namespace kestrova {

inline constexpr std::array<FieldDescription, 10> ShaftFields{{
    // name, member, caption, unit, start text, rule, message, meaning,
    // spoken name, within, caption label, unit label
    {"Text21", "Torque", "扭矩", "N.m", "446", FieldRule::NonNegative, "请输入合适的扭矩!", "torque T", nullptr,
     nullptr, nullptr, nullptr},
    {"Text22", "BendingMoment", "弯矩", "N.m", "200", FieldRule::NonNegative, "请输入合适的弯矩!",
     "bending moment M; bending and torsion", nullptr, nullptr, nullptr, nullptr},
    {"Text25", "AllowFatigue", nullptr, "MPa", "200", FieldRule::Positive, "请输入合适的许用疲劳应力!",
     "allowable fatigue stress [σ-1]; bending and torsion", "许用疲劳应力 [σ-1] MPa", nullptr, nullptr, nullptr},
    {"Text27", "AllowTorsion", nullptr, "MPa", "45", FieldRule::Positive, "请输入合适的许用扭转应力!",
     "allowable torsional stress [τ]; torsion alone", "许用扭转应力 [τ] MPa", nullptr, nullptr, nullptr},
    {"Text24", "OuterDiameter", "外径", "mm", "40", FieldRule::Positive, "请输入合适的外径!",
     "outer diameter D; check only", nullptr, "Frame16", nullptr, nullptr},
    {"Text23", "InnerDiameter", "内径", "mm", "0", FieldRule::NonNegative, "请输入合适的内径!",
     "inner diameter d; hollow check only", nullptr, "Frame16", nullptr, nullptr},
    // After the fields of the window's first design: power and speed stand
    // in for the torque, A0 for [τ] in the torsion-only estimate.
    {"TextPower", "Power", "功率 P", "kW", "16", FieldRule::NonNegative, "请输入合适的功率!",
     "power P; torque from power and speed", nullptr, nullptr, nullptr, nullptr},
    {"TextSpeed", "Speed", "转速 n", "r/min", "720", FieldRule::Positive, "请输入合适的转速!",
     "speed n; torque from power and speed", nullptr, nullptr, nullptr, nullptr},
    {"TextA0", "A0", nullptr, "", "118", FieldRule::Positive, "请输入合适的系数 A0!",
     "coefficient A0 of d >= A0 (P / n)^(1/3); torsion-only estimate by A0", "系数 A0", nullptr, nullptr, nullptr},
    // The α the user types, such as a textbook's 0.6 (pulsating) or 0.3 (constant).
    {"TextAlpha", "TypedAlpha", nullptr, "", "0.6", FieldRule::Positive, "请输入合适的应力校正系数!",
     "α typed; with Alpha Typed", "应力校正系数 α", nullptr, nullptr, nullptr},
}};

inline constexpr std::array<FieldTarget<ShaftInput>, 10> ShaftTargets{{
    {"Torque", &ShaftInput::Torque},
    {"BendingMoment", &ShaftInput::BendingMoment},
    {"AllowFatigue", &ShaftInput::AllowFatigue},
    {"AllowTorsion", &ShaftInput::AllowTorsion},
    {"OuterDiameter", &ShaftInput::OuterDiameter},
    {"InnerDiameter", &ShaftInput::InnerDiameter},
    {"Power", &ShaftInput::Power},
    {"Speed", &ShaftInput::Speed},
    {"A0", &ShaftInput::A0},
    {"TypedAlpha", &ShaftInput::TypedAlpha},
}};
static_assert(TargetsMatch(ShaftFields, ShaftTargets));

// An estimate writes the outer diameter it finds into Text24, which the
// user then cannot edit; the geometry group serves the check alone.
inline constexpr std::array<ChoiceOption, 2> ShaftModeOptions{{
    {"Option23", "轴径估算", "Estimate", 0, "estimate the diameter", "-Frame16 #Text24"},
    {"Option24", "工作应力计算", "Check", 1, "check the working stress", "+Frame16 ~Text24"},
}};

// Each basis enables its own allowable stress; the two options stand in a
// grid beside their fields, in no group of their own.
inline constexpr std::array<ChoiceOption, 2> ShaftBasisOptions{{
    {"Option27", "许用扭转应力[τ]", "TorsionOnly", 0, "torsion alone", "-Text25 +Text27"},
    {"Option28", "许用疲劳应力[σ-1]", "BendingAndTorsion", 1, "bending and torsion", "+Text25 -Text27"},
}};

inline constexpr std::array<ChoiceOption, 2> ShaftSectionOptions{{
    {"Option25", "实心圆轴", "Solid", 0, "solid", "-Text23"},
    {"Option26", "空心圆轴", "Hollow", 1, "hollow", "+Text23"},
}};

// The last option sets no number of its own: α is then the field's.
inline constexpr float AlphaOfTheField = std::numeric_limits<float>::quiet_NaN();
inline constexpr std::array<ChoiceOption, 4> ShaftAlphaOptions{{
    {"Option21", "对称循环变化", "1", 1.0F, "symmetric cycle", "-TextAlpha"},
    {"Option22", "脉动循环变化", "0.7", 0.7F, "pulsating cycle", "-TextAlpha"},
    {"Option18", "不变化", "0.65", 0.65F, "constant", "-TextAlpha"},
    {"OptionAlpha", "输入 α", "Typed", AlphaOfTheField, "the α typed (TypedAlpha)", "+TextAlpha"},
}};

// The α a run uses: the option's, or the field's for the typed option.
constexpr float ChosenAlpha(float option, float typed)
{
    return option != option ? typed : option;
}

// With power and speed the torque field shows the torque they give, 9550 P / n.
inline constexpr std::array<ChoiceOption, 2> ShaftLoadOptions{{
    {"OptionTorque", "扭矩", "Torque", 0, "the torque typed", "~Text21 -TextPower -TextSpeed"},
    {"OptionPower", "功率和转速", "PowerAndSpeed", 1, "T = 9550 P / n", "#Text21 +TextPower +TextSpeed"},
}};

// A0 folds [τ] and the units into one coefficient; [τ] stays for the check.
inline constexpr std::array<ChoiceOption, 2> ShaftEstimateByOptions{{
    {"OptionTau", "按 [τ]", "Stress", 0, "by the allowable stress [τ]", "-TextA0"},
    {"OptionA0", "按 A0", "Coefficient", 1, "by the coefficient A0", "+TextA0"},
}};

// Where the A0 of the estimate comes from: typed, as at start, or a value
// within the line of the textbook's table for the shaft's material, shown
// in the A0 field itself.
inline constexpr std::array<ChoiceOption, 2> ShaftAllowableSourceOptions{{
    {nullptr, nullptr, "0", 0, "A0 as typed", "-ShaftMaterial"},
    {nullptr, nullptr, "1", 1, "A0 within the line of 机械设计 表 15-3 for ShaftMaterial", "+ShaftMaterial"},
}};

inline constexpr std::array<ChoiceOption, 4> ShaftMaterialOptions{{
    {"OptionQ235", "Q235-A、20", "Q235A", 0, "no verified line"},
    {"OptionQ275", "Q275、35", "Q275", 1, "no verified line"},
    {"Option45", "45", "C45", 2, "A0 103~126"},
    {"Option40Cr", "40Cr、35SiMn、38SiMnMo、3Cr13", "40Cr", 3, "A0 97~112"},
}};

inline constexpr std::array<ChoiceDescription, 8> ShaftChoices{{
    // The job's group has no caption on screen.
    {"Mode", ChoiceKind::Enumeration, "Frame18", "", ShaftModeOptions, 0, "job"},
    {"Basis", ChoiceKind::Enumeration, nullptr, nullptr, ShaftBasisOptions, 0, "strength basis"},
    {"Section", ChoiceKind::Enumeration, "Frame16", "几何尺寸", ShaftSectionOptions, 0, "section; check only"},
    {"Alpha", ChoiceKind::Selector, "Frame17", "转应力变化性质", ShaftAlphaOptions, 1,
     "stress-variation factor; bending and torsion"},
    {"Load", ChoiceKind::Enumeration, nullptr, nullptr, ShaftLoadOptions, 0, "torque, or power and speed"},
    {"EstimateBy", ChoiceKind::Enumeration, nullptr, nullptr, ShaftEstimateByOptions, 0,
     "torsion-only estimate by [τ] or by A0"},
    {"AllowableSource", ChoiceKind::Flag, "CheckShaftHandbook", "按材料查表", ShaftAllowableSourceOptions, 0,
     "A0 within the line of 机械设计 表 15-3 for the shaft's material; read with EstimateBy Coefficient"},
    {"ShaftMaterial", ChoiceKind::Enumeration, "ShaftMaterial", "轴的材料", ShaftMaterialOptions, 2,
     "the shaft's material, read with AllowableSource 1"},
}};

inline constexpr std::array<ResultDescription, 1> ShaftResults{{
    {"Text26", "WorkingStress", "工作应力", "MPa"},
}};

// The shaft estimate and check: page 2.
inline constexpr CalculationDescription ShaftDescription{
    "shaft", 2, ShaftFields, ShaftChoices, "-Frame16 #Text24 -Text23 -Text25 -TextPower -TextSpeed -TextA0 -TextAlpha -ShaftMaterial", "轴", ShaftResults};

// The input record starts with the page's selections, for code that fills
// in only what it changes.
static_assert(ShaftInput{}.Alpha == ShaftDescription.defaultNumber("Alpha")
              && static_cast<float>(ShaftInput{}.Material) == ShaftDescription.defaultNumber("ShaftMaterial"));

}  // namespace kestrova
