#include "format.h"

#include "calculations.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace kestrova::reference {

std::string FormatThousandths(float value, char separator)
{
    if (std::isnan(value))
        throw Fault{CalcErrorKind::InvalidOperation};
    if (std::isinf(value))
        throw Fault{CalcErrorKind::Overflow};
    // A single times 1000 is exact in double (24 + 10 significant bits), so
    // round() sees the exact value and takes its halves away from zero.
    const double thousandths = std::round(static_cast<double>(value) * 1000.0);
    char text[64];
    char* const end = text + sizeof text;
    if (!(std::fabs(thousandths) < 1e18)) {
        // A single this large is a whole number: its exact digits, then the
        // separator and 000.
        char* const last = std::to_chars(text, end, static_cast<double>(value), std::chars_format::fixed, 0).ptr;
        return std::string(text, last) + separator + "000";
    }
    auto digits = static_cast<std::uint64_t>(std::fabs(thousandths));
    char* first = end;
    for (int i = 0; i < 3; ++i) {
        *--first = static_cast<char>('0' + digits % 10);
        digits /= 10;
    }
    *--first = separator;
    do {
        *--first = static_cast<char>('0' + digits % 10);
        digits /= 10;
    } while (digits != 0);
    if (thousandths < 0)
        *--first = '-';
    return std::string(first, end);
}

}  // namespace kestrova::reference
