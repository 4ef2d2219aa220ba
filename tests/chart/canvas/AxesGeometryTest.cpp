// Axes, grid, value-axis titles, X ticks and labels, and the legend.
#include <gtest/gtest.h>

#include "AxesGeometry.h"
#include "MeasureStub.h"

using namespace chartgeo;

namespace
{
// The plot spans x 300 to 1900 and y 400 to 1599, so the X axis lies at 400 + 1200 - 1 and ends at
// 300 + 1600.
const wxRect kPlot(300, 400, 1601, 1200);

// ComputeAxes calls this to name each X index, so the fixture can give "L0" and "L1" fixed sizes
// through the stub.
wxString LabelOf(unsigned index)
{
    return wxString::Format("L%u", index);
}

class AxesWorkedExample : public ::testing::Test
{
protected:
    AxesWorkedExample()
    {
        for (int k = 0; k < 12; ++k)
            m_titles[k] = wxString::Format("T%d", k);
        // Only T3, T11, L0 and L1 get fixed sizes; every other text takes MeasureStub's default
        // measure.
        m_measure.fixed["T3"] = wxSize(200, 40);
        m_measure.fixed["T11"] = wxSize(400, 40);
        m_measure.fixed["L0"] = wxSize(60, 40);
        m_measure.fixed["L1"] = wxSize(80, 40);
        // IndexRange {0, 3} gives three X indices. The zoom of 0.999 gives a pen 5 wide.
        m_axes = ComputeAxes(kPlot, IndexRange{0, 3}, 0.999, m_titles, LabelOf, m_measure);
    }

    wxString m_titles[12];
    MeasureStub m_measure;
    AxesShapes m_axes;
};

TEST_F(AxesWorkedExample, AxisLines)
{
    // The value axis runs down the left edge and meets the X axis at (300, 1599).
    EXPECT_EQ(5, m_axes.penWidth);
    EXPECT_EQ(wxPoint(300, 400), m_axes.valueAxis.from);
    EXPECT_EQ(wxPoint(300, 1599), m_axes.valueAxis.to);
    EXPECT_EQ(wxPoint(300, 1599), m_axes.xAxis.from);
    EXPECT_EQ(wxPoint(1900, 1599), m_axes.xAxis.to);
}

TEST_F(AxesWorkedExample, TwelveGridLinesFromTheXAxisUp)
{
    ASSERT_EQ(12u, m_axes.gridLines.size());
    for (int k = 0; k < 12; ++k)
    {
        SCOPED_TRACE(k);
        // Grid line k sits 100 above line k - 1, since 1200 / 12 = 100. Each line starts 30 left
        // of the value axis and runs to the plot's right end.
        EXPECT_EQ(wxPoint(270, 1599 - 100 * k), m_axes.gridLines[k].from);
        EXPECT_EQ(wxPoint(1900, 1599 - 100 * k), m_axes.gridLines[k].to);
        EXPECT_EQ(m_titles[k], m_axes.valueTitles[k].text);
        EXPECT_EQ(wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL, m_axes.valueTitles[k].align);
    }
}

TEST_F(AxesWorkedExample, ValueTitlesEndLeftOfTheAxis)
{
    // Width 200: the rectangle from x 10 is max(280, 200) - 40 = 240 wide.
    EXPECT_EQ(wxRect(10, 1299 - 20, 240, 40), m_axes.valueTitles[3].rect);
    // A title wider than the room: max(280, 400) - 40 = 360.
    EXPECT_EQ(wxRect(10, 499 - 20, 360, 40), m_axes.valueTitles[11].rect);
}

TEST_F(AxesWorkedExample, TicksAndLabelsOnTwoRows)
{
    // Three indices split the 1600 width into four parts, giving ticks at 300 + 400, 300 + 800 and
    // 300 + 1200. Each tick reaches 20 above and 20 below the X axis at 1599.
    ASSERT_EQ(3u, m_axes.ticks.size());
    const int ticks[] = {700, 1100, 1500};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(wxPoint(ticks[i], 1579), m_axes.ticks[i].from);
        EXPECT_EQ(wxPoint(ticks[i], 1619), m_axes.ticks[i].to);
    }
    ASSERT_EQ(3u, m_axes.xLabels.size());
    EXPECT_EQ(wxRect(670, 1639, 60, 20), m_axes.xLabels[0].rect);    // centred under 700
    EXPECT_EQ(wxRect(1060, 1699, 80, 20), m_axes.xLabels[1].rect);   // lower row: + 1.5 x 40
    // L2 has no fixed size, so its rectangle takes the stub's default width of 20, centred under
    // 1500.
    EXPECT_EQ(wxRect(1490, 1639, 20, 20), m_axes.xLabels[2].rect);
    EXPECT_EQ("L1", m_axes.xLabels[1].text);
    EXPECT_EQ(wxALIGN_CENTRE, m_axes.xLabels[1].align);
}

