// A project opened in the running program and a letter typed into one of
// its fields through the real window, for every kind of character that
// makes the toolkit start a new run (tests/common/RunStartingTexts.h): the
// file's title, or its first event's reason, is the longest its tag holds of
// that kind alternating with a Latin letter. Beside each, the same with a
// title or reason of as many plain letters, and of plain letters as many
// bytes long in the file (the XML library takes a longer tag longer to
// read); the ratios are printed after the run. Title: the file opened, the
// Project page shown, a click into the title, Ctrl+A and a letter, until
// the field shows the letter. Reason: the file opened, the Events page
// shown, the reason opened with F2, Ctrl+A, a letter and Return, until the
// cell holds the letter. Needs a display:
//   xvfb-run -a -s "-screen 0 1600x1200x24" build/bin/field_typing_bench
#include <benchmark/benchmark.h>

#include "BasePanel.h"
#include "EventPanel.h"
#include "InProcessProgram.h"
#include "NewProjectPanel.h"
#include "NewProjectPanel1.h"
#include "PastedRows.h"
#include "Project.h"
#include "RunStartingTexts.h"
#include "TimesReporter.h"
#include "XmlFileText.h"
#include "vandelorApp.h"
#include "vandelorFrame.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <string>

#include <wx/grid.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

namespace
{
vandelorFrame* g_frame = nullptr;
std::string g_folder;

void Empty()
{
    g_frame->m_project->SetDefaults();
    g_frame->ShowMainScreen();
    wxTheApp->Yield(true);
}

bool Open(const wxString& path)
{
    wxString why;
    if (!g_frame->LoadProjectFile(path, &why))
        return false;
    g_frame->ShowMainScreen();
    wxTheApp->Yield(true);
    return true;
}

void ClickInto(wxUIActionSimulator& sim, wxWindow* window)
{
    const wxRect rect = window->GetScreenRect();
    sim.MouseMove(rect.GetLeft() + rect.GetWidth() / 2, rect.GetTop() + rect.GetHeight() / 2);
    wxTheApp->Yield(true);
    sim.MouseClick();
}

bool TypeIntoTitle(wxUIActionSimulator& sim)
{
    CBasePanel* notebook = g_frame->m_basePanel;
    notebook->SelectPage("CNewProjectPanel");
    wxTextCtrl* title = notebook->m_projectPanel->m_projectTab->m_titleText;
    if (!PumpUntil([title] { return title->IsShownOnScreen(); }))
        return false;
    ClickInto(sim, title);
    if (!PumpUntil([title] { return wxWindow::FindFocus() == title; }))
        return false;
    sim.Char('a', wxMOD_CONTROL);
    sim.Char('x');
    return PumpUntil([title] { return title->GetValue() == "x"; });
}

bool TypeIntoReason(wxUIActionSimulator& sim)
{
    CBasePanel* notebook = g_frame->m_basePanel;
    notebook->SelectPage("CEventPanel");
    wxGrid* grid = notebook->m_eventPanel->m_eventsGrid;
    if (!PumpUntil([grid] { return grid->IsShownOnScreen(); }))
        return false;
    grid->SetFocus();
    grid->GoToCell(0, COL_REASON);
    wxTheApp->Yield(true);
    sim.Char(WXK_F2);
    if (!PumpUntil([grid] { return grid->IsCellEditControlShown(); }))
        return false;
    sim.Char('a', wxMOD_CONTROL);
    sim.Char('x');
    sim.Char(WXK_RETURN);
    return PumpUntil([grid] { return !grid->IsCellEditControlShown() && grid->GetCellValue(0, COL_REASON) == "x"; });
}

// The kind's file, the file of as many plain letters and the file of plain
// letters as many bytes long in the file, written once.
struct Files
{
    wxString kind;
    wxString plain;
    wxString plainBytes;
};

Files WriteFiles(const runstart::Kind& kind, bool reason)
{
    CProject project = *g_frame->m_project;
    CEventLines event;
    event.Start = wxDateTime(1, wxDateTime::Jan, 2030);
    event.End = wxDateTime(31, wxDateTime::Dec, 2031);
    event.What = EVERY_MONTH;
    event.Title = "sale";
    project.Events.Add(event);
    void (*put)(CProject&, const wxString&) = reason ? +[](CProject& p, const wxString& text) { p.Events[0].Title = text; }
                                                     : +[](CProject& p, const wxString& text) { p.Title = text; };
    const wxString stem = g_folder + "/" + (reason ? "reason_" : "title_") + kind.name;
    Files files = {stem + ".vdr", stem + "_plain.vdr", stem + "_plain_bytes.vdr"};
    const wxString text = runstart::Longest(kind, project, put, files.kind);
    project.Save(files.kind);
    put(project, wxString('a', text.length()));
    project.Save(files.plain);
    put(project, wxString('a', XmlFileText::EscapedBytes(text)));
    project.Save(files.plainBytes);
    return files;
}

const Files& FilesOf(const runstart::Kind& kind, bool reason)
{
    static std::map<std::string, Files> written;
    const std::string key = std::string(kind.name) + (reason ? "/reason" : "/title");
    const auto found = written.find(key);
    return found != written.end() ? found->second : written.emplace(key, WriteFiles(kind, reason)).first->second;
}

// What a text is compared with: the kind's own, plain letters as many, or
// plain letters as many bytes long in the file, which the XML library takes
// as long to read.
enum Text
{
    KIND,
    PLAIN,
    PLAIN_BYTES
};
const char* const kPrefixes[] = {"", "Plain", "PlainBytes"};

void BM_OpenAndType(benchmark::State& state, const runstart::Kind& kind, bool reason, Text text)
{
    const Files& files = FilesOf(kind, reason);
    const wxString& path = text == KIND ? files.kind : text == PLAIN ? files.plain : files.plainBytes;
    bool (*type)(wxUIActionSimulator&) = reason ? TypeIntoReason : TypeIntoTitle;
    wxUIActionSimulator sim;
    double openSeconds = 0;
    double typeSeconds = 0;
    for (auto _ : state)
    {
        Empty();
        const auto start = std::chrono::steady_clock::now();
        const bool opened = Open(path);
        const auto typing = std::chrono::steady_clock::now();
        if (!opened || !type(sim))
        {
            state.SkipWithError("the file did not open or the field did not answer");
            break;
        }
        wxTheApp->Yield(true);
        const auto end = std::chrono::steady_clock::now();
        openSeconds += std::chrono::duration<double>(typing - start).count();
        typeSeconds += std::chrono::duration<double>(end - typing).count();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    // The two parts of the time: opening the file, and the page with the
    // field clicked and typed into.
    state.counters["open_ms"] = benchmark::Counter(openSeconds * 1000, benchmark::Counter::kAvgIterations);
    state.counters["type_ms"] = benchmark::Counter(typeSeconds * 1000, benchmark::Counter::kAvgIterations);
    Empty();
}

void Register(const char* field, bool reason)
{
    for (const runstart::Kind& kind : runstart::Kinds())
        for (const Text text : {KIND, PLAIN, PLAIN_BYTES})
            benchmark::RegisterBenchmark((kPrefixes[text] + std::string(field) + "/" + kind.name).c_str(),
                                         BM_OpenAndType, kind, reason, text)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);
}

// Prints the usual table, then each kind's time over the plain letters' time.
class RatioReporter : public TimesReporter
{
public:
    void PrintRatios() const
    {
        for (const char* field : {"Title", "Reason"})
            for (const runstart::Kind& kind : runstart::Kinds())
            {
                const std::string name = std::string(field) + "/" + kind.name + "/iterations:3/manual_time";
                const auto own = m_times.find(name);
                const auto plain = m_times.find(kPrefixes[PLAIN] + name);
                const auto plainBytes = m_times.find(kPrefixes[PLAIN_BYTES] + name);
                if (own == m_times.end() || plain == m_times.end() || plainBytes == m_times.end())
                    continue;
                std::printf("%-6s %-34s %6.1f ms; plain letters as many %6.1f ms, ratio %.2f; as many bytes %6.1f ms, "
                            "ratio %.2f\n",
                            field, kind.name, own->second, plain->second, own->second / plain->second,
                            plainBytes->second, own->second / plainBytes->second);
            }
    }
};
}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    g_frame = StartProgram(argc, argv, g_folder);
    if (!g_frame)
        return 2;
    g_frame->Raise();
    wxTheApp->Yield(true);
    Register("Title", false);
    Register("Reason", true);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();

    return EndProgramAndRemoveHome(g_frame, g_folder);
}
