#pragma once

// Flat-key tables: the keyway section by shaft diameter (GB/T 1095-2003) and
// the standard key lengths with their range for each section (GB/T 1096-2003).
// Each row carries the readings of the public sources it was compared with:
// the value every source showed, and whether that reading agrees with the
// row. A reading that disagrees is kept, marked, and explained in
// docs/standards.md, so the tests can show how the row was settled.

#include "core/standards/sources.h"

#include <array>
#include <limits>

namespace kestrova::standards {

inline constexpr float NotGiven = std::numeric_limits<float>::quiet_NaN();

inline constexpr const char* KeywayStandard = "GB/T 1095-2003";
inline constexpr const char* KeyStandard = "GB/T 1096-2003";

// One row of the keyway section table. The row holds shaft diameters d with
// DiameterOver < d <= DiameterUpTo; the first row also holds d = 6 ("自6~8").
// Depths are upper limits above the nominal, the lower limit being 0. A
// limit that could not be read from two sources is NotGiven.
struct KeywayRow {
    float DiameterOver;
    float DiameterUpTo;
    float Width;             // b
    float Height;            // h
    float ShaftDepth;        // t
    float ShaftDepthUpper;   // + limit of t
    float HubDepth;          // t1
    float HubDepthUpper;     // + limit of t1, NotGiven where unverified
};

// What one source shows for one keyway row; NotGiven for what it does not show.
struct KeywayReading {
    float DiameterUpTo;  // the row it belongs to
    Source From;
    float Width;
    float Height;
    float ShaftDepth;
    float ShaftDepthUpper;
    float HubDepth;
    float HubDepthUpper;
    bool Agrees;  // false: a recorded discrepancy, settled as docs/standards.md says
};

inline constexpr float G = NotGiven;

inline constexpr std::array<KeywayRow, 20> KeywayTable{{
    //  over  up to   b    h     t   +t     t1   +t1
    {6, 8, 2, 2, 1.2f, 0.1f, 1.0f, 0.1f},
    {8, 10, 3, 3, 1.8f, 0.1f, 1.4f, 0.1f},
    {10, 12, 4, 4, 2.5f, 0.1f, 1.8f, 0.1f},
    {12, 17, 5, 5, 3.0f, 0.1f, 2.3f, 0.1f},
    {17, 22, 6, 6, 3.5f, 0.1f, 2.8f, 0.1f},
    {22, 30, 8, 7, 4.0f, 0.2f, 3.3f, 0.2f},
    {30, 38, 10, 8, 5.0f, 0.2f, 3.3f, 0.2f},
    {38, 44, 12, 8, 5.0f, 0.2f, 3.3f, 0.2f},
    {44, 50, 14, 9, 5.5f, 0.2f, 3.8f, G},
    {50, 58, 16, 10, 6.0f, 0.2f, 4.3f, G},
    {58, 65, 18, 11, 7.0f, 0.2f, 4.4f, G},
    {65, 75, 20, 12, 7.5f, 0.2f, 4.9f, G},
    {75, 85, 22, 14, 9.0f, 0.2f, 5.4f, G},
    {85, 95, 25, 14, 9.0f, 0.2f, 5.4f, G},
    {95, 110, 28, 16, 10.0f, 0.2f, 6.4f, G},
    {110, 130, 32, 18, 11.0f, 0.2f, 7.4f, G},
    {130, 150, 36, 20, 12.0f, 0.3f, 8.4f, G},
    {150, 170, 40, 22, 13.0f, 0.3f, 9.4f, G},
    {170, 200, 45, 25, 15.0f, 0.3f, 10.4f, G},
    {200, 230, 50, 28, 17.0f, 0.3f, 11.4f, G},
}};

inline constexpr KeywayReading Agreeing(float upTo, Source from, float b, float h, float t, float tUp, float t1,
                                        float t1Up)
{
    return {upTo, from, b, h, t, tUp, t1, t1Up, true};
}

inline constexpr KeywayReading Differing(float upTo, Source from, float b, float h, float t, float tUp, float t1,
                                         float t1Up)
{
    return {upTo, from, b, h, t, tUp, t1, t1Up, false};
}

using enum Source;

inline constexpr auto KeywayReadings = std::to_array<KeywayReading>({
    // GB/T 1095 transcription: every row, depths with their limits
    Agreeing(8, CadhomeKeyway, 2, 2, 1.2f, 0.1f, 1.0f, 0.1f),
    Agreeing(10, CadhomeKeyway, 3, 3, 1.8f, 0.1f, 1.4f, 0.1f),
    Agreeing(12, CadhomeKeyway, 4, 4, 2.5f, 0.1f, 1.8f, 0.1f),
    Agreeing(17, CadhomeKeyway, 5, 5, 3.0f, 0.1f, 2.3f, 0.1f),
    Agreeing(22, CadhomeKeyway, 6, 6, 3.5f, 0.1f, 2.8f, 0.1f),
    Agreeing(30, CadhomeKeyway, 8, 7, 4.0f, 0.2f, 3.3f, 0.2f),
    Agreeing(38, CadhomeKeyway, 10, 8, 5.0f, 0.2f, 3.3f, 0.2f),
    Agreeing(44, CadhomeKeyway, 12, 8, 5.0f, 0.2f, 3.3f, 0.2f),
    Agreeing(50, CadhomeKeyway, 14, 9, 5.5f, 0.2f, 3.8f, 0.2f),
    Agreeing(58, CadhomeKeyway, 16, 10, 6.0f, 0.2f, 4.3f, 0.2f),
    Agreeing(65, CadhomeKeyway, 18, 11, 7.0f, 0.2f, 4.4f, 0.2f),
    Agreeing(75, CadhomeKeyway, 20, 12, 7.5f, 0.2f, 4.9f, 0.2f),
    Agreeing(85, CadhomeKeyway, 22, 14, 9.0f, 0.2f, 5.4f, 0.2f),
    Agreeing(95, CadhomeKeyway, 25, 14, 9.0f, 0.2f, 5.4f, 0.2f),
    Agreeing(110, CadhomeKeyway, 28, 16, 10.0f, 0.2f, 6.4f, 0.2f),
    Agreeing(130, CadhomeKeyway, 32, 18, 11.0f, 0.2f, 7.4f, 0.2f),
    Agreeing(150, CadhomeKeyway, 36, 20, 12.0f, 0.3f, 8.4f, 0.3f),
    Agreeing(170, CadhomeKeyway, 40, 22, 13.0f, 0.3f, 9.4f, 0.3f),
    Agreeing(200, CadhomeKeyway, 45, 25, 15.0f, 0.3f, 10.4f, 0.3f),
    Agreeing(230, CadhomeKeyway, 50, 28, 17.0f, 0.3f, 11.4f, 0.3f),
    // DIN 6885-1:1968 scan: every row; its limit classes are not legible row by row
    Agreeing(8, Din6885Scan, 2, 2, 1.2f, G, 1.0f, G),
    Agreeing(10, Din6885Scan, 3, 3, 1.8f, G, 1.4f, G),
    Agreeing(12, Din6885Scan, 4, 4, 2.5f, G, 1.8f, G),
    Agreeing(17, Din6885Scan, 5, 5, 3.0f, G, 2.3f, G),
    Agreeing(22, Din6885Scan, 6, 6, 3.5f, G, 2.8f, G),
    Agreeing(30, Din6885Scan, 8, 7, 4.0f, G, 3.3f, G),
    Agreeing(38, Din6885Scan, 10, 8, 5.0f, G, 3.3f, G),
    Agreeing(44, Din6885Scan, 12, 8, 5.0f, G, 3.3f, G),
    Agreeing(50, Din6885Scan, 14, 9, 5.5f, G, 3.8f, G),
    Agreeing(58, Din6885Scan, 16, 10, 6.0f, G, 4.3f, G),
    Agreeing(65, Din6885Scan, 18, 11, 7.0f, G, 4.4f, G),
    Agreeing(75, Din6885Scan, 20, 12, 7.5f, G, 4.9f, G),
    Agreeing(85, Din6885Scan, 22, 14, 9.0f, G, 5.4f, G),
    Agreeing(95, Din6885Scan, 25, 14, 9.0f, G, 5.4f, G),
    Agreeing(110, Din6885Scan, 28, 16, 10.0f, G, 6.4f, G),
    Agreeing(130, Din6885Scan, 32, 18, 11.0f, G, 7.4f, G),
    Agreeing(150, Din6885Scan, 36, 20, 12.0f, G, 8.4f, G),
    Agreeing(170, Din6885Scan, 40, 22, 13.0f, G, 9.4f, G),
    Agreeing(200, Din6885Scan, 45, 25, 15.0f, G, 10.4f, G),
    Agreeing(230, Din6885Scan, 50, 28, 17.0f, G, 11.4f, G),
    // DIN 6885 guide: rows up to 58 mm
    Agreeing(8, EngineeringHardware, 2, 2, 1.2f, G, 1.0f, G),
    Agreeing(10, EngineeringHardware, 3, 3, 1.8f, G, 1.4f, G),
    Agreeing(12, EngineeringHardware, 4, 4, 2.5f, G, 1.8f, G),
    Agreeing(17, EngineeringHardware, 5, 5, 3.0f, G, 2.3f, G),
    Agreeing(22, EngineeringHardware, 6, 6, 3.5f, G, 2.8f, G),
    Agreeing(30, EngineeringHardware, 8, 7, 4.0f, G, 3.3f, G),
    Agreeing(38, EngineeringHardware, 10, 8, 5.0f, G, 3.3f, G),
    Agreeing(44, EngineeringHardware, 12, 8, 5.0f, G, 3.3f, G),
    Agreeing(50, EngineeringHardware, 14, 9, 5.5f, G, 3.8f, G),
    Agreeing(58, EngineeringHardware, 16, 10, 6.0f, G, 4.3f, G),
    // Siemens catalogue: rows from 38 to 230 mm, hub depth given as d + t1
    Agreeing(44, SiemensMd31, 12, 8, 5.0f, G, 3.3f, G),
    Agreeing(50, SiemensMd31, 14, 9, 5.5f, G, 3.8f, G),
    Agreeing(58, SiemensMd31, 16, 10, 6.0f, G, 4.3f, G),
    Agreeing(65, SiemensMd31, 18, 11, 7.0f, G, 4.4f, G),
    Agreeing(75, SiemensMd31, 20, 12, 7.5f, G, 4.9f, G),
    Agreeing(85, SiemensMd31, 22, 14, 9.0f, G, 5.4f, G),
    Agreeing(95, SiemensMd31, 25, 14, 9.0f, G, 5.4f, G),
    Agreeing(110, SiemensMd31, 28, 16, 10.0f, G, 6.4f, G),
    Agreeing(130, SiemensMd31, 32, 18, 11.0f, G, 7.4f, G),
    Agreeing(150, SiemensMd31, 36, 20, 12.0f, G, 8.4f, G),
    Agreeing(170, SiemensMd31, 40, 22, 13.0f, G, 9.4f, G),
    Agreeing(200, SiemensMd31, 45, 25, 15.0f, G, 10.4f, G),
    Agreeing(230, SiemensMd31, 50, 28, 17.0f, G, 11.4f, G),
    // Berger catalogue: one line per diameter up to 44 mm, depths with limits.
    // Its d = 24 line gives the hub depth +0.1 where its d = 25 to 30 lines, and
    // every other source, give +0.2 for the 8 x 7 section: the limit goes with
    // the section, so the d = 24 line is a misprint.
    Agreeing(8, BergerDin6885, 2, 2, 1.2f, 0.1f, 1.0f, 0.1f),
    Agreeing(10, BergerDin6885, 3, 3, 1.8f, 0.1f, 1.4f, 0.1f),
    Agreeing(12, BergerDin6885, 4, 4, 2.5f, 0.1f, 1.8f, 0.1f),
    Agreeing(17, BergerDin6885, 5, 5, 3.0f, 0.1f, 2.3f, 0.1f),
    Agreeing(22, BergerDin6885, 6, 6, 3.5f, 0.1f, 2.8f, 0.1f),
    Agreeing(30, BergerDin6885, 8, 7, 4.0f, 0.2f, 3.3f, 0.2f),
    Differing(30, BergerDin6885, 8, 7, 4.0f, 0.2f, 3.3f, 0.1f),
    Agreeing(38, BergerDin6885, 10, 8, 5.0f, 0.2f, 3.3f, 0.2f),
    Agreeing(44, BergerDin6885, 12, 8, 5.0f, 0.2f, 3.3f, 0.2f),
    // GB/T 1563 taper keyways: the same sections and shaft depths with the
    // same limits (its hub depths belong to a taper key and are not compared)
    Agreeing(8, TaperKeywayGb1563, 2, 2, 1.2f, 0.1f, G, G),
    Agreeing(10, TaperKeywayGb1563, 3, 3, 1.8f, 0.1f, G, G),
    Agreeing(12, TaperKeywayGb1563, 4, 4, 2.5f, 0.1f, G, G),
    Agreeing(17, TaperKeywayGb1563, 5, 5, 3.0f, 0.1f, G, G),
    Agreeing(22, TaperKeywayGb1563, 6, 6, 3.5f, 0.1f, G, G),
    Agreeing(30, TaperKeywayGb1563, 8, 7, 4.0f, 0.2f, G, G),
    Agreeing(38, TaperKeywayGb1563, 10, 8, 5.0f, 0.2f, G, G),
    Agreeing(44, TaperKeywayGb1563, 12, 8, 5.0f, 0.2f, G, G),
    Agreeing(50, TaperKeywayGb1563, 14, 9, 5.5f, 0.2f, G, G),
    Agreeing(58, TaperKeywayGb1563, 16, 10, 6.0f, 0.2f, G, G),
    Agreeing(65, TaperKeywayGb1563, 18, 11, 7.0f, 0.2f, G, G),
    Agreeing(75, TaperKeywayGb1563, 20, 12, 7.5f, 0.2f, G, G),
    Agreeing(85, TaperKeywayGb1563, 22, 14, 9.0f, 0.2f, G, G),
    Agreeing(95, TaperKeywayGb1563, 25, 14, 9.0f, 0.2f, G, G),
    Agreeing(110, TaperKeywayGb1563, 28, 16, 10.0f, 0.2f, G, G),
    Agreeing(130, TaperKeywayGb1563, 32, 18, 11.0f, 0.2f, G, G),
    Agreeing(150, TaperKeywayGb1563, 36, 20, 12.0f, 0.3f, G, G),
    Agreeing(170, TaperKeywayGb1563, 40, 22, 13.0f, 0.3f, G, G),
    Agreeing(200, TaperKeywayGb1563, 45, 25, 15.0f, 0.3f, G, G),
    Agreeing(230, TaperKeywayGb1563, 50, 28, 17.0f, 0.3f, G, G),
    // Shaftex key classes: section and shaft depth of every row; its 50 x 28
    // line gives t = 10 where all others give 17: a slip, the row keeps 17.
    Agreeing(8, ShaftexDin6885, 2, 2, 1.2f, G, G, G),
    Agreeing(10, ShaftexDin6885, 3, 3, 1.8f, G, G, G),
    Agreeing(12, ShaftexDin6885, 4, 4, 2.5f, G, G, G),
    Agreeing(17, ShaftexDin6885, 5, 5, 3.0f, G, G, G),
    Agreeing(22, ShaftexDin6885, 6, 6, 3.5f, G, G, G),
    Agreeing(30, ShaftexDin6885, 8, 7, 4.0f, G, G, G),
    Agreeing(38, ShaftexDin6885, 10, 8, 5.0f, G, G, G),
    Agreeing(44, ShaftexDin6885, 12, 8, 5.0f, G, G, G),
    Agreeing(50, ShaftexDin6885, 14, 9, 5.5f, G, G, G),
    Agreeing(58, ShaftexDin6885, 16, 10, 6.0f, G, G, G),
    Agreeing(65, ShaftexDin6885, 18, 11, 7.0f, G, G, G),
    Agreeing(75, ShaftexDin6885, 20, 12, 7.5f, G, G, G),
    Agreeing(85, ShaftexDin6885, 22, 14, 9.0f, G, G, G),
    Agreeing(95, ShaftexDin6885, 25, 14, 9.0f, G, G, G),
    Agreeing(110, ShaftexDin6885, 28, 16, 10.0f, G, G, G),
    Agreeing(130, ShaftexDin6885, 32, 18, 11.0f, G, G, G),
    Agreeing(150, ShaftexDin6885, 36, 20, 12.0f, G, G, G),
    Agreeing(170, ShaftexDin6885, 40, 22, 13.0f, G, G, G),
    Agreeing(200, ShaftexDin6885, 45, 25, 15.0f, G, G, G),
    Differing(230, ShaftexDin6885, 50, 28, 10.0f, G, G, G),
});

// The standard lengths L of GB/T 1096 from 6 to 400 mm. GB/T 1096 goes on to
// 450 and 500, which only one source lists.
inline constexpr auto KeyLengthSeries = std::to_array<float>(
    {6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 45, 50, 56, 63, 70, 80, 90, 100, 110, 125, 140, 160,
     180, 200, 220, 250, 280, 320, 360, 400});

// The length series as each source lists it, for the comparison.
struct LengthSeriesReading {
    Source From;
    float First;
    float Last;
    std::array<float, 36> Values;  // zero after the last value
    int Count;
};

inline constexpr auto KeyLengthSeriesReadings = std::to_array<LengthSeriesReading>({
    {GbKeyLengthList, 6, 250,
     {6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 45, 50, 56, 63, 70, 80, 90, 100, 110, 125, 140, 160,
      180, 200, 220, 250},
     30},
    {ChavetaLengthList, 6, 400,
     {6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 45, 50, 56, 63, 70, 80, 90, 100, 110, 125, 140, 160,
      180, 200, 220, 250, 280, 320, 360, 400},
     34},
    {MotorKeyData, 6, 500,
     {6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 45, 50, 56, 63, 70, 80, 90, 100, 110, 125, 140, 160,
      180, 200, 220, 250, 280, 320, 360, 400, 450, 500},
     36},
    {KeyjointDin6885, 6, 400,
     {6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 45, 50, 56, 63, 70, 80, 90, 100, 110, 125, 140, 160,
      180, 200, 220, 250, 280, 320, 360, 400},
     34},
});

// The range of standard lengths for one key section, up to 36 x 20. From
// 40 x 22 on, the one GB/T 1096 transcription found starts the ranges a step
// lower than DIN 6885-1 (100, 110, 125 against 110, 125, 140) and runs them
// on to 450 and 500: the counterpart does not confirm it there, so those
// sections are left out.
struct KeyLengthRange {
    float Width;
    float Height;
    float Shortest;
    float Longest;
};

struct KeyLengthReading {
    float Width;
    Source From;
    float Shortest;
    float Longest;
    bool Agrees;
};

inline constexpr std::array<KeyLengthRange, 17> KeyLengthRanges{{
    {2, 2, 6, 20},
    {3, 3, 6, 36},
    {4, 4, 8, 45},
    {5, 5, 10, 56},
    {6, 6, 14, 70},
    {8, 7, 18, 90},
    {10, 8, 22, 110},
    {12, 8, 28, 140},
    {14, 9, 36, 160},
    {16, 10, 45, 180},
    {18, 11, 50, 200},
    {20, 12, 56, 220},
    {22, 14, 63, 250},
    {25, 14, 70, 280},
    {28, 16, 80, 320},
    {32, 18, 90, 360},
    {36, 20, 100, 400},
}};

inline constexpr auto KeyLengthReadings = std::to_array<KeyLengthReading>({
    {2, EngineeringHardware, 6, 20, true},
    {3, EngineeringHardware, 6, 36, true},
    {4, EngineeringHardware, 8, 45, true},
    {5, EngineeringHardware, 10, 56, true},
    {6, EngineeringHardware, 14, 70, true},
    {8, EngineeringHardware, 18, 90, true},
    {10, EngineeringHardware, 22, 110, true},
    {12, EngineeringHardware, 28, 140, true},
    {14, EngineeringHardware, 36, 160, true},
    {16, EngineeringHardware, 45, 180, true},
    // Shaftex, Form B lists
    {2, ShaftexDin6885, 6, 20, true},
    {3, ShaftexDin6885, 6, 36, true},
    {4, ShaftexDin6885, 8, 45, true},
    {5, ShaftexDin6885, 10, 56, true},
    {6, ShaftexDin6885, 14, 70, true},
    {8, ShaftexDin6885, 18, 90, true},
    {10, ShaftexDin6885, 22, 110, true},
    {12, ShaftexDin6885, 28, 140, true},
    {14, ShaftexDin6885, 36, 160, true},
    {16, ShaftexDin6885, 45, 180, true},
    // Shaftex, Form A lists: cut off after fourteen lengths, one step short
    // of its own Form B lists and of the guide; the ranges keep the longer end.
    {5, ShaftexDin6885, 10, 50, false},
    {6, ShaftexDin6885, 14, 63, false},
    {8, ShaftexDin6885, 18, 80, false},
    {10, ShaftexDin6885, 22, 100, false},
    {12, ShaftexDin6885, 28, 125, false},
    // Shaftex, the larger sections: its Form A lists, and its Form B list for
    // 20 x 12, which ends "..., 180, 200, 200" (200 twice, where its Form A
    // list and every other list of thirteen lengths go on to 220).
    {18, ShaftexDin6885, 50, 200, true},
    {20, ShaftexDin6885, 56, 220, true},
    {20, ShaftexDin6885, 56, 200, false},
    {22, ShaftexDin6885, 63, 250, true},
    {25, ShaftexDin6885, 70, 280, true},
    {28, ShaftexDin6885, 80, 320, true},
    {32, ShaftexDin6885, 90, 360, true},
    {36, ShaftexDin6885, 100, 400, true},
    // GB/T 1096-2003 transcription: every section kept here
    {2, MotorKeyData, 6, 20, true},
    {3, MotorKeyData, 6, 36, true},
    {4, MotorKeyData, 8, 45, true},
    {5, MotorKeyData, 10, 56, true},
    {6, MotorKeyData, 14, 70, true},
    {8, MotorKeyData, 18, 90, true},
    {10, MotorKeyData, 22, 110, true},
    {12, MotorKeyData, 28, 140, true},
    {14, MotorKeyData, 36, 160, true},
    {16, MotorKeyData, 45, 180, true},
    {18, MotorKeyData, 50, 200, true},
    {20, MotorKeyData, 56, 220, true},
    {22, MotorKeyData, 63, 250, true},
    {25, MotorKeyData, 70, 280, true},
    {28, MotorKeyData, 80, 320, true},
    {32, MotorKeyData, 90, 360, true},
    {36, MotorKeyData, 100, 400, true},
    // ISO/DIN 6885-1 length table, the larger sections
    {18, EngineersEdgeKeys, 50, 200, true},
    {20, EngineersEdgeKeys, 56, 220, true},
    {22, EngineersEdgeKeys, 63, 250, true},
    {25, EngineersEdgeKeys, 70, 280, true},
    {28, EngineersEdgeKeys, 80, 320, true},
    {32, EngineersEdgeKeys, 90, 360, true},
    {36, EngineersEdgeKeys, 100, 400, true},
    // Key catalogue: ends 20 x 12 at 200, against three sources giving 220
    {18, StpektasKeys, 50, 200, true},
    {20, StpektasKeys, 56, 200, false},
    {22, StpektasKeys, 63, 250, true},
    {25, StpektasKeys, 70, 280, true},
    {28, StpektasKeys, 80, 320, true},
    {32, StpektasKeys, 90, 360, true},
    {36, StpektasKeys, 100, 400, true},
});

// The working height of a flat key, k = h / 2, and its working length by the
// key's form: l = L - b for form A (round ends), l = L for form B (square
// ends), l = L - b / 2 for form C (one round end, DIN 6885 form AB).
inline constexpr float WorkingHeightShare = 0.5f;
inline constexpr std::array<Source, 2> WorkingHeightSources{KeyCourseware360, KeyCoursewareCucdc};
inline constexpr std::array<Source, 2> WorkingLengthSources{KeyCourseware360, ChavetaTorque};
inline constexpr std::array<Source, 3> OneRoundEndSources{KeyCourseware360, KeyjointDin6885, MotorKeyData};

}  // namespace kestrova::standards
