// Filling the Values grid and the result chart from 10,000 and 100,000 base
// values, pasting 10,000 rows and deleting 5,000, each beside a bare wxGrid
// (or a bare chart control) doing the same work in the same run; the ratios
// are printed after the run:
//   xvfb-run -a -s "-screen 0 1600x1200x24" build/bin/values_page_bench
#include <benchmark/benchmark.h>

#include "BasePanel.h"
#include "GridCellText.h"
#include "InProcessProgram.h"
#include "InsertValuesPanel.h"
#include "MyChartCtrl.h"
#include "Project.h"
#include "ResultPanel.h"
#include "TimesReporter.h"
#include "vandelorApp.h"
#include "vandelorFrame.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/init.h>

namespace
{
// The running program's window comes from StartProgram; the bare frame, grid and chart are a
// separate window built in main, so page and bare work share one process and display.
vandelorFrame* g_frame = nullptr;
wxFrame* g_bareFrame = nullptr;
wxGrid* g_bareGrid = nullptr;
CMyChartCtrl* g_bareChart = nullptr;

// Both helpers dereference g_frame unchecked and are valid only after main has started the
// program.
CProject& Project() { return *g_frame->m_project; }
CInsertValuesPanel& Page() { return *g_frame->m_basePanel->m_valuesPanel; }

// Values stay near 1000 but drift upward, e.g. i = 0 gives 1000, i = 10 gives 1000 + 370 % 250 +
// 0.1 = 1120.1, and i = 100000 adds 1000 on top of the cycling part.
double Sample(int i) { return 1000 + (i * 37) % 250 + i * 0.01; }

// The project holds count daily base values from 2030 on; the page shows them.
void FillProject(int count)
{
    CProject& project = Project();
    // Values are cleared first, so repeated calls replace rather than append; Steps is set before
    // DateAfterStep so each line lands one day after the previous one.
    project.Values.Clear();
    project.Steps = STEP_DAILY;
    project.StartDate = wxDateTime(1, wxDateTime::Jan, 2030);
    wxDateTime date = project.StartDate;
    for (int i = 0; i < count; ++i)
    {
        project.AddLine(date.Format("%Y-%m-%d"), Sample(i), 0);
        date = project.DateAfterStep(date);
    }
}

// Rows first to first + count - 1 of the bare grid get date, value and unit.
void BareRows(int first, int count)
{
    // The date starts at 2030-01-01 and advances one day per row, matching the daily steps
    // FillProject uses.
    wxDateTime date(1, wxDateTime::Jan, 2030);
    const wxString dateFormat = GridCellText::DateFormat();
    for (int row = first; row < first + count; ++row)
    {
        g_bareGrid->SetCellValue(row, 0, GridCellText::FormatDate(date, dateFormat));
        g_bareGrid->SetCellValue(row, 1, GridCellText::FormatNumber(Sample(row), 2));
        g_bareGrid->SetCellValue(row, 2, "Euro");
        date += wxDateSpan::Day();
    }
}

// What FillGrid does, with nothing but the grid: rows of date, value and unit.
void BareFill(int count)
{
    // The locker holds off repaints until the function returns, so the delete, append and fill are
    // drawn once at the Update that follows.
    wxGridUpdateLocker batch(g_bareGrid);
    if (g_bareGrid->GetNumberRows() > 0)
        g_bareGrid->DeleteRows(0, g_bareGrid->GetNumberRows());
    // One row more than filled is left blank as the entry row, e.g. count 10000 gives 10001 rows
    // with rows 0 to 9999 filled.
    g_bareGrid->AppendRows(count + 1);
    BareRows(0, count);
}

// Full charts left behind would slow down the grid benchmarks after them.
void EmptyCharts()
{
    // The result chart is redrawn from an empty project and the bare chart cleared and rescaled,
    // so both are left with no points.
    FillProject(0);
    Project().Calculate();
    g_frame->GetResultPanel()->ShowResult();
    g_bareChart->Clear();
    g_bareChart->RecalcChart();
}

// Only work() is timed, so setup in the loop body stays outside the measured time; this relies on
// UseManualTime, which every registration below sets.
template <class Work>
void Timed(benchmark::State& state, Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

void BM_PageFill(benchmark::State& state)
{
    // The project is filled once; each iteration rebuilds the grid from the same values, and
    // Update forces the paint into the measured time.
    FillProject(static_cast<int>(state.range(0)));
    for (auto _ : state)
        Timed(state, [] {
            Page().FillGrid();
            Page().m_valuesGrid->Update();
        });
}

void BM_BareFill(benchmark::State& state)
{
    for (auto _ : state)
        Timed(state, [&] {
            BareFill(static_cast<int>(state.range(0)));
            g_bareGrid->Update();
        });
}

void BM_ChartFill(benchmark::State& state)
{
    // Calculate runs once outside the timer, so only ShowResult is measured; EmptyCharts
    // afterwards keeps full charts from slowing later benchmarks.
    FillProject(static_cast<int>(state.range(0)));
    Project().Calculate();
    for (auto _ : state)
        Timed(state, [] { g_frame->GetResultPanel()->ShowResult(); });
    EmptyCharts();
}

// The same points straight into a chart control: base values and calculated
// lines with their date labels, then the scale.
void BM_BareChartFill(benchmark::State& state)
{
    FillProject(static_cast<int>(state.range(0)));
    Project().Calculate();
    const CProject& project = Project();
    for (auto _ : state)
        Timed(state, [&] {
            g_bareChart->Clear();
            // Series 0 takes the base values and series 1 the calculated lines, each labelled with
            // its date in the locale's date format.
            for (size_t i = 0; i < project.Values.GetCount(); ++i)
                g_bareChart->AddPoints(project.Values[i].Value, project.Values[i].Date.Format("%x"), 0);
            for (size_t i = 0; i < project.Calculated.GetCount(); ++i)
                g_bareChart->AddPoints(project.Calculated[i].Value, project.Calculated[i].Date.Format("%x"), 1);
            g_bareChart->RecalcChart();
        });
    EmptyCharts();
}

// One formatted number per line, with no date or unit, as text for the page's paste.
wxString PasteText(int lines)
{
    wxString text;
    for (int i = 0; i < lines; ++i)
        text << GridCellText::FormatNumber(Sample(i), 2) << "\n";
    return text;
}

void BM_PagePaste(benchmark::State& state)
{
    const wxString text = PasteText(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        // Each iteration resets to an empty project and grid outside the timer, so every timed
        // paste lands on the same empty page.
        FillProject(0);
        Page().FillGrid();
        Timed(state, [&] {
            Page().InsertText(text);
            Page().m_valuesGrid->Update();
        });
    }
}

// Rows appended after the entry row and filled with date, value and unit.
void BM_BarePaste(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        BareFill(0);
        Timed(state, [&] {
            // BeginBatch and EndBatch suspend repaints during the append and fill; Update then
            // paints once inside the timed part.
            g_bareGrid->BeginBatch();
            g_bareGrid->AppendRows(lines);
            BareRows(0, lines);
            g_bareGrid->EndBatch();
            g_bareGrid->Update();
        });
    }
}

// Each delete benchmark starts from kDeleteFrom rows and removes kDeleted of them.
const int kDeleteFrom = 10000;
const int kDeleted = 5000;

// Range 0: one block of rows; 1: every other row.
bool Scattered(const benchmark::State& state) { return state.range(0) == 1; }

// Scattered picks rows 0, 2, 4 up to 9998; the block picks 2500 + i, rows 2500 to 7499.
int DeletedRow(bool scattered, int i) { return scattered ? 2 * i : kDeleteFrom / 4 + i; }

void BM_PageDelete(benchmark::State& state)
{
    const bool scattered = Scattered(state);
    for (auto _ : state)
    {
        FillProject(kDeleteFrom);
        Page().FillGrid();
        wxGrid* grid = Page().m_valuesGrid;
        // SelectRow with addToSelected true keeps adding rows, so all 5000 end up selected; the
        // block is one rectangle over columns 0 to 2.
        if (scattered)
            for (int i = 0; i < kDeleted; ++i)
                grid->SelectRow(DeletedRow(true, i), true);
        else
            grid->SelectBlock(DeletedRow(false, 0), 0, DeletedRow(false, kDeleted - 1), 2);
        // The flag is set alongside the selection before DeleteSelectedRows runs.
        Page().m_hasSelection = true;
        Timed(state, [] {
            Page().DeleteSelectedRows();
            Page().m_valuesGrid->Update();
        });
    }
}

// The bare grid deletes the same rows, each block in one call, from the end.
void BM_BareDelete(benchmark::State& state)
{
    const bool scattered = Scattered(state);
    for (auto _ : state)
    {
        BareFill(kDeleteFrom);
        Timed(state, [&] {
            g_bareGrid->BeginBatch();
            // Going from the highest index down keeps the rows still to delete at their indices;
            // deleting row 0 first would shift row 2 to row 1.
            if (scattered)
                for (int i = kDeleted - 1; i >= 0; --i)
                    g_bareGrid->DeleteRows(DeletedRow(true, i), 1);
            else
                g_bareGrid->DeleteRows(DeletedRow(false, 0), kDeleted);
            g_bareGrid->EndBatch();
            g_bareGrid->Update();
        });
    }
}

// With three fixed iterations and manual time, runs are named like
// BM_PageFill/10000/iterations:3/manual_time, which PrintRatios looks up.
BENCHMARK(BM_PageFill)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BareFill)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ChartFill)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BareChartFill)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PagePaste)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BarePaste)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PageDelete)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BareDelete)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Prints the usual table, then each page time over its bare time.
class RatioReporter : public TimesReporter
{
public:
    void PrintRatios() const
    {
        const char* pairs[][3] = {{"Fill", "BareFill", "10000"},       {"Fill", "BareFill", "100000"},
                                  {"ChartFill", "BareChartFill", "10000"}, {"ChartFill", "BareChartFill", "100000"},
                                  {"Paste", "BarePaste", "10000"},     {"Delete", "BareDelete", "0"},
                                  {"Delete", "BareDelete", "1"}};
        for (const auto& pair : pairs)
        {
            // Names starting with Chart take only the BM_ prefix, the others BM_Page, e.g. Fill
            // with 10000 gives BM_PageFill/10000/iterations:3/manual_time.
            const std::string pageName = std::string(pair[0]).find("Chart") == 0 ? "BM_" : "BM_Page";
            const auto page = m_times.find(pageName + pair[0] + "/" + pair[2] + "/iterations:3/manual_time");
            const auto bare = m_times.find(std::string("BM_") + pair[1] + "/" + pair[2] + "/iterations:3/manual_time");
            // A pair is skipped when either run is missing, e.g. filtered out, or the bare time is
            // zero, which would divide by zero.
            if (page != m_times.end() && bare != m_times.end() && bare->second > 0)
                std::printf("%-10s %6s: %8.1f ms against %8.1f ms bare, ratio %.2f\n", pair[0], pair[2], page->second,
                            bare->second, page->second / bare->second);
        }
    }
};
}

