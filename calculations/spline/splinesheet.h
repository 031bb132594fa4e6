#pragma once

#include "core/sheet.h"
#include "spline.h"

namespace kestrova {

// The sheet of a spline run whose outcome is Computed. A run refused for its
// geometry gets its choices and given data, with the refusal message as the
// conclusion and no steps. Numbers are written as sheetnumbers.h says; no
// sheet of a finite result throws.
Sheet SplineSheet(const SplineInput& input, const SplineResult& result, const InputTexts& typed = {},
                  SheetExtent extent = SheetExtent::Whole);

}  // namespace kestrova
