// MyChartPrintout: one page of a chart printout. The chart's points are
// spread over pages of at most 30 X positions; each page hands its slice
// of indices to CMyChartCtrl::DoPaint.
#ifndef QMCHART_MYCHARTPRINTOUT_H
#define QMCHART_MYCHARTPRINTOUT_H

#include <wx/print.h>

class CMyChartCtrl;

class MyChartPrintout : public wxPrintout
{
public:
    MyChartPrintout(int pages, const wxChar* title, CMyChartCtrl* chart);
    ~MyChartPrintout() override;

    bool OnBeginDocument(int startPage, int endPage) override;
    void OnEndDocument() override;
    bool HasPage(int page) override;
    bool OnPrintPage(int page) override;
    void GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo) override;

    void DrawPage(wxDC* dc, int page);

    // Pages needed for a number of points: at least one.
    static int PageCountFor(unsigned int points);
    // User scale that makes a logical unit of the metric mapping 0.1 mm of
    // paper: the device's pixels per inch of paper over the pixels per inch
    // the mapping assumes. 1 where a size is unknown.
    static wxRealPoint PaperScale(const wxSize& devicePixels, const wxSize& paperMM, const wxSize& mappedPerInch);
    // The X indices from..to-1 printed on a page counted from 1.
    void GetPageRange(int page, unsigned int& from, unsigned int& to) const;

private:
    int m_pages;
    unsigned int m_pointsPerPage;
    CMyChartCtrl* m_chart;
    // Points of the chart when the printout was made: the last page ends there.
    unsigned int m_points;
};

#endif
