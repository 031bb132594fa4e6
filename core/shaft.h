#pragma once

#include "numbers.h"

namespace kestrova {

enum class ShaftMode { Estimate, Check };
enum class ShaftBasis { TorsionOnly, BendingAndTorsion };
enum class ShaftSection { Solid, Hollow };
enum class ShaftOutcome { DiameterEstimated, StressComputed, OuterNotAboveInner };

struct ShaftInput {
    ShaftMode Mode = ShaftMode::Estimate;
    ShaftBasis Basis = ShaftBasis::TorsionOnly;
    ShaftSection Section = ShaftSection::Solid;  // check only
    float Torque = 0;         // T, N.m
    float BendingMoment = 0;  // M, N.m, bending and torsion only
    float AllowFatigue = 0;   // [σ-1], MPa, bending and torsion only
    float AllowTorsion = 0;   // [τ], MPa, torsion only
    float OuterDiameter = 0;  // D, mm, check only
    float InnerDiameter = 0;  // d, mm, hollow check only
    float Alpha = 0.7F;       // stress-variation factor, bending and torsion only
};

struct ShaftResult {
    ShaftOutcome Outcome = ShaftOutcome::DiameterEstimated;
    float OuterDiameter = 0;  // mm, with DiameterEstimated
    float WorkingStress = 0;  // MPa, τ or σ, with StressComputed
    kestrova::Verdict Verdict = kestrova::Verdict::Sufficient;  // with StressComputed
};

// Estimates the outer diameter of a solid shaft, or computes the working
// stress of a solid or hollow one and judges it. Throws CalcError on a
// floating-point fault, such as a zero allowable stress in an estimate.
ShaftResult RunShaftCalc(const ShaftInput& input);

}  // namespace kestrova
