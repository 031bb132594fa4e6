#include "progressline.h"

#include <cmath>

namespace kestrova::cli {

namespace {

constexpr auto QuietFor = std::chrono::seconds(1);
constexpr auto Every = std::chrono::milliseconds(200);

std::string Duration(double seconds)
{
    const long whole = std::lround(seconds);
    if (whole < 60)
        return std::to_string(whole) + " s";
    return std::to_string(whole / 60) + " min " + std::to_string(whole % 60) + " s";
}

std::string Duration(ProgressLine::Clock::duration span)
{
    return Duration(std::chrono::duration<double>(span).count());
}

}  // namespace

ProgressLine::ProgressLine(std::uint64_t totalBytes, Clock::time_point start, Erase erase)
    : m_totalBytes(totalBytes), m_start(start), m_erase(erase)
{
}

// Texts here are ASCII: a byte is a column.
std::string ProgressLine::erased(std::string text)
{
    if (m_erase == Erase::Escape)
        return "\r" + text + "\x1b[K";
    const std::size_t length = text.size();
    if (length < m_shownLength)
        text.append(m_shownLength - length, ' ');
    m_shownLength = length;
    return "\r" + text;
}

std::string ProgressLine::update(long rows, std::uint64_t bytesRead, long pages, long pagesDue, Clock::time_point now)
{
    if (pagesDue > 0 && pages == 0)
        m_pagesStart = now;
    if (now - m_start < QuietFor || (m_anyShown && now - m_shown < Every))
        return {};
    m_shown = now;
    m_anyShown = true;
    const double seconds = std::chrono::duration<double>(now - m_start).count();
    std::string line = std::to_string(rows) + " rows";
    const double share = m_totalBytes > 0 ? static_cast<double>(bytesRead) / static_cast<double>(m_totalBytes) : 0;
    if (share > 0 && share < 1)
        line += " of about " + std::to_string(std::lround(rows / share));
    if (pagesDue == 0)
        line += ", " + std::to_string(std::lround(rows / seconds)) + " rows/s";
    if (pagesDue > 0) {
        // The rows are done; the sheets go into the PDF.
        line += ", PDF sheet " + std::to_string(pages) + " of " + std::to_string(pagesDue);
        if (pages > 0)
            line += ", " + Duration((now - m_pagesStart) * (pagesDue - pages) / pages) + " left";
    } else if (share > 0 && share < 1) {
        line += ", " + Duration(seconds * (1 - share) / share) + " left";
    }
    return erased(line);
}

std::string ProgressLine::clear()
{
    if (!m_anyShown)
        return {};
    if (m_erase == Erase::Escape)
        return "\r\x1b[K";
    if (m_shownLength == 0)
        return {};
    std::string blanks(1, '\r');
    blanks.append(m_shownLength, ' ');
    blanks += '\r';
    m_shownLength = 0;
    return blanks;
}

}  // namespace kestrova::cli
