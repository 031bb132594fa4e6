#include "cli/commandline.h"
#include "jobs/jobdefinition.h"
#include "jobs/usageerror.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrova::cli {
namespace {

CommandLine Parse(const std::vector<std::string>& arguments)
{
    return ParseCommandLine(arguments);
}

TEST(CommandLine, OptionsStandAnywhere)
{
    struct Case {
        std::vector<std::string> Arguments;
        const char* Job;
        std::string File, Pdf;
        bool Sheet;
    };
    const Case cases[] = {
        {{"spline"}, "spline", "", "", false},
        {{"key", "list.csv"}, "key", "list.csv", "", false},
        {{"--pdf", "out.pdf", "shaft", "shafts.csv", "--sheet"}, "shaft", "shafts.csv", "out.pdf", true},
        {{"spline", "in.csv", "--pdf=sheets.pdf"}, "spline", "in.csv", "sheets.pdf", false},
        {{"key", "--sheet", "-"}, "key", "-", "", true},
        {{"spline", "--", "-odd name.csv"}, "spline", "-odd name.csv", "", false},
        {{"spline", "--pdf", "--sheet"}, "spline", "", "--sheet", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Arguments.front());
        const CommandLine command = Parse(c.Arguments);
        ASSERT_NE(command.Job, nullptr);
        EXPECT_EQ(command.Job->Name, c.Job);
        EXPECT_EQ(command.File, c.File);
        EXPECT_EQ(command.PdfFile, c.Pdf);
        EXPECT_EQ(command.SheetText, c.Sheet);
        EXPECT_FALSE(command.Help);
    }
}

TEST(CommandLine, HelpAndVersionNeedNoJob)
{
    EXPECT_TRUE(Parse({"--help"}).Help);
    EXPECT_TRUE(Parse({"-h"}).Help);
    EXPECT_EQ(Parse({"--help"}).Job, nullptr);
    EXPECT_EQ(Parse({"key", "--help"}).Job->Name, "key");
    EXPECT_TRUE(Parse({"--version"}).Version);
}

TEST(CommandLine, EncodingIsNamedOrFound)
{
    EXPECT_EQ(Parse({"key"}).Encoding, TextEncoding::Detect);
    EXPECT_EQ(Parse({"key", "--encoding", "utf-8"}).Encoding, TextEncoding::Utf8);
    EXPECT_EQ(Parse({"--encoding=gb18030", "key"}).Encoding, TextEncoding::Gb18030);
    const CommandLine command = Parse({"key", "--encoding", "utf-16", "in.txt"});
    EXPECT_EQ(command.Encoding, TextEncoding::Utf16);
    EXPECT_EQ(command.File, "in.txt");
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"key", "--encoding"}, {"key", "--encoding="}, {"key", "--encoding", "latin1"}})
        EXPECT_THROW(Parse(arguments), UsageError) << arguments.back();
}

// "spline, key, ... or standarddiameter": every job of the list, in its order.
std::string EveryJobByName()
{
    std::string names;
    const auto jobs = Jobs();
    for (std::size_t i = 0; i < jobs.size(); ++i)
        names += std::string(i == 0 ? "" : i + 1 == jobs.size() ? " or " : ", ") + std::string(jobs[i]->Name);
    return names;
}

// A job that is not known, or none, is told with every job there is.
TEST(CommandLine, AMissingOrUnknownJobListsEveryJob)
{
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"bolt"}, {}}) {
        try {
            Parse(arguments);
            ADD_FAILURE() << "no usage error";
        } catch (const UsageError& error) {
            EXPECT_NE(std::string(error.what()).find(EveryJobByName()), std::string::npos)
                << error.what();
        }
    }
}

TEST(CommandLine, MistakesAreUsageErrors)
{
    const std::vector<std::vector<std::string>> cases{
        {},
        {"bolt"},
        {"list.csv", "spline"},
        {"spline", "a.csv", "b.csv"},
        {"spline", "--pdf"},
        {"spline", "--pdf="},
        {"spline", "-x"},
        {"spline", "--sheets"},
        {"--sheet"},
    };
    for (const auto& arguments : cases) {
        SCOPED_TRACE(arguments.empty() ? std::string("(none)") : arguments.back());
        EXPECT_THROW(Parse(arguments), UsageError);
    }
}

}  // namespace
}  // namespace kestrova::cli
