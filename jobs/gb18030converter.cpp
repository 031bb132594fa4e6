#include "gb18030converter.h"

#include "gb18030mapping.h"

#include <algorithm>
#include <cstdint>

namespace kestrova::cli {

namespace {

constexpr std::size_t NotGb18030 = 0;
constexpr std::size_t CutShort = static_cast<std::size_t>(-1);
constexpr char32_t NoCharacter = 0xFFFFFFFF;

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

char32_t TwoByteCharacter(unsigned char lead, unsigned char trail)
{
    const std::size_t column = trail - 0x40u - (trail > 0x7F ? 1u : 0u);
    return gb18030::TwoByte[(lead - 0x81u) * gb18030::TwoByteTrails + column];
}

char32_t FourByteCharacter(std::string_view code)
{
    const auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(code[i])); };
    const std::uint32_t index = (((byte(0) - 0x81) * 10 + (byte(1) - 0x30)) * 126 + (byte(2) - 0x81)) * 10 + (byte(3) - 0x30);
    if (index < gb18030::FourByteBmpCodes) {
        const auto after = std::upper_bound(gb18030::FourByteRuns.begin(), gb18030::FourByteRuns.end(), index,
                                            [](std::uint32_t i, const gb18030::FourByteRun& run) { return i < run.Index; });
        if (after == gb18030::FourByteRuns.begin())
            return NoCharacter;
        const gb18030::FourByteRun& run = *(after - 1);
        return index - run.Index < run.Length ? run.CodePoint + (index - run.Index) : NoCharacter;
    }
    constexpr std::uint32_t SupplementaryCodes = 0x100000;
    if (index >= gb18030::SupplementaryStart && index - gb18030::SupplementaryStart < SupplementaryCodes)
        return 0x10000 + (index - gb18030::SupplementaryStart);
    return NoCharacter;
}

void AppendUtf8(char32_t point, std::string& out)
{
    const auto add = [&](std::uint32_t byte) { out += static_cast<char>(byte); };
    if (point < 0x80) {
        add(point);
    } else if (point < 0x800) {
        add(0xC0 | (point >> 6));
        add(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        add(0xE0 | (point >> 12));
        add(0x80 | ((point >> 6) & 0x3F));
        add(0x80 | (point & 0x3F));
    } else {
        add(0xF0 | (point >> 18));
        add(0x80 | ((point >> 12) & 0x3F));
        add(0x80 | ((point >> 6) & 0x3F));
        add(0x80 | (point & 0x3F));
    }
}

}  // namespace

Gb18030Converter::Result Gb18030Converter::convert(std::string_view bytes, std::string& out) const
{
    std::size_t used = 0;
    while (used < bytes.size()) {
        const std::string_view rest = bytes.substr(used);
        const std::size_t length = CharacterLength(rest);
        if (length == CutShort)
            return {used, false};
        if (length == NotGb18030)
            return {used, true};
        char32_t point = static_cast<unsigned char>(rest[0]);
        if (length == 2)
            point = TwoByteCharacter(static_cast<unsigned char>(rest[0]), static_cast<unsigned char>(rest[1]));
        else if (length == 4)
            point = FourByteCharacter(rest.substr(0, 4));
        if (point == NoCharacter)
            return {used, true};
        AppendUtf8(point, out);
        used += length;
    }
    return {used, false};
}

}  // namespace kestrova::cli
