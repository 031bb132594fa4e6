#pragma once

// The run of one row, the same for every job: gather the row's input through
// the window's checks, calculate, and write the result, or say why there is
// none. A job describes itself by a class of static members:
//   Input Gather(RowChecker&)              the page's gathering of its record
//   Result Calculate(const Input&)         the core's calculation
//   bool Refused(const Result&)            a geometric contradiction: no result
//   Sheet MakeSheet(in, result, typed, extent)  the calculation sheet of a result or a refusal
//   void Write(in, result, texts, out)     the job's own result columns of a result
//   std::size_t ResultColumns              how many of its own result columns it writes
// A refused run writes its Outcome and leaves the other result columns
// empty, unless the job has more to say of it:
//   std::string WriteRefusal(in, result, out)  its result columns, and the reason as the note
// After the job's own result columns comes Warnings, the same for every job:
// the warnings of the row's calculation sheet, so that a table says what the
// sheet warns of. The sheet is therefore made for every row that runs: the
// whole of it where the sheet is wanted, else only as far as its warnings.

#include "enumnames.h"
#include "jobdefinition.h"
#include "rowchecker.h"
#include "rowtexts.h"

#include "core/calcerror.h"
#include "core/sheet.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kestrova::cli {

// The last result column of every job.
inline constexpr std::string_view WarningsColumn = "Warnings";

// A job's result columns: its own, then Warnings.
template <std::size_t Size>
consteval std::array<std::string_view, Size + 1> WithWarnings(const std::array<std::string_view, Size>& own)
{
    std::array<std::string_view, Size + 1> columns{};
    for (std::size_t i = 0; i < Size; ++i)
        columns[i] = own[i];
    columns[Size] = WarningsColumn;
    return columns;
}

// The Warnings cell: the sheet's warnings in their order, each as the sheet
// words it, parted by a full-width semicolon as a Chinese list is.
inline std::string WarningsCell(const std::vector<std::string>& warnings)
{
    std::string cell;
    for (const std::string& warning : warnings) {
        if (&warning != &warnings.front())
            cell += "；";
        cell += warning;
    }
    return cell;
}

template <typename Job>
RowStatus RunJobRow(const RowTexts& texts, RowSink& sink, std::string& note)
{
    RowChecker check(texts);
    const auto in = Job::Gather(check);
    if (!check.passed()) {
        note = check.faults();
        return RowStatus::Failed;
    }
    try {
        const auto result = Job::Calculate(in);
        // A refused run's sheet holds its choices, its data and the refusal.
        // Made before any cell is written: a sheet that throws leaves no
        // half-written row.
        const SheetExtent extent = sink.SheetOut != nullptr ? SheetExtent::Whole : SheetExtent::Warnings;
        Sheet sheet = Job::MakeSheet(in, result, texts.typed(), extent);
        RowStatus status = RowStatus::Computed;
        if (Job::Refused(result)) {
            if constexpr (requires { Job::WriteRefusal(in, result, sink.Cells); }) {
                note = Job::WriteRefusal(in, result, sink.Cells);
            } else {
                sink.Cells.cell(OutcomeName(result.Outcome));
                sink.Cells.empties(Job::ResultColumns - 1);
                note = OutcomeName(result.Outcome);
            }
            status = RowStatus::Geometry;
        } else {
            Job::Write(in, result, texts, sink.Cells);
        }
        sink.Cells.cell(WarningsCell(sheet.Warnings));
        if (sink.SheetOut != nullptr)
            *sink.SheetOut = std::move(sheet);
        return status;
    } catch (const CalcError& e) {
        // Named after the step it arose in, as a bad cell is after its column.
        note = e.step() != nullptr ? std::string(e.step()) + ": " + e.what() : std::string(e.what());
        return RowStatus::Failed;
    }
}

template <typename Job>
std::string CheckJobRow(const RowTexts& texts)
{
    RowChecker check(texts);
    Job::Gather(check);
    return check.faults();
}

}  // namespace kestrova::cli
