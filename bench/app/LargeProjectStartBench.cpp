// A start of the main program with a very large project as its last one,
// from process start until it answers: every window it shows is asked to
// close as soon as it is on the display (a refusal message included), and
// the time runs until the process has ended; its peak memory is counted.
// Beside it the same for a bare framework program that shows an empty frame,
// and each long-text project beside the same project with a short text.
// Every start is held to 8 GB of address space. Run it under a display
// without a window manager:
//   xvfb-run -a -s "-screen 0 1600x1200x24" build/bin/large_project_start_bench
#include <benchmark/benchmark.h>

#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "LargeProjectFiles.h"
#include "ProgramLaunch.h"

namespace
{
std::string g_home;

// A home whose settings name the project as the last one opened.
std::string HomeWithLastProject(const std::string& project)
{
    const std::string home = MakeTempHome();
    mkdir((home + "/.config").c_str(), 0700);
    if (std::FILE* ini = std::fopen((home + "/.config/vandelor.ini").c_str(), "w"))
    {
        std::fprintf(ini, "[Update]\nRecent1=%s\n", project.c_str());
        std::fclose(ini);
    }
    return home;
}

void AskToClose(Display* display, Window window)
{
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

// Address space a start may take: far above what any project needs, below
// what would crowd out everything else on the machine.
const unsigned long long kMemoryCap = 8ULL << 30;

struct Times
{
    double toWindow = -1;   // seconds to the first window on the display
    double toAnswer = -1;   // seconds until every window was closed on request and the process ended
    double peakMb = 0;      // the process's maximum resident set size
    bool exitedCleanly = false;
};

// Launches the program and closes each top-level window as it appears.
Times Run(Display* display, const char* program, const std::string& home)
{
    XSync(display, True);
    const auto start = std::chrono::steady_clock::now();
    const auto seconds = [&start] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    const pid_t pid = Launch(program, home, kMemoryCap);
    Times times;
    for (;;)
    {
        while (XPending(display))
        {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify || event.xmap.event != DefaultRootWindow(display) ||
                event.xmap.override_redirect)
                continue;
            if (times.toWindow < 0)
                times.toWindow = seconds();
            AskToClose(display, event.xmap.window);
        }
        int status = 0;
        rusage usage = {};
        if (wait4(pid, &status, WNOHANG, &usage) == pid)
        {
            times.toAnswer = times.toWindow < 0 ? -1 : seconds();
            times.peakMb = static_cast<double>(usage.ru_maxrss) / 1024;
            times.exitedCleanly = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            return times;
        }
        if (seconds() > 1800)
        {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return Times();
        }
        usleep(200);
    }
}

void TimeStart(benchmark::State& state, const char* program, const std::string& home)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
    {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    double toWindow = 0;
    double peakMb = 0;
    for (auto _ : state)
    {
        const Times times = Run(display, program, home);
        if (times.toAnswer < 0 || !times.exitedCleanly)
        {
            state.SkipWithError(times.toAnswer < 0 ? "the program showed no window or did not end"
                                                   : "the program ended with a failure");
            break;
        }
        toWindow += times.toWindow;
        peakMb = std::max(peakMb, times.peakMb);
        state.SetIterationTime(times.toAnswer);
    }
    if (state.iterations() > 0)
    {
        state.counters["to_window_ms"] = 1000 * toWindow / static_cast<double>(state.iterations());
        state.counters["peak_mb"] = peakMb;
    }
    XCloseDisplay(display);
}

void BM_BareFrame(benchmark::State& state)
{
    TimeStart(state, BARE_FRAME_PROGRAM, HomeWithLastProject("/nonexistent.vdr"));
}

void BM_VandelorWithout(benchmark::State& state)
{
    TimeStart(state, VANDELOR_PROGRAM, HomeWithLastProject("/nonexistent.vdr"));
}

void BM_VandelorWith(benchmark::State& state, const LargeProject& project)
{
    const std::string path = g_home + "/" + project.name + ".vdr";
    if (!WriteLargeProject(project, path))
    {
        state.SkipWithError("the project file could not be written");
        return;
    }
    struct stat info = {};
    stat(path.c_str(), &info);
    state.counters["file_mb"] = static_cast<double>(info.st_size) / (1024 * 1024);
    TimeStart(state, VANDELOR_PROGRAM, HomeWithLastProject(path));
}
}

BENCHMARK(BM_BareFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_VandelorWithout)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_VandelorWith, stalling, kStallingProject)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_VandelorWith, largest, kLargestProject)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    char pattern[] = "/tmp/vandelor-large-XXXXXX";
    g_home = mkdtemp(pattern) ? pattern : "/tmp";
    // Long texts, each after the same project with a short one.
    for (const LargeProject* project : {&kSampleShortUnit, &kSampleLongUnit, &kTabTitle, &kThousandLongUnit, &kReasonsShort,
                                        &kLongReasons, &kValuesShortUnit, &kValuesUnit4000, &kValuesUnit16000,
                                        &kValuesUnit399000})
        benchmark::RegisterBenchmark((std::string("BM_VandelorWith/") + project->name).c_str(),
                                     [project](benchmark::State& state) { BM_VandelorWith(state, *project); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const std::string cleanup = "rm -rf '" + g_home + "' /tmp/vandelor-bench-*";
    return std::system(cleanup.c_str()) == 0 ? 0 : 1;
}
