#pragma once

#include "calcerror.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kestrova {

// --- Numbers typed into a field -------------------------------------------
// A field text is numeric when, leading and trailing blanks aside, it is an
// optional sign, digits with at most one decimal separator (at least one digit
// in all) and an optional exponent (E or e, optional sign, digits). The
// separator is passed in, so the window can use the user's locale while this
// library keeps no locale state of its own.
bool IsNumericText(std::string_view text, char decimalSeparator = '.');

// Text to the nearest single-precision value. Throws CalcError: TypeMismatch
// for a text that is not numeric, Overflow for a value beyond single precision
// (never infinity). A value too small for single precision becomes zero.
float TextToSingle(std::string_view text, char decimalSeparator = '.');

// Text to a 16-bit integer: rounded to the nearest whole number, halves to the
// even one, then range-checked. Throws CalcError: TypeMismatch, or Overflow
// outside -32768 to 32767.
std::int16_t TextToInt16(std::string_view text, char decimalSeparator = '.');

// --- Numbers shown in a field ---------------------------------------------
// A result as a result field shows it, pattern "0.000": at least one digit
// before the separator, exactly three after, no grouping, a minus sign for a
// negative value. A value exactly halfway between two thousandths (such as
// 0.0625) rounds away from zero, to 0.063, as people round by hand. A value
// that rounds to zero shows as 0.000, without a sign. Throws CalcError for
// infinity (Overflow) and NaN (InvalidOperation).
std::string FormatResult(float value, char decimalSeparator = '.');

// The shortest plain text that reads back as the same single: digits alone
// for a whole number (140, 0). Used for table values shown back in a field
// and for a stress the chosen method does not compute.
std::string FormatPlain(float value, char decimalSeparator = '.');

// --- The conclusion of a strength check -----------------------------------
enum class Verdict { Sufficient, Insufficient };

struct VerdictColour {
    int Red;
    int Green;
    int Blue;
};

// A stress greater than its allowable stress is insufficient; an equal one
// passes. Both are compared as the single-precision values they are. Inline,
// as it closes every calculation.
inline Verdict JudgeStress(float stress, float allowable) noexcept
{
    return stress > allowable ? Verdict::Insufficient : Verdict::Sufficient;
}

const char* VerdictCaption(Verdict verdict) noexcept;
VerdictColour VerdictTextColour(Verdict verdict) noexcept;

}  // namespace kestrova
