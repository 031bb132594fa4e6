#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace kestrova::cli {

// The line that shows a long run's progress on a terminal, rewritten in
// place: rows done (of about how many, when the table's size is known),
// rows per second, PDF sheets written and the time left. Nothing for the
// first second: a short run stays silent.
class ProgressLine {
public:
    using Clock = std::chrono::steady_clock;

    // How what is left of a longer line before is wiped: by the terminal's
    // escape code, or, for a console that would print that code as it is,
    // with blanks.
    enum class Erase { Escape, Blanks };

    // totalBytes 0: the size of the input is not known (a pipe).
    explicit ProgressLine(std::uint64_t totalBytes, Clock::time_point start = Clock::now(),
                          Erase erase = Erase::Escape);

    // The text to show now, or empty when it is not yet time to show (again).
    // Pages: the calculation sheets written into the PDF so far, of pagesDue
    // (0: no PDF yet).
    std::string update(long rows, std::uint64_t bytesRead, long pages = 0, long pagesDue = 0,
                       Clock::time_point now = Clock::now());
    // What clears the line at the end: empty when nothing was shown.
    std::string clear();

private:
    // The line's text made to cover the one shown before it.
    std::string erased(std::string text);

    std::uint64_t m_totalBytes;
    Clock::time_point m_start;
    Clock::time_point m_shown{};
    Clock::time_point m_pagesStart{};
    bool m_anyShown = false;
    Erase m_erase;
    std::size_t m_shownLength = 0;  // the characters now on the line
};

}  // namespace kestrova::cli
