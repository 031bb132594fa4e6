#pragma once

#include "calculations/key/keydescription.h"
#include "calculations/shaft/shaftdescription.h"
#include "calculations/spline/splinedescription.h"

#include <array>

namespace kestrova {

// The three calculations, indexed by their page.
inline constexpr std::array<const CalculationDescription*, 3> Calculations{
    &SplineDescription, &KeyDescription, &ShaftDescription};

}  // namespace kestrova
