// A run-time error names the step of the calculation it arose in, which a
// table's row shows before the error ("CrushStress: 溢出"): every step of
// every calculation, each reached by an input that faults there and nowhere
// before.

#include "calculations/key/key.h"
#include "calculations/shaft/shaft.h"
#include "calculations/spline/spline.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace kestrova {
namespace {

SplineInput Spline()
{
    SplineInput in;
    in.Torque = 446.3F;
    in.TeethCount = 14;
    in.Module = 1.5F;
    in.WorkingLength = 40;
    in.LoadFactor = 0.75F;
    return in;
}

KeyInput FlatKey()
{
    KeyInput in;
    in.Torque = 100;
    in.ShaftDiameter = 40;
    in.WorkingHeight = 4;
    in.WorkingLength = 50;
    in.KeyWidth = 12;
    return in;
}

ShaftInput Shaft()
{
    ShaftInput in;
    in.Torque = 100;
    in.AllowTorsion = 40;
    in.AllowFatigue = 60;
    in.OuterDiameter = 40;
    return in;
}

struct StepCase {
    const char* Name;
    std::function<void()> Run;
    CalcErrorKind Kind;
    std::string Step;
};

void PrintTo(const StepCase& c, std::ostream* out)
{
    *out << c.Name;
}

std::function<void()> RunSpline(void (*change)(SplineInput&))
{
    return [change] {
        SplineInput in = Spline();
        change(in);
        RunSplineCheck(in);
    };
}

std::function<void()> RunKey(void (*change)(KeyInput&))
{
    return [change] {
        KeyInput in = FlatKey();
        change(in);
        RunKeyCheck(in);
    };
}

std::function<void()> RunShaft(void (*change)(ShaftInput&))
{
    return [change] {
        ShaftInput in = Shaft();
        change(in);
        RunShaftCalc(in);
    };
}

using enum CalcErrorKind;

const StepCase StepCases[] = {
    {"SplineMeanDiameterBeyondSingle", RunSpline([](SplineInput& in) {
         in.TeethCount = 32767;
         in.Module = 1e38F;
     }),
     Overflow, "ToothGeometry"},
    {"SplineNoWorkingLength", RunSpline([](SplineInput& in) { in.WorkingLength = 0; }), DivisionByZero,
     "CrushStress"},
    {"SplineIndexBeyondTable", RunSpline([](SplineInput& in) { in.SplineConnIndex = 30; }), IndexOutOfRange,
     "AllowCrush"},
    {"KeyNoWorkingHeight", RunKey([](KeyInput& in) { in.WorkingHeight = 0; }), DivisionByZero, "CrushStress"},
    {"KeyNoWidth", RunKey([](KeyInput& in) { in.KeyWidth = 0; }), DivisionByZero, "ShearStress"},
    {"TaperKeyStressBeyondSingle", RunKey([](KeyInput& in) {
         in.Form = KeyForm::Taper;
         in.WorkingLength = 1e-38F;
     }),
     Overflow, "CrushStress"},
    {"KeyCrushIndexBeyondTable", RunKey([](KeyInput& in) { in.KeyConnIndex = 9; }), IndexOutOfRange, "AllowCrush"},
    {"KeyShearIndexBeyondTable", RunKey([](KeyInput& in) { in.KeyLoadIndex = 5; }), IndexOutOfRange, "AllowShear"},
    {"ShaftNoSpeed", RunShaft([](ShaftInput& in) {
         in.Load = ShaftLoad::PowerAndSpeed;
         in.Power = 10;
         in.Speed = 0;
     }),
     DivisionByZero, "Torque"},
    {"ShaftEstimateWithoutAllowable", RunShaft([](ShaftInput& in) { in.AllowTorsion = 0; }), DivisionByZero,
     "EstimatedDiameter"},
    {"ShaftCombinedEstimateWithoutAllowable", RunShaft([](ShaftInput& in) {
         in.Basis = ShaftBasis::BendingAndTorsion;
         in.AllowFatigue = 0;
     }),
     DivisionByZero, "EstimatedDiameter"},
    {"ShaftStressBeyondSingle", RunShaft([](ShaftInput& in) {
         in.Mode = ShaftMode::Check;
         in.OuterDiameter = 1e-30F;
     }),
     Overflow, "WorkingStress"},
};

class CalcSteps : public testing::TestWithParam<StepCase> {};

TEST_P(CalcSteps, AnErrorNamesItsStep)
{
    try {
        GetParam().Run();
        ADD_FAILURE() << "computed";
    } catch (const CalcError& e) {
        EXPECT_EQ(e.kind(), GetParam().Kind);
        ASSERT_NE(e.step(), nullptr);
        EXPECT_EQ(e.step(), GetParam().Step);
        EXPECT_STREQ(e.what(), DescribeCalcError(GetParam().Kind));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStep, CalcSteps, testing::ValuesIn(StepCases),
                         [](const testing::TestParamInfo<StepCase>& info) { return info.param.Name; });

}  // namespace
}  // namespace kestrova
