#include "commandrun.h"

#include "helptext.h"
#include "platform.h"
#include "progressline.h"
#include "sheetpdffile.h"
#include "summaryspool.h"
#include "tabledigest.h"

#include "jobs/sheetstext.h"
#include "jobs/textdecoder.h"
#include "jobs/usageerror.h"

#include "files/userfiles.h"
#include "report/documentfont.h"
#include "report/sheetsummary.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kestrova::cli {

namespace {

constexpr std::size_t ChunkBytes = std::size_t{1} << 16;
// What Qt, its fonts and the PDF writer take at most, whatever the rows: a
// sheet is painted at a time, the summary's lines wait in a file.
constexpr std::size_t PdfAddressSpace = std::size_t{64} << 20;

std::string ShownName(const std::string& name)
{
    return name.empty() || name == "-" ? "standard input" : name;
}

[[noreturn]] void CannotWrite(const std::string& name, const OutputFailure& failure)
{
    throw UsageError("cannot write " + name + ": " + failure.reason());
}

// An output and its name for messages; written in large parts. One written
// in place and left unfinished says so: what it holds is not the whole text.
class Output {
public:
    explicit Output(std::string name) : m_name(std::move(name)) {}
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    ~Output()
    {
        if (m_file.startedInPlace())
            Complain(m_name + " is incomplete: it was written in place and the run stopped");
    }

    void open(const std::string& path)
    {
        if (path.empty() || path == "-") {
            m_file.openStandardOutput();
            m_name = "standard output";
        } else if (const auto failure = m_file.open(path)) {
            CannotWrite(m_name, *failure);
        } else if (m_file.replacedInPlace()) {
            Complain(m_name + " is written in place, its folder taking no new file: it is not replaced in one step");
        }
    }

    void add(std::string_view text)
    {
        AppendOutputText(m_pending, text);
        if (m_pending.size() >= ChunkBytes)
            flush();
    }

    void flush()
    {
        if (!m_pending.empty() && !m_file.write(m_pending))
            CannotWrite(m_name, *m_file.failure());
        m_pending.clear();
    }

    void finish()
    {
        flush();
        if (const auto failure = m_file.finish())
            CannotWrite(m_name, *failure);
    }

    OutputFile& file() { return m_file; }
    const std::string& name() const { return m_name; }

private:
    std::string m_name;
    OutputFile m_file;
    std::string m_pending;
};

// The progress line on standard error, when that is a terminal.
class Progress {
public:
    Progress(bool shown, std::uint64_t totalBytes)
        : m_line(totalBytes, ProgressLine::Clock::now(),
                 shown && !StandardErrorTakesEscapes() ? ProgressLine::Erase::Blanks : ProgressLine::Erase::Escape),
          m_shown(shown)
    {
    }
    ~Progress() { show(m_line.clear()); }

    void update(long rows, std::uint64_t bytesRead, long pages = 0, long pagesDue = 0)
    {
        if (m_shown)
            show(m_line.update(rows, bytesRead, pages, pagesDue));
    }

    // A message on its own line: the progress line is cleared first, and
    // comes back at its next update.
    void note(const std::string& text)
    {
        show(m_line.clear());
        Complain(text);
    }

private:
    static void show(const std::string& text)
    {
        if (!text.empty()) {
            std::fwrite(text.data(), 1, text.size(), stderr);
            std::fflush(stderr);
        }
    }

    ProgressLine m_line;
    bool m_shown;
};

// Where the rows' output goes: the table or the text sheets into their
// output, notes to standard error; of each sheet for the PDF only its
// characters are kept, for the PDF's face: the PDF reads the rows again.
class CommandSink : public TableSink {
public:
    CommandSink(Output* table, bool sheetText, bool summarise, Progress& progress)
        : m_table(table), m_sheetText(sheetText), m_summarise(summarise), m_progress(progress)
    {
    }

    void table(std::string_view text) override
    {
        if (m_table != nullptr)
            m_table->add(text);
    }

    void sheet(Sheet&& sheet, long) override
    {
        if (m_sheetText && m_table != nullptr)
            m_table->add(SheetText(sheet, m_sheets == 0));
        if (m_summarise) {
            if (m_sheets == 0) {
                m_firstTitle = sheet.Title;
                m_firstDate = sheet.Block.Date;
            }
            DocumentFont::AddCharacters(m_characters, sheet);
        }
        ++m_sheets;
    }

