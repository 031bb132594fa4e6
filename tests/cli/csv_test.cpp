#include "jobs/csvreader.h"
#include "jobs/csvwriter.h"
#include "jobs/textdecoder.h"
#include "jobs/usageerror.h"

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

// Hands a text over a few bytes at a time, as a pipe may: every cut falls
// somewhere, inside quotes, between CR and LF, inside a character.
class Trickle : public TextSource {
public:
    Trickle(std::string text, std::size_t step) : m_text(std::move(text)), m_step(step) {}
    bool more(std::string& text) override
    {
        if (m_pos >= m_text.size())
            return false;
        text += m_text.substr(m_pos, m_step);
        m_pos += m_step;
        return true;
    }

private:
    std::string m_text;
    std::size_t m_step;
    std::size_t m_pos = 0;
};

Read ReadFrom(CsvReader& reader)
{
    Read read;
    CsvRecord record;
    while (reader.next(record)) {
        read.Cells.emplace_back(record.Cells.begin(), record.Cells.end());
        read.Lines.push_back(record.Line);
    }
    return read;
}

Read ReadAll(const std::string& text)
{
    CsvReader reader(text);
    return ReadFrom(reader);
}

Read ReadTrickled(const std::string& text, std::size_t step)
{
    Trickle source(text, step);
    CsvReader reader(source);
    return ReadFrom(reader);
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
    {"SemicolonHeader", "a;b\n1;\"2;3\"\n", {{"a", "b"}, {"1", "2;3"}}, {1, 2}},
    {"TabHeader", "a\tb\n1,5\t2\n", {{"a", "b"}, {"1,5", "2"}}, {1, 2}},
    {"CommaWinsOverSemicolon", "a,b;c\n1;2,3\n", {{"a", "b;c"}, {"1;2", "3"}}, {1, 2}},
    {"OneColumnStaysComma", "a\n1;2\n", {{"a"}, {"1;2"}}, {1, 2}},
};

class CsvRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(CsvRead, CellsAndLines)
{
    const Read read = ReadAll(GetParam().Text);
    EXPECT_EQ(read.Cells, GetParam().Expected);
    EXPECT_EQ(read.Lines, GetParam().Lines);
}

