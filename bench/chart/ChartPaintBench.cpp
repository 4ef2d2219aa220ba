// Cost of painting a line chart and a bar chart of 1,000 and 10,000 points
// into a memory DC, beside the bare cost of drawing the same lines and
// rectangles with no chart logic; the ratios are printed after the run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/init.h>

#include "BarChartGeometry.h"
#include "LineChartGeometry.h"
#include "MyChartCtrl.h"
#include "MyChartWindow.h"
#include "TimesReporter.h"

namespace
{
const wxSize kPicture(1600, 1000);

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

void BM_LineChart(benchmark::State& state) { PaintChart(state, CHART_LINE); }
void BM_LineBare(benchmark::State& state) { PaintBare(state, CHART_LINE); }
void BM_BarChart(benchmark::State& state) { PaintChart(state, CHART_BAR); }
void BM_BarBare(benchmark::State& state) { PaintBare(state, CHART_BAR); }

BENCHMARK(BM_Layout)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineChart)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineBare)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BarChart)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BarBare)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Prints the usual table, then chart time over bare time per chart and size.
class RatioReporter : public TimesReporter
{
public:
    void PrintRatios() const
    {
        for (const char* kind : {"Line", "Bar"})
            for (const char* points : {"1000", "10000"})
            {
                const auto chart = m_times.find(std::string("BM_") + kind + "Chart/" + points);
                const auto bare = m_times.find(std::string("BM_") + kind + "Bare/" + points);
                if (chart != m_times.end() && bare != m_times.end() && bare->second > 0)
                    std::printf("%-5s chart, %5s points: %.1f x the bare drawing\n", kind, points,
                                chart->second / bare->second);
            }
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
