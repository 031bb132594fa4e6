#include "sheetnumbers.h"

#include "calcerror.h"
#include "numbers.h"
#include "portablepow.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace kestrova {

namespace {

constexpr double LongFormFrom = 1e9;
constexpr double LongFormBelow = 1e-9;
constexpr double SmallestThreeDecimals = 0.001;
constexpr int MostDecimals = 15;
const std::string Minus = "−";

std::string NotFiniteText(double value)
{
    if (std::isnan(value))
        return "NaN";
    return value < 0 ? Minus + "∞" : "∞";
}

// The program's texts come from to_chars with an ASCII hyphen; the sheet
// writes a minus sign.
std::string WithMinusSign(std::string text)
{
    if (!text.empty() && text[0] == '-')
        text.replace(0, 1, Minus);
    return text;
}

// A scientific text ("3.40282e+38") in ordinary notation all the same: its
// significant digits, placed by zeros. The sheet's face has superscript
// digits only up to four, too few for a power of ten, and no exponent letter
// belongs on a sheet; such magnitudes (beyond 10^9, below 10^-9) come only
// from extreme inputs.
std::string Placed(const std::string& scientific)
{
    const auto e = scientific.find('e');
    const int exponent = std::stoi(scientific.substr(e + 1));
    const bool negative = scientific[0] == '-';
    std::string digits;
    for (char c : scientific.substr(0, e)) {
        if (c >= '0' && c <= '9')
            digits += c;
    }
    digits.erase(digits.find_last_not_of('0') + 1);
    std::string text;
    if (exponent >= 0) {
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        text = digits.size() > whole ? digits.substr(0, whole) + "." + digits.substr(whole)
                                     : digits + std::string(whole - digits.size(), '0');
    } else {
        text = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    return negative ? Minus + text : text;
}

std::string LongForm(double value, int significant)
{
    char buffer[64];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, significant - 1);
    return Placed(std::string(buffer, end));
}

bool NeedsLongForm(double magnitude)
{
    return magnitude >= LongFormFrom || (magnitude != 0 && magnitude < LongFormBelow);
}

// A value exactly halfway between two steps of the last decimal is an odd
// multiple of 2^-(decimals + 1); it is moved one step away from zero first,
// so that it rounds away from zero as FormatResult does.
std::string AsciiDecimals(double value, int decimals)
{
    if (std::fabs(std::fmod(std::ldexp(value, decimals + 1), 2.0)) == 1.0)
        value = std::nextafter(value, value < 0 ? -std::numeric_limits<double>::infinity()
                                                : std::numeric_limits<double>::infinity());
    char buffer[400];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, end);
}

std::string Decimals(double value, int decimals)
{
    return WithMinusSign(AsciiDecimals(value, decimals));
}

// Enough decimals for four significant digits of a value below a thousandth.
int DecimalsForSmall(double magnitude)
{
    return 3 - static_cast<int>(std::floor(std::log10(magnitude)));
}

// Plain decimal notation as typed in a field: no sign but a leading minus,
// no exponent, no leading zeros, digits on both sides of a point.
bool IsOrdinaryDecimal(const std::string& text)
{
    std::size_t i = text[0] == '-' ? 1 : 0;
    const std::size_t digits = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i;
    if (i == digits || (text[digits] == '0' && i - digits > 1))
        return false;
    if (i == text.size())
        return true;
    if (text[i] != '.' || i + 1 == text.size())
        return false;
    for (++i; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
    }
    return true;
}

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool ReadsBackAs(const std::string& text, float value)
{
    try {
        return IsNumericText(text) && TextToSingle(text) == value;
    } catch (const CalcError&) {
        return false;  // a text beyond single precision is not the value the run used
    }
}

