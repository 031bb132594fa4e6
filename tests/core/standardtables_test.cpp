// Every row of the standard tables against the readings of the public sources
// recorded beside it: a row value stands only where two sources agree on it,
// and a reading marked as a discrepancy really differs from the row.

#include "core/standards/keyallowables.h"
#include "calculations/key/keytables.h"
#include "core/standards/preferrednumbers.h"
#include "core/standards/shaftallowables.h"
#include "core/standards/splineallowables.h"
#include "calculations/spline/splinetable.h"
#include "calculations/spline/spline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace kestrova::standards {
namespace {

bool Given(float value)
{
    return !std::isnan(value);
}

struct KeywayField {
    const char* Name;
    float KeywayRow::*InRow;
    float KeywayReading::*InReading;
};

constexpr KeywayField KeywayFields[] = {
    {"b", &KeywayRow::Width, &KeywayReading::Width},
    {"h", &KeywayRow::Height, &KeywayReading::Height},
    {"t", &KeywayRow::ShaftDepth, &KeywayReading::ShaftDepth},
    {"+t", &KeywayRow::ShaftDepthUpper, &KeywayReading::ShaftDepthUpper},
    {"t1", &KeywayRow::HubDepth, &KeywayReading::HubDepth},
    {"+t1", &KeywayRow::HubDepthUpper, &KeywayReading::HubDepthUpper},
};

std::vector<KeywayReading> ReadingsOf(const KeywayRow& row)
{
    std::vector<KeywayReading> found;
    for (const KeywayReading& reading : KeywayReadings) {
        if (reading.DiameterUpTo == row.DiameterUpTo)
            found.push_back(reading);
    }
    return found;
}

TEST(KeywayTable, EveryValueStandsOnTwoAgreeingSourcesAndNoneContradictsIt)
{
    for (const KeywayRow& row : KeywayTable) {
        const std::vector<KeywayReading> readings = ReadingsOf(row);
        for (const KeywayField& field : KeywayFields) {
            SCOPED_TRACE(std::string("d <= ") + std::to_string(row.DiameterUpTo) + ", " + field.Name);
            std::set<Source> agreeing;
            for (const KeywayReading& reading : readings) {
                const float shown = reading.*field.InReading;
                if (!reading.Agrees || !Given(shown))
                    continue;
                agreeing.insert(reading.From);
                if (Given(row.*field.InRow)) {
                    EXPECT_EQ(shown, row.*field.InRow) << "source " << static_cast<int>(reading.From);
                }
            }
            if (Given(row.*field.InRow)) {
                EXPECT_GE(agreeing.size(), 2u);
            } else {
                EXPECT_LT(agreeing.size(), 2u) << "two sources agree, yet the row leaves the value out";
            }
        }
    }
}

TEST(KeywayTable, RecordedDiscrepanciesDifferFromTheRowTheyWereSettledAgainst)
{
    for (const KeywayReading& reading : KeywayReadings) {
        const auto row = std::find_if(KeywayTable.begin(), KeywayTable.end(),
                                      [&](const KeywayRow& r) { return r.DiameterUpTo == reading.DiameterUpTo; });
        ASSERT_NE(row, KeywayTable.end()) << "a reading for a row the table does not have";
        if (reading.Agrees)
            continue;
        const bool differs = std::any_of(std::begin(KeywayFields), std::end(KeywayFields), [&](const KeywayField& f) {
            return Given(reading.*f.InReading) && Given(row->*f.InRow) && reading.*f.InReading != row->*f.InRow;
        });
        EXPECT_TRUE(differs) << "d <= " << reading.DiameterUpTo;
    }
}

TEST(KeywayTable, RangesFollowOnWithoutGapsOrOverlaps)
{
    for (std::size_t i = 1; i < KeywayTable.size(); ++i) {
        EXPECT_EQ(KeywayTable[i].DiameterOver, KeywayTable[i - 1].DiameterUpTo);
        EXPECT_LT(KeywayTable[i].DiameterOver, KeywayTable[i].DiameterUpTo);
    }
}

TEST(KeyLengths, EveryRangeStandsOnTwoAgreeingSourcesAndEndsOnStandardLengths)
{
    for (const KeyLengthRange& range : KeyLengthRanges) {
        SCOPED_TRACE("b = " + std::to_string(range.Width));
        std::set<Source> agreeing;
        for (const KeyLengthReading& reading : KeyLengthReadings) {
            if (reading.Width != range.Width)
                continue;
            const bool same = reading.Shortest == range.Shortest && reading.Longest == range.Longest;
            EXPECT_EQ(same, reading.Agrees) << "source " << static_cast<int>(reading.From);
            if (reading.Agrees)
                agreeing.insert(reading.From);
        }
        EXPECT_GE(agreeing.size(), 2u);
        const auto listed = [](float length) {
            return std::find(KeyLengthSeries.begin(), KeyLengthSeries.end(), length) != KeyLengthSeries.end();
        };
        EXPECT_TRUE(listed(range.Shortest));
        EXPECT_TRUE(listed(range.Longest));
        const bool hasSection = std::any_of(KeywayTable.begin(), KeywayTable.end(), [&](const KeywayRow& row) {
            return row.Width == range.Width && row.Height == range.Height;
        });
        EXPECT_TRUE(hasSection) << "a length range for a section the keyway table does not have";
    }
}

TEST(KeyLengths, EveryStandardLengthIsListedByTwoSources)
{
    for (const float length : KeyLengthSeries) {
        int listedBy = 0;
        for (const LengthSeriesReading& reading : KeyLengthSeriesReadings) {
            const auto end = reading.Values.begin() + reading.Count;
            listedBy += std::find(reading.Values.begin(), end, length) != end;
        }
        EXPECT_GE(listedBy, 2) << "L = " << length;
    }
    for (const LengthSeriesReading& reading : KeyLengthSeriesReadings) {
        EXPECT_EQ(reading.Values.front(), reading.First);
        EXPECT_EQ(reading.Values[reading.Count - 1], reading.Last);
    }
}

// "8x56x65x10" read back as four numbers.
std::vector<float> ParseDesignation(std::string_view text)
{
    std::vector<float> numbers;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('x', start), text.size());
        float value = 0;
        const auto [ptr, ec] = std::from_chars(text.data() + start, text.data() + end, value);
        if (ec != std::errc() || ptr != text.data() + end)
            return {};
        numbers.push_back(value);
        start = end + 1;
    }
    return numbers;
}

