// Each of the widest texts pasted into the Project page's title through the
// real window: put on the clipboard, the title's text selected, Ctrl+V, until
// the program refuses it and brings up its message (answered at once here:
// the box itself quotes nothing of the text). Beside each, a text of as many
// plain letters, refused the same way; the ratios are printed after the run.
// Needs a display:
//   xvfb-run -a -s "-screen 0 1600x1200x24" build/bin/field_paste_bench
#include <benchmark/benchmark.h>

#include "BasePanel.h"
#include "InProcessProgram.h"
#include "NewProjectPanel.h"
#include "NewProjectPanel1.h"
#include "Project.h"
#include "TimesReporter.h"
#include "vandelorFrame.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include <wx/clipbrd.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

namespace
{
vandelorFrame* g_frame = nullptr;
std::string g_folder;

// Answers every message box as it is asked for, and counts them.
class MessageAnswer : public wxModalDialogHook
{
public:
    MessageAnswer() { Register(); }
    ~MessageAnswer() override { Unregister(); }
    int m_answered = 0;

protected:
    int Enter(wxDialog* dialog) override
    {
        if (!dynamic_cast<wxMessageDialog*>(dialog))
            return wxID_NONE;
        ++m_answered;
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}
};

struct Text
{
    const char* name;
    wxString text;
};

const Text& TextOf(int index)
{
    static const Text texts[] = {
        {"Tabs79936", wxString('\t', 79936)},
        {"HebrewLatin30000",
         [] {
             wxString text;
             for (int i = 0; i < 15000; ++i)
                 text << wxUniChar(0x05D0) << 'a';
             return text;
         }()},
    };
    return texts[index];
}

wxTextCtrl* Title()
{
    return g_frame->m_basePanel->m_projectPanel->m_projectTab->m_titleText;
}

void BM_PasteIntoTitle(benchmark::State& state, int index, bool plain)
{
    const wxString& widest = TextOf(index).text;
    const wxString text = plain ? wxString('x', widest.length()) : widest;
    {
        wxClipboardLocker lock;
        wxTheClipboard->SetData(new wxTextDataObject(text));
    }
    wxTextCtrl* title = Title();
    const wxString old = title->GetValue();
    wxUIActionSimulator sim;
    MessageAnswer answer;
    for (auto _ : state)
    {
        title->SetFocus();
        title->SelectAll();
        wxTheApp->Yield(true);
        const int before = answer.m_answered;
        const auto start = std::chrono::steady_clock::now();
        sim.Char('v', wxMOD_CONTROL);
        if (!PumpUntil([&] { return answer.m_answered > before; }, std::chrono::minutes(2)))
        {
            state.SkipWithError("the title did not refuse the paste");
            break;
        }
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        if (title->GetValue() != old)
        {
            state.SkipWithError("the title took the paste");
            break;
        }
    }
}

const char* const kPlain = "Plain";

// Prints the usual table, then each text's time over its plain letters' time.
class RatioReporter : public TimesReporter
{
public:
    void PrintRatios() const
    {
        for (int index = 0; index < 2; ++index)
        {
            const std::string name = std::string("Title/") + TextOf(index).name + "/iterations:3/manual_time";
            const auto own = m_times.find(name);
            const auto plain = m_times.find(kPlain + name);
            if (own == m_times.end() || plain == m_times.end())
                continue;
            std::printf("%-18s %8.1f ms; plain letters as many %8.1f ms, ratio %.2f\n", TextOf(index).name,
                        own->second, plain->second, own->second / plain->second);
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
    g_frame->m_project->Title = "Garden centre sales";
    g_frame->ShowMainScreen();
    g_frame->m_basePanel->ReloadPages();
    g_frame->m_basePanel->SelectPage("CNewProjectPanel");
    g_frame->Raise();
    if (!PumpUntil([] { return Title()->IsShownOnScreen(); }))
        return 3;
    for (int index = 0; index < 2; ++index)
        for (const bool plain : {false, true})
            benchmark::RegisterBenchmark(
                ((plain ? kPlain : "") + std::string("Title/") + TextOf(index).name).c_str(), BM_PasteIntoTitle,
                index, plain)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();

    return EndProgramAndRemoveHome(g_frame, g_folder);
}
