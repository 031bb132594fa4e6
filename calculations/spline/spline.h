#pragma once

#include "core/numbers.h"
#include "core/standards/splineallowables.h"

#include <array>
#include <cstdint>
#include <string>

namespace kestrova {

enum class SplineForm { Involute, Rectangular };

struct SplineInput {
    float Torque = 0;            // T, N.m
    std::int16_t TeethCount = 0; // z
    float Module = 0;            // m, involute form only
    float WorkingLength = 0;     // l, mm
    float MajorDiameter = 0;     // D, mm, rectangular form only
    float MinorDiameter = 0;     // d, mm, rectangular form only
    float Chamfer = 0;           // C, mm, rectangular form only
    float LoadFactor = 0;        // load non-uniformity coefficient
    SplineForm Form = SplineForm::Involute;
    std::int16_t SplineConnIndex = 0;  // 0 static, 6 sliding without load, 12 sliding under load
    std::int16_t SplineUseIndex = 2;   // 1 ordinary, 2 medium, 3 good
    std::int16_t SplineHeatIndex = 2;  // 1 not heat-treated, 2 heat-treated
    bool UserAllowable = false;
    float UserAllowCrush = 0;    // MPa, read only with UserAllowable
    // [σp] from the handbook's table, with the value taken within the line's
    // range, instead of the built-in one; the user's own value comes first.
    bool HandbookAllowable = false;
    float HandbookAllowCrush = 100;  // MPa
};

// NoHandbookValue: the handbook's table holds no line for the conditions, or
// the value taken lies outside the line's range.
enum class SplineOutcome { Computed, MajorNotAboveMinor, ChamferTooLarge, NoHandbookValue };

struct SplineResult {
    SplineOutcome Outcome = SplineOutcome::Computed;
    float CrushStress = 0;  // MPa
    float AllowCrush = 0;   // MPa
    bool AllowFromTable = false;
    kestrova::Verdict Verdict = kestrova::Verdict::Sufficient;
    // The intermediates as the calculation used them, for the calculation
    // sheet: the mean diameter dm and working height h, both stored as
    // singles, and the divisor of σp, z × ψ × h × l × dm, formed in double.
    float MeanDiameter = 0;   // dm, mm
    float WorkingHeight = 0;  // h, mm
    double CrushDenominator = 0;  // mm^3
};

// Allowable crushing stress [σp] in MPa. Each connection type owns six entries
// starting just after its selector (0, 6, 12); within a block the conditions
// of use run ordinary, medium, good, each not heat-treated then heat-treated.
// Entry 0 is never read.
inline constexpr std::array<std::int16_t, 19> SplineAllowTable{
    0,
    //  ordinary   medium    good
    50, 70,    100, 140,  120, 200,  // static
    20, 35,    30, 60,    40, 70,    // sliding without load
    0, 10,     0, 15,     0, 20,     // sliding under load
};

// The crushing stress on the tooth flanks of a spline joint, judged against
// the table's or the user's allowable stress. Throws CalcError on a
// floating-point fault or a table index outside the table.
SplineResult RunSplineCheck(const SplineInput& input);

// The handbook's line for the input's joint, conditions and flanks; nullptr
// where the table holds none.
const standards::SplineAllowableRow* SplineHandbookLine(const SplineInput& input);

// The message of a NoHandbookValue outcome, UTF-8.
std::string SplineHandbookRefusal(const SplineInput& input);

}  // namespace kestrova
