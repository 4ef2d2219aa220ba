// The chart of the largest project the program takes (100,000 daily values,
// a forecast as long, events marked), read back from the real control's
// window at its start, in the middle of the values and at the end of the
// forecast: it must show what a small chart shows, wherever it is scrolled.
#include "ChartFixture.h"

#include <cstdlib>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include "TestSupport.h"
#include "WindowCover.h"

namespace
{
const int kValues = 100000;
const int kTrend = 2 * kValues;   // the trend over the values and the forecast after them
// Only against a hang: the canvas says when it has painted, however long
// a loaded machine takes.
const int kPaintTimeoutMs = 100000;
// Windows of tests running beside this one can cover it while it is read.
const int kReadAttempts = 20;

const wxColour kValueColour(200, 0, 0);
const wxColour kTrendColour(0, 150, 0);
const wxColour kGridColour(0, 160, 160);
const wxColour kTextColour(0, 0, 200);
const wxColour kBandColour(245, 245, 245);

// What one view of the chart shows, counted in pixels of each colour.
struct ViewCounts
{
    int values = 0;
    int trend = 0;
    int bands = 0;
    int gridRows = 0;        // rows mostly in the grid colour
    int axisPixels = 0;      // grid colour on the value axis
    int titlePixels = 0;     // text left of the value axis
    int labelPixels = 0;     // text under the X axis

    bool ShowsPlot() const { return trend > 20 && bands > 100 && gridRows >= 10 && labelPixels > 20; }
};

class LargestChart : public ChartFixture
{
protected:
    void SetUp() override
    {
        ChartFixture::SetUp();
        m_chart->m_chartType = CHART_LINE;
        m_chart->m_seriesOutlineColour[0] = kValueColour;
        m_chart->m_seriesOutlineColour[1] = kTrendColour;
        m_chart->m_gridColour = kGridColour;
        m_chart->m_fontColour = kTextColour;
        for (int i = 0; i < kTrend; ++i)
        {
            const wxString label = wxString::Format("%02d.%02d.", i % 28 + 1, i / 28 % 12 + 1);
            if (i < kValues)
                m_chart->AddPoints(50 + (i * 37) % 40, label, 0);
            m_chart->AddPoints(60 + (i % 1000) * 0.01, label, 1);
        }
        for (int i = 0; i < kTrend; i += 10)
            m_chart->MarkPoint(i, true);
        m_chart->Enable();
        m_chart->RecalcChart();
        m_frame->Raise();
    }

    int LastScrollX() const
    {
        return m_chart->GetScrollRange(wxHORIZONTAL) - m_chart->GetScrollThumb(wxHORIZONTAL);
    }

    // Pixels per logical unit of the chart on the screen.
    double Scale() const
    {
        wxClientDC dc(m_chart);
        dc.SetMapMode(wxMM_LOMETRIC);
        const double zoom = Canvas()->m_zoom;
        dc.SetUserScale(2.7 * zoom, 2.7 * zoom);
        return dc.LogicalToDeviceXRel(1000000) / 1000000.0;
    }

    // The part of the chart the control shows, as its window holds it.
    wxImage Shown() const
    {
        m_frame->Raise();
        testsupport::PumpEvents();
        const wxSize size = m_chart->GetClientSize();
        // The canvas lies where the scrolled chart begins, or covers the part shown.
        const wxPoint shownStart = -Canvas()->GetPosition();
        wxClientDC window(Canvas());
        wxBitmap bitmap(size);
        {
            wxMemoryDC memory(bitmap);
            memory.Blit(0, 0, size.x, size.y, &window, shownStart.x, shownStart.y);
        }
        return bitmap.ConvertToImage();
    }

    static bool Near(const unsigned char* rgb, const wxColour& colour, int tolerance)
    {
        return std::abs(rgb[0] - colour.Red()) <= tolerance && std::abs(rgb[1] - colour.Green()) <= tolerance &&
               std::abs(rgb[2] - colour.Blue()) <= tolerance;
    }

