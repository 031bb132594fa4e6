#include "cli/csvreader.h"
#include "cli/csvwriter.h"
#include "cli/usageerror.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrova::cli {
namespace {

using Records = std::vector<std::vector<std::string>>;

struct Read {
    Records Cells;
    std::vector<long> Lines;
};

Read ReadAll(std::string text)
{
    Read read;
    CsvReader reader(text);
    CsvRecord record;
    while (reader.next(record)) {
        read.Cells.emplace_back(record.Cells.begin(), record.Cells.end());
        read.Lines.push_back(record.Line);
    }
    return read;
}

struct ReadCase {
    const char* Name;
    std::string Text;
    Records Expected;
    std::vector<long> Lines;
};

const ReadCase ReadCases[] = {
    {"Lf", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}, {1, 2}},
    {"CrLf", "a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}, {1, 2}},
    {"LoneCr", "a,b\r1,2\r", {{"a", "b"}, {"1", "2"}}, {1, 2}},
    {"NoLineEndAtTheEnd", "a,b\n1,2", {{"a", "b"}, {"1", "2"}}, {1, 2}},
    {"ByteOrderMark", "\xEF\xBB\xBF" "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}, {1, 2}},
    {"QuotedCommaAndLineBreak", "a,b\n\"x,y\",\"1\n2\"\n3,4\n", {{"a", "b"}, {"x,y", "1\n2"}, {"3", "4"}}, {1, 2, 4}},
    {"QuotedCrLfKept", "a\r\n\"1\r\n2\"\r\n3\r\n", {{"a"}, {"1\r\n2"}, {"3"}}, {1, 2, 4}},
    {"DoubledQuotes", "a\n\"say \"\"hi\"\"\"\n", {{"a"}, {"say \"hi\""}}, {1, 2}},
    {"QuotedEmpty", "\"\",x\n", {{"", "x"}}, {1}},
    {"EmptyCells", "a,b\n,\n", {{"a", "b"}, {"", ""}}, {1, 2}},
    {"TrailingComma", "a,b\n1,\n", {{"a", "b"}, {"1", ""}}, {1, 2}},
    {"TrailingCommaAtTheEnd", "a,b\n1,", {{"a", "b"}, {"1", ""}}, {1, 2}},
    {"BlankLineIsOneEmptyCell", "a\n\n1\n", {{"a"}, {""}, {"1"}}, {1, 2, 3}},
    {"BlanksKept", "a, b \n", {{"a", " b "}}, {1}},
    {"Chinese", "名称,扭矩\n\"花键,一\",446.3\n", {{"名称", "扭矩"}, {"花键,一", "446.3"}}, {1, 2}},
};

class CsvRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(CsvRead, CellsAndLines)
{
    const Read read = ReadAll(GetParam().Text);
    EXPECT_EQ(read.Cells, GetParam().Expected);
    EXPECT_EQ(read.Lines, GetParam().Lines);
}

INSTANTIATE_TEST_SUITE_P(Cases, CsvRead, ::testing::ValuesIn(ReadCases),
                         [](const auto& info) { return std::string(info.param.Name); });

struct MalformedCase {
    const char* Name;
    std::string Text;
    long Line;
};

const MalformedCase MalformedCases[] = {
    {"QuoteNeverClosed", "a,b\n1,2\n\"open,1\n2,3\n", 3},
    {"TextAfterClosingQuote", "a,b\n\"x\"y,1\n", 2},
    {"TextAfterQuoteOnItsSecondLine", "a,b\n\"1\n2\"x,3\n", 3},
    {"QuoteInsidePlainCell", "a,b\n1,2\n3,x\"y\n", 3},
};

class CsvMalformed : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(CsvMalformed, ThrowsWithTheLine)
{
    try {
        ReadAll(GetParam().Text);
        FAIL() << "no error";
    } catch (const UsageError& error) {
        EXPECT_EQ(error.line(), GetParam().Line) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CsvMalformed, ::testing::ValuesIn(MalformedCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(CsvUtf8, BadBytesAreFoundWithTheirLine)
{
    struct Case {
        std::string Text;
        long Line;  // 0: well formed
    };
    const Case cases[] = {
        {"花键,σp,[τ]\n", 0},
        {"\xF0\x9F\x94\xA9 bolt\n", 0},
        {"a\nb\n\xFF\n", 3},
        {"a\r\nb\r\n\x80\n", 3},
        {"\xC0\x80", 1},              // an overlong NUL
        {"a\n\xED\xA0\x80", 2},       // a surrogate
        {"\xF4\x90\x80\x80", 1},      // beyond U+10FFFF
        {"a\n\xE8\x8A", 2},           // cut short at the end
        {"a\n\xE8\x8A,1\n", 2},       // cut short before a comma
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        if (c.Line == 0) {
            EXPECT_NO_THROW(RequireUtf8(c.Text));
            continue;
        }
        try {
            RequireUtf8(c.Text);
            ADD_FAILURE() << "no error";
        } catch (const UsageError& error) {
            EXPECT_EQ(error.line(), c.Line);
        }
    }
}

TEST(CsvBlank, EmptyCellsOnlyMakeABlankRecord)
{
    EXPECT_TRUE(IsBlankRecord({{""}, 1}));
    EXPECT_TRUE(IsBlankRecord({{"", "", ""}, 1}));
    EXPECT_FALSE(IsBlankRecord({{"", " "}, 1}));
    EXPECT_FALSE(IsBlankRecord({{"", "0"}, 1}));
}

TEST(CsvWrite, QuotesOnlyWhereNeededAndReadsBack)
{
    const std::vector<std::string> cells{"plain", "a,b", "say \"hi\"", "two\nlines", "", "cr\r", " blanks ", "花键"};
    std::string out;
    CsvWriter writer(out);
    for (const std::string& cell : cells)
        writer.cell(cell);
    writer.endRecord();
    EXPECT_EQ(out, "plain,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",,\"cr\r\", blanks ,花键\n");
    EXPECT_EQ(ReadAll(out).Cells, Records{cells});
}

TEST(CsvWrite, NumbersAreTheShortestTextOfTheSingle)
{
    std::string out;
    CsvWriter writer(out);
    for (const float value : {89.95717F, 140.0F, 0.0F, -0.0F, 1e-45F, 3.4028235e38F, 0.7F, 1234567.0F})
        writer.number(value);
    writer.flag(true);
    writer.flag(false);
    writer.empties(2);
    writer.endRecord();
    EXPECT_EQ(out, "89.95717,140,0,-0,1e-45,3.4028235e+38,0.7,1234567,1,0,,\n");
}

}  // namespace
}  // namespace kestrova::cli