    void note(const std::string& text) override { m_progress.note(text); }

    long sheets() const { return m_sheets; }
    // Of every sheet: what the PDF's face must hold.
    const std::set<char32_t>& characters() const { return m_characters; }
    // Of the first sheet: the PDF's title, and the summary's date.
    const std::string& firstTitle() const { return m_firstTitle; }
    const std::string& firstDate() const { return m_firstDate; }

private:
    Output* m_table;
    bool m_sheetText;
    bool m_summarise;
    long m_sheets = 0;
    std::set<char32_t> m_characters;
    std::string m_firstTitle;
    std::string m_firstDate;
    Progress& m_progress;
};

// The rows read a second time, for the PDF's page numbers: each row's
// summary line, with its sheet's first page, kept aside.
class CountingSink : public TableSink {
public:
    CountingSink(SheetPdfFile& pdf, SummarySpool& spool) : m_pdf(pdf), m_spool(spool) {}

    void table(std::string_view) override {}
    void note(const std::string&) override {}
    void sheet(Sheet&& sheet, long line) override
    {
        SheetPdfStream::Counted counted = m_pdf.count(sheet);
        counted.Line.Line = line;
        counted.Line.FirstPage = m_pages + 1;
        m_spool.add(counted.Line);
        m_pages += counted.Pages;
        ++m_sheets;
    }
    void rowWithoutSheet(long line, const std::vector<std::pair<std::string, std::string>>& labels,
                         const std::string& error) override
    {
        SummaryLine summary = SummaryOfError(labels, error);
        summary.Line = line;
        m_spool.add(summary);
    }

    // Of the sheets.
    int pages() const { return m_pages; }
    long sheets() const { return m_sheets; }

private:
    SheetPdfFile& m_pdf;
    SummarySpool& m_spool;
    int m_pages = 0;
    long m_sheets = 0;
};

// The rows read a third time, for the PDF: each sheet is painted as it
// comes and dropped; the first reading has said all there is to say.
class PaintingSink : public TableSink {
public:
    PaintingSink(SheetPdfFile& pdf, const std::function<void(long)>& sheetDone) : m_pdf(pdf), m_sheetDone(sheetDone)
    {
    }

    void table(std::string_view) override {}
    void note(const std::string&) override {}
    void sheet(Sheet&& sheet, long) override
    {
        m_pdf.sheet(sheet);
        m_sheetDone(++m_painted);
    }

    long painted() const { return m_painted; }

private:
    SheetPdfFile& m_pdf;
    const std::function<void(long)>& m_sheetDone;
    long m_painted = 0;
};

// Where the second reading of the table comes from: the input itself when it
// is a regular file, else a copy of it that the first reading keeps in a
// temporary file (a pipe is read only once).
class Rereading {
public:
    Rereading(InputFile& input, bool wanted) : m_input(input)
    {
        if (!wanted || input.identity())
            return;
        m_copy = OpenScratchFile();
        if (m_copy == nullptr)
            throw UsageError(std::string("cannot make a temporary file for the PDF: ") + std::strerror(errno));
    }
    Rereading(const Rereading&) = delete;
    Rereading& operator=(const Rereading&) = delete;
    ~Rereading()
    {
        if (m_copy != nullptr)
            std::fclose(m_copy);
    }

    // Keeps what the first reading got, when it needs keeping.
    void keep(const char* bytes, std::size_t size)
    {
        if (m_copy != nullptr && std::fwrite(bytes, 1, size, m_copy) != size)
            throw UsageError(std::string("cannot keep the table in a temporary file for the PDF: ")
                             + std::strerror(errno));
    }

    // Back to the table's start for the second reading.
    void rewind()
    {
        const bool back = m_copy != nullptr ? std::fflush(m_copy) == 0 && std::fseek(m_copy, 0, SEEK_SET) == 0
                                            : m_input.rewind();
        if (!back)
            throw UsageError(std::string("cannot read the table again for the PDF: ") + std::strerror(errno));
    }

    long readSome(char* buffer, std::size_t size)
    {
        if (m_copy == nullptr)
            return m_input.readSome(buffer, size);
        const std::size_t got = std::fread(buffer, 1, size, m_copy);
        return got == 0 && std::ferror(m_copy) ? -1 : static_cast<long>(got);
    }

private:
    InputFile& m_input;
    std::FILE* m_copy = nullptr;
};

// The table as it comes, decoded. On its first reading, what was computed
// so far leaves before each read, which may wait for more input, and the
// progress line follows the rows; the second one is silent.
class FileSource : public TextSource {
public:
    using Read = std::function<long(char*, std::size_t)>;

