// The canvas keeps the X labels it measured between paints. After a change
// of the labels, the font, the zoom or the device context it must draw
// exactly what a canvas that never painted draws; and a paint limited to a
// strip, as scrolling causes, draws the strip as the whole paint does. A
// chart scrolled far draws what an unscrolled picture of it has there.
#include "ChartFixture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include <wx/dcmemory.h>
#include <wx/region.h>

#include "BarChartGeometry.h"
#include "TestSupport.h"

using namespace chartgeo;

namespace
{
const wxSize kPicture(900, 600);

bool SameImage(const wxImage& a, const wxImage& b)
{
    return a.GetSize() == b.GetSize() &&
           std::memcmp(a.GetData(), b.GetData(), static_cast<size_t>(a.GetWidth()) * a.GetHeight() * 3) == 0;
}

// Pixels whose colours differ by more than tolerance in a channel.
int CountApart(const wxImage& a, const wxImage& b, int tolerance)
{
    int apart = 0;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
            apart += !IsNear(wxColour(a.GetRed(x, y), a.GetGreen(x, y), a.GetBlue(x, y)),
                             wxColour(b.GetRed(x, y), b.GetGreen(x, y), b.GetBlue(x, y)), tolerance);
    return apart;
}

std::vector<double> LongSeries(size_t count)
{
    std::vector<double> values(count);
    for (size_t i = 0; i < count; ++i)
        values[i] = 50 + static_cast<double>((i * 37) % 40);
    return values;
}

struct CacheChange
{
    const char* name;
    std::function<void(CMyChartCtrl&)> apply;
    wxSize picture;   // the device context drawn on after the change
};

class CanvasCache : public ChartFixture, public ::testing::WithParamInterface<CacheChange>
{
protected:
    void FillChart()
    {
        Fill(CHART_LINE, LongSeries(30), LongSeries(30));
        m_chart->MarkPoint(3, true);
    }

    wxImage LayOutAndRender(const wxSize& picture)
    {
        Canvas()->CalcLayout(nullptr);
        return Render(picture).image;
    }

