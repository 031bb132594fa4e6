// The standarddiameter job: each row's standard size is the core's, the
// allowance is applied only with keyways, rows beyond the series say why,
// and the cells are checked as the window checks its fields.
#include "jobrowcase.h"
#include "outputtable.h"

#include "jobs/jobdefinition.h"
#include "jobs/tablerun.h"

#include "calculations/shaft/shaftdiameterdesign.h"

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

const JobRowCase RowCases[] = {
    {"ShaftPageDefaults", "Torque", "446",
     {{"Outcome", "Proposed"}, {"EstimatedDiameter", "36.730835"}, {"AllowanceApplied", "0"},
      {"EnlargedDiameter", "36.730835"}, {"StandardDiameter", "37.5"}, {"WorkingStressText", "43.074"},
      {"Verdict", "Sufficient"}, {"VerdictText", "强度足够!"}, {"EstimatedDiameterText", "36.731"}, {"Reason", ""},
      {"Error", ""}}},
    {"OneKeyway", "Torque,Keyways,Allowance", "446,1,5",
     {{"AllowanceApplied", "5"}, {"StandardDiameter", "40"}, {"WorkingStressText", "35.492"}}},
    {"TwoKeyways", "Torque,Keyways,Allowance", "446,2,15", {{"StandardDiameter", "42.5"}}},
    {"AllowanceWithoutKeyways", "Torque,Keyways,Allowance", "446,0,15",
     {{"AllowanceApplied", "0"}, {"StandardDiameter", "37.5"}}},
    {"CombinedBasis", "Basis,Torque,Keyways,Allowance", "BendingAndTorsion,446,2,10",
     {{"EstimatedDiameterText", "26.466"}, {"StandardDiameter", "30"}, {"WorkingStressText", "137.321"}}},
    {"SizeFailsTheCheck", "Torque", "474.24", {{"StandardDiameter", "37.5"}, {"Verdict", "Insufficient"},
                                               {"VerdictText", "强度不够!"}}},
    {"AboveTheSeries", "Torque", "1e9",
     {{"Outcome", "EstimateAboveSeries"}, {"StandardDiameter", ""}, {"WorkingStress", ""},
      {"Reason", "直径 4807.499 mm 大于已收录的最大标准直径 1000 mm。"}, {"Error", ""}}},
    {"BelowTheSeries", "Torque", "0.01", {{"Outcome", "EstimateBelowSeries"}, {"EstimatedDiameterText", "1.036"}}},
    {"NoTorque", "Torque", "0", {{"Outcome", "EstimateNotPositive"}, {"EnlargedDiameter", ""}}},
    {"NegativeAllowance", "Keyways,Allowance", "1,-5",
     {{"Outcome", ""}, {"Error", "Allowance: 请输入合适的键槽增大量!"}}},
    {"UnusedAllowanceNeedOnlyBeANumber", "Keyways,Allowance", "0,-5", {{"Outcome", "Proposed"}, {"Error", ""}}},
    {"ThreeKeyways", "Keyways", "3", {{"Outcome", ""}}},
    // The page's estimate by A0 from power and speed: 118 × ³√(16 / 720);
    // the size is checked at [τ] with T = 9550 × 16 / 720.
    {"ByA0FromPower", "Load,Power,Speed,EstimateBy,A0", "PowerAndSpeed,16,720,Coefficient,118",
     {{"Outcome", "Proposed"}, {"EstimatedDiameterText", "33.175"}, {"StandardDiameter", "33.5"},
      {"WorkingStressText", "28.749"}, {"Verdict", "Sufficient"}, {"Error", ""}}},
    {"ByA0FromTheTable", "Load,Power,Speed,EstimateBy,A0,AllowableSource,ShaftMaterial",
     "PowerAndSpeed,16,720,Coefficient,126,1,C45", {{"EstimatedDiameterText", "35.424"}, {"StandardDiameter", "35.5"}}},
    {"ByA0OutsideTheTable", "Load,Power,Speed,EstimateBy,A0,AllowableSource,ShaftMaterial",
     "PowerAndSpeed,16,720,Coefficient,130,1,C45",
     {{"Outcome", "NoHandbookValue"}, {"EstimatedDiameter", ""}, {"EstimatedDiameterText", ""},
      {"StandardDiameter", ""}, {"Reason", "A0 取值须在 103~126 之内!"}, {"Error", ""}}},
    // A torque typed stands for P / n as T / 9550; a row by [τ] needs no A0,
    // one from power and speed no torque.
    {"ByA0FromTorque", "Torque,EstimateBy,A0", "446,Coefficient,118", {{"EstimatedDiameterText", "42.494"}}},
    {"ByStressReadsNoA0", "Torque,EstimateBy,A0", "446,Stress,", {{"EstimatedDiameterText", "36.731"}, {"Error", ""}}},
    {"PowerWithoutTorque", "Load,Power,Speed,AllowTorsion", "PowerAndSpeed,7.5,100,40", {{"EstimatedDiameterText", "44.736"}}},
};

