#include "spreadsheettext.h"

#include <cstddef>

namespace kestrova::cli {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A number as a spreadsheet reads one from a CSV: a sign, digits with a
// decimal point or comma, an exponent ("-5", "+3.2", "-1e3", "-0,5").
bool IsNumber(std::string_view text)
{
    std::size_t at = 0;
    const auto skipSign = [&] {
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            ++at;
    };
    const auto skipDigits = [&] {
        const std::size_t start = at;
        while (at < text.size() && IsDigit(text[at]))
            ++at;
        return at - start;
    };
    skipSign();
    std::size_t mantissa = skipDigits();
    if (at < text.size() && (text[at] == '.' || text[at] == ',')) {
        ++at;
        mantissa += skipDigits();
    }
    if (mantissa == 0)
        return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        skipSign();
        if (skipDigits() == 0)
            return false;
    }
    return at == text.size();
}

// A cell a spreadsheet would evaluate: =HYPERLINK(...) would become a live
// link, @SUM(...) or -A1 a calculation over the user's sheet.
bool WouldBeAFormula(std::string_view text)
{
    if (text.empty())
        return false;
    switch (text.front()) {
    case '=':
    case '+':
    case '-':
    case '@':
    case '\t':
    case '\r':
        return !IsNumber(text);
    default:
        return false;
    }
}

}  // namespace

bool NeedsTextMark(std::string_view text)
{
    return WouldBeAFormula(text);
}

std::string_view WithoutTextMark(std::string_view cell)
{
    if (!cell.empty() && cell.front() == '\'' && WouldBeAFormula(cell.substr(1)))
        return cell.substr(1);
    return cell;
}

}  // namespace kestrova::cli
