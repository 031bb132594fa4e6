// Every constant a sheet's formulas hold is explained on the sheet: the
// number appears in a line of its sources or assumptions, which say where it
// comes from or that it is the program's own value.

#include "calculations/key/key.h"
#include "calculations/shaft/shaft.h"
#include "core/sheet.h"
#include "calculations/spline/spline.h"
#include "calculations/spline/splinesheet.h"
#include "calculations/key/keysheet.h"
#include "calculations/shaft/shaftsheet.h"

#include "workedexamples.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <string>
#include <vector>

namespace kestrova {
namespace {

using examples::Key;
using examples::Shaft;
using examples::Spline;

bool Digit(char c)
{
    return c >= '0' && c <= '9';
}

// The plain numbers of a text: "12000", "0.72", "2"; exponents written as
// superscripts are no numbers.
std::set<std::string> NumbersIn(const std::string& text)
{
    std::set<std::string> numbers;
    std::size_t at = 0;
    while (at < text.size()) {
        if (!Digit(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && (Digit(text[end]) || (text[end] == '.' && end + 1 < text.size() && Digit(text[end + 1]))))
            ++end;
        numbers.insert(text.substr(at, end - at));
        at = end;
    }
    return numbers;
}

// P = 16 kW, n = 720 r/min, A0 = 118.
ShaftInput PowerExample(ShaftMode mode, ShaftBasis basis, ShaftEstimateBy by)
{
    ShaftInput in = Shaft(mode, basis);
    in.Load = ShaftLoad::PowerAndSpeed;
    in.Power = 16;
    in.Speed = 720;
    in.EstimateBy = by;
    in.A0 = 118;
    return in;
}

struct NamedSheet {
    const char* Name;
    Sheet Made;
};

std::vector<NamedSheet> SheetsOfEveryForm()
{
    std::vector<NamedSheet> sheets;
    for (const SplineForm form : {SplineForm::Involute, SplineForm::Rectangular}) {
        const SplineInput in = Spline(form);
        sheets.push_back({form == SplineForm::Involute ? "involute spline" : "rectangular spline",
                          SplineSheet(in, RunSplineCheck(in))});
    }
    const char* const keyNames[] = {"flat key", "woodruff key", "taper key", "tangential key"};
    for (const KeyForm form : {KeyForm::Flat, KeyForm::Woodruff, KeyForm::Taper, KeyForm::Tangential}) {
        const KeyInput in = Key(form);
        sheets.push_back({keyNames[static_cast<int>(form)], KeySheet(in, RunKeyCheck(in))});
    }
    for (const ShaftMode mode : {ShaftMode::Estimate, ShaftMode::Check})
        for (const ShaftBasis basis : {ShaftBasis::TorsionOnly, ShaftBasis::BendingAndTorsion})
            for (const ShaftSection section : {ShaftSection::Solid, ShaftSection::Hollow}) {
                if (mode == ShaftMode::Estimate && section == ShaftSection::Hollow)
                    continue;
                const ShaftInput in = Shaft(mode, basis, section);
                sheets.push_back({"shaft", ShaftSheet(in, RunShaftCalc(in))});
            }
    // From power and speed, by [τ], by A0 and in a check; A0 with a typed torque.
    for (const auto& [mode, basis, by] : {std::tuple{ShaftMode::Estimate, ShaftBasis::TorsionOnly, ShaftEstimateBy::AllowableStress},
                                          std::tuple{ShaftMode::Estimate, ShaftBasis::TorsionOnly, ShaftEstimateBy::Coefficient},
                                          std::tuple{ShaftMode::Check, ShaftBasis::BendingAndTorsion, ShaftEstimateBy::Coefficient}}) {
        ShaftInput in = PowerExample(mode, basis, by);
        sheets.push_back({"shaft from power", ShaftSheet(in, RunShaftCalc(in))});
        in.Load = ShaftLoad::Torque;
        sheets.push_back({"shaft by A0 from torque", ShaftSheet(in, RunShaftCalc(in))});
    }
    return sheets;
}

TEST(SheetBasis, EveryConstantOfAFormulaIsNamedInTheSourcesOrAssumptions)
{
    for (const NamedSheet& sheet : SheetsOfEveryForm()) {
        SCOPED_TRACE(std::string(sheet.Name) + ": " + sheet.Made.Title);
        std::set<std::string> explained;
        for (const auto* lines : {&sheet.Made.Sources, &sheet.Made.Assumptions})
            for (const std::string& line : *lines)
                explained.merge(NumbersIn(line));
        ASSERT_FALSE(sheet.Made.Steps.empty());
        for (const SheetStep& step : sheet.Made.Steps)
            for (const std::string& number : NumbersIn(step.Formula))
                EXPECT_TRUE(explained.count(number)) << number << " in " << step.Formula;
    }
}

// The program's taper and tangential factors are its own; the sheet says what
// friction coefficient the textbooks' formulas need to give them.
TEST(SheetBasis, KeyFactorsStateTheFrictionTheyAssume)
{
    const struct {
        KeyForm Form;
        const char* Factor;
        const char* Textbook;
    } cases[] = {{KeyForm::Taper, "0.72", "6μ"}, {KeyForm::Tangential, "0.51", "0.45 + 0.5μ"}};
    for (const auto& c : cases) {
        const KeyInput in = Key(c.Form);
        const Sheet sheet = KeySheet(in, RunKeyCheck(in));
        std::string sources;
        for (const std::string& line : sheet.Sources)
            sources += line;
        SCOPED_TRACE(c.Factor);
        EXPECT_NE(sources.find(c.Textbook), std::string::npos);
        EXPECT_NE(sources.find("μ = 0.12"), std::string::npos);
        EXPECT_EQ(sources.find("未核对其出处"), std::string::npos);
    }
}

// Beside the program's α options the sheet names the textbooks' values.
TEST(SheetBasis, AlphaOptionsStandBesideTheTextbooksValues)
{
    const ShaftInput in = Shaft(ShaftMode::Check, ShaftBasis::BendingAndTorsion);
    const Sheet sheet = ShaftSheet(in, RunShaftCalc(in));
    std::string sources;
    for (const std::string& line : sheet.Sources)
        sources += line;
    for (const char* value : {"0.7", "0.65", "α ≈ 0.6", "α ≈ 0.3"})
        EXPECT_NE(sources.find(value), std::string::npos) << value;
}

// The estimate from power and speed shows the conversion and the
// coefficient's formula with the numbers put in, and no allowable stress.
TEST(SheetBasis, PowerAndCoefficientStepsWithTheirNumbers)
{
    const ShaftInput in = PowerExample(ShaftMode::Estimate, ShaftBasis::TorsionOnly, ShaftEstimateBy::Coefficient);
    const Sheet sheet = ShaftSheet(in, RunShaftCalc(in));
    ASSERT_EQ(sheet.Steps.size(), 2u);
    EXPECT_EQ(sheet.Steps[0].Formula, "T = 9550 × P / n");
    EXPECT_EQ(sheet.Steps[0].WithNumbers, "T = 9550 × 16 / 720");
    EXPECT_EQ(sheet.Steps[1].Formula, "D ≥ A0 × ³√(P / n)");
    EXPECT_EQ(sheet.Steps[1].WithNumbers, "D = 118 × ³√(16 / 720)");
    EXPECT_EQ(sheet.Steps[1].Value, "33.175");
    EXPECT_TRUE(sheet.Allowables.empty());
    EXPECT_EQ(sheet.Conclusion, "估算轴径 D ≥ 33.176 mm");
}

}  // namespace
}  // namespace kestrova
