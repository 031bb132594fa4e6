// Fuzzes the number texts of the input fields: the numeric test, the two
// conversions, the two output formats and the field rules.
//
// Input: the first byte picks the decimal separator, a point when it is even
// and a comma when it is odd (the seeds start with 'p' or 'c'); the rest is
// the field text. The bytes after the first, taken as the
// bits of a single, also feed the output formats, so every bit pattern of a
// single is reached and not only those a text converts to.
//
// Each conversion is compared with an independent reading: a grammar written
// here from the description of the notation, then the C library's strtof and
// strtod on the text rewritten with a point. The result format is compared
// with the reference implementation's (reference/format.h).

#include "core/fieldrule.h"
#include "core/numbers.h"
#include "reference/format.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace kestrova;

std::string_view g_text;  // the text of the current input, for failure reports

[[noreturn]] void Fail(const char* what, std::string_view detail = {})
{
    std::fprintf(stderr, "\n*** invariant broken: %s\n*** text: \"%.*s\"\n", what, static_cast<int>(g_text.size()),
                 g_text.data());
    if (!detail.empty())
        std::fprintf(stderr, "*** detail: %.*s\n", static_cast<int>(detail.size()), detail.data());
    std::abort();
}

void Require(bool condition, const char* what, std::string_view detail = {})
{
    if (!condition)
        Fail(what, detail);
}

