#pragma once

#include "calcerror.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace kestrova {

// Floating-point faults are detected right after the expression that caused
// them and raised as CalcError, so no infinity or NaN ever reaches a result.

// NaN is an invalid operation, an infinity an overflow.
double Checked(double value);

// A zero divisor is a division by zero, or an invalid operation for 0 / 0.
double CheckedDivide(double numerator, double divisor);

// x raised to y, the one power operation the calculations use.
double CheckedPower(double base, double exponent);

// Rounds to single precision, as storing a value in a single does. A value
// that would round to infinity is an overflow.
float StoreSingle(double value);

// 16-bit integer arithmetic of the table indices; a result outside the type
// is an overflow.
std::int16_t AddInt16(std::int16_t a, std::int16_t b);
std::int16_t SubtractInt16(std::int16_t a, std::int16_t b);
std::int16_t MultiplyInt16(std::int16_t a, std::int16_t b);

// An entry of an allowable-stress table; an index outside it is out of range.
template <std::size_t Size>
std::int16_t TableEntry(const std::array<std::int16_t, Size>& table, std::int16_t index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= Size)
        throw CalcError(CalcErrorKind::IndexOutOfRange);
    return table[static_cast<std::size_t>(index)];
}

}  // namespace kestrova
