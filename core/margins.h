#pragma once

// Design margins: how much of its allowable stress a joint or shaft uses, and
// what it could carry. Plain rearrangements of the forward formulas, in double
// precision, with no formatting. A zero allowable stress is a table entry that
// forbids the combination (a spline sliding under load with flanks that are
// not heat-treated): nothing is divided by it, the margin says it is not
// permitted. A ratio whose divisor is 0 is infinite and is left empty. Each
// calculation's margins are in its folder (calculations/<name>/<name>margins.h).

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

// A stress formed as factor × T / denominator, the working length l being one
// factor of the denominator. Solving for T at the allowable stress gives the
// largest torque; since the stress falls as 1 / l, the shortest length is l
// scaled by stress / allowable, formed from the unrounded stress.
JointMargin MarginOf(float stress, float allowable, double factor, double denominator, float torque, float length);

}  // namespace kestrova
