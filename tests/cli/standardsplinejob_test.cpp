// The standardspline job: each row's proposal is the core's, the refused rows
// say why, and the cells are checked as the window checks its fields.
#include "jobrowcase.h"
#include "outputtable.h"

#include "jobs/jobdefinition.h"
#include "jobs/tablerun.h"

#include "calculations/spline/splineproposal.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace kestrova::cli {
namespace {

using testing::CaseName;
using testing::ExpectRowCells;
using testing::JobRowCase;
using testing::OutputTable;
using testing::StartValues;

// The window's start values: T 446.3 N.m, l 30 mm, ψ 0.75, z 14, C 0.2,
// static, medium, heat-treated ([σp] = 140 MPa); the shaft 20 mm.
const JobRowCase RowCases[] = {
    {"RectangularWalksToTheThird", "Form", "Rectangular",
     {{"Outcome", "Proposed"}, {"Designation", "花键 6×28×32×7 GB/T 1144-2001"}, {"TeethCount", "6"},
      {"Module", ""}, {"MinorDiameter", "28"}, {"MajorDiameter", "32"}, {"KeyWidth", "7"}, {"PitchDiameter", ""},
      {"SizesTried", "3"}, {"CrushStress", "137.747"}, {"AllowCrush", "140"}, {"VerdictText", "强度足够!"},
      {"Reason", ""}, {"Error", ""}}},
    {"MediumSeries", "Form,Series,ShaftDiameter", "Rectangular,Medium,40",
     {{"Designation", "花键 8×42×48×8 GB/T 1144-2001"}, {"SizesTried", "1"}, {"CrushStress", "42.384"}}},
    {"InvoluteAtTheWindowsStart", "Form", "Involute",
     {{"Designation", "渐开线花键 m = 1.5，z = 14（GB/T 3478.1-2008 模数系列）"}, {"TeethCount", "14"},
      {"Module", "1.5"}, {"MinorDiameter", ""}, {"PitchDiameter", "21"}, {"CrushStress", "89.957"}}},
    // m = 1.5 gives exactly the 30 mm shaft and carries 1417.5 N.m, m = 1.75 1929 N.m.
    {"InvoluteOwnTeeth", "Form,TeethCount,ShaftDiameter,Torque", "Involute,20,30,1500",
     {{"Designation", "渐开线花键 m = 1.75，z = 20（GB/T 3478.1-2008 模数系列）"}, {"PitchDiameter", "35"},
      {"SizesTried", "2"}}},
    {"NoneCarries", "Form,Torque", "Rectangular,7000",
     {{"Outcome", "NoSizeCarries"}, {"Designation", ""}, {"MinorDiameter", ""}, {"SizesTried", "15"},
      {"CrushStress", ""},
      {"Reason", "GB/T 1144-2001 轻系列中小径不小于轴径的尺寸都强度不够，最大的 10×112×120×18 也不能传递扭矩 T = "
                 "7000 N·m。"},
      {"Error", ""}}},
    {"AboveTheSeries", "Form,Series,ShaftDiameter", "Rectangular,Medium,130",
     {{"Outcome", "DiameterAboveSeries"}, {"SizesTried", "0"},
      {"Reason", "轴径 d = 130 mm 大于 GB/T 1144 中系列的最大小径 112 mm。"}}},
    {"UsersAllowable", "Form,UserAllowable,UserAllowCrush", "Rectangular,1,150",
     {{"Designation", "花键 6×26×30×6 GB/T 1144-2001"}, {"AllowCrush", "150"}}},
    // A rectangular row does not read the tooth number, an involute one the chamfer.
    {"UnusedCellsAreNotRead", "Form,TeethCount,Chamfer", "Rectangular,0,0.1",
     {{"Designation", "花键 6×26×30×6 GB/T 1144-2001"}, {"Error", ""}}},
    {"BadTeeth", "Form,TeethCount", "Involute,0", {{"Outcome", ""}, {"Error", "TeethCount: 请输入合适的齿数!"}}},
    {"BadDiameter", "ShaftDiameter", "0", {{"Outcome", ""}, {"Error", "ShaftDiameter: 请输入合适的轴径!"}}},
};

class StandardSplineRows : public ::testing::TestWithParam<JobRowCase> {};

TEST_P(StandardSplineRows, GiveTheProposalOrTheReason)
{
    ExpectRowCells("standardspline", GetParam());
}

INSTANTIATE_TEST_SUITE_P(Rows, StandardSplineRows, ::testing::ValuesIn(RowCases), CaseName);

TEST(StandardSplineJob, EveryRowAgreesWithTheWindowsProposal)
{
    // The same inputs through the core and through the tool give the same spline.
    std::string csv = "Form,Series,ShaftDiameter,Torque\n";
    std::vector<standards::SplineProposalInput> rows;
    for (const char* form : {"Rectangular", "Involute"})
        for (const char* series : {"Light", "Medium"})
            for (const float d : {11.f, 23.f, 40.5f, 112.f})
                for (const float torque : {10.f, 900.f, 5000.f}) {
                    standards::SplineProposalInput in;
                    in.ShaftDiameter = d;
                    in.Series = std::string(series) == "Light" ? standards::SplineSeries::Light
                                                               : standards::SplineSeries::Medium;
                    in.Check = {.Torque = torque, .TeethCount = 14, .WorkingLength = 30, .Chamfer = 0.2f,
                                .LoadFactor = 0.75f,
                                .Form = std::string(form) == "Involute" ? SplineForm::Involute : SplineForm::Rectangular};
                    rows.push_back(in);
                    csv += std::string(form) + "," + series + "," + std::to_string(d) + "," + std::to_string(torque) +
                           "\n";
                }
    const OutputTable table(RunTable(*JobNamed("standardspline"), csv, StartValues()).Csv);
    ASSERT_EQ(table.rows(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const standards::SplineProposal p = ProposeStandardSpline(rows[i]);
        EXPECT_EQ(table.cell(i, "Designation"), p.Designation) << i;
        EXPECT_EQ(table.cell(i, "SizesTried"), std::to_string(p.Trials.size())) << i;
    }
}

TEST(StandardSplineJob, EveryRowGetsTheProposalSheet)
{
    // Each row's sheet is the proposal's, headed by the row's own label: the
    // chosen size's, or the sizes tried and why none passes.
    TableOptions options = StartValues();
    options.WantSheets = true;
    const TableRun run = RunTable(*JobNamed("standardspline"),
                                  "Name,Form,Torque\nA,Rectangular,446.3\nB,Rectangular,7000\nC,Involute,1500\n", options);
    ASSERT_EQ(run.Sheets.size(), 3u);
    for (const Sheet& sheet : run.Sheets)
        EXPECT_EQ(sheet.Title, "标准花键选用计算书");
    EXPECT_EQ(run.Sheets[0].Heading.front().second, "A");
    EXPECT_EQ(run.Sheets[0].Comparisons.size(), 4u);  // the deciding one, then three sizes tried
    EXPECT_TRUE(run.Sheets[0].Conclusion.starts_with("花键 6×28×32×7 GB/T 1144-2001")) << run.Sheets[0].Conclusion;
    EXPECT_EQ(run.Sheets[1].Comparisons.size(), 15u);
    EXPECT_TRUE(run.Sheets[1].Conclusion.ends_with("也不能传递扭矩 T = 7000 N·m。")) << run.Sheets[1].Conclusion;
    EXPECT_TRUE(run.Sheets[2].Conclusion.starts_with("渐开线花键 m = 2.5，z = 14")) << run.Sheets[2].Conclusion;
    EXPECT_EQ(run.ExitStatus(), 0);
}

}  // namespace
}  // namespace kestrova::cli
