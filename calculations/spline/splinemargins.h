#pragma once

#include "core/margins.h"
#include "spline.h"

namespace kestrova {

// Margins of a computed spline check.
JointMargin SplineMargins(const SplineInput& input, const SplineResult& result);

}  // namespace kestrova
