// The chart control's series operations, defaults and recalculation.
#include "ChartCtrlFixture.h"

#include <memory>
#include <vector>

#include "MyChartWindow.h"

namespace
{
using ChartCtrl = ChartCtrlFixture;

TEST_F(ChartCtrl, StartsEmptyWithItsDefaults)
{
    EXPECT_EQ(0u, m_chart->GetMaxX());
    EXPECT_EQ("Chart", m_chart->m_title);
    // The fixture passes CHART_BAR, yet the control starts as a line chart.
    EXPECT_EQ(CHART_LINE, m_chart->m_chartType) << "the type argument is not used";
    EXPECT_TRUE(m_chart->m_formatted);
    EXPECT_EQ(0.0, m_chart->m_min);
    EXPECT_EQ(0.0, m_chart->m_max);
    EXPECT_EQ("Value 1", m_chart->m_seriesName[0]);
    EXPECT_EQ("Value 3", m_chart->m_seriesName[2]);
    EXPECT_EQ(wxColour(100, 100, 100), m_chart->m_gridColour);
    EXPECT_EQ(wxColour(180, 180, 255), m_chart->m_seriesColour[2]);
    EXPECT_EQ(wxColour(155, 50, 50), m_chart->m_seriesOutlineColour[0]);
    EXPECT_EQ(20, m_chart->m_titleFont.GetPointSize());
    EXPECT_EQ(12, m_chart->m_labelFont.GetPointSize());
    ASSERT_NE(nullptr, m_chart->m_chartWindow);
    EXPECT_EQ(m_chart, m_chart->m_chartWindow->GetParent());
    // The zoom belongs to the chart window, a child of the control.
    EXPECT_DOUBLE_EQ(0.37, m_chart->m_chartWindow->m_zoom);
}

TEST_F(ChartCtrl, AddPointsAcceptsOnlySeriesZeroToTwo)
{
    const struct
    {
        int series;
        bool accepted;
    } cases[] = {{-1, false}, {0, true}, {1, true}, {2, true}, {3, false}, {-2147483647 - 1, false}};
    unsigned stored = 0;
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.accepted, m_chart->AddPoints(4.5, "d", c.series)) << "series " << c.series;
        if (c.accepted)
        {
            ++stored;
            const ArrayOfCChartPoints& series = m_chart->m_series[c.series];
            // Each accepted series holds exactly the one new point, unmarked.
            ASSERT_EQ(1u, series.GetCount());
            EXPECT_EQ(4.5, series[0].m_value);
            EXPECT_EQ("d", series[0].m_label);
            EXPECT_FALSE(series[0].m_marked);
        }
    }
    EXPECT_EQ(3u, stored);
    // GetMaxX is the count of the longest series, here 1 in each of the three.
    EXPECT_EQ(1u, m_chart->GetMaxX());
}

TEST_F(ChartCtrl, AddedRecordsAreIndependentCopies)
{
    wxString label = "2024-01-01";
    m_chart->AddPoints(1.0, label, 1);
    m_chart->AddPoints(2.0, label, 1);
    // Neither changing the caller's string nor changing one stored point reaches the other stored
    // point.
    label = "changed";
    m_chart->m_series[1][0].m_value += 10.0;
    EXPECT_EQ(11.0, m_chart->m_series[1][0].m_value);
    EXPECT_EQ(2.0, m_chart->m_series[1][1].m_value);
    EXPECT_EQ("2024-01-01", m_chart->m_series[1][1].m_label);
}

TEST_F(ChartCtrl, MaxXIsTheLongestSeries)
{
    for (int i = 0; i < 3; ++i)
        m_chart->AddPoints(i, "", 0);
    for (int i = 0; i < 7; ++i)
        m_chart->AddPoints(i, "", 1);
    EXPECT_EQ(7u, m_chart->GetMaxX());
}

