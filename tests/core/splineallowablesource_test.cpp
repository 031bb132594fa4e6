// Where the spline check takes [σp] from: the built-in table as ever, or the
// handbook's line for the page's selections with a value within its range.

#include "core/sheet.h"
#include "calculations/spline/spline.h"
#include "calculations/spline/splinesheet.h"

#include "workedexamples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace kestrova {
namespace {

// The page as it starts (involute, static, 中等, heat-treated: σp = 89.957),
// the handbook chosen with the given value.
SplineInput Handbook(float value)
{
    SplineInput in = examples::Spline(SplineForm::Involute);
    in.HandbookAllowable = true;
    in.HandbookAllowCrush = value;
    return in;
}

TEST(SplineAllowableSource, TakesAValueWithinTheLine)
{
    for (const float value : {100.0F, 120.0F, 140.0F}) {
        const SplineResult r = RunSplineCheck(Handbook(value));
        ASSERT_EQ(r.Outcome, SplineOutcome::Computed) << value;
        EXPECT_EQ(FormatResult(r.CrushStress), "89.957");
        EXPECT_EQ(r.AllowCrush, value);
        EXPECT_TRUE(r.AllowFromTable);
    }
    EXPECT_EQ(RunSplineCheck(Handbook(99)).Outcome, SplineOutcome::NoHandbookValue);
    EXPECT_EQ(RunSplineCheck(Handbook(141)).Outcome, SplineOutcome::NoHandbookValue);
    EXPECT_EQ(SplineHandbookRefusal(Handbook(141)), "[σp] 取值须在 100~140 MPa 之内!");
}

TEST(SplineAllowableSource, ALineTheTableLacksIsRefusedAndTheUsersValueComesFirst)
{
    SplineInput loaded = Handbook(5);
    loaded.SplineConnIndex = 12;
    loaded.SplineHeatIndex = 1;
    EXPECT_EQ(RunSplineCheck(loaded).Outcome, SplineOutcome::NoHandbookValue);
    loaded.UserAllowable = true;
    loaded.UserAllowCrush = 90;
    const SplineResult own = RunSplineCheck(loaded);
    ASSERT_EQ(own.Outcome, SplineOutcome::Computed);
    EXPECT_EQ(own.AllowCrush, 90);
    EXPECT_FALSE(own.AllowFromTable);
}

TEST(SplineAllowableSource, TheSheetNamesTheLineAndTheValueTaken)
{
    const SplineInput in = Handbook(120);
    const Sheet sheet = SplineSheet(in, RunSplineCheck(in));
    EXPECT_NE(std::find(sheet.Sources.begin(), sheet.Sources.end(),
                        "[σp]：按表查取，花键连接的许用挤压应力、许用压强（机械设计教材的表，版次与表号未经核对）中"
                        "静联接、中等、经热处理的 100~140 MPa，取值 120 MPa。"),
              sheet.Sources.end());
    EXPECT_TRUE(std::none_of(sheet.Sources.begin(), sheet.Sources.end(), [](const std::string& line) {
        return line.find("内置表") != std::string::npos || line.find("用户输入") != std::string::npos;
    }));
    EXPECT_TRUE(std::any_of(sheet.Choices.begin(), sheet.Choices.end(), [](const SheetChoice& c) {
        return c.Group == "许用应力来源" && c.Chosen == "按表查取";
    }));
}

}  // namespace
}  // namespace kestrova
