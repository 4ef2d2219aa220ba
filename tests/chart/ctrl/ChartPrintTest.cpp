// The printout's page split, its pages drawn into a memory DC, and the print
// preview frame.
#include "ChartCtrlFixture.h"

#include <wx/dcmemory.h>
#include <wx/print.h>

#include "MyChartPrintout.h"

namespace
{
using ChartPrint = ChartCtrlFixture;

struct PageSplit
{
    unsigned points;
    std::vector<std::pair<unsigned, unsigned>> ranges;
};

TEST_F(ChartPrint, PagesHoldAtMostThirtyPointsAndTheLastEndsAtTheLastPoint)
{
    const PageSplit cases[] = {
        {0, {{0, 0}}},
        {24, {{0, 24}}},
        {30, {{0, 30}}},
        {31, {{0, 16}, {16, 31}}},
        {60, {{0, 30}, {30, 60}}},
        {89, {{0, 30}, {30, 60}, {60, 89}}},
        {100, {{0, 25}, {25, 50}, {50, 75}, {75, 100}}},
    };
    for (const PageSplit& c : cases)
    {
        m_chart->Clear();
        FillPoints(c.points);
        const int pages = MyChartPrintout::PageCountFor(m_chart->GetMaxX());
        ASSERT_EQ(c.ranges.size(), size_t(pages)) << c.points << " points";
        MyChartPrintout printout(pages, m_chart->m_title.wc_str(), m_chart);
        int minPage = 0, maxPage = 0, from = 0, to = 0;
        printout.GetPageInfo(&minPage, &maxPage, &from, &to);
        EXPECT_EQ(1, minPage);
        EXPECT_EQ(pages, maxPage);
        EXPECT_EQ(1, from);
        EXPECT_EQ(pages, to);
        EXPECT_FALSE(printout.HasPage(0));
        EXPECT_FALSE(printout.HasPage(pages + 1));
        for (int page = 1; page <= pages; ++page)
        {
            EXPECT_TRUE(printout.HasPage(page));
            unsigned first = 0, end = 0;
            printout.GetPageRange(page, first, end);
            EXPECT_EQ(c.ranges[page - 1], std::make_pair(first, end)) << c.points << " points, page " << page;
        }
    }
}

TEST_F(ChartPrint, PagesCoverEveryPointContiguously)
{
    for (unsigned points : {1u, 29u, 31u, 59u, 61u, 89u, 91u, 299u, 301u})
    {
        m_chart->Clear();
        FillPoints(points);
        const int pages = MyChartPrintout::PageCountFor(points);
        MyChartPrintout printout(pages, nullptr, m_chart);
        unsigned expectedFrom = 0;
        for (int page = 1; page <= pages; ++page)
        {
            unsigned from = 0, to = 0;
            printout.GetPageRange(page, from, to);
            EXPECT_EQ(expectedFrom, from) << points << " points, page " << page;
            EXPECT_GT(to, from) << points << " points, page " << page;
            EXPECT_LE(to - from, 30u) << points << " points, page " << page;
            expectedFrom = to;
        }
        EXPECT_EQ(points, expectedFrom) << "the last page ends at the last point";
    }
}

// Runs a printout page by page into a memory DC of A4 landscape at 72 dpi.
class PageRun
{
public:
    explicit PageRun(wxPrintout& printout) : m_printout(printout), m_page(842, 595)
    {
        m_dc.SelectObject(m_page);
        printout.SetDC(&m_dc);
        printout.SetPPIScreen(72, 72);
        printout.SetPPIPrinter(72, 72);
        printout.SetPageSizePixels(842, 595);
        printout.SetPageSizeMM(297, 210);
        printout.SetPaperRectPixels(wxRect(0, 0, 842, 595));
    }
    ~PageRun() { m_dc.SelectObject(wxNullBitmap); }

