#pragma once

#include "core/sheet.h"
#include "shaft.h"

namespace kestrova {

// The sheet of a shaft run whose outcome is DiameterEstimated or
// StressComputed. A run refused for its geometry gets its choices and given
// data, with the refusal message as the conclusion and no steps. Numbers are
// written as sheetnumbers.h says; no sheet of a finite result throws.
Sheet ShaftSheet(const ShaftInput& input, const ShaftResult& result, const InputTexts& typed = {},
                 SheetExtent extent = SheetExtent::Whole);

}  // namespace kestrova
