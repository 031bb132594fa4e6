#pragma once

#include "calculations/interference/interferencedescription.h"
#include "keydescription.h"
#include "shaftdescription.h"
#include "splinedescription.h"

#include <array>

namespace kestrova {

// The calculations, indexed by their page.
inline constexpr std::array<const CalculationDescription*, 4> Calculations{
    &SplineDescription, &KeyDescription, &ShaftDescription, &InterferenceDescription};

}  // namespace kestrova
