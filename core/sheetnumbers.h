#pragma once

// How the calculation sheets write their numbers: in ordinary notation, with
// U+2212 for a minus sign, never with an exponent letter; a magnitude outside
// 10^-9 … 10^9 (only extreme inputs give one) with six significant digits and
// the zeros that place them. A sheet is built for every
// computed run, however extreme its inputs, so none of these throws: a value
// without digits (an infinity from a user's allowable stress, say) is written
// as a sign.

#include "sheet.h"

#include <functional>
#include <optional>
#include <string>

namespace kestrova {

// A result the window shows (a stress, an estimated diameter): the window's
// FormatResult text, below 10^9.
std::string SheetResultText(float value);

// A margin or an intermediate: three decimals, rounded like FormatResult;
// below a thousandth four significant digits.
std::string SheetValueText(double value);

// An intermediate the calculation holds in single precision (dm, h): three
// decimals when they read back as the same single, otherwise the shortest
// text that does, so that the steps that take it can be redone from it.
std::string SheetSingleText(float value);

// The shortest plain text that reads back as the same single (140, 0.7), as
// the window shows a table value. Both zeros are written 0.
std::string SheetPlainNumber(float value);

// The value with exactly this many decimals (FormatResult's rounding).
std::string SheetDecimals(double value, int decimals);

// The value a number text of a sheet stands for; NaN for a text that is not one.
double SheetNumberValue(const std::string& text);

// The text of `value` with the fewest decimals at which `reproduces` holds:
// the step that gives the value, and the later steps that take it, redone
// from the printed numbers give what they print. Empty when there is none.
std::optional<std::string> ReproducingText(double value, const std::function<bool(const std::string&)>& reproduces);

// Whether a value redone from printed numbers gives the printed value to its
// last figure: within half a unit of it (the unit of 1000 for "446000", whose
// zeros hold the place).
bool Reproduces(double redone, const std::string& printed);

// Which way a margin is rounded: a utilisation and a shortest length up, a
// largest torque and a ratio of allowable to stress down, so that no printed
// margin promises more than the joint has; a stress to the nearest.
enum class Rounding { Nearest, Up, Down };

// Three decimals in fixed notation with a plain hyphen for a minus, however
// small or large the value, rounded as asked (to the nearest: halves away
// from zero): the batch tool's margin columns, on the same side as the sheet's.
std::string FixedThreeDecimals(double value, Rounding rounding = Rounding::Nearest);

// A figure compared with a limit (100 %, the given torque and length, the
// ratio 1, the allowable stress): three decimals rounded as asked, or as many
// more as it takes for the text to stand on the same side of the limit as the
// value.
std::string SheetMarginText(double value, double limit, Rounding rounding = Rounding::Nearest);

// A least or greatest value the sheet states (an estimated diameter): three
// decimals like a result, rounded as asked, so that a stated minimum is never
// below the value nor a maximum above it. A single that its three decimals
// read back as is taken as those decimals.
std::string SheetBoundText(float value, Rounding rounding);

// A figure that single rounding puts on the other side of its limit than
// the verdict: rounded as asked, with the decimals at which it no longer
// reads as the limit (30.0000004 for a length just over 30).
std::string SheetTieText(double value, double limit, Rounding rounding);

// Whether a capacity (a greatest torque, least = false; a least length,
// least = true) stands on the other side of the given value it is read against
// than the verdict: single rounding of the stress alone decides, a tie.
bool CapacityIsTie(double value, double limit, bool least, Verdict verdict);

// A capacity as the batch tool's column gives it: three decimals rounded to
// the safe side (a least value up, a greatest down), or, at a tie, the digits
// at which it no longer reads as its limit, as the sheet gives it.
std::string CapacityColumnText(double value, double limit, bool least, Verdict verdict);

// An input as a sheet shows it: its value, and the text as typed beside it
// when that text is not the value in ordinary decimal notation.
struct SheetInputNumber {
    std::string Value;  // "202"
    std::string Typed;  // "2.02e2", or empty
};

// The typed text itself when it is an ordinary decimal that reads back as the
// value the run used (446.30); otherwise the value's shortest plain text,
// with the typed text beside it unless there is none or the field was
// changed after the run.
SheetInputNumber SheetInput(const InputTexts& typed, const std::string& member, float value);

// The value of an input as its sheet prints it, which the margins are read
// against.
double SheetInputValue(const InputTexts& typed, const std::string& member, float value);

// A number put into a formula: a negative one, or one with a power of ten,
// in parentheses.
std::string Operand(const std::string& number);

}  // namespace kestrova
