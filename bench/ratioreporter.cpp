#include "ratioreporter.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace kestrova::bench {

namespace {

constexpr std::string_view CoreSuffix = "/core";
constexpr std::string_view ReferenceSuffix = "/reference";

// The value below which the given share of the sorted times lies,
// interpolated between neighbours.
double Quantile(const std::vector<double>& sorted, double share)
{
    const double position = share * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(position);
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    const double weight = position - static_cast<double>(below);
    return sorted[below] * (1 - weight) + sorted[above] * weight;
}

double NanosecondsPerCall(const benchmark::BenchmarkReporter::Run& run)
{
    return run.GetAdjustedCPUTime() * benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond)
           / benchmark::GetTimeUnitMultiplier(run.time_unit);
}


}  // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        if (run.error_occurred || run.run_type != Run::RT_Iteration)
            continue;
        const std::string name = run.benchmark_name();
        m_times[name].push_back(NanosecondsPerCall(run));
        if (name.ends_with(CoreSuffix))
            m_pairs.emplace(run.family_index, name.substr(0, name.size() - CoreSuffix.size()));
    }
    ConsoleReporter::ReportRuns(runs);
}

void RatioReporter::Finalize()
{
    ConsoleReporter::Finalize();
    std::printf("\nCore against the reference implementation, CPU time per call, medians of the repetitions\n");
    std::printf("%-34s %10s %10s %8s   %s\n", "", "core", "reference", "ratio", "quartile range");
    for (const auto& [family, pair] : m_pairs) {
        const auto core = m_times.find(pair + std::string(CoreSuffix));
        const auto reference = m_times.find(pair + std::string(ReferenceSuffix));
        if (core != m_times.end() && reference != m_times.end())
            PrintPair(pair, core->second, reference->second);
    }
    std::fflush(stdout);
}

void RatioReporter::PrintPair(const std::string& name, std::vector<double> core, std::vector<double> reference)
{
    std::sort(core.begin(), core.end());
    std::sort(reference.begin(), reference.end());
    const double ratio = Quantile(core, 0.5) / Quantile(reference, 0.5);
    const double low = Quantile(core, 0.25) / Quantile(reference, 0.75);
    const double high = Quantile(core, 0.75) / Quantile(reference, 0.25);
    std::string label = name;
    std::replace(label.begin(), label.end(), '/', ' ');
    std::printf("%-34s %7.1f ns %7.1f ns %7.2fx   %.2f-%.2f\n", label.c_str(), Quantile(core, 0.5),
                Quantile(reference, 0.5), ratio, low, high);
}

}  // namespace kestrova::bench
