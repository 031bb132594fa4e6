#pragma once

// The limits of size that an interference fit is chosen from, as plain data:
// the standard tolerance grades IT5 to IT8 of GB/T 1800.1-2020 (the same
// values as ISO 286-1:2010, Table 1), the fundamental deviations ei of the
// shafts p, r, s, t and u (GB/T 1800.1-2020, the same as ISO 286-1:2010,
// Table 2), and the base-hole interference fits of GB/T 1801-2009, Table 1,
// with its preferred ones. Sizes over 3 up to 500 mm; each value compared
// with two public sources (docs/standards.md). The holes are H: EI = 0.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kestrova::interference {

inline constexpr std::string_view ToleranceStandard = "GB/T 1800.1-2020（ISO 286-1:2010）";
inline constexpr std::string_view FitStandard = "GB/T 1801-2009 表 1";

// The steps of the nominal size: "over the previous bound, up to and
// including this one", from 3 mm. The grades change at the main steps, the
// deviations of r, s, t and u at the intermediate ones.
inline constexpr double SmallestSize = 3;  // the tables start over 3 mm
inline constexpr std::array<std::int16_t, 12> MainSteps{6, 10, 18, 30, 50, 80, 120, 180, 250, 315, 400, 500};
inline constexpr std::array<std::int16_t, 24> FineSteps{6,   10,  14,  18,  24,  30,  40,  50,  65,  80,  100, 120,
                                                        140, 160, 180, 200, 225, 250, 280, 315, 355, 400, 450, 500};

// IT5 to IT8 in µm by main step.
inline constexpr std::array<std::array<std::int16_t, 12>, 4> ToleranceGrades{{
    {5, 6, 8, 9, 11, 13, 15, 18, 20, 23, 25, 27},     // IT5
    {8, 9, 11, 13, 16, 19, 22, 25, 29, 32, 36, 40},   // IT6
    {12, 15, 18, 21, 25, 30, 35, 40, 46, 52, 57, 63}, // IT7
    {18, 22, 27, 33, 39, 46, 54, 63, 72, 81, 89, 97}, // IT8
}};
inline constexpr int LowestGrade = 5;

enum class ShaftLetter { P, R, S, T, U };

// ei in µm by intermediate step, the same for every grade; 0 where the
// standard gives none (t up to 24 mm).
inline constexpr std::array<std::array<std::int16_t, 24>, 5> ShaftLowerDeviations{{
    {12, 15, 18, 18, 22, 22, 26, 26, 32, 32, 37, 37, 43, 43, 43, 50, 50, 50, 56, 56, 62, 62, 68, 68},    // p
    {15, 19, 23, 23, 28, 28, 34, 34, 41, 43, 51, 54, 63, 65, 68, 77, 80, 84, 94, 98, 108, 114, 126, 132}, // r
    {19, 23, 28, 28, 35, 35, 43, 43, 53, 59, 71, 79, 92, 100, 108, 122, 130, 140, 158, 170, 190, 208, 232,
     252},                                                                                                 // s
    {0, 0, 0, 0, 0, 41, 48, 54, 66, 75, 91, 104, 122, 134, 146, 166, 180, 196, 218, 240, 268, 294, 330, 360}, // t
    {23, 28, 33, 33, 41, 48, 60, 70, 87, 102, 124, 144, 170, 190, 210, 236, 258, 284, 315, 350, 390, 435, 490,
     540},                                                                                                 // u
}};

// A base-hole fit: hole H of one grade, shaft of a letter and grade.
struct StandardFit {
    const char* Name;  // "H7/s6"
    int HoleGrade;
    ShaftLetter Letter;
    int ShaftGrade;
    bool Preferred;  // ▲ in GB/T 1801-2009 Table 1
};

// The interference fits of GB/T 1801-2009 Table 1 that the tables above
// cover and a second source lists too, preferred first. H6/r5, H6/s5, H6/t5,
// H8/r7 and H8/t7 are left out: only one source at hand lists them.
inline constexpr std::array<StandardFit, 8> InterferenceFits{{
    {"H7/p6", 7, ShaftLetter::P, 6, true},
    {"H7/s6", 7, ShaftLetter::S, 6, true},
    {"H7/u6", 7, ShaftLetter::U, 6, true},
    {"H6/p5", 6, ShaftLetter::P, 5, false},
    {"H7/r6", 7, ShaftLetter::R, 6, false},
    {"H7/t6", 7, ShaftLetter::T, 6, false},
    {"H8/s7", 8, ShaftLetter::S, 7, false},
    {"H8/u7", 8, ShaftLetter::U, 7, false},
}};

// Whether the tables cover the nominal size: over 3 up to 500 mm.
bool SizeCovered(double size) noexcept;

// The standard tolerance of a grade (5 to 8) at a covered size, µm.
std::optional<int> ToleranceOf(int grade, double size) noexcept;

// ei of a shaft letter at a covered size, µm; none where the standard gives none.
std::optional<int> LowerDeviationOf(ShaftLetter letter, double size) noexcept;

// The limit deviations of a fit's hole and shaft and the interferences they
// give, µm: the least Ymin = ei − ES, the greatest Ymax = es − EI.
struct FitLimits {
    int HoleUpper;   // ES = IT of the hole, EI = 0
    int ShaftLower;  // ei
    int ShaftUpper;  // es = ei + IT of the shaft
    int Least;       // Ymin
    int Greatest;    // Ymax
};

// None outside the tables or where the shaft's deviation is not given.
std::optional<FitLimits> LimitsOf(const StandardFit& fit, double size) noexcept;

}  // namespace kestrova::interference
