#pragma once

// GB18030's mapping to Unicode (GB18030-2005, as glibc's iconv has it),
// made by tools/make_gb18030_mapping.py into gb18030mapping.cpp.

#include <array>
#include <cstddef>
#include <cstdint>

namespace kestrova::cli::gb18030 {

// The two-byte codes: a lead 81-FE, a trail 40-7E or 80-FE, in that order:
// index (lead - 0x81) * 190 + trail - 0x40, less one past 0x7F.
constexpr std::size_t TwoByteTrails = 190;
constexpr std::size_t TwoByteCodes = 126 * TwoByteTrails;
extern const std::array<char32_t, TwoByteCodes> TwoByte;

// The four-byte codes of the BMP, 81308130 to 8431A439, by their linear
// index (each byte's place in its range, in mixed radix 126, 10, 126, 10):
// runs of consecutive indexes for consecutive code points. An index in no
// run stands for nothing.
constexpr std::uint32_t FourByteBmpCodes = 39420;
struct FourByteRun {
    std::uint32_t Index;
    std::uint32_t CodePoint;
    std::uint32_t Length;
};
constexpr std::size_t FourByteRunCount = 210;
extern const std::array<FourByteRun, FourByteRunCount> FourByteRuns;

// The code points above the BMP follow one another from 90308130 on.
constexpr std::uint32_t SupplementaryStart = 189000;  // the linear index of 90308130

}  // namespace kestrova::cli::gb18030
