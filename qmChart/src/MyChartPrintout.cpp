/*
 * Prints a chart across pages. The constructor fixes the page count and the points per page from
 * the chart's point count at that moment. GetPageRange turns a page number into a slice of X
 * indices, and DrawPage scales the metric mapping to the paper and hands that slice to DoPaint.
 */
#include "MyChartPrintout.h"

#include <algorithm>

#include "MyChartCtrl.h"

namespace
{
const unsigned int kMaxPointsPerPage = 30;
}

// Pages below 1 become 1, so the rounding never divides by zero; e.g. 65 points on 3 pages gives
// (65+2)/3 = 22 per page.
MyChartPrintout::MyChartPrintout(int pages, const wxChar* title, CMyChartCtrl* chart)
    : wxPrintout(title ? title : wxT("")),
      m_pages(std::max(1, pages)),
      m_pointsPerPage(0),
      m_chart(chart),
      m_points(chart ? chart->GetMaxX() : 0)
{
    // Rounded up, so that the pages together hold every point.
    m_pointsPerPage = (m_points + m_pages - 1) / m_pages;
}

MyChartPrintout::~MyChartPrintout() = default;

bool MyChartPrintout::OnBeginDocument(int startPage, int endPage)
{
    return wxPrintout::OnBeginDocument(startPage, endPage);
}

void MyChartPrintout::OnEndDocument()
{
    wxPrintout::OnEndDocument();
}

bool MyChartPrintout::HasPage(int page)
{
    return page >= 1 && page <= m_pages;
}

bool MyChartPrintout::OnPrintPage(int page)
{
    wxDC* dc = GetDC();
    if (!dc)
        return false;
    DrawPage(dc, page);
    return true;
}

void MyChartPrintout::GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo)
{
    *minPage = 1;
    *maxPage = m_pages;
    *selPageFrom = 1;
    *selPageTo = m_pages;
}

int MyChartPrintout::PageCountFor(unsigned int points)
{
    // E.g. 61 points need (61+29)/30 = 3 pages; 0 points still give 1.
    return static_cast<int>(std::max(1u, (points + kMaxPointsPerPage - 1) / kMaxPointsPerPage));
}

void MyChartPrintout::GetPageRange(int page, unsigned int& from, unsigned int& to) const
{
    const unsigned int index = static_cast<unsigned int>(std::max(1, page) - 1);
    from = std::min(m_points, m_pointsPerPage * index);
    // The last page always ends at m_points; e.g. 22 per page and 65 points give page 3 the
    // indices 44..64. Pages below 1 count as page 1.
    to = page >= m_pages ? m_points : std::min(m_points, m_pointsPerPage * (index + 1));
}

namespace
{
double ScaleOf(int pixels, int mm, int mappedPerInch)
{
    if (pixels <= 0 || mm <= 0 || mappedPerInch <= 0)
        return 1;
    // E.g. 4961 pixels across 210 mm, mapped at 72 per inch: 4961*25.4/210/72 ≈ 8.33.
    return pixels * 25.4 / mm / mappedPerInch;
}
}

wxRealPoint MyChartPrintout::PaperScale(const wxSize& devicePixels, const wxSize& paperMM,
                                        const wxSize& mappedPerInch)
{
    return wxRealPoint(ScaleOf(devicePixels.x, paperMM.x, mappedPerInch.x),
                       ScaleOf(devicePixels.y, paperMM.y, mappedPerInch.y));
}

void MyChartPrintout::DrawPage(wxDC* dc, int page)
{
    dc->SetMapMode(wxMM_LOMETRIC);
    // The metric mapping need not match the page: wxGTK maps it at 72 dpi on
    // every device, and the preview draws a printer page on a screen-sized
    // bitmap. The page's paper size tells what 0.1 mm is on this device.
    dc->SetUserScale(1, 1);
    // 254 units of 0.1 mm make an inch, so this reads the mapping's device pixels per inch at
    // scale 1, which is why the scale is reset first.
    const wxSize mappedPerInch(dc->LogicalToDeviceXRel(254), dc->LogicalToDeviceYRel(254));
    int paperWidth = 0;
    int paperHeight = 0;
    GetPageSizeMM(&paperWidth, &paperHeight);
    const wxRealPoint scale = PaperScale(dc->GetSize(), wxSize(paperWidth, paperHeight), mappedPerInch);
    dc->SetUserScale(scale.x, scale.y);
    if (!m_chart)
        return;
    unsigned int from = 0;
    unsigned int to = 0;
    GetPageRange(page, from, to);
    m_chart->DoPaint(dc, true, from, to);
}
