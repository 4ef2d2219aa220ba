// Opening a very large project file in the running program, as File › Open
// does once the file is picked: the file loaded, the pages refilled, the
// trend and forecast calculated and the chart filled, then the window's
// pending work done until it answers again. Beside it the bare
// wxXmlDocument load of the same file, the least any program reading it
// spends. Needs a display:
//   xvfb-run -a -s "-screen 0 1600x1200x24" build/bin/large_project_open_bench
// The counter forecast_hash identifies the calculated series, so runs of
// two versions of the program show whether their forecasts are the same.
// With a project open: a repaint of the chart, and a switch to the Values or
// Events page and back to the chart, each for a long text beside a short one.
#include <benchmark/benchmark.h>

#include "BasePanel.h"
#include "InProcessProgram.h"
#include "LargeProjectFiles.h"
#include "MyChartCtrl.h"
#include "MyChartWindow.h"
#include "Project.h"
#include "ResultPanel.h"
#include "vandelorApp.h"
#include "vandelorFrame.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <wx/init.h>
#include <wx/wupdlock.h>
#include <wx/xml/xml.h>

namespace
{
vandelorFrame* g_frame = nullptr;
std::string g_folder;

std::string FileOf(const LargeProject& project)
{
    const std::string path = g_folder + "/" + project.name + ".vdr";
    static std::string written;
    if (written.find(path) == std::string::npos && WriteLargeProject(project, path))
        written += path + "\n";
    return path;
}

// FNV-1a over the bits of every calculated value, delta and event amount.
double ForecastHash(const CProject& project)
{
    unsigned long long hash = 1469598103934665603ULL;
    for (size_t i = 0; i < project.Calculated.GetCount(); ++i)
    {
        const double fields[3] = {project.Calculated[i].Value, project.Calculated[i].Delta,
                                  project.Calculated[i].EventAmount};
        unsigned char bytes[sizeof fields];
        std::memcpy(bytes, fields, sizeof fields);
        for (unsigned char byte : bytes)
            hash = (hash ^ byte) * 1099511628211ULL;
    }
    return static_cast<double>(hash >> 12);  // a counter holds a double
}

void Empty()
{
    g_frame->m_project->SetDefaults();
    g_frame->m_project->Calculate();
    g_frame->ShowMainScreen();
    wxTheApp->Yield(true);
}

void BM_Open(benchmark::State& state, const LargeProject& project)
{
    const wxString path = FileOf(project);
    bool opened = false;
    for (auto _ : state)
    {
        Empty();
        const auto start = std::chrono::steady_clock::now();
        {
            wxWindowUpdateLocker noUpdates(g_frame);
            wxString why;
            opened = g_frame->LoadProjectFile(path, &why);
            if (opened)
                g_frame->ShowMainScreen();
        }
        wxTheApp->Yield(true);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["opened"] = opened;
    if (opened)
        state.counters["forecast_hash"] = ForecastHash(*g_frame->m_project);
    Empty();
}

bool OpenForWork(const LargeProject& project)
{
    Empty();
    wxString why;
    const bool opened = g_frame->LoadProjectFile(FileOf(project), &why);
    if (opened)
        g_frame->ShowMainScreen();
    g_frame->m_basePanel->SelectPage("CResultPanel");
    wxTheApp->Yield(true);
    return opened;
}

template <class Work>
void TimeWork(benchmark::State& state, const LargeProject& project, Work work)
{
    if (!OpenForWork(project))
    {
        state.SkipWithError("the project was refused");
        return;
    }
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    Empty();
}

void BM_ChartRepaint(benchmark::State& state, const LargeProject& project)
{
    TimeWork(state, project, [] {
        wxWindow* canvas = g_frame->GetResultPanel()->m_chart->m_chartWindow;
        canvas->Refresh();
        canvas->Update();
    });
}

// The page shown and painted, then the chart again.
void BM_PageAndBack(benchmark::State& state, const LargeProject& project, const char* page)
{
    TimeWork(state, project, [page] {
        g_frame->m_basePanel->SelectPage(page);
        g_frame->Update();
        wxTheApp->Yield(true);
        g_frame->m_basePanel->SelectPage("CResultPanel");
        g_frame->Update();
        wxTheApp->Yield(true);
    });
}

void BM_BareXmlLoad(benchmark::State& state, const LargeProject& project)
{
    const wxString path = FileOf(project);
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        wxXmlDocument document;
        benchmark::DoNotOptimize(document.Load(path, "UTF-8"));
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
}

BENCHMARK_CAPTURE(BM_Open, stalling, kStallingProject)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_BareXmlLoad, stalling, kStallingProject)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_Open, largest, kLargestProject)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_BareXmlLoad, largest, kLargestProject)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Texts that Save would write escaped, far longer than the file holds them.
BENCHMARK_CAPTURE(BM_Open, events_999_reason_16250_quotes, kQuotedReasons)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_BareXmlLoad, events_999_reason_16250_quotes, kQuotedReasons)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_Open, events_999_reason_16250_gt, kRawGtReasons)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_BareXmlLoad, events_999_reason_16250_gt, kRawGtReasons)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_Open, events_999_reason_16250_letters, kLetterReasons)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_BareXmlLoad, events_999_reason_16250_letters, kLetterReasons)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_Open, sample_unit_4, kSampleShortUnit)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_BareXmlLoad, sample_unit_4, kSampleShortUnit)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_Open, sample_title_79936_tabs, kTabTitle)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_BareXmlLoad, sample_title_79936_tabs, kTabTitle)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_CAPTURE(BM_ChartRepaint, sample_unit_4, kSampleShortUnit)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_ChartRepaint, sample_unit_399000, kSampleLongUnit)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_PageAndBack, values_sample_unit_4, kSampleShortUnit, "CInsertValuesPanel")
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_PageAndBack, values_sample_unit_399000, kSampleLongUnit, "CInsertValuesPanel")
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_PageAndBack, events_1000_reason_4, kReasonsShort, "CEventPanel")
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_PageAndBack, events_1000_reason_16000, kLongReasons, "CEventPanel")
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    return RunBenchmarksInProgram(argc, argv, g_frame, g_folder);
}
