#pragma once

// The standard shaft diameter at or above an estimate: the next R40 value of
// GB/T 2822. A keyway allowance, when keyways are declared, is the caller's
// figure in percent: the handbook figures for it differ from one text to the
// next (docs/standards.md lists them), so none is built in.

#include <string>

namespace kestrova::standards {

// NoHandbookValue: the estimate itself is refused, A0 being outside the
// table's line for the material (or the line missing); no size is sought.
enum class ShaftDiameterOutcome { Proposed, EstimateBelowSeries, EstimateAboveSeries, EstimateNotPositive, NoHandbookValue };

struct ShaftDiameterInput {
    double Estimate = 0;           // mm, from the shaft estimate
    int Keyways = 0;               // 0, 1 or 2
    double AllowancePercent = 0;   // added to the estimate when Keyways > 0
};

struct ShaftDiameterProposal {
    ShaftDiameterOutcome Outcome = ShaftDiameterOutcome::Proposed;
    double Enlarged = 0;   // the estimate with the allowance
    double Standard = 0;   // the R40 value at or above it
    double Below = 0;      // the R40 value just under it; 0 under the series' first size
};

ShaftDiameterProposal ProposeShaftDiameter(const ShaftDiameterInput& input);

std::string DescribeShaftDiameterProposal(const ShaftDiameterProposal& proposal);

}  // namespace kestrova::standards
