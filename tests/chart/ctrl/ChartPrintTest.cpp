// The printout's page split, its pages drawn into a memory DC, and the print
// preview frame.
#include "ChartCtrlFixture.h"

#include <wx/dcmemory.h>
#include <wx/dcps.h>
#include <wx/filename.h>
#include <wx/gtk/print.h>
#include <wx/print.h>

#include "FittedText.h"
#include "MyChartPrintout.h"
#include "MyChartWindow.h"
#include "PreviewFrameLookup.h"
#include "QuotedText.h"
#include "TextRecordingDC.h"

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

// How a page reaches the printout: the device context's size in pixels and
// the printer's resolution and page size the printout is told about.
struct PageSetup
{
    const char* name;
    wxSize device;
    int printerPPI;
    wxSize pagePixels;
};

// A4 landscape at 72 dpi, drawn at full size.
const PageSetup kPlainPage{"72 dpi", {842, 595}, 72, {842, 595}};
// What wxGTK's preview hands the printout at 70 % and 100 % zoom: a
// screen-sized bitmap for a 1200-ppi page.
const PageSetup kPreview70{"preview 70%", {784, 555}, 1200, {14017, 9917}};
const PageSetup kPreview100{"preview 100%", {1122, 794}, 1200, {14017, 9917}};
// A page at a printer's own resolution.
const PageSetup kPrinter600{"600 ppi", {7016, 4961}, 600, {7016, 4961}};

// Runs a printout page by page into a memory DC set up like a page.
class PageRun
{
public:
    PageRun(wxPrintout& printout, const PageSetup& setup = kPlainPage)
        : m_printout(printout), m_page(setup.device)
    {
        m_dc.SelectObject(m_page);
        Prepare(printout, m_dc, setup.printerPPI, setup.pagePixels);
    }