// The value with this many decimals, rounded as asked. The text to the
// nearest is taken as exact where it reads back as the same double (694.575),
// and moved one step otherwise.
std::string Directed(double value, int decimals, Rounding rounding)
{
    const std::string nearest = Decimals(value, decimals);
    const double shown = SheetNumberValue(nearest);
    const double step = PortablePower(10.0, -decimals);
    if (rounding == Rounding::Up && shown < value)
        return Decimals(shown + step, decimals);
    if (rounding == Rounding::Down && shown > value)
        return Decimals(shown - step, decimals);
    return nearest;
}

// The unit of the last figure of a printed number: 0.001 for "89.957", 1000
// for "446000".
double LastDigit(const std::string& printed)
{
    const auto point = printed.find('.');
    if (point != std::string::npos)
        return PortablePower(10.0, -static_cast<int>(printed.size() - point - 1));
    const auto last = printed.find_last_not_of('0');
    return last == std::string::npos ? 1.0 : PortablePower(10.0, static_cast<int>(printed.size() - last - 1));
}

// How many decimals the shortest text of a double has: 5 for 398.27814.
int ShortestDecimals(double value)
{
    char buffer[400];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    const std::string text(buffer, end);
    const auto point = text.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

}  // namespace

std::string SheetResultText(float value)
{
    if (!std::isfinite(value))
        return NotFiniteText(value);
    if (std::fabs(value) >= LongFormFrom)
        return LongForm(value, 6);
    return WithMinusSign(FormatResult(value));
}

std::string SheetValueText(double value)
{
    if (!std::isfinite(value))
        return NotFiniteText(value);
    if (value == 0)
        return "0.000";
    const double magnitude = std::fabs(value);
    if (NeedsLongForm(magnitude))
        return LongForm(value, 6);
    if (magnitude < SmallestThreeDecimals)
        return Decimals(value, DecimalsForSmall(magnitude));
    return Decimals(value, 3);
}

std::string SheetSingleText(float value)
{
    if (!std::isfinite(value) || NeedsLongForm(std::fabs(value)))
        return SheetPlainNumber(value);
    const std::string three = Decimals(value, 3);
    if (static_cast<float>(SheetNumberValue(three)) == value)
        return three;
    return SheetPlainNumber(value);
}

std::string SheetPlainNumber(float value)
{
    if (!std::isfinite(value))
        return NotFiniteText(value);
    if (value == 0)
        return "0";
    char buffer[128];
    if (NeedsLongForm(std::fabs(value))) {
        const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
        return Placed(std::string(buffer, end));
    }
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return WithMinusSign(std::string(buffer, end));
}

std::string SheetDecimals(double value, int decimals)
{
    if (!std::isfinite(value))
        return NotFiniteText(value);
    return Decimals(value, decimals);
}

double SheetNumberValue(const std::string& text)
{
    std::string number = text;
    if (number.rfind(Minus, 0) == 0)
        number.replace(0, Minus.size(), "-");
    if (number.find_first_of("eE") != std::string::npos)
        return std::numeric_limits<double>::quiet_NaN();  // the sheet writes no exponent letters
    double value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec != std::errc() || end != number.data() + number.size())
        return std::numeric_limits<double>::quiet_NaN();
    return value;
}

std::optional<std::string> ReproducingText(double value, const std::function<bool(const std::string&)>& reproduces)
{
    const double magnitude = std::fabs(value);
    if (!std::isfinite(value))
        return reproduces(SheetValueText(value)) ? std::optional<std::string>(SheetValueText(value)) : std::nullopt;
    if (NeedsLongForm(magnitude)) {
        for (int significant = 6; significant <= 17; ++significant) {
            const std::string text = LongForm(value, significant);
            if (reproduces(text))
                return text;
        }
        return std::nullopt;
    }
    const int usual = magnitude != 0 && magnitude < SmallestThreeDecimals ? DecimalsForSmall(magnitude) : 3;
    for (int decimals = 0; decimals <= usual + MostDecimals; ++decimals) {
        const std::string text = Decimals(value, decimals);
        if (reproduces(text))
            return text;
    }
    return std::nullopt;
}

