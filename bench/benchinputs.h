#pragma once

// Input records for the benchmark: a spread of the values engineers type,
// varied from record to record so that no run can be folded into a constant
// and the branches on options and selectors see a realistic mix. Every set
// holds InputCount records and is the same from run to run.

#include "calculations/key/key.h"
#include "calculations/shaft/shaft.h"
#include "calculations/spline/spline.h"

#include <cstddef>
#include <vector>

namespace kestrova::bench {

// A power of two, so that a loop can wrap its index with a mask.
inline constexpr std::size_t InputCount = 1024;

std::vector<SplineInput> SplineInputs(SplineForm form);
std::vector<KeyInput> KeyInputs(KeyForm form);
std::vector<ShaftInput> ShaftInputs(ShaftMode mode, ShaftBasis basis);

// Results as the result fields show them: stresses and diameters over
// several decades, with a few values exactly halfway between two thousandths.
std::vector<float> ResultValues();

}  // namespace kestrova::bench
