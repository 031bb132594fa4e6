// The title block of a row's sheet from its label columns, by English name or
// the window's caption, over what the whole file gives.
#include "cli/commandline.h"
#include "jobs/titleblockcolumns.h"
#include "jobs/usageerror.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <utility>
#include <vector>

using kestrova::TitleBlock;
using kestrova::cli::TitleBlockOf;
using kestrova::cli::TodaysDate;

namespace {

using Labels = std::vector<std::pair<std::string, std::string>>;

struct ColumnCase {
    const char* Name;
    std::string TitleBlock::*Member;
};

class TitleBlockColumn : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(TitleBlockColumn, FillsItsEntry)
{
    const ColumnCase& c = GetParam();
    const TitleBlock block = TitleBlockOf({{"Name", "K1"}, {c.Name, "齒輪箱 A-1"}});
    EXPECT_EQ(block.*(c.Member), "齒輪箱 A-1");
    // Nothing else: the other entries stay empty.
    EXPECT_EQ(block.Project + block.Part + block.Position + block.DesignedBy + block.CheckedBy + block.ReviewedBy
                  + block.ApprovedBy + block.Revision,
              "齒輪箱 A-1");
}

INSTANTIATE_TEST_SUITE_P(
    ByNameAndCaption, TitleBlockColumn,
    ::testing::Values(ColumnCase{"Project", &TitleBlock::Project}, ColumnCase{"项目", &TitleBlock::Project},
                      ColumnCase{"Part", &TitleBlock::Part}, ColumnCase{"图号/零件", &TitleBlock::Part},
                      ColumnCase{"Position", &TitleBlock::Position}, ColumnCase{"位置", &TitleBlock::Position},
                      ColumnCase{"DesignedBy", &TitleBlock::DesignedBy}, ColumnCase{"设计", &TitleBlock::DesignedBy},
                      ColumnCase{"CheckedBy", &TitleBlock::CheckedBy}, ColumnCase{"校对", &TitleBlock::CheckedBy},
                      ColumnCase{"ReviewedBy", &TitleBlock::ReviewedBy}, ColumnCase{"审核", &TitleBlock::ReviewedBy},
                      ColumnCase{"ApprovedBy", &TitleBlock::ApprovedBy}, ColumnCase{"批准", &TitleBlock::ApprovedBy},
                      ColumnCase{"Revision", &TitleBlock::Revision}, ColumnCase{"版本", &TitleBlock::Revision}));

TEST(TitleBlockColumns, ARowsCellOverridesTheWholeFileAndAnEmptyOneKeepsIt)
{
    TitleBlock file;
    file.Project = "KS-7";
    file.DesignedBy = "Li";
    file.Date = "2026-01-02";
    const TitleBlock block = TitleBlockOf({{"Project", "KS-8"}, {"DesignedBy", ""}, {"project", "not a column"}}, file);
    EXPECT_EQ(block.Project, "KS-8");
    EXPECT_EQ(block.DesignedBy, "Li");
    EXPECT_EQ(block.Date, "2026-01-02");
}

TEST(TitleBlockColumns, DatedTodayInFull)
{
    EXPECT_TRUE(std::regex_match(TodaysDate(), std::regex(R"(\d{4}-\d{2}-\d{2})"))) << TodaysDate();
    EXPECT_EQ(TitleBlockOf(Labels{}).Date, TodaysDate());
}

}  // namespace

namespace {

TEST(TitleBlockOption, SetsTheEntryItNamesForTheWholeFile)
{
    const std::vector<std::string> arguments = {"key", "--title-block", "Project=KS-7", "--title-block",
                                                "设计=Li = Ming", "--title-block", "Revision="};
    const kestrova::cli::CommandLine command = kestrova::cli::ParseCommandLine(arguments);
    EXPECT_EQ(command.Block.Project, "KS-7");
    EXPECT_EQ(command.Block.DesignedBy, "Li = Ming");  // the first "=" ends the field's name
    EXPECT_EQ(command.Block.Revision, "");
}

TEST(TitleBlockOption, RefusesWhatNamesNoEntry)
{
    for (const char* value : {"Projekt=KS-7", "Project", "", "=KS-7"}) {
        SCOPED_TRACE(value);
        TitleBlock block;
        EXPECT_THROW(kestrova::cli::SetTitleBlockEntry(block, value), kestrova::cli::UsageError);
    }
    const std::vector<std::string> missing = {"key", "--title-block"};
    EXPECT_THROW(kestrova::cli::ParseCommandLine(missing), kestrova::cli::UsageError);
}

}  // namespace
