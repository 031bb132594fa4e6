#pragma once

#include "rowtexts.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace kestrova::cli {

// Whether the window would let the user leave the field of a column with a
// bad value: an enabled field is validated when it loses the focus, a
// disabled one never is, but the calculation converts its text all the same.
// A field the page keeps enabled but the row's options do not use (a
// bending moment under torsion alone) is Unused: the table may leave its
// column out or its cell empty, the start text then taken; any other text
// is judged as an enabled field's.
enum class FieldState { Enabled, Disabled, Unused };

inline FieldState EnabledWhen(bool enabled)
{
    return enabled ? FieldState::Enabled : FieldState::Disabled;
}

// Reads the cells of one row into the values of an input record, with the
// window's checks. A cell the window would reject is noted ("Torque: 请输入合适的
// 扭矩!") and the value is left 0; the row is then not calculated. So is a
// choice or flag cell that is none of its values, and a number the row uses
// whose column the table lacks, unless start values are allowed.
class RowChecker {
public:
    explicit RowChecker(const RowTexts& texts) : m_texts(texts) {}

    // The index of the cell's value among the column's values (0, with the
    // fault noted, for none). A selector cell may hold its value in any
    // numeric notation (6, 6.0, 0.70); enumerations and flags are exact.
    std::size_t option(std::size_t column);

    float number(std::size_t column, FieldState state);
    std::int16_t whole(std::size_t column, FieldState state);

    bool passed() const { return m_faults.empty(); }
    // Every fault of the row, in the order the window converts the fields.
    const std::string& faults() const { return m_faults; }

private:
    // The text the calculation reads: a disabled field left empty in the
    // table keeps the window's start text, as the window's field would.
    std::string_view textOf(std::size_t column, FieldState state) const;
    // False, with the fault noted, when the window would reject the cell.
    bool validate(std::size_t column, FieldState state);
    std::size_t selected(std::size_t column);
    void fault(std::size_t column, std::string_view message);

    const RowTexts& m_texts;
    std::string m_faults;
};

}  // namespace kestrova::cli
