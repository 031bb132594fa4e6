// Every step of every sheet, redone from the numbers the sheet prints, gives
// the value the sheet prints to its last digit (a value the calculation holds
// in single precision rounded to single first, as the sheet says); and the sheets write numbers
// and units the way an engineer does: no exponent letters, no ASCII stand-ins.

#include "core/sheet.h"
#include "core/sheettext.h"
#include "calculations/spline/splinesheet.h"
#include "calculations/key/keysheet.h"
#include "calculations/shaft/shaftsheet.h"

#include "sheetarithmetic.h"
#include "workedexamples.h"

#include "core/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace kestrova {
namespace {

struct SheetRun {
    std::string Name;
    std::function<Sheet()> Build;
};

Sheet SplineRun(const std::function<void(SplineInput&)>& change, SplineForm form = SplineForm::Involute,
                const InputTexts& typed = {})
{
    SplineInput in = examples::Spline(form);
    change(in);
    return SplineSheet(in, RunSplineCheck(in), typed);
}

Sheet KeyRun(const std::function<void(KeyInput&)>& change, KeyForm form = KeyForm::Flat, const InputTexts& typed = {})
{
    KeyInput in = examples::Key(form);
    change(in);
    return KeySheet(in, RunKeyCheck(in), typed);
}

Sheet ShaftRun(ShaftMode mode, ShaftBasis basis, ShaftSection section,
               const std::function<void(ShaftInput&)>& change = [](ShaftInput&) {}, const InputTexts& typed = {})
{
    ShaftInput in = examples::Shaft(mode, basis, section);
    change(in);
    return ShaftSheet(in, RunShaftCalc(in), typed);
}

constexpr auto Estimate = ShaftMode::Estimate;
constexpr auto Check = ShaftMode::Check;
constexpr auto Torsion = ShaftBasis::TorsionOnly;
constexpr auto Combined = ShaftBasis::BendingAndTorsion;
constexpr auto Solid = ShaftSection::Solid;
constexpr auto Hollow = ShaftSection::Hollow;

std::vector<SheetRun> NamedRuns()
{
    const auto none = [](auto&) {};
    return {
        {"spline involute", [=] { return SplineRun(none); }},
        {"spline rectangular", [=] { return SplineRun(none, SplineForm::Rectangular); }},
        {"spline rectangular C 0", [] { return SplineRun([](SplineInput& in) { in.Chamfer = 0; }, SplineForm::Rectangular); }},
        {"spline rectangular C 0.6", [] { return SplineRun([](SplineInput& in) { in.Chamfer = 0.6F; }, SplineForm::Rectangular); }},
        {"spline 0 MPa, T 0", [] {
             return SplineRun([](SplineInput& in) {
                 in.SplineConnIndex = 12, in.SplineUseIndex = 2, in.SplineHeatIndex = 1, in.Torque = 0;
             });
         }},
        {"spline typed 2.02e2, 0202, -0", [] {
             return SplineRun([](SplineInput& in) { in.Torque = 202, in.WorkingLength = 202, in.Chamfer = -0.0F; },
                              SplineForm::Rectangular,
                              {{"Torque", "2.02e2"}, {"WorkingLength", "0202"}, {"Chamfer", "-0"}});
         }},
        {"spline tiny module", [] { return SplineRun([](SplineInput& in) { in.Module = 1e-6F; }); }},
        {"spline huge torque", [] { return SplineRun([](SplineInput& in) { in.Torque = 3e30F; }); }},
        {"spline odd numbers", [] {
             return SplineRun([](SplineInput& in) { in.Torque = 1234.567F, in.TeethCount = 23, in.Module = 2.75F,
                                                    in.WorkingLength = 47.3F, in.LoadFactor = 0.73F; });
         }},
        {"key flat", [=] { return KeyRun(none); }},
        {"key woodruff", [=] { return KeyRun(none, KeyForm::Woodruff); }},
        {"key taper", [=] { return KeyRun(none, KeyForm::Taper); }},
        {"key tangential", [=] { return KeyRun(none, KeyForm::Tangential); }},
        {"key boundary 225.0004", [] { return KeyRun([](KeyInput& in) { in.Torque = 225.0004F; }); }},
        {"key typed allowables", [] {
             return KeyRun([](KeyInput& in) { in.UserAllowables = true, in.UserAllowCrush = 150, in.UserAllowShear = 90; },
                           KeyForm::Flat, {{"UserAllowCrush", "1.5E2"}, {"UserAllowShear", "90"}});
         }},
        {"key tangential odd", [] {
             return KeyRun([](KeyInput& in) { in.Torque = 777.7F, in.ShaftDiameter = 63.5F, in.FaceWidth = 7.3F,
                                              in.Chamfer = 0.6F; }, KeyForm::Tangential);
         }},
        {"shaft estimate torsion", [] { return ShaftRun(Estimate, Torsion, Solid); }},
        {"shaft estimate combined", [] { return ShaftRun(Estimate, Combined, Solid); }},
        {"shaft estimate combined α 1", [] { return ShaftRun(Estimate, Combined, Solid, [](ShaftInput& in) { in.Alpha = 1; }); }},
        {"shaft estimate T 0", [] { return ShaftRun(Estimate, Torsion, Solid, [](ShaftInput& in) { in.Torque = 0; }); }},
        {"shaft check solid torsion", [] { return ShaftRun(Check, Torsion, Solid); }},
        {"shaft check hollow torsion", [] { return ShaftRun(Check, Torsion, Hollow); }},
        {"shaft check solid combined", [] { return ShaftRun(Check, Combined, Solid); }},
        {"shaft check hollow combined", [] { return ShaftRun(Check, Combined, Hollow); }},
        {"shaft check combined α 0.65", [] { return ShaftRun(Check, Combined, Solid, [](ShaftInput& in) { in.Alpha = 0.65F; }); }},
        {"shaft boundary 156.24", [] {
             return ShaftRun(Check, Combined, Solid, [](ShaftInput& in) {
                 in.Torque = 0, in.BendingMoment = 1000, in.AllowFatigue = 156.24F;
             });
         }},
        {"shaft tiny diameter", [] { return ShaftRun(Check, Torsion, Solid, [](ShaftInput& in) { in.OuterDiameter = 0.001F; }); }},
        {"shaft huge torque", [] { return ShaftRun(Check, Combined, Hollow, [](ShaftInput& in) { in.Torque = 1e20F; }); }},
    };
}

// Shafts of awkward sizes: the digits of the section modulus and of the
// moments are chosen per run, and these find where a fixed count would not do.
std::vector<SheetRun> ShaftGrid()
{
    std::vector<SheetRun> runs;
    for (float torque : {0.37F, 446.3F, 9876.5F}) {
        for (float outer : {12.7F, 40.0F, 333.3F}) {
            for (float inner : {0.0F, 4.7F, 11.9F}) {
                for (ShaftBasis basis : {Torsion, Combined}) {
                    const auto change = [=](ShaftInput& in) {
                        in.Torque = torque, in.OuterDiameter = outer, in.InnerDiameter = inner, in.BendingMoment = 123.4F;
                        in.AllowTorsion = 37.5F, in.AllowFatigue = 61.7F;
                    };
                    const std::string name = "shaft T " + std::to_string(torque) + " D " + std::to_string(outer) + " d "
                                             + std::to_string(inner) + (basis == Torsion ? " torsion" : " combined");
                    runs.push_back({name, [=] { return ShaftRun(Check, basis, inner == 0 ? Solid : Hollow, change); }});
                    if (inner == 0 && outer == 40.0F)
                        runs.push_back({name + " estimate", [=] { return ShaftRun(Estimate, basis, Solid, change); }});
                }
            }
        }
    }
    return runs;
}

std::vector<SheetRun> TypedDecimalRuns();

std::vector<SheetRun> AllRuns()
{
    std::vector<SheetRun> runs = NamedRuns();
    for (SheetRun& r : ShaftGrid())
        runs.push_back(std::move(r));
    for (SheetRun& r : TypedDecimalRuns())
        runs.push_back(std::move(r));
    return runs;
}

std::string RightOfFirstEquals(const std::string& text)
{
    return text.substr(text.find(" = ") + 3);
}

// The texts of the numbers the sheet holds in single precision: the inputs,
// the allowables and the values of the steps it marks.
std::set<std::string> SingleTexts(const Sheet& sheet)
{
    std::set<std::string> texts;
    for (const SheetQuantity& q : sheet.Given)
        texts.insert(q.Value);
    for (const SheetAllowable& a : sheet.Allowables)
        texts.insert(a.Value);
    for (const SheetStep& s : sheet.Steps) {
        if (s.HeldInSingle)
            texts.insert(s.Value);
    }
    return texts;
}

TEST(SheetArithmetic, EveryStepRedoneFromItsPrintedNumbersGivesItsPrintedValue)
{
    for (const SheetRun& run : AllRuns()) {
        const Sheet sheet = run.Build();
        const std::set<std::string> singles = SingleTexts(sheet);
        for (const SheetStep& step : sheet.Steps) {
            if (step.Value.find("∞") != std::string::npos)
                continue;
            SCOPED_TRACE(run.Name + ": " + step.WithNumbers + " = " + step.Value);
            double redone = arithmetic::Evaluate(RightOfFirstEquals(step.WithNumbers), singles);
            if (step.HeldInSingle)
                redone = static_cast<float>(redone);
            const double printed = arithmetic::Evaluate(step.Value);
            EXPECT_LE(std::fabs(redone - printed), arithmetic::HalfLastDigit(step.Value) * (1 + 1e-9))
                << "redone " << redone;
        }
    }
}

// Sheets of inputs typed with a few decimals (0.3, 7.35, 0.65), as a user
// types them, in a fixed pseudo-random spread.
std::vector<SheetRun> TypedDecimalRuns()
{
    std::vector<SheetRun> runs;
    unsigned state = 12345;
    const auto next = [&state](int below) {
        state = state * 1103515245U + 12345U;
        return static_cast<int>((state >> 8) % static_cast<unsigned>(below));
    };
    // Three significant digits, 1.00 to 9.99 scaled by 10 to a power from lowest to highest.
    const auto decimal = [&](int lowest, int highest) {
        const int digits = 100 + next(900);
        const int power = lowest + next(highest - lowest + 1);
        return TextToSingle(std::to_string(digits) + "e" + std::to_string(power - 2));
    };
    for (int i = 0; i < 120; ++i) {
        const float torque = decimal(1, 3), module = decimal(-1, 0), length = decimal(1, 2), psi = decimal(-1, -1);
        runs.push_back({"spline " + std::to_string(i), [=] {
                            return SplineRun([=](SplineInput& in) {
                                in.Torque = torque, in.Module = module, in.WorkingLength = length, in.LoadFactor = psi;
                            });
                        }});
        const float d = decimal(1, 2), k = decimal(0, 1), b = decimal(0, 1);
        runs.push_back({"key " + std::to_string(i), [=] {
                            return KeyRun([=](KeyInput& in) {
                                in.Torque = torque, in.ShaftDiameter = d, in.WorkingHeight = k, in.KeyWidth = b,
                                in.WorkingLength = length;
                            });
                        }});
        const float alpha = i % 3 == 0 ? 0.65F : i % 3 == 1 ? 0.7F : 1.0F;
        const float moment = decimal(1, 3), allowable = decimal(1, 2);
        runs.push_back({"shaft " + std::to_string(i), [=] {
                            return ShaftRun(i % 2 == 0 ? Check : Estimate, Combined, Solid, [=](ShaftInput& in) {
                                in.Torque = torque, in.BendingMoment = moment, in.Alpha = alpha,
                                in.OuterDiameter = d, in.AllowFatigue = allowable;
                            });
                        }});
    }
    return runs;
}

// The numbers of a formula: runs of digits and points.
std::vector<std::string> NumbersIn(const std::string& text)
{
    std::vector<std::string> numbers;
    const std::regex number("[0-9][0-9.]*");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
        numbers.push_back(it->str());
    return numbers;
}

// An input is put into a formula as the sheet gives it: never as a longer
// text of the same single (14 × 0.300000012, α = 0.649999976).
TEST(SheetNotation, InputsGoIntoTheFormulasAsGiven)
{
    for (const SheetRun& run : TypedDecimalRuns()) {
        const Sheet sheet = run.Build();
        std::vector<std::string> given;
        for (const SheetQuantity& q : sheet.Given)
            given.push_back(q.Value);
        for (const SheetAllowable& a : sheet.Allowables)
            given.push_back(a.Value);
        std::set<std::string> stepValues;
        for (const SheetStep& step : sheet.Steps)
            stepValues.insert(step.Value);
        for (const SheetStep& step : sheet.Steps) {
            for (const std::string& number : NumbersIn(step.WithNumbers)) {
                if (stepValues.count(number) != 0)
                    continue;  // an intermediate, as its own step shows it
                for (const std::string& value : given) {
                    const bool sameSingle = static_cast<float>(std::stod(number)) == static_cast<float>(std::stod(value));
                    EXPECT_FALSE(sameSingle && number.size() > value.size())
                        << run.Name << ": " << step.WithNumbers << " holds " << number << " for " << value;
                }
            }
        }
    }
}

// The evaluator itself: a fault here would let every check above pass.
TEST(SheetArithmetic, EvaluatorReadsTheSheetsNotation)
{
    EXPECT_DOUBLE_EQ(arithmetic::Evaluate("2000 × 446.3 / (14 × 0.75 × 1.500 × 30 × 21.000)"), 2000 * 446.3 / (14 * 0.75 * 1.5 * 30 * 21));
    EXPECT_DOUBLE_EQ(arithmetic::Evaluate("³√(446000 / (0.2 × 45))"), std::cbrt(446000.0 / 9.0));
    EXPECT_DOUBLE_EQ(arithmetic::Evaluate("√(3² + (2 × 2)²)"), 5.0);
    EXPECT_DOUBLE_EQ(arithmetic::Evaluate("π × 40³ × (1 − (20 / 40)⁴) / 16"), 3.14159265358979 * 64000 * 0.9375 / 16);
    EXPECT_DOUBLE_EQ(arithmetic::Evaluate("(22.5 − 20) / 2 − 2 × 0.6"), (22.5 - 20) / 2 - 2 * 0.6);
    EXPECT_DOUBLE_EQ(arithmetic::Evaluate("−2.5 × 10³"), -2500);
    EXPECT_DOUBLE_EQ(arithmetic::HalfLastDigit("89.957"), 0.0005);
    EXPECT_THROW(arithmetic::Evaluate("2 × (3 + 4"), std::runtime_error);
    EXPECT_THROW(arithmetic::Evaluate("6.4E-05"), std::runtime_error);
}

TEST(SheetNotation, NoExponentLettersNoAsciiStandIns)
{
    const std::regex exponentLetter("[0-9][eE][+−-]?[0-9]");
    const std::regex asciiMinus("(^|[ (=×/])-[0-9]");
    const char* const standIns[] = {"N.m", "^", " - ", "sqrt", "(1/3)", ",不", "，;", ":  "};
    for (const SheetRun& run : AllRuns()) {
        const Sheet sheet = run.Build();
        std::string text = SheetPlainText(sheet);
        // What the user typed is quoted as typed and may hold anything.
        for (const SheetQuantity& q : sheet.Given) {
            if (!q.Typed.empty())
                for (std::size_t at; (at = text.find(q.Typed)) != std::string::npos;)
                    text.erase(at, q.Typed.size());
        }
        for (const SheetAllowable& a : sheet.Allowables) {
            if (!a.Typed.empty())
                for (std::size_t at; (at = text.find(a.Typed)) != std::string::npos;)
                    text.erase(at, a.Typed.size());
        }
        SCOPED_TRACE(run.Name + "\n" + text);
        EXPECT_FALSE(std::regex_search(text, exponentLetter));
        EXPECT_FALSE(std::regex_search(text, asciiMinus));
        for (const char* standIn : standIns)
            EXPECT_EQ(text.find(standIn), std::string::npos) << standIn;
    }
}

}  // namespace
}  // namespace kestrova
