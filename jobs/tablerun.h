#pragma once

#include "csvreader.h"
#include "jobdefinition.h"
#include "textdecoder.h"

#include "core/sheet.h"
#include "core/titleblock.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kestrova::cli {

struct TableOptions {
    bool WriteCsv = true;     // the output table
    bool WantSheets = false;  // the calculation sheet of every computed row
    bool Defaults = false;    // numbers without a column take the window's start values
    bool Excel = false;       // a byte order mark and CRLF, as a spreadsheet wants them
    // For a table in memory: the longest record read (see CsvReader).
    std::size_t MaxRecordBytes = CsvReader::DefaultMaxRecordBytes;
    TitleBlock Block;         // the title block of every sheet, where a row gives no entry
    TextEncoding Encoding = TextEncoding::Detect;  // the table's, as the bytes tell or the user says
};

// Where a run's output goes, row by row as it is made.
class TableSink {
public:
    virtual ~TableSink() = default;
    // The next part of the output table.
    virtual void table(std::string_view text) = 0;
    // A computed row's calculation sheet, when sheets are wanted; its
    // passed-through columns head it. Line: the row's, in the table.
    virtual void sheet(Sheet&& sheet, long line) = 0;
    // A row with an Error, when sheets are wanted: it has no sheet.
    virtual void rowWithoutSheet(long /*line*/, const std::vector<std::pair<std::string, std::string>>& /*labels*/,
                                 const std::string& /*error*/)
    {
    }
    // A line for the user's standard error.
    virtual void note(const std::string& text) = 0;
};

// How far a run got.
struct TableCounts {
    long Read = 0;            // data rows
    long Computed = 0;        // with a result
    long Refused = 0;         // ended in a geometric contradiction
    long Failed = 0;          // with an Error
    long FirstErrorLine = 0;  // of the first row with an Error, 0 for none

    // 0 when every row computed or ended in a geometric contradiction, 1 when
    // a row has an Error.
    int ExitStatus() const { return Failed > 0 ? 1 : 0; }
    // One line: rows read, computed, with Error, the first Error's line.
    std::string summary() const;
};

// Runs every row of a CSV table through the job, one row at a time, each
// row's output line handed on as soon as it is computed. The table's columns
// are the job's input columns, by name, in any order, and any others, which
// pass through untouched; a column named like a result column (a table the
// tool wrote before) is left out, since the new results replace it.
//
// Blank lines before the header are skipped. Throws UsageError (with the
// line) for a header that names no input, a header cell that looks like a
// misspelt input, a column given twice, or text the reader cannot delimit.
// A faulty row (a bad cell, a stray quote, a number of cells that is not
// the header's) is only that row's Error.
// The counts are kept up to date, so that they tell how far a run that
// threw got.
void RunTable(const JobDefinition& job, CsvReader& reader, const TableOptions& options, TableSink& sink,
              TableCounts& counts);

// What a run of a whole table in memory gives.
struct TableRun {
    std::string Csv;
    std::vector<Sheet> Sheets;  // in the order of the rows
    // For the user's standard error: the columns left out, the encoding when
    // it is not UTF-8, and, with sheets wanted, each row without a sheet.
    std::vector<std::string> Notes;
    TableCounts Counts;

    int ExitStatus() const { return Counts.ExitStatus(); }
};

// The same for a whole table in memory, in UTF-8, GB18030 or UTF-16 (TextDecoder).
TableRun RunTable(const JobDefinition& job, std::string_view text, const TableOptions& options = {});

}  // namespace kestrova::cli
