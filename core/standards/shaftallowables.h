#pragma once

// The allowable torsional stress [τT] and the coefficient A0 of the torsion
// estimate d ≥ A0 ³√(P / n), by the shaft's material: the table 轴常用几种材料的
// [τT] 及 A0 值 of the textbook 机械设计 (濮良贵; 表 15-3 as one course-design
// script cites it). The sources found name no edition.
//
// A range stands only where two sources show it alike. Every reading is kept
// below, also those of the ranges left out, so that the tests show why each
// one is or is not built in; docs/standards.md lists the sources.
//
// A0 grows as [τT] falls: the table pairs the upper end of A0 with the lower
// end of [τT]. The larger A0 gives the larger diameter, so the upper end is
// the safe one, as the lower end is for [τT].

#include "keyallowables.h"
#include "sources.h"

#include <array>

namespace kestrova::standards {

inline constexpr const char* ShaftAllowablesName = "机械设计 表 15-3 轴常用几种材料的 [τT] 及 A0 值";

// The table's rows, each a group of materials.
enum class ShaftMaterial {
    Q235A20,    // Q235-A、20
    Q275And35,  // Q275、35
    Steel45,    // 45
    Cr40Group,  // 40Cr、35SiMn、38SiMnMo、3Cr13
};

// The two columns of the table.
enum class ShaftQuantity { AllowTorsion, Coefficient };

struct ShaftAllowableRow {
    ShaftMaterial Material;
    ShaftQuantity Quantity;
    AllowableRange Range;  // MPa for [τT]; A0 has no unit
};

struct ShaftAllowableReading {
    ShaftMaterial Material;
    ShaftQuantity Quantity;
    Source From;
    AllowableRange Shown;
};

using enum ShaftMaterial;
using enum ShaftQuantity;

inline constexpr auto ShaftAllowableRows = std::to_array<ShaftAllowableRow>({
    {Steel45, Coefficient, {103, 126}},
    {Cr40Group, Coefficient, {97, 112}},
});

inline constexpr auto ShaftAllowableReadings = std::to_array<ShaftAllowableReading>({
    // The whole table; each range from its lower end (the textbook writes A0
    // from the large end, 149~126, beside [τT] 15~25).
    {Q235A20, AllowTorsion, ShaftEngineMaterials, {15, 25}},
    {Q235A20, Coefficient, ShaftEngineMaterials, {126, 149}},
    {Q275And35, AllowTorsion, ShaftEngineMaterials, {20, 35}},
    {Q275And35, Coefficient, ShaftEngineMaterials, {112, 135}},
    {Steel45, AllowTorsion, ShaftEngineMaterials, {25, 45}},
    {Steel45, Coefficient, ShaftEngineMaterials, {103, 126}},
    {Cr40Group, AllowTorsion, ShaftEngineMaterials, {35, 55}},
    {Cr40Group, Coefficient, ShaftEngineMaterials, {97, 112}},
    // A formula catalogue that quotes A0 of 45 and of "40Cr 等合金钢".
    {Steel45, Coefficient, FormulaCatalogShafts, {103, 126}},
    {Cr40Group, Coefficient, FormulaCatalogShafts, {97, 112}},
});

// The row for a material and column, or nullptr where the table holds none.
constexpr const ShaftAllowableRow* FindShaftAllowable(ShaftMaterial material, ShaftQuantity quantity)
{
    for (const ShaftAllowableRow& row : ShaftAllowableRows) {
        if (row.Material == material && row.Quantity == quantity)
            return &row;
    }
    return nullptr;
}

}  // namespace kestrova::standards
