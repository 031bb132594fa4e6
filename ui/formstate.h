#pragma once

#include "calculations/list.h"

#include <cstdint>

namespace kestrova {

// The state the three pages share, kept by the window for its whole life.
// The selectors and Alpha change only through the pages' option handlers;
// BadInput through the validation of the input fields.
struct FormState {
    bool BadInput = false;  // the most recent field validation rejected its field
    // The selections the pages start with.
    std::int16_t SplineConnIndex = SplineDescription.defaultWhole("SplineConnIndex");
    std::int16_t SplineUseIndex = SplineDescription.defaultWhole("SplineUseIndex");
    std::int16_t SplineHeatIndex = SplineDescription.defaultWhole("SplineHeatIndex");
    std::int16_t KeyConnIndex = KeyDescription.defaultWhole("KeyConnIndex");
    std::int16_t KeyLoadIndex = KeyDescription.defaultWhole("KeyLoadIndex");
    float Alpha = ShaftDescription.defaultNumber("Alpha");
};

}  // namespace kestrova
