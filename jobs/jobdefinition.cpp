#include "jobdefinition.h"

#include <array>

namespace kestrova::cli {

std::span<const JobDefinition* const> Jobs()
{
    static const std::array<const JobDefinition*, 7> jobs{&SplineJob(),         &KeyJob(),
                                                          &ShaftJob(),          &InterferenceJob(),
                                                          &StandardKeyJob(),    &StandardSplineJob(),
                                                          &StandardDiameterJob()};
    return jobs;
}

const JobDefinition* JobNamed(std::string_view name)
{
    for (const JobDefinition* job : Jobs())
        if (job->Name == name)
            return job;
    return nullptr;
}

}  // namespace kestrova::cli
