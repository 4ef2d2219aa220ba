// A link clicked in the help window, resolved as the window resolves it,
// from one of several pages of a help folder that has pages, other files,
// folder and file links leading in and out, and pages beside it. Whatever
// the link, a page the window would open must be a regular .html/.htm file
// that really lies inside the help folder.
//
// Input: the first byte picks the current page ('0' to '5'), the rest is the
// link; "@HOME@" in it stands for the folder that holds the help folder, so
// absolute paths and file: addresses can name the fixture.
#include "FuzzSupport.h"
#include "HelpFiles.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>
#include <wx/filename.h>

namespace
{
const char* const kPages[] = {"", "index.html", "sub/page.html", "inlink/page.html",
                              "sub/deeper/leaf.htm", "with space.html"};
constexpr size_t kPageCount = sizeof(kPages) / sizeof(kPages[0]);

enum EntryKind
{
    FOLDER,
    PAGE,
    PIPE
};

// Every file and folder of the fixture (links apart), the help folder's
// parent first; folders come before what they hold.
const struct
{
    const char* path;
    EntryKind kind;
} kFixture[] = {{"", FOLDER},
                {"Help", FOLDER},
                {"Help/sub", FOLDER},
                {"Help/sub/deeper", FOLDER},
                {"Help/folder.html", FOLDER},
                {"Help2", FOLDER},
                {"Outside", FOLDER},
                {"Help/index.html", PAGE},
                {"Help/Information.html", PAGE},
                {"Help/sub/page.html", PAGE},
                {"Help/sub/deeper/leaf.htm", PAGE},
                {"Help/with space.html", PAGE},
                {"Help/picture.png", PAGE},
                {"Help/page.HTML.txt", PAGE},
                {"Help2/index.html", PAGE},
                {"Outside/secret.html", PAGE},
                {"secret.html", PAGE},
                {"Help/pipe.html", PIPE}};
constexpr size_t kFixtureCount = sizeof(kFixture) / sizeof(kFixture[0]);

// Links inside the help folder: where each leads, and its name.
const char* const kLinks[][2] = {{"sub", "Help/inlink"},
                                 {"../Outside", "Help/outlink"},
                                 {"../Help2", "Help/sub/sidelink"},
                                 {"../Outside/secret.html", "Help/outpage.html"},
                                 {"index.html", "Help/inpage.html"},
                                 {"nowhere.html", "Help/dangling.html"},
                                 {"loop", "Help/loop"},
                                 {"/", "Help/root"}};

wxCharBuffer InHome(const char* path)
{
    return (fuzzsupport::Home() + "/" + path).utf8_str();
}

// The private home is removed at exit, but only holding plain files and
// folders; links and the pipe go first, and no link is ever followed.
void RemoveLinksAndPipes()
{
    for (const auto& link : kLinks)
        unlink(InHome(link[1]));
    for (const auto& entry : kFixture)
        if (entry.kind == PIPE)
            unlink(InHome(entry.path));
}

void MakeEntry(const char* path, EntryKind kind)
{
    const uint8_t page[] = "<html><body><a href=\"index.html\">x</a></body></html>";
    if (kind == PAGE)
        fuzzsupport::WriteInput(path, page, sizeof(page) - 1);
    else if (kind == PIPE ? mkfifo(InHome(path), 0600) != 0
                          : !wxFileName::Mkdir(fuzzsupport::Home() + "/" + path, wxS_DIR_DEFAULT,
                                               wxPATH_MKDIR_FULL))
        abort();
}

void MakeFixture()
{
    for (const auto& entry : kFixture)
        if (entry.path[0] != '\0')
            MakeEntry(entry.path, entry.kind);
    atexit(RemoveLinksAndPipes);
    for (const auto& link : kLinks)
        if (symlink(link[0], InHome(link[1])) != 0)
            abort();
}

std::string RealPath(const char* path)
{
    char real[PATH_MAX];
    return realpath(path, real) ? std::string(real) : std::string();
}

const wxString& HelpFolder()
{
    static const wxString folder = [] {
        MakeFixture();
        return fuzzsupport::Home() + "/Help";
    }();
    return folder;
}

bool EndsWithPageExtension(const std::string& path)
{
    const std::string name = path.substr(path.rfind('/') + 1);
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos)
        return false;
    std::string extension = name.substr(dot + 1);
    for (char& c : extension)
        c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    return extension == "html" || extension == "htm";
}

template <size_t I>
[[gnu::noinline]] void Reached()
{
    static volatile int hits;
    hits = hits + 1;
}

template <size_t... I>
void ReachedOne(size_t index, std::index_sequence<I...>)
{
    ((index == I ? Reached<I>() : void()), ...);
}

// The library the links go through is not instrumented, so the fuzzer
// learns nothing from where a candidate path leads unless told here: the
// fixture entry it reaches, or the nearest one on its way when it names
// nothing that exists, and whether it was resolved, count as new ground.
void NoteWhereItLeads(const wxString& path, bool resolved)
{
    static const std::vector<std::string> entries = [] {
        std::vector<std::string> real;
        for (const auto& entry : kFixture)
            real.push_back(RealPath((fuzzsupport::Home() + "/" + entry.path).fn_str()));
        return real;
    }();
    const wxCharBuffer bytes = path.fn_str();
    std::string candidate = bytes.data() ? bytes.data() : "";
    std::string real = RealPath(candidate.c_str());
    const bool exists = !real.empty();
    while (real.empty() && candidate.find('/') != std::string::npos)
    {
        candidate.erase(candidate.rfind('/'));
        real = RealPath(candidate.c_str());
    }
    const size_t index = std::find(entries.begin(), entries.end(), real) - entries.begin();
    ReachedOne(index * 4 + (exists ? 2 : 0) + (resolved ? 1 : 0),
               std::make_index_sequence<(kFixtureCount + 1) * 4>());
}

// What the help window opens for a resolved path, found by the system's own
// resolution of links, not by the code under test.
void RequireOpensInside(const wxString& currentPage, const wxString& path)
{
    if (path == currentPage)
        return;  // the window stays on its page
    wxFileName opened(path);
    opened.MakeAbsolute();
    const wxCharBuffer bytes = opened.GetFullPath().fn_str();
    const std::string real = RealPath(bytes.data() ? bytes.data() : "");
    struct stat info;
    if (real.empty() || stat(real.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        abort();
    static const std::string realFolder = RealPath(HelpFolder().fn_str()) + "/";
    if (real.compare(0, realFolder.size(), realFolder) != 0 || !EndsWithPageExtension(real))
        abort();
}

wxString LinkText(const uint8_t* data, size_t size)
{
    const char* bytes = reinterpret_cast<const char*>(data);
    wxString link = wxString::FromUTF8(bytes, size);
    if (link.empty() && size > 0)
        link = wxString(bytes, wxConvISO8859_1, size);
    link.Replace("@HOME@", fuzzsupport::Home());
    return link;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::Init();
    if (size == 0)
        return 0;
    const wxString& folder = HelpFolder();
    const wxString page = kPages[data[0] % kPageCount];
    const wxString currentPage = page.empty() ? wxString() : folder + "/" + page;
    wxString path;
    wxString anchor;
    const bool resolved =
        CHelpFiles::ResolveLink(folder, currentPage, LinkText(data + 1, size - 1), path, anchor);
    NoteWhereItLeads(path, resolved);
    if (resolved)
        RequireOpensInside(currentPage, path);
    return 0;
}
