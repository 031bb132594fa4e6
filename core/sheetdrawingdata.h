#pragma once

// What a sheet's drawing takes from the run, beyond which section it shows:
// the drawing of a spline has as many teeth as the run's z, a key is as wide
// against its shaft as b is against d, a hollow shaft's bore as d against D.
// A ratio is 0 where the run gives none (or none that can be drawn).

namespace kestrova {

struct SheetDrawingData {
    int Teeth = 0;             // z of a spline
    double WidthRatio = 0;     // b / d of a flat, Woodruff or taper key
    double BoreRatio = 0;      // d / D of a hollow shaft, di / d of an interference fit's shaft
    double HubRatio = 0;       // d / da of an interference fit
};

// part / whole where both are finite and the part is a proper fraction of
// the whole; 0 otherwise.
double DrawingRatio(float part, float whole) noexcept;

}  // namespace kestrova