TEST_P(CsvRead, AnyCutOfTheInputReadsTheSame)
{
    for (const std::size_t step : {1, 2, 3, 5}) {
        SCOPED_TRACE(step);
        const Read read = ReadTrickled(GetParam().Text, step);
        EXPECT_EQ(read.Cells, GetParam().Expected);
        EXPECT_EQ(read.Lines, GetParam().Lines);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CsvRead, ::testing::ValuesIn(ReadCases),
                         [](const auto& info) { return std::string(info.param.Name); });

struct MalformedCase {
    const char* Name;
    std::string Text;
    long Line;
};

// Faults whose record cannot be told from the next: the table is unusable.
const MalformedCase MalformedCases[] = {
    {"QuoteNeverClosed", "a,b\n1,2\n\"open,1\n2,3\n", 3},
    {"TextAfterQuoteOnItsSecondLine", "a,b\n\"1\n2\"x,3\n", 3},
    {"StrayQuoteBeforeACellOverLines", "a,b\nx\"y,\"1\n2\"\n", 2},
};

class CsvMalformed : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(CsvMalformed, ThrowsWithTheLine)
{
    for (const std::size_t step : {std::size_t{1}, GetParam().Text.size()}) {
        try {
            ReadTrickled(GetParam().Text, step);
            ADD_FAILURE() << "no error";
        } catch (const UsageError& error) {
            EXPECT_EQ(error.line(), GetParam().Line) << error.what();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CsvMalformed, ::testing::ValuesIn(MalformedCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(CsvFaultyRecord, AStrayQuoteOnOneLineSpoilsOnlyItsRecord)
{
    struct Case {
        std::string Line;
        std::vector<std::string> Cells;  // read leniently
        const char* Fault;
    };
    const Case cases[] = {
        {"3,x\"y", {"3", "x\"y"}, "a double quote inside a cell that does not start with one"},
        {"\"x\"y,1", {"xy", "1"}, "text after the closing quote of a cell"},
        {"Flat \"big\",1", {"Flat \"big\"", "1"}, "a double quote inside a cell that does not start with one"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Line);
        CsvReader reader("a,b\n" + c.Line + "\n5,6\n");
        CsvRecord record;
        ASSERT_TRUE(reader.next(record));
        EXPECT_TRUE(record.Fault.empty());
        ASSERT_TRUE(reader.next(record));
        EXPECT_EQ(record.Line, 2);
        EXPECT_EQ(record.Fault, c.Fault);
        EXPECT_EQ(std::vector<std::string>(record.Cells.begin(), record.Cells.end()), c.Cells);
        ASSERT_TRUE(reader.next(record));
        EXPECT_TRUE(record.Fault.empty());
        EXPECT_EQ(record.Line, 3);
    }
}

// Zero bytes without a line end (/dev/zero as the table) must not take all
// the memory there is.
TEST(CsvReaderLimit, AnEndlessRecordIsRefused)
{
    class Zeros : public TextSource {
    public:
        bool more(std::string& text) override
        {
            text.append(std::size_t{1} << 16, '\0');
            return true;
        }
    } zeros;
    CsvReader reader(zeros);
    CsvRecord record;
    try {
        reader.next(record);
        FAIL() << "no error";
    } catch (const UsageError& error) {
        EXPECT_EQ(error.line(), 1);
    }
}

TEST(TextDecoding, Utf8OrElseGb18030WithTheLineOfABadByte)
{
    struct Case {
        std::string Text;
        std::string Decoded;  // empty: refused
        bool Gb18030;
        long Line;  // of a refusal
    };
    const Case cases[] = {
        {"花键,σp,[τ]\n", "花键,σp,[τ]\n", false, 0},
        {"\xF0\x9F\x94\xA9 bolt\n", "\xF0\x9F\x94\xA9 bolt\n", false, 0},
        // 扭矩,直径 as a Chinese Windows spreadsheet saves it; its first pair
        // (C5 A4) is UTF-8 too, the whole is not.
        {"Name,\xC5\xA4\xBE\xD8\n\xBC\xFC,1\n", "Name,扭矩\n键,1\n", true, 0},
        {"a\r\nb\r\n\xD6\xD0\n", "a\r\nb\r\n中\n", true, 0},
        {"a\nb\n\xFF\n", "", false, 3},
        {"a\n\xED\xA0\x80", "", false, 2},      // a surrogate, and no GB18030
        {"a\n\xE8\x8A,1\n", "a\n鑺,1\n", true, 0}, // UTF-8 cut short, but GB18030
        {"a\n\xE8\x8A", "a\n鑺", true, 0},
        {"a\n\xE8", "", false, 2},                // cut short in both
        {"\xD6\xD0\n\n\x81\n", "", true, 3},     // GB18030, then a lone lead byte
        // 注 and 前一 are UTF-8 too (Hebrew, Latin and Cyrillic letters): of
        // the two readings only GB18030 is Chinese.
        {"\xD7\xA2,Torque\n\xC7\xB0\xD2\xBB,1\n", "注,Torque\n前一,1\n", true, 0},
        // Greek beside ASCII is an engineer's UTF-8, whatever GB18030 makes of it.
        {"Name,[\xCF\x83p]\n", "Name,[σp]\n", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        for (const std::size_t step : {std::size_t{1}, c.Text.size()}) {
            TextDecoder decoder;
            std::string out;
            try {
                for (std::size_t pos = 0; pos < c.Text.size(); pos += step)
                    decoder.decode(std::string_view(c.Text).substr(pos, step), out);
                decoder.finish(out);
                EXPECT_EQ(out, c.Decoded);
                EXPECT_EQ(decoder.readAsGb18030(), c.Gb18030);
            } catch (const UsageError& error) {
                EXPECT_TRUE(c.Decoded.empty()) << error.what();
                EXPECT_EQ(error.line(), c.Line) << error.what();
            }
        }
    }
}

// The byte order mark of UTF-16 makes a table UTF-16, in either byte order,
// however the bytes are cut; characters beyond the first plane come as
// pairs, and a half pair is refused with its line.
TEST(TextDecoding, Utf16WithAByteOrderMark)
{
    const auto utf16 = [](std::u16string_view text, bool little) {
        std::string bytes = little ? "\xFF\xFE" : "\xFE\xFF";
        for (const char16_t unit : text) {
            const char low = static_cast<char>(unit & 0xFF);
            const char high = static_cast<char>(unit >> 8);
            bytes += little ? std::string{low, high} : std::string{high, low};
        }
        return bytes;
    };
    struct Case {
        std::u16string Text;
        std::string Decoded;  // empty: refused
        long Line;            // of a refusal
    };
    const Case cases[] = {
        {u"名称\tTorque\r\n键1\t202\r\n", "名称\tTorque\r\n键1\t202\r\n", 0},
        {u"\U0001F529 bolt\n", "\xF0\x9F\x94\xA9 bolt\n", 0},
        {u"a\nb\n\xDC00\n", "", 3},
        {u"a\r\n\xD800x\n", "", 2},
    };
    for (const Case& c : cases)
        for (const bool little : {true, false}) {
            const std::string bytes = utf16(c.Text, little);
            SCOPED_TRACE(bytes);
            for (const std::size_t step : {std::size_t{1}, std::size_t{3}, bytes.size()}) {
                TextDecoder decoder;
                std::string out;
                try {
                    for (std::size_t pos = 0; pos < bytes.size(); pos += step)
                        decoder.decode(std::string_view(bytes).substr(pos, step), out);
                    decoder.finish(out);
                    EXPECT_EQ(out, c.Decoded);
                    EXPECT_STREQ(decoder.note(), Utf16Note);
                } catch (const UsageError& error) {
                    EXPECT_TRUE(c.Decoded.empty()) << error.what();
                    EXPECT_EQ(error.line(), c.Line) << error.what();
                }
            }
        }
    // An odd byte at the end is half a character.
    TextDecoder decoder;
    std::string out;
    decoder.decode(std::string_view("\xFF\xFE" "a\0b", 5), out);
    EXPECT_THROW(decoder.finish(out), UsageError);
}

// The encoding the user names is the one read, and is not said again.
TEST(TextDecoding, TheUsersEncodingIsRead)
{
    struct Case {
        TextEncoding Encoding;
        std::string Bytes;
        std::string Decoded;  // empty: refused
    };
    const Case cases[] = {
        {TextEncoding::Utf16, std::string("T\0a\0b\0\n\0", 8), "Tab\n"},
        {TextEncoding::Utf16, std::string("\xFE\xFF\0T", 4), "T"},
        {TextEncoding::Utf8, "\xD7\xA2,1\n", "\xD7\xA2,1\n"},
        {TextEncoding::Utf8, "\xD6\xD0\n", ""},
        {TextEncoding::Gb18030, "\xD7\xA2,1\n", "注,1\n"},
        {TextEncoding::Gb18030, "花", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Bytes);
        TextDecoder decoder(c.Encoding);
        std::string out;
        try {
            decoder.decode(c.Bytes, out);
            decoder.finish(out);
            EXPECT_EQ(out, c.Decoded);
        } catch (const UsageError& error) {
            EXPECT_TRUE(c.Decoded.empty()) << error.what();
        }
        EXPECT_EQ(decoder.note(), nullptr);
    }
}

TEST(CsvBlank, EmptyCellsOnlyMakeABlankRecord)
{
    EXPECT_TRUE(IsBlankRecord({{""}, 1, ""}));
    EXPECT_TRUE(IsBlankRecord({{"", "", ""}, 1, ""}));
    EXPECT_FALSE(IsBlankRecord({{"", " "}, 1, ""}));
    EXPECT_FALSE(IsBlankRecord({{"", "0"}, 1, ""}));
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

TEST(CsvWrite, MarginsHaveThreeDecimalsNeverAnExponent)
{
    std::string out;
    CsvWriter writer(out);
    for (const double value : {6.47878e-05, 89.7778, 0.0005, 1e12, 0.0, 225.0})
        writer.margin(value, Rounding::Nearest);
    writer.endRecord();
    EXPECT_EQ(out, "0.000,89.778,0.001,1000000000000.000,0.000,225.000\n");
}

// At a boundary the column must not promise more than the joint has: a
// utilisation just over 100 % reads over it, a largest torque just under
// the given one reads under it, with three decimals still.
TEST(CsvWrite, MarginsRoundOnTheSafeSide)
{
    struct Case {
        double Value;
        Rounding Way;
        const char* Text;
    };
    for (const Case& c : {Case{100.0002, Rounding::Up, "100.001"}, Case{100.0002, Rounding::Nearest, "100.000"},
                          Case{224.9996, Rounding::Down, "224.999"}, Case{0.99994, Rounding::Down, "0.999"},
                          Case{25.0001, Rounding::Up, "25.001"}, Case{89.7778, Rounding::Up, "89.778"},
                          Case{6.47878e-05, Rounding::Up, "0.001"}}) {
        std::string out;
        CsvWriter writer(out);
        writer.margin(c.Value, c.Way);
        writer.endRecord();
        EXPECT_EQ(out, std::string(c.Text) + "\n") << c.Value;
    }
}

TEST(CsvWrite, TheTablesSeparatorAndASpreadsheetsLineEnd)
{
    std::string out;
    CsvWriter writer(out, ';', "\r\n");
    for (const char* cell : {"a;b", "1,5", "x"})
        writer.cell(cell);
    writer.endRecord();
    EXPECT_EQ(out, "\"a;b\";1,5;x\r\n");
}

// A header cell holding another separator than the table's is quoted, so
// that the table reads back with its own; other cells keep a decimal comma
// bare.
TEST(CsvWrite, AHeaderCellWithAnotherSeparatorIsQuoted)
{
    std::string out;
    CsvWriter writer(out, ';');
    for (const char* name : {"a,b", "c\td", "Torque"})
        writer.headerCell(name);
    writer.endRecord();
    for (const char* cell : {"1,5", "x", "2"})
        writer.cell(cell);
    writer.endRecord();
    EXPECT_EQ(out, "\"a,b\";\"c\td\";Torque\n1,5;x;2\n");
    EXPECT_EQ(ReadAll(out).Cells, (Records{{"a,b", "c\td", "Torque"}, {"1,5", "x", "2"}}));
    // Also behind a first cell: read with commas the quote would be stray.
    out.clear();
    CsvWriter second(out, ';');
    for (const char* name : {"x", "a,b", "Torque"})
        second.headerCell(name);
    second.endRecord();
    EXPECT_EQ(out, "x;\"a,b\";Torque\n");
    EXPECT_EQ(ReadAll(out).Cells, (Records{{"x", "a,b", "Torque"}}));
}

// For a spreadsheet, a cell it would evaluate as a formula is written as
// text, with an apostrophe before it inside any quotes; a number keeps its
// sign, and every other cell stays as it is. Without that, every cell is
// written byte for byte.
TEST(CsvWrite, ASpreadsheetGetsFormulasAsText)
{
    struct Case {
        const char* Cell;
        const char* ForSpreadsheet;
        const char* AsGiven;
    };
    const Case cases[] = {
        {"=1+1", "'=1+1", "=1+1"},
        {"=HYPERLINK(\"http://example.com\",\"go\")", "\"'=HYPERLINK(\"\"http://example.com\"\",\"\"go\"\")\"",
         "\"=HYPERLINK(\"\"http://example.com\"\",\"\"go\"\")\""},
        {"-A1", "'-A1", "-A1"},
        {"@SUM(A1:A9)", "'@SUM(A1:A9)", "@SUM(A1:A9)"},
        {"+x", "'+x", "+x"},
        {"-", "'-", "-"},
        {"+", "'+", "+"},
        {"\t=1+1", "'\t=1+1", "\t=1+1"},
        {"\r=1+1", "\"'\r=1+1\"", "\"\r=1+1\""},
        {"-1+1", "'-1+1", "-1+1"},
        {"-1e", "'-1e", "-1e"},
        {"-.", "'-.", "-."},
        {"-5", "-5", "-5"},
        {"+3.2", "+3.2", "+3.2"},
        {"-1e3", "-1e3", "-1e3"},
        {"-1E+03", "-1E+03", "-1E+03"},
        {"-.5", "-.5", "-.5"},
        {"-5.", "-5.", "-5."},
        {"-0,5", "\"-0,5\"", "\"-0,5\""},
        {"1+1", "1+1", "1+1"},
        {"a=b", "a=b", "a=b"},
        {"'=1+1", "'=1+1", "'=1+1"},
        {" =1+1", " =1+1", " =1+1"},
        {"", "", ""},
        {"花键", "花键", "花键"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Cell);
        std::string guarded;
        CsvWriter spreadsheet(guarded, ',', "\r\n", CellText::ForSpreadsheet);
        spreadsheet.cell(c.Cell);
        spreadsheet.endRecord();
        EXPECT_EQ(guarded, std::string(c.ForSpreadsheet) + "\r\n");
        std::string plain;
        CsvWriter asGiven(plain);
        asGiven.cell(c.Cell);
        asGiven.endRecord();
        EXPECT_EQ(plain, std::string(c.AsGiven) + "\n");
    }
}

}  // namespace
}  // namespace kestrova::cli
