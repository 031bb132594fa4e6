#pragma once

#include "core/numbers.h"

namespace kestrova::cli {

// The verdict by its enumerator's name in core, as the output table writes
// it. Each calculation's job names the enumerators of its own result record
// (OutcomeName), in namespace kestrova, where a job's row finds them by
// their type.
const char* VerdictName(Verdict verdict) noexcept;

}  // namespace kestrova::cli
