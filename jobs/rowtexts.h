#pragma once

#include "jobdefinition.h"

#include "core/sheet.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace kestrova::cli {

// The texts of a job's input columns for one row of the table: a cell where
// the table has the column, the window's start value where it has not.
// Whether the table has each column is known too: a number the row uses
// needs its column, unless the user allowed the start values.
class RowTexts {
public:
    static constexpr std::size_t MaxColumns = 24;

    explicit RowTexts(std::span<const InputColumn> columns);
    // Points into its own map of typed texts.
    RowTexts(const RowTexts&) = delete;
    RowTexts& operator=(const RowTexts&) = delete;

    // Back to the start values, for the next row of the table.
    void reset();
    void set(std::size_t column, std::string_view text) { m_texts[column] = text; }

    // The table has this column.
    void markGiven(std::size_t column) { m_given[column] = true; }
    bool given(std::size_t column) const { return m_given[column]; }
    // Numbers without a column take their start values (--defaults).
    void allowDefaults() { m_defaultsAllowed = true; }
    bool defaultsAllowed() const { return m_defaultsAllowed; }

    std::string_view operator[](std::size_t column) const { return m_texts[column]; }
    const InputColumn& column(std::size_t index) const { return m_columns[index]; }

    // Every input by its member name, as typed: what a calculation sheet
    // shows. Kept from row to row, so that a long table does not build the
    // map anew for every row; it changes with the next call.
    const InputTexts& typed() const;

private:
    std::span<const InputColumn> m_columns;
    std::array<std::string_view, MaxColumns> m_texts{};
    std::array<bool, MaxColumns> m_given{};
    bool m_defaultsAllowed = false;
    mutable InputTexts m_typed;
    std::array<std::string*, MaxColumns> m_typedTexts{};  // by column, into m_typed
};

}  // namespace kestrova::cli