    // Prints the page on white and returns how many pixels are not white.
    int PrintPage(int page)
    {
        m_dc.SetBackground(*wxWHITE_BRUSH);
        m_dc.Clear();
        if (!m_printout.OnPrintPage(page))
            return -1;
        m_dc.SelectObject(wxNullBitmap);
        const wxImage image = m_page.ConvertToImage();
        m_dc.SelectObject(m_page);
        int inked = 0;
        const unsigned char* rgb = image.GetData();
        for (int i = 0; i < image.GetWidth() * image.GetHeight(); ++i)
            inked += (rgb[3 * i] < 250 || rgb[3 * i + 1] < 250 || rgb[3 * i + 2] < 250) ? 1 : 0;
        return inked;
    }

private:
    wxPrintout& m_printout;
    wxBitmap m_page;
    wxMemoryDC m_dc;
};

TEST_F(ChartPrint, EveryPageDrawsItsSlice)
{
    FillPoints(89);
    const int pages = MyChartPrintout::PageCountFor(m_chart->GetMaxX());
    MyChartPrintout printout(pages, m_chart->m_title.wc_str(), m_chart);
    EXPECT_EQ("Chart", printout.GetTitle());
    {
        PageRun run(printout);
        printout.OnPreparePrinting();
        ASSERT_TRUE(printout.OnBeginDocument(1, pages));
        for (int page = 1; page <= pages; ++page)
            EXPECT_GT(run.PrintPage(page), 0) << "page " << page;
        printout.OnEndDocument();
        printout.OnEndPrinting();
    }
    printout.SetDC(nullptr);
    EXPECT_FALSE(printout.OnPrintPage(1)) << "no DC, nothing printed";
}

wxPreviewFrame* FindPreviewFrame()
{
    // wxPreviewFrame has no class information of its own: ask the C++ type.
    for (wxWindow* window : wxTopLevelWindows)
    {
        if (auto* frame = dynamic_cast<wxPreviewFrame*>(window))
            if (frame->IsShown() && !frame->IsBeingDeleted())
                return frame;
    }
    return nullptr;
}

struct PreviewCase
{
    unsigned points;
    int pages;
};

TEST_F(ChartPrint, PreviewOpensLandscapeA4WithItsPageCount)
{
    m_chart->m_title = "Forecast";
    for (const PreviewCase& c : {PreviewCase{0, 1}, PreviewCase{30, 1}, PreviewCase{31, 2}, PreviewCase{89, 3}})
    {
        m_chart->Clear();
        FillPoints(c.points);
        m_chart->PreviewChart();
        wxPreviewFrame* frame = FindPreviewFrame();
        ASSERT_NE(nullptr, frame) << c.points << " points";
        ASSERT_TRUE(testsupport::WaitFor([&] { return frame->IsShown(); }));
        EXPECT_EQ("Forecast", frame->GetTitle());
        // The toolkit may widen the frame to fit its control bar.
        EXPECT_EQ(m_frame->GetSize().y * 8 / 10, frame->GetSize().y);
        EXPECT_GE(frame->GetSize().x, m_frame->GetSize().x * 8 / 10);
        wxPrintPreviewBase* preview = frame->GetControlBar()->GetPrintPreview();
        ASSERT_NE(nullptr, preview);
        // The preview asks the printout for its pages when it first renders one.
        EXPECT_TRUE(testsupport::WaitFor([&] { return preview->GetMaxPage() == c.pages; }))
            << c.points << " points: " << preview->GetMaxPage() << " pages";
        EXPECT_EQ(1, preview->GetMinPage());
        const wxPrintData& data = preview->GetPrintDialogData().GetPrintData();
        EXPECT_EQ(wxLANDSCAPE, data.GetOrientation());
        EXPECT_EQ(wxPAPER_A4, data.GetPaperId());
        EXPECT_FALSE(m_frame->IsEnabled()) << "the preview is application-modal";

        frame->Close(true);
        ASSERT_TRUE(testsupport::WaitFor([] { return FindPreviewFrame() == nullptr; }));
        EXPECT_TRUE(m_frame->IsEnabled());
    }
}
}
