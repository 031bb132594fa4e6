#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace kestrova::bench {

// Google Benchmark's console output, followed by a table of the pairs: for
// every benchmark "NAME/core" that has a "NAME/reference" beside it, the median
// CPU time per call of each over the repetitions, and the ratio core/reference
// with the range it spans between the quartiles. The pairs are listed in the
// order they were registered, whatever order the repetitions ran in.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : benchmark::ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    void PrintPair(const std::string& name, std::vector<double> core, std::vector<double> reference);

    std::map<std::string, std::vector<double>> m_times;  // ns per call, one entry a repetition
    std::map<std::int64_t, std::string> m_pairs;         // by the family index of their core side
};

}  // namespace kestrova::bench
