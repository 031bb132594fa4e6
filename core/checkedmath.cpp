#include "checkedmath.h"

#include <cmath>
#include <limits>

namespace kestrova {

namespace {

// Values from here up round to infinity in single precision: halfway between
// the largest single, (2 - 2^-23) * 2^127, and 2^128, the tie going to the
// even neighbour 2^128.
const double SingleOverflowThreshold = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);

std::int16_t NarrowInt16(int value)
{
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
        throw CalcError(CalcErrorKind::Overflow);
    return static_cast<std::int16_t>(value);
}

}  // namespace

double Checked(double value)
{
    if (std::isnan(value))
        throw CalcError(CalcErrorKind::InvalidOperation);
    if (std::isinf(value))
        throw CalcError(CalcErrorKind::Overflow);
    return value;
}

double CheckedDivide(double numerator, double divisor)
{
    if (divisor == 0.0)
        throw CalcError(numerator == 0.0 ? CalcErrorKind::InvalidOperation : CalcErrorKind::DivisionByZero);
    return Checked(numerator / divisor);
}

double CheckedPower(double base, double exponent)
{
    return Checked(std::pow(base, exponent));
}

float StoreSingle(double value)
{
    if (std::fabs(Checked(value)) >= SingleOverflowThreshold)
        throw CalcError(CalcErrorKind::Overflow);
    return static_cast<float>(value);
}

std::int16_t AddInt16(std::int16_t a, std::int16_t b)
{
    return NarrowInt16(a + b);
}

std::int16_t SubtractInt16(std::int16_t a, std::int16_t b)
{
    return NarrowInt16(a - b);
}

std::int16_t MultiplyInt16(std::int16_t a, std::int16_t b)
{
    return NarrowInt16(a * b);
}

}  // namespace kestrova
