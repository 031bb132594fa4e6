// How long one calculation takes, from input record to result record, and
// how long formatting one result takes, each beside a minimal direct
// implementation of the same arithmetic (minimalcalc.h), so the table at the
// end shows what the core's structure and checks cost over bare arithmetic.
//
// Without options it runs 9 repetitions of every benchmark, 0.2 s each,
// interleaved at random, so that a slow moment of a shared machine spreads over both sides of
// each pair; any option given on the command line overrides these defaults.
#include "benchinputs.h"
#include "minimalcalc.h"
#include "ratioreporter.h"
#include "twincheck.h"

#include "calculations/key/key.h"
#include "core/numbers.h"
#include "calculations/shaft/shaft.h"
#include "calculations/spline/spline.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace kestrova;
using namespace kestrova::bench;

// One call a step, each on the next record of the set, so the compiler can
// fold nothing and the branches see the set's mix of options.
template <auto Run, typename Input>
void EachRecordInTurn(benchmark::State& state, const std::vector<Input>& inputs)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Run(inputs[i]));
        i = (i + 1) % InputCount;
    }
}

template <auto Core, auto Minimal, typename Input>
void RegisterPair(const std::string& name, std::vector<Input> records)
{
    const auto inputs = std::make_shared<const std::vector<Input>>(std::move(records));
    benchmark::RegisterBenchmark((name + "/core").c_str(),
                                 [inputs](benchmark::State& state) { EachRecordInTurn<Core>(state, *inputs); });
    benchmark::RegisterBenchmark((name + "/minimal").c_str(),
                                 [inputs](benchmark::State& state) { EachRecordInTurn<Minimal>(state, *inputs); });
}

std::string FormatWithPoint(float value)
{
    return FormatResult(value);
}

void RegisterPairs()
{
    RegisterPair<RunSplineCheck, MinimalSplineInvolute>("RunSplineCheck/involute", SplineInputs(SplineForm::Involute));
    RegisterPair<RunSplineCheck, MinimalSplineRectangular>("RunSplineCheck/rectangular",
                                                           SplineInputs(SplineForm::Rectangular));
    RegisterPair<RunKeyCheck, MinimalKeyFlat>("RunKeyCheck/flat", KeyInputs(KeyForm::Flat));
    RegisterPair<RunKeyCheck, MinimalKeyTaper>("RunKeyCheck/taper", KeyInputs(KeyForm::Taper));
    RegisterPair<RunKeyCheck, MinimalKeyTangential>("RunKeyCheck/tangential", KeyInputs(KeyForm::Tangential));
    RegisterPair<RunShaftCalc, MinimalShaftEstimateTorsion>(
        "RunShaftCalc/estimate-torsion", ShaftInputs(ShaftMode::Estimate, ShaftBasis::TorsionOnly));
    RegisterPair<RunShaftCalc, MinimalShaftEstimateCombined>(
        "RunShaftCalc/estimate-combined", ShaftInputs(ShaftMode::Estimate, ShaftBasis::BendingAndTorsion));
    RegisterPair<RunShaftCalc, MinimalShaftCheckTorsion>("RunShaftCalc/check-torsion",
                                                         ShaftInputs(ShaftMode::Check, ShaftBasis::TorsionOnly));
    RegisterPair<RunShaftCalc, MinimalShaftCheckCombined>(
        "RunShaftCalc/check-combined", ShaftInputs(ShaftMode::Check, ShaftBasis::BendingAndTorsion));
    RegisterPair<FormatWithPoint, MinimalFormatResult>("FormatResult", ResultValues());
}

void ConvertOneText(benchmark::State& state)
{
    const std::string text = "  446.3 ";
    for (auto _ : state)
        benchmark::DoNotOptimize(TextToSingle(text));
}
BENCHMARK(ConvertOneText);

// The defaults first, so that the same options given by the user win.
std::vector<char*> WithDefaults(int argc, char** argv)
{
    static char repetitions[] = "--benchmark_repetitions=9";
    static char interleaving[] = "--benchmark_enable_random_interleaving=true";
    static char minimumTime[] = "--benchmark_min_time=0.2";
    std::vector<char*> args{argv[0], repetitions, interleaving, minimumTime};
    args.insert(args.end(), argv + 1, argv + argc);
    args.push_back(nullptr);
    return args;
}

}  // namespace

int main(int argc, char** argv)
{
    if (!MinimalTwinsAgree())
        return 1;
    RegisterPairs();
    std::vector<char*> args = WithDefaults(argc, argv);
    int count = static_cast<int>(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