    // A new control in place of the old one, which has measured nothing yet.
    void ReplaceChart()
    {
        const wxSize size = m_chart->GetSize();
        m_chart->Destroy();
        m_chart = new CMyChartCtrl(m_frame, wxID_ANY, CHART_LINE, wxDefaultPosition, wxDefaultSize,
                                   wxHSCROLL | wxVSCROLL);
        m_frame->SendSizeEvent();
        ASSERT_TRUE(testsupport::WaitFor([&] { return m_chart->GetSize() == size; }));
    }
};

TEST_P(CanvasCache, DrawsAfterAChangeWhatAFreshCanvasDraws)
{
    const CacheChange& change = GetParam();
    FillChart();
    const wxImage before = LayOutAndRender(kPicture);
    LayOutAndRender(kPicture);   // a second paint draws from what the first measured
    const unsigned long measuredBefore = Canvas()->MeasuredLabels();
    change.apply(*m_chart);
    const wxImage warm = LayOutAndRender(change.picture);
    const unsigned long measuredWarm = Canvas()->MeasuredLabels();

    ReplaceChart();
    FillChart();
    change.apply(*m_chart);
    const wxImage fresh = LayOutAndRender(change.picture);

    EXPECT_TRUE(SameImage(fresh, warm));
    EXPECT_FALSE(SameImage(before, warm)) << "the change shows nowhere";
    // The change made the canvas measure its labels again: at least every
    // label the painters of a fresh canvas measure besides the layout's 30.
    EXPECT_GE(measuredWarm - measuredBefore, Canvas()->MeasuredLabels() - 30);
    EXPECT_GT(Canvas()->MeasuredLabels(), 30ul);
}

// A long chart's first paint measures the labels near what it shows, not
// all of them again as the layout did.
TEST_F(CanvasCache, FirstPaintMeasuresTheLabelsItShows)
{
    Fill(CHART_LINE, LongSeries(20000));
    Canvas()->CalcLayout(nullptr);
    const unsigned long laidOut = Canvas()->MeasuredLabels();
    EXPECT_EQ(20000ul, laidOut);
    Render(kPicture);
    const unsigned long painted = Canvas()->MeasuredLabels() - laidOut;
    EXPECT_GT(painted, 0ul);
    EXPECT_LT(painted, 2000ul);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, CanvasCache,
    ::testing::Values(
        CacheChange{"Labels",
                    [](CMyChartCtrl& chart) {
                        chart.m_series[0][2].m_label = "a much longer label";
                        chart.m_series[0][7].m_label = "";   // falls back to series 1's "P7"
                        chart.m_series[1][7].m_label = "seven";
                    },
                    kPicture},
        CacheChange{"Font",
                    [](CMyChartCtrl& chart) {
                        chart.m_labelFont.SetPointSize(chart.m_labelFont.GetPointSize() + 3);
                    },
                    kPicture},
        CacheChange{"Zoom", [](CMyChartCtrl& chart) { chart.m_chartWindow->m_zoom *= 1.1; }, kPicture},
        CacheChange{"Device", [](CMyChartCtrl&) {}, wxSize(1001, 677)}),
    [](const ::testing::TestParamInfo<CacheChange>& info) { return std::string(info.param.name); });

TEST_F(CanvasCache, RepeatedPaintsMeasureTheLabelsOnce)
{
    FillChart();
    LayOutAndRender(kPicture);
    const unsigned long measured = Canvas()->MeasuredLabels();
    const wxImage first = Render(kPicture).image;
    m_chart->RecalcChart();
    EXPECT_TRUE(SameImage(first, LayOutAndRender(kPicture)));
    EXPECT_EQ(measured, Canvas()->MeasuredLabels());
}

struct ScrollCase
{
    int chartType;
    int scrolledBy;   // device pixels
    int strip;        // width of the part the scroll uncovers
};

class ScrollStep : public ChartFixture, public ::testing::WithParamInterface<ScrollCase>
{
protected:
    // The chart scrolled to the left by scrolledBy pixels; only clip is drawn when given.
    wxImage RenderScrolled(int scrolledBy, const wxRect* clip)
    {
        wxBitmap bitmap(kPicture);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            dc.SetDeviceOrigin(-scrolledBy, 0);
            if (clip)
                dc.SetDeviceClippingRegion(wxRegion(*clip));
            Canvas()->DrawChart(&dc, false, 0, 65535);
        }
        return bitmap.ConvertToImage();
    }
};

TEST_P(ScrollStep, DrawsTheUncoveredStripAsTheWholePaintDoes)
{
    const ScrollCase c = GetParam();
    Fill(c.chartType, LongSeries(400), LongSeries(400));
    m_chart->MarkPoint(101, true);
    Canvas()->CalcLayout(nullptr);
    const wxImage whole = RenderScrolled(c.scrolledBy, nullptr);
    const wxRect strip(kPicture.x - c.strip, 0, c.strip, kPicture.y);
    const wxImage part = RenderScrolled(c.scrolledBy, &strip);

    // Cairo rounds the edges of a clipped line a little differently; a shape
    // left out would differ by far more.
    EXPECT_EQ(0, CountApart(whole.GetSubImage(strip), part.GetSubImage(strip), 16));
    int drawn = 0;
    const wxImage inStrip = part.GetSubImage(strip);
    for (int y = 0; y < inStrip.GetHeight(); ++y)
        for (int x = 0; x < inStrip.GetWidth(); ++x)
            drawn += inStrip.GetRed(x, y) != 255 || inStrip.GetGreen(x, y) != 255 || inStrip.GetBlue(x, y) != 255;
    EXPECT_GT(drawn, 100) << "nothing of the chart in the strip";
}

INSTANTIATE_TEST_SUITE_P(Charts, ScrollStep,
                         ::testing::Values(ScrollCase{CHART_LINE, 3000, 40}, ScrollCase{CHART_LINE, 12345, 7},
                                           ScrollCase{CHART_LINE_PERCENT, 5000, 40},
                                           ScrollCase{CHART_BAR, 3000, 40}, ScrollCase{CHART_BAR_3D, 7777, 13}));

