#pragma once

#include "core/sheet.h"

#include <optional>
#include <span>
#include <string>

namespace kestrova::cli {

// Writes the sheets into one PDF, one sheet from the top of a page, through
// the report library. Qt is started here, and only here, so that a run
// without --pdf never pays for it. It runs on Qt's offscreen platform unless
// QT_QPA_PLATFORM names another: a PDF needs no display, and an unreachable
// one would end the program. On failure the result is the message, and no
// file is left behind.
std::optional<std::string> WriteSheetPdf(const std::string& fileName, std::span<const Sheet> sheets);

}  // namespace kestrova::cli
