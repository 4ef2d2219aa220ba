#include "MyChartPrintout.h"

#include <algorithm>

#include "MyChartCtrl.h"

namespace
{
const unsigned int kMaxPointsPerPage = 30;
}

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
    return static_cast<int>(std::max(1u, (points + kMaxPointsPerPage - 1) / kMaxPointsPerPage));
}

void MyChartPrintout::GetPageRange(int page, unsigned int& from, unsigned int& to) const
{
    const unsigned int index = static_cast<unsigned int>(std::max(1, page) - 1);
    from = std::min(m_points, m_pointsPerPage * index);
    to = page >= m_pages ? m_points : std::min(m_points, m_pointsPerPage * (index + 1));
}

void MyChartPrintout::DrawPage(wxDC* dc, int page)
{
    dc->SetMapMode(wxMM_LOMETRIC);
    if (!m_chart)
        return;
    unsigned int from = 0;
    unsigned int to = 0;
    GetPageRange(page, from, to);
    m_chart->DoPaint(dc, true, from, to);
}
