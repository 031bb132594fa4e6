// The standardkey job: each row's proposal is the core's, the refused rows
// say why, and the cells are checked as the window checks its fields.
#include "jobrowcase.h"
#include "outputtable.h"

#include "jobs/jobdefinition.h"
#include "jobs/tablerun.h"

#include "calculations/key/keyproposal.h"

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
    {"KeyPageDefaults", "Torque", "202",
     {{"Outcome", "Proposed"}, {"Designation", "GB/T 1096 键 8×7×28"}, {"KeyWidth", "8"}, {"KeyHeight", "7"},
      {"ShaftDepth", "4"}, {"HubDepth", "3.3"}, {"WorkingHeight", "3.5"}, {"KeyLength", "28"},
      {"WorkingLength", "20"}, {"LengthsTried", "5"}, {"CrushStress", "192.381"}, {"AllowCrush", "200"},
      {"Reason", ""}, {"Error", ""}}},
    {"SquareEnds", "Torque,Ends", "300,B", {{"Designation", "GB/T 1096 键 B 8×7×32"}, {"WorkingLength", "32"}}},
    {"OneKeyTooWeak", "Torque,HubLength", "300,36",
     {{"Outcome", "OneKeyTooWeak"}, {"Designation", ""}, {"KeyLength", ""}, {"LengthsTried", "1"},
      {"Reason", "轮毂长度 36 mm 所容的一个键 L = 28 mm 强度不够。可选：加长轮毂至 45 mm（一个键 L = 40 mm 强度足够）；"
                 "两个键相隔 180° 布置（按 1.5 个键计算，σp = 190.476 MPa，τ = 83.333 MPa，强度足够）；"
                 "或改用花键（选用标准花键）。"},
      {"Error", ""}}},
    {"KeyFollowsTheHub", "Torque,HubLength", "300,50",
     {{"Outcome", "Proposed"}, {"Designation", "GB/T 1096 键 8×7×45"}, {"KeyLength", "45"}, {"LengthsTried", "1"}}},
    {"UsersHubMargin", "Torque,HubLength,HubMargin", "300,50,10",
     {{"Designation", "GB/T 1096 键 8×7×40"}, {"KeyLength", "40"}}},
    {"NegativeMargin", "HubLength,HubMargin", "50,-1", {{"Outcome", ""}, {"Error", "HubMargin: 请输入合适的键长余量!"}}},
    {"NoVerifiedLengths", "ShaftDiameter", "160",
     {{"Outcome", "LengthsUnverified"}, {"KeyWidth", "40"},
      {"Reason", "轴径 d = 160 mm 的键 40×22 没有经核对的标准长度范围（已核对至 d = 150 mm）。"}}},
    {"AboveFiftyEight", "ShaftDiameter,Torque", "60,2000",
     {{"Outcome", "Proposed"}, {"Designation", "GB/T 1096 键 18×11×80"}, {"WorkingHeight", "5.5"},
      {"WorkingLength", "62"}, {"LengthsTried", "5"}}},
    {"OneRoundEnd", "Torque,Ends", "300,C", {{"Designation", "GB/T 1096 键 C 8×7×36"}, {"WorkingLength", "32"}}},
    {"AboveTheTable", "ShaftDiameter", "231", {{"Outcome", "DiameterAboveTable"}, {"KeyWidth", ""}}},
    {"Woodruff", "Form", "Woodruff", {{"Outcome", "NoTableForForm"}}},
    {"UsersAllowables", "Torque,UserAllowables,UserAllowCrush,UserAllowShear", "100,1,100,100",
     {{"KeyLength", "28"}, {"AllowCrush", "100"}}},
    {"NegativeHub", "HubLength", "-1", {{"Outcome", ""}, {"Error", "HubLength: 请输入合适的轮毂长度!"}}},
};

class StandardKeyRows : public ::testing::TestWithParam<JobRowCase> {};

TEST_P(StandardKeyRows, GiveTheProposalOrTheReason)
{
    ExpectRowCells("standardkey", GetParam());
}

INSTANTIATE_TEST_SUITE_P(Rows, StandardKeyRows, ::testing::ValuesIn(RowCases), CaseName);

