// How long one calculation takes, from input record to result record, and
// how long formatting one result takes.
#include "core/key.h"
#include "core/numbers.h"
#include "core/shaft.h"
#include "core/spline.h"

#include <benchmark/benchmark.h>

namespace {

using namespace kestrova;

void SplineCheck(benchmark::State& state)
{
    SplineInput in;
    in.Torque = 446.3F;
    in.TeethCount = 14;
    in.Module = 1.5F;
    in.WorkingLength = 30;
    in.MajorDiameter = 22.5F;
    in.MinorDiameter = 20;
    in.Chamfer = 0.2F;
    in.LoadFactor = 0.75F;
    in.Form = state.range(0) == 0 ? SplineForm::Involute : SplineForm::Rectangular;
    for (auto _ : state) {
        benchmark::DoNotOptimize(in);
        benchmark::DoNotOptimize(RunSplineCheck(in));
    }
}
BENCHMARK(SplineCheck)->Arg(0)->Arg(1)->ArgName("rectangular");

void KeyCheck(benchmark::State& state)
{
    KeyInput in;
    in.Form = static_cast<KeyForm>(state.range(0));
    in.Torque = 202;
    in.ShaftDiameter = 30;
    in.WorkingHeight = 3;
    in.WorkingLength = 25;
    in.KeyWidth = 6;
    in.FaceWidth = 20;
    in.Chamfer = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(in);
        benchmark::DoNotOptimize(RunKeyCheck(in));
    }
}
BENCHMARK(KeyCheck)->DenseRange(0, 3)->ArgName("form");

void ShaftCalc(benchmark::State& state)
{
    ShaftInput in;
    in.Mode = state.range(0) == 0 ? ShaftMode::Estimate : ShaftMode::Check;
    in.Basis = state.range(1) == 0 ? ShaftBasis::TorsionOnly : ShaftBasis::BendingAndTorsion;
    in.Section = ShaftSection::Hollow;
    in.Torque = 446;
    in.BendingMoment = 200;
    in.AllowFatigue = 200;
    in.AllowTorsion = 45;
    in.OuterDiameter = 40;
    in.InnerDiameter = 20;
    for (auto _ : state) {
        benchmark::DoNotOptimize(in);
        benchmark::DoNotOptimize(RunShaftCalc(in));
    }
}
BENCHMARK(ShaftCalc)->ArgsProduct({{0, 1}, {0, 1}})->ArgNames({"check", "combined"});

void FormatOneResult(benchmark::State& state)
{
    float value = 89.957F;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(FormatResult(value));
    }
}
BENCHMARK(FormatOneResult);

void ConvertOneText(benchmark::State& state)
{
    const std::string text = "  446.3 ";
    for (auto _ : state)
        benchmark::DoNotOptimize(TextToSingle(text));
}
BENCHMARK(ConvertOneText);

}  // namespace