    FileSource(Read read, std::string name, Output* flushed, const TableCounts& counts, Progress* progress,
               Rereading* copy, TextEncoding encoding)
        : m_read(std::move(read)), m_name(std::move(name)), m_flushed(flushed), m_counts(counts),
          m_progress(progress), m_copy(copy), m_decoder(encoding)
    {
    }

    bool more(std::string& text) override
    {
        if (m_flushed != nullptr)
            m_flushed->flush();
        if (m_progress != nullptr)
            m_progress->update(m_counts.Read, m_bytes);
        const long got = m_read(m_chunk.get(), ChunkBytes);
        if (got < 0)
            throw UsageError("cannot read " + m_name + ": " + std::strerror(errno));
        const bool found = m_decoder.note() != nullptr;
        if (got == 0) {
            m_decoder.finish(text);
            noteEncoding(found);
            return false;
        }
        if (m_copy != nullptr)
            m_copy->keep(m_chunk.get(), static_cast<std::size_t>(got));
        m_digest.add(m_chunk.get(), static_cast<std::size_t>(got));
        m_bytes += static_cast<std::uint64_t>(got);
        m_decoder.decode(std::string_view(m_chunk.get(), static_cast<std::size_t>(got)), text);
        noteEncoding(found);
        return true;
    }

    const TableDigest& digest() const { return m_digest; }

private:
    // Once, when the decoder has just found an encoding that is not UTF-8.
    void noteEncoding(bool foundBefore)
    {
        if (!foundBefore && m_decoder.note() != nullptr && m_progress != nullptr)
            m_progress->note(m_decoder.note());
    }

    Read m_read;
    std::string m_name;
    Output* m_flushed;
    const TableCounts& m_counts;
    Progress* m_progress;
    Rereading* m_copy;
    TextDecoder m_decoder;
    TableDigest m_digest;
    std::unique_ptr<char[]> m_chunk = std::make_unique<char[]>(ChunkBytes);
    std::uint64_t m_bytes = 0;
};

void OpenInput(InputFile& input, const std::string& name)
{
    if (name.empty() || name == "-") {
        input.openStandardInput();
        return;
    }
    if (const std::optional<int> error = input.open(name))
        throw UsageError("cannot open " + name + ": " + std::strerror(*error));
}

// The table goes to -o, else to standard output unless the PDF goes there.
bool TableWanted(const CommandLine& command)
{
    return command.PdfFile != "-" || !command.OutputFile.empty();
}

// An output that is the input, or the other output, would be destroyed
// while it is read: refused before anything is written. The outputs are
// compared by the file they would write, however they are named, standard
// output included; only a device may take both.
void RefuseSameFiles(const CommandLine& command, const InputFile& input)
{
    const std::optional<FileIdentity> in = input.identity();
    std::optional<FileIdentity> table;
    if (!command.OutputFile.empty() && command.OutputFile != "-")
        table = RegularFileIdentity(command.OutputFile);
    std::optional<FileIdentity> pdf;
    if (!command.PdfFile.empty() && command.PdfFile != "-")
        pdf = RegularFileIdentity(command.PdfFile);
    if (in && table == in)
        throw UsageError(command.OutputFile + " is the input table: it is not written over");
    if (in && pdf == in)
        throw UsageError(command.PdfFile + " is the input table: it is not written over");
    if (command.PdfFile.empty() || !TableWanted(command))
        return;
    const auto placeOf = [](const std::string& name) {
        return name.empty() || name == "-" ? StandardOutputPlace() : OutputPlaceOf(name);
    };
    const std::optional<OutputPlace> tablePlace = placeOf(command.OutputFile);
    const bool bothStandard = command.PdfFile == "-" && command.OutputFile == "-";
    if (bothStandard || (tablePlace && !tablePlace->Special && tablePlace == placeOf(command.PdfFile)))
        throw UsageError((command.PdfFile == "-" ? std::string("standard output") : command.PdfFile)
                         + " is named for both the PDF and the table");
}

// The table read again for the PDF, into the sink: it must be the table
// the first reading got, byte for byte, or the PDF would tell of other data
// than the output table.
void ReadAgain(Rereading& table, const TableDigest& first, const JobDefinition& job, const TableOptions& options,
               TableSink& sink, const Output& pdf)
{
    table.rewind();
    TableOptions sheetsOnly = options;
    sheetsOnly.WriteCsv = false;
    sheetsOnly.WantSheets = true;
    FileSource source([&](char* buffer, std::size_t size) { return table.readSome(buffer, size); }, "the table",
                      nullptr, TableCounts{}, nullptr, nullptr, options.Encoding);
    CsvReader reader(source);
    TableCounts counts;
    RunTable(job, reader, sheetsOnly, sink, counts);
    if (!(source.digest() == first))
        throw UsageError("the table changed while it was read: " + pdf.name() + " is not written");
}

// The PDF, from two more readings of the table: the first counts every
// sheet's pages and keeps every row's summary line aside, which the summary
// pages then show; the second paints each sheet as soon as it is computed.
int WritePdf(Output& pdf, const CommandSink& firstReading, const TableDigest& read, Rereading& table,
             const JobDefinition& job, const TableOptions& options, const std::function<void(long)>& sheetDone)
{
    if (firstReading.sheets() == 0) {
        Complain("no row was computed: " + pdf.name() + " is not written");
        return 1;
    }
    if (!AddressSpaceLeft(PdfAddressSpace))
        throw std::bad_alloc();
    SheetPdfFile file(pdf.file(), firstReading.firstTitle(), firstReading.characters());
    SummarySpool lines;
    CountingSink counting(file, lines);
    ReadAgain(table, read, job, options, counting, pdf);
    // The summary's title block: the whole file's entries, the day of the run.
    TitleBlock block = options.Block;
    block.Date = firstReading.firstDate();
    file.summary(lines, block, counting.pages());
    PaintingSink painting(file, sheetDone);
    ReadAgain(table, read, job, options, painting, pdf);
    if (counting.sheets() != firstReading.sheets() || painting.painted() != firstReading.sheets())
        throw UsageError("the table changed while it was read: " + pdf.name() + " is not written");
    if (!file.finish())
        CannotWrite(pdf.name(), pdf.file().failure().value_or(OutputFailure{OutputFailure::Step::Write, EIO}));
    pdf.finish();
    return 0;
}

}  // namespace

