#include "tablerun.h"

#include "columnnames.h"
#include "csvwriter.h"
#include "rowtexts.h"
#include "textdecoder.h"
#include "titleblockcolumns.h"
#include "usageerror.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <utility>

namespace kestrova::cli {

namespace {

constexpr std::size_t PassedThrough = std::numeric_limits<std::size_t>::max();
constexpr std::size_t LeftOut = PassedThrough - 1;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";


// A header cell that is almost an input's name or caption is almost surely
// that input: passed through, its rows would silently take the window's
// start value.
void RefuseNearMiss(const JobDefinition& job, std::string_view name, long line)
{
    if (const InputColumn* input = NearlyNamed(job.Inputs, name))
        throw UsageError("column \"" + std::string(name) + "\" is not an input name; it looks like "
                             + std::string(input->Name) + ", which is written so",
                         line);
}

// What becomes of each column of the table: the input column it fills, or
// passed through, or left out.
struct ColumnPlan {
    std::vector<std::size_t> Target;
    std::vector<std::string> Names;
    std::vector<bool> Given;  // by input column
    std::size_t width() const { return Target.size(); }
};

ColumnPlan PlanColumns(const JobDefinition& job, const CsvRecord& header)
{
    ColumnPlan plan;
    plan.Given.assign(job.Inputs.size(), false);
    bool anyInput = false;
    for (const std::string_view name : header.Cells) {
        std::size_t target = InputNamed(job, name);
        if (target < job.Inputs.size()) {
            if (plan.Given[target])
                throw UsageError("column " + std::string(name) + " is given twice", header.Line);
            plan.Given[target] = true;
            anyInput = true;
        } else if (IsResultName(job, name)) {
            target = LeftOut;
        } else {
            RefuseNearMiss(job, name, header.Line);
            target = PassedThrough;
        }
        plan.Target.push_back(target);
        plan.Names.emplace_back(name);
    }
    if (!anyInput)
        throw UsageError("no column of the header is an input of the " + std::string(job.Name)
                             + " job (kestrova-calc " + std::string(job.Name) + " --help lists them)",
                         header.Line);
    return plan;
}

// The columns the table leaves out that take their start values. Said once,
// not for every row; with --defaults, every one of them.
std::string LeftOutNote(const JobDefinition& job, const ColumnPlan& plan, bool defaults)
{
    std::string list;
    for (std::size_t i = 0; i < job.Inputs.size(); ++i) {
        const InputColumn& input = job.Inputs[i];
        if (plan.Given[i] || (input.QuietWhenLeftOut && !defaults) || !TakesStartValueWhenLeftOut(input, defaults))
            continue;
        list += list.empty() ? "" : ", ";
        list += std::string(input.Name) + " " + std::string(input.Default);
    }
    return list.empty() ? list : "columns left out take the window's start values: " + list;
}

std::string LineNote(long line, std::string_view text)
{
    return "line " + std::to_string(line) + ": " + std::string(text);
}

// Runs the rows one by one into the sink.
class RowRunner {
public:
    RowRunner(const JobDefinition& job, const ColumnPlan& plan, const TableOptions& options, char separator,
              TableSink& sink, TableCounts& counts)
        : m_job(job), m_plan(plan), m_options(options), m_sink(sink), m_counts(counts),
          m_out(m_line, separator, options.Excel ? "\r\n" : "\n",
                options.Excel ? CellText::ForSpreadsheet : CellText::AsGiven),
          m_texts(job.Inputs)
    {
        for (std::size_t i = 0; i < job.Inputs.size(); ++i)
            if (plan.Given[i])
                m_texts.markGiven(i);
        if (options.Defaults)
            m_texts.allowDefaults();
    }

    void header()
    {
        if (!m_options.WriteCsv)
            return;
        if (m_options.Excel)
            m_line += ByteOrderMark;
        for (std::size_t i = 0; i < m_plan.width(); ++i)
            if (m_plan.Target[i] != LeftOut)
                m_out.headerCell(m_plan.Names[i]);
        for (const std::string_view name : m_job.Results)
            m_out.headerCell(name);
        m_out.headerCell("Error");
        endLine();
    }

