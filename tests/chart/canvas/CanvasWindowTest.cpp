// The canvas as a window: what the paint handler shows, the layout it
// computes for the screen and for a page, and how the zoom sizes it.
#include "ChartFixture.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include "ChartGeometry.h"
#include "TestSupport.h"
#include "TextRecordingDC.h"

using namespace chartgeo;

namespace
{
const std::vector<double> kValues = {120, 80, 150, 60, 90};
// Generous: a loaded machine running many GUI tests at once repaints slowly.
const int kPaintTimeoutMs = 30000;

class CanvasWindow : public ChartFixture
{
protected:
    // What the canvas shows on the screen now. Windows of tests running beside
    // this one may cover it: raise it first, and let the caller wait for the
    // repaint that follows.
    wxImage Screenshot() const
    {
        m_frame->Raise();
        testsupport::PumpEvents();
        wxClientDC window(Canvas());
        const wxSize size = Canvas()->GetClientSize();
        wxBitmap bitmap(size);
        {
            wxMemoryDC memory(bitmap);
            memory.Blit(0, 0, size.x, size.y, &window, 0, 0);
        }
        return bitmap.ConvertToImage();
    }

    static int CountNear(const wxImage& image, const wxColour& colour, int tolerance)
    {
        RenderedChart chart;
        chart.image = image;
        return chart.CountNear(wxRect(0, 0, image.GetWidth(), image.GetHeight()), colour, tolerance);
    }

