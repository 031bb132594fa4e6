#include "fittables.h"

#include <cstddef>

namespace kestrova::interference {

namespace {

// The step that holds the size: the first whose bound is not below it.
template <std::size_t Size>
std::optional<std::size_t> StepOf(const std::array<std::int16_t, Size>& bounds, double size) noexcept
{
    if (!SizeCovered(size))
        return std::nullopt;
    for (std::size_t i = 0; i < Size; ++i)
        if (size <= bounds[i])
            return i;
    return std::nullopt;
}

}  // namespace

bool SizeCovered(double size) noexcept
{
    return size > SmallestSize && size <= MainSteps.back();
}

std::optional<int> ToleranceOf(int grade, double size) noexcept
{
    const int row = grade - LowestGrade;
    const std::optional<std::size_t> step = StepOf(MainSteps, size);
    if (row < 0 || row >= static_cast<int>(ToleranceGrades.size()) || !step)
        return std::nullopt;
    return ToleranceGrades[static_cast<std::size_t>(row)][*step];
}

std::optional<int> LowerDeviationOf(ShaftLetter letter, double size) noexcept
{
    const std::optional<std::size_t> step = StepOf(FineSteps, size);
    if (!step)
        return std::nullopt;
    const int deviation = ShaftLowerDeviations[static_cast<std::size_t>(letter)][*step];
    if (deviation == 0)
        return std::nullopt;
    return deviation;
}

std::optional<FitLimits> LimitsOf(const StandardFit& fit, double size) noexcept
{
    const std::optional<int> hole = ToleranceOf(fit.HoleGrade, size);
    const std::optional<int> shaft = ToleranceOf(fit.ShaftGrade, size);
    const std::optional<int> ei = LowerDeviationOf(fit.Letter, size);
    if (!hole || !shaft || !ei)
        return std::nullopt;
    const int es = *ei + *shaft;
    return FitLimits{*hole, *ei, es, *ei - *hole, es};
}

}  // namespace kestrova::interference
