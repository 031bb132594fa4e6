#include "csvreader.h"

#include "usageerror.h"

#include <algorithm>

namespace kestrova::cli {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool IsLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

// The length of the UTF-8 sequence that starts the text, or 0 when it is not
// well formed (a stray continuation byte, an overlong form, a surrogate, a
// code point beyond U+10FFFF, a sequence cut short).
std::size_t Utf8SequenceLength(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    if (byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    return length;
}

}  // namespace

CsvReader::CsvReader(std::string& text) : m_text(text.data()), m_size(text.size())
{
    if (std::string_view(text).substr(0, ByteOrderMark.size()) == ByteOrderMark)
        m_pos = ByteOrderMark.size();
}

bool CsvReader::next(CsvRecord& record)
{
    if (m_pos >= m_size)
        return false;
    record.Cells.clear();
    record.Line = m_line;
    for (;;) {
        record.Cells.push_back(m_text[m_pos] == '"' ? quotedCell(record.Line) : plainCell());
        if (m_pos >= m_size)
            return true;
        if (IsLineEnd(m_text[m_pos])) {
            endOfLine();
            return true;
        }
        ++m_pos;  // the comma
        if (m_pos >= m_size) {
            record.Cells.emplace_back();  // a comma at the very end leaves one empty cell
            return true;
        }
    }
}

std::string_view CsvReader::plainCell()
{
    const std::size_t start = m_pos;
    while (m_pos < m_size && m_text[m_pos] != ',' && !IsLineEnd(m_text[m_pos])) {
        if (m_text[m_pos] == '"')
            throw UsageError("a double quote inside a cell that does not start with one", m_line);
        ++m_pos;
    }
    return {m_text + start, m_pos - start};
}

std::string_view CsvReader::quotedCell(long startLine)
{
    ++m_pos;  // the opening quote
    const std::size_t start = m_pos;
    std::size_t write = m_pos;
    for (;;) {
        if (m_pos >= m_size)
            throw UsageError("a quoted cell that is never closed", startLine);
        const char c = m_text[m_pos];
        if (c == '"') {
            if (m_pos + 1 < m_size && m_text[m_pos + 1] == '"') {
                m_text[write++] = '"';
                m_pos += 2;
                continue;
            }
            ++m_pos;  // the closing quote
            break;
        }
        if (c == '\n' || (c == '\r' && !(m_pos + 1 < m_size && m_text[m_pos + 1] == '\n')))
            ++m_line;
        m_text[write++] = c;
        ++m_pos;
    }
    if (m_pos < m_size && m_text[m_pos] != ',' && !IsLineEnd(m_text[m_pos]))
        throw UsageError("text after the closing quote of a cell", m_line);
    return {m_text + start, write - start};
}

void CsvReader::endOfLine()
{
    if (m_text[m_pos] == '\r' && m_pos + 1 < m_size && m_text[m_pos + 1] == '\n')
        ++m_pos;
    ++m_pos;
    ++m_line;
}

bool IsBlankRecord(const CsvRecord& record)
{
    return std::all_of(record.Cells.begin(), record.Cells.end(),
                       [](std::string_view cell) { return cell.empty(); });
}

void RequireUtf8(std::string_view text)
{
    long line = 1;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        if (static_cast<unsigned char>(c) < 0x80) {
            if (c == '\n' || (c == '\r' && !(pos + 1 < text.size() && text[pos + 1] == '\n')))
                ++line;
            ++pos;
            continue;
        }
        const std::size_t length = Utf8SequenceLength(text.substr(pos));
        if (length == 0)
            throw UsageError("bytes that are not UTF-8", line);
        pos += length;
    }
}

}  // namespace kestrova::cli