class StandardDiameterRows : public ::testing::TestWithParam<JobRowCase> {};

TEST_P(StandardDiameterRows, GiveTheSizeAndItsCheckOrTheReason)
{
    ExpectRowCells("standarddiameter", GetParam());
}

INSTANTIATE_TEST_SUITE_P(Rows, StandardDiameterRows, ::testing::ValuesIn(RowCases), CaseName);

// --sheet and --pdf take the proposal's sheet; a row with no standard size
// gets one too, with its estimate and the reason, as a refused shaft does.
TEST(StandardDiameterJob, RowsGiveTheProposalsSheet)
{
    TableOptions options = StartValues();
    options.WantSheets = true;
    const TableRun run =
        RunTable(*JobNamed("standarddiameter"), "Part,Torque,Keyways,Allowance\nA1,446,1,5\nA2,1e9,0,0\n", options);
    ASSERT_EQ(run.Sheets.size(), 2u);
    EXPECT_EQ(run.Sheets[0].Title, "标准轴径选用计算书");
    EXPECT_EQ(run.Sheets[0].Conclusion, "选用标准直径 D = 40 mm（GB/T 2822-2005，R40）：强度足够!");
    EXPECT_EQ(run.Sheets[1].Title, "标准轴径选用计算书");
    EXPECT_EQ(run.Sheets[1].Conclusion, "直径 4807.499 mm 大于已收录的最大标准直径 1000 mm。");
    EXPECT_FALSE(run.Sheets[1].Steps.empty());
}

TEST(StandardDiameterJob, EveryRowAgreesWithTheCore)
{
    std::string csv = "Torque,Keyways,Allowance\n";
    std::vector<std::pair<float, int>> rows;
    for (const float torque : {12.f, 75.5f, 446.f, 3000.f, 90000.f})
        for (const int keyways : {0, 1, 2}) {
            rows.emplace_back(torque, keyways);
            csv += std::to_string(torque) + "," + std::to_string(keyways) + ",7\n";
        }
    const OutputTable table(RunTable(*JobNamed("standarddiameter"), csv, StartValues()).Csv);
    ASSERT_EQ(table.rows(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ShaftInput loads;
        loads.Torque = rows[i].first;
        loads.AllowTorsion = 45;
        const auto design = standards::DesignShaftDiameter(loads, rows[i].second, 7);
        ASSERT_TRUE(design.Check.has_value()) << i;
        EXPECT_EQ(std::stof(table.cell(i, "StandardDiameter")), static_cast<float>(design.Proposal.Standard)) << i;
        EXPECT_EQ(std::stof(table.cell(i, "WorkingStress")), design.Check->WorkingStress) << i;
    }
}

}  // namespace
}  // namespace kestrova::cli
