#pragma once

// The calculation sheet of a spline proposal: the standard's rows used, with
// the standard and edition, the rule of the choice, every size tried with
// its check and why the chosen one was chosen; for the chosen size, the
// steps of the page's own check. Built on the existing Sheet fields, so the
// window, the PDF and the command-line tool print it as any other sheet.

#include "core/sheet.h"
#include "splineproposal.h"

namespace kestrova::standards {

Sheet SplineProposalSheet(const SplineProposalInput& input, const SplineProposal& proposal,
                          SheetExtent extent = SheetExtent::Whole);

}  // namespace kestrova::standards