void Complain(const std::string& message)
{
    const std::string line = "kestrova-calc: " + message + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

int RunCommand(const CommandLine& command, TableCounts& counts)
{
    if (command.Help || command.Version) {
        Output out("standard output");
        out.open("-");
        out.add(command.Help ? HelpText(command.Job) : VersionText());
        out.finish();
        return 0;
    }
    InputFile input;
    OpenInput(input, command.File);
    RefuseSameFiles(command, input);

    const bool wantPdf = !command.PdfFile.empty();
    std::optional<Output> table;
    if (TableWanted(command)) {
        table.emplace(command.OutputFile.empty() ? "standard output" : command.OutputFile);
        table->open(command.OutputFile);
    }
    std::optional<Output> pdf;
    if (wantPdf) {
        pdf.emplace(command.PdfFile);
        pdf->open(command.PdfFile);
    }

    TableOptions options;
    options.WriteCsv = !command.SheetText;
    options.WantSheets = command.SheetText || wantPdf;
    options.Defaults = command.Defaults;
    options.Excel = command.Excel;
    options.Block = command.Block;
    options.Encoding = command.Encoding;
    Progress progress(StandardErrorIsTerminal(), input.size());
    Output* tableOut = table ? &*table : nullptr;
    Rereading rereading(input, wantPdf);
    FileSource source([&](char* buffer, std::size_t size) { return input.readSome(buffer, size); },
                      ShownName(command.File), tableOut, counts, &progress, &rereading, command.Encoding);
    CsvReader reader(source);
    CommandSink sink(tableOut, command.SheetText, wantPdf, progress);
    RunTable(*command.Job, reader, options, sink, counts);

    int status = counts.ExitStatus();
    if (pdf) {
        const long due = sink.sheets();
        progress.update(counts.Read, input.size(), 0, due);
        const std::function<void(long)> sheetDone = [&](long done) {
            progress.update(counts.Read, input.size(), done, due);
        };
        status = std::max(status, WritePdf(*pdf, sink, source.digest(), rereading, *command.Job, options, sheetDone));
    }
    if (table)
        table->finish();
    return status;
}

}  // namespace kestrova::cli
