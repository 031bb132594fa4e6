#pragma once

#include "core/description.h"
#include "core/sheet.h"

#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kestrova::cli {

class CsvWriter;
class RowTexts;

// How a column's cells are read.
enum class ColumnKind {
    Number,       // a field of the window: numeric test and the field's rule
    Enumeration,  // an enumerator name
    Flag,         // 0 or 1, a ticked check box
    Selector,     // one of the values that an option group of the window sets
};

// An input column: a member of the job's input record, by its name, with
// what the calculation's description says of it: a field's caption, unit,
// rule and start text, or a choice's values and start value.
struct InputColumn {
    std::string_view Name;
    ColumnKind Kind;
    std::string_view Default;  // what the window shows or selects at start
    std::string_view Meaning;
    std::span<const ChoiceOption> Values;     // enumerations, flags, selectors
    const FieldDescription* Field = nullptr;  // numbers
    // A number a table may leave out without --defaults: its start value
    // asks nothing of the calculation (a hub length's 0: no limit).
    bool MayBeLeftOut = false;
    const ChoiceDescription* Choice = nullptr;  // choices of the window's pages
    // A choice whose start value leaves the calculation as it was before the
    // choice existed: a table without it is told that it took its start only
    // where the run takes every start value (--defaults).
    bool QuietWhenLeftOut = false;
};

// The column of a number the user types, as its field describes it.
consteval InputColumn FieldColumn(const FieldDescription& field)
{
    return {field.Member, ColumnKind::Number, field.InitialText, field.Meaning, {}, &field};
}

// The column of a number a table may leave out, its start value then taken.
consteval InputColumn OptionalColumn(InputColumn column)
{
    column.MayBeLeftOut = true;
    return column;
}

// Whether a column the table leaves out takes its start value: a choice or
// flag always, a number that may be left out always, any other number only
// with --defaults (else a row that uses it fails).
constexpr bool TakesStartValueWhenLeftOut(const InputColumn& column, bool defaults)
{
    return column.Kind != ColumnKind::Number || column.MayBeLeftOut || defaults;
}

// The column of a choice, its values the options' and its default the
// option the window starts with.
consteval InputColumn ChoiceColumn(const ChoiceDescription& choice)
{
    const ColumnKind kind = choice.Kind == ChoiceKind::Enumeration ? ColumnKind::Enumeration
                            : choice.Kind == ChoiceKind::Flag      ? ColumnKind::Flag
                                                                   : ColumnKind::Selector;
    InputColumn column{choice.Member, kind, choice.Options[choice.Default].Value, choice.Meaning, choice.Options};
    column.Choice = &choice;
    return column;
}

// The column of one of a calculation's inputs, by its member's name.
consteval InputColumn DescribedColumn(const CalculationDescription& calculation, std::string_view member)
{
    for (const ChoiceDescription& choice : calculation.Choices)
        if (member == choice.Member)
            return ChoiceColumn(choice);
    for (const FieldDescription& field : calculation.Fields)
        if (member == field.Member)
            return FieldColumn(field);
    throw std::logic_error("no such input");
}

// The columns of a calculation: its choices first, as a page is read from
// its options to its fields, then its fields in the order they are converted.
template <std::size_t Size>
consteval std::array<InputColumn, Size> DescribedColumns(const CalculationDescription& calculation)
{
    if (calculation.Choices.size() + calculation.Fields.size() != Size)
        throw std::logic_error("one column for each choice and each field");
    std::array<InputColumn, Size> columns{};
    std::size_t at = 0;
    for (const ChoiceDescription& choice : calculation.Choices)
        columns[at++] = ChoiceColumn(choice);
    for (const FieldDescription& field : calculation.Fields)
        columns[at++] = FieldColumn(field);
    return columns;
}

// The columns with the named ones marked QuietWhenLeftOut.
template <std::size_t Size, std::size_t Quiet>
consteval std::array<InputColumn, Size> WithQuietColumns(std::array<InputColumn, Size> columns,
                                                         const std::array<std::string_view, Quiet>& names)
{
    for (const std::string_view name : names) {
        bool found = false;
        for (InputColumn& column : columns)
            if (column.Name == name) {
                column.QuietWhenLeftOut = found = true;
            }
        if (!found)
            throw std::logic_error("no such column");
    }
    return columns;
}

// The index of a column in a job's table, found while compiling.
template <std::size_t Size>
consteval std::size_t ColumnIndex(const std::array<InputColumn, Size>& columns, std::string_view name)
{
    for (std::size_t i = 0; i < Size; ++i)
        if (columns[i].Name == name)
            return i;
    throw std::logic_error("no such column");
}

// How a row ended.
enum class RowStatus {
    Computed,  // a result, and a calculation sheet
    Geometry,  // a geometric contradiction of the window's warnings: no result
    Failed,    // a cell the window would reject, or a run-time error: Error says which
};

// Where a job writes the result of one row: the CSV cells after the input
// columns, and, when wanted, the row's calculation sheet.
struct RowSink {
    CsvWriter& Cells;
    Sheet* SheetOut = nullptr;  // null when no sheet is wanted
};

// One job of the tool: its input columns, its result columns (after the
// input columns, before Error) and the run of one row. Run writes every
// result column, or none of them when the row fails; the note says why
// there is no sheet: the Error text of a failed row, the outcome of a
// geometric contradiction. It throws UsageError for a cell that names no
// enumerator.
struct JobDefinition {
    std::string_view Name;  // "spline"
    std::string_view Title;
    std::span<const InputColumn> Inputs;
    std::span<const std::string_view> Results;
    RowStatus (*Run)(const RowTexts& texts, RowSink& sink, std::string& note);
    // Only the window's checks of the row's cells, as Run makes them first:
    // the faults as Run notes them, empty when the cells pass. Set for the
    // jobs of the window's pages, which the window saves and opens.
    std::string (*Check)(const RowTexts& texts) = nullptr;
};

const JobDefinition& SplineJob();
const JobDefinition& KeyJob();
const JobDefinition& ShaftJob();
const JobDefinition& InterferenceJob();
const JobDefinition& StandardKeyJob();
const JobDefinition& StandardSplineJob();
const JobDefinition& StandardDiameterJob();

// Every job, in the order the help lists them.
std::span<const JobDefinition* const> Jobs();

// The job of a command-line name; nullptr for an unknown one.
const JobDefinition* JobNamed(std::string_view name);

}  // namespace kestrova::cli
