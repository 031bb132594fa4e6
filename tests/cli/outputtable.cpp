#include "outputtable.h"

#include "jobs/csvreader.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kestrova::cli::testing {

OutputTable::OutputTable(std::string csv)
{
    CsvReader reader(csv);
    CsvRecord record;
    bool first = true;
    while (reader.next(record)) {
        std::vector<std::string> cells(record.Cells.begin(), record.Cells.end());
        if (first)
            m_header = std::move(cells);
        else
            m_rows.push_back(std::move(cells));
        first = false;
    }
}

std::string OutputTable::cell(std::size_t row, const std::string& column) const
{
    const auto found = std::find(m_header.begin(), m_header.end(), column);
    if (found == m_header.end()) {
        ADD_FAILURE() << "no column " << column;
        return {};
    }
    return m_rows.at(row).at(static_cast<std::size_t>(found - m_header.begin()));
}

}  // namespace kestrova::cli::testing
