// How long one calculation takes, from input record to result record, and
// how long formatting one result takes, each beside the reference
// implementation (reference/), the same arithmetic written plainly from the
// design formulas, so the table at the end shows what the core's structure
// costs over bare arithmetic with the same checks.
//
// Without options it runs 9 repetitions of every benchmark, 0.2 s each,
// interleaved at random, so that a slow moment of a shared machine spreads over both sides of
// each pair; any option given on the command line overrides these defaults.
#include "benchinputs.h"
#include "ratioreporter.h"
#include "referencecheck.h"

#include "calculations/key/key.h"
#include "core/numbers.h"
#include "calculations/shaft/shaft.h"
#include "calculations/spline/spline.h"
#include "reference/calculations.h"
#include "reference/format.h"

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

template <auto Core, auto Reference, typename Input>
void RegisterPair(const std::string& name, std::vector<Input> records)
{
    const auto inputs = std::make_shared<const std::vector<Input>>(std::move(records));
    benchmark::RegisterBenchmark((name + "/core").c_str(),
                                 [inputs](benchmark::State& state) { EachRecordInTurn<Core>(state, *inputs); });
    benchmark::RegisterBenchmark((name + "/reference").c_str(),
                                 [inputs](benchmark::State& state) { EachRecordInTurn<Reference>(state, *inputs); });
}

std::string FormatWithPoint(float value)
{
    return FormatResult(value);
}

std::string ReferenceWithPoint(float value)
{
    return reference::FormatThousandths(value);
}

void RegisterPairs()
{
    for (const auto& [form, name] : {std::pair{SplineForm::Involute, "involute"}, {SplineForm::Rectangular, "rectangular"}})
        RegisterPair<RunSplineCheck, reference::RunSpline>(std::string("RunSplineCheck/") + name, SplineInputs(form));
    for (const auto& [form, name] :
         {std::pair{KeyForm::Flat, "flat"}, {KeyForm::Taper, "taper"}, {KeyForm::Tangential, "tangential"}})
        RegisterPair<RunKeyCheck, reference::RunKey>(std::string("RunKeyCheck/") + name, KeyInputs(form));
    for (const auto& [mode, modeName] : {std::pair{ShaftMode::Estimate, "estimate"}, {ShaftMode::Check, "check"}})
        for (const auto& [basis, basisName] :
             {std::pair{ShaftBasis::TorsionOnly, "torsion"}, {ShaftBasis::BendingAndTorsion, "combined"}})
            RegisterPair<RunShaftCalc, reference::RunShaft>(std::string("RunShaftCalc/") + modeName + "-" + basisName,
                                                            ShaftInputs(mode, basis));
    RegisterPair<FormatWithPoint, ReferenceWithPoint>("FormatResult", ResultValues());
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
    if (!CoreAgreesWithReference())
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
