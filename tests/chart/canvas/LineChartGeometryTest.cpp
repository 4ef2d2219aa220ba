// Line chart points, squares and percent texts, and the bands of marked points.
#include <gtest/gtest.h>

#include "LineChartGeometry.h"
#include "SeriesStub.h"

using namespace chartgeo;

namespace
{
// This plot gives a value axis with base 1499 and span 1000. A range of n indices splits its 1600
// inner units into n + 1 cells.
const wxRect kPlot(300, 400, 1601, 1200);

TEST(LineChartGeometry, WorkedExample)
{
    SeriesStub stub;
    stub.Add(0, {100, 200});
    // With the range 0..3 the cells are 400 wide, and index i's point lies at 300 + (i + 1) × 400
    // + 10. Value 100 of 0..200 is 50 %, so y = 1499 − 500 = 999. Each square starts 5 left of its
    // point and 10 above it. Series 1 and 2 hold no points, yet they still have empty entries.
    const LineChartShapes chart = ComputeLineChart(kPlot, IndexRange{0, 3}, stub.series, 0, 200, 0.999, true);
    EXPECT_EQ(10, chart.penWidth);
    const LineSeriesShapes& first = chart.series[0];
    ASSERT_EQ(2u, first.squares.size());
    EXPECT_EQ(wxRect(705, 989, 20, 20), first.squares[0]);
    EXPECT_EQ(wxRect(1105, 489, 20, 20), first.squares[1]);
    ASSERT_EQ(1u, first.lines.size());
    EXPECT_EQ(wxPoint(710, 999), first.lines[0].from);
    EXPECT_EQ(wxPoint(1110, 499), first.lines[0].to);
    ASSERT_EQ(2u, first.percentTexts.size());
    EXPECT_EQ("50%", first.percentTexts[0].text);
    EXPECT_EQ(wxPoint(710, 999), first.percentTexts[0].pos);
    EXPECT_EQ("100%", first.percentTexts[1].text);
    EXPECT_TRUE(chart.series[1].squares.empty());
    EXPECT_TRUE(chart.series[2].lines.empty());
}

struct PercentCase
{
    double value;
    const char* text;
    int y;
};

class PercentTextTest : public ::testing::TestWithParam<PercentCase>
{
};

TEST_P(PercentTextTest, RoundsToAWholePercent)
{
    const PercentCase c = GetParam();
    SeriesStub stub;
    stub.Add(0, {c.value});
    const LineChartShapes chart = ComputeLineChart(kPlot, IndexRange{0, 1}, stub.series, 0, 200, 0.999, true);
    ASSERT_EQ(1u, chart.series[0].percentTexts.size());
    EXPECT_EQ(c.text, chart.series[0].percentTexts[0].text);
    EXPECT_EQ(c.y, chart.series[0].percentTexts[0].pos.y);
}

// Each y is 1499 − percent × 10. For example, 99.2 of 200 is 49.6 %, which gives y 1003 and the
// text "50%". Values below 0 or above the maximum keep their y outside the axis.
INSTANTIATE_TEST_SUITE_P(Percents, PercentTextTest,
                         ::testing::Values(PercentCase{0, "0%", 1499},       // on the grid line of title 1
                                           PercentCase{99.2, "50%", 1003},   // 49.6 %
                                           PercentCase{200, "100%", 499},
                                           PercentCase{-20, "-10%", 1599},   // not clipped
                                           PercentCase{250, "125%", 249}));

TEST(LineChartGeometry, PlainLineChartHasNoTexts)
{
    SeriesStub stub;
    stub.Add(0, {100, 200});
    const LineChartShapes chart = ComputeLineChart(kPlot, IndexRange{0, 3}, stub.series, 0, 200, 0.999, false);
    EXPECT_EQ(2u, chart.series[0].squares.size());
    EXPECT_TRUE(chart.series[0].percentTexts.empty());
}

TEST(LineChartGeometry, ShorterSeriesStopsAtItsLastPoint)
{
    SeriesStub stub;
    stub.Add(0, {10, 20}).Add(1, {10, 20, 30, 40}).Add(2, {50});
    // Each series ends at its own last point. A series never draws a line to an index where it has
    // no value.
    const LineChartShapes chart = ComputeLineChart(kPlot, IndexRange{0, 4}, stub.series, 0, 100, 0.999, false);
    EXPECT_EQ(2u, chart.series[0].squares.size());
    EXPECT_EQ(1u, chart.series[0].lines.size());
    EXPECT_EQ(4u, chart.series[1].squares.size());
    EXPECT_EQ(3u, chart.series[1].lines.size());
    // A single point: its square, no line.
    EXPECT_EQ(1u, chart.series[2].squares.size());
    EXPECT_TRUE(chart.series[2].lines.empty());
}

TEST(LineChartGeometry, PageRangeStartsWithoutALineFromOutside)
{
    SeriesStub stub;
    stub.Add(0, {10, 20, 30, 40, 50, 60});
    // The range's end is exclusive, so indices 3 and 4 are drawn with one line between them. No
    // line comes in from index 2.
    const LineChartShapes chart = ComputeLineChart(kPlot, IndexRange{3, 5}, stub.series, 0, 100, 0.999, false);
    ASSERT_EQ(2u, chart.series[0].squares.size());
    EXPECT_EQ(1u, chart.series[0].lines.size());
    // cell = 1600 / 3 = 533: index 3 stands in the first place of the page.
    EXPECT_EQ(300 + 533 + 10 - 5, chart.series[0].squares[0].x);
}

TEST(LineChartGeometry, EmptyRangeDrawsNothing)
{
    SeriesStub stub;
    stub.Add(0, {10, 20});
    // An empty range gives no squares and no lines even with the percent texts on.
    const LineChartShapes chart = ComputeLineChart(kPlot, IndexRange{2, 2}, stub.series, 0, 100, 0.999, true);
    for (const LineSeriesShapes& series : chart.series)
    {
        EXPECT_TRUE(series.squares.empty());
        EXPECT_TRUE(series.lines.empty());
    }
}

TEST(MarkBands, MarkedIndexCoversItsCell)
{
    SeriesStub stub;
    stub.Add(0, {100, 200, 50}).Mark(0, 1);
    const std::vector<wxRect> bands = ComputeMarkBands(kPlot, IndexRange{0, 3}, stub.series);
    ASSERT_EQ(1u, bands.size());
    // The band spans the plot's full height and one cell's width. It starts at 300 + 1 × 400 + 200
    // = 900.
    EXPECT_EQ(wxRect(900, 400, 400, 1200), bands[0]);
}

TEST(MarkBands, NoMarkNoBand)
{
    SeriesStub stub;
    stub.Add(0, {100, 200, 50});
    EXPECT_TRUE(ComputeMarkBands(kPlot, IndexRange{0, 3}, stub.series).empty());
}

TEST(MarkBands, MarkedInTwoSeriesGivesTheBandTwice)
{
    SeriesStub stub;
    stub.Add(0, {1, 2}).Add(1, {1, 2}).Mark(0, 0).Mark(1, 0);
    const std::vector<wxRect> bands = ComputeMarkBands(kPlot, IndexRange{0, 2}, stub.series);
    // Each series that marks the index adds its own band, and equal bands are not merged.
    ASSERT_EQ(2u, bands.size());
    EXPECT_EQ(bands[0], bands[1]);
}

TEST(MarkBands, NextPagesFirstPointShowsAtThisPagesEnd)
{
    SeriesStub stub;
    stub.Add(0, {1, 2, 3, 4, 5, 6}).Mark(0, 3);
    // Page 0..3: index 3 belongs to the next page, its band is drawn here too.
    const std::vector<wxRect> bands = ComputeMarkBands(kPlot, IndexRange{0, 3}, stub.series);
    ASSERT_EQ(1u, bands.size());
    EXPECT_EQ(300 + 3 * 400 + 200, bands[0].x);
}

// The range reaches index 3 but the series ends at index 2. Only index 2's band is drawn, and
// nothing is read at index 3.
TEST(MarkBands, EndOfTheWholeRangeDoesNotReadPastTheSeries)
{
    SeriesStub stub;
    stub.Add(0, {1, 2, 3}).Mark(0, 2);
    const std::vector<wxRect> bands = ComputeMarkBands(kPlot, IndexRange{0, 3}, stub.series);
    ASSERT_EQ(1u, bands.size());
    EXPECT_EQ(300 + 2 * 400 + 200, bands[0].x);
}
}
