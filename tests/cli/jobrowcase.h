#pragma once

// A table of one-row cases for a job of the tool: each case gives a few
// columns, the others take the window's start values, and names the output
// cells it expects.

#include "jobs/tablerun.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kestrova::cli::testing {

struct JobRowCase {
    const char* Name;
    std::string Header;
    std::string Row;
    std::vector<std::pair<std::string, std::string>> Cells;
};

void PrintTo(const JobRowCase& c, std::ostream* os);

// The case's name as the test's.
std::string CaseName(const ::testing::TestParamInfo<JobRowCase>& info);

// --defaults: the columns a case leaves out take the window's start values.
TableOptions StartValues();

// Runs the case's row through the job and checks every cell it names.
void ExpectRowCells(std::string_view job, const JobRowCase& c);

}  // namespace kestrova::cli::testing
