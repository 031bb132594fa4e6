// Joints right at their allowable stress, torque by torque a single's step
// apart: the table's LargestTorque and ShortestLength read against the row's
// T and l as its verdict does, as the sheet's margins do, with the tie's
// digits where single rounding alone decides.
#include "outputtable.h"

#include "jobs/jobdefinition.h"
#include "jobs/tablerun.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>

namespace kestrova::cli {
namespace {

using testing::OutputTable;

struct BoundaryCase {
    const char* Job;
    const char* Form;
    const char* Length;
};

void PrintTo(const BoundaryCase& c, std::ostream* os)
{
    *os << c.Job << " " << c.Form << " l = " << c.Length;
}

std::string SingleText(float value)
{
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

OutputTable Rows(const BoundaryCase& c, const std::string& torques)
{
    TableOptions options;
    options.Defaults = true;
    return OutputTable(RunTable(*JobNamed(c.Job), "Form,WorkingLength,Torque\n" + torques, options).Csv);
}

std::string Row(const BoundaryCase& c, float torque)
{
    return std::string(c.Form) + "," + c.Length + "," + SingleText(torque) + "\n";
}

int Decimals(const std::string& number)
{
    const std::size_t point = number.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(number.size() - point - 1);
}

// The largest torque that passes, halving between the bit patterns of two
// positive singles (their order is the order of the values).
float LargestPassingTorque(const BoundaryCase& c)
{
    std::uint32_t low = std::bit_cast<std::uint32_t>(1e-3F);
    std::uint32_t high = std::bit_cast<std::uint32_t>(1e7F);
    while (high - low > 1) {
        const std::uint32_t middle = low + (high - low) / 2;
        const bool passes = Rows(c, Row(c, std::bit_cast<float>(middle))).cell(0, "Verdict") == "Sufficient";
        (passes ? low : high) = middle;
    }
    return std::bit_cast<float>(low);
}

class MarginColumnsAtTheBoundary : public ::testing::TestWithParam<BoundaryCase> {};

TEST_P(MarginColumnsAtTheBoundary, ReadAsTheVerdict)
{
    const BoundaryCase& c = GetParam();
    const std::uint32_t boundary = std::bit_cast<std::uint32_t>(LargestPassingTorque(c));
    std::string torques;
    for (std::uint32_t bits = boundary - 40; bits <= boundary + 40; ++bits)
        torques += Row(c, std::bit_cast<float>(bits));
    const OutputTable out = Rows(c, torques);
    const double length = std::strtod(c.Length, nullptr);
    ASSERT_EQ(out.rows(), 81U);
    int ties = 0;
    for (std::size_t i = 0; i < out.rows(); ++i) {
        const bool passes = out.cell(i, "Verdict") == "Sufficient";
        const double torque = std::strtod(out.cell(i, "Torque").c_str(), nullptr);
        const double largest = std::strtod(out.cell(i, "LargestTorque").c_str(), nullptr);
        const double shortest = std::strtod(out.cell(i, "ShortestLength").c_str(), nullptr);
        const std::string tmax = out.cell(i, "LargestTorque");
        const std::string lmin = out.cell(i, "ShortestLength");
        // At a tie the figure keeps the digits that show it on the far side
        // of its limit, as the sheet's 临界 line does.
        if (Decimals(tmax) <= 3) {
            EXPECT_EQ(largest >= torque, passes) << "T = " << out.cell(i, "Torque") << ", Tmax " << tmax;
        }
        if (Decimals(lmin) <= 3) {
            EXPECT_EQ(shortest <= length, passes) << "T = " << out.cell(i, "Torque") << ", lmin " << lmin;
        }
        ties += (Decimals(tmax) > 3) + (Decimals(lmin) > 3);
    }
    RecordProperty("ties", ties);
}

INSTANTIATE_TEST_SUITE_P(Joints, MarginColumnsAtTheBoundary,
                         ::testing::Values(BoundaryCase{"spline", "Involute", "30"},
                                           BoundaryCase{"spline", "Rectangular", "30.1"},
                                           BoundaryCase{"spline", "Involute", "47.3"},
                                           BoundaryCase{"key", "Flat", "30"},
                                           BoundaryCase{"key", "Taper", "30.1"},
                                           BoundaryCase{"key", "Tangential", "47.3"},
                                           BoundaryCase{"key", "Woodruff", "30"}),
                         [](const auto& info) {
                             std::string name = std::string(info.param.Job) + info.param.Form + info.param.Length;
                             for (char& ch : name)
                                 if (ch == '.')
                                     ch = '_';
                             return name;
                         });

}  // namespace
}  // namespace kestrova::cli
