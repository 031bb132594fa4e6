#pragma once

#include <stdexcept>
#include <string>

namespace kestrova {

// The kinds of run-time error a calculation can raise. Each one ends the
// program through the window's fatal-error path, which shows its description.
enum class CalcErrorKind {
    TypeMismatch,      // a field text that is not a number
    Overflow,          // a number or result too large for its type
    DivisionByZero,
    InvalidOperation,  // a floating-point operation without a defined result
    IndexOutOfRange,   // a table index outside the table
};

// The Chinese text the user sees for each kind of run-time error.
const char* DescribeCalcError(CalcErrorKind kind) noexcept;

class CalcError : public std::runtime_error {
public:
    explicit CalcError(CalcErrorKind kind)
        : std::runtime_error(DescribeCalcError(kind)), m_kind(kind) {}

    CalcErrorKind kind() const noexcept { return m_kind; }

private:
    CalcErrorKind m_kind;
};

}  // namespace kestrova
