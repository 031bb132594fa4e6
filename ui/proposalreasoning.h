#pragma once

#include "core/calcerror.h"
#include "core/sheet.h"

#include <QString>

namespace kestrova {

// A proposal's sheet as the lines its dialog shows: the tables and the rule
// used, the checks of the sizes tried, the conclusion.
QString ProposalReasoning(const Sheet& sheet);

// What a dialog shows, in place of a proposal, when a run-time error of the
// proposal's arithmetic stopped it (a number beyond single precision, a
// division by zero): the part it cannot give ("标准键") and the error. The
// dialog stays open for another number.
QString ProposalFailure(const QString& part, const CalcError& error);

}  // namespace kestrova
