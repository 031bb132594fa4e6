#pragma once

#include <stdexcept>
#include <string>

namespace kestrova::cli {

// A fault of the command or of its input table as a whole: an unknown job or
// option, an unreadable file, a line that is not CSV, a cell that names no
// enumerator. It stops the run with exit status 2. Line is the line of the
// input it concerns, 0 for none.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const std::string& message, long line = 0)
        : std::runtime_error(message), m_line(line) {}

    long line() const noexcept { return m_line; }

private:
    long m_line;
};

}  // namespace kestrova::cli
