// Bar rectangles and the faces of the 3D bars.
#include <gtest/gtest.h>

#include <algorithm>

#include "BarChartGeometry.h"
#include "SeriesStub.h"

using namespace chartgeo;

namespace
{
// Bars end at 1499, 100 above the X axis, and the full value range spans 1000. So a value of 100
// on 0 to 200 is 500 tall with its top at 999.
const wxRect kPlot(300, 400, 1601, 1200);

struct BarCase
{
    int series;
    unsigned index;
    wxRect front;
};

class WorkedBars : public ::testing::TestWithParam<BarCase>
{
protected:
    static std::vector<BarShape> Bars(bool withDepth)
    {
        SeriesStub stub;
        // Series 0 has two values and series 1 and 2 have one each, so index 0 gets three bars and
        // index 1 gets only series 0's bar.
        stub.Add(0, {100, 0}).Add(1, {200}).Add(2, {50});
        return ComputeBars(kPlot, IndexRange{0, 3}, stub.series, 0, 200, withDepth);
    }
};

TEST_P(WorkedBars, FrontRectangle)
{
    const BarCase c = GetParam();
    // The front rectangle is the same with and without depth; only hasDepth follows the flag.
    for (bool withDepth : {false, true})
    {
        const std::vector<BarShape> bars = Bars(withDepth);
        ASSERT_EQ(4u, bars.size());
        const auto found = std::find_if(bars.begin(), bars.end(), [&](const BarShape& bar) {
            return bar.series == c.series && bar.front.x == c.front.x;
        });
        ASSERT_NE(bars.end(), found);
        EXPECT_EQ(c.front, found->front);
        EXPECT_EQ(withDepth, found->hasDepth);
    }
}

// A cell is 1600 / 4 = 400 and a bar a quarter of that, 100 wide. Index 0 is centred at 700, so
// series 0 starts at 700 - 100 + 5 = 605 and series 1 and 2 follow at 705 and 805.
INSTANTIATE_TEST_SUITE_P(Bars, WorkedBars,
                         ::testing::Values(BarCase{0, 0, wxRect(605, 999, 100, 500)},
                                           BarCase{1, 0, wxRect(705, 499, 100, 1000)},
                                           BarCase{2, 0, wxRect(805, 1249, 100, 250)},
                                           // the lower end of the axis: 10 units tall
                                           BarCase{0, 1, wxRect(1005, 1489, 100, 10)}));

TEST(BarChartGeometry, SeriesAreDrawnOneAfterAnother)
{
    SeriesStub stub;
    stub.Add(0, {100, 0}).Add(1, {200}).Add(2, {50});
    const std::vector<BarShape> bars = ComputeBars(kPlot, IndexRange{0, 3}, stub.series, 0, 200, false);
    std::vector<int> order;
    for (const BarShape& bar : bars)
        order.push_back(bar.series);
    // Bars come grouped by series: every index of one series comes before the next series.
    EXPECT_EQ((std::vector<int>{0, 0, 1, 2}), order);
}

TEST(BarChartGeometry, FacesOfTheFirst3DBar)
{
    SeriesStub stub;
    stub.Add(0, {100});
    const std::vector<BarShape> bars = ComputeBars(kPlot, IndexRange{0, 3}, stub.series, 0, 200, true);
    ASSERT_EQ(1u, bars.size());
    // The top face starts one left of the front, at 604, is offset 30 right and 30 up, and ends at
    // 704, the front's right edge 605 + 100 - 1. The side face drops from that edge to 1499 with
    // the same offset.
    const std::array<wxPoint, 4> top = {wxPoint(604, 999), wxPoint(634, 969), wxPoint(734, 969), wxPoint(704, 999)};
    const std::array<wxPoint, 4> side = {wxPoint(704, 999), wxPoint(734, 969), wxPoint(734, 1469),
                                         wxPoint(704, 1499)};
    EXPECT_EQ(top, bars[0].topFace);
    EXPECT_EQ(side, bars[0].sideFace);
}

TEST(BarChartGeometry, MissingSeriesKeepsItsPlace)
{
    SeriesStub stub;
    stub.Add(0, {100}).Add(2, {100});
    const std::vector<BarShape> bars = ComputeBars(kPlot, IndexRange{0, 1}, stub.series, 0, 200, false);
    ASSERT_EQ(2u, bars.size());
    // cell = 1600 / 2 = 800, bar width 200: series 0 left of c, series 2 one bar right of c.
    EXPECT_EQ(300 + 5 + 800 - 200, bars[0].front.x);
    // Series 2 keeps the third series' slot, so the absent series 1 leaves a gap of one bar.
    EXPECT_EQ(300 + 5 + 800 + 200, bars[1].front.x);
}

TEST(BarChartGeometry, ManyIndicesOnANarrowPlotGiveBarsOfNoWidth)
{
    SeriesStub stub;
    stub.Add(0, std::vector<double>(500, 10.0));
    // A cell of 1600 / 501 is about 3.2, and a quarter of it is under one unit. So every front is
    // 0 wide, yet all 500 bars are still produced.
    const std::vector<BarShape> bars = ComputeBars(kPlot, IndexRange{0, 500}, stub.series, 0, 200, true);
    ASSERT_EQ(500u, bars.size());
    for (const BarShape& bar : bars)
        EXPECT_EQ(0, bar.front.width);
}

TEST(BarChartGeometry, BarsRiseFromTheLowerEndNotFromZero)
{
    SeriesStub stub;
    stub.Add(0, {0, -50});
    const std::vector<BarShape> bars = ComputeBars(kPlot, IndexRange{0, 2}, stub.series, -50, 150, false);
    ASSERT_EQ(2u, bars.size());
    // With a range of -50 to 150, value 0 is 50 above the lower end, and 50 / 200 of 1000 gives
    // 250.
    EXPECT_EQ(250, bars[0].front.height);   // a quarter of the range
    EXPECT_EQ(10, bars[1].front.height);    // the minimum
}

TEST(BarChartGeometry, EmptyRangeDrawsNothing)
{
    SeriesStub stub;
    stub.Add(0, {1, 2});
    // A range whose start equals its end yields no bars even though the series has values.
    EXPECT_TRUE(ComputeBars(kPlot, IndexRange{2, 2}, stub.series, 0, 10, false).empty());
}
}
