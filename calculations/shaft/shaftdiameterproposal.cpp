#include "shaftdiameterproposal.h"

#include "core/numbers.h"
#include "core/sheetnumbers.h"
#include "core/standards/preferrednumbers.h"

#include <cmath>

namespace kestrova::standards {

namespace {

// The R40 values of one decade, rounded to the hundredth of a millimetre
// they are written with, so that 10 x 1.06 is 10.6 and not 10.600000000000001.
double InDecade(double value, double decade)
{
    return std::round(value * decade * 100.0) / 100.0;
}

}  // namespace

ShaftDiameterProposal ProposeShaftDiameter(const ShaftDiameterInput& in)
{
    ShaftDiameterProposal out;
    if (!(in.Estimate > 0)) {
        out.Outcome = ShaftDiameterOutcome::EstimateNotPositive;
        return out;
    }
    out.Enlarged = in.Keyways > 0 ? in.Estimate * (1.0 + in.AllowancePercent / 100.0) : in.Estimate;
    if (out.Enlarged < SmallestStandardDiameter) {
        out.Outcome = ShaftDiameterOutcome::EstimateBelowSeries;
        return out;
    }
    for (double decade = SmallestStandardDiameter; decade < LargestStandardDiameter; decade *= 10.0) {
        for (const double preferred : R40) {
            const double size = InDecade(preferred, decade);
            if (size >= out.Enlarged) {
                out.Standard = size;
                return out;
            }
            out.Below = size;
        }
    }
    if (out.Enlarged <= LargestStandardDiameter) {
        out.Standard = LargestStandardDiameter;
        return out;
    }
    out.Below = 0;
    out.Outcome = ShaftDiameterOutcome::EstimateAboveSeries;
    return out;
}

std::string DescribeShaftDiameterProposal(const ShaftDiameterProposal& p)
{
    switch (p.Outcome) {
    case ShaftDiameterOutcome::Proposed:
        return "标准直径 " + FormatPlain(static_cast<float>(p.Standard)) + " mm（GB/T 2822，R40）";
    case ShaftDiameterOutcome::EstimateNotPositive:
        return "估算直径必须大于 0。";
    case ShaftDiameterOutcome::EstimateBelowSeries:
        return "直径 " + SheetMarginText(p.Enlarged, SmallestStandardDiameter) + " mm 小于已收录的最小标准直径 10 mm。";
    case ShaftDiameterOutcome::EstimateAboveSeries:
        return "直径 " + SheetMarginText(p.Enlarged, LargestStandardDiameter) + " mm 大于已收录的最大标准直径 1000 mm。";
    case ShaftDiameterOutcome::NoHandbookValue:
        break;  // said by DescribeShaftDiameterDesign, which knows the material and A0
    }
    return {};
}

}  // namespace kestrova::standards