// Pixels of b with no pixel of a within one pixel around whose colours are
// within tolerance: two drawings of one chart at shifts apart by a fraction
// of a logical unit differ by that much at their edges.
int CountWithoutNeighbour(const wxImage& a, const wxImage& b, int tolerance)
{
    int alone = 0;
    for (int y = 0; y < b.GetHeight(); ++y)
        for (int x = 0; x < b.GetWidth(); ++x)
        {
            const wxColour colour(b.GetRed(x, y), b.GetGreen(x, y), b.GetBlue(x, y));
            bool matched = false;
            for (int ny = std::max(0, y - 1); !matched && ny <= std::min(a.GetHeight() - 1, y + 1); ++ny)
                for (int nx = std::max(0, x - 1); !matched && nx <= std::min(a.GetWidth() - 1, x + 1); ++nx)
                    matched = IsNear(wxColour(a.GetRed(nx, ny), a.GetGreen(nx, ny), a.GetBlue(nx, ny)), colour,
                                     tolerance);
            alone += !matched;
        }
    return alone;
}

// The paint handler's drawing of the chart with the view starting at viewX,
// onto a picture of the given size.
struct ViewPicture
{
    wxImage image;
    double scaleX = 1;   // pixels per logical unit
    double scaleY = 1;
};

class ScrolledHalfway : public ChartFixture, public ::testing::WithParamInterface<int>
{
protected:
    ViewPicture RenderView(int viewX, const wxSize& size)
    {
        ViewPicture picture;
        wxBitmap bitmap(size);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            dc.SetDeviceOrigin(-viewX, 0);
            Canvas()->DrawChartPart(&dc, wxRect(dc.GetDeviceOrigin(), Canvas()->GetSurfaceSize()), false, 0,
                                    kAllPoints);
            dc.SetLogicalOrigin(0, 0);
            picture.scaleX = dc.LogicalToDeviceXRel(100000) / 100000.0;
            picture.scaleY = dc.LogicalToDeviceYRel(100000) / 100000.0;
        }
        picture.image = bitmap.ConvertToImage();
        return picture;
    }
};

TEST_P(ScrolledHalfway, DrawsWhatTheWholeChartHasThere)
{
    const int chartType = GetParam();
    Fill(chartType, LongSeries(60), LongSeries(70));
    m_chart->MarkPoint(35, true);
    Canvas()->CalcLayout(nullptr);
    const wxSize surface = Canvas()->GetSurfaceSize();
    ASSERT_GT(surface.x, 2 * kPicture.x) << "the chart is far wider than the view";
    const int half = surface.x / 2;
    const ViewPicture whole = RenderView(0, surface);
    const ViewPicture view = RenderView(half, wxSize(kPicture.x, surface.y));
    const wxImage there = whole.image.GetSubImage(wxRect(half, 0, kPicture.x, surface.y));
    EXPECT_EQ(0, CountWithoutNeighbour(there, view.image, 24));
    EXPECT_EQ(0, CountWithoutNeighbour(view.image, there, 24));
    if (chartType != CHART_BAR_3D)
        return;

    // The top faces in view, found from the geometry the painters use.
    const std::vector<BarShape> bars = ComputeBars(Canvas()->GetPlotRect(), IndexRange{0, m_chart->GetMaxX()},
                                                   m_chart->m_series, m_chart->m_min, m_chart->m_max, true);
    int facesInView = 0;
    for (const BarShape& bar : bars)
    {
        const wxPoint face((bar.topFace[0].x + bar.topFace[2].x) / 2, (bar.topFace[0].y + bar.topFace[2].y) / 2);
        const int x = static_cast<int>(std::lround(face.x * view.scaleX)) - half;
        const int y = static_cast<int>(std::lround(face.y * view.scaleY));
        if (x < 2 || x >= kPicture.x - 2)
            continue;
        ++facesInView;
        const wxColour shown(view.image.GetRed(x, y), view.image.GetGreen(x, y), view.image.GetBlue(x, y));
        EXPECT_TRUE(IsNear(shown, m_chart->m_seriesColour[bar.series]))
            << "top face of the bar at " << bar.front.x << " shows " << shown.GetAsString(wxC2S_CSS_SYNTAX);
    }
    EXPECT_GT(facesInView, 10);
}

INSTANTIATE_TEST_SUITE_P(Charts, ScrolledHalfway, ::testing::Values(CHART_LINE, CHART_BAR, CHART_BAR_3D));
}
