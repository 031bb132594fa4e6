#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova::cli {

// One record of a CSV table: its cells, and the input line it starts on.
struct CsvRecord {
    std::vector<std::string_view> Cells;
    long Line = 0;
};

// Reads a CSV table (RFC 4180: comma separated, cells in double quotes may
// hold commas, quotes written twice and line breaks) record by record. Lines
// end in LF, CRLF or a lone CR; the last one needs no line end. A UTF-8 byte
// order mark before the first record is skipped.
//
// The reader works in place on the text it is given: quoted cells are
// unescaped inside it, and the cells of a record are views into it, valid as
// long as the text is. A malformed record throws UsageError with its line.
class CsvReader {
public:
    explicit CsvReader(std::string& text);

    // The next record; false at the end of the text.
    bool next(CsvRecord& record);

private:
    std::string_view quotedCell(long startLine);
    std::string_view plainCell();
    void endOfLine();
    bool atLineEnd() const;

    char* m_text;
    std::size_t m_size;
    std::size_t m_pos = 0;
    long m_line = 1;
};

// Whether a record holds no data: an empty line, or only empty cells.
bool IsBlankRecord(const CsvRecord& record);

// Throws UsageError, with the line, at the first byte of the text that is
// not part of well-formed UTF-8.
void RequireUtf8(std::string_view text);

}  // namespace kestrova::cli
