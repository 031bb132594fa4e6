#pragma once

#include <string_view>

namespace kestrova::cli {

// The apostrophe a table written for a spreadsheet puts before a text cell
// that a spreadsheet would evaluate as a formula (=, +, -, @, a tab or a
// carriage return first, and not a number): the spreadsheets' mark of text
// typed into a cell.

// Whether the text is written with the mark before it.
bool NeedsTextMark(std::string_view text);

// A cell's text as it was before the mark was put before it: the cell
// without its first apostrophe where what follows needs the mark, the cell
// itself otherwise ("'abc" stays, as a spreadsheet may hold it). Only a
// text typed as "'=…" itself does not come back as it was: the tool's own
// tables pass it through unmarked, byte for byte, so it cannot be told
// from a marked "=…".
std::string_view WithoutTextMark(std::string_view cell);

}  // namespace kestrova::cli
