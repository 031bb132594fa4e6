#pragma once

// The allowable crushing stress [σp] of a static key joint and the allowable
// pressure [p] of a sliding one, by the hub's material and the nature of the
// load: the table 键连接的许用挤压应力、许用压强 of the textbook 机械设计
// (chapter 6, 键、花键、无键连接和销连接, 表 6-2). The public transcriptions
// found do not name the edition.
//
// A row stands only where two sources show the same range. The readings of
// the rows that did not reach two agreeing sources are kept below as well, so
// that the tests show why each of them is left out; docs/standards.md lists
// every source and what it showed.

#include "sources.h"

#include <array>
#include <cstdint>

namespace kestrova::standards {

inline constexpr const char* KeyAllowablesName = "机械设计 表 6-2 键连接的许用挤压应力、许用压强";

enum class KeyJoint { Static, Sliding };
enum class HubMaterial { Steel, CastIron };

// A range of the table. Its single values (the sliding joint's [p]) are
// ranges whose ends are equal.
struct AllowableRange {
    float Lowest;
    float Highest;
};

constexpr bool operator==(AllowableRange a, AllowableRange b)
{
    return a.Lowest == b.Lowest && a.Highest == b.Highest;
}

// The load as the key page counts it: 1 static, 2 light shock, 3 shock.
struct KeyAllowableRow {
    KeyJoint Joint;
    HubMaterial Hub;
    std::int16_t KeyLoadIndex;
    AllowableRange Range;  // MPa
};

struct KeyAllowableReading {
    KeyJoint Joint;
    HubMaterial Hub;
    std::int16_t KeyLoadIndex;
    Source From;
    AllowableRange Shown;
};

using enum Source;
using enum KeyJoint;
using enum HubMaterial;

inline constexpr auto KeyAllowableRows = std::to_array<KeyAllowableRow>({
    {Static, Steel, 2, {100, 120}},
    {Sliding, Steel, 1, {50, 50}},
    {Sliding, Steel, 2, {40, 40}},
    {Sliding, Steel, 3, {30, 30}},
});

inline constexpr auto KeyAllowableReadings = std::to_array<KeyAllowableReading>({
    // The whole table: [σp] for steel and cast-iron hubs, [p] for steel.
    {Static, Steel, 1, KeyAllowablesTable, {125, 150}},
    {Static, Steel, 2, KeyAllowablesTable, {100, 120}},
    {Static, Steel, 3, KeyAllowablesTable, {60, 90}},
    {Static, CastIron, 1, KeyAllowablesTable, {70, 80}},
    {Static, CastIron, 2, KeyAllowablesTable, {50, 60}},
    {Static, CastIron, 3, KeyAllowablesTable, {30, 45}},
    {Sliding, Steel, 1, KeyAllowablesTable, {50, 50}},
    {Sliding, Steel, 2, KeyAllowablesTable, {40, 40}},
    {Sliding, Steel, 3, KeyAllowablesTable, {30, 30}},
    // Worked solutions that quote one line of the table.
    {Static, Steel, 2, KeyCheckWorkbook, {100, 120}},
    {Static, Steel, 2, DesignSolverKeys, {100, 120}},
    {Static, Steel, 2, FormulaCatalogShafts, {100, 120}},
    // A steel hub under static load read as 120 ~ 150 where the table's
    // transcription gives 125 ~ 150: the lower end is in doubt, so the row
    // is left out.
    {Static, Steel, 1, GearboxKeyCheck, {120, 150}},
    // Two programs that hold the sliding joint's [p] for steel.
    {Sliding, Steel, 1, ConnDesignPressure, {50, 50}},
    {Sliding, Steel, 2, ConnDesignPressure, {40, 40}},
    {Sliding, Steel, 3, ConnDesignPressure, {30, 30}},
    {Sliding, Steel, 1, ConnSharedKeys, {50, 50}},
    {Sliding, Steel, 2, ConnSharedKeys, {40, 40}},
    {Sliding, Steel, 3, ConnSharedKeys, {30, 30}},
});

// The row for a joint, hub and load, or nullptr where the table holds none.
constexpr const KeyAllowableRow* FindKeyAllowable(KeyJoint joint, HubMaterial hub, std::int16_t keyLoadIndex)
{
    for (const KeyAllowableRow& row : KeyAllowableRows) {
        if (row.Joint == joint && row.Hub == hub && row.KeyLoadIndex == keyLoadIndex)
            return &row;
    }
    return nullptr;
}

}  // namespace kestrova::standards
