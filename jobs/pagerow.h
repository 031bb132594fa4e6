#pragma once

// A page of the window as one row of its job's table, so that the window,
// kestrova-calc and a spreadsheet read each other's files: a page is saved
// as the table kestrova-calc writes for that row (its inputs, the title
// block's columns, the results and Error), and a row of any table the tool
// reads fills a page again.

#include "jobdefinition.h"

#include "core/titleblock.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova::cli {

// What a page holds: the text of each of its job's input columns, in the
// job's order (a choice's value as the table writes it, a field's text as
// typed), and the title block of its sheet.
struct PageRow {
    std::vector<std::string> Inputs;
    TitleBlock Block;  // its date is the sheet's own, never saved
};

// The table kestrova-calc writes for the row: its input columns, the title
// block's (empty entries too), then the results of the job's own run and
// Error. The empty text for a row the window's checks refuse: Faults says why.
struct SavedPage {
    std::string Csv;
    std::string Faults;
};
SavedPage SavePageRow(const JobDefinition& job, const PageRow& row);

// A table read for a page, each record whole, with its line.
struct PageTable {
    std::vector<std::string> Header;
    struct Row {
        std::vector<std::string> Cells;
        long Line = 0;
        std::string Fault;  // a stray quote: the record's reader fault
    };
    std::vector<Row> Rows;  // blank records left out
};

// Reads a table in UTF-8, GB18030 or UTF-16 (as TextDecoder tells them),
// parted by commas, semicolons or tabs (as CsvReader tells them). Throws
// UsageError for a table without a header, or one the reader cannot delimit.
PageTable ReadPageTable(std::string_view bytes);

// The job of the table among the pages' jobs: the one whose input columns
// the header names most of; the preferred job (the page in front) where
// that is a tie it is part of; null where no job's input is named, or for a
// tie of others.
const JobDefinition* JobOfTable(const PageTable& table, std::span<const JobDefinition* const> jobs,
                                const JobDefinition* preferred);

// What a user picks a row by: its label columns (the columns passed
// through: a name, a position, a part), "Label=Shaft A; Part=K-12"; empty
// for a row without any.
std::string RowLabel(const JobDefinition& job, const PageTable& table, std::size_t row);

// The row as a page: every input from its cell, or its start value where
// the table has no such column; the title block from its columns. Faults
// names each cell that the page's own checks refuse, with its column and
// line, as "line 3: Torque: …"; the row is then no page.
struct OpenedPage {
    PageRow Row;
    std::string Faults;
};
OpenedPage OpenPageRow(const JobDefinition& job, const PageTable& table, std::size_t row);

}  // namespace kestrova::cli
