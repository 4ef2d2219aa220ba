// The main program started inside a benchmark process, with a temporary
// home, so a benchmark can work its windows directly; ended again after.
#ifndef VANDELOR_BENCH_INPROCESSPROGRAM_H
#define VANDELOR_BENCH_INPROCESSPROGRAM_H

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include <benchmark/benchmark.h>
#include <wx/init.h>
#include <wx/utils.h>

#include "vandelorApp.h"
#include "vandelorFrame.h"

// The main frame at 1200 x 900, or null (with a word why) when the program
// cannot start; home is the temporary home it was given.
inline vandelorFrame* StartProgram(int& argc, char** argv, std::string& home)
{
    char pattern[] = "/tmp/vandelor-bench-XXXXXX";
    if (const char* made = mkdtemp(pattern))
    {
        home = made;
        setenv("HOME", made, 1);
        setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
    }
    wxApp::SetInstance(new vandelorApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit() || !wxGetApp().GetMainFrame())
    {
        std::fprintf(stderr, "cannot start the program (is there a display?)\n");
        return nullptr;
    }
    vandelorFrame* frame = wxGetApp().GetMainFrame();
    frame->SetSize(1200, 900);
    return frame;
}

// Pumps the program's events until done holds; false once limit has passed.
inline bool PumpUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::minutes(1))
{
    const auto start = std::chrono::steady_clock::now();
    while (!done())
    {
        if (std::chrono::steady_clock::now() - start > limit)
            return false;
        wxTheApp->Yield(true);
        wxMilliSleep(1);
    }
    return true;
}

// Closes the frame without a question and ends the program.
inline void EndProgram(vandelorFrame* frame)
{
    frame->m_modified = false;
    frame->Close(true);
    wxTheApp->ProcessPendingEvents();
    wxTheApp->OnExit();
    wxEntryCleanup();
}

// Ends the program and removes its temporary home; the exit status.
inline int EndProgramAndRemoveHome(vandelorFrame* frame, const std::string& home)
{
    EndProgram(frame);
    const std::string cleanup = "rm -rf '" + home + "'";
    return std::system(cleanup.c_str()) == 0 ? 0 : 1;
}

// Runs the benchmarks chosen on the command line inside the started
// program, with frame and home set while they run; the home is removed after.
inline int RunBenchmarksInProgram(int argc, char** argv, vandelorFrame*& frame, std::string& home)
{
    benchmark::Initialize(&argc, argv);
    frame = StartProgram(argc, argv, home);
    if (!frame)
        return 2;

    benchmark::RunSpecifiedBenchmarks();
    return EndProgramAndRemoveHome(frame, home);
}

#endif
