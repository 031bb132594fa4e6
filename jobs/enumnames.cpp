#include "enumnames.h"

namespace kestrova::cli {

const char* VerdictName(Verdict verdict) noexcept
{
    return verdict == Verdict::Sufficient ? "Sufficient" : "Insufficient";
}

}  // namespace kestrova::cli
