#include "numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace kestrova {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A numeric text rewritten in the form std::from_chars reads: no blanks, no
// leading plus sign, a point as the separator. Alongside, the power of ten of
// its leading significant digit, which tells an overflow from an underflow
// when the value does not fit the target type.
struct NormalText {
    std::string Digits;
    long Magnitude = 0;
    bool IsZero = true;
};

constexpr long MagnitudeLimit = 1'000'000'000;

bool Normalize(std::string_view text, char separator, NormalText& out)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    const std::string_view body = text.substr(begin, end - begin);

    std::size_t pos = 0;
    out.Digits.clear();
    if (pos < body.size() && (body[pos] == '+' || body[pos] == '-')) {
        if (body[pos] == '-')
            out.Digits += '-';
        ++pos;
    }

    int mantissaDigits = 0;
    long integerDigitsAfterLead = 0;  // integer digits from the first non-zero one
    long fractionZerosBeforeLead = 0; // fraction zeros before the first non-zero digit
    bool seenSeparator = false;
    for (; pos < body.size(); ++pos) {
        const char c = body[pos];
        if (IsDigit(c)) {
            ++mantissaDigits;
            out.Digits += c;
            if (c != '0')
                out.IsZero = false;
            if (!seenSeparator) {
                if (!out.IsZero)
                    ++integerDigitsAfterLead;
            } else if (out.IsZero) {
                ++fractionZerosBeforeLead;
            }
        } else if (c == separator && !seenSeparator) {
            seenSeparator = true;
            out.Digits += '.';
        } else {
            break;
        }
    }
    if (mantissaDigits == 0)
        return false;

    long exponent = 0;
    if (pos < body.size() && (body[pos] == 'e' || body[pos] == 'E')) {
        out.Digits += 'e';
        ++pos;
        bool negative = false;
        if (pos < body.size() && (body[pos] == '+' || body[pos] == '-')) {
            negative = body[pos] == '-';
            out.Digits += body[pos];
            ++pos;
        }
        const std::size_t firstExponentDigit = pos;
        for (; pos < body.size() && IsDigit(body[pos]); ++pos) {
            out.Digits += body[pos];
            exponent = std::min(exponent * 10 + (body[pos] - '0'), MagnitudeLimit);
        }
        if (pos == firstExponentDigit)
            return false;
        if (negative)
            exponent = -exponent;
    }
    if (pos != body.size())
        return false;

    out.Magnitude = integerDigitsAfterLead > 0 ? exponent + integerDigitsAfterLead - 1
                                               : exponent - fractionZerosBeforeLead - 1;
    return true;
}

NormalText NormalizeOrThrow(std::string_view text, char separator)
{
    NormalText normal;
    if (!Normalize(text, separator, normal))
        throw CalcError(CalcErrorKind::TypeMismatch);
    return normal;
}

// Reads a normalized text into float or double. A value beyond the type's
// range is an overflow; one below its smallest value becomes a signed zero.
template <typename Real>
Real ReadReal(const NormalText& normal)
{
    Real value{};
    const char* first = normal.Digits.data();
    const char* last = first + normal.Digits.size();
    const auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec == std::errc::result_out_of_range) {
        if (normal.Magnitude >= 0)
            throw CalcError(CalcErrorKind::Overflow);
        return normal.Digits.front() == '-' ? -Real{0} : Real{0};
    }
    if (ec != std::errc{} || ptr != last)
        throw CalcError(CalcErrorKind::TypeMismatch);
    return value;
}

double RoundHalfToEven(double value)
{
    const double nearest = std::round(value);  // halves away from zero
    if (std::fabs(value - std::trunc(value)) == 0.5 && std::fmod(nearest, 2.0) != 0.0)
        return nearest - std::copysign(1.0, value);
    return nearest;
}

void ThrowIfNotFinite(double value)
{
    if (std::isnan(value))
        throw CalcError(CalcErrorKind::InvalidOperation);
    if (std::isinf(value))
        throw CalcError(CalcErrorKind::Overflow);
}

std::string ToFixed(double value, int decimals)
{
    char buffer[400];
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                         std::chars_format::fixed, decimals);
    return std::string(buffer, ptr);
}

// Thousandths below this are written digit by digit from a 64-bit integer.
// A single that reaches it is a whole number (every single from 2^23 up is),
// and the library writes its exact digits.
constexpr double DigitByDigitLimit = 1e18;

// A whole number of thousandths, below DigitByDigitLimit in magnitude, in the
// pattern "0.000". Zero of either sign is written without one.
std::string ThousandthsText(double thousandths, char separator)
{
    char buffer[24];  // sign, 18 digits, separator
    char* const end = buffer + sizeof buffer;
    char* first = end;
    auto rest = static_cast<std::uint64_t>(std::fabs(thousandths));
    for (int decimal = 0; decimal < 3; ++decimal) {
        *--first = static_cast<char>('0' + rest % 10);
        rest /= 10;
    }
    *--first = separator;
    do {
        *--first = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (thousandths < 0)
        *--first = '-';
    return std::string(first, end);
}

void DropSignOfZero(std::string& text)
{
    if (!text.empty() && text[0] == '-'
        && std::all_of(text.begin() + 1, text.end(), [](char c) { return c == '0' || c == '.'; }))
        text.erase(0, 1);
}

void UseSeparator(std::string& text, char separator)
{
    std::replace(text.begin(), text.end(), '.', separator);
}

}  // namespace

bool IsNumericText(std::string_view text, char decimalSeparator)
{
    NormalText normal;
    return Normalize(text, decimalSeparator, normal);
}

float TextToSingle(std::string_view text, char decimalSeparator)
{
    return ReadReal<float>(NormalizeOrThrow(text, decimalSeparator));
}

std::int16_t TextToInt16(std::string_view text, char decimalSeparator)
{
    const double rounded = RoundHalfToEven(ReadReal<double>(NormalizeOrThrow(text, decimalSeparator)));
    if (!(rounded >= -32768.0 && rounded <= 32767.0))
        throw CalcError(CalcErrorKind::Overflow);
    return static_cast<std::int16_t>(rounded);
}

std::string FormatResult(float value, char decimalSeparator)
{
    const double exact = value;
    ThrowIfNotFinite(exact);
    // A single times 1000 is exact in double (24 + 7 significant bits), so
    // rounding the product rounds the single's exact binary value, and
    // std::round takes an exact half away from zero, as people round by hand.
    const double thousandths = std::round(exact * 1000.0);
    if (std::fabs(thousandths) < DigitByDigitLimit)
        return ThousandthsText(thousandths, decimalSeparator);
    std::string text = ToFixed(exact, 3);
    UseSeparator(text, decimalSeparator);
    return text;
}

std::string FormatPlain(float value, char decimalSeparator)
{
    ThrowIfNotFinite(value);
    char buffer[64];
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, ptr);
    DropSignOfZero(text);
    UseSeparator(text, decimalSeparator);
    return text;
}

const char* VerdictCaption(Verdict verdict) noexcept
{
    return verdict == Verdict::Sufficient ? "强度足够!" : "强度不够!";
}

VerdictColour VerdictTextColour(Verdict verdict) noexcept
{
    return verdict == Verdict::Sufficient ? VerdictColour{0, 0, 255} : VerdictColour{255, 0, 0};
}

}  // namespace kestrova
