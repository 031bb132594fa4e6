#include "csvwriter.h"

#include "core/sheetnumbers.h"
#include "spreadsheettext.h"

#include <charconv>
#include <cmath>

namespace kestrova::cli {

namespace {

bool NeedsQuotes(std::string_view text, char separator)
{
    // A plain loop: find_first_of searches the four characters anew for
    // every character of the cell, which shows in a table of many cells.
    for (const char c : text)
        if (c == separator || c == '"' || c == '\r' || c == '\n')
            return true;
    return false;
}

// Whether a header cell holds a separator a reader might take for the
// table's: the reader finds the separator from the header, so a name "a,b"
// unquoted in a semicolon table would make it take the comma.
bool HoldsASeparator(std::string_view text)
{
    for (const char c : text)
        if (c == ',' || c == ';' || c == '\t')
            return true;
    return false;
}

}  // namespace

void CsvWriter::separate()
{
    if (m_recordStarted)
        m_out += m_separator;
    m_recordStarted = true;
}

void CsvWriter::cell(std::string_view text)
{
    write(text, NeedsQuotes(text, m_separator));
}

void CsvWriter::headerCell(std::string_view text)
{
    write(text, NeedsQuotes(text, m_separator) || HoldsASeparator(text));
}

void CsvWriter::write(std::string_view text, bool quoted)
{
    separate();
    // Inside the quotes, where there are any: the apostrophe is the cell's
    // first character.
    const bool guarded = m_text == CellText::ForSpreadsheet && NeedsTextMark(text);
    if (!quoted) {
        if (guarded)
            m_out += '\'';
        m_out += text;
        return;
    }
    m_out += '"';
    if (guarded)
        m_out += '\'';
    for (const char c : text) {
        if (c == '"')
            m_out += '"';
        m_out += c;
    }
    m_out += '"';
}

void CsvWriter::number(float value)
{
    separate();
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    m_out.append(buffer, end);
}

void CsvWriter::margin(double value, Rounding rounding)
{
    // Zero and the non-finite keep the sheet's own texts ("0.000", "∞").
    cell(std::isfinite(value) && value != 0 ? FixedThreeDecimals(value, rounding) : SheetValueText(value));
}

void CsvWriter::capacity(double value, double given, bool least, Verdict verdict)
{
    cell(CapacityColumnText(value, given, least, verdict));
}

void CsvWriter::endRecord()
{
    m_out += m_lineEnd;
    m_recordStarted = false;
}

}  // namespace kestrova::cli
