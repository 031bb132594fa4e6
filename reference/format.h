#pragma once

#include <string>

namespace kestrova::reference {

// A result as a result field shows it, "0.000": three decimals, halves
// rounded away from zero, the separator given. Raises Fault for NaN and the
// infinities.
std::string FormatThousandths(float value, char separator = '.');

}  // namespace kestrova::reference
