#pragma once

#include "core/sheet.h"

#include <span>
#include <string>

namespace kestrova::cli {

// The calculation sheets as plain text, one after the other, each but the
// first after a line holding a form feed, so that a printer starts each one
// on a page of its own (pdftotext marks the pages of a PDF the same way).
std::string SheetsText(std::span<const Sheet> sheets);

// One sheet's part of that text, as sheets come one by one: after the form
// feed's line unless it is the first.
std::string SheetText(const Sheet& sheet, bool first);

}  // namespace kestrova::cli
