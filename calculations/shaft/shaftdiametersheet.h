#pragma once

// The calculation sheet of a standard shaft diameter: the estimate with its
// steps, the keyway allowance and where its figure comes from, the series
// with its standard and edition, the sizes on either side of the estimate
// and why the one chosen was chosen, and the check of that size. Built from
// the shaft page's own estimate and check sheets, so their steps read alike.

#include "core/sheet.h"
#include "shaftdiameterdesign.h"

namespace kestrova::standards {

Sheet ShaftDiameterSheet(const ShaftDiameterDesign& design, const InputTexts& typed = {},
                         SheetExtent extent = SheetExtent::Whole);

// The caption of a count of keyways, as the dialog and the sheet write it.
const char* KeywaysCaption(int keyways) noexcept;

}  // namespace kestrova::standards
