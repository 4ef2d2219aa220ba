// Cost of painting a line chart and a bar chart of 1,000 and 10,000 points
// into a memory DC, beside the bare cost of drawing the same lines and
// rectangles with no chart logic, and of the paint one scroll step causes;
// and the paint of the part shown of the largest project's chart beside a
// bare drawing of what it shows. The ratios are printed after the run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/region.h>

#include "BarChartGeometry.h"
#include "LineChartGeometry.h"
#include "MyChartCtrl.h"
#include "MyChartWindow.h"
#include "TimesReporter.h"

namespace
{
const wxSize kPicture(1600, 1000);
// A scroll to the right by this many pixels uncovers a strip as wide at the
// right edge, and only that strip is painted.
const int kScrollStep = 40;
// Where the scrolled paints start: well inside a chart of 10,000 points.
const int kScrolledTo = 200000;
// The largest chart's points: values, then trend and forecast.
const int kLargestPoints = 200000;

class BenchApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};

// One shown chart control, refilled for each benchmark.
class ChartHost
{
public:
    ChartHost()
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1000, 700));
        m_chart = new CMyChartCtrl(m_frame, wxID_ANY, CHART_LINE, wxDefaultPosition, wxDefaultSize,
                                   wxHSCROLL | wxVSCROLL);
        m_frame->Show();
    }
    ~ChartHost() { m_frame->Destroy(); }

    // The largest project: 100,000 daily values, the trend over them and a
    // forecast as long, every tenth point marked by an event.
    CMyChartCtrl& FillLargest()
    {
        m_chart->Clear();
        m_chart->m_chartType = CHART_LINE;
        for (int i = 0; i < kLargestPoints; ++i)
        {
            const wxString label = wxString::Format("%02d.%02d.", i % 28 + 1, i / 28 % 12 + 1);
            if (i < kLargestPoints / 2)
                m_chart->AddPoints(1000 + (i * 37) % 500, label, 0);
            m_chart->AddPoints(1100 + (i % 1000) * 0.1, label, 1);
        }
        for (int i = 0; i < kLargestPoints; i += 10)
            m_chart->MarkPoint(i, true);
        m_chart->Enable();
        m_chart->RecalcChart();
        return *m_chart;
    }

    CMyChartCtrl& Fill(int chartType, int points)
    {
        m_chart->Clear();
        m_chart->m_chartType = chartType;
        for (int i = 0; i < points; ++i)
        {
            const wxString label = wxString::Format("%d", i);
            m_chart->AddPoints(100 + (i * 37) % 250, label, 0);
            m_chart->AddPoints(100 + i * 0.01, label, 1);
        }
        m_chart->Enable();
        m_chart->RecalcChart();
        return *m_chart;
    }

private:
    wxFrame* m_frame;
    CMyChartCtrl* m_chart;
};

ChartHost* g_host = nullptr;

void PrepareDc(wxMemoryDC& dc)
{
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
}

