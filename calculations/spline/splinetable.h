#pragma once

// Rectangular (straight-sided) splines of GB/T 1144-2001, the same light and
// medium series as ISO 14: N x d x D x B. Each row names the sources that list
// it, with the designation as that source writes it, so a test can read each
// one back and compare it with the row. The chamfer C of the standard's table
// could not be read from two public sources and is not held here.

#include "core/standards/sources.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace kestrova::standards {

inline constexpr const char* RectSplineStandard = "GB/T 1144-2001";

enum class SplineSeries { Light, Medium };

struct RectSplineRow {
    SplineSeries Series;
    std::int16_t Teeth;    // N
    float MinorDiameter;   // d
    float MajorDiameter;   // D
    float KeyWidth;        // B
};

struct SplineListing {
    Source From;
    std::string_view Designation;  // as the source writes it
};

struct RectSplineEntry {
    RectSplineRow Row;
    std::array<SplineListing, 3> Listings;  // unused places have an empty designation
};

using enum Source;
using enum SplineSeries;

inline constexpr auto RectSplineTable = std::to_array<RectSplineEntry>({
    {{Light, 6, 23, 26, 6}, {{{SplineHobTable, "6x23x26x6"}, {BroachSizeList, "6x23x26x6"}, {Iso14SplineList, "6x23x26x6"}}}},
    {{Light, 6, 26, 30, 6}, {{{SplineHobTable, "6x26x30x6"}, {BroachSizeList, "6x26x30x6"}, {Iso14SplineList, "6x26x30x6"}}}},
    {{Light, 6, 28, 32, 7}, {{{SplineHobTable, "6x28x32x7"}, {BroachSizeList, "6x28x32x7"}, {Iso14SplineList, "6x28x32x7"}}}},
    {{Light, 8, 32, 36, 6}, {{{SplineHobTable, "8x32x36x6"}, {BroachSizeList, "8x32x36x6"}, {Iso14SplineList, "8x32x36x6"}}}},
    {{Light, 8, 36, 40, 7}, {{{SplineHobTable, "8x36x40x7"}, {BroachSizeList, "8x36x40x7"}, {Iso14SplineList, "8x36x40x7"}}}},
    {{Light, 8, 42, 46, 8}, {{{SplineHobTable, "8x42x46x8"}, {BroachSizeList, "8x42x46x8"}, {Iso14SplineList, "8x42x46x8"}}}},
    {{Light, 8, 46, 50, 9}, {{{SplineHobTable, "8x46x50x9"}, {BroachSizeList, "8x46x50x9"}, {Iso14SplineList, "8x46x50x9"}}}},
    {{Light, 8, 52, 58, 10}, {{{SplineHobTable, "8x52x58x10"}, {BroachSizeList, "8x52x58x10"}, {Iso14SplineList, "8x52x58x10"}}}},
    {{Light, 8, 56, 62, 10}, {{{SplineHobTable, "8x56x62x10"}, {BroachSizeList, "8x56x62x10"}, {Iso14SplineList, "8x56x62x10"}}}},
    {{Light, 8, 62, 68, 12}, {{{SplineHobTable, "8x62x68x12"}, {BroachSizeList, "8x62x68x12"}, {Iso14SplineList, "8x62x68x12"}}}},
    {{Light, 10, 72, 78, 12}, {{{SplineHobTable, "10x72x78x12"}, {BroachSizeList, "10x72x78x12"}, {Iso14SplineList, "10x72x78x12"}}}},
    {{Light, 10, 82, 88, 12}, {{{SplineHobTable, "10x82x88x12"}, {BroachSizeList, "10x82x88x12"}, {}}}},
    {{Light, 10, 92, 98, 14}, {{{SplineHobTable, "10x92x98x14"}, {BroachSizeList, "10x92x98x14"}, {}}}},
    {{Light, 10, 102, 108, 16}, {{{SplineHobTable, "10x102x108x16"}, {BroachSizeList, "10x102x108x16"}, {}}}},
    {{Light, 10, 112, 120, 18}, {{{SplineHobTable, "10x112x120x18"}, {BroachSizeList, "10x112x120x18"}, {SplineResolverTests, "10x112x120x18"}}}},
    {{Medium, 6, 11, 14, 3}, {{{BroachSizeList, "6x11x14x3"}, {Iso14SplineList, "6x11x14x3"}, {}}}},
    {{Medium, 6, 13, 16, 3.5f}, {{{BroachSizeList, "6x13x16x3.5"}, {Iso14SplineList, "6x13x16x3.5"}, {SplineResolverTests, "6x13x16x3.5"}}}},
    {{Medium, 6, 16, 20, 4}, {{{SplineHobTable, "6x16x20x4"}, {BroachSizeList, "6x16x20x4"}, {Iso14SplineList, "6x16x20x4"}}}},
    {{Medium, 6, 18, 22, 5}, {{{SplineHobTable, "6x18x22x5"}, {BroachSizeList, "6x18x22x5"}, {Iso14SplineList, "6x18x22x5"}}}},
    {{Medium, 6, 21, 25, 5}, {{{SplineHobTable, "6x21x25x5"}, {BroachSizeList, "6x21x25x5"}, {Iso14SplineList, "6x21x25x5"}}}},
    {{Medium, 6, 23, 28, 6}, {{{SplineHobTable, "6x23x28x6"}, {BroachSizeList, "6x23x28x6"}, {Iso14SplineList, "6x23x28x6"}}}},
    {{Medium, 6, 26, 32, 6}, {{{SplineHobTable, "6x26x32x6"}, {BroachSizeList, "6x26x32x6"}, {Iso14SplineList, "6x26x32x6"}}}},
    {{Medium, 6, 28, 34, 7}, {{{SplineHobTable, "6x28x34x7"}, {BroachSizeList, "6x28x34x7"}, {Iso14SplineList, "6x28x34x7"}}}},
    {{Medium, 8, 32, 38, 6}, {{{SplineHobTable, "8x32x38x6"}, {BroachSizeList, "8x32x38x6"}, {Iso14SplineList, "8x32x38x6"}}}},
    {{Medium, 8, 36, 42, 7}, {{{SplineHobTable, "8x36x42x7"}, {BroachSizeList, "8x36x42x7"}, {Iso14SplineList, "8x36x42x7"}}}},
    {{Medium, 8, 42, 48, 8}, {{{SplineHobTable, "8x42x48x8"}, {BroachSizeList, "8x42x48x8"}, {Iso14SplineList, "8x42x48x8"}}}},
    {{Medium, 8, 46, 54, 9}, {{{SplineHobTable, "8x46x54x9"}, {BroachSizeList, "8x46x54x9"}, {Iso14SplineList, "8x46x54x9"}}}},
    {{Medium, 8, 52, 60, 10}, {{{SplineHobTable, "8x52x60x10"}, {BroachSizeList, "8x52x60x10"}, {Iso14SplineList, "8x52x60x10"}}}},
    {{Medium, 8, 56, 65, 10}, {{{SplineHobTable, "8x56x65x10"}, {BroachSizeList, "8x56x65x10"}, {Iso14SplineList, "8x56x65x10"}}}},
    {{Medium, 8, 62, 72, 12}, {{{SplineHobTable, "8x62x72x12"}, {BroachSizeList, "8x62x72x12"}, {Iso14SplineList, "8x62x72x12"}}}},
    {{Medium, 10, 72, 82, 12}, {{{SplineHobTable, "10x72x82x12"}, {BroachSizeList, "10x72x82x12"}, {Iso14SplineList, "10x72x82x12"}}}},
    {{Medium, 10, 82, 92, 12}, {{{SplineHobTable, "10x82x92x12"}, {BroachSizeList, "10x82x92x12"}, {}}}},
    {{Medium, 10, 92, 102, 14}, {{{SplineHobTable, "10x92x102x14"}, {BroachSizeList, "10x92x102x14"}, {}}}},
    {{Medium, 10, 102, 112, 16}, {{{SplineHobTable, "10x102x112x16"}, {BroachSizeList, "10x102x112x16"}, {}}}},
    {{Medium, 10, 112, 125, 18}, {{{SplineHobTable, "10x112x125x18"}, {BroachSizeList, "10x112x125x18"}, {}}}},
});

}  // namespace kestrova::standards