    ViewCounts Count(const wxImage& image, int scrolledTo) const
    {
        const wxRect plot = Canvas()->GetPlotRect();
        const double scale = Scale();
        const int axisX = static_cast<int>(plot.x * scale) - scrolledTo;
        const int bottomY = static_cast<int>(plot.GetBottom() * scale);
        ViewCounts counts;
        const unsigned char* rgb = image.GetData();
        for (int y = 0; y < image.GetHeight(); ++y)
        {
            int gridInRow = 0;
            for (int x = 0; x < image.GetWidth(); ++x, rgb += 3)
            {
                counts.values += Near(rgb, kValueColour, 30);
                counts.trend += Near(rgb, kTrendColour, 30);
                counts.bands += Near(rgb, kBandColour, 0);
                const bool grid = Near(rgb, kGridColour, 60);
                gridInRow += grid;
                if (grid && std::abs(x - axisX) <= 3 && y < bottomY)
                    ++counts.axisPixels;
                const bool text = Near(rgb, kTextColour, 80);
                if (text && x < axisX - 10 && y < bottomY)
                    ++counts.titlePixels;
                if (text && y > bottomY + 3)
                    ++counts.labelPixels;
            }
            counts.gridRows += gridInRow > image.GetWidth() / 2;
        }
        return counts;
    }

    // Scrolls to x and reads the window once the canvas has painted it on
    // top; again after a fresh paint while another window covered part of it.
    ViewCounts ViewAt(int x)
    {
        m_chart->Scroll(x, 0);
        const int scrolledTo = m_chart->GetViewStart().x;
        ViewCounts counts;
        bool shown = false;
        for (int attempt = 0; attempt < kReadAttempts && !shown; ++attempt)
        {
            const unsigned long painted = Canvas()->PaintsDone();
            m_frame->Raise();
            Canvas()->Refresh();
            const bool repainted = testsupport::WaitFor(
                [&] { return Canvas()->PaintsDone() > painted && !WindowCover::IsCovered(m_frame); },
                kPaintTimeoutMs);
            if (!repainted)
            {
                ADD_FAILURE() << "scrolled to " << scrolledTo << ": no paint on top";
                return counts;
            }
            const wxImage image = Shown();
            if (WindowCover::IsCovered(m_frame))
                continue;
            counts = Count(image, scrolledTo);
            shown = counts.ShowsPlot();
        }
        EXPECT_TRUE(shown) << "scrolled to " << scrolledTo << ": trend " << counts.trend << ", bands " << counts.bands
                           << ", grid rows " << counts.gridRows << ", label pixels " << counts.labelPixels;
        return counts;
    }
};

TEST_F(LargestChart, ShowsValuesTrendBandsGridAxisAndLabelsWhereverScrolled)
{
    ASSERT_EQ(static_cast<unsigned>(kTrend), m_chart->GetMaxX());
    ASSERT_GT(LastScrollX(), 1000000) << "the chart is far wider than the window";

    const ViewCounts start = ViewAt(0);
    EXPECT_GT(start.values, 20);
    EXPECT_GT(start.axisPixels, 20) << "the value axis";
    EXPECT_GT(start.titlePixels, 50) << "the value-axis titles";

    const ViewCounts values = ViewAt(LastScrollX() / 4);
    EXPECT_GT(values.values, 20);

    // The end of the forecast, where the trend goes on alone.
    const wxRect plot = Canvas()->GetPlotRect();
    const long long lastPoint = plot.x + static_cast<long long>(kTrend) * ((plot.width - 1) / (kTrend + 1));
    const int lastPointX = static_cast<int>(lastPoint * Scale());
    ASSERT_GT(lastPointX, LastScrollX() / 2);
    const ViewCounts forecast = ViewAt(lastPointX - m_chart->GetClientSize().x / 2);
    EXPECT_EQ(0, forecast.values);
}
}