TEST(RectSplineTable, EveryRowIsTheDesignationOfTwoSources)
{
    for (const RectSplineEntry& entry : RectSplineTable) {
        const RectSplineRow& row = entry.Row;
        const std::vector<float> expected{static_cast<float>(row.Teeth), row.MinorDiameter, row.MajorDiameter,
                                          row.KeyWidth};
        std::set<Source> listedBy;
        for (const SplineListing& listing : entry.Listings) {
            if (listing.Designation.empty())
                continue;
            EXPECT_EQ(ParseDesignation(listing.Designation), expected) << listing.Designation;
            listedBy.insert(listing.From);
        }
        EXPECT_GE(listedBy.size(), 2u) << row.MinorDiameter;
        EXPECT_GT(row.MajorDiameter, row.MinorDiameter);
        EXPECT_LT(row.KeyWidth, row.MinorDiameter);
    }
}

TEST(RectSplineTable, EachSeriesRisesByMinorDiameter)
{
    for (const SplineSeries series : {SplineSeries::Light, SplineSeries::Medium}) {
        float previous = 0;
        int rows = 0;
        for (const RectSplineEntry& entry : RectSplineTable) {
            if (entry.Row.Series != series)
                continue;
            EXPECT_GT(entry.Row.MinorDiameter, previous);
            previous = entry.Row.MinorDiameter;
            ++rows;
        }
        EXPECT_EQ(rows, series == SplineSeries::Light ? 15 : 20);
    }
}

TEST(PreferredNumbers, R40IsEverySourcesListAndRises)
{
    for (const R40Reading& reading : R40Readings)
        EXPECT_EQ(reading.Values, R40) << static_cast<int>(reading.From);
    EXPECT_TRUE(std::is_sorted(R40.begin(), R40.end()));
    EXPECT_EQ(std::adjacent_find(R40.begin(), R40.end()), R40.end());
}

bool SameLine(const KeyAllowableReading& reading, KeyJoint joint, HubMaterial hub, std::int16_t load)
{
    return reading.Joint == joint && reading.Hub == hub && reading.KeyLoadIndex == load;
}

TEST(KeyAllowables, EveryRangeIsShownByTwoSourcesAndContradictedByNone)
{
    for (const KeyAllowableRow& row : KeyAllowableRows) {
        SCOPED_TRACE("joint " + std::to_string(static_cast<int>(row.Joint)) + ", hub "
                     + std::to_string(static_cast<int>(row.Hub)) + ", load " + std::to_string(row.KeyLoadIndex));
        std::set<Source> agreeing;
        for (const KeyAllowableReading& reading : KeyAllowableReadings) {
            if (!SameLine(reading, row.Joint, row.Hub, row.KeyLoadIndex))
                continue;
            EXPECT_TRUE(reading.Shown == row.Range) << "source " << static_cast<int>(reading.From);
            agreeing.insert(reading.From);
        }
        EXPECT_GE(agreeing.size(), 2u);
        EXPECT_LE(row.Range.Lowest, row.Range.Highest);
        EXPECT_EQ(FindKeyAllowable(row.Joint, row.Hub, row.KeyLoadIndex), &row);
    }
}