TEST_F(ChartCtrl, MarkPointReachesEverySeriesLongEnough)
{
    for (int i = 0; i < 5; ++i)
        m_chart->AddPoints(i, "", 0);
    for (int i = 0; i < 8; ++i)
        m_chart->AddPoints(i, "", 1);

    // Series 0 has 5 points and series 1 has 8, so index 6 reaches series 1 only.
    EXPECT_TRUE(m_chart->MarkPoint(6, true));
    EXPECT_TRUE(m_chart->m_series[1][6].m_marked);
    EXPECT_TRUE(m_chart->MarkPoint(2, true));
    EXPECT_TRUE(m_chart->m_series[0][2].m_marked);
    EXPECT_TRUE(m_chart->m_series[1][2].m_marked);
    EXPECT_TRUE(m_chart->MarkPoint(2, false));
    EXPECT_FALSE(m_chart->m_series[0][2].m_marked);

    // Index 9 lies past every series yet returns true, marking nothing; -1 returns false.
    EXPECT_TRUE(m_chart->MarkPoint(9, true));
    EXPECT_FALSE(m_chart->MarkPoint(-1, true));
    int marked = 0;
    for (const auto& series : m_chart->m_series)
        for (size_t i = 0; i < series.GetCount(); ++i)
            marked += series[i].m_marked ? 1 : 0;
    EXPECT_EQ(1, marked) << "only series-1 point 6 stays marked";
}

TEST_F(ChartCtrl, LabelComesFromTheFirstSeriesThatHasOne)
{
    m_chart->AddPoints(1, "a", 0);
    m_chart->AddPoints(1, "b", 0);
    m_chart->AddPoints(1, "", 0);
    m_chart->AddPoints(1, "x", 1);
    m_chart->AddPoints(1, "y", 1);
    m_chart->AddPoints(1, "z", 1);

    EXPECT_EQ("a", m_chart->GetLabelX(0));
    // Series 0's label at index 2 is empty, so series 1's "z" is used.
    EXPECT_EQ("z", m_chart->GetLabelX(2));
    // Past every series, and below zero, the label falls back to "X-val".
    EXPECT_EQ("X-val", m_chart->GetLabelX(3));
    EXPECT_EQ("X-val", m_chart->GetLabelX(-1));
}

TEST_F(ChartCtrl, ClearEmptiesTheSeriesAndKeepsTheAxis)
{
    FillPoints(4);
    m_chart->AddPoints(9, "", 2);
    const double min = m_chart->m_min;
    const double max = m_chart->m_max;
    const wxString top = m_chart->m_yTitles[11];

    // Clear empties the points only: the range and the y titles from the last recalculation stay.
    m_chart->Clear();
    for (const auto& series : m_chart->m_series)
        EXPECT_EQ(0u, series.GetCount());
    EXPECT_EQ(0u, m_chart->GetMaxX());
    EXPECT_EQ(min, m_chart->m_min);
    EXPECT_EQ(max, m_chart->m_max);
    EXPECT_EQ(top, m_chart->m_yTitles[11]);

    m_chart->AddPoints(3, "again", 0);
    // The first point added after Clear is index 0 again.
    EXPECT_EQ("again", m_chart->GetLabelX(0));
}

TEST_F(ChartCtrl, RecalcDerivesRangeAndTitlesFromAllSeries)
{
    m_chart->m_unit = "t";
    m_chart->AddPoints(3, "", 0);
    m_chart->AddPoints(1234.5, "", 2);
    m_chart->Enable(false);
    // RecalcChart also enables the control again.
    EXPECT_TRUE(m_chart->RecalcChart());
    EXPECT_TRUE(m_chart->IsEnabled());
    EXPECT_EQ(0.0, m_chart->m_min);
    // For a non-pie chart the values 3 and 1234.5 give the range 0 .. 2000, with 12 titles 200
    // apart from -200 (-200 + 11 x 200 = 2000), two decimals and the unit after a space.
    EXPECT_EQ(2000.0, m_chart->m_max);
    EXPECT_EQ("-200.00 t", m_chart->m_yTitles[0]);
    EXPECT_EQ("2000.00 t", m_chart->m_yTitles[11]);

    m_chart->m_chartType = CHART_PIE;
    m_chart->RecalcChart();
    // For a pie, min and max are the smallest and largest values themselves.
    EXPECT_EQ(3.0, m_chart->m_min);
    EXPECT_EQ(1234.5, m_chart->m_max);
}

