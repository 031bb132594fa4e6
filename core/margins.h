#pragma once

// Design margins: how much of its allowable stress a joint or shaft uses, and
// what it could carry. Plain rearrangements of the forward formulas, in double
// precision, with no formatting. A zero allowable stress is a table entry that
// forbids the combination (a spline sliding under load with flanks that are
// not heat-treated): nothing is divided by it, the margin says it is not
// permitted. A ratio whose divisor is 0 is infinite and is left empty.

#include "calculations/key/key.h"
#include "calculations/shaft/shaft.h"
#include "calculations/spline/spline.h"

#include <optional>

namespace kestrova {

// One stress of a joint against its allowable stress.
struct JointMargin {
    // False when the allowable stress is not above 0; the other members are
    // then 0 and mean nothing.
    bool Permitted = false;
    double UtilisationPercent = 0;  // stress / allowable × 100, of the stored single stress
    double LargestTorque = 0;       // N.m at which the stress reaches the allowable
    double ShortestLength = 0;      // mm of working length that carries the given torque at the allowable
};

// Margins of a computed spline check.
JointMargin SplineMargins(const SplineInput& input, const SplineResult& result);

enum class GoverningStress { Crush, Shear, Both };

// Margins of a computed key check. Flat and Woodruff keys have two stresses;
// the one that reaches its allowable at the smaller torque governs, and sets
// the joint's largest torque and shortest length.
struct KeyMargins {
    JointMargin Crush;
    std::optional<JointMargin> Shear;          // flat and Woodruff keys
    std::optional<GoverningStress> Governing;  // with two stresses, both permitted
    JointMargin Joint;  // the governing stress's figures; not permitted if either stress is not
};

KeyMargins KeyJointMargins(const KeyInput& input, const KeyResult& result);

// Margins of a computed shaft check, against [τ] (torsion) or [σ-1]
// (bending and torsion).
struct ShaftMargins {
    std::optional<double> AllowableRatio;      // allowable / working stress; empty: infinite, the stress is 0
    std::optional<double> UtilisationPercent;  // working / allowable × 100; empty: the allowable is not above 0
};

ShaftMargins ShaftCheckMargins(const ShaftInput& input, const ShaftResult& result);

}  // namespace kestrova
