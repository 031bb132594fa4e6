#include "csvwriter.h"

#include <charconv>

namespace kestrova::cli {

namespace {

bool NeedsQuotes(std::string_view text)
{
    // A plain loop: find_first_of searches the four characters anew for
    // every character of the cell, which shows in a table of many cells.
    for (const char c : text)
        if (c == ',' || c == '"' || c == '\r' || c == '\n')
            return true;
    return false;
}

}  // namespace

void CsvWriter::separate()
{
    if (m_recordStarted)
        m_out += ',';
    m_recordStarted = true;
}

void CsvWriter::cell(std::string_view text)
{
    separate();
    if (!NeedsQuotes(text)) {
        m_out += text;
        return;
    }
    m_out += '"';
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

void CsvWriter::endRecord()
{
    m_out += '\n';
    m_recordStarted = false;
}

}  // namespace kestrova::cli
