#pragma once

// The standard diameter of a shaft from its loads, as the shaft page's
// 选用标准直径 and the command-line tool's standarddiameter job give it: the
// page's estimate of a solid shaft, the keyway allowance when keyways are
// declared, the next R40 size of GB/T 2822, and the page's check of a solid
// shaft of that size at the same allowable stress.

#include "shaft.h"
#include "shaftdiameterproposal.h"

#include <optional>
#include <string>

namespace kestrova::standards {

struct ShaftDiameterDesign {
    ShaftInput Loads;  // the estimate's input: Mode is Estimate
    ShaftResult Estimate;
    ShaftDiameterInput Allowance;  // the estimate, the keyways and the per cent typed
    ShaftDiameterProposal Proposal;
    // The check of the proposed size; none when no size is proposed.
    std::optional<ShaftInput> CheckInput;
    std::optional<ShaftResult> Check;
};

// `loads` gives the basis, the loads, the allowable stresses and α; its job,
// section and diameters are not read. The estimate is taken in single
// precision as the calculation gives it, before the page rounds it to three
// decimals, so that the rounding never lets a size below the estimate pass.
// Throws CalcError where the estimate does (a zero allowable stress).
// An A0 the table refuses refuses the design too (NoHandbookValue).
ShaftDiameterDesign DesignShaftDiameter(const ShaftInput& loads, int keyways, double allowancePercent);

// The proposal in words, or why there is none.
std::string DescribeShaftDiameterDesign(const ShaftDiameterDesign& design);

}  // namespace kestrova::standards