    // Tells printout of an A4 landscape page on dc.
    static void Prepare(wxPrintout& printout, wxDC& dc, int printerPPI, const wxSize& pagePixels)
    {
        printout.SetDC(&dc);
        printout.SetPPIScreen(96, 96);
        printout.SetPPIPrinter(printerPPI, printerPPI);
        printout.SetPageSizePixels(pagePixels.x, pagePixels.y);
        printout.SetPageSizeMM(297, 210);
        printout.SetPaperRectPixels(wxRect(wxPoint(0, 0), pagePixels));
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

    wxDC& DC() { return m_dc; }
    wxSize DeviceSize() const { return m_page.GetSize(); }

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

// A printed page measured in the device pixels of its page.
struct PrintedPage
{
    wxRect plot;
    int labelHeight = 0;   // height of an X label
    wxSize page;
};

PrintedPage PrintPages(CMyChartCtrl* chart, const PageSetup& setup, std::initializer_list<int> pages)
{
    const int pageCount = MyChartPrintout::PageCountFor(chart->GetMaxX());
    MyChartPrintout printout(pageCount, nullptr, chart);
    PageRun run(printout, setup);
    printout.OnPreparePrinting();
    EXPECT_TRUE(printout.OnBeginDocument(1, pageCount));
    for (int page : pages)
        EXPECT_GT(run.PrintPage(page), 0) << setup.name << ", page " << page;
    printout.OnEndDocument();
    printout.OnEndPrinting();
    printout.SetDC(nullptr);

    wxDC& dc = run.DC();
    PrintedPage printed;
    const wxRect& plot = chart->m_chartWindow->GetPlotRect();
    printed.plot = wxRect(wxPoint(dc.LogicalToDeviceX(plot.x), dc.LogicalToDeviceY(plot.y)),
                          wxPoint(dc.LogicalToDeviceX(plot.GetRight()), dc.LogicalToDeviceY(plot.GetBottom())));
    // The chart title is drawn last, in the factor the X labels were drawn in.
    const int textFactor = dc.GetFont().GetPointSize() / chart->m_titleFont.GetPointSize();
    wxFont label(chart->m_labelFont);
    label.SetPointSize(label.GetPointSize() * textFactor);
    dc.SetFont(label);
    printed.labelHeight = dc.LogicalToDeviceYRel(dc.GetTextExtent("W00").y);
    printed.page = run.DeviceSize();
    return printed;
}

class PrintedPageLook : public ChartPrint
{
protected:
    void FillWeeks(int chartType)
    {
        m_chart->Clear();
        m_chart->m_chartType = chartType;
        for (int i = 0; i < 31; ++i)
        {
            m_chart->AddPoints(10 + (i * 7) % 23, wxString::Format("W%02d", i), 0);
            m_chart->AddPoints(5 + (i * 5) % 17, wxString::Format("W%02d", i), 1);
        }
        m_chart->RecalcChart();
    }
};

// One chart type on one device, against the 600 ppi printer's page.
struct PageLookCase
{
    const char* name;
    int chartType;
    const PageSetup* setup;
};

class PrintedPageLookOnDevice : public PrintedPageLook, public ::testing::WithParamInterface<PageLookCase>
{
};

TEST_P(PrintedPageLookOnDevice, PlotFillsThePageAndLabelsAreReadable)
{
    FillWeeks(GetParam().chartType);
    const PrintedPage reference = PrintPages(m_chart, kPrinter600, {1});
    const PageSetup& setup = *GetParam().setup;
    const PrintedPage printed = &setup == &kPrinter600 ? reference : PrintPages(m_chart, setup, {1});
    const wxSize& page = printed.page;
    EXPECT_GE(printed.plot.width, page.x * 7 / 10);
    EXPECT_GE(printed.plot.height, page.y / 2);
    EXPECT_GT(printed.plot.x, 0);
    EXPECT_LT(printed.plot.GetRight(), page.x);
    EXPECT_LT(printed.plot.GetBottom(), page.y * 9 / 10) << "room for the X labels";
    // A4 is 210 mm high: a label between about 2 and 10 mm.
    EXPECT_GE(printed.labelHeight, page.y / 100);
    EXPECT_LE(printed.labelHeight, page.y / 20);
    // The same page at every resolution, but for the rounding of text
    // metrics at small sizes.
    const double scale = double(page.x) / reference.page.x;
    EXPECT_NEAR(reference.plot.x * scale, printed.plot.x, page.x / 100.0);
    EXPECT_NEAR(reference.plot.width * scale, printed.plot.width, page.x / 100.0);
    EXPECT_NEAR(reference.plot.y * scale, printed.plot.y, page.y / 100.0);
    EXPECT_NEAR(reference.plot.height * scale, printed.plot.height, page.y / 100.0);
    EXPECT_NEAR(reference.labelHeight * scale, printed.labelHeight, page.y / 200.0 + 1);
}

INSTANTIATE_TEST_SUITE_P(EveryDevice, PrintedPageLookOnDevice,
                         ::testing::Values(PageLookCase{"LinePrinter600", CHART_LINE, &kPrinter600},
                                           PageLookCase{"LinePreview70", CHART_LINE, &kPreview70},
                                           PageLookCase{"LinePreview100", CHART_LINE, &kPreview100},
                                           PageLookCase{"LinePlainPage", CHART_LINE, &kPlainPage},
                                           PageLookCase{"BarPrinter600", CHART_BAR, &kPrinter600},
                                           PageLookCase{"BarPreview70", CHART_BAR, &kPreview70},
                                           PageLookCase{"BarPreview100", CHART_BAR, &kPreview100},
                                           PageLookCase{"BarPlainPage", CHART_BAR, &kPlainPage}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrintedPageLook, ALaterPageIsLaidOutAsIfPrintedAlone)
{
    // The printer keeps one device context for all pages.
    for (int chartType : {CHART_PIE, CHART_BAR})
    {
        FillWeeks(chartType);
        const PrintedPage alone = PrintPages(m_chart, kPreview100, {2});
        const PrintedPage afterFirst = PrintPages(m_chart, kPreview100, {1, 2});
        EXPECT_EQ(alone.plot, afterFirst.plot) << "chart type " << chartType;
    }
}

struct PaperScaleCase
{
    wxSize device;
    wxSize paperMM;
    wxSize mappedPerInch;
    wxRealPoint scale;
};

TEST(PrintoutPaperScale, MakesAMetricUnitATenthOfAMillimetreOfPaper)
{
    const PaperScaleCase cases[] = {
        {{842, 595}, {297, 210}, {72, 72}, {842 * 25.4 / 297 / 72, 595 * 25.4 / 210 / 72}},
        {{7016, 4961}, {297, 210}, {72, 72}, {7016 * 25.4 / 297 / 72, 4961 * 25.4 / 210 / 72}},
        {{7016, 4961}, {297, 210}, {600, 600}, {7016 * 25.4 / 297 / 600, 4961 * 25.4 / 210 / 600}},
        {{784, 555}, {0, 210}, {72, 72}, {1, 555 * 25.4 / 210 / 72}},
        {{784, 555}, {297, 210}, {0, 0}, {1, 1}},
        {{0, 0}, {297, 210}, {72, 72}, {1, 1}},
    };
    for (const PaperScaleCase& c : cases)
    {
        const wxRealPoint scale = MyChartPrintout::PaperScale(c.device, c.paperMM, c.mappedPerInch);
        EXPECT_NEAR(c.scale.x, scale.x, 1e-12) << c.device.x << " px on " << c.paperMM.x << " mm";
        EXPECT_NEAR(c.scale.y, scale.y, 1e-12) << c.device.y << " px on " << c.paperMM.y << " mm";
    }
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
        wxPreviewFrame* frame = ShownPreviewFrame();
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
        ASSERT_TRUE(testsupport::WaitFor([] { return ShownPreviewFrame() == nullptr; }));
        EXPECT_TRUE(m_frame->IsEnabled());
    }
}

// The preview's window names the chart by its title as a message quotes it:
// a title of tens of thousands of tabs or of lines is no window title.
TEST_F(ChartPrint, PreviewWindowQuotesTheTitleBriefly)
{
    const wxString kTitles[] = {"Forecast", wxString('\t', 79936), wxString('W', 255), wxString('\n', 255)};
    for (const wxString& title : kTitles)
    {
        m_chart->m_title = title;
        FillPoints(3);
        m_chart->PreviewChart();
        wxPreviewFrame* frame = ShownPreviewFrame();
        ASSERT_NE(nullptr, frame);
        EXPECT_EQ(frame->GetTitle(), QuotedText::Brief(title));
        EXPECT_LE(frame->GetTitle().length(), QuotedText::kMaxLength);
        frame->Close(true);
        ASSERT_TRUE(testsupport::WaitFor([] { return ShownPreviewFrame() == nullptr; }));
    }
}

// What a page of the chart's printout is given, on the device contexts it
// meets: the print preview's own rendering at several zooms, a PostScript
// page and a memory page at a printer's resolution.
struct TextPage
{
    std::vector<TextRecordingDC::DrawnText> texts;
    wxSize size;         // in device pixels
    int plotLeft = 0;    // the plot's left edge in device pixels
    int plotRight = 0;   // and its right edge

    const TextRecordingDC::DrawnText* Find(const wxString& wanted) const
    {
        for (const auto& text : texts)
            if (text.text == wanted)
                return &text;
        return nullptr;
    }

    const TextRecordingDC::DrawnText* FindStart(const wxString& start) const
    {
        for (const auto& text : texts)
            if (text.text.StartsWith(start))
                return &text;
        return nullptr;
    }
};

// Prints a page of the chart on dc, read through a recording device context.
template <class Print>
TextPage RecordPage(wxDC& dc, CMyChartCtrl* chart, const Print& print)
{
    TextRecordingDC recording(dc);
    const bool printed = print(recording);
    EXPECT_TRUE(printed);
    TextPage page;
    page.texts = recording.Texts();
    page.size = dc.GetSize();
    // The page keeps the scale the chart was drawn at.
    page.plotLeft = dc.LogicalToDeviceX(chart->m_chartWindow->GetPlotRect().x);
    page.plotRight = dc.LogicalToDeviceX(chart->m_chartWindow->GetPlotRect().GetRight());
    return page;
}

// wxWidgets' preview, rendering a page as the preview frame does.
class RecordedPreview : public wxGtkPrintPreview
{
public:
    RecordedPreview(CMyChartCtrl* chart, wxPrintData* data)
        : wxGtkPrintPreview(new MyChartPrintout(1, chart->m_title.wc_str(), chart), nullptr, data), m_chart(chart)
    {
    }

    TextPage Render(int zoom)
    {
        SetZoom(zoom);
        EXPECT_TRUE(RenderPage(1)) << "zoom " << zoom;
        return m_page;
    }

protected:
    bool RenderPageIntoDC(wxDC& dc, int page) override
    {
        bool rendered = false;
        m_page = RecordPage(dc, m_chart, [&](wxDC& recording) {
            rendered = wxGtkPrintPreview::RenderPageIntoDC(recording, page);
            return rendered;
        });
        return rendered;
    }

private:
    CMyChartCtrl* m_chart;
    TextPage m_page;
};

wxPrintData LandscapeA4()
{
    wxPrintData data;
    data.SetOrientation(wxLANDSCAPE);
    data.SetPaperId(wxPAPER_A4);
    return data;
}

enum class PageKind
{
    Preview,
    PostScript,
    Printer600
};

struct PageDevice
{
    const char* name;
    PageKind kind;
    int previewZoom;
};

void PrintTo(const PageDevice& device, std::ostream* out)
{
    *out << device.name;
}

TextPage PreviewedPage(CMyChartCtrl* chart, wxWindow* parent, int zoom)
{
    wxPrintData data = LandscapeA4();
    RecordedPreview preview(chart, &data);
    auto* canvas = new wxPreviewCanvas(&preview, parent);
    preview.SetCanvas(canvas);
    const TextPage page = preview.Render(zoom);
    canvas->Destroy();
    testsupport::PumpEvents();
    return page;
}

TextPage PostScriptPage(CMyChartCtrl* chart)
{
    wxPrintData data = LandscapeA4();
    data.SetFilename(wxFileName::CreateTempFileName("chartpage"));
    data.SetPrintMode(wxPRINT_MODE_FILE);
    wxPostScriptDC dc(data);
    MyChartPrintout printout(1, nullptr, chart);
    const TextPage page = RecordPage(dc, chart, [&](wxDC& recording) {
        PageRun::Prepare(printout, recording, dc.GetResolution(), dc.GetSize());
        recording.StartDoc("chart");
        recording.StartPage();
        const bool printed = printout.OnPrintPage(1);
        recording.EndPage();
        recording.EndDoc();
        return printed;
    });
    wxRemoveFile(data.GetFilename());
    return page;
}

// The texts of the chart's first page on device; a preview's canvas is made in parent.
TextPage PrintedTextsOn(const PageDevice& device, CMyChartCtrl* chart, wxWindow* parent)
{
    switch (device.kind)
    {
    case PageKind::Preview:
        return PreviewedPage(chart, parent, device.previewZoom);
    case PageKind::PostScript:
        return PostScriptPage(chart);
    case PageKind::Printer600:
        break;
    }
    MyChartPrintout printout(1, nullptr, chart);
    PageRun run(printout, kPrinter600);
    return RecordPage(run.DC(), chart, [&](wxDC& recording) {
        printout.SetDC(&recording);
        return printout.OnPrintPage(1);
    });
}

class PrintedTexts : public ChartPrint, public ::testing::WithParamInterface<PageDevice>
{
protected:
    // Monthly sales much like the sample project's.
    void FillSales(const wxString& unit)
    {
        m_chart->m_chartType = CHART_LINE;
        m_chart->m_title = "Monthly sales, north branch";
        m_chart->m_unit = unit;
        for (int i = 0; i < 24; ++i)
            m_chart->AddPoints(12184 + (i * 3877) % 8882, wxString::Format("%02d.2025", i % 12 + 1), 0);
        m_chart->RecalcChart();
    }

    // Every value-axis title drawn whole left of the plot, and no "…".
    void ExpectEveryTitleWhole(const TextPage& page) const
    {
        for (int k = 0; k < 12; ++k)
        {
            const TextRecordingDC::DrawnText* number = page.Find(m_chart->m_yTitles[k]);
            ASSERT_NE(nullptr, number) << m_chart->m_yTitles[k];
            EXPECT_LT(number->device.x, page.plotLeft) << number->text;
        }
        EXPECT_EQ(nullptr, page.Find(FittedText::Ellipsis()));
    }

    TextPage PrintedPage() { return PrintedTextsOn(GetParam(), m_chart, m_frame); }
};

TEST_P(PrintedTexts, ValueAxisShowsEveryNumberWhole)
{
    FillSales("Euro");
    ASSERT_EQ("30000.00 Euro", m_chart->m_yTitles[11]);
    const TextPage page = PrintedPage();
    ExpectEveryTitleWhole(page);

    // The chart title whole, over the plot's left edge, as a page always had it.
    const TextRecordingDC::DrawnText* title = page.Find(m_chart->m_title);
    ASSERT_NE(nullptr, title);
    EXPECT_GE(title->device.x, page.plotLeft);
    EXPECT_GT(page.plotLeft, page.size.x / 10) << "the numbers take their room";
    EXPECT_LT(page.plotLeft, page.size.x / 2);
}

// The widest titles the project's fields and values allow: numbers of
// sixteen digits and a unit of 20 characters, the Unit field's bound. Half a
// page holds fewer of the page's larger characters than half the screen: the
// titles are cut so that the plot keeps its room and runs left to right.
struct WidestCase
{
    const char* unit;
    double value;
};

void PrintTo(const WidestCase& c, std::ostream* out)
{
    *out << c.unit << " " << std::fixed << c.value;
}

// Two years of months with one value at value, the rest small; the dates are
// returned in their order.
std::vector<wxString> FillMonths(CMyChartCtrl* chart, const WidestCase& c)
{
    chart->m_chartType = CHART_LINE;
    chart->m_title = "Consumption";
    chart->m_unit = c.unit;
    std::vector<wxString> dates;
    for (int i = 0; i < 24; ++i)
    {
        dates.push_back(wxString::Format("%02d.%d", i % 12 + 1, 2025 + i / 12));
        chart->AddPoints(i == 5 ? c.value : 1000.0 + i, dates.back(), 0);
    }
    chart->RecalcChart();
    return dates;
}

// The plot keeps more than a quarter of the page, runs left to right with
// the dates in order within it, and the value-axis titles come first, each
// whole or a start of it with "…", ending left of the plot.
void ExpectThePlotItsRoomLeftOfTheTitles(const TextPage& page, CMyChartCtrl* chart,
                                         const std::vector<wxString>& dates)
{
    // More than a quarter of the page, but for the rounding to device pixels.
    EXPECT_GT(page.plotRight - page.plotLeft, page.size.x / 4 - page.size.x / 200)
        << "plot " << page.plotLeft << ".." << page.plotRight;
    int lastCentre = page.plotLeft;
    for (const wxString& date : dates)
    {
        const TextRecordingDC::DrawnText* label = page.Find(date);
        ASSERT_NE(nullptr, label) << date;
        const int centre = label->device.x + label->deviceWidth / 2;
        EXPECT_GT(centre, lastCentre) << date;
        lastCentre = centre;
    }
    EXPECT_LE(lastCentre, page.plotRight);
    ASSERT_GE(page.texts.size(), 12u);
    for (int k = 0; k < 12; ++k)
    {
        const wxString& title = chart->m_yTitles[k];
        const TextRecordingDC::DrawnText& printed = page.texts[k];
        wxString start;
        EXPECT_TRUE(printed.text == title ||
                    (printed.text.EndsWith(FittedText::Ellipsis(), &start) && title.StartsWith(start)))
            << printed.text << " for " << title;
        EXPECT_LE(printed.device.x + printed.deviceWidth, page.plotLeft) << printed.text;
    }
}

class PrintedWidestTitles : public ChartPrint,
                            public ::testing::WithParamInterface<std::tuple<PageDevice, WidestCase>>
{
};

TEST_P(PrintedWidestTitles, LeaveThePlotItsRoomWithTheDatesInOrder)
{
    const std::vector<wxString> dates = FillMonths(m_chart, std::get<1>(GetParam()));
    m_chart->m_chartWindow->CalcLayout(nullptr);
    ASSERT_EQ(m_chart->m_yTitles[11], m_chart->m_chartWindow->ShownTitle(11)) << "whole on the screen";

    const TextPage page = PrintedTextsOn(std::get<0>(GetParam()), m_chart, m_frame);
    ExpectThePlotItsRoomLeftOfTheTitles(page, m_chart, dates);
    EXPECT_NE(nullptr, page.Find("Consumption"));
    EXPECT_NE(nullptr, page.Find(m_chart->m_seriesName[0]));
}

INSTANTIATE_TEST_SUITE_P(
    EveryPageDevice, PrintedWidestTitles,
    ::testing::Combine(::testing::Values(PageDevice{"Preview30", PageKind::Preview, 30},
                                         PageDevice{"Preview100", PageKind::Preview, 100},
                                         PageDevice{"Preview200", PageKind::Preview, 200},
                                         PageDevice{"PostScript", PageKind::PostScript, 0},
                                         PageDevice{"Printer600", PageKind::Printer600, 0}),
                       ::testing::Values(WidestCase{"WWWWWWWWWWWWWWWWWWWW", 999999999999999.99},
                                         WidestCase{"WWWWWWWWWWWWWWWWWWWW", -999999999999999.99},
                                         WidestCase{"Kilowattstunden/Haus", -900000000000000.0})),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::to_string(info.index);
    });

// The label font a user picks for the project, from a small one through the
// project's default to the largest the font picker offers: the page draws
// the titles in it, many times enlarged, and lays them out so that they end
// left of the plot, whole or cut.
class PrintedLabelFont : public ChartPrint,
                         public ::testing::WithParamInterface<std::tuple<PageDevice, int, WidestCase>>
{
};

TEST_P(PrintedLabelFont, ValueAxisTitlesEndLeftOfThePlotWithTheDatesInOrder)
{
    // As the program makes it from the project's font description.
    m_chart->m_labelFont = wxFont(wxString::Format("Arial %d", std::get<1>(GetParam())));
    ASSERT_EQ(std::get<1>(GetParam()), m_chart->m_labelFont.GetPointSize());
    const std::vector<wxString> dates = FillMonths(m_chart, std::get<2>(GetParam()));

    const TextPage page = PrintedTextsOn(std::get<0>(GetParam()), m_chart, m_frame);
    ExpectThePlotItsRoomLeftOfTheTitles(page, m_chart, dates);
}

// Not on a PostScript page: it measures no text without font metric files
// (see PrintedLongText), and a large font tells its guesses apart.
INSTANTIATE_TEST_SUITE_P(
    EveryMeasuringPage, PrintedLabelFont,
    ::testing::Combine(::testing::Values(PageDevice{"Preview30", PageKind::Preview, 30},
                                         PageDevice{"Preview100", PageKind::Preview, 100},
                                         PageDevice{"Preview200", PageKind::Preview, 200},
                                         PageDevice{"Printer600", PageKind::Printer600, 0}),
                       ::testing::Values(6, 10, 26, 100),
                       ::testing::Values(WidestCase{"Euro", 25000.0},
                                         WidestCase{"WWWWWWWWWWWWWWWWWWWW", 999999999999999.99})),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::to_string(std::get<1>(info.param)) + "pt_" +
               std::to_string(info.index);
    });