// The label row follows the index's parity, not its place on the page. L15 is odd, so it goes on
// the lower row although it is the first label, while its tick still sits at the first position,
// 700.
TEST(AxesGeometry, PageStartingAtAnOddIndexBeginsOnTheLowerRow)
{
    wxString titles[12];
    const AxesShapes axes = ComputeAxes(kPlot, IndexRange{15, 18}, 0.999, titles, LabelOf, MeasureStub{});
    ASSERT_EQ(3u, axes.xLabels.size());
    EXPECT_EQ("L15", axes.xLabels[0].text);
    EXPECT_EQ(1599 + 40 + 60, axes.xLabels[0].rect.y);
    EXPECT_EQ(1599 + 40, axes.xLabels[1].rect.y);
    EXPECT_EQ(700, axes.ticks[0].from.x);
}

TEST(AxesGeometry, OneIndexHasOneTickInTheMiddle)
{
    wxString titles[12];
    const AxesShapes axes = ComputeAxes(kPlot, IndexRange{4, 5}, 0.999, titles, LabelOf, MeasureStub{});
    ASSERT_EQ(1u, axes.ticks.size());
    // With one index, its tick falls halfway along the 1600 width.
    EXPECT_EQ(300 + 800, axes.ticks[0].from.x);
    ASSERT_EQ(1u, axes.xLabels.size());
    EXPECT_EQ("L4", axes.xLabels[0].text);
}

TEST(AxesGeometry, ChartWithoutPointsHasOneTickAtTheEndAndNoLabel)
{
    wxString titles[12];
    // A range of {0, 0} still yields one tick, at the right end 300 + 1600, but no label. The next
    // test's empty range starting at 10 yields no tick at all.
    const AxesShapes axes = ComputeAxes(kPlot, IndexRange{0, 0}, 0.999, titles, LabelOf, MeasureStub{});
    ASSERT_EQ(1u, axes.ticks.size());
    EXPECT_EQ(300 + 1600, axes.ticks[0].from.x);
    EXPECT_TRUE(axes.xLabels.empty());
}

TEST(AxesGeometry, EmptyPageRangeDrawsNoTick)
{
    wxString titles[12];
    const AxesShapes axes = ComputeAxes(kPlot, IndexRange{10, 10}, 0.999, titles, LabelOf, MeasureStub{});
    EXPECT_TRUE(axes.ticks.empty());
    EXPECT_TRUE(axes.xLabels.empty());
}

TEST(AxesGeometry, PenWidthShrinksWhenZoomedIn)
{
    wxString titles[12];
    // Raising the zoom from 0.999 to 1.0989 narrows the axis pen from 5 to 4.
    EXPECT_EQ(4, ComputeAxes(kPlot, IndexRange{0, 3}, 1.0989, titles, LabelOf, MeasureStub{}).penWidth);
}

// hasPoints marks which of the three series have points, rows lists the series expected on each
// legend row in order, and boxHeight is 40 per row.
struct LegendCase
{
    bool hasPoints[3];
    std::vector<int> rows;
    int boxHeight;
};

class LegendTest : public ::testing::TestWithParam<LegendCase>
{
protected:
    LegendShapes Compute(const LegendCase& c) const
    {
        MeasureStub measure;
        // The legend's names start at 1300 + 300, which matches this 300 width given to "XXXXXX".
        measure.fixed["XXXXXX"] = wxSize(300, 40);
        measure.fixed["Values"] = wxSize(250, 40);
        measure.fixed["Trend"] = wxSize(120, 40);
        measure.fixed["Value 3"] = wxSize(180, 40);
        const wxString names[3] = {"Values", "Trend", "Value 3"};
        return ComputeLegend(1900, names, c.hasPoints, measure);
    }
};

TEST_P(LegendTest, RowsForSeriesWithPointsOnly)
{
    const LegendCase c = GetParam();
    const LegendShapes legend = Compute(c);
    // All three names count for the width: 250 + 300 + 50.
    EXPECT_EQ(wxRect(1300, 10, 600, c.boxHeight), legend.box);
    ASSERT_EQ(c.rows.size(), legend.rows.size());
    for (size_t r = 0; r < c.rows.size(); ++r)
    {
        SCOPED_TRACE(r);
        // Each row is 40 high below the box top at 10. The stroke runs at mid-height from 1330 to
        // 1570, 30 in from each side of the 300-wide column, and the name starts at 1600.
        const int rowY = 10 + 40 * static_cast<int>(r);
        EXPECT_EQ(c.rows[r], legend.rows[r].series);
        EXPECT_EQ(wxPoint(1330, rowY + 20), legend.rows[r].stroke.from);
        EXPECT_EQ(wxPoint(1570, rowY + 20), legend.rows[r].stroke.to);
        EXPECT_EQ(wxPoint(1600, rowY), legend.rows[r].namePos);
    }
}

// The last case has no series with points: it gets no rows and a box of height 0, yet keeps the
// 600 width.
INSTANTIATE_TEST_SUITE_P(Legends, LegendTest,
                         ::testing::Values(LegendCase{{true, true, false}, {0, 1}, 80},
                                           LegendCase{{false, true, false}, {1}, 40},
                                           LegendCase{{true, false, true}, {0, 2}, 80},
                                           LegendCase{{true, true, true}, {0, 1, 2}, 120},
                                           LegendCase{{false, false, false}, {}, 0}));
}
