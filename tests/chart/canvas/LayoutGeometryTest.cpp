// Layout numbers of the canvas: plot rectangle, screen height, minimum size
// for the zoom, pie plot, user scale, index ranges and the plot-width step.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "AxesGeometry.h"
#include "ChartGeometry.h"

using namespace chartgeo;

namespace
{
TEST(LayoutGeometry, WorkedLayoutOnA96DpiScreen)
{
    AxisLayoutInput input;
    input.titleExtent = wxSize(300, 40);
    input.labelWidth = 200;
    input.pointCount = 20;
    input.ppiX = 96;
    const wxRect plot = AxisPlotRect(input);
    EXPECT_EQ(wxRect(1220, 312, 15600, 2184), plot);
    EXPECT_EQ(3276, ScreenPlotHeight(plot.height, 1000));
}

// The widest title that keeps the plot's left edge within half the surface,
// and one unit wider, which does not.
TEST(LayoutGeometry, TitlesKeepThePlotWithinHalfTheSurface)
{
    struct Case
    {
        int surface;
        int ppi;
        int widest;
    };
    // 44010: an A4 landscape page in the units a page is drawn in.
    const Case cases[] = {{2000, 96, 243}, {4000, 96, 500}, {2000, 600, 34}, {44010, 600, 804}, {100, 96, 0},
                          {99, 96, 0}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.widest, MaxTitleWidth(c.surface, c.ppi)) << c.surface << " at " << c.ppi;
        AxisLayoutInput input;
        input.ppiX = c.ppi;
        input.titleExtent = wxSize(c.widest, 40);
        EXPECT_LE(AxisPlotRect(input).x, std::max(50, c.surface / 2)) << c.surface;
        input.titleExtent.x = c.widest + 1;
        EXPECT_GT(AxisPlotRect(input).x, c.surface / 2) << c.surface;
    }
}

// On a page the plot runs from x to the page width - x - 100: the widest
// title a page allows leaves the plot more than its share, one unit wider
// leaves no more; as the layout measures the titles, and as the page draws
// them (in the plot's own units) whatever the layout's measure within its room.
TEST(LayoutGeometry, PageTitlesLeaveThePlotItsShare)
{
    struct Case
    {
        int page;
        double share;
        int widest;
        int widestDrawn;
    };
    // 44000: an A4 landscape page in the units a page is drawn in.
    const Case cases[] = {{44000, 0.5, 399, 8385}, {44000, 0.25, 600, 12616}, {44006, 0.25, 600, 12617},
                          {44000, 0, 802, 16846},  {20000, 0.5, 179, 3769},   {4000, 0.5, 33, 693},
                          {2000, 0.25, 23, 500},   {303, 0, 1, 39},           {304, 0, 1, 40}};
    for (const Case& c : cases)
    {
        const TitleRoom room = PageTitleRoom(c.page, kPageResolution, c.share);
        EXPECT_EQ(c.widest, room.measured) << c.page << " share " << c.share;
        EXPECT_EQ(c.widestDrawn, room.drawn) << c.page << " share " << c.share;
        const int kept = Trunc(c.share * c.page);
        const auto plotWidth = [&](int measured, int drawn) {
            AxisLayoutInput input;
            input.ppiX = kPageResolution;
            input.titleExtent = wxSize(measured, 40);
            input.drawnTitleWidth = drawn;
            return WidenPlot(AxisPlotRect(input).x, 0, c.page, true);
        };
        EXPECT_GT(plotWidth(room.measured, 0), kept) << c.page << " share " << c.share;
        EXPECT_LE(plotWidth(room.measured + 1, 0), kept) << c.page << " share " << c.share;
        for (int measured : {0, room.measured})
        {
            EXPECT_GT(plotWidth(measured, room.drawn), kept) << c.page << " share " << c.share;
            EXPECT_LE(plotWidth(measured, room.drawn + 1), kept) << c.page << " share " << c.share;
        }
    }
}

