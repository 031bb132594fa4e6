#pragma once

// The module series of involute splines, GB/T 3478.1-2008 (the same series as
// ISO 4156-1:2005 for the 30° and 37.5° pressure angles). Each module names
// the sources that list it, with the value as that source writes it, so a
// test can read each one back. The spline check of the page takes the
// working height h = m, which is that of the 30° profile; 0.25, which the
// series has for 45° only, is therefore not held. Neither the split into a
// preferred and a second series nor the range of tooth numbers could be read
// from two sources, so neither is held.

#include "core/standards/sources.h"

#include <array>
#include <string_view>

namespace kestrova::standards {

inline constexpr const char* InvoluteSplineStandard = "GB/T 3478.1-2008";

struct ModuleListing {
    Source From;
    std::string_view Reading;  // as the source writes it ("0,75" with a decimal comma)
};

struct InvoluteModuleEntry {
    float Module;  // m, mm
    std::array<ModuleListing, 3> Listings;
};

using enum Source;

// By rising module.
inline constexpr auto InvoluteModuleSeries = std::to_array<InvoluteModuleEntry>({
    {0.5f, {{{PacificCertIso4156, "0,5"}, {InvoluteDrawingModule, "0.5"}, {InvoluteCheckTool, "0.5"}}}},
    {0.75f, {{{PacificCertIso4156, "0,75"}, {InvoluteDrawingModule, "0.75"}, {InvoluteCheckTool, "0.75"}}}},
    {1.0f, {{{PacificCertIso4156, "1"}, {InvoluteDrawingModule, "1.0"}, {InvoluteCheckTool, "1"}}}},
    {1.25f, {{{PacificCertIso4156, "1,25"}, {InvoluteDrawingModule, "1.25"}, {InvoluteCheckTool, "1.25"}}}},
    {1.5f, {{{PacificCertIso4156, "1,5"}, {InvoluteDrawingModule, "1.5"}, {InvoluteCheckTool, "1.5"}}}},
    {1.75f, {{{PacificCertIso4156, "1,75"}, {InvoluteDrawingModule, "1.75"}, {InvoluteCheckTool, "1.75"}}}},
    {2.0f, {{{PacificCertIso4156, "2"}, {InvoluteDrawingModule, "2.0"}, {InvoluteCheckTool, "2"}}}},
    {2.5f, {{{PacificCertIso4156, "2,5"}, {InvoluteDrawingModule, "2.5"}, {InvoluteCheckTool, "2.5"}}}},
    {3.0f, {{{PacificCertIso4156, "3"}, {InvoluteDrawingModule, "3.0"}, {InvoluteCheckTool, "3"}}}},
    {4.0f, {{{PacificCertIso4156, "4"}, {InvoluteDrawingModule, "4.0"}, {InvoluteCheckTool, "4"}}}},
    {5.0f, {{{PacificCertIso4156, "5"}, {InvoluteDrawingModule, "5.0"}, {InvoluteCheckTool, "5"}}}},
    {6.0f, {{{PacificCertIso4156, "6"}, {InvoluteDrawingModule, "6.0"}, {InvoluteCheckTool, "6"}}}},
    {8.0f, {{{PacificCertIso4156, "8"}, {InvoluteDrawingModule, "8.0"}, {InvoluteCheckTool, "8"}}}},
    {10.0f, {{{PacificCertIso4156, "10"}, {InvoluteDrawingModule, "10.0"}, {InvoluteCheckTool, "10"}}}},
});

}  // namespace kestrova::standards
