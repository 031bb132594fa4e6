// Joints and shafts right at their allowable stress, torque by torque a
// single's step apart: every margin a sheet prints reads as its verdict does
// to the digits printed (a passing joint: utilisation ≤ 100 %, lmin ≤ l,
// Tmax ≥ T, [σ] / σ ≥ 1), or says 临界 with the digits that show how near
// the limit it lies.

#include "core/sheet.h"
#include "core/sheetnumbers.h"
#include "calculations/spline/splinesheet.h"
#include "calculations/key/keysheet.h"
#include "calculations/shaft/shaftsheet.h"

#include "workedexamples.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace kestrova {
namespace {

struct BoundaryCase {
    std::string Name;
    std::function<Sheet(float torque)> Run;
};

// The largest torque that passes, found by halving between the bit patterns
// of two positive singles (their order is the order of the values).
float LargestPassingTorque(const BoundaryCase& c)
{
    std::uint32_t low = std::bit_cast<std::uint32_t>(1e-3F);
    std::uint32_t high = std::bit_cast<std::uint32_t>(1e7F);
    while (high - low > 1) {
        const std::uint32_t middle = low + (high - low) / 2;
        (c.Run(std::bit_cast<float>(middle)).Verdict == Verdict::Sufficient ? low : high) = middle;
    }
    return std::bit_cast<float>(low);
}

Sheet SplineAt(SplineForm form, float length, float torque)
{
    SplineInput in = examples::Spline(form);
    in.WorkingLength = length;
    in.Torque = torque;
    return SplineSheet(in, RunSplineCheck(in));
}

Sheet KeyAt(KeyForm form, float length, float torque)
{
    KeyInput in = examples::Key(form);
    in.WorkingLength = length;
    in.Torque = torque;
    return KeySheet(in, RunKeyCheck(in));
}

Sheet ShaftAt(ShaftBasis basis, ShaftSection section, float torque)
{
    ShaftInput in = examples::Shaft(ShaftMode::Check, basis, section);
    in.Torque = torque;
    return ShaftSheet(in, RunShaftCalc(in));
}

std::vector<BoundaryCase> Cases()
{
    std::vector<BoundaryCase> cases;
    for (float length : {30.0F, 30.1F, 47.3F}) {
        cases.push_back({"spline involute", [=](float t) { return SplineAt(SplineForm::Involute, length, t); }});
        cases.push_back({"spline rectangular", [=](float t) { return SplineAt(SplineForm::Rectangular, length, t); }});
        for (KeyForm form : {KeyForm::Flat, KeyForm::Woodruff, KeyForm::Taper, KeyForm::Tangential})
            cases.push_back({"key " + std::to_string(static_cast<int>(form)), [=](float t) { return KeyAt(form, length, t); }});
    }
    for (ShaftBasis basis : {ShaftBasis::TorsionOnly, ShaftBasis::BendingAndTorsion})
        for (ShaftSection section : {ShaftSection::Solid, ShaftSection::Hollow})
            cases.push_back({"shaft", [=](float t) { return ShaftAt(basis, section, t); }});
    return cases;
}

// Whether the comparison of the stress a utilisation belongs to passes, by
// its own relation: a key's two stresses are judged apart.
bool StressPasses(const Sheet& sheet, const std::string& utilisation)
{
    const std::string symbol = utilisation.starts_with("剪切") ? "τ = " : "";
    for (const std::string& comparison : sheet.Comparisons) {
        if (symbol.empty() || comparison.starts_with(symbol))
            return comparison.find(" > ") == std::string::npos;
    }
    ADD_FAILURE() << "no comparison for " << utilisation;
    return false;
}

// A given quantity's value as the sheet prints it: what a margin is read against.
double Printed(const Sheet& sheet, const std::string& symbol)
{
    for (const SheetQuantity& q : sheet.Given) {
        if (q.Symbol == symbol)
            return SheetNumberValue(q.Value);
    }
    ADD_FAILURE() << "no given " << symbol;
    return 0;
}

struct Reading {
    int Figures = 0;
    int Ties = 0;
};

// Checks every margin of one sheet against its verdict; counts them.
void CheckMargins(const Sheet& sheet, Reading& reading)
{
    ASSERT_TRUE(sheet.Verdict.has_value());
    const bool passes = *sheet.Verdict == Verdict::Sufficient;
    for (const SheetMargin& margin : sheet.Margins) {
        if (margin.Quantity == "控制应力")
            continue;
        SCOPED_TRACE(margin.Quantity + " " + margin.Value + (passes ? " 强度足够" : " 强度不够"));
        std::string text = margin.Value;
        const bool tie = text.starts_with("临界 ");
        if (tie)
            text.erase(0, std::string("临界 ").size());
        const double value = SheetNumberValue(text);
        ASSERT_FALSE(std::isnan(value));
        // Whether the figure passes against its limit, and which limit.
        bool figurePasses = false;
        double limit = 0;
        if (margin.Quantity.ends_with("利用率")) {
            limit = 100;
            figurePasses = value <= limit;
            EXPECT_EQ(figurePasses, StressPasses(sheet, margin.Quantity)) << "by its own stress";
        } else if (margin.Quantity == "可传递的最大扭矩") {
            limit = Printed(sheet, "T");
            figurePasses = value >= limit;
        } else if (margin.Quantity == "所需的最短工作长度") {
            limit = Printed(sheet, "l");
            figurePasses = value <= limit;
        } else if (margin.Quantity.starts_with("许用应力与工作应力之比")) {
            limit = 1;
            figurePasses = value >= limit;
        } else {
            ADD_FAILURE() << "a margin this test does not know";
        }
        ++reading.Figures;
        if (!tie) {
            if (!margin.Quantity.ends_with("利用率")) {
                EXPECT_EQ(figurePasses, passes);
            }
            continue;
        }
        ++reading.Ties;
        for (const std::string& note : sheet.Notes)
            EXPECT_EQ(note.find("工作长度取 l ≥"), std::string::npos) << "no recommendation from a 临界 figure";
        EXPECT_NE(figurePasses, passes) << "临界 only where the figure and the verdict part";
        EXPECT_NE(value, limit);
        EXPECT_GT(text.size() - text.find('.') - 1, 3U) << "the digits that show the tie";
    }
}

TEST(SheetBoundary, MarginsReadAsTheVerdictTorqueBySingleStep)
{
    constexpr int Steps = 40;
    Reading reading;
    for (const BoundaryCase& c : Cases()) {
        const float boundary = LargestPassingTorque(c);
        float torque = boundary;
        for (int i = 0; i < Steps; ++i)
            torque = std::nextafter(torque, 0.0F);
        for (int i = 0; i < 2 * Steps; ++i, torque = std::nextafter(torque, std::numeric_limits<float>::infinity())) {
            SCOPED_TRACE(c.Name + " T = " + SheetPlainNumber(torque));
            CheckMargins(c.Run(torque), reading);
        }
    }
    EXPECT_GT(reading.Figures, 2000);
    EXPECT_GT(reading.Ties, 0) << "the table reaches torques that only the stress's rounding decides";
}

}  // namespace
}  // namespace kestrova
