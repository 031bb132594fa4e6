#include "sheetstext.h"

#include "core/sheettext.h"

namespace kestrova::cli {

std::string SheetText(const Sheet& sheet, bool first)
{
    return (first ? std::string() : std::string("\f\n")) + SheetPlainText(sheet);
}

std::string SheetsText(std::span<const Sheet> sheets)
{
    std::string text;
    for (const Sheet& sheet : sheets)
        text += SheetText(sheet, text.empty());
    return text;
}

}  // namespace kestrova::cli
