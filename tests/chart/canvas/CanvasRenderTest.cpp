// The canvas drawn into a bitmap, one chart type at a time: what the
// geometry says is where the pixels show it.
#include "ChartFixture.h"

namespace
{
const wxSize kPicture(1200, 800);

TEST_F(ChartFixture, LineChartDrawsItsSquares)
{
    Fill(CHART_LINE, {120, 80, 150, 60, 90}, {100, 105, 110, 115, 120, 125, 130});
    const RenderedChart chart = Render(kPicture);
    Keep(chart, "line");
    EXPECT_GT(chart.CountNear(Canvas()->GetPlotRect(), m_chart->m_seriesOutlineColour[0], 20), 0);
}

TEST_F(ChartFixture, PercentLineChart)
{
    Fill(CHART_LINE_PERCENT, {120, 80, 150, 60, 90}, {100, 105, 110, 115, 120, 125, 130});
    m_chart->MarkPoint(2, true);
    const RenderedChart chart = Render(kPicture);
    Keep(chart, "linepercent");
}

TEST_F(ChartFixture, BarChart)
{
    Fill(CHART_BAR, {120, 80, 150, 60, 90}, {100, 105, 110, 115, 120, 125, 130});
    Keep(Render(kPicture), "bar");
}

TEST_F(ChartFixture, Bar3DChart)
{
    Fill(CHART_BAR_3D, {120, 80, 150, 60, 90}, {100, 105, 110, 115, 120, 125, 130});
    Keep(Render(kPicture), "bar3d");
}

TEST_F(ChartFixture, PieChart)
{
    Fill(CHART_PIE, {10, 20, 30, 15});
    Keep(Render(m_chart->GetSize()), "pie");
}
}