// The plot starts right of the titles by the layout's measure and by the
// width they are drawn in, whichever needs more; a title as drawn then ends
// left of the plot and starts on the page.
TEST(LayoutGeometry, PlotStartsRightOfTheTitlesAsDrawn)
{
    struct Case
    {
        int measured;
        int drawn;
        int plotX;
    };
    // 100 measured at 600 ppi: trunc(1.3 x 100 x 21) + 50 = 2780.
    const Case cases[] = {{100, 0, 2780},      {100, 2099, 2780},  {100, 2100, 2780}, {100, 2101, 2781},
                          {100, 30000, 39050}, {0, 1, 51},         {0, 0, 50},        {0, 8385, 10950},
                          {0, 20000, 26050},   {802, 8385, 21944}};
    for (const Case& c : cases)
    {
        AxisLayoutInput input;
        input.ppiX = kPageResolution;
        input.titleExtent = wxSize(c.measured, 40);
        input.drawnTitleWidth = c.drawn;
        const wxRect plot = AxisPlotRect(input);
        EXPECT_EQ(c.plotX, plot.x) << c.measured << " / " << c.drawn;

        const wxString titles[12];
        const TextMeasure drawnWidth = [&](const wxString&) { return wxSize(c.drawn, 40); };
        const AxesShapes axes = ComputeAxes(wxRect(plot.x, 400, 1601, 1200), IndexRange{0, 3}, 1, titles,
                                            [](unsigned) { return wxString("X"); }, drawnWidth);
        for (const LabelBox& title : axes.valueTitles)
        {
            // Right-aligned: the text ends at the box's right edge.
            EXPECT_LT(title.rect.GetRight(), plot.x) << c.measured << " / " << c.drawn;
            EXPECT_GE(title.rect.GetRight() + 1 - c.drawn, 0) << c.measured << " / " << c.drawn;
        }
    }
}

// A page too narrow for any title: nothing fits, and the plot never runs backwards.
TEST(LayoutGeometry, NarrowPagesHoldNoTitle)
{
    for (int page : {0, 99, 100, 150, 199, 200, 201})
    {
        for (double share : {0.0, 0.25, 0.5})
        {
            const TitleRoom room = PageTitleRoom(page, kPageResolution, share);
            EXPECT_EQ(0, room.measured) << page << " share " << share;
            EXPECT_EQ(0, room.drawn) << page << " share " << share;
            AxisLayoutInput input;
            input.ppiX = kPageResolution;
            EXPECT_GE(WidenPlot(AxisPlotRect(input).x, 0, page, true), 0) << page;
        }
    }
}

