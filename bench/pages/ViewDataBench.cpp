// View › View Data of very large projects in the running program: from the
// command until its window is on the display and has painted, then closed.
// Beside it a bare dialog with an HTML window showing a table of 2,000 rows
// of the same shape, built with plain appends. Each run also reports the
// resident memory before its first and its last command and the peak while
// the commands ran. Needs a display:
//   xvfb-run -a -s "-screen 0 1600x1200x24" build/bin/view_data_bench
#include <benchmark/benchmark.h>

#include "InProcessProgram.h"
#include "LargeProjectFiles.h"
#include "Project.h"
#include "vandelorApp.h"
#include "vandelorFrame.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include <wx/dialog.h>
#include <wx/html/htmlwin.h>
#include <wx/modalhook.h>

namespace
{
vandelorFrame* g_frame = nullptr;
std::string g_folder;

// A project as wide as the largest but with 20,000 values.
const LargeProject kTwentyThousand = {"twenty-thousand", 20000, 1000, 100, 1000};

using Clock = std::chrono::steady_clock;

// A figure of /proc/self/status in megabytes.
double StatusMegabytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::atof(line.c_str() + std::char_traits<char>::length(field)) / 1024;
    return -1;
}

// Starts the count of the peak resident set size afresh (Linux).
void ResetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Ends every modal dialog as soon as its loop runs, once it has painted,
// and notes the moment.
class CloseWhenShown : public wxModalDialogHook
{
public:
    Clock::time_point shown;

protected:
    int Enter(wxDialog* dialog) override
    {
        dialog->CallAfter([this, dialog] {
            dialog->Update();
            shown = Clock::now();
            dialog->EndModal(wxID_OK);
        });
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}
};

// Times show() until its dialog has painted; the peak memory it reached.
void TimeModal(benchmark::State& state, const std::function<void()>& show)
{
    CloseWhenShown hook;
    hook.Register();
    double first = -1;
    double before = 0;
    double peak = 0;
    for (auto _ : state)
    {
        wxTheApp->Yield(true);
        before = StatusMegabytes("VmRSS:");
        if (first < 0)
            first = before;
        ResetPeak();
        const auto start = Clock::now();
        show();
        state.SetIterationTime(std::chrono::duration<double>(hook.shown - start).count());
        peak = std::max(peak, StatusMegabytes("VmHWM:"));
    }
    hook.Unregister();
    state.counters["rss_first_mb"] = first;
    state.counters["rss_before_mb"] = before;
    state.counters["peak_mb"] = peak;
}

void BM_ViewData(benchmark::State& state, const LargeProject& project)
{
    const std::string path = g_folder + "/" + project.name + ".vdr";
    wxString why;
    if (!WriteLargeProject(project, path) || !g_frame->LoadProjectFile(path, &why))
    {
        state.SkipWithError(("the project could not be opened: " + why).utf8_str().data());
        return;
    }
    g_frame->ShowMainScreen();
    state.counters["rows"] = static_cast<double>(g_frame->m_project->Calculated.GetCount());
    TimeModal(state, [] {
        wxCommandEvent command(wxEVT_MENU, ID_VIEW_DATA);
        g_frame->ProcessWindowEvent(command);
    });
}

// A table of rows as the data view shows them, with plain appends.
wxString BareTable(int rows)
{
    wxString page = "<html><body><b><i>List: bare</i></b><hr><table width='100%' cellspacing='0' cellpadding='2'>"
                    "<tr><th>Date</th><th>Value</th><th>Trend</th><th>Calculated</th><th>Trend</th>"
                    "<th>Events</th></tr>";
    char row[256];
    for (int i = 0; i < rows; ++i)
    {
        std::snprintf(row, sizeof row,
                      "<tr><td align=center>%02d/%02d/%04d</td><td align=right>%.2f</td><td align=right>%.2f"
                      "</td><td align=right>%.2f</td><td align=right>%.2f</td><td align=right></td></tr>",
                      1 + i % 12, 1 + i % 28, 2000 + i / 365, 1000.0 + i % 500, 0.37 * (i % 9),
                      1000.5 + i % 400, 0.01 * (i % 100));
        page << row;
    }
    return page + "</table></body></html>";
}

void BM_BareHtmlTable(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    TimeModal(state, [rows] {
        wxDialog dialog(g_frame, wxID_ANY, "bare", wxDefaultPosition, wxSize(600, 450));
        auto* html = new wxHtmlWindow(&dialog);
        html->SetPage(BareTable(rows));
        dialog.ShowModal();
    });
}
}

BENCHMARK(BM_BareHtmlTable)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK_CAPTURE(BM_ViewData, twenty_thousand, kTwentyThousand)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK_CAPTURE(BM_ViewData, largest, kLargestProject)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

int main(int argc, char** argv)
{
    return RunBenchmarksInProgram(argc, argv, g_frame, g_folder);
}
