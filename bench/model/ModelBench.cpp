// Speed of the forecast model: Calculate on growing series, and Save and Load
// of a large project beside the bare XML library on the same file.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include <wx/filename.h>
#include <wx/wfstream.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/xml/xml.h>

#include "BenchProject.h"
#include "LocalTimeZone.h"
#include "Project.h"

namespace
{
const int kFileValues = 100000;

// The project is filled once before the loop, so only Calculate is timed; range(0) is the number
// of daily values, and kind picks the forecast method.
void Calculate(benchmark::State& state, int kind)
{
    CProject project;
    FillProject(project, static_cast<int>(state.range(0)));
    project.TrendKind = kind;
    for (auto _ : state)
    {
        project.Calculate();
        // Reading the count of calculated lines keeps the result in use, so the call cannot be
        // dropped as dead work.
        benchmark::DoNotOptimize(project.Calculated.GetCount());
    }
    // Items are iterations times values, so the rate reads as values per second: for example, 10
    // iterations over 10,000 values count 100,000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // Together with Complexity() at registration, this lets the library fit how time grows over
    // 1,000, 10,000 and 100,000 values.
    state.SetComplexityN(state.range(0));
}

void CalculateByAverage(benchmark::State& state)
{
    Calculate(state, FORECAST_BY_AVERAGE);
}

void CalculateByMovement(benchmark::State& state)
{
    Calculate(state, FORECAST_BY_MOVEMENT);
}

BENCHMARK(CalculateByAverage)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(CalculateByMovement)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

wxString FilePath(const char* name)
{
    return wxFileName::GetTempDir() + wxFILE_SEP_PATH + name;
}

// The large project file, written once for every file benchmark.
const wxString& LargeProjectFile()
{
    // The static is set up on the first call only, so the file is written once however many
    // benchmarks ask. It is written by the project's own Save, so the bare XML benchmarks read the
    // very bytes the project loads.
    static const wxString path = [] {
        CProject project;
        FillProject(project, kFileValues);
        project.Save(FilePath("vandelor-bench.vdr"));
        return FilePath("vandelor-bench.vdr");
    }();
    return path;
}

void SaveProject(benchmark::State& state)
{
    CProject project;
    FillProject(project, kFileValues);
    for (auto _ : state)
        benchmark::DoNotOptimize(project.Save(FilePath("vandelor-bench-out.vdr")));
}

void SaveBareXml(benchmark::State& state)
{
    // The document is read once outside the loop, so only writing it with an indent of 2 is timed.
    wxXmlDocument doc;
    doc.Load(LargeProjectFile());
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.Save(FilePath("vandelor-bench-out.xml"), 2));
}

// The library's own file save writes unbuffered; this is the same document
// through a buffer, as the project's Save writes it.
void SaveBareXmlBuffered(benchmark::State& state)
{
    wxXmlDocument doc;
    doc.Load(LargeProjectFile());
    for (auto _ : state)
    {
        // Both streams live inside the loop, so each iteration opens the file afresh. The buffer,
        // destroyed first, flushes into the still open file.
        wxFileOutputStream file(FilePath("vandelor-bench-out.xml"));
        wxBufferedOutputStream buffered(file, 64 * 1024);
        benchmark::DoNotOptimize(doc.Save(buffered, 2));
    }
}

void LoadProject(benchmark::State& state)
{
    CProject project;
    const wxString& path = LargeProjectFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(project.Load(path));
}

void LoadBareXml(benchmark::State& state)
{
    const wxString& path = LargeProjectFile();
    for (auto _ : state)
    {
        // A fresh document each iteration builds and frees a whole tree, as a project load does.
        wxXmlDocument doc;
        benchmark::DoNotOptimize(doc.Load(path, "UTF-8"));
    }
}

BENCHMARK(SaveProject)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(SaveBareXml)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(SaveBareXmlBuffered)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(LoadProject)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(LoadBareXml)->Unit(benchmark::kMillisecond)->MinTime(2.0);
}

int main(int argc, char** argv)
{
    // As the program settles it at its start.
    LocalTimeZone::Settle();
    wxInitializer initializer(argc, argv);
    if (!initializer.IsOk())
        return 2;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The existence check covers runs whose filter skipped the benchmarks that write these files.
    for (const char* name : {"vandelor-bench.vdr", "vandelor-bench-out.vdr", "vandelor-bench-out.xml"})
    {
        if (wxFileExists(FilePath(name)))
            wxRemoveFile(FilePath(name));
    }
    return 0;
}
