#pragma once

#include "calculations/key/key.h"
#include "calculations/key/keymargins.h"
#include "calculations/shaft/shaft.h"
#include "calculations/spline/spline.h"

namespace kestrova::cli {

// The enumerators of the result records by their names in core, as the
// output table writes them.
const char* OutcomeName(SplineOutcome outcome) noexcept;
const char* OutcomeName(KeyOutcome outcome) noexcept;
const char* OutcomeName(ShaftOutcome outcome) noexcept;
const char* VerdictName(Verdict verdict) noexcept;
const char* GoverningName(GoverningStress governing) noexcept;

}  // namespace kestrova::cli
