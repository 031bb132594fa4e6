#pragma once

#include "jobs/jobdefinition.h"

#include <string>

namespace kestrova::cli {

// The --help text: how to call the program, and every column of each job
// (or of the one job given) with its unit, default and accepted values.
std::string HelpText(const JobDefinition* job);

// The --version text: the program's name and the project's version.
std::string VersionText();

}  // namespace kestrova::cli
