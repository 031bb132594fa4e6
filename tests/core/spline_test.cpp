#include "calculations/spline/spline.h"

#include "workedexamples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

namespace kestrova {
namespace {

// The spline page as it starts: involute, static connection, medium
// conditions, heat-treated flanks, allowable stress from the table.
SplineInput PageDefaults()
{
    return examples::Spline();
}

SplineInput Rectangular(float chamfer)
{
    SplineInput in = PageDefaults();
    in.Form = SplineForm::Rectangular;
    in.Chamfer = chamfer;
    return in;
}

struct ComputedCase {
    const char* Name;
    std::function<SplineInput()> Input;
    const char* Stress;
    float Allow;
    bool FromTable;
    Verdict Expected;
};

void PrintTo(const ComputedCase& c, std::ostream* os)
{
    *os << c.Name;
}

class SplineComputed : public ::testing::TestWithParam<ComputedCase> {};

TEST_P(SplineComputed, StressAllowableAndVerdict)
{
    const ComputedCase& c = GetParam();
    const SplineResult r = RunSplineCheck(c.Input());
    ASSERT_EQ(r.Outcome, SplineOutcome::Computed);
    EXPECT_EQ(FormatResult(r.CrushStress), c.Stress);
    EXPECT_EQ(r.AllowCrush, c.Allow);
    EXPECT_EQ(r.AllowFromTable, c.FromTable);
    EXPECT_EQ(r.Verdict, c.Expected);
}

const ComputedCase ComputedCases[] = {
    {"InvoluteDefaults", PageDefaults, "89.957", 140, true, Verdict::Sufficient},
    {"RectangularDefaults", [] { return Rectangular(0.2F); }, "156.880", 140, true, Verdict::Insufficient},
    {"RectangularNoChamfer", [] { return Rectangular(0.0F); }, "106.679", 140, true, Verdict::Sufficient},
    {"RectangularNearlyTooLargeChamfer", [] { return Rectangular(0.6F); }, "2666.968", 140, true,
     Verdict::Insufficient},
    {"UnderLoadNotHeatTreated",
     [] {
         SplineInput in = PageDefaults();
         in.SplineConnIndex = 12;
         in.SplineHeatIndex = 1;
         return in;
     },
     "89.957", 0, true, Verdict::Insufficient},
    {"ZeroTorqueAgainstZeroAllowable",
     [] {
         SplineInput in = PageDefaults();
         in.Torque = 0;
         in.SplineConnIndex = 12;
         in.SplineUseIndex = 3;
         in.SplineHeatIndex = 1;
         return in;
     },
     "0.000", 0, true, Verdict::Sufficient},
    {"UserAllowableIgnoresSelectors",
     [] {
         SplineInput in = PageDefaults();
         in.UserAllowable = true;
         in.UserAllowCrush = 80.5F;
         in.SplineConnIndex = 12;
         return in;
     },
     "89.957", 80.5F, false, Verdict::Insufficient},
    {"InvoluteIgnoresRectangularFields",
     [] {
         SplineInput in = PageDefaults();
         in.MajorDiameter = 1;
         in.MinorDiameter = 500;
         in.Chamfer = 99;
         return in;
     },
     "89.957", 140, true, Verdict::Sufficient},
    {"RectangularIgnoresModule",
     [] {
         SplineInput in = Rectangular(0.2F);
         in.Module = 0;
         return in;
     },
     "156.880", 140, true, Verdict::Insufficient},
};

INSTANTIATE_TEST_SUITE_P(Cases, SplineComputed, ::testing::ValuesIn(ComputedCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(SplineComputed, StressEqualToAllowablePasses)
{
    SplineInput in = PageDefaults();
    in.UserAllowable = true;
    in.UserAllowCrush = RunSplineCheck(in).CrushStress;
    EXPECT_EQ(RunSplineCheck(in).Verdict, Verdict::Sufficient);
    in.UserAllowCrush = std::nextafter(in.UserAllowCrush, 0.0F);
    EXPECT_EQ(RunSplineCheck(in).Verdict, Verdict::Insufficient);
}

TEST(SplineAllowTable, LookupBySelectors)
{
    struct Row {
        std::int16_t Conn, Use, Heat;
        float Allow;
    };
    const Row rows[] = {
        {0, 3, 1, 120}, {0, 2, 1, 100}, {6, 2, 1, 30}, {6, 3, 1, 40}, {12, 2, 2, 15},
        {0, 1, 1, 50},  {0, 3, 2, 200}, {6, 1, 1, 20}, {12, 3, 2, 20}, {12, 1, 1, 0},
    };
    for (const Row& row : rows) {
        SplineInput in = PageDefaults();
        in.SplineConnIndex = row.Conn;
        in.SplineUseIndex = row.Use;
        in.SplineHeatIndex = row.Heat;
        EXPECT_EQ(RunSplineCheck(in).AllowCrush, row.Allow)
            << "conn " << row.Conn << " use " << row.Use << " heat " << row.Heat;
    }
}

TEST(SplineGeometry, RefusesContradictions)
{
    struct Row {
        float Major, Minor, Chamfer;
        SplineOutcome Outcome;
    };
    const Row rows[] = {
        {20, 20, 0.2F, SplineOutcome::MajorNotAboveMinor},
        {19, 20, 0.2F, SplineOutcome::MajorNotAboveMinor},
        {22.5F, 20, 0.625F, SplineOutcome::ChamferTooLarge},  // h exactly 0
        {22.5F, 20, 0.7F, SplineOutcome::ChamferTooLarge},
    };
    for (const Row& row : rows) {
        SplineInput in = Rectangular(row.Chamfer);
        in.MajorDiameter = row.Major;
        in.MinorDiameter = row.Minor;
        EXPECT_EQ(RunSplineCheck(in).Outcome, row.Outcome) << row.Major << " " << row.Minor << " " << row.Chamfer;
    }
}

CalcErrorKind ErrorOf(const SplineInput& in)
{
    try {
        RunSplineCheck(in);
    } catch (const CalcError& e) {
        return e.kind();
    }
    ADD_FAILURE() << "no run-time error";
    return CalcErrorKind::TypeMismatch;
}

TEST(SplineErrors, ExtremeValuesAndBadSelectors)
{
    SplineInput hugeTorque = PageDefaults();
    hugeTorque.Torque = 3e38F;
    hugeTorque.WorkingLength = 0.001F;
    EXPECT_EQ(ErrorOf(hugeTorque), CalcErrorKind::Overflow);

    SplineInput tinyGeometry = PageDefaults();
    tinyGeometry.Module = 1e-30F;
    tinyGeometry.WorkingLength = 1e-30F;
    EXPECT_EQ(ErrorOf(tinyGeometry), CalcErrorKind::Overflow);

    SplineInput noLength = PageDefaults();
    noLength.WorkingLength = 0;
    EXPECT_EQ(ErrorOf(noLength), CalcErrorKind::DivisionByZero);
    noLength.Torque = 0;
    EXPECT_EQ(ErrorOf(noLength), CalcErrorKind::InvalidOperation);

    SplineInput outsideTable = PageDefaults();
    outsideTable.SplineUseIndex = 10;
    EXPECT_EQ(ErrorOf(outsideTable), CalcErrorKind::IndexOutOfRange);

    SplineInput indexOverflow = PageDefaults();
    indexOverflow.SplineConnIndex = 32767;
    EXPECT_EQ(ErrorOf(indexOverflow), CalcErrorKind::Overflow);
}

}  // namespace
}  // namespace kestrova