TEST_F(ChartCtrl, TitlesTakeTheDecimalSignSetFromTheNextRecalcOn)
{
    m_chart->m_unit = "t";
    m_chart->AddPoints(1234.5, "", 0);
    m_chart->RecalcChart();
    EXPECT_EQ("-200.00 t", m_chart->m_yTitles[0]) << "a point until the owner says otherwise";
    for (wxUniChar sign : {wxUniChar(','), wxUniChar('.')})
    {
        m_chart->SetDecimalSign(sign);
        // SetDecimalSign passes the sign to the chart window at once; the titles take it only at
        // the next RecalcChart.
        EXPECT_EQ(sign, m_chart->m_chartWindow->GetDecimalSign()) << "the canvas paints the shares with it";
        m_chart->RecalcChart();
        const wxString s(sign);
        EXPECT_EQ("-200" + s + "00 t", m_chart->m_yTitles[0]);
        // Title 6 is -200 + 6 x 200 = 1000.
        EXPECT_EQ("1000" + s + "00 t", m_chart->m_yTitles[6]);
        EXPECT_EQ("2000" + s + "00 t", m_chart->m_yTitles[11]);
    }
}

TEST_F(ChartCtrl, ScrollAreaGrowsWithThePointsAndRepeatsExactly)
{
    FillPoints(5);
    const wxSize few = m_chart->m_chartWindow->GetVirtualSize();
    m_chart->Clear();
    FillPoints(200);
    const wxSize many = m_chart->m_chartWindow->GetVirtualSize();
    // The virtual width grows with the points and is never less than the chart size.
    EXPECT_GT(many.x, few.x);
    EXPECT_GE(many.x, m_chart->m_chartWindow->GetChartSize().x);
    EXPECT_EQ(m_chart->GetClientSize(), m_chart->m_chartWindow->GetSize());   // the canvas covers the part shown

    const wxString top = m_chart->m_yTitles[11];
    m_chart->RecalcChart();
    // A second recalculation with the same points gives the same virtual size and titles.
    EXPECT_EQ(many, m_chart->m_chartWindow->GetVirtualSize());
    EXPECT_EQ(top, m_chart->m_yTitles[11]);
}

TEST_F(ChartCtrl, RecalcNeverPaintsTheShrunkenCanvas)
{
    FillPoints(40);
    testsupport::PumpEvents();
    // Shared with the handler: the window may still paint while the fixture
    // tears down, after this function's locals are gone.
    auto sizes = std::make_shared<std::vector<wxSize>>();
    // The reference reads the shared vector while the test runs.
    std::vector<wxSize>& paintedSizes = *sizes;
    wxWindow* canvas = m_chart->m_chartWindow;
    // Records the canvas size at each paint; Skip lets the canvas still paint itself.
    canvas->Bind(wxEVT_PAINT, [sizes, canvas](wxPaintEvent& event) {
        sizes->push_back(canvas->GetSize());
        event.Skip();
    });
    m_chart->AddPoints(5000, "", 0);
    m_chart->RecalcChart();
    // The canvas must not be left frozen after a recalculation.
    EXPECT_FALSE(m_chart->m_chartWindow->IsFrozen());
    m_chart->m_chartWindow->Refresh();
    ASSERT_TRUE(testsupport::WaitFor([&] { return !paintedSizes.empty(); }));
    for (const wxSize& size : paintedSizes)
        EXPECT_NE(wxSize(50, 50), size) << "painted at " << size.x << "x" << size.y;
}

TEST_F(ChartCtrl, NewControlStartsWithDefaultZoomAndFormat)
{
    // Changing one control's zoom and format must not change the defaults of a control made after
    // it.
    m_chart->m_chartWindow->m_zoom = 0.5;
    m_chart->m_formatted = false;
    auto* second = new CMyChartCtrl(m_frame, wxID_ANY, CHART_PIE, wxDefaultPosition, wxDefaultSize, 0);
    EXPECT_DOUBLE_EQ(0.37, second->m_chartWindow->m_zoom);
    EXPECT_TRUE(second->m_formatted);
    // Destroyed here so that it does not outlive the test in the fixture's frame.
    second->Destroy();
}

TEST(ChartClassInfo, RegisteredByNameButNotCreatableByName)
{
    const wxClassInfo* info = wxClassInfo::FindClass("CMyChartCtrl");
    ASSERT_NE(nullptr, info);
    EXPECT_EQ(wxCLASSINFO(CMyChartCtrl), info);
    EXPECT_TRUE(info->IsKindOf(wxCLASSINFO(wxScrolledWindow)));
    // Registered under its name and derived from wxScrolledWindow, but not dynamic, so creating it
    // by name gives null.
    EXPECT_FALSE(info->IsDynamic());
    EXPECT_EQ(nullptr, wxCreateDynamicObject("CMyChartCtrl"));
}
}