// wxPostScriptDC measures no text without its font metric files, which
// Debian does not ship: a cut is left to the pages that measure.
using PrintedLongText = PrintedTexts;

TEST_P(PrintedLongText, UnitIsCutSoThePlotStartsWithinHalfThePage)
{
    const wxString unit(wxUniChar('k'), 4000);
    FillSales(unit);
    const TextPage page = PrintedPage();
    int cut = 0;
    for (const auto& text : page.texts)
    {
        if (!text.text.EndsWith(FittedText::Ellipsis()))
            continue;
        ++cut;
        EXPECT_TRUE(text.text.Contains(".00 kkk")) << text.text.Left(40);
        EXPECT_LT(text.device.x, page.plotLeft) << text.text.Left(40);
    }
    EXPECT_EQ(12, cut);
    EXPECT_GT(page.plotLeft, page.size.x / 10) << "the cut titles take their room";
    EXPECT_LE(page.plotLeft, page.size.x / 2);
    // Titles the screen cuts leave the plot half the page, as on the screen.
    EXPECT_GE(page.plotRight - page.plotLeft, page.size.x / 2 - page.size.x / 200);
}

INSTANTIATE_TEST_SUITE_P(EveryPageDevice, PrintedTexts,
                         ::testing::Values(PageDevice{"Preview30", PageKind::Preview, 30},
                                           PageDevice{"Preview70", PageKind::Preview, 70},
                                           PageDevice{"Preview100", PageKind::Preview, 100},
                                           PageDevice{"Preview200", PageKind::Preview, 200},
                                           PageDevice{"PostScript", PageKind::PostScript, 0},
                                           PageDevice{"Printer600", PageKind::Printer600, 0}),
                         [](const auto& info) { return std::string(info.param.name); });
