#include "shaftmargins.h"

#include "core/calcerror.h"

namespace kestrova {

ShaftMargins ShaftCheckMargins(const ShaftInput& input, const ShaftResult& result)
{
    ShaftMargins margins;
    if (result.Outcome != ShaftOutcome::StressComputed)
        return margins;
    const double allowable = input.Basis == ShaftBasis::TorsionOnly ? input.AllowTorsion : input.AllowFatigue;
    const double stress = result.WorkingStress;
    if (stress != 0)
        margins.AllowableRatio = allowable / stress;
    if (allowable > 0)
        margins.UtilisationPercent = stress / allowable * 100.0;
    return margins;
}

}  // namespace kestrova
