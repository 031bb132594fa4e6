#pragma once

// The allowable crushing stress [σp] of a static spline joint and the
// allowable pressure [p] of a sliding one: the table 花键连接的许用挤压应力、
// 许用压强 of the 机械设计 textbooks, by the joint, the conditions of use and
// manufacture and the heat treatment of the flanks. The two sources that
// give it with its ranges name neither the textbook's edition nor its table
// number; docs/standards.md says what each showed.
//
// The conditions count as the spline page counts them: 1 一般 (the table's
// 不良, poor), 2 中等, 3 良好. A sliding joint under load has no line for
// flanks that are not heat-treated: the table gives none.

#include "keyallowables.h"
#include "sources.h"

#include <array>
#include <cstdint>

namespace kestrova::standards {

inline constexpr const char* SplineAllowablesName = "花键连接的许用挤压应力、许用压强";

enum class SplineJoint { StaticJoint, SlidingUnloaded, SlidingLoaded };

struct SplineAllowableRow {
    SplineJoint Joint;
    std::int16_t SplineUseIndex;  // 1 一般 (不良), 2 中等, 3 良好
    bool HeatTreated;
    AllowableRange Range;  // MPa
};

struct SplineAllowableReading {
    SplineJoint Joint;
    std::int16_t SplineUseIndex;
    bool HeatTreated;
    Source From;
    AllowableRange Shown;
};

using enum SplineJoint;

inline constexpr auto SplineAllowableRows = std::to_array<SplineAllowableRow>({
    {StaticJoint, 1, false, {35, 50}},           {StaticJoint, 1, true, {40, 70}},
    {StaticJoint, 2, false, {60, 100}},          {StaticJoint, 2, true, {100, 140}},
    {StaticJoint, 3, false, {80, 120}},          {StaticJoint, 3, true, {120, 200}},
    {SlidingUnloaded, 1, false, {15, 20}},  {SlidingUnloaded, 1, true, {20, 35}},
    {SlidingUnloaded, 2, false, {20, 30}},  {SlidingUnloaded, 2, true, {30, 60}},
    {SlidingUnloaded, 3, false, {25, 40}},  {SlidingUnloaded, 3, true, {40, 70}},
    {SlidingLoaded, 1, true, {3, 10}},      {SlidingLoaded, 2, true, {5, 15}},
    {SlidingLoaded, 3, true, {10, 20}},
});

// Each source's line, as it writes it (ConnSharedKeys: 不良/中等/良好 and
// 热处理 or not; InventorSplinePressure: défavorable/moyenne/favorable,
// côtés trempés or not).
inline constexpr auto SplineAllowableReadings = std::to_array<SplineAllowableReading>({
    {StaticJoint, 1, false, ConnSharedKeys, {35, 50}},
    {StaticJoint, 1, true, ConnSharedKeys, {40, 70}},
    {StaticJoint, 2, false, ConnSharedKeys, {60, 100}},
    {StaticJoint, 2, true, ConnSharedKeys, {100, 140}},
    {StaticJoint, 3, false, ConnSharedKeys, {80, 120}},
    {StaticJoint, 3, true, ConnSharedKeys, {120, 200}},
    {SlidingUnloaded, 1, false, ConnSharedKeys, {15, 20}},
    {SlidingUnloaded, 1, true, ConnSharedKeys, {20, 35}},
    {SlidingUnloaded, 2, false, ConnSharedKeys, {20, 30}},
    {SlidingUnloaded, 2, true, ConnSharedKeys, {30, 60}},
    {SlidingUnloaded, 3, false, ConnSharedKeys, {25, 40}},
    {SlidingUnloaded, 3, true, ConnSharedKeys, {40, 70}},
    {SlidingLoaded, 1, true, ConnSharedKeys, {3, 10}},
    {SlidingLoaded, 2, true, ConnSharedKeys, {5, 15}},
    {SlidingLoaded, 3, true, ConnSharedKeys, {10, 20}},
    {StaticJoint, 1, false, InventorSplinePressure, {35, 50}},
    {StaticJoint, 1, true, InventorSplinePressure, {40, 70}},
    {StaticJoint, 2, false, InventorSplinePressure, {60, 100}},
    {StaticJoint, 2, true, InventorSplinePressure, {100, 140}},
    {StaticJoint, 3, false, InventorSplinePressure, {80, 120}},
    {StaticJoint, 3, true, InventorSplinePressure, {120, 200}},
    {SlidingUnloaded, 1, false, InventorSplinePressure, {15, 20}},
    {SlidingUnloaded, 1, true, InventorSplinePressure, {20, 35}},
    {SlidingUnloaded, 2, false, InventorSplinePressure, {20, 30}},
    {SlidingUnloaded, 2, true, InventorSplinePressure, {30, 60}},
    {SlidingUnloaded, 3, false, InventorSplinePressure, {25, 40}},
    {SlidingUnloaded, 3, true, InventorSplinePressure, {40, 70}},
    {SlidingLoaded, 1, true, InventorSplinePressure, {3, 10}},
    {SlidingLoaded, 2, true, InventorSplinePressure, {5, 15}},
    {SlidingLoaded, 3, true, InventorSplinePressure, {10, 20}},
});

// The row for a joint, conditions and flanks, or nullptr where the table holds none.
constexpr const SplineAllowableRow* FindSplineAllowable(SplineJoint joint, std::int16_t use, bool heatTreated)
{
    for (const SplineAllowableRow& row : SplineAllowableRows) {
        if (row.Joint == joint && row.SplineUseIndex == use && row.HeatTreated == heatTreated)
            return &row;
    }
    return nullptr;
}

}  // namespace kestrova::standards