// A page is measured at its own scale and drawn at a far smaller one: its
// width counts many more drawn units than measured ones.
TEST(LayoutGeometry, PageWidthInDrawnUnits)
{
    struct Case
    {
        int width;
        double measuredScale;
        double drawnScale;
        int drawn;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {{2970, 0.5, 0.125, 11880}, {2970, 1, 1, 2970},    {7, 1, 2, 3},
                          {-7, 1, 2, -3},            {2970, 1, 0, 0},       {2970, 0, 1, 0},
                          {2970, 1, -0.5, 0},        {2970, nan, 1, 0},     {2970, 1, nan, 0},
                          {1 << 20, 1024, 1.0 / 1024, kCoordinateLimit}};
    for (const Case& c : cases)
        EXPECT_EQ(c.drawn, InDrawnUnits(c.width, c.measuredScale, c.drawnScale))
            << c.width << " at " << c.measuredScale << " / " << c.drawnScale;
}

TEST(LayoutGeometry, ScreenPlotIsAtLeastTheMinimumHeight)
{
    EXPECT_EQ(5000, ScreenPlotHeight(2184, 5000));
    EXPECT_EQ(3276, ScreenPlotHeight(2184, 3276));
}

TEST(LayoutGeometry, NoPointsGiveANoughtWidePlot)
{
    AxisLayoutInput input;
    input.titleExtent = wxSize(300, 40);
    input.labelWidth = 200;
    input.ppiX = 96;
    EXPECT_EQ(0, AxisPlotRect(input).width);
}

TEST(LayoutGeometry, MinimumSizeGrowsWithTheZoom)
{
    EXPECT_EQ(wxSize(1057, 1374), ZoomedMinSize(1000, 1000, 0.37));   // 1000*0.37/0.35 = 1057.1; 1057*1.3 = 1374.1
    const wxSize zoomedIn = ZoomedMinSize(1000, 1000, 0.37 * 1.1);
    EXPECT_EQ(1162, zoomedIn.x);
    EXPECT_EQ(1510, zoomedIn.y);   // trunc(1162 * 1.3)
}

TEST(LayoutGeometry, PiePlotLeavesATenthOnEverySide)
{
    // A control of 1001 x 501 logical units: right 1000, bottom 500.
    EXPECT_EQ(wxRect(100, 50, 801, 401), PiePlotRect(1000, 500));
}

TEST(LayoutGeometry, UserScaleFollowsTheZoomOnScreenOnly)
{
    const auto screen = ChartUserScale(wxSize(1000, 700), false, 0.37);
    ASSERT_TRUE(screen);
    EXPECT_NEAR(0.999, screen->x, 1e-9);
    EXPECT_NEAR(0.999, screen->y, 1e-9);
    const auto zoomed = ChartUserScale(wxSize(1000, 700), false, 0.37 * 1.1);
    ASSERT_TRUE(zoomed);
    EXPECT_NEAR(1.0989, zoomed->x, 1e-9);
    const auto page = ChartUserScale(wxSize(1000, 700), true, 0.37);
    ASSERT_TRUE(page);
    EXPECT_NEAR(0.0675, page->x, 1e-9);
    // trunc(2.7 * 7) / 7 = 18 / 7
    EXPECT_NEAR(18.0 / 7 * 0.37, ChartUserScale(wxSize(7, 7), false, 0.37)->x, 1e-12);
}

TEST(LayoutGeometry, SurfaceWithoutAreaHasNoScale)
{
    EXPECT_FALSE(ChartUserScale(wxSize(0, 700), false, 0.37));
    EXPECT_FALSE(ChartUserScale(wxSize(1000, 0), true, 0.37));
    EXPECT_FALSE(ChartUserScale(wxSize(-1, -1), false, 0.37));
}

struct RangeCase
{
    unsigned count, from, to;
    bool drawn;
    unsigned clampedTo;
};

class ClampRangeTest : public ::testing::TestWithParam<RangeCase>
{
};

TEST_P(ClampRangeTest, ClampsToThePoints)
{
    const RangeCase c = GetParam();
    const auto range = ClampRange(c.count, c.from, c.to);
    ASSERT_EQ(c.drawn, range.has_value());
    if (range)
    {
        EXPECT_EQ(c.from, range->from);
        EXPECT_EQ(c.clampedTo, range->to);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, ClampRangeTest,
    ::testing::Values(RangeCase{10, 0, 65535, true, 10},   // the screen's range
                      RangeCase{10, 3, 6, true, 6},        // a page inside the points
                      RangeCase{10, 10, 20, true, 10},     // from at the end: empty, yet laid out
                      RangeCase{10, 11, 20, false, 0},     // from beyond the points
                      RangeCase{0, 0, 0, true, 0},         // no points
                      RangeCase{10, 6, 3, false, 0},       // reversed: nothing, no wrap-around
                      RangeCase{10, 0, UINT_MAX, true, 10}));

TEST(LayoutGeometry, CellsAreOneMoreThanIndices)
{
    EXPECT_EQ(400, CellWidth(1601, IndexRange{0, 3}));
    EXPECT_EQ(800, CellWidth(1601, IndexRange{5, 6}));   // one index: the middle of the plot
    EXPECT_EQ(1600, CellWidth(1601, IndexRange{0, 0}));
    // A plot of no width truncates toward zero instead of wrapping.
    EXPECT_EQ(0, CellWidth(0, IndexRange{0, 3}));
}

struct WidenCase
{
    int x, width, logicalWidth;
    bool printing;
    int widened;
};

class WidenPlotTest : public ::testing::TestWithParam<WidenCase>
{
};

TEST_P(WidenPlotTest, WidensNeverNarrowsOnScreen)
{
    const WidenCase c = GetParam();
    EXPECT_EQ(c.widened, WidenPlot(c.x, c.width, c.logicalWidth, c.printing));
}

INSTANTIATE_TEST_SUITE_P(Widths, WidenPlotTest,
                         ::testing::Values(WidenCase{300, 1000, 2001, false, 1601},
                                           WidenCase{300, 5000, 2001, false, 5000},
                                           // a page: the right margin is the left one plus 100
                                           WidenCase{300, 5000, 2001, true, 1302},
                                           WidenCase{300, 100, 2001, true, 1302},
                                           // a left edge at about half the page: no width, never less
                                           WidenCase{950, 100, 2001, true, 2},
                                           WidenCase{951, 100, 2002, true, 1},
                                           WidenCase{951, 100, 2001, true, 0},
                                           WidenCase{952, 100, 2001, true, 0},
                                           WidenCase{5000, 100, 2001, true, 0}));

TEST(LayoutGeometry, ValueAxisOfTheWorkedExample)
{
    const ValueAxis axis(wxRect(300, 400, 1601, 1200));
    EXPECT_EQ(100, axis.band);
    EXPECT_EQ(1599, axis.bottom);
    EXPECT_EQ(1499, axis.base);
    EXPECT_EQ(1000, axis.span);
    EXPECT_EQ(999, axis.YOfPercent(ValueAxis::Percent(100, 0, 200)));
    EXPECT_EQ(499, axis.YOfPercent(ValueAxis::Percent(200, 0, 200)));
}

TEST(LayoutGeometry, AxisWithEqualEndsStaysDefined)
{
    // Painted before the first recalculation: both ends are still 0.
    const ValueAxis axis(wxRect(300, 400, 1601, 1200));
    EXPECT_EQ(axis.base, axis.YOfPercent(ValueAxis::Percent(5, 0, 0)));
    EXPECT_EQ(0, Trunc(std::nan("")));
    // Held far inside the int range, so offsets added by the painters cannot overflow.
    EXPECT_EQ(kCoordinateLimit, Trunc(1e300));
    EXPECT_EQ(-kCoordinateLimit, Trunc(-std::numeric_limits<double>::infinity()));
    EXPECT_LT(kCoordinateLimit, INT_MAX - kCoordinateLimit);
    EXPECT_EQ(-7, Trunc(-7.9));
    EXPECT_EQ(7, Trunc(7.9));
}

TEST(LayoutGeometry, PenWidthKeepsItsThickness)
{
    EXPECT_EQ(5, ScaledPenWidth(5, 0.999));
    EXPECT_EQ(4, ScaledPenWidth(5, 1.0989));
    EXPECT_EQ(10, ScaledPenWidth(10, 0.999));
}

TEST(LayoutGeometry, ResolutionScales)
{
    EXPECT_EQ(3, ResolutionScale(96, 0.035));
    EXPECT_EQ(39, ResolutionScale(600, 0.065));
    EXPECT_EQ(3, ResolutionScale(600, 0.005));
    EXPECT_EQ(0, ResolutionScale(96, 0.005));
}

TEST(LayoutGeometry, TitleSitsAtTheTopOverThePlotsLeftEdge)
{
    EXPECT_EQ(wxRect(300, 21, 520, 50), TitleRect(300, 500, 43));
}
}