TEST(StandardKeyJob, EveryRowAgreesWithTheWindowsProposal)
{
    // The same inputs through the core and through the tool give the same key.
    std::string csv = "ShaftDiameter,Torque,HubLength\n";
    struct Row {
        float Diameter, Torque, Hub;
    };
    std::vector<Row> rows;
    for (const float d : {6.f, 10.f, 17.f, 22.5f, 38.f, 44.f, 50.f, 58.f, 65.f, 100.f, 150.f})
        for (const float torque : {1.f, 50.f, 400.f, 4000.f})
            for (const float hub : {0.f, 40.f, 90.f}) {
                rows.push_back({d, torque, hub});
                csv += std::to_string(d) + "," + std::to_string(torque) + "," + std::to_string(hub) + "\n";
            }
    const OutputTable table(RunTable(*JobNamed("standardkey"), csv, StartValues()).Csv);
    ASSERT_EQ(table.rows(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        standards::KeyProposalInput in;
        in.ShaftDiameter = rows[i].Diameter;
        in.Torque = rows[i].Torque;
        in.HubLength = rows[i].Hub;
        const standards::KeyProposal p = ProposeFlatKey(in);
        EXPECT_EQ(table.cell(i, "Designation"), p.Designation) << i;
        EXPECT_EQ(table.cell(i, "Reason"), p.Outcome == standards::KeyProposalOutcome::Proposed
                                               ? ""
                                               : DescribeKeyProposal(p, in))
            << i;
    }
}

TEST(StandardKeyJob, AHubLengthLeftOutIsNoLimitButAnEmptyCellIsAnError)
{
    // As the dialog's field may stay empty, the column may be left out
    // without --defaults, and that is said once; within the column, an empty
    // cell may be a forgotten length, so it is not taken for no limit.
    const TableRun leftOut = RunTable(*JobNamed("standardkey"), "Torque,ShaftDiameter\n300,30\n");
    EXPECT_EQ(leftOut.ExitStatus(), 0);
    EXPECT_EQ(OutputTable(leftOut.Csv).cell(0, "Designation"), "GB/T 1096 键 8×7×40");
    ASSERT_EQ(leftOut.Notes.size(), 1u);
    EXPECT_NE(leftOut.Notes[0].find("HubLength 0"), std::string::npos) << leftOut.Notes[0];

    const TableRun emptyCell =
        RunTable(*JobNamed("standardkey"), "Torque,ShaftDiameter,HubLength\n300,30,\n300,30,36\n");
    EXPECT_EQ(emptyCell.ExitStatus(), 1);
    const OutputTable out(emptyCell.Csv);
    EXPECT_EQ(out.cell(0, "Error"), "HubLength: 请输入一个有效数值!");
    EXPECT_EQ(out.cell(0, "Designation"), "");
    EXPECT_EQ(out.cell(1, "Outcome"), "OneKeyTooWeak");

    // The other numbers still need their columns.
    const TableRun noTorque = RunTable(*JobNamed("standardkey"), "ShaftDiameter\n30\n");
    EXPECT_EQ(OutputTable(noTorque.Csv).cell(0, "Error"),
              "Torque: the table has no such column (--defaults would take 202)");
}

TEST(StandardKeyJob, EveryRowGetsTheProposalSheet)
{
    // A refused row's sheet is the proposal's too: the lengths tried and why
    // none carries the torque, not a page with the row's label alone.
    TableOptions options = StartValues();
    options.WantSheets = true;
    const TableRun run =
        RunTable(*JobNamed("standardkey"), "Name,Torque,HubLength\nA,202,0\nB,300,36\n", options);
    ASSERT_EQ(run.Sheets.size(), 2u);
    EXPECT_EQ(run.Sheets[0].Heading.front().second, "A");
    EXPECT_TRUE(run.Sheets[0].Conclusion.starts_with("GB/T 1096 键 8×7×28")) << run.Sheets[0].Conclusion;
    EXPECT_EQ(run.Sheets[1].Heading.front().second, "B");
    EXPECT_EQ(run.Sheets[1].Title, run.Sheets[0].Title);
    // The key the hub allows, tried, and the two keys offered instead.
    EXPECT_EQ(run.Sheets[1].Comparisons.size(), 2u);
    EXPECT_NE(run.Sheets[1].Conclusion.find("两个键相隔 180°"), std::string::npos) << run.Sheets[1].Conclusion;
}

}  // namespace
}  // namespace kestrova::cli
