#include "sheetstext.h"

#include "core/sheettext.h"

namespace kestrova::cli {

std::string SheetsText(std::span<const Sheet> sheets)
{
    std::string text;
    for (const Sheet& sheet : sheets) {
        if (!text.empty())
            text += "\f\n";
        text += SheetPlainText(sheet);
    }
    return text;
}

}  // namespace kestrova::cli
