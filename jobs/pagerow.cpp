#include "pagerow.h"

#include "columnnames.h"
#include "csvreader.h"
#include "csvwriter.h"
#include "rowchecker.h"
#include "rowtexts.h"
#include "spreadsheettext.h"
#include "tablerun.h"
#include "textdecoder.h"
#include "titleblockcolumns.h"
#include "usageerror.h"

#include <algorithm>
#include <utility>

namespace kestrova::cli {

namespace {


std::string LineFault(long line, std::string_view text)
{
    return "line " + std::to_string(line) + ": " + std::string(text);
}

}  // namespace

SavedPage SavePageRow(const JobDefinition& job, const PageRow& row)
{
    RowTexts texts(job.Inputs);
    for (std::size_t i = 0; i < job.Inputs.size(); ++i) {
        texts.set(i, row.Inputs.at(i));
        texts.markGiven(i);
    }
    if (job.Check != nullptr)
        if (std::string faults = job.Check(texts); !faults.empty())
            return {{}, std::move(faults)};

    std::string table;
    CsvWriter out(table);
    const std::vector<std::pair<std::string, std::string>> block = TitleBlockColumns(row.Block);
    for (const InputColumn& input : job.Inputs)
        out.cell(input.Name);
    for (const auto& [name, entry] : block)
        out.cell(name);
    out.endRecord();
    for (const std::string& text : row.Inputs)
        out.cell(text);
    for (const auto& [name, entry] : block)
        out.cell(entry);
    out.endRecord();

    // The tool's own run of the row writes the file, so that its results are
    // the tool's to the byte; as a spreadsheet wants it, since a spreadsheet
    // is where a saved page is most often looked at.
    TableOptions options;
    options.Excel = true;
    return {RunTable(job, table, options).Csv, {}};
}

PageTable ReadPageTable(std::string_view bytes)
{
    std::string text;
    TextDecoder decoder;
    decoder.decode(bytes, text);
    decoder.finish(text);
    CsvReader reader(text);
    CsvRecord record;
    bool any = reader.next(record);
    while (any && IsBlankRecord(record))
        any = reader.next(record);
    if (!any)
        throw UsageError("the table is empty: it needs a header row");
    if (!record.Fault.empty())
        throw UsageError("the header: " + record.Fault, record.Line);
    PageTable table;
    table.Header.assign(record.Cells.begin(), record.Cells.end());
    while (reader.next(record))
        if (!IsBlankRecord(record))
            table.Rows.push_back({{record.Cells.begin(), record.Cells.end()}, record.Line, record.Fault});
    return table;
}

const JobDefinition* JobOfTable(const PageTable& table, std::span<const JobDefinition* const> jobs,
                                const JobDefinition* preferred)
{
    std::vector<std::size_t> named;
    for (const JobDefinition* job : jobs)
        named.push_back(static_cast<std::size_t>(std::count_if(
            table.Header.begin(), table.Header.end(),
            [job](const std::string& cell) { return InputNamed(*job, cell) < job->Inputs.size(); })));
    const std::size_t most = named.empty() ? 0 : *std::max_element(named.begin(), named.end());
    if (most == 0)
        return nullptr;
    const JobDefinition* found = nullptr;
    bool tie = false;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (named[i] != most)
            continue;
        if (jobs[i] == preferred)
            return preferred;
        tie = tie || found != nullptr;
        found = jobs[i];
    }
    return tie ? nullptr : found;
}

std::string RowLabel(const JobDefinition& job, const PageTable& table, std::size_t row)
{
    const PageTable::Row& record = table.Rows.at(row);
    std::string label;
    for (std::size_t i = 0; i < table.Header.size() && i < record.Cells.size(); ++i) {
        const std::string& name = table.Header[i];
        if (record.Cells[i].empty() || InputNamed(job, name) < job.Inputs.size() || IsResultName(job, name))
            continue;
        label += label.empty() ? "" : "; ";
        label += name + "=" + std::string(WithoutTextMark(record.Cells[i]));
    }
    return label;
}

OpenedPage OpenPageRow(const JobDefinition& job, const PageTable& table, std::size_t row)
{
    const PageTable::Row& record = table.Rows.at(row);
    if (!record.Fault.empty())
        return {{}, LineFault(record.Line, record.Fault)};
    if (record.Cells.size() != table.Header.size())
        return {{}, LineFault(record.Line, std::to_string(record.Cells.size()) + " cells where the header has "
                                               + std::to_string(table.Header.size()))};
    RowTexts texts(job.Inputs);
    // A column the table leaves out gives the page its start value, as a
    // new page has it.
    texts.allowDefaults();
    std::vector<std::pair<std::string, std::string>> labels;
    for (std::size_t i = 0; i < table.Header.size(); ++i) {
        const std::size_t input = InputNamed(job, table.Header[i]);
        if (input == job.Inputs.size()) {
            labels.emplace_back(table.Header[i], WithoutTextMark(record.Cells[i]));
            continue;
        }
        if (texts.given(input))
            return {{}, LineFault(record.Line, "column " + table.Header[i] + " is given twice")};
        texts.markGiven(input);
        texts.set(input, job.Inputs[input].Kind == ColumnKind::Number ? NumberText(record.Cells[i])
                                                                      : std::string_view(record.Cells[i]));
    }
    if (job.Check != nullptr)
        if (const std::string faults = job.Check(texts); !faults.empty())
            return {{}, LineFault(record.Line, faults)};
    // A choice as the tool writes it, whichever of its spellings the cell has.
    RowChecker choices(texts);
    OpenedPage opened;
    for (std::size_t i = 0; i < job.Inputs.size(); ++i)
        opened.Row.Inputs.emplace_back(job.Inputs[i].Kind == ColumnKind::Number
                                           ? texts[i]
                                           : job.Inputs[i].Values[choices.option(i)].Value);
    opened.Row.Block = TitleBlockOf(labels);
    opened.Row.Block.Date.clear();
    return opened;
}

}  // namespace kestrova::cli
