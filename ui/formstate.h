#pragma once

#include <cstdint>

namespace kestrova {

// The state the three pages share, kept by the window for its whole life.
// The selectors and Alpha change only through the pages' option handlers;
// BadInput through the validation of the input fields.
struct FormState {
    bool BadInput = false;  // the most recent field validation rejected its field
    std::int16_t SplineConnIndex = 0;
    std::int16_t SplineUseIndex = 2;
    std::int16_t SplineHeatIndex = 2;
    std::int16_t KeyConnIndex = 0;
    std::int16_t KeyLoadIndex = 2;
    float Alpha = 0.7F;
};

}  // namespace kestrova