TEST(KeyAllowables, NoLineLeftOutIsShownAlikeByTwoSources)
{
    for (const KeyAllowableReading& line : KeyAllowableReadings) {
        if (FindKeyAllowable(line.Joint, line.Hub, line.KeyLoadIndex) != nullptr)
            continue;
        std::set<Source> showingTheSame;
        for (const KeyAllowableReading& reading : KeyAllowableReadings) {
            if (SameLine(reading, line.Joint, line.Hub, line.KeyLoadIndex) && reading.Shown == line.Shown)
                showingTheSame.insert(reading.From);
        }
        EXPECT_LT(showingTheSame.size(), 2u) << "two sources agree, yet the row is left out: joint "
                                             << static_cast<int>(line.Joint) << ", hub "
                                             << static_cast<int>(line.Hub) << ", load " << line.KeyLoadIndex;
    }
}

TEST(SplineAllowables, EveryRangeIsShownByTwoSourcesAndContradictedByNone)
{
    for (const SplineAllowableRow& row : SplineAllowableRows) {
        SCOPED_TRACE("joint " + std::to_string(static_cast<int>(row.Joint)) + ", use " + std::to_string(row.SplineUseIndex)
                     + (row.HeatTreated ? ", heat-treated" : ""));
        std::set<Source> agreeing;
        for (const SplineAllowableReading& reading : SplineAllowableReadings) {
            if (reading.Joint != row.Joint || reading.SplineUseIndex != row.SplineUseIndex
                || reading.HeatTreated != row.HeatTreated)
                continue;
            EXPECT_TRUE(reading.Shown == row.Range) << "source " << static_cast<int>(reading.From);
            agreeing.insert(reading.From);
        }
        EXPECT_GE(agreeing.size(), 2u);
        EXPECT_EQ(FindSplineAllowable(row.Joint, row.SplineUseIndex, row.HeatTreated), &row);
    }
    EXPECT_EQ(FindSplineAllowable(SplineJoint::SlidingLoaded, 2, false), nullptr);
}

// The built-in spline table holds the upper end of each line, 0 where the
// table has none: it is one source's reading of the same table.
TEST(SplineAllowables, TheBuiltInTableHoldsTheUpperEnds)
{
    for (const std::int16_t conn : {0, 6, 12})
        for (const std::int16_t use : {1, 2, 3})
            for (const std::int16_t heat : {1, 2}) {
                const auto joint = conn == 0 ? SplineJoint::StaticJoint : conn == 6 ? SplineJoint::SlidingUnloaded
                                                                                : SplineJoint::SlidingLoaded;
                const SplineAllowableRow* row = FindSplineAllowable(joint, use, heat == 2);
                const int index = conn + 2 * (use - 1) + heat;
                EXPECT_EQ(static_cast<float>(SplineAllowTable[static_cast<std::size_t>(index)]),
                          row != nullptr ? row->Range.Highest : 0.0F)
                    << index;
            }
}

// A range of the shaft table stands where two sources show it alike and none
// shows it otherwise; no line left out has two sources that agree on it.
TEST(ShaftAllowables, EveryRangeIsShownByTwoSourcesAndContradictedByNone)
{
    for (const ShaftAllowableRow& row : ShaftAllowableRows) {
        SCOPED_TRACE("material " + std::to_string(static_cast<int>(row.Material)) + ", column "
                     + std::to_string(static_cast<int>(row.Quantity)));
        std::set<Source> agreeing;
        for (const ShaftAllowableReading& reading : ShaftAllowableReadings) {
            if (reading.Material != row.Material || reading.Quantity != row.Quantity)
                continue;
            EXPECT_TRUE(reading.Shown == row.Range) << "source " << static_cast<int>(reading.From);
            agreeing.insert(reading.From);
        }
        EXPECT_GE(agreeing.size(), 2u);
        EXPECT_LT(row.Range.Lowest, row.Range.Highest);
        EXPECT_EQ(FindShaftAllowable(row.Material, row.Quantity), &row);
    }
}

TEST(ShaftAllowables, NoLineLeftOutIsShownAlikeByTwoSources)
{
    for (const ShaftAllowableReading& line : ShaftAllowableReadings) {
        if (FindShaftAllowable(line.Material, line.Quantity) != nullptr)
            continue;
        std::set<Source> showingTheSame;
        for (const ShaftAllowableReading& reading : ShaftAllowableReadings) {
            if (reading.Material == line.Material && reading.Quantity == line.Quantity && reading.Shown == line.Shown)
                showingTheSame.insert(reading.From);
        }
        EXPECT_LT(showingTheSame.size(), 2u) << "two sources agree, yet the line is left out: material "
                                             << static_cast<int>(line.Material) << ", column "
                                             << static_cast<int>(line.Quantity);
    }
    // [τT] stands on one source only: none of its lines is built in.
    for (const ShaftMaterial material : {Q235A20, Q275And35, Steel45, Cr40Group})
        EXPECT_EQ(FindShaftAllowable(material, AllowTorsion), nullptr);
}

}  // namespace
}  // namespace kestrova::standards
