#pragma once

// Calculation sheets on paper: painted onto any paged device (a PDF writer,
// a printer), A4 portrait, each sheet from the top of a new page.

#include "core/sheet.h"

#include <QString>

#include <optional>
#include <span>

class QPagedPaintDevice;

namespace kestrova {

// Sets the device to A4 portrait with the sheet's margins and paints the
// sheets, one page each: a sheet a little too tall for its page is set
// slightly smaller; only one far too tall goes on over more pages. False
// when the device could not be painted on.
bool PaintSheets(QPagedPaintDevice& device, std::span<const Sheet> sheets);

// Writes the sheets into one PDF file. The file appears only when it is
// complete (it is written beside its place under a temporary name and then
// renamed), and an existing file of that name is replaced. On failure the
// result is the message to show, and nothing is left behind.
std::optional<QString> WriteSheetsPdf(const QString& fileName, std::span<const Sheet> sheets);

}  // namespace kestrova
