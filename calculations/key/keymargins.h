#pragma once

#include "core/margins.h"
#include "key.h"

#include <optional>

namespace kestrova {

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

}  // namespace kestrova
