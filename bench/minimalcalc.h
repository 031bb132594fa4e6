#pragma once

// The calculations and the result format written as plainly as C++ allows,
// for the benchmark to measure the core against: the same formulas in the
// same order, the same roundings to single precision, the same faults raised
// at the same steps, one function per case and no helpers. Each takes the
// core's input record of its form and gives the core's result record.

#include "calculations/key/key.h"
#include "calculations/shaft/shaft.h"
#include "calculations/spline/spline.h"

#include <string>

namespace kestrova::bench {

SplineResult MinimalSplineInvolute(const SplineInput& in);
SplineResult MinimalSplineRectangular(const SplineInput& in);

KeyResult MinimalKeyFlat(const KeyInput& in);
KeyResult MinimalKeyTaper(const KeyInput& in);
KeyResult MinimalKeyTangential(const KeyInput& in);

ShaftResult MinimalShaftEstimateTorsion(const ShaftInput& in);
ShaftResult MinimalShaftEstimateCombined(const ShaftInput& in);
ShaftResult MinimalShaftCheckTorsion(const ShaftInput& in);
ShaftResult MinimalShaftCheckCombined(const ShaftInput& in);

std::string MinimalFormatResult(float value);

}  // namespace kestrova::bench
