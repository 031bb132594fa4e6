#include "margins.h"

namespace kestrova {

JointMargin MarginOf(float stress, float allowable, double factor, double denominator, float torque, float length)
{
    JointMargin margin;
    if (!(allowable > 0))
        return margin;
    margin.Permitted = true;
    margin.UtilisationPercent = static_cast<double>(stress) / allowable * 100.0;
    margin.LargestTorque = allowable * denominator / factor;
    const double exactStress = factor * torque / denominator;
    margin.ShortestLength = length * exactStress / allowable;
    return margin;
}

}  // namespace kestrova
