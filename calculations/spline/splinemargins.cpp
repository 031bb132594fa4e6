#include "splinemargins.h"

#include "core/calcerror.h"

namespace kestrova {

JointMargin SplineMargins(const SplineInput& input, const SplineResult& result)
{
    if (result.Outcome != SplineOutcome::Computed)
        return {};
    return MarginOf(result.CrushStress, result.AllowCrush, 2000.0, result.CrushDenominator, input.Torque,
                    input.WorkingLength);
}

}  // namespace kestrova