// What the canvas does on every paint: the layout, then the whole chart.
void PaintChart(benchmark::State& state, int chartType)
{
    CMyChartCtrl& chart = g_host->Fill(chartType, static_cast<int>(state.range(0)));
    wxBitmap bitmap(kPicture);
    wxMemoryDC dc(bitmap);
    for (auto _ : state)
    {
        PrepareDc(dc);
        chart.m_chartWindow->CalcLayout(nullptr);
        chart.m_chartWindow->DrawChart(&dc, false, 0, 65535);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The layout alone: measuring every X label and the value-axis titles.
void BM_Layout(benchmark::State& state)
{
    CMyChartCtrl& chart = g_host->Fill(CHART_LINE, static_cast<int>(state.range(0)));
    for (auto _ : state)
        chart.m_chartWindow->CalcLayout(nullptr);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The same series lines, squares or bars drawn straight from shapes computed
// once beforehand, with the same scale and one pen and brush.
void PaintBare(benchmark::State& state, int chartType)
{
    CMyChartCtrl& chart = g_host->Fill(chartType, static_cast<int>(state.range(0)));
    wxBitmap bitmap(kPicture);
    wxMemoryDC dc(bitmap);
    PrepareDc(dc);
    chart.m_chartWindow->CalcLayout(nullptr);
    chart.m_chartWindow->DrawChart(&dc, false, 0, 65535);   // leaves the final plot and the user scale
    const wxRect plot = chart.m_chartWindow->GetPlotRect();
    const chartgeo::IndexRange range{0, chart.GetMaxX()};
    const auto lines = chartgeo::ComputeLineChart(plot, range, chart.m_series, chart.m_min, chart.m_max, 1, false);
    const auto bars = chartgeo::ComputeBars(plot, range, chart.m_series, chart.m_min, chart.m_max, false);
    dc.SetPen(wxPen(*wxRED, 5));
    dc.SetBrush(*wxBLUE_BRUSH);
    for (auto _ : state)
    {
        PrepareDc(dc);
        if (chartType == CHART_BAR)
        {
            for (const chartgeo::BarShape& bar : bars)
                dc.DrawRectangle(bar.front);
            continue;
        }
        for (const chartgeo::LineSeriesShapes& series : lines.series)
        {
            for (const chartgeo::Segment& line : series.lines)
                dc.DrawLine(line.from, line.to);
            for (const wxRect& square : series.squares)
                dc.DrawRectangle(square);
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The paint a scroll step causes: the chart scrolled on by one step, drawn
// into the uncovered strip only, as the canvas's paint handler does it.
// With bare set, the series shapes alone are drawn into the same strip.
void PaintScrollStep(benchmark::State& state, int chartType, bool bare)
{
    CMyChartCtrl& chart = g_host->Fill(chartType, static_cast<int>(state.range(0)));
    wxBitmap bitmap(kPicture);
    wxMemoryDC dc(bitmap);
    chart.m_chartWindow->CalcLayout(nullptr);
    chart.m_chartWindow->DrawChart(&dc, false, 0, 65535);   // leaves the final plot and the user scale
    const wxRect plot = chart.m_chartWindow->GetPlotRect();
    const chartgeo::IndexRange range{0, chart.GetMaxX()};
    const auto lines = chartgeo::ComputeLineChart(plot, range, chart.m_series, chart.m_min, chart.m_max, 1, false);
    const auto bars = chartgeo::ComputeBars(plot, range, chart.m_series, chart.m_min, chart.m_max, false);
    const wxRegion strip(kPicture.x - kScrollStep, 0, kScrollStep, kPicture.y);
    int scrolledTo = kScrolledTo;
    for (auto _ : state)
    {
        scrolledTo += kScrollStep;
        dc.DestroyClippingRegion();
        dc.SetDeviceOrigin(-scrolledTo, 0);
        dc.SetDeviceClippingRegion(strip);
        if (!bare)
        {
            chart.m_chartWindow->CalcLayout(nullptr);
            chart.m_chartWindow->DrawChart(&dc, false, 0, 65535);
            continue;
        }
        dc.SetPen(wxPen(*wxRED, 5));
        dc.SetBrush(*wxBLUE_BRUSH);
        if (chartType == CHART_BAR)
        {
            for (const chartgeo::BarShape& bar : bars)
                dc.DrawRectangle(bar.front);
            continue;
        }
        for (const chartgeo::LineSeriesShapes& series : lines.series)
        {
            for (const chartgeo::Segment& line : series.lines)
                dc.DrawLine(line.from, line.to);
            for (const wxRect& square : series.squares)
                dc.DrawRectangle(square);
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// What the canvas's paint handler does for the largest chart scrolled to a
// quarter of its width, into the middle of its values: the layout, then the
// part shown.
void PaintQuarter(CMyChartWindow& canvas, wxMemoryDC& dc)
{
    const wxSize chartSize = canvas.GetChartSize();
    const wxSize size(std::max(chartSize.x, kPicture.x), std::max(chartSize.y, kPicture.y));
    const wxRect surface(wxPoint(-size.x / 4, 0), size);
    dc.SetLogicalOrigin(0, 0);
    dc.SetDeviceOrigin(0, 0);
    PrepareDc(dc);
    dc.SetDeviceOrigin(surface.x, surface.y);
    canvas.CalcLayout(nullptr);
    canvas.DrawChartPart(&dc, surface, false, 0, chartgeo::kAllPoints);
}

void BM_LargestPaint(benchmark::State& state)
{
    CMyChartWindow& canvas = *g_host->FillLargest().m_chartWindow;
    wxBitmap bitmap(kPicture);
    wxMemoryDC dc(bitmap);
    // The first paint measures every X label once; the paints after it are timed.
    PaintQuarter(canvas, dc);
    for (auto _ : state)
        PaintQuarter(canvas, dc);
    state.SetItemsProcessed(state.iterations());
}

// The same part drawn bare: the shapes it shows, computed once beforehand
// and moved to small coordinates, drawn with one pen and brush: grid lines,
// series lines, squares and bands.
void BM_LargestBare(benchmark::State& state)
{
    CMyChartCtrl& chart = g_host->FillLargest();
    CMyChartWindow& canvas = *chart.m_chartWindow;
    wxBitmap bitmap(kPicture);
    wxMemoryDC dc(bitmap);
    PaintQuarter(canvas, dc);   // leaves the final plot, the scale and the shift
    wxRect shown;
    dc.GetClippingBox(shown);
    const int shift = -dc.GetLogicalOrigin().x;
    const chartgeo::VisibleSpan span{shown.x + shift, shown.GetRight() + shift, shift};
    const wxRect plot = canvas.GetPlotRect();
    const chartgeo::IndexRange range{0, chart.GetMaxX()};
    const auto lines =
        chartgeo::ComputeLineChart(plot, range, chart.m_series, chart.m_min, chart.m_max, 1, false, span);
    const auto bands = chartgeo::ComputeMarkBands(plot, range, chart.m_series, span);
    const auto move = [shift](wxPoint p) { return wxPoint(p.x - shift, p.y); };
    const int left = shown.x - 100;
    const int right = shown.GetRight() + 100;
    const int band = plot.height / 12;
    for (auto _ : state)
    {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.DrawRectangle(shown);
        dc.SetPen(wxPen(*wxRED, 5));
        dc.SetBrush(*wxBLUE_BRUSH);
        for (const wxRect& mark : bands)
            dc.DrawRectangle(wxRect(move(mark.GetPosition()), mark.GetSize()));
        for (int k = 0; k < 12; ++k)
            dc.DrawLine(left, plot.GetBottom() - k * band, right, plot.GetBottom() - k * band);
        for (const chartgeo::LineSeriesShapes& series : lines.series)
        {
            for (const chartgeo::Segment& line : series.lines)
                dc.DrawLine(move(line.from), move(line.to));
            for (const wxRect& square : series.squares)
                dc.DrawRectangle(wxRect(move(square.GetPosition()), square.GetSize()));
        }
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_LineChart(benchmark::State& state) { PaintChart(state, CHART_LINE); }
void BM_LineBare(benchmark::State& state) { PaintBare(state, CHART_LINE); }
void BM_BarChart(benchmark::State& state) { PaintChart(state, CHART_BAR); }
void BM_BarBare(benchmark::State& state) { PaintBare(state, CHART_BAR); }

void BM_LineScroll(benchmark::State& state) { PaintScrollStep(state, CHART_LINE, false); }
void BM_LineScrollBare(benchmark::State& state) { PaintScrollStep(state, CHART_LINE, true); }
void BM_BarScroll(benchmark::State& state) { PaintScrollStep(state, CHART_BAR, false); }
void BM_BarScrollBare(benchmark::State& state) { PaintScrollStep(state, CHART_BAR, true); }

BENCHMARK(BM_Layout)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineChart)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineBare)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BarChart)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BarBare)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineScroll)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineScrollBare)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BarScroll)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BarScrollBare)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargestPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargestBare)->Unit(benchmark::kMillisecond);

// Prints the usual table, then chart time over bare time per chart and size.
class RatioReporter : public TimesReporter
{
public:
    void PrintRatios() const
    {
        for (const char* kind : {"Line", "Bar"})
        {
            for (const char* points : {"1000", "10000"})
                PrintRatio(std::string(kind) + " chart", std::string("BM_") + kind + "Chart/" + points,
                           std::string("BM_") + kind + "Bare/" + points, points);
            PrintRatio(std::string(kind) + " scroll", std::string("BM_") + kind + "Scroll/10000",
                       std::string("BM_") + kind + "ScrollBare/10000", "10000");
        }
        PrintRatio("Largest", "BM_LargestPaint", "BM_LargestBare", "200000");
    }

private:
    void PrintRatio(const std::string& what, const std::string& chartRun, const std::string& bareRun,
                    const char* points) const
    {
        const auto chart = m_times.find(chartRun);
        const auto bare = m_times.find(bareRun);
        if (chart != m_times.end() && bare != m_times.end() && bare->second > 0)
            std::printf("%-12s %5s points: %.1f x the bare drawing\n", what.c_str(), points,
                        chart->second / bare->second);
    }
};
}

wxIMPLEMENT_APP_NO_MAIN(BenchApp);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
    {
        std::fprintf(stderr, "cannot start the wx application (is there a display?)\n");
        return 2;
    }
    int result = 0;
    {
        ChartHost host;
        g_host = &host;
        RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        reporter.PrintRatios();
        g_host = nullptr;
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
