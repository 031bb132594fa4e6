#pragma once

// What a sheet's drawing takes from the run, beyond which section it shows:
// the drawing of a spline has as many teeth as the run's z, a key is as wide
// against its shaft as b is against d, a hollow shaft's bore as d against D.
// A ratio is 0 where the run gives none (or none that can be drawn).

#include "key.h"
#include "shaft.h"
#include "spline.h"

namespace kestrova {

struct SheetDrawingData {
    int Teeth = 0;             // z of a spline
    double WidthRatio = 0;     // b / d of a flat, Woodruff or taper key
    double BoreRatio = 0;      // d / D of a hollow shaft, di / d of an interference fit's shaft
    double HubRatio = 0;       // d / da of an interference fit
};

SheetDrawingData SplineDrawingData(const SplineInput& input) noexcept;
SheetDrawingData KeyDrawingData(const KeyInput& input) noexcept;
SheetDrawingData ShaftDrawingData(const ShaftInput& input) noexcept;

}  // namespace kestrova
