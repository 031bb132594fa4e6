#include "cli/progressline.h"

#include <gtest/gtest.h>

namespace kestrova::cli {
namespace {

using namespace std::chrono_literals;
using Clock = ProgressLine::Clock;

TEST(ProgressLine, SilentForASecondThenRewrittenInPlace)
{
    const Clock::time_point start{};
    ProgressLine line(1000, start);
    EXPECT_EQ(line.update(10, 100, 0, 0, start + 900ms), "");
    EXPECT_EQ(line.clear(), "");
    // A quarter of the bytes in 2 s: about four times the rows, 6 s to go.
    EXPECT_EQ(line.update(5000, 250, 0, 0, start + 2s), "\r5000 rows of about 20000, 2500 rows/s, 6 s left\x1b[K");
    EXPECT_EQ(line.update(5001, 251, 0, 0, start + 2s + 100ms), "") << "rewritten at most five times a second";
    EXPECT_EQ(line.update(20000, 1000, 0, 0, start + 8s), "\r20000 rows, 2500 rows/s\x1b[K");
    EXPECT_EQ(line.clear(), "\r\x1b[K");
}

TEST(ProgressLine, AnInputOfUnknownSizeAndThePdfsSheets)
{
    const Clock::time_point start{};
    ProgressLine line(0, start);
    EXPECT_EQ(line.update(3000, 123456, 0, 0, start + 3s), "\r3000 rows, 1000 rows/s\x1b[K");
    EXPECT_EQ(line.update(3000, 123456, 0, 3000, start + 3s), "") << "the PDF's start, too soon to show";
    EXPECT_EQ(line.update(3000, 123456, 1000, 3000, start + 13s),
              "\r3000 rows, PDF sheet 1000 of 3000, 20 s left\x1b[K");
    EXPECT_EQ(line.update(3000, 123456, 2900, 3000, start + 73s),
              "\r3000 rows, PDF sheet 2900 of 3000, 2 s left\x1b[K");
}

// For a console that prints escape codes as they are: no escape code, a
// shorter line covers the longer one before with blanks, and the end leaves
// the line empty.
TEST(ProgressLine, BlanksWhereTheConsoleTakesNoEscapes)
{
    const Clock::time_point start{};
    ProgressLine line(1000, start, ProgressLine::Erase::Blanks);
    EXPECT_EQ(line.update(5000, 250, 0, 0, start + 2s), "\r5000 rows of about 20000, 2500 rows/s, 6 s left");
    EXPECT_EQ(line.update(20000, 1000, 0, 0, start + 8s), "\r20000 rows, 2500 rows/s" + std::string(24, ' '));
    EXPECT_EQ(line.clear(), "\r" + std::string(23, ' ') + "\r");
    EXPECT_EQ(line.clear(), "") << "nothing left to clear";
    EXPECT_EQ(line.update(20001, 1000, 0, 0, start + 9s), "\r20001 rows, 2222 rows/s") << "after a note, a line of its own";
}

}  // namespace
}  // namespace kestrova::cli
