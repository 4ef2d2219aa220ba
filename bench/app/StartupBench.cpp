// Time from process start to the first top-level window mapped on the
// display, for the main program and for a bare framework program. Run it
// under a display without a window manager (xvfb-run), where top-level
// windows are the root window's own children:
//   xvfb-run -a -s "-screen 0 1600x1200x24" bench/app/app_startup_bench
#include <benchmark/benchmark.h>

#include <X11/Xlib.h>

#include "ProgramLaunch.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// Waits for a window to be mapped directly on the root window; false when the
// program ended or nothing appeared within the time limit.
bool WaitForMappedTopLevel(Display* display, pid_t pid)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline)
    {
        while (XPending(display))
        {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && event.xmap.event == DefaultRootWindow(display)
                && !event.xmap.override_redirect)
                return true;
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return false;
        usleep(200);
    }
    return false;
}

void Stop(pid_t pid)
{
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
}

// Seconds from launching the program to its first window on screen, or a
// negative number when it showed none.
double SecondsToWindow(Display* display, const char* program, const std::string& home)
{
    XSync(display, True); // drop events of the previous round
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = Launch(program, home);
    const bool shown = WaitForMappedTopLevel(display, pid);
    const auto end = std::chrono::steady_clock::now();
    Stop(pid);
    return shown ? std::chrono::duration<double>(end - start).count() : -1.0;
}

// Runs body(display, home) with a display connection watching the root window.
template <class Body>
void WithDisplay(benchmark::State& state, Body body)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
    {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    const std::string home = MakeTempHome();
    body(display, home);
    XCloseDisplay(display);
    const std::string cleanup = "rm -rf '" + home + "'";
    std::system(cleanup.c_str());
}

void TimeStartUp(benchmark::State& state, const char* program)
{
    WithDisplay(state, [&](Display* display, const std::string& home) {
        for (auto _ : state)
        {
            const double seconds = SecondsToWindow(display, program, home);
            if (seconds < 0)
            {
                state.SkipWithError("the program showed no window");
                break;
            }
            state.SetIterationTime(seconds);
        }
    });
}

// Both programs launched in turn, so a busy machine slows both alike; the
// counters give the mean times and the ratio main program / bare frame.
void BM_StartUpRatio(benchmark::State& state)
{
    WithDisplay(state, [&](Display* display, const std::string& home) {
        double bare = 0;
        double vandelor = 0;
        for (auto _ : state)
        {
            const double bareSeconds = SecondsToWindow(display, BARE_FRAME_PROGRAM, home);
            const double vandelorSeconds = SecondsToWindow(display, VANDELOR_PROGRAM, home);
            if (bareSeconds < 0 || vandelorSeconds < 0)
            {
                state.SkipWithError("a program showed no window");
                break;
            }
            bare += bareSeconds;
            vandelor += vandelorSeconds;
            state.SetIterationTime(vandelorSeconds);
        }
        const double rounds = static_cast<double>(state.iterations());
        if (rounds > 0 && bare > 0)
        {
            state.counters["bare_ms"] = 1000 * bare / rounds;
            state.counters["vandelor_ms"] = 1000 * vandelor / rounds;
            state.counters["ratio"] = vandelor / bare;
        }
    });
}

void BM_BareFrameStartUp(benchmark::State& state)
{
    TimeStartUp(state, BARE_FRAME_PROGRAM);
}

void BM_VandelorStartUp(benchmark::State& state)
{
    TimeStartUp(state, VANDELOR_PROGRAM);
}
}

BENCHMARK(BM_BareFrameStartUp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_VandelorStartUp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartUpRatio)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

BENCHMARK_MAIN();