bool Reproduces(double redone, const std::string& printed)
{
    const double value = SheetNumberValue(printed);
    if (!std::isfinite(value) || !std::isfinite(redone))
        return value == redone;
    const double lastDigit = LastDigit(printed);
    // The relative slack covers the last bit of the double the value was formed in.
    return std::fabs(redone - value) <= 0.5 * lastDigit * (1 + 1e-9);
}

std::string FixedThreeDecimals(double value, Rounding rounding)
{
    std::string text = Directed(value, 3, rounding);
    if (text.starts_with(Minus))
        text.replace(0, Minus.size(), "-");
    return text;
}

std::string SheetMarginText(double value, double limit, Rounding rounding)
{
    const double magnitude = std::fabs(value);
    if (!std::isfinite(value) || value == 0 || NeedsLongForm(magnitude) || magnitude < SmallestThreeDecimals)
        return SheetValueText(value);
    const auto side = [limit](double v) { return (v > limit) - (v < limit); };
    for (int decimals = 3; decimals <= MostDecimals; ++decimals) {
        const std::string text = Directed(value, decimals, rounding);
        if (side(SheetNumberValue(text)) == side(value))
            return text;
    }
    return Decimals(value, MostDecimals);
}

std::string SheetBoundText(float value, Rounding rounding)
{
    if (!std::isfinite(value) || std::fabs(value) >= LongFormFrom)
        return SheetResultText(value);
    const std::string three = Decimals(value, 3);
    if (static_cast<float>(SheetNumberValue(three)) == value)
        return three;
    return Directed(value, 3, rounding);
}

std::string SheetTieText(double value, double limit, Rounding rounding)
{
    if (!std::isfinite(value) || NeedsLongForm(std::fabs(value)) || !std::isfinite(limit))
        return SheetValueText(value);
    for (int decimals = std::max(3, ShortestDecimals(limit)); decimals <= MostDecimals; ++decimals) {
        if (SheetNumberValue(Decimals(value, decimals)) != limit)
            return Directed(value, decimals, rounding);
    }
    return Decimals(value, MostDecimals);
}

bool CapacityIsTie(double value, double limit, bool least, Verdict verdict)
{
    const bool passes = least ? value <= limit : value >= limit;
    return passes != (verdict == Verdict::Sufficient);
}

std::string CapacityColumnText(double value, double limit, bool least, Verdict verdict)
{
    if (!std::isfinite(value) || value == 0 || !std::isfinite(limit))
        return SheetValueText(value);
    const Rounding rounding = least ? Rounding::Up : Rounding::Down;
    if (CapacityIsTie(value, limit, least, verdict))
        return SheetTieText(value, limit, rounding);
    // Fixed notation however large, as the other margin columns; as many
    // decimals past three as keep the figure on its side of the limit.
    const auto side = [limit](double v) { return (v > limit) - (v < limit); };
    for (int decimals = 3; decimals < MostDecimals; ++decimals) {
        const std::string text = Directed(value, decimals, rounding);
        if (side(SheetNumberValue(text)) == side(value))
            return text;
    }
    return Directed(value, MostDecimals, rounding);
}

SheetInputNumber SheetInput(const InputTexts& typed, const std::string& member, float value)
{
    const auto found = typed.find(member);
    const std::string text = found == typed.end() ? std::string() : Trimmed(found->second);
    if (text.empty() || !ReadsBackAs(text, value))
        return {SheetPlainNumber(value), {}};
    if (IsOrdinaryDecimal(text) && !(value == 0 && text[0] == '-'))
        return {WithMinusSign(text), {}};
    return {SheetPlainNumber(value), text};
}

double SheetInputValue(const InputTexts& typed, const std::string& member, float value)
{
    const double printed = SheetNumberValue(SheetInput(typed, member, value).Value);
    return std::isfinite(printed) ? printed : value;
}

std::string Operand(const std::string& number)
{
    if (number.rfind(Minus, 0) == 0 || number.rfind('-', 0) == 0)
        return "(" + number + ")";
    return number;
}

}  // namespace kestrova
