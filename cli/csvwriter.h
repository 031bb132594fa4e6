#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kestrova::cli {

// Writes a CSV table into one text buffer, record by record: cells separated
// by commas, a cell in double quotes (its quotes doubled) only where it holds
// a comma, a quote or a line break, each record ended by LF.
class CsvWriter {
public:
    explicit CsvWriter(std::string& out) : m_out(out) {}

    void cell(std::string_view text);
    // The shortest text that reads back as the same single ("89.95737", "140").
    void number(float value);
    void flag(bool value) { cell(value ? "1" : "0"); }
    void empty() { cell({}); }
    void empties(std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i)
            empty();
    }
    void endRecord();

private:
    void separate();

    std::string& m_out;
    bool m_recordStarted = false;
};

}  // namespace kestrova::cli
