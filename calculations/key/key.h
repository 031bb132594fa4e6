#pragma once

#include "core/numbers.h"
#include "core/standards/keyallowables.h"

#include <array>
#include <cstdint>
#include <string>

namespace kestrova {

enum class KeyForm { Flat, Woodruff, Taper, Tangential };

struct KeyInput {
    KeyForm Form = KeyForm::Flat;
    float Torque = 0;         // T, N.m
    float ShaftDiameter = 0;  // d, mm
    float WorkingHeight = 0;  // k, mm: flat and Woodruff keys
    float WorkingLength = 0;  // l, mm
    float KeyWidth = 0;       // b, mm: flat, Woodruff and taper keys
    float FaceWidth = 0;      // t, mm: tangential key
    float Chamfer = 0;        // c, mm: tangential key
    bool UserAllowables = false;
    float UserAllowCrush = 0;  // [σp], MPa, read only with UserAllowables
    float UserAllowShear = 0;  // [τ], MPa, read only with UserAllowables
    std::int16_t KeyConnIndex = 0;  // 0 static connection, 3 sliding connection
    std::int16_t KeyLoadIndex = 2;  // 1 static load, 2 light shock, 3 shock
    // [σp] from the handbook's table by the hub's material instead of the
    // built-in table; the user's own allowables still come first.
    bool HandbookAllowables = false;
    standards::HubMaterial Hub = standards::HubMaterial::Steel;
    float HandbookAllowCrush = 100;  // the value taken within the line's range, MPa
};

// NoHandbookValue: the handbook's table holds no line for the joint, hub
// and load, or the value taken lies outside the line's range.
enum class KeyOutcome { Computed, FaceWidthNotAboveChamfer, NoHandbookValue };

struct KeyResult {
    KeyOutcome Outcome = KeyOutcome::Computed;
    float CrushStress = 0;     // σp, MPa
    float ShearStress = 0;     // τ, MPa; 0 where it is not computed
    bool ShearApplies = false; // flat and Woodruff keys
    float AllowCrush = 0;      // MPa
    float AllowShear = 0;      // MPa
    bool AllowFromTable = false;
    kestrova::Verdict Verdict = kestrova::Verdict::Sufficient;
    // The divisors of the stress formulas as the calculation formed them in
    // double, for the calculation sheet and the design margins: d × k × l
    // (flat, Woodruff), (0.72 × d + b) × (b × l) (taper), 0.51 × d × l × (t - c)
    // (tangential); and d × b × l for the shear stress, 0 where it is not computed.
    double CrushDenominator = 0;
    double ShearDenominator = 0;
};

// Allowable stresses in MPa. Entries 1-6: [σp], static connection (static
// load, light shock, shock) then sliding connection; entries 7-9: [τ] by the
// nature of the load alone. Entry 0 is never read.
inline constexpr std::array<std::int16_t, 10> KeyAllowTable{
    0,
    250, 200, 100,  // [σp] static connection
    50, 40, 30,     // [σp] sliding connection
    125, 100, 60,   // [τ]
};

// The handbook's line for the input's joint, hub and load; nullptr where the
// table holds none.
const standards::KeyAllowableRow* KeyHandbookLine(const KeyInput& input);

// The message of a NoHandbookValue outcome, UTF-8.
std::string KeyHandbookRefusal(const KeyInput& input);

// Crushing and, for flat and Woodruff keys, shear stress of a key joint,
// judged against the table's or the user's allowable stresses. Throws
// CalcError on a floating-point fault or a table index outside the table.
KeyResult RunKeyCheck(const KeyInput& input);

}  // namespace kestrova
