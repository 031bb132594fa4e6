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

}  // namespace

// What a look at the record at hand found.
struct CsvReader::Scan {
    bool Complete = false;  // the record ends within what was read
    std::size_t End = 0;    // where the next record starts
    long LineBreaks = 0;    // in the record and at its end
    std::size_t Cells = 0;
    std::string Fault;
    long FaultLineBreaks = 0;  // before the fault, within the record
    bool Unclosed = false;   // a quoted cell runs to the end of the text
    bool MultiLine = false;  // a quoted cell holds a line break
};

CsvReader::CsvReader(TextSource& source, std::size_t maxRecordBytes)
    : m_source(&source), m_maxRecordBytes(maxRecordBytes)
{
}

CsvReader::CsvReader(std::string_view text, std::size_t maxRecordBytes)
    : m_buffer(text), m_ended(true), m_maxRecordBytes(maxRecordBytes)
{
}

bool CsvReader::fill()
{
    if (m_ended)
        return false;
    if (!m_source->more(m_buffer))
        m_ended = true;
    return true;
}

// Goes through the record at m_pos: with Write, unescapes its cells in place
// into the record.
template <bool Write>
CsvReader::Scan CsvReader::scan(char separator, CsvRecord* record)
{
    enum class State { CellStart, Plain, Quoted, QuoteSeen };
    Scan found;
    char* const text = m_buffer.data();
    const std::size_t size = m_buffer.size();
    std::size_t pos = m_pos;
    std::size_t cellStart = pos;
    std::size_t write = pos;
    char previous = '\0';
    State state = State::CellStart;
    const auto endCell = [&] {
        if constexpr (Write)
            record->Cells.emplace_back(text + cellStart, write - cellStart);
        ++found.Cells;
    };
    const auto fault = [&](const char* message) {
        if (found.Fault.empty()) {
            found.Fault = message;
            found.FaultLineBreaks = found.LineBreaks;
        }
    };
    const auto keep = [&](char c) {
        if constexpr (Write)
            text[write] = c;
        ++write;
    };
    while (pos < size) {
        const char c = text[pos];
        switch (state) {
        case State::CellStart:
            cellStart = write = pos;
            if (c == '"') {
                state = State::Quoted;
                cellStart = write = ++pos;
            } else {
                state = State::Plain;
            }
            continue;
        case State::Plain:
            if (c == separator) {
                endCell();
                state = State::CellStart;
                cellStart = write = ++pos;
                continue;
            }
            if (IsLineEnd(c)) {
                const bool crlf = c == '\r' && pos + 1 < size && text[pos + 1] == '\n';
                if (c == '\r' && pos + 1 == size && !m_ended)
                    return found;  // a CRLF perhaps, cut by the read
                endCell();
                found.Complete = true;
                found.End = pos + (crlf ? 2 : 1);
                ++found.LineBreaks;
                return found;
            }
            if (c == '"')
                fault("a double quote inside a cell that does not start with one");
            keep(c);
            ++pos;
            continue;
        case State::Quoted:
            if (c == '"') {
                state = State::QuoteSeen;
            } else {
                if (c == '\r' || (c == '\n' && previous != '\r')) {
                    ++found.LineBreaks;
                    found.MultiLine = true;
                }
                keep(c);
            }
            previous = c;
            ++pos;
            continue;
        case State::QuoteSeen:
            if (c == '"') {
                keep('"');
                state = State::Quoted;
                previous = c;
                ++pos;
                continue;
            }
            if (c != separator && !IsLineEnd(c))
                fault("text after the closing quote of a cell");
            state = State::Plain;
            continue;
        }
    }
    if (!m_ended)
        return found;
    found.Unclosed = state == State::Quoted;
    if (state == State::CellStart)
        cellStart = write = pos;
    endCell();
    found.Complete = true;
    found.End = size;
    return found;
}

void CsvReader::start()
{
    m_started = true;
    while (m_buffer.size() < ByteOrderMark.size() && fill()) {
    }
    if (std::string_view(m_buffer).substr(0, ByteOrderMark.size()) == ByteOrderMark)
        m_pos = ByteOrderMark.size();
    // The separator is the header's, after any blank lines; they are read
    // as records all the same, so that the lines count on.
    const std::size_t start = m_pos;
    for (;;) {
        while (m_pos < m_buffer.size() && IsLineEnd(m_buffer[m_pos]))
            ++m_pos;
        if (m_pos < m_buffer.size() || !fill())
            break;
        if (m_buffer.size() - start > m_maxRecordBytes)
            throw UsageError("more than " + std::to_string(m_maxRecordBytes) + " bytes of blank lines", m_line);
    }
    const Scan comma = wholeRecord();
    char separator = ',';
    // A header split on commas only by a stray quote's spoiled cell
    // ("a;"b,c";d") is the other separator's where that one splits it
    // cleanly.
    const bool commaSplits = comma.Cells > 1;
    if (!commaSplits || !comma.Fault.empty())
        for (const char other : {';', '\t'}) {
            const Scan found = scan<false>(other, nullptr);
            if (found.Cells > 1 && (!commaSplits || found.Fault.empty())) {
                separator = other;
                break;
            }
        }
    m_separator = separator;
    m_pos = start;
}

CsvReader::Scan CsvReader::wholeRecord()
{
    for (;;) {
        Scan found = scan<false>(m_separator, nullptr);
        if (found.Complete)
            return found;
        if (m_buffer.size() - m_pos > m_maxRecordBytes)
            throw UsageError("a record longer than " + std::to_string(m_maxRecordBytes) + " bytes", m_line);
        fill();
    }
}

bool CsvReader::next(CsvRecord& record)
{
    if (m_pos > 0 && m_pos >= m_buffer.size() / 2) {
        m_buffer.erase(0, m_pos);
        m_pos = 0;
    }
    if (!m_started)
        start();
    while (m_pos >= m_buffer.size())
        if (!fill())
            return false;
    const Scan found = wholeRecord();
    if (found.Unclosed)
        throw UsageError("a quoted cell that is never closed", m_line);
    if (!found.Fault.empty() && found.MultiLine)
        throw UsageError(found.Fault + ", in a record over more lines", m_line + found.FaultLineBreaks);
    record.Cells.clear();
    record.Line = m_line;
    record.Fault = found.Fault;
    scan<true>(m_separator, &record);
    m_pos = found.End;
    m_line += found.LineBreaks;
    return true;
}

bool IsBlankRecord(const CsvRecord& record)
{
    return std::all_of(record.Cells.begin(), record.Cells.end(),
                       [](std::string_view cell) { return cell.empty(); });
}

}  // namespace kestrova::cli
