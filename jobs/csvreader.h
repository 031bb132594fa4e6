#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova::cli {

// Where a reader's text comes from, part by part.
class TextSource {
public:
    virtual ~TextSource() = default;
    // Appends the next part of the text (perhaps nothing); false at the end.
    virtual bool more(std::string& text) = 0;
};

// One record of a CSV table: its cells, the input line it starts on, and
// what is wrong with it. A faulty record's cells are read leniently, its
// stray quotes kept as text.
struct CsvRecord {
    std::vector<std::string_view> Cells;
    long Line = 0;
    std::string Fault;  // empty for a well-formed record
};

// Reads a CSV table (RFC 4180: cells in double quotes may hold separators,
// quotes written twice and line breaks) record by record, holding only the
// record at hand and what was read ahead of it. Lines end in LF, CRLF or a
// lone CR; the last one needs no line end. A UTF-8 byte order mark before
// the first record is skipped.
//
// The separator is a comma, unless the first record (the header) splits on
// no comma but on semicolons, or else on tabs: then that one, for the whole
// table, as spreadsheets of some locales save their CSV. A header that
// splits on commas only with a stray quote in a cell, and cleanly on one of
// the others, takes that one.
//
// A stray double quote (inside a cell that does not start with one, or text
// after a closing quote) spoils only its record, which says so in Fault,
// when the record stays on its line. Where the record's extent is in doubt
// (such a fault in a record over more lines, a quoted cell never closed, a
// record longer than its limit) it throws UsageError with the line.
//
// The cells of a record are views into the reader, valid until next().
class CsvReader {
public:
    // No sensible record is that long; an endless one (zero bytes without a
    // line end) would otherwise take all the memory there is.
    static constexpr std::size_t DefaultMaxRecordBytes = std::size_t{1} << 20;

    explicit CsvReader(TextSource& source, std::size_t maxRecordBytes = DefaultMaxRecordBytes);
    // A whole table already in memory.
    explicit CsvReader(std::string_view text, std::size_t maxRecordBytes = DefaultMaxRecordBytes);

    // The next record; false at the end of the text.
    bool next(CsvRecord& record);

    // The separator, chosen on the first record.
    char separator() const { return m_separator; }

private:
    struct Scan;
    template <bool Write>
    Scan scan(char separator, CsvRecord* record);
    bool fill();
    void start();
    Scan wholeRecord();

    TextSource* m_source = nullptr;
    std::string m_buffer;
    std::size_t m_pos = 0;
    bool m_ended = false;
    bool m_started = false;
    char m_separator = ',';
    long m_line = 1;
    std::size_t m_maxRecordBytes;
};

// Whether a record holds no data: an empty line, or only empty cells.
bool IsBlankRecord(const CsvRecord& record);

}  // namespace kestrova::cli
