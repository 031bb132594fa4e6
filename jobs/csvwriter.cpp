#include "csvwriter.h"

#include "core/sheetnumbers.h"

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

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A number as a spreadsheet reads one from a CSV: a sign, digits with a
// decimal point or comma, an exponent ("-5", "+3.2", "-1e3", "-0,5").
bool IsNumber(std::string_view text)
{
    std::size_t at = 0;
    const auto skipSign = [&] {
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            ++at;
    };
    const auto skipDigits = [&] {
        const std::size_t start = at;
        while (at < text.size() && IsDigit(text[at]))
            ++at;
        return at - start;
    };
    skipSign();
    std::size_t mantissa = skipDigits();
    if (at < text.size() && (text[at] == '.' || text[at] == ',')) {
        ++at;
        mantissa += skipDigits();
    }
    if (mantissa == 0)
        return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        skipSign();
        if (skipDigits() == 0)
            return false;
    }
    return at == text.size();
}

// A cell a spreadsheet would evaluate: =HYPERLINK(...) would become a live
// link, @SUM(...) or -A1 a calculation over the user's sheet.
bool WouldBeAFormula(std::string_view text)
{
    if (text.empty())
        return false;
    switch (text.front()) {
    case '=':
    case '+':
    case '-':
    case '@':
    case '\t':
    case '\r':
        return !IsNumber(text);
    default:
        return false;
    }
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
    separate();
    // Inside the quotes, where there are any: the apostrophe is the cell's
    // first character.
    const bool guarded = m_text == CellText::ForSpreadsheet && WouldBeAFormula(text);
    if (!NeedsQuotes(text, m_separator)) {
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
