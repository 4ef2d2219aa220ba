/*
 * Shared helpers for the canvas tests: SetUp shows a 1000 x 700 frame holding a chart control with
 * both scrollbars, and TearDown destroys it. Fill clears and reloads the control's series, then
 * recalculates. Render draws through the canvas's DrawChart into a white bitmap and records the
 * DC's logical-to-pixel scale. RenderedChart then maps logical points and rectangles through that
 * scale to read back pixels.
 */
#include "ChartFixture.h"

#include <cstdlib>
#include <cmath>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "TestSupport.h"

wxPoint RenderedChart::ToPixel(const wxPoint& logical) const
{
    // Each coordinate is rounded to the nearest pixel, halves away from zero: at a scale of 0.45,
    // logical 5 gives 2.25 and so pixel 2, and logical 10 gives 4.5 and so pixel 5.
    return wxPoint(static_cast<int>(std::lround(logical.x * scaleX)), static_cast<int>(std::lround(logical.y * scaleY)));
}

wxColour RenderedChart::At(const wxPoint& logical) const
{
    const wxPoint p = ToPixel(logical);
    // A point off the bitmap yields wxNullColour, which IsNear rejects through IsOk, so a sample
    // outside the picture never matches any colour.
    if (p.x < 0 || p.y < 0 || p.x >= image.GetWidth() || p.y >= image.GetHeight())
        return wxNullColour;
    return wxColour(image.GetRed(p.x, p.y), image.GetGreen(p.x, p.y), image.GetBlue(p.x, p.y));
}

int RenderedChart::CountNear(const wxRect& logical, const wxColour& colour, int tolerance) const
{
    const wxPoint topLeft = ToPixel(logical.GetTopLeft());
    const wxPoint bottomRight = ToPixel(logical.GetBottomRight());
    int count = 0;
    // Both corners are mapped and the loops include them, clamped to the image: a rectangle partly
    // outside counts only its inside pixels, and one wholly outside counts 0, so callers may pass
    // 100000 x 100000 to mean the whole picture.
    for (int y = std::max(0, topLeft.y); y <= std::min(image.GetHeight() - 1, bottomRight.y); ++y)
        for (int x = std::max(0, topLeft.x); x <= std::min(image.GetWidth() - 1, bottomRight.x); ++x)
            if (IsNear(wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)), colour, tolerance))
                ++count;
    return count;
}

bool IsNear(const wxColour& actual, const wxColour& expected, int tolerance)
{
    // Each channel is compared on its own by absolute difference, so tolerance 0 demands an exact
    // match and 40 accepts (200, 40, 0) for (230, 10, 30).
    return actual.IsOk() && std::abs(actual.Red() - expected.Red()) <= tolerance &&
           std::abs(actual.Green() - expected.Green()) <= tolerance &&
           std::abs(actual.Blue() - expected.Blue()) <= tolerance;
}

void ChartFixture::SetUp()
{
    m_frame = new wxFrame(nullptr, wxID_ANY, "chart", wxDefaultPosition, wxSize(1000, 700));
    m_chart = new CMyChartCtrl(m_frame, wxID_ANY, CHART_LINE, wxDefaultPosition, wxDefaultSize,
                               wxHSCROLL | wxVSCROLL);
    m_frame->Show();
    ASSERT_TRUE(testsupport::WaitFor([this] { return m_frame->IsShownOnScreen(); }));
}

void ChartFixture::TearDown()
{
    // Destroy only schedules the frame's deletion; pumping events lets it finish before the next
    // test builds its own frame.
    m_frame->Destroy();
    testsupport::PumpEvents();
}

void ChartFixture::Fill(int chartType, const std::vector<double>& series0, const std::vector<double>& series1)
{
    // Clearing first drops any points from an earlier Fill, since tests refill one control several
    // times.
    m_chart->Clear();
    m_chart->m_chartType = chartType;
    m_chart->m_title = "Sales";
    m_chart->m_seriesName[0] = "Values";
    m_chart->m_seriesName[1] = "Trend";
    for (size_t i = 0; i < series0.size(); ++i)
        m_chart->AddPoints(series0[i], wxString::Format("P%zu", i), 0);
    for (size_t i = 0; i < series1.size(); ++i)
        m_chart->AddPoints(series1[i], wxString::Format("P%zu", i), 1);
    m_chart->Enable();
    m_chart->RecalcChart();
}

RenderedChart ChartFixture::Render(const wxSize& pixels, bool printing)
{
    wxBitmap bitmap(pixels);
    RenderedChart chart;
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        // The range 0 to 65535 takes in every point the tests add.
        Canvas()->DrawChart(&dc, printing, 0, 65535);
        // The scale is read over 100000 logical units so the integer result loses little
        // precision, and it is read while the DC still holds its mapping.
        chart.scaleX = dc.LogicalToDeviceXRel(100000) / 100000.0;
        chart.scaleY = dc.LogicalToDeviceYRel(100000) / 100000.0;
    }
    // The bitmap is converted only after the DC's block has ended and released it.
    chart.image = bitmap.ConvertToImage();
    return chart;
}

void ChartFixture::Keep(const RenderedChart& chart, const wxString& name) const
{
    const char* dir = std::getenv("CHART_PNG_DIR");
    if (dir)
        chart.image.SaveFile(wxString(dir) + "/" + name + ".png", wxBITMAP_TYPE_PNG);
}
