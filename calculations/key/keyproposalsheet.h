#pragma once

// The calculation sheet of a key proposal: the table rows used with their
// standards and editions, the relations for k and l, every standard length
// tried with its check, and why the chosen one was chosen. Built on the
// existing Sheet fields, so the window, the PDF and the command-line tool
// print it as they print any other sheet.

#include "core/sheet.h"
#include "keyproposal.h"

namespace kestrova::standards {

Sheet KeyProposalSheet(const KeyProposalInput& input, const KeyProposal& proposal,
                       SheetExtent extent = SheetExtent::Whole);

}  // namespace kestrova::standards
