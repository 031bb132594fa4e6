#pragma once

#include "interference.h"

#include "core/sheet.h"

#include <string>

namespace kestrova {

// The message of a refused run, UTF-8, as the page and the sheet give it.
std::string InterferenceRefusal(InterferenceOutcome outcome);

// The conclusion of a computed run: whether the chosen fit lies between the
// least and the greatest interference.
const char* InterferenceConclusion(Verdict verdict) noexcept;

// The suitable fits by name, preferred first, parted by blanks; empty for none.
std::string SuitableFitNames(const InterferenceResult& result);

// The sheet of a run: its choices and data, and for a computed run every
// step of the method, the chosen fit's limits against the two bounds, the
// suitable fits, and the press-in force or the heating temperature.
Sheet InterferenceSheet(const InterferenceInput& input, const InterferenceResult& result,
                        const InputTexts& typed = {}, SheetExtent extent = SheetExtent::Whole);

}  // namespace kestrova
