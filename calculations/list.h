#pragma once

#include "calculations/interference/interferencedescription.h"
#include "calculations/key/keydescription.h"
#include "calculations/shaft/shaftdescription.h"
#include "calculations/spline/splinedescription.h"

#include <array>
#include <cstddef>

namespace kestrova {

// The calculations of the program, in the order of the window's tabs: what
// the window's tabs and the jobs of its pages, the cross-page view of the
// fields (fieldrules.h) and the tests that cover every calculation
// enumerate. A calculation's check job of kestrova-calc is named as its
// description is.
inline constexpr std::array<const CalculationDescription*, 4> Calculations{
    &SplineDescription, &KeyDescription, &ShaftDescription, &InterferenceDescription};

// Each calculation's page is its place in the list.
static_assert([] {
    for (std::size_t page = 0; page < Calculations.size(); ++page)
        if (Calculations[page]->Page != static_cast<int>(page))
            return false;
    return true;
}());

}  // namespace kestrova