int main(int argc, char** argv)
{
    // Initialize comes first so it takes the benchmark flags out of argc and argv before
    // StartProgram sees them.
    benchmark::Initialize(&argc, argv);
    std::string home;
    g_frame = StartProgram(argc, argv, home);
    if (!g_frame)
        return 2;
    // The Values page is shown so its grid is on the display and actually paints at each Update.
    g_frame->m_basePanel->SelectPage("CInsertValuesPanel");

    g_bareFrame = new wxFrame(nullptr, wxID_ANY, "bare", wxDefaultPosition, wxSize(1200, 900));
    g_bareGrid = new wxGrid(g_bareFrame, wxID_ANY, wxPoint(0, 0), wxSize(600, 850));
    // Three columns for date, value and unit, as BareRows fills them; the chart sits to the right
    // of the grid at x 600.
    g_bareGrid->CreateGrid(0, 3);
    g_bareChart = new CMyChartCtrl(g_bareFrame, wxID_ANY, CHART_LINE, wxPoint(600, 0), wxSize(600, 850),
                                   wxHSCROLL | wxVSCROLL);
    g_bareFrame->Show();

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Ratios come after the run, from the times the reporter collected while printing the table.
    reporter.PrintRatios();

    // The bare frame is destroyed before EndProgram closes the running program.
    g_bareFrame->Destroy();
    EndProgram(g_frame);
    return 0;
}
