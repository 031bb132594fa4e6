#include "core/checkedmath.h"
#include "core/portablepow.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>

namespace kestrova {
namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The kind of CalcError a step raises, or nothing when it computes.
std::optional<CalcErrorKind> FaultOf(const std::function<void()>& step)
{
    try {
        step();
    } catch (const CalcError& e) {
        return e.kind();
    }
    return std::nullopt;
}

// Storing in a single: the rounding limit is halfway between the largest
// single and 2^128, and the tie itself rounds up to infinity.
TEST(StoreSingle, RoundsOrRaisesAtTheLimitsOfASingle)
{
    const double limit = static_cast<double>(FLT_MAX) + 0x1p+103;
    const double justBelow = std::nextafter(limit, 0.0);
    EXPECT_EQ(StoreSingle(FLT_MAX), FLT_MAX);
    EXPECT_EQ(StoreSingle(justBelow), FLT_MAX);
    EXPECT_EQ(StoreSingle(-justBelow), -FLT_MAX);
    EXPECT_EQ(StoreSingle(0.1), 0.1F);
    EXPECT_EQ(StoreSingle(1e-50), 0.0F);  // an underflow is no fault

    struct Row {
        double Value;
        CalcErrorKind Kind;
    };
    const Row faults[] = {
        {limit, CalcErrorKind::Overflow},
        {-limit, CalcErrorKind::Overflow},
        {1e300, CalcErrorKind::Overflow},
        {Infinity, CalcErrorKind::Overflow},
        {-Infinity, CalcErrorKind::Overflow},
        {NaN, CalcErrorKind::InvalidOperation},
    };
    for (const Row& row : faults)
        EXPECT_EQ(FaultOf([&] { StoreSingle(row.Value); }), row.Kind) << row.Value;
}

TEST(CheckedSteps, RaiseTheKindOfTheirFault)
{
    struct Row {
        const char* Step;
        std::function<void()> Run;
        std::optional<CalcErrorKind> Kind;
    };
    const Row rows[] = {
        {"largest double", [] { Checked(DBL_MAX); }, std::nullopt},
        {"infinity", [] { Checked(Infinity); }, CalcErrorKind::Overflow},
        {"minus infinity", [] { Checked(-Infinity); }, CalcErrorKind::Overflow},
        {"NaN", [] { Checked(NaN); }, CalcErrorKind::InvalidOperation},
        {"1 / 0", [] { CheckedDivide(1, 0); }, CalcErrorKind::DivisionByZero},
        {"-1 / -0", [] { CheckedDivide(-1, -0.0); }, CalcErrorKind::DivisionByZero},
        {"0 / 0", [] { CheckedDivide(0, 0); }, CalcErrorKind::InvalidOperation},
        {"NaN / 0", [] { CheckedDivide(NaN, 0); }, CalcErrorKind::DivisionByZero},
        {"overflowing quotient", [] { CheckedDivide(DBL_MAX, 0.5); }, CalcErrorKind::Overflow},
        {"infinity / infinity", [] { CheckedDivide(Infinity, Infinity); }, CalcErrorKind::InvalidOperation},
        {"0 / 1", [] { CheckedDivide(0, 1); }, std::nullopt},
        {"root of -1", [] { CheckedPower(-1, 0.5); }, CalcErrorKind::InvalidOperation},
        {"10^400", [] { CheckedPower(10, 400); }, CalcErrorKind::Overflow},
        {"32767 + 1", [] { AddInt16(32767, 1); }, CalcErrorKind::Overflow},
        {"-32768 + -1", [] { AddInt16(-32768, -1); }, CalcErrorKind::Overflow},
        {"32766 + 1", [] { AddInt16(32766, 1); }, std::nullopt},
        {"-32768 - 1", [] { SubtractInt16(-32768, 1); }, CalcErrorKind::Overflow},
        {"32767 - -1", [] { SubtractInt16(32767, -1); }, CalcErrorKind::Overflow},
        {"2 * 16384", [] { MultiplyInt16(2, 16384); }, CalcErrorKind::Overflow},
        {"-2 * 16384", [] { MultiplyInt16(-2, 16384); }, std::nullopt},
    };
    for (const Row& row : rows)
        EXPECT_EQ(FaultOf(row.Run), row.Kind) << row.Step;
}

TEST(CheckedSteps, GiveExactValues)
{
    EXPECT_EQ(AddInt16(-32768, 32767), -1);
    EXPECT_EQ(MultiplyInt16(-2, 16384), -32768);
    EXPECT_EQ(CheckedDivide(1, 4), 0.25);

    // The power rounds this square one unit in the last place away from
    // x * x; the calculations must keep calling it.
    const double x = 0x1.083126e978c48p+1;
    EXPECT_EQ(CheckedPower(x, 2), PortablePower(x, 2));
    EXPECT_NE(CheckedPower(x, 2), x * x);
}

TEST(TableEntry, ReadsOnlyInsideTheTable)
{
    constexpr std::array<std::int16_t, 3> table{0, 50, 70};
    EXPECT_EQ(TableEntry(table, 2), 70);
    EXPECT_EQ(FaultOf([&] { TableEntry(table, 3); }), CalcErrorKind::IndexOutOfRange);
    EXPECT_EQ(FaultOf([&] { TableEntry(table, -1); }), CalcErrorKind::IndexOutOfRange);
    EXPECT_EQ(FaultOf([&] { TableEntry(table, -32768); }), CalcErrorKind::IndexOutOfRange);
}

// An error names the innermost step under way when it arose, and a step
// that has ended names nothing; the description stays the window's text.
TEST(InStep, AnErrorNamesTheStepItAroseIn)
{
    const auto stepOf = [](const std::function<void()>& run) -> std::string {
        try {
            run();
        } catch (const CalcError& error) {
            EXPECT_STREQ(error.what(), DescribeCalcError(CalcErrorKind::Overflow));
            return error.step() != nullptr ? error.step() : "(none)";
        }
        return "(no error)";
    };
    const auto overflow = [] { StoreSingle(1e300); };
    EXPECT_EQ(stepOf(overflow), "(none)");
    EXPECT_EQ(stepOf([&] { InStep("CrushStress", overflow); }), "CrushStress");
    EXPECT_EQ(stepOf([&] {
                  InStep("CrushStress", [&] {
                      InStep("Margins", [] {});
                      overflow();
                  });
              }),
              "CrushStress");
    EXPECT_EQ(stepOf([&] { InStep("CrushStress", [&] { InStep("Margins", overflow); }); }), "Margins");
    EXPECT_EQ(stepOf([&] {
                  InStep("CrushStress", [] {});
                  overflow();
              }),
              "(none)");
    EXPECT_EQ(InStep("CrushStress", [] { return 7; }), 7);
}

}  // namespace
}  // namespace kestrova
