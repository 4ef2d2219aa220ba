// How long CProject::Load takes on project files within the byte limit whose
// shape once cost the XML reader seconds to hours, on the largest file the
// program itself writes, and on files whose texts Save would write escaped,
// far longer. Where the bare wxXmlDocument parse of a file takes seconds at
// most, every iteration loads the file and then parses it bare, so both run
// under the same machine load: the time is the load's, the counters give the
// bare parse (bare_parse_ms) and the loads' time over the parses', on the
// clock (ratio) and of the processor (cpu_ratio).
// Beside each hostile shape, the bare read of its bytes into memory:
//   taskset -c 5 build/bin/hostile_file_bench --benchmark_repetitions=5
//   build/bin/hostile_file_bench --benchmark_filter='events_999|tabs'
// Peak memory of one shape: /usr/bin/time -v with a filter for it.

#include <benchmark/benchmark.h>

#include "HostileProjectFiles.h"
#include "LargeProjectFiles.h"
#include "LocalTimeZone.h"
#include "Project.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/xml/xml.h>

namespace
{
std::string g_folder;

std::string PathOf(const char* name)
{
    return g_folder + "/" + name + ".vdr";
}

using Clock = std::chrono::steady_clock;

// What an operation took: on the clock, and of the processor, which a
// machine busy with other work does not stretch.
struct Took
{
    double seconds = 0.0;
    double cpuSeconds = 0.0;

    Took& operator+=(const Took& other)
    {
        seconds += other.seconds;
        cpuSeconds += other.cpuSeconds;
        return *this;
    }
};

double CpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

class Stopwatch
{
public:
    Took Stop() const
    {
        return {std::chrono::duration<double>(Clock::now() - m_start).count(), CpuSeconds() - m_cpuStart};
    }

private:
    Clock::time_point m_start = Clock::now();
    double m_cpuStart = CpuSeconds();
};

void Label(benchmark::State& state, bool loaded, const wxString& why)
{
    state.SetLabel(loaded ? std::string("loads") : ("refused: " + why.utf8_string()));
}

void Load(benchmark::State& state, const std::string& path)
{
    CProject project;
    wxString why;
    bool loaded = false;
    for (auto _ : state)
        loaded = project.Load(wxString::FromUTF8(path), why);
    Label(state, loaded, why);
}

// One load into a fresh project, as File > Open loads.
Took TimedLoad(const wxString& file, bool& loaded, wxString& why)
{
    CProject project;
    const Stopwatch watch;
    loaded = project.Load(file, why);
    return watch.Stop();
}

// One bare parse, its tree freed as the load frees its own.
Took TimedParse(const wxString& file)
{
    const Stopwatch watch;
    {
        wxXmlDocument document;
        benchmark::DoNotOptimize(document.Load(file, "UTF-8"));
    }
    return watch.Stop();
}

// Each load followed by the bare parse of the same file. Both begin with
// nothing of the other held, after one untimed load and parse: here the
// first touch of a page costs some 25 microseconds, so whichever found the
// other's memory already mapped would otherwise decide the ratio.
void LoadAndParse(benchmark::State& state, const std::string& path)
{
    const wxString file = wxString::FromUTF8(path);
    wxString why;
    bool loaded = false;
    TimedLoad(file, loaded, why);
    TimedParse(file);
    Took loads;
    Took parses;
    for (auto _ : state)
    {
        const Took load = TimedLoad(file, loaded, why);
        parses += TimedParse(file);
        loads += load;
        state.SetIterationTime(load.seconds);
    }
    state.counters["bare_parse_ms"] =
        benchmark::Counter(parses.seconds * 1000.0, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = parses.seconds > 0.0 ? loads.seconds / parses.seconds : 0.0;
    state.counters["cpu_ratio"] = parses.cpuSeconds > 0.0 ? loads.cpuSeconds / parses.cpuSeconds : 0.0;
    Label(state, loaded, why);
}

void ReadBytes(benchmark::State& state, const std::string& path)
{
    for (auto _ : state)
    {
        wxFFile file(wxString::FromUTF8(path), "rb");
        std::string bytes(static_cast<size_t>(file.Length()), '\0');
        benchmark::DoNotOptimize(file.Read(bytes.data(), bytes.size()));
    }
}

double Least(const std::vector<double>& values)
{
    return values.empty() ? 0.0 : *std::min_element(values.begin(), values.end());
}

double Most(const std::vector<double>& values)
{
    return values.empty() ? 0.0 : *std::max_element(values.begin(), values.end());
}

void RegisterLoad(const std::string& name, const std::string& path, bool parsedBare, int iterations)
{
    benchmark::internal::Benchmark* load =
        parsedBare ? benchmark::RegisterBenchmark(("Load/" + name).c_str(), LoadAndParse, path)->UseManualTime()
                   : benchmark::RegisterBenchmark(("Load/" + name).c_str(), Load, path)->UseRealTime();
    load->Iterations(iterations)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Least)
        ->ComputeStatistics("max", Most);
}

void RegisterReadBytes(const std::string& name, const std::string& path)
{
    benchmark::RegisterBenchmark(("ReadBytes/" + name).c_str(), ReadBytes, path)
        ->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
}
}

int main(int argc, char** argv)
{
    // As the program settles it at its start.
    LocalTimeZone::Settle();
    wxInitializer initializer(argc, argv);
    if (!initializer.IsOk())
        return 2;
    g_folder = wxFileName::CreateTempFileName("vandelor-hostile").utf8_string();
    wxRemoveFile(wxString::FromUTF8(g_folder));
    if (!wxMkdir(wxString::FromUTF8(g_folder)))
        return 2;
    benchmark::Initialize(&argc, argv);
    const std::string largest = PathOf(kLargestProject.name);
    if (!WriteLargeProject(kLargestProject, largest))
        return 2;
    RegisterLoad(kLargestProject.name, largest, true, 3);
    RegisterReadBytes(kLargestProject.name, largest);
    for (const HostileShape& shape : kHostileShapes)
    {
        if (!WriteHostileProject(shape, PathOf(shape.name)))
            return 2;
        RegisterLoad(shape.name, PathOf(shape.name), shape.parsedBare, shape.parsedBare ? 3 : 1);
        RegisterReadBytes(shape.name, PathOf(shape.name));
    }
    for (const LargeProject* project : {&kQuotedReasons, &kRawGtReasons, &kLetterReasons, &kTabTitle})
    {
        const std::string path = PathOf(project->name);
        if (!WriteLargeProject(*project, path))
            return 2;
        RegisterLoad(project->name, path, true, 3);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wxArrayString files;
    wxDir::GetAllFiles(wxString::FromUTF8(g_folder), &files);
    for (const wxString& file : files)
        wxRemoveFile(file);
    wxRmdir(wxString::FromUTF8(g_folder));
    return 0;
}
