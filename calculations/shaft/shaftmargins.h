#pragma once

#include "shaft.h"

#include <optional>

namespace kestrova {

// Margins of a computed shaft check, against [τ] (torsion) or [σ-1]
// (bending and torsion).
struct ShaftMargins {
    std::optional<double> AllowableRatio;      // allowable / working stress; empty: infinite, the stress is 0
    std::optional<double> UtilisationPercent;  // working / allowable × 100; empty: the allowable is not above 0
};

ShaftMargins ShaftCheckMargins(const ShaftInput& input, const ShaftResult& result);

}  // namespace kestrova
