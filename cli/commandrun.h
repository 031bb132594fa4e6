#pragma once

#include "commandline.h"
#include "jobs/tablerun.h"

#include <string>

namespace kestrova::cli {

// Carries out the command: reads its table as it comes, and writes the table,
// the text sheets or the PDF to their files (standard output by default)
// without ever replacing anything but a regular file, and never the input.
// The exit status: TableCounts' one, or 1 when --pdf found no computed row.
// Throws UsageError (exit status 2) for an unusable command, table or file,
// and for an output that cannot be written; the counts then tell how far
// the run got.
int RunCommand(const CommandLine& command, TableCounts& counts);

// One line on standard error: "kestrova-calc: " and the message.
void Complain(const std::string& message);

}  // namespace kestrova::cli