// The notation of a field number: blanks (space, tab) around it, an optional
// sign, digits with at most one separator and at least one digit, an optional
// exponent of E or e, an optional sign and at least one digit. Returns the
// number rewritten for the C library (point separator, no blanks), or nothing
// for a text that is not a number.
std::optional<std::string> ReferenceNormal(std::string_view text, char separator)
{
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);

    std::string out;
    std::size_t i = 0;
    const std::size_t n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-'))
        out += text[i++];
    std::size_t digits = 0;
    while (i < n && digit(text[i])) {
        out += text[i++];
        ++digits;
    }
    if (i < n && text[i] == separator) {
        out += '.';
        ++i;
        while (i < n && digit(text[i])) {
            out += text[i++];
            ++digits;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        out += 'e';
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            out += text[i++];
        std::size_t exponentDigits = 0;
        while (i < n && digit(text[i])) {
            out += text[i++];
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;
    return out;
}

// The expected outcome of a conversion: a value, or the kind of error.
template <typename T>
struct Expected {
    std::optional<T> Value;
    CalcErrorKind Error = CalcErrorKind::TypeMismatch;
};

Expected<float> ReferenceSingle(const std::optional<std::string>& normal)
{
    if (!normal)
        return {};
    char* end = nullptr;
    const float value = std::strtof(normal->c_str(), &end);
    Require(end == normal->c_str() + normal->size(), "strtof did not read the whole normalised text", *normal);
    if (std::isinf(value))
        return {std::nullopt, CalcErrorKind::Overflow};
    return {value};
}

Expected<std::int16_t> ReferenceInt16(const std::optional<std::string>& normal)
{
    if (!normal)
        return {};
    char* end = nullptr;
    const double value = std::strtod(normal->c_str(), &end);
    Require(end == normal->c_str() + normal->size(), "strtod did not read the whole normalised text", *normal);
    // nearbyint rounds in the current mode, which is to nearest, ties to even.
    const double rounded = std::nearbyint(value);
    if (std::isinf(rounded) || rounded < -32768.0 || rounded > 32767.0)
        return {std::nullopt, CalcErrorKind::Overflow};
    return {static_cast<std::int16_t>(rounded)};
}

template <typename T, typename Convert>
void CheckConversion(const Expected<T>& expected, Convert convert, const char* name)
{
    std::optional<T> got;
    try {
        got = convert();
    } catch (const CalcError& e) {
        Require(!expected.Value, name, "threw where the reference converts");
        Require(e.kind() == expected.Error, name, "threw the wrong kind of error");
        return;
    }
    Require(expected.Value.has_value(), name, "converted where the reference throws");
    Require(*got == *expected.Value, name, "value differs from the reference");
    if constexpr (std::is_floating_point_v<T>)
        Require(std::signbit(*got) == std::signbit(*expected.Value), name, "sign of zero differs from the reference");
}

std::string WithPoint(std::string text, char separator)
{
    for (char& c : text)
        if (c == separator)
            c = '.';
    return text;
}

void CheckFormats(float value, char separator)
{
    if (!std::isfinite(value)) {
        for (auto format : {FormatResult, FormatPlain}) {
            try {
                format(value, separator);
                Fail("a value without digits was formatted");
            } catch (const CalcError& e) {
                Require(e.kind() == (std::isnan(value) ? CalcErrorKind::InvalidOperation : CalcErrorKind::Overflow),
                        "wrong kind of error for a value without digits");
            }
        }
        return;
    }

    // A result field shows three decimals, rounded half away from zero.
    const std::string shown = FormatResult(value, separator);
    Require(shown == reference::FormatThousandths(value, separator), "FormatResult differs from the reference", shown);

    // What a result field shows reads back, both in the C library and in the
    // program's own conversion (the estimated diameter is an input field too),
    // to within half a thousandth plus the rounding to a single.
    const double allowed = 0.0005 * (1 + 1e-9) + std::fabs(static_cast<double>(value)) * FLT_EPSILON;
    const double parsed = std::strtod(WithPoint(shown, separator).c_str(), nullptr);
    Require(std::fabs(parsed - value) <= allowed, "FormatResult does not read back with strtod", shown);
    Require(IsNumericText(shown, separator), "FormatResult is not a numeric text", shown);
    const float reread = TextToSingle(shown, separator);
    Require(std::fabs(static_cast<double>(reread) - value) <= allowed, "FormatResult does not read back", shown);

    // A table value shown back in its field reads back as the same single.
    const std::string plain = FormatPlain(value, separator);
    Require(IsNumericText(plain, separator), "FormatPlain is not a numeric text", plain);
    Require(TextToSingle(plain, separator) == value, "FormatPlain does not round-trip", plain);
    Require(plain.find('-') != 0 || value < 0, "FormatPlain shows a sign on zero", plain);
}

bool ReferenceRule(FieldRule rule, const Expected<float>& single, const Expected<std::int16_t>& whole)
{
    if (!single.Value)
        return false;
    const float x = *single.Value;
    switch (rule) {
    case FieldRule::NonNegative: return x >= 0;
    case FieldRule::Positive: return x > 0;
    case FieldRule::UnitInterval: return x > 0 && x <= 1;
    case FieldRule::WholeAtLeastOne: return whole.Value && *whole.Value > 0 && static_cast<float>(*whole.Value) == x;
    }
    Fail("unknown rule");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const char separator = (data[0] & 1) != 0 ? ',' : '.';
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    g_text = text;

    const std::optional<std::string> normal = ReferenceNormal(text, separator);
    const bool numeric = IsNumericText(text, separator);
    Require(numeric == normal.has_value(), "IsNumericText disagrees with the notation");

    const Expected<float> single = ReferenceSingle(normal);
    const Expected<std::int16_t> whole = ReferenceInt16(normal);
    CheckConversion(single, [&] { return TextToSingle(text, separator); }, "TextToSingle");
    CheckConversion(whole, [&] { return TextToInt16(text, separator); }, "TextToInt16");
    if (single.Value)
        Require(std::isfinite(*single.Value), "TextToSingle gave a value without digits");

    for (FieldRule rule : {FieldRule::NonNegative, FieldRule::Positive, FieldRule::WholeAtLeastOne,
                           FieldRule::UnitInterval}) {
        bool accepted = false;
        try {
            accepted = SatisfiesRule(rule, text, separator);
        } catch (...) {
            Fail("SatisfiesRule threw");
        }
        Require(accepted == ReferenceRule(rule, single, whole), "SatisfiesRule differs from the reference");
    }

    if (single.Value)
        CheckFormats(*single.Value, separator);
    if (text.size() >= sizeof(float)) {
        float raw;
        std::memcpy(&raw, text.data(), sizeof raw);
        CheckFormats(raw, separator);
    }
    return 0;
}
