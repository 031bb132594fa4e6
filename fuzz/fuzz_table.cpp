// Fuzzes the command-line tool's reading of a whole table: CSV parsing, the
// header plan, the cell checks and the three jobs, with the calculation
// sheets built as for --sheet and --pdf.
//
// Input: the first byte picks the job (spline, key, shaft by its value
// modulo 3: the seeds start with the digit 0, 1 or 2); the rest is the
// table. The seeds are tables a user would write, good and bad.
//
// The run must either stop with a usage error or give an output table that
// reads back as UTF-8 CSV, has one row for each row of the input that is not
// blank, the same number of cells in every row, and an Error exactly where
// there is no Outcome.

#include "jobs/csvreader.h"
#include "jobs/jobdefinition.h"
#include "jobs/sheetstext.h"
#include "jobs/tablerun.h"
#include "jobs/textdecoder.h"
#include "jobs/usageerror.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace kestrova::cli;

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "\n*** invariant broken: %s\n", what);
    std::abort();
}

// The records of a table that are not blank, the header included.
// Small enough that the fuzzer's inputs reach it.
constexpr std::size_t MaxRecordBytes = 512;

std::size_t DataRecords(const std::string& table)
{
    TextDecoder decoder;
    std::string text;
    decoder.decode(table, text);
    decoder.finish(text);
    CsvReader reader(text, MaxRecordBytes);
    CsvRecord record;
    std::size_t count = 0;
    while (reader.next(record))
        if (!IsBlankRecord(record))  // blank lines before the header too
            ++count;
    return count;
}

std::vector<std::vector<std::string>> ReadBack(const std::string& csv)
{
    std::vector<std::vector<std::string>> records;
    try {
        TextDecoder decoder(TextEncoding::Utf8);
        std::string decoded;
        decoder.decode(csv, decoded);
        decoder.finish(decoded);
    } catch (const UsageError&) {
        Fail("the output table is not UTF-8");
    }
    try {
        CsvReader reader(csv);
        CsvRecord record;
        while (reader.next(record))
            records.emplace_back(record.Cells.begin(), record.Cells.end());
    } catch (const UsageError&) {
        Fail("the output table does not read back as CSV");
    }
    return records;
}

std::size_t ColumnOf(const std::vector<std::string>& header, const char* name)
{
    for (std::size_t i = 0; i < header.size(); ++i)
        if (header[i] == name)
            return i;
    Fail("a result column is missing");
}

void Check(const JobDefinition& job, const std::string& table)
{
    TableOptions options;
    options.WantSheets = true;
    options.MaxRecordBytes = MaxRecordBytes;
    TableRun run;
    try {
        run = RunTable(job, table, options);
    } catch (const UsageError&) {
        return;
    }
    const std::vector<std::vector<std::string>> out = ReadBack(run.Csv);
    if (out.size() != DataRecords(table))
        Fail("the output has another number of rows than the input");
    const std::vector<std::string>& header = out.front();
    const std::size_t outcome = ColumnOf(header, "Outcome");
    const std::size_t error = ColumnOf(header, "Error");
    if (error != header.size() - 1)
        Fail("Error is not the last column");
    bool anyError = false;
    for (std::size_t row = 1; row < out.size(); ++row) {
        if (out[row].size() != header.size())
            Fail("a row of the output has another number of cells than its header");
        const bool failed = !out[row][error].empty();
        anyError = anyError || failed;
        if (failed == !out[row][outcome].empty())
            Fail("a row has both an Outcome and an Error, or neither");
    }
    if (anyError != (run.Counts.Failed > 0))
        Fail("the exit status does not follow the Error column");
    (void)SheetsText(run.Sheets);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const JobDefinition* jobs[] = {&SplineJob(), &KeyJob(), &ShaftJob()};
    const std::string table(reinterpret_cast<const char*>(data) + 1, size - 1);
    Check(*jobs[data[0] % 3], table);
    return 0;
}
