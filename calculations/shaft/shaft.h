#pragma once

#include "core/numbers.h"
#include "core/standards/shaftallowables.h"

#include <string>

namespace kestrova {

enum class ShaftMode { Estimate, Check };
enum class ShaftBasis { TorsionOnly, BendingAndTorsion };
enum class ShaftSection { Solid, Hollow };
// NoHandbookValue: A0 is to come from the textbook's table, which holds no
// verified line for the material, or the value taken lies outside the line.
enum class ShaftOutcome { DiameterEstimated, StressComputed, OuterNotAboveInner, NoHandbookValue };
// Whether the torque is typed or follows from the power and the speed.
enum class ShaftLoad { Torque, PowerAndSpeed };
// What a torsion-only estimate divides by: the allowable stress [τ], or the
// coefficient A0 of d ≥ A0 ³√(P / n).
enum class ShaftEstimateBy { AllowableStress, Coefficient };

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
    float TypedAlpha = 0;     // the α field, which Alpha takes where the user types α
    ShaftLoad Load = ShaftLoad::Torque;
    float Power = 0;  // P, kW, with PowerAndSpeed
    float Speed = 0;  // n, r/min, with PowerAndSpeed
    ShaftEstimateBy EstimateBy = ShaftEstimateBy::AllowableStress;  // torsion-only estimate
    float A0 = 0;  // with Coefficient
    // With Coefficient, A0 is a value within the line of the textbook's table
    // for the shaft's material rather than one of the user's choosing.
    bool A0FromTable = false;
    standards::ShaftMaterial Material = standards::ShaftMaterial::Steel45;
};

struct ShaftResult {
    ShaftOutcome Outcome = ShaftOutcome::DiameterEstimated;
    float OuterDiameter = 0;  // mm, with DiameterEstimated
    float WorkingStress = 0;  // MPa, τ or σ, with StressComputed
    kestrova::Verdict Verdict = kestrova::Verdict::Sufficient;  // with StressComputed
    float Torque = 0;  // T, N.m, as the calculation used it: typed, or 9550 P / n

    // The steps as the calculation formed them, in double, for the
    // calculation sheet; each is 0 where the job and basis do not form it.
    double HollowFactor = 0;           // h = 1 / (1 - (d / D)^4), check
    double TorsionTerm = 0;            // p = T × 16 / π, N.m, torsion check
    double OuterCubed = 0;             // q = (D / 1000)^3, m^3, torsion check
    double WeightedTorqueSquared = 0;  // a = (α × T × 1000)^2, (N.mm)^2, bending and torsion
    double BendingSquared = 0;         // b = (M × 1000)^2, (N.mm)^2, bending and torsion
    // The cube of the estimated diameter before its root: T × 5 / [τ] / 1000000
    // in m^3 (torsion), c = (b + a)^0.5 × 10 / [σ-1] in mm^3 (bending and
    // torsion); by the coefficient A0, the ratio P / n (or T / 9550) in kW.min/r.
    double EstimateCube = 0;
    double EquivalentTerm = 0;  // s = (b + a)^0.5 × 10, N.mm, bending and torsion check
    double SolidStress = 0;     // t = s / D^3, MPa, bending and torsion check
};

// Whether the run estimates by the coefficient A0: a torsion-only estimate by Coefficient.
bool EstimatesByCoefficient(const ShaftInput& input);

// The table's A0 line for the input's material; nullptr where it holds none.
const standards::ShaftAllowableRow* ShaftHandbookLine(const ShaftInput& input);

// The message of a NoHandbookValue outcome, UTF-8.
std::string ShaftHandbookRefusal(const ShaftInput& input);

// Estimates the outer diameter of a solid shaft, or computes the working
// stress of a solid or hollow one and judges it. Throws CalcError on a
// floating-point fault, such as a zero allowable stress in an estimate.
ShaftResult RunShaftCalc(const ShaftInput& input);

}  // namespace kestrova
