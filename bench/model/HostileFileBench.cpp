// How long CProject::Load takes on project files within the byte limit whose
// shape once cost the XML reader seconds to minutes, beside the largest file
// the program itself writes and, as the bare baseline, reading the same
// bytes into memory. One load each:
//   build/bin/hostile_file_bench
//   build/bin/hostile_file_bench --benchmark_filter=text_lines_104KB
// Peak memory of one shape: /usr/bin/time -v with a filter for it.
// Files whose texts Save would write escaped, far longer, are loaded beside
// the bare wxXmlDocument parse of the same file (BareParse):
//   build/bin/hostile_file_bench --benchmark_filter='events_999|tabs'

#include <benchmark/benchmark.h>

#include "HostileProjectFiles.h"
#include "LargeProjectFiles.h"
#include "Project.h"

#include <cstdlib>
#include <string>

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

void Load(benchmark::State& state, const std::string& path)
{
    CProject project;
    wxString why;
    bool loaded = false;
    for (auto _ : state)
        loaded = project.Load(wxString::FromUTF8(path), why);
    state.SetLabel(loaded ? std::string("loads") : ("refused: " + why.utf8_string()));
}

void ReadBytes(benchmark::State& state, const std::string& path)
{
    for (auto _ : state)
    {
        wxFFile file(wxString::FromUTF8(path), "rb");
        wxString text;
        std::string bytes(static_cast<size_t>(file.Length()), '\0');
        benchmark::DoNotOptimize(file.Read(bytes.data(), bytes.size()));
    }
}

void BareParse(benchmark::State& state, const std::string& path)
{
    for (auto _ : state)
    {
        wxXmlDocument document;
        benchmark::DoNotOptimize(document.Load(wxString::FromUTF8(path), "UTF-8"));
    }
}

// Three loads each, in turn with the bare parse.
void RegisterEscaped(const LargeProject& project, const std::string& path)
{
    benchmark::RegisterBenchmark((std::string("Load/") + project.name).c_str(), Load, path)
        ->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark((std::string("BareParse/") + project.name).c_str(), BareParse, path)
        ->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
}

void RegisterFile(const std::string& name, const std::string& path)
{
    benchmark::RegisterBenchmark(("Load/" + name).c_str(), Load, path)
        ->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark(("ReadBytes/" + name).c_str(), ReadBytes, path)
        ->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
}
}

int main(int argc, char** argv)
{
    if (!wxGetenv("VANDELOR_BENCH_KEEP_TZ"))
        setenv("TZ", ":/etc/localtime", 0);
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
    RegisterFile(kLargestProject.name, largest);
    for (const HostileShape& shape : kHostileShapes)
    {
        if (!WriteHostileProject(shape, PathOf(shape.name)))
            return 2;
        RegisterFile(shape.name, PathOf(shape.name));
    }
    for (const LargeProject* project : {&kQuotedReasons, &kRawGtReasons, &kLetterReasons, &kTabTitle})
    {
        const std::string path = PathOf(project->name);
        if (!WriteLargeProject(*project, path))
            return 2;
        RegisterEscaped(*project, path);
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