    // Logical size of the control, as the layout measures it.
    wxSize ControlInLogicalUnits() const
    {
        wxClientDC dc(Canvas());
        dc.SetMapMode(wxMM_LOMETRIC);
        const wxSize size = m_chart->GetSize();
        return wxSize(dc.DeviceToLogicalX(size.x), dc.DeviceToLogicalY(size.y));
    }
};

TEST_F(CanvasWindow, EmptyControlPaintsNoDataFound)
{
    Canvas()->Refresh();
    const wxColour notice(160, 160, 144);
    EXPECT_TRUE(testsupport::WaitFor([&] { return CountNear(Screenshot(), notice, 10) > 50; }, kPaintTimeoutMs));
}

TEST_F(CanvasWindow, FilledControlPaintsItsChart)
{
    Fill(CHART_BAR, kValues);
    Canvas()->Refresh();
    // The bars, and the X labels under the axis in the text colour.
    wxClientDC dc(Canvas());
    dc.SetMapMode(wxMM_LOMETRIC);
    const double userScale = ChartUserScale(Canvas()->GetClientSize(), false, Canvas()->m_zoom)->y;
    const int axisY = static_cast<int>(dc.LogicalToDeviceYRel(Canvas()->GetPlotRect().GetBottom()) * userScale);
    ASSERT_LT(axisY + 40, Canvas()->GetClientSize().y);
    int barPixels = 0, labelPixels = 0;
    EXPECT_TRUE(testsupport::WaitFor(
        [&] {
            const wxImage shown = Screenshot();
            barPixels = CountNear(shown, m_chart->m_seriesColour[0], 0);
            labelPixels = CountNear(shown.GetSubImage(wxRect(0, axisY + 5, shown.GetWidth(), 40)),
                                    m_chart->m_fontColour, 60);
            return barPixels > 100 && labelPixels > 20;
        },
        kPaintTimeoutMs))
        << barPixels << " bar pixels, " << labelPixels << " label pixels";
}

TEST_F(CanvasWindow, PieLayoutIsTheControlLessATenthOnEachSide)
{
    Fill(CHART_PIE, kValues);
    const wxSize logical = ControlInLogicalUnits();
    EXPECT_EQ(PiePlotRect(logical.x, logical.y), Canvas()->GetPlotRect());
    EXPECT_EQ(m_chart->GetSize(), Canvas()->GetChartSize());
}

TEST_F(CanvasWindow, ScreenPlotIsAtLeastSevenTenthsOfTheControl)
{
    Fill(CHART_LINE, kValues);
    wxClientDC dc(Canvas());
    dc.SetMapMode(wxMM_LOMETRIC);
    const int minHeight = dc.DeviceToLogicalY(Trunc(0.7 * m_chart->GetSize().y));
    EXPECT_GE(Canvas()->GetPlotRect().height, minHeight);
    EXPECT_GT(Canvas()->GetPlotRect().x, 50);
    EXPECT_EQ(0, Canvas()->GetPlotRect().y % 2);   // two rows of the title height
}

TEST_F(CanvasWindow, WiderLabelsWidenThePlot)
{
    Fill(CHART_LINE, kValues);
    const int narrow = Canvas()->GetPlotRect().width;
    m_chart->m_series[0][2].m_label = "a much longer label";
    m_chart->RecalcChart();
    EXPECT_GT(Canvas()->GetPlotRect().width, narrow);
    EXPECT_EQ(0, Canvas()->GetPlotRect().width % 5);   // one cell per point
}

// A unit of any length: the value-axis titles are cut so the plot starts
// within the first half of the screen; a short unit stays whole.
TEST_F(CanvasWindow, LongUnitIsCutSoThePlotStartsWithinHalfTheScreen)
{
    Fill(CHART_LINE, kValues);
    wxClientDC dc(Canvas());
    dc.SetMapMode(wxMM_LOMETRIC);
    const int halfScreen = dc.DeviceToLogicalXRel(wxGetDisplaySize().x) / 2;
    const wxString unit = wxString(wxUniChar('k'), 399000);
    m_chart->m_unit = unit;
    m_chart->RecalcChart();
    EXPECT_LE(Canvas()->GetPlotRect().x, halfScreen);
    EXPECT_LE(Canvas()->GetChartSize().x, 2 * wxGetDisplaySize().x);
    for (int k = 0; k < 12; ++k)
    {
        const wxString& shown = Canvas()->ShownTitle(k);
        EXPECT_TRUE(m_chart->m_yTitles[k].StartsWith(shown.Left(shown.length() - 1))) << k;
        EXPECT_TRUE(shown.EndsWith(wxString(wxUniChar(0x2026)))) << k;
        EXPECT_LT(shown.length(), 2000u) << k;
    }

    m_chart->m_unit = "Euro";
    m_chart->RecalcChart();
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(m_chart->m_yTitles[k], Canvas()->ShownTitle(k)) << k;
}

// A long chart title is cut to what shows from the plot's left edge to the
// right edge of the screen, and no shorter.
TEST_F(CanvasWindow, LongTitleIsCutFromThePlotToTheScreenEdge)
{
    Fill(CHART_LINE, kValues);
    m_chart->m_title = wxString(wxUniChar('T'), 4000);
    Canvas()->CalcLayout(nullptr);
    const wxSize surface = Canvas()->GetSurfaceSize();
    wxBitmap bitmap(surface);
    wxMemoryDC page(bitmap);
    TextRecordingDC recording(page);
    Canvas()->DrawChartPart(&recording, wxRect(wxPoint(0, 0), surface), false, 0, kAllPoints);
    const int plotLeft = recording.LogicalToDeviceX(Canvas()->GetPlotRect().x);
    const int room = wxGetDisplaySize().x - plotLeft;
    int titles = 0;
    for (const TextRecordingDC::DrawnText& text : recording.Texts())
    {
        if (!text.text.StartsWith("TTT"))
            continue;
        ++titles;
        EXPECT_TRUE(text.text.EndsWith(wxString(wxUniChar(0x2026))));
        EXPECT_LE(text.deviceWidth, room + 1) << "plot at " << plotLeft;
        EXPECT_GT(text.deviceWidth, room * 9 / 10) << "plot at " << plotLeft;
    }
    EXPECT_EQ(1, titles);
    EXPECT_GT(plotLeft, 0);
}

TEST_F(CanvasWindow, MinimumSizeGrowsWithTheZoom)
{
    Fill(CHART_LINE, std::vector<double>(40, 3.0));
    const wxSize before = Canvas()->GetChartSize();
    Canvas()->m_zoom = 0.37 * 1.1;
    Canvas()->CalcLayout(nullptr);
    const wxSize after = Canvas()->GetChartSize();
    EXPECT_NEAR(before.x * 1.1, after.x, 2);
    EXPECT_NEAR(before.y * 1.1, after.y, 3);
}

TEST_F(CanvasWindow, PageLayoutLeavesTheScreenMinimumAlone)
{
    Fill(CHART_LINE, kValues);
    const wxSize screenMinimum = Canvas()->GetChartSize();
    wxBitmap page(2000, 1400);
    wxMemoryDC dc(page);
    Canvas()->CalcLayout(&dc);
    EXPECT_EQ(screenMinimum, Canvas()->GetChartSize());
    EXPECT_EQ(36, dc.GetFont().GetPointSize());
    EXPECT_EQ(wxMM_LOMETRIC, dc.GetMapMode());
}

TEST_F(CanvasWindow, PageRightMarginIsTheLeftOnePlusAHundred)
{
    Fill(CHART_BAR, std::vector<double>(31, 5.0));
    wxBitmap page(2000, 1400);
    wxMemoryDC dc(page);
    m_chart->DoPaint(&dc, true, 15, 31);
    const wxRect& plot = Canvas()->GetPlotRect();
    const int pageWidth = dc.DeviceToLogicalX(dc.GetSize().x);
    EXPECT_EQ(pageWidth - 2 * plot.x - 99, plot.width);
    EXPECT_EQ(plot.x + 100, pageWidth - plot.GetRight());
}

TEST_F(CanvasWindow, PrintedPieIsThreeQuartersOfThePage)
{
    Fill(CHART_PIE, kValues);
    wxBitmap page(2000, 1400);
    wxMemoryDC dc(page);
    m_chart->DoPaint(&dc, true, 0, 5);
    const int pageHeight = dc.DeviceToLogicalY(dc.GetSize().y);
    EXPECT_EQ(Trunc(pageHeight * 0.75), Canvas()->GetPlotRect().height);
}

TEST_F(CanvasWindow, UserScaleFollowsTheZoom)
{
    Fill(CHART_LINE, kValues);
    Canvas()->m_zoom = 0.37 * 1.1;
    wxBitmap bitmap(1000, 700);
    wxMemoryDC dc(bitmap);
    Canvas()->DrawChart(&dc, false, 0, 65535);
    double x = 0, y = 0;
    dc.GetUserScale(&x, &y);
    EXPECT_NEAR(1.0989, x, 1e-9);
    EXPECT_NEAR(1890.0 / 700 * 0.407, y, 1e-9);
}

TEST_F(CanvasWindow, PercentTextsPrintOnALowResolutionPage)
{
    // A page of screen resolution makes the percent texts' scale trunc(0.005 x 96) = 0.
    Fill(CHART_LINE_PERCENT, kValues);
    wxBitmap page(1754, 1240);
    {
        wxMemoryDC dc(page);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        ASSERT_LT(dc.GetPPI().x, 200);
        m_chart->DoPaint(&dc, true, 0, 5);
        EXPECT_GE(dc.GetFont().GetPointSize(), 1);
    }
    EXPECT_LT(CountNear(page.ConvertToImage(), wxColour(255, 255, 255), 0), 1754 * 1240);
}
}