// The chart title is cut to what shows from the plot's left edge to the
// right edge of the page, and no shorter.
TEST_P(PrintedLongText, TitleIsCutFromThePlotToThePageEdge)
{
    FillSales("Euro");
    m_chart->m_title = wxString(wxUniChar('T'), 4000);
    const TextPage page = PrintedPage();
    const int room = page.size.x - page.plotLeft;
    int titles = 0;
    for (const auto& text : page.texts)
    {
        if (!text.text.StartsWith("TTT"))
            continue;
        ++titles;
        EXPECT_TRUE(text.text.EndsWith(FittedText::Ellipsis()));
        EXPECT_LE(text.deviceWidth, room + 1) << "plot at " << page.plotLeft;
        EXPECT_GT(text.deviceWidth, room * 9 / 10) << "plot at " << page.plotLeft;
    }
    EXPECT_EQ(1, titles);
    EXPECT_GT(page.plotLeft, page.size.x / 10);
}

// What the screen shows whole the page prints whole where the room that
// leaves its plot a quarter of the page holds it; one character more, and the
// page cuts it to the room that leaves its plot half the page, as the screen
// cuts what it cannot hold. The titles at that edge are whole on the screen.
TEST_P(PrintedLongText, ATitleThePageCanHoldIsPrintedWholeOneMoreIsCutAsOnScreen)
{
    FillSales("Euro");
    CMyChartWindow* canvas = m_chart->m_chartWindow;
    const auto printed = [&](size_t length) {
        m_chart->m_unit = wxString(wxUniChar('k'), length);
        m_chart->RecalcChart();
        return PrintedPage();
    };
    const auto allWhole = [&](const TextPage& page) {
        if (page.texts.size() < 12)
            return false;
        for (int k = 0; k < 12; ++k)
            if (page.texts[k].text != m_chart->m_yTitles[k])
                return false;
        return true;
    };
    size_t whole = 0, cut = 4000;
    ASSERT_TRUE(allWhole(printed(whole)));
    ASSERT_FALSE(allWhole(printed(cut)));
    while (cut - whole > 1)
    {
        const size_t middle = (whole + cut) / 2;
        (allWhole(printed(middle)) ? whole : cut) = middle;
    }

    const TextPage within = printed(whole);
    canvas->CalcLayout(nullptr);
    for (int k = 0; k < 12; ++k)
        ASSERT_EQ(canvas->ShownTitle(k), m_chart->m_yTitles[k]) << "the screen shows the titles whole";
    const int withinPlot = within.plotRight - within.plotLeft;
    EXPECT_GE(withinPlot, within.size.x / 4 - within.size.x / 200);
    EXPECT_LT(withinPlot, within.size.x / 2) << "whole titles take more than the room of cut ones";

    // A title the larger room no longer holds is cut to the smaller one:
    // many more characters go than the one added.
    const TextPage past = printed(cut);
    ASSERT_GE(past.texts.size(), 12u);
    int cutTitles = 0;
    for (int k = 0; k < 12; ++k)
    {
        if (past.texts[k].text == m_chart->m_yTitles[k])
            continue;
        ++cutTitles;
        EXPECT_TRUE(past.texts[k].text.EndsWith(FittedText::Ellipsis())) << past.texts[k].text;
        EXPECT_LT(past.texts[k].text.length() + 4, within.texts[k].text.length())
            << within.texts[k].text << " | " << past.texts[k].text;
    }
    EXPECT_GT(cutTitles, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryMeasuringPage, PrintedLongText,
                         ::testing::Values(PageDevice{"Preview30", PageKind::Preview, 30},
                                           PageDevice{"Preview100", PageKind::Preview, 100},
                                           PageDevice{"Preview200", PageKind::Preview, 200},
                                           PageDevice{"Printer600", PageKind::Printer600, 0}),
                         [](const auto& info) { return std::string(info.param.name); });
}
