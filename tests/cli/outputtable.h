#pragma once

#include <string>
#include <vector>

namespace kestrova::cli::testing {

// A CSV table the tool wrote, read back: its header, and its rows by column name.
class OutputTable {
public:
    explicit OutputTable(std::string csv);

    const std::vector<std::string>& header() const { return m_header; }
    std::size_t rows() const { return m_rows.size(); }
    // The cell of a row (0 the first after the header) in the named column;
    // fails the test when the table has no such column.
    std::string cell(std::size_t row, const std::string& column) const;
    const std::vector<std::string>& row(std::size_t index) const { return m_rows.at(index); }

private:
    std::vector<std::string> m_header;
    std::vector<std::vector<std::string>> m_rows;
};

}  // namespace kestrova::cli::testing