    void row(const CsvRecord& record)
    {
        ++m_counts.Read;
        std::vector<std::pair<std::string, std::string>> labels = takeCells(record);
        Sheet sheet;
        RowSink rowSink{m_out, m_options.WantSheets ? &sheet : nullptr};
        const bool misplaced = record.Fault.empty() && record.Cells.size() != m_plan.width();
        std::string note = misplaced ? std::to_string(record.Cells.size()) + " cells where the header has "
                                           + std::to_string(m_plan.width())
                                     : record.Fault;
        const RowStatus status = note.empty() ? m_job.Run(m_texts, rowSink, note) : RowStatus::Failed;
        // A record whose cells do not match the header's (a comma in a name
        // not quoted) has its cells out of place: its output row is empty,
        // so its Error says where it is.
        finish(status, misplaced ? LineNote(record.Line, note) : note, record.Line);
        if (!m_options.WantSheets)
            return;
        if (status != RowStatus::Failed) {
            sheet.Block = TitleBlockOf(labels, m_options.Block);
            sheet.Heading = std::move(labels);
            m_sink.sheet(std::move(sheet), record.Line);
        } else {
            m_sink.rowWithoutSheet(record.Line, labels, note);
            m_sink.note(LineNote(record.Line, "no calculation sheet: " + note));
        }
    }

private:
    // Copies the row's columns into the output and its inputs into the row's
    // texts; gives the passed-through columns, the labels of a sheet. A
    // faulty record whose cells do not match the header gives empty cells.
    std::vector<std::pair<std::string, std::string>> takeCells(const CsvRecord& record)
    {
        std::vector<std::pair<std::string, std::string>> labels;
        m_texts.reset();
        const bool matches = record.Cells.size() == m_plan.width();
        for (std::size_t i = 0; i < m_plan.width(); ++i) {
            const std::size_t target = m_plan.Target[i];
            if (target == LeftOut)
                continue;
            const std::string_view cell = matches ? record.Cells[i] : std::string_view{};
            m_out.cell(cell);
            if (target != PassedThrough)
                m_texts.set(target, m_job.Inputs[target].Kind == ColumnKind::Number ? NumberText(cell) : cell);
            else if (m_options.WantSheets)
                labels.emplace_back(m_plan.Names[i], cell);
        }
        return labels;
    }

    void finish(RowStatus status, const std::string& note, long line)
    {
        if (status == RowStatus::Failed) {
            m_out.empties(m_job.Results.size());
            m_out.cell(note);
            ++m_counts.Failed;
            if (m_counts.FirstErrorLine == 0)
                m_counts.FirstErrorLine = line;
        } else {
            m_out.empty();
            ++(status == RowStatus::Computed ? m_counts.Computed : m_counts.Refused);
        }
        endLine();
    }

    void endLine()
    {
        m_out.endRecord();
        if (m_options.WriteCsv)
            m_sink.table(m_line);
        m_line.clear();
    }

    const JobDefinition& m_job;
    const ColumnPlan& m_plan;
    const TableOptions& m_options;
    TableSink& m_sink;
    TableCounts& m_counts;
    std::string m_line;
    CsvWriter m_out;
    RowTexts m_texts;
};

// Keeps everything a run gives, for a table in memory.
class CollectingSink : public TableSink {
public:
    explicit CollectingSink(TableRun& run) : m_run(run) {}
    void table(std::string_view text) override { m_run.Csv += text; }
    void sheet(Sheet&& sheet, long) override { m_run.Sheets.push_back(std::move(sheet)); }
    void note(const std::string& text) override { m_run.Notes.push_back(text); }

private:
    TableRun& m_run;
};

}  // namespace

std::string TableCounts::summary() const
{
    std::string line = std::to_string(Read) + (Read == 1 ? " row" : " rows") + " read, " + std::to_string(Computed)
                       + " computed, ";
    if (Refused > 0)
        line += std::to_string(Refused) + " refused for their geometry, ";
    line += std::to_string(Failed) + " with Error";
    if (FirstErrorLine > 0)
        line += ", the first on line " + std::to_string(FirstErrorLine);
    return line;
}

void RunTable(const JobDefinition& job, CsvReader& reader, const TableOptions& options, TableSink& sink,
              TableCounts& counts)
{
    CsvRecord record;
    bool any = reader.next(record);
    while (any && IsBlankRecord(record))
        any = reader.next(record);
    if (!any)
        throw UsageError("the table is empty: it needs a header row");
    if (!record.Fault.empty())
        throw UsageError("the header: " + record.Fault, record.Line);
    const ColumnPlan plan = PlanColumns(job, record);
    if (const std::string note = LeftOutNote(job, plan, options.Defaults); !note.empty())
        sink.note(note);
    RowRunner rows(job, plan, options, reader.separator(), sink, counts);
    rows.header();
    while (reader.next(record))
        if (!IsBlankRecord(record))
            rows.row(record);
}

TableRun RunTable(const JobDefinition& job, std::string_view text, const TableOptions& options)
{
    TableRun run;
    std::string decoded;
    TextDecoder decoder(options.Encoding);
    decoder.decode(text, decoded);
    decoder.finish(decoded);
    CollectingSink sink(run);
    if (const char* note = decoder.note())
        sink.note(note);
    CsvReader reader(decoded, options.MaxRecordBytes);
    RunTable(job, reader, options, sink, run.Counts);
    return run;
}

}  // namespace kestrova::cli
