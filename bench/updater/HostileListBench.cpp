// How long the Updater takes to read, or refuse, update lists within its
// 32 MiB byte limit whose shape once cost the XML reader seconds to hours or
// gigabytes, each with one valid entry, beside the largest honest list (32 MiB
// of entries) and, as the bare baseline in the same run, one pass over that
// list's bytes (counting its '<'); and the slowest lists the byte check
// leaves, at its bounds. One read each:
//   build/bin/updater_hostile_list_bench
//   build/bin/updater_hostile_list_bench --benchmark_filter=comment_30MB
// Peak memory of one shape: /usr/bin/time -v with a filter for it.
#include <benchmark/benchmark.h>

#include "ListFile.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <wx/buffer.h>
#include <wx/init.h>

namespace
{
const std::string kHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Update>\n";
const std::string kEntry = "<File source=\"files/a.dat\" target=\"a.dat\" date=\"20240301\"/>\n";
const std::string kTail = "</Update>\n";

std::string WithOneEntry(const std::string& body)
{
    return kHead + kEntry + body + kTail;
}

// The piece over and over, as much as the bytes take.
std::string Filled(const std::string& piece, size_t bytes)
{
    std::string body;
    body.reserve(bytes);
    while (body.size() + piece.size() <= bytes)
        body += piece;
    return WithOneEntry(body);
}

std::string ManyAttributes(long attributes)
{
    std::string tag = "<Other";
    char name[32];
    for (long i = 0; i < attributes; ++i)
    {
        std::snprintf(name, sizeof name, " a%lx=\"\"", i);
        tag += name;
    }
    return WithOneEntry(tag + "/>\n");
}

std::string LongAttribute(size_t bytes)
{
    return WithOneEntry("<Other note=\"" + std::string(bytes, 'x') + "\"/>\n");
}

// A comment of bytes + 8 with its line break.
std::string CommentLine(size_t bytes)
{
    return "<!--" + std::string(bytes, 'c') + "-->\n";
}

// Entries one a line until the list would pass the byte limit.
std::string LargestHonestList()
{
    std::string list = kHead;
    list.reserve(CListFile::kMaxBytes);
    for (long i = 0;; ++i)
    {
        const std::string entry = "<File source=\"files/" + std::to_string(i) + "\" target=\"" + std::to_string(i) +
                                  "\" date=\"20240301\"/>\n";
        if (list.size() + entry.size() + kTail.size() > CListFile::kMaxBytes)
            break;
        list += entry;
    }
    return list + kTail;
}

struct Shape
{
    const char* name;
    std::function<std::string()> make;
};

const Shape kShapes[] = {
    {"largest_honest_list_32MiB", LargestHonestList},
    {"text_lines_1MB", [] { return Filled("text\n", 1000000); }},
    {"text_lines_8MB", [] { return Filled("text\n", 8000000); }},
    {"attributes_100000", [] { return ManyAttributes(100000); }},
    {"attributes_400000", [] { return ManyAttributes(400000); }},
    {"attributes_2000000", [] { return ManyAttributes(2000000); }},
    {"attribute_8MiB", [] { return LongAttribute(8 * 1024 * 1024); }},
    {"comment_30MB", [] { return WithOneEntry(CommentLine(30000000)); }},
    {"instructions_32MiB", [] { return Filled("<?a?>", CListFile::kMaxBytes - 200); }},
    // What the bounds leave: the slowest lists still read.
    {"bound_instructions_1000000", [] { return Filled("<?a?>", 5 * (1000000 - 3)); }},
    {"bound_blank_lines_2000000", [] { return Filled("\n", 2000000 - 4); }},
    {"bound_comments_16KiB_32MiB", [] { return Filled(CommentLine(16384 - 8), CListFile::kMaxBytes - 200); }},
    {"bound_long_comments_2MiB", [] { return Filled(CommentLine(65536 - 8), 2 * 1024 * 1024); }},
};

wxMemoryBuffer BufferOf(const std::string& bytes)
{
    wxMemoryBuffer buffer(bytes.size());
    buffer.AppendData(bytes.data(), bytes.size());
    return buffer;
}

// The Updater's read of a list just downloaded: the byte check, then the parse.
void Read(benchmark::State& state, const Shape& shape)
{
    const wxMemoryBuffer bytes = BufferOf(shape.make());
    CListFile::Result result = CListFile::NotLoaded;
    size_t entries = 0;
    for (auto _ : state)
    {
        std::vector<CListe> read;
        result = CListFile::ParseEntries(bytes, "File", read);
        entries = read.size();
    }
    state.SetLabel(result == CListFile::Read ? std::to_string(entries) + " entries" : std::string("refused"));
    state.counters["MB"] = static_cast<double>(bytes.GetDataLen()) / 1e6;
}

// One pass over the bytes of the largest honest list.
void BareScan(benchmark::State& state)
{
    const std::string bytes = LargestHonestList();
    for (auto _ : state)
        benchmark::DoNotOptimize(std::count(bytes.begin(), bytes.end(), '<'));
}
}

int main(int argc, char** argv)
{
    wxInitializer initializer(argc, argv);
    if (!initializer.IsOk())
        return 2;
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("BareScan/largest_honest_list_32MiB", BareScan)
        ->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
    for (const Shape& shape : kShapes)
        benchmark::RegisterBenchmark((std::string("Read/") + shape.name).c_str(), Read, shape)
            ->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
