#pragma once

// A row's labels (its passed-through columns, its title block's entries) are
// the user's, of any length. A sheet shows a label of up to a few lines; one
// longer than that would take the page (and its layout time grows with the
// square of its length), so on paper it is cut, its end a "…", and the
// sheet's warnings say which label was cut (the title block itself names
// an entry of its boxes it cuts, WithCutEntriesNamed: named once, there).
// The table keeps it whole.

#include "core/sheet.h"

#include <cstddef>

namespace kestrova {

// The characters of a label that a sheet shows, the "…" after them.
inline constexpr std::size_t LongestShownLabel = 200;

Sheet CutLongLabels(const Sheet& sheet);

}  // namespace kestrova
