#include "sheetdrawingdata.h"

#include <cmath>

namespace kestrova {

double DrawingRatio(float part, float whole) noexcept
{
    if (!std::isfinite(part) || !std::isfinite(whole) || whole <= 0 || part <= 0 || part >= whole)
        return 0;
    return static_cast<double>(part) / static_cast<double>(whole);
}

}  // namespace kestrova
