#include "shaftdiameterdesign.h"

namespace kestrova::standards {

ShaftDiameterDesign DesignShaftDiameter(const ShaftInput& loads, int keyways, double allowancePercent)
{
    ShaftDiameterDesign out;
    out.Loads = loads;
    out.Loads.Mode = ShaftMode::Estimate;
    out.Estimate = RunShaftCalc(out.Loads);
    if (out.Estimate.Outcome == ShaftOutcome::NoHandbookValue) {
        out.Allowance = {0, keyways, keyways > 0 ? allowancePercent : 0.0};
        out.Proposal.Outcome = ShaftDiameterOutcome::NoHandbookValue;
        return out;
    }
    out.Allowance = {out.Estimate.OuterDiameter, keyways, keyways > 0 ? allowancePercent : 0.0};
    out.Proposal = ProposeShaftDiameter(out.Allowance);
    if (out.Proposal.Outcome != ShaftDiameterOutcome::Proposed)
        return out;
    ShaftInput check = out.Loads;
    check.Mode = ShaftMode::Check;
    check.Section = ShaftSection::Solid;
    check.InnerDiameter = 0;
    // An R40 size up to 1000 mm is written with at most two decimals, which
    // single precision holds closely enough to print back unchanged.
    check.OuterDiameter = static_cast<float>(out.Proposal.Standard);
    out.CheckInput = check;
    out.Check = RunShaftCalc(check);
    return out;
}

std::string DescribeShaftDiameterDesign(const ShaftDiameterDesign& design)
{
    if (design.Proposal.Outcome == ShaftDiameterOutcome::NoHandbookValue)
        return ShaftHandbookRefusal(design.Loads);
    return DescribeShaftDiameterProposal(design.Proposal);
}

}  // namespace kestrova::standards
