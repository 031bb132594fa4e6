#include "gb18030converter.h"

#include "usageerror.h"

#include <climits>
#include <string>

#include <windows.h>

namespace kestrova::cli {

namespace {

constexpr UINT Gb18030CodePage = 54936;
constexpr std::size_t NotGb18030 = 0;
constexpr std::size_t CutShort = static_cast<std::size_t>(-1);

bool InRange(unsigned char byte, unsigned char low, unsigned char high)
{
    return byte >= low && byte <= high;
}

// The length of the GB18030 character that starts the bytes, by its form
// alone: one byte of ASCII, two (a lead 81-FE and a trail 40-7E or 80-FE),
// or four (lead, a digit, 81-FE, a digit).
std::size_t CharacterLength(std::string_view bytes)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    if (byte(0) < 0x80)
        return 1;
    if (!InRange(byte(0), 0x81, 0xFE))
        return NotGb18030;
    if (bytes.size() < 2)
        return CutShort;
    if (InRange(byte(1), 0x40, 0x7E) || InRange(byte(1), 0x80, 0xFE))
        return 2;
    if (!InRange(byte(1), 0x30, 0x39))
        return NotGb18030;
    if (bytes.size() < 3)
        return CutShort;
    if (!InRange(byte(2), 0x81, 0xFE))
        return NotGb18030;
    if (bytes.size() < 4)
        return CutShort;
    return InRange(byte(3), 0x30, 0x39) ? 4 : NotGb18030;
}

// The bytes as UTF-16; false when Windows finds a character it cannot map
// (a four-byte form outside the assigned ranges).
bool ToWide(std::string_view bytes, std::wstring& wide)
{
    wide.resize(bytes.size());
    if (bytes.empty())
        return true;
    const int length = MultiByteToWideChar(Gb18030CodePage, MB_ERR_INVALID_CHARS, bytes.data(),
                                           static_cast<int>(bytes.size()), wide.data(), static_cast<int>(wide.size()));
    if (length <= 0)
        return false;
    wide.resize(static_cast<std::size_t>(length));
    return true;
}

void AppendUtf8(const std::wstring& wide, std::string& out)
{
    if (wide.empty())
        return;
    const int size = static_cast<int>(wide.size());
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    const std::size_t start = out.size();
    out.resize(start + static_cast<std::size_t>(length));
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, out.data() + start, length, nullptr, nullptr);
}

}  // namespace

bool Gb18030Converter::Available()
{
    return IsValidCodePage(Gb18030CodePage) != 0;
}

Gb18030Converter::~Gb18030Converter() = default;

Gb18030Converter::Result Gb18030Converter::convert(std::string_view bytes, std::string& out)
{
    if (!Available())
        throw UsageError("the table is not UTF-8, and GB18030 cannot be read on this system");
    // Parts small enough for the API's int sizes; each ends at a character's end.
    constexpr std::size_t PartBytes = std::size_t{1} << 20;
    std::size_t used = 0;
    std::wstring wide;
    for (;;) {
        std::size_t end = used;
        std::size_t length = 0;
        while (end < bytes.size() && end - used < PartBytes) {
            length = CharacterLength(bytes.substr(end));
            if (length == NotGb18030 || length == CutShort)
                break;
            end += length;
        }
        if (!ToWide(bytes.substr(used, end - used), wide))
            break;
        AppendUtf8(wide, out);
        used = end;
        if (used == bytes.size() || length == CutShort)
            return {used, false};
        if (length == NotGb18030)
            return {used, true};
    }
    // Rare: a character of the right form that Windows refuses; found one
    // character at a time.
    while (used < bytes.size()) {
        const std::size_t length = CharacterLength(bytes.substr(used));
        if (length == CutShort)
            break;
        if (length == NotGb18030 || !ToWide(bytes.substr(used, length), wide))
            return {used, true};
        AppendUtf8(wide, out);
        used += length;
    }
    return {used, false};
}

}  // namespace kestrova::cli
