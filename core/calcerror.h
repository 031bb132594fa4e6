#pragma once

#include <stdexcept>
#include <string>
#include <utility>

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
    explicit CalcError(CalcErrorKind kind) : std::runtime_error(DescribeCalcError(kind)), m_kind(kind) {}

    CalcErrorKind kind() const noexcept { return m_kind; }
    // The step it arose in (see InStep); null outside every step.
    const char* step() const noexcept { return m_step; }
    // Names the step it arose in, unless an inner step has already.
    void NameStep(const char* name) noexcept
    {
        if (m_step == nullptr)
            m_step = name;
    }

private:
    CalcErrorKind m_kind;
    const char* m_step = nullptr;
};

// Runs one step of a calculation: an error raised inside it names the step
// (a result's name, "CrushStress"), so that a table's row can say where its
// overflow arose; an inner step's name comes first. The window shows only
// the description, as before. The step is named on the error's way out:
// keeping a record of the step under way on the calculation's own path cost
// as much as the arithmetic of a short calculation.
template <typename Step>
decltype(auto) InStep(const char* name, Step&& step)
{
    try {
        return std::forward<Step>(step)();
    } catch (CalcError& error) {
        error.NameStep(name);
        throw;
    }
}

}  // namespace kestrova
