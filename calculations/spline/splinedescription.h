#pragma once

#include "core/description.h"
#include "spline.h"

#include <array>

namespace kestrova {

inline constexpr std::array<FieldDescription, 10> SplineFields{{
    // name, member, caption, unit, start text, rule, message, meaning,
    // spoken name, within, caption label, unit label
    {"Text1", "Torque", "扭矩", "N.m", "446.3", FieldRule::NonNegative, "请输入合适的扭矩!", "transmitted torque T",
     nullptr, nullptr, nullptr, nullptr},
    {"Text2", "TeethCount", "齿数", "", "14", FieldRule::WholeAtLeastOne, "请输入合适的齿数!", "number of teeth z",
     nullptr, nullptr, nullptr, nullptr},
    {"Text3", "Module", "模数", "", "1.5", FieldRule::Positive, "请输入合适的模数!", "module m; involute form",
     nullptr, nullptr, nullptr, nullptr},
    {"Text4", "WorkingLength", "工作长度", "mm", "30", FieldRule::Positive, "请输入合适的工作长度!",
     "working length l of the teeth", nullptr, nullptr, nullptr, nullptr},
    {"Text5", "MajorDiameter", "大径", "mm", "22.5", FieldRule::Positive, "请输入合适的大径!",
     "major diameter D; rectangular form", nullptr, nullptr, nullptr, nullptr},
    {"Text6", "MinorDiameter", "小径", "mm", "20", FieldRule::Positive, "请输入合适的小径!",
     "minor diameter d; rectangular form", nullptr, nullptr, nullptr, nullptr},
    {"Text15", "Chamfer", "倒角", "mm", "0.2", FieldRule::NonNegative, "请输入合适的倒角!",
     "chamfer C; rectangular form", nullptr, nullptr, nullptr, nullptr},
    {"Text28", "LoadFactor", "载荷不均匀系数", "", "0.75", FieldRule::UnitInterval, "请输入合适的载荷不均匀系数!",
     "load non-uniformity coefficient", nullptr, nullptr, nullptr, nullptr},
    {"Text7", "UserAllowCrush", nullptr, "MPa", "100", FieldRule::Positive, "请输入合适的许用挤压应力!",
     "your allowable crushing stress [σp]; read only with UserAllowable 1", "许用挤压应力 [σp] MPa", nullptr, nullptr,
     "Label13", "UserAllowable"},
    {"SplineHandbookAllow", "HandbookAllowCrush", "取值", "MPa", "100", FieldRule::Positive, "请输入合适的许用挤压应力!",
     "the [σp] taken within the line's range of the table 花键连接的许用挤压应力、许用压强; read only with AllowableSource 1",
     "按表查取的许用挤压应力 [σp] MPa", nullptr, "LabelSplineHandbook", "LabelSplineHandbookUnit", "AllowableSource"},
}};

inline constexpr std::array<FieldTarget<SplineInput>, 10> SplineTargets{{
    {"Torque", &SplineInput::Torque},
    {"TeethCount", nullptr, &SplineInput::TeethCount},
    {"Module", &SplineInput::Module},
    {"WorkingLength", &SplineInput::WorkingLength},
    {"MajorDiameter", &SplineInput::MajorDiameter},
    {"MinorDiameter", &SplineInput::MinorDiameter},
    {"Chamfer", &SplineInput::Chamfer},
    {"LoadFactor", &SplineInput::LoadFactor},
    {"UserAllowCrush", &SplineInput::UserAllowCrush},
    {"HandbookAllowCrush", &SplineInput::HandbookAllowCrush},
}};
static_assert(TargetsMatch(SplineFields, SplineTargets));

inline constexpr std::array<ChoiceOption, 2> SplineFormOptions{{
    {"Option1", "渐开线花键", "Involute", 0, "involute", "+Text3 -Text5 -Text6 -Text15"},
    {"Option2", "矩形花键", "Rectangular", 1, "rectangular", "-Text3 +Text5 +Text6 +Text15"},
}};

// The connection type's values are where its block of six starts in
// SplineAllowTable, the other two selectors' values count within a block.
inline constexpr std::array<ChoiceOption, 3> SplineConnectionOptions{{
    {"Option4", "静联接", "0", 0, "static"},
    {"Option3", "无载荷动联接", "6", 6, "sliding without load"},
    {"Option5", "有载荷动联接", "12", 12, "sliding under load"},
}};

inline constexpr std::array<ChoiceOption, 3> SplineUseOptions{{
    {"Option7", "一般", "1", 1, "ordinary"},
    {"Option8", "中等", "2", 2, "medium"},
    {"Option6", "良好", "3", 3, "good"},
}};

inline constexpr std::array<ChoiceOption, 2> SplineHeatOptions{{
    {"Option10", "未经热处理", "1", 1, "not heat-treated"},
    {"Option9", "经热处理", "2", 2, "heat-treated"},
}};

// The user's own allowable stress replaces the table, so the table's
// selections are locked while the box is ticked.
inline constexpr std::array<ChoiceOption, 2> SplineAllowableOptions{{
    {nullptr, nullptr, "0", 0, "not ticked", "-Text7 +Frame3 +Frame4 +Frame5"},
    {nullptr, nullptr, "1", 1, "ticked", "+Text7 -Frame3 -Frame4 -Frame5"},
}};

// Where [σp] comes from when the user gives none: the built-in table, or the
// handbook's line for the page's conditions, with the value taken within it.
inline constexpr std::array<ChoiceOption, 2> SplineAllowableSourceOptions{{
    {nullptr, nullptr, "0", 0, "the built-in table", "-SplineHandbookAllow"},
    {nullptr, nullptr, "1", 1, "the table 花键连接的许用挤压应力、许用压强, the value HandbookAllowCrush",
     "+SplineHandbookAllow"},
}};

inline constexpr std::array<ChoiceDescription, 6> SplineChoices{{
    {"Form", ChoiceKind::Enumeration, "Frame2", "花键的形式", SplineFormOptions, 0, "spline form"},
    {"SplineConnIndex", ChoiceKind::Selector, "Frame3", "联接方式", SplineConnectionOptions, 0, "connection type"},
    {"SplineUseIndex", ChoiceKind::Selector, "Frame4", "使用和制造情况", SplineUseOptions, 1,
     "conditions of use and manufacture"},
    {"SplineHeatIndex", ChoiceKind::Selector, "Frame5", "齿面热处理情况", SplineHeatOptions, 1,
     "heat treatment of the tooth flanks"},
    {"UserAllowable", ChoiceKind::Flag, "Check1", "输入许用挤压应力   [σp]=", SplineAllowableOptions, 0,
     "UserAllowCrush replaces the table"},
    {"AllowableSource", ChoiceKind::Flag, "CheckSplineHandbook", "按表查取", SplineAllowableSourceOptions, 0,
     "[σp] from the table 花键连接的许用挤压应力、许用压强 instead of the built-in one; UserAllowable 1 comes first"},
}};

inline constexpr std::array<ResultDescription, 1> SplineResults{{
    {"Text17", "CrushStress", "挤压应力", "MPa"},
}};

// The spline joint check: page 0.
inline constexpr CalculationDescription SplineDescription{
    "spline", 0, SplineFields, SplineChoices, "-Text5 -Text6 -Text15 -Text7 -SplineHandbookAllow", "花键", SplineResults};

// The input record starts with the page's selections, for code that fills
// in only what it changes.
static_assert(SplineInput{}.SplineConnIndex == SplineDescription.defaultWhole("SplineConnIndex")
              && SplineInput{}.SplineUseIndex == SplineDescription.defaultWhole("SplineUseIndex")
              && SplineInput{}.SplineHeatIndex == SplineDescription.defaultWhole("SplineHeatIndex"));

}  // namespace kestrova
