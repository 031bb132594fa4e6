#include "jobrowcase.h"

#include "outputtable.h"

#include "jobs/jobdefinition.h"

namespace kestrova::cli::testing {

void PrintTo(const JobRowCase& c, std::ostream* os)
{
    *os << c.Name;
}

std::string CaseName(const ::testing::TestParamInfo<JobRowCase>& info)
{
    return info.param.Name;
}

TableOptions StartValues()
{
    TableOptions options;
    options.Defaults = true;
    return options;
}

void ExpectRowCells(std::string_view job, const JobRowCase& c)
{
    const TableRun run = RunTable(*JobNamed(job), c.Header + "\n" + c.Row + "\n", StartValues());
    const OutputTable table(run.Csv);
    ASSERT_EQ(table.rows(), 1u);
    for (const auto& [column, expected] : c.Cells)
        EXPECT_EQ(table.cell(0, column), expected) << column;
}

}  // namespace kestrova::cli::testing
