// A page of the window as one row of its job's table: saved as kestrova-calc
// writes the row, and read back from the tool's, the window's or a
// spreadsheet's file, each cell checked as its field is.
#include "jobs/jobdefinition.h"
#include "jobs/pagerow.h"
#include "jobs/tablerun.h"
#include "jobs/usageerror.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace std::string_view_literals;
using kestrova::TitleBlock;
using kestrova::cli::JobDefinition;
using kestrova::cli::JobOfTable;
using kestrova::cli::OpenPageRow;
using kestrova::cli::PageRow;
using kestrova::cli::PageTable;
using kestrova::cli::ReadPageTable;
using kestrova::cli::RowLabel;
using kestrova::cli::SavePageRow;

namespace {

const std::array<const JobDefinition*, 3> PageJobs{&kestrova::cli::SplineJob(), &kestrova::cli::KeyJob(),
                                                   &kestrova::cli::ShaftJob()};

std::size_t InputIndex(const JobDefinition& job, std::string_view name)
{
    for (std::size_t i = 0; i < job.Inputs.size(); ++i)
        if (job.Inputs[i].Name == name)
            return i;
    ADD_FAILURE() << "no input " << name;
    return 0;
}

PageRow StartRow(const JobDefinition& job)
{
    PageRow row;
    for (const auto& input : job.Inputs)
        row.Inputs.emplace_back(input.Default);
    return row;
}

struct SavedCase {
    const char* Title;
    const JobDefinition* Job;
    std::vector<std::pair<const char*, const char*>> Changed;  // input, text
    TitleBlock Block;
};

std::ostream& operator<<(std::ostream& out, const SavedCase& c) { return out << c.Title; }

class SavedPage : public ::testing::TestWithParam<SavedCase> {
protected:
    PageRow row() const
    {
        const SavedCase& c = GetParam();
        PageRow row = StartRow(*c.Job);
        for (const auto& [name, text] : c.Changed)
            row.Inputs[InputIndex(*c.Job, name)] = text;
        row.Block = c.Block;
        return row;
    }
};

TEST_P(SavedPage, OpensAgainAsTheSamePage)
{
    const JobDefinition& job = *GetParam().Job;
    const PageRow saved = row();
    const auto file = SavePageRow(job, saved);
    ASSERT_EQ(file.Faults, "");
    const PageTable table = ReadPageTable(file.Csv);
    ASSERT_EQ(table.Rows.size(), 1U);
    // Whichever page is in front: the columns tell the job.
    for (const JobDefinition* preferred : PageJobs)
        EXPECT_EQ(JobOfTable(table, PageJobs, preferred), &job) << preferred->Name;
    const auto opened = OpenPageRow(job, table, 0);
    ASSERT_EQ(opened.Faults, "");
    EXPECT_EQ(opened.Row.Inputs, saved.Inputs);
    const TitleBlock& block = opened.Row.Block;
    EXPECT_EQ(block.Project + "|" + block.Part + "|" + block.Position + "|" + block.DesignedBy + "|"
                  + block.CheckedBy + "|" + block.ReviewedBy + "|" + block.ApprovedBy + "|" + block.Revision,
              saved.Block.Project + "|" + saved.Block.Part + "|" + saved.Block.Position + "|"
                  + saved.Block.DesignedBy + "|" + saved.Block.CheckedBy + "|" + saved.Block.ReviewedBy + "|"
                  + saved.Block.ApprovedBy + "|" + saved.Block.Revision);
    // Saved again, the page is the same file.
    EXPECT_EQ(SavePageRow(job, opened.Row).Csv, file.Csv);
}

TEST_P(SavedPage, IsTheToolsTableOfTheRow)
{
    const JobDefinition& job = *GetParam().Job;
    const auto file = SavePageRow(job, row());
    // The header: the inputs, the title block's columns, the tool's results.
    std::string header = "\xEF\xBB\xBF";
    for (const auto& input : job.Inputs)
        header += std::string(input.Name) + ",";
    header += "Project,Part,Position,DesignedBy,CheckedBy,ReviewedBy,ApprovedBy,Revision";
    for (const std::string_view result : job.Results)
        header += "," + std::string(result);
    header += ",Error\r\n";
    ASSERT_EQ(file.Csv.substr(0, header.size()), header);
    // The tool reads it as it wrote it: the same table, results and all.
    kestrova::cli::TableOptions excel;
    excel.Excel = true;
    const auto again = kestrova::cli::RunTable(job, file.Csv, excel);
    EXPECT_EQ(again.Csv, file.Csv);
    EXPECT_EQ(again.Counts.Failed, 0);
}

INSTANTIATE_TEST_SUITE_P(
    EveryPage, SavedPage,
    ::testing::Values(
        SavedCase{"SplineAtStart", &kestrova::cli::SplineJob(), {}, {}},
        SavedCase{"SplineRectangularOwnAllowable",
                  &kestrova::cli::SplineJob(),
                  {{"Form", "Rectangular"}, {"UserAllowable", "1"}, {"UserAllowCrush", "85.5"},
                   {"SplineHeatIndex", "1"}, {"Torque", "120.25"}},
                  {"减速器", "图号 JS-02", "输出轴", "张三", "李四", "王五", "赵六", "B", ""}},
        SavedCase{"KeyWoodruffTraditional",
                  &kestrova::cli::KeyJob(),
                  {{"Form", "Woodruff"}, {"KeyLoadIndex", "3"}, {"KeyWidth", "8"}},
                  {"齒輪箱", "零件 K-1", "位置, 左", "設計者 \"甲\"", "", "", "", "A.1", ""}},
        SavedCase{"KeyTangentialOwnAllowables",
                  &kestrova::cli::KeyJob(),
                  {{"Form", "Tangential"}, {"UserAllowables", "1"}, {"UserAllowShear", "90"}},
                  {}},
        SavedCase{"ShaftEstimate", &kestrova::cli::ShaftJob(), {{"Torque", "1e3"}}, {}},
        SavedCase{"ShaftHollowCheckBending",
                  &kestrova::cli::ShaftJob(),
                  {{"Mode", "Check"}, {"Basis", "BendingAndTorsion"}, {"Section", "Hollow"}, {"Alpha", "1"},
                   {"InnerDiameter", "20"}},
                  {"", "轴 S-3", "", "", "", "", "", "", ""}},
        // Entries a spreadsheet would take for formulas are saved with its
        // text mark and open without it; a number and an apostrophe of the
        // user's own stay.
        SavedCase{"TitleBlockLikeFormulas",
                  &kestrova::cli::KeyJob(),
                  {},
                  {"=SUM(A1)", "-轴1", "+1 型", "@张三", "'abc", "-5", "\t缩进", "", ""}}),
    [](const auto& info) { return std::string(info.param.Title); });

TEST(SavedPage, RefusesACellTheFieldRefuses)
{
    PageRow row = StartRow(kestrova::cli::KeyJob());
    row.Inputs[InputIndex(kestrova::cli::KeyJob(), "ShaftDiameter")] = "0";
    const auto file = SavePageRow(kestrova::cli::KeyJob(), row);
    EXPECT_EQ(file.Csv, "");
    EXPECT_NE(file.Faults.find("ShaftDiameter: "), std::string::npos) << file.Faults;
}

// What a spreadsheet saves: GB18030 or UTF-16, the window's captions as the
// header, a semicolon or a tab between the cells, a label column.
struct SpreadsheetCase {
    const char* Title;
    std::string_view Bytes;
    std::vector<std::pair<const char*, const char*>> Expected;  // key inputs
    const char* Label;
};

std::ostream& operator<<(std::ostream& out, const SpreadsheetCase& c) { return out << c.Title; }

class SpreadsheetFile : public ::testing::TestWithParam<SpreadsheetCase> {};

TEST_P(SpreadsheetFile, FillsTheKeyPage)
{
    const SpreadsheetCase& c = GetParam();
    const PageTable table = ReadPageTable(c.Bytes);
    const JobDefinition& key = kestrova::cli::KeyJob();
    ASSERT_EQ(JobOfTable(table, PageJobs, &kestrova::cli::SplineJob()), &key);
    const auto opened = OpenPageRow(key, table, 0);
    ASSERT_EQ(opened.Faults, "");
    PageRow expected = StartRow(key);
    for (const auto& [name, text] : c.Expected)
        expected.Inputs[InputIndex(key, name)] = text;
    EXPECT_EQ(opened.Row.Inputs, expected.Inputs);
    EXPECT_EQ(RowLabel(key, table, 0), c.Label);
}

INSTANTIATE_TEST_SUITE_P(
    SavedAsExcelDoes, SpreadsheetFile,
    ::testing::Values(
        // 扭矩,轴的直径,名称 / 300,40,甲
        SpreadsheetCase{"Gb18030",
                        "\xC5\xA4\xBE\xD8\x2C\xD6\xE1\xB5\xC4\xD6\xB1\xBE\xB6\x2C\xC3\xFB\xB3\xC6\x0D\x0A"
                        "\x33\x30\x30\x2C\x34\x30\x2C\xBC\xD7\x0D\x0A"sv,
                        {{"Torque", "300"}, {"ShaftDiameter", "40"}},
                        "名称=甲"},
        // Form<TAB>键宽<TAB>Label / Woodruff<TAB>8<TAB>乙, UTF-16 with its byte order mark
        SpreadsheetCase{"Utf16Tabs",
                        "\xFF\xFE\x46\x00\x6F\x00\x72\x00\x6D\x00\x09\x00\x2E\x95\xBD\x5B\x09\x00\x4C\x00\x61\x00"
                        "\x62\x00\x65\x00\x6C\x00\x0D\x00\x0A\x00\x57\x00\x6F\x00\x6F\x00\x64\x00\x72\x00\x75\x00"
                        "\x66\x00\x66\x00\x09\x00\x38\x00\x09\x00\x59\x4E\x0D\x00\x0A\x00"sv,
                        {{"Form", "Woodruff"}, {"KeyWidth", "8"}},
                        "Label=乙"},
        SpreadsheetCase{"Semicolons", "Torque;载荷性质;Part\n 250\xC2\xA0;3;K-7\n"sv,
                        {{"Torque", "250"}, {"KeyLoadIndex", "3"}}, "Part=K-7"}),
    [](const auto& info) { return std::string(info.param.Title); });

TEST(OpenedTable, NamesABadCellByColumnAndLine)
{
    const PageTable table = ReadPageTable("Label,Torque,ShaftDiameter\nA,202,30\n\nB,-5,30\nC,10,abc\n");
    const JobDefinition& key = kestrova::cli::KeyJob();
    ASSERT_EQ(table.Rows.size(), 3U);
    EXPECT_EQ(OpenPageRow(key, table, 0).Faults, "");
    const std::string second = OpenPageRow(key, table, 1).Faults;
    EXPECT_EQ(second.rfind("line 4: Torque: ", 0), 0U) << second;
    const std::string third = OpenPageRow(key, table, 2).Faults;
    EXPECT_EQ(third.rfind("line 5: ShaftDiameter: ", 0), 0U) << third;
    EXPECT_EQ(OpenPageRow(key, ReadPageTable("Torque,Form\n1,Round\n"), 0).Faults.rfind("line 2: Form: ", 0), 0U);
    EXPECT_EQ(OpenPageRow(key, ReadPageTable("Torque,Form\n1\n"), 0).Faults,
              "line 2: 1 cells where the header has 2");
}

TEST(OpenedTable, PicksRowsByTheirLabels)
{
    const PageTable table = ReadPageTable("Label,Part,Torque,Outcome\nA,K-1,100,Computed\nB,,200,\n,,300,\n");
    const JobDefinition& key = kestrova::cli::KeyJob();
    EXPECT_EQ(RowLabel(key, table, 0), "Label=A; Part=K-1");
    EXPECT_EQ(RowLabel(key, table, 1), "Label=B");
    EXPECT_EQ(RowLabel(key, table, 2), "");
    EXPECT_EQ(OpenPageRow(key, table, 1).Row.Inputs[InputIndex(key, "Torque")], "200");
    EXPECT_EQ(OpenPageRow(key, table, 0).Row.Block.Part, "K-1");
}

TEST(OpenedTable, TakesAChoiceAsTheToolWritesIt)
{
    const JobDefinition& shaft = kestrova::cli::ShaftJob();
    const auto opened = OpenPageRow(shaft, ReadPageTable("Mode,Alpha,Section\nCheck,0.70,空心圆轴\n"), 0);
    ASSERT_EQ(opened.Faults, "");
    EXPECT_EQ(opened.Row.Inputs[InputIndex(shaft, "Alpha")], "0.7");
    EXPECT_EQ(opened.Row.Inputs[InputIndex(shaft, "Section")], "Hollow");
}

TEST(OpenedTable, TellsTheJobByItsColumns)
{
    const JobDefinition& spline = kestrova::cli::SplineJob();
    const JobDefinition& key = kestrova::cli::KeyJob();
    const JobDefinition& shaft = kestrova::cli::ShaftJob();
    // Every page has a torque: the page in front, and no guess for another.
    const PageTable torque = ReadPageTable("Torque\n1\n");
    EXPECT_EQ(JobOfTable(torque, PageJobs, &shaft), &shaft);
    EXPECT_EQ(JobOfTable(torque, PageJobs, nullptr), nullptr);
    EXPECT_EQ(JobOfTable(ReadPageTable("Torque,TeethCount\n1,2\n"), PageJobs, &key), &spline);
    EXPECT_EQ(JobOfTable(ReadPageTable("Name,Value\n1,2\n"), PageJobs, &key), nullptr);
    EXPECT_THROW(ReadPageTable("\n\n"), kestrova::cli::UsageError);
}

}  // namespace
