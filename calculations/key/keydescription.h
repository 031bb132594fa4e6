#pragma once

#include "core/description.h"
#include "key.h"

#include <array>

namespace kestrova {

inline constexpr std::array<FieldDescription, 10> KeyFields{{
    // name, member, caption, unit, start text, rule, message, meaning,
    // spoken name, within, caption label, unit label, read with, hint
    {"Text14", "Torque", "扭矩", "N.m", "202", FieldRule::NonNegative, "请输入合适的扭矩!", "transmitted torque T",
     nullptr, nullptr, "Label24", "Label23"},
    {"Text13", "ShaftDiameter", "轴的直径", "mm", "30", FieldRule::Positive, "请输入合适的直径!", "shaft diameter d",
     nullptr, nullptr, "Label22", "Label28"},
    {"Text12", "WorkingHeight", "工作高度", "mm", "3", FieldRule::Positive, "请输入合适的工作高度!",
     "working height k; flat and Woodruff keys", nullptr, nullptr, "Label21", "Label20", nullptr, "键与轮毂的接触高度"},
    {"Text11", "WorkingLength", "工作长度", "mm", "25", FieldRule::Positive, "请输入合适的工作长度!",
     "working length l", nullptr, nullptr, "Label19", "Label18"},
    {"Text10", "KeyWidth", "键宽", "mm", "6", FieldRule::Positive, "请输入合适的键宽!",
     "key width b; flat, Woodruff and taper keys", nullptr, nullptr, "Label17", "Label16"},
    {"Text9", "FaceWidth", "工作面宽度", "mm", "20", FieldRule::Positive, "请输入合适的工作面宽度!",
     "working-face width t; tangential key", nullptr, nullptr, "Label15", "Label14"},
    {"Text16", "Chamfer", "倒角", "mm", "1", FieldRule::NonNegative, "请输入合适的倒角!", "chamfer c; tangential key",
     nullptr, nullptr, "Label29", "Label30"},
    {"Text8", "UserAllowCrush", "[σp]=", "MPa", "200", FieldRule::Positive, "请输入合适的许用挤压应力!",
     "your allowable crushing stress [σp]; read only with UserAllowables 1", "许用挤压应力 [σp] MPa", nullptr,
     "Label31", "Label25", "UserAllowables"},
    {"Text19", "UserAllowShear", "[τ] =", "MPa", "100", FieldRule::Positive, "请输入合适的许用剪切应力!",
     "your allowable shear stress [τ]; read only with UserAllowables 1", "许用剪切应力 [τ] MPa", nullptr, "Label40",
     "Label41", "UserAllowables"},
    {"HandbookAllow", "HandbookAllowCrush", "取值", "MPa", "100", FieldRule::Positive, "请输入合适的许用挤压应力!",
     "the [σp] taken within the line's range of 机械设计 表 6-2; read only with AllowableSource 1",
     "按材料查表的许用挤压应力 [σp] MPa", nullptr, "LabelHandbook", "LabelHandbookUnit", "AllowableSource"},
}};

inline constexpr std::array<FieldTarget<KeyInput>, 10> KeyTargets{{
    {"Torque", &KeyInput::Torque},
    {"ShaftDiameter", &KeyInput::ShaftDiameter},
    {"WorkingHeight", &KeyInput::WorkingHeight},
    {"WorkingLength", &KeyInput::WorkingLength},
    {"KeyWidth", &KeyInput::KeyWidth},
    {"FaceWidth", &KeyInput::FaceWidth},
    {"Chamfer", &KeyInput::Chamfer},
    {"UserAllowCrush", &KeyInput::UserAllowCrush},
    {"UserAllowShear", &KeyInput::UserAllowShear},
    {"HandbookAllowCrush", &KeyInput::HandbookAllowCrush},
}};
static_assert(TargetsMatch(KeyFields, KeyTargets));

// Each key form enables the sizes its formulas read, and the shear stress
// with its allowable where it computes one. The Woodruff key reads what the
// flat key reads. The form sets Text19 whatever the check box says, so that
// the field's state is whatever the last of the two set.
inline constexpr std::array<ChoiceOption, 4> KeyFormOptions{{
    {"Option20", "平键", "Flat", 0, "flat key", "-Text9 -Text16 +Text12 +Text10 +Text19 +Text20"},
    {"Option19", "半圆键", "Woodruff", 1, "Woodruff key", "-Text9 -Text16 +Text12 +Text10 +Text19 +Text20"},
    {"Option11", "楔键", "Taper", 2, "taper key", "-Text9 -Text16 -Text12 +Text10 -Text19 -Text20"},
    {"Option12", "切向键", "Tangential", 3, "tangential key", "-Text10 -Text19 -Text20 -Text12 +Text9 +Text16"},
}};

// The connection's values are where its three crushing stresses start in
// KeyAllowTable, the load's values count within them.
inline constexpr std::array<ChoiceOption, 2> KeyConnectionOptions{{
    {"Option17", "静联接", "0", 0, "static connection"},
    {"Option16", "动联接", "3", 3, "sliding connection"},
}};

inline constexpr std::array<ChoiceOption, 3> KeyLoadOptions{{
    {"Option14", "静载", "1", 1, "static load"},
    {"Option13", "轻微冲击", "2", 2, "light shock"},
    {"Option15", "冲击", "3", 3, "shock"},
}};

inline constexpr std::array<ChoiceOption, 2> KeyAllowableOptions{{
    {nullptr, nullptr, "0", 0, "not ticked", "-Text8 -Text19 +Frame10 +Frame11"},
    {nullptr, nullptr, "1", 1, "ticked", "+Text8 +Text19 -Frame10 -Frame11"},
}};

// Where [σp] comes from when the user gives none: the built-in table, or
// the handbook's by the hub's material, with the value taken within its range.
inline constexpr std::array<ChoiceOption, 2> KeyAllowableSourceOptions{{
    {nullptr, nullptr, "0", 0, "the built-in table", "-HubMaterial -HandbookAllow"},
    {nullptr, nullptr, "1", 1, "机械设计 表 6-2 by HubMaterial, the value HandbookAllowCrush",
     "+HubMaterial +HandbookAllow"},
}};

inline constexpr std::array<ChoiceOption, 2> KeyHubOptions{{
    {"OptionSteel", "钢", "Steel", 0, "steel hub"},
    {"OptionCastIron", "铸铁", "CastIron", 1, "cast-iron hub"},
}};

inline constexpr std::array<ChoiceDescription, 6> KeyChoices{{
    {"Form", ChoiceKind::Enumeration, "Frame12", "键的形式", KeyFormOptions, 0, "key form"},
    {"KeyConnIndex", ChoiceKind::Selector, "Frame11", "联接方式", KeyConnectionOptions, 0, "type of connection"},
    {"KeyLoadIndex", ChoiceKind::Selector, "Frame10", "载荷性质", KeyLoadOptions, 1, "nature of the load"},
    {"UserAllowables", ChoiceKind::Flag, "Check2", "输入许用挤压和剪切应力", KeyAllowableOptions, 0,
     "UserAllowCrush and UserAllowShear replace the table"},
    {"AllowableSource", ChoiceKind::Flag, "CheckHandbook", "按材料查表", KeyAllowableSourceOptions, 0,
     "[σp] from 机械设计 表 6-2 by the hub's material instead of the built-in table; UserAllowables 1 comes first"},
    {"HubMaterial", ChoiceKind::Enumeration, "HubMaterial", "轮毂材料", KeyHubOptions, 0,
     "the hub's material, read with AllowableSource 1"},
}};

inline constexpr std::array<ResultDescription, 2> KeyResults{{
    {"Text18", "CrushStress", "挤压应力σp", "MPa", "Label35", "Label36"},
    {"Text20", "ShearStress", "剪切应力τ", "MPa", "Label43", "Label42"},
}};

// The key joint check: page 1.
inline constexpr CalculationDescription KeyDescription{
    "key", 1, KeyFields, KeyChoices, "-Text9 -Text16 -Text8 -Text19 -HubMaterial -HandbookAllow", "键", KeyResults};

// The input record starts with the page's selections, for code that fills
// in only what it changes.
static_assert(KeyInput{}.KeyConnIndex == KeyDescription.defaultWhole("KeyConnIndex")
              && KeyInput{}.KeyLoadIndex == KeyDescription.defaultWhole("KeyLoadIndex"));

}  // namespace kestrova
