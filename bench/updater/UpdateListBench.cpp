// The updater's start-up check with an update list of 10,000 and 100,000
// entries served on 127.0.0.1: from showing the dialog until the check has
// read, compared and shown the list (Quit enabled), with the longest time the
// window did not answer (a 20 ms timer's longest pause). Beside it a bare
// dialog parses the same list with wxXmlDocument and fills two report lists
// with its rows, states and colours, in the same run; the ratios are printed
// after the run:
//   xvfb-run -a -s "-screen 0 1600x1200x24" build/bin/updater_list_bench
#include <benchmark/benchmark.h>

#include "TimesReporter.h"
#include "UpdateDlg.h"
#include "UpdaterSettings.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/listctrl.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/stopwatch.h>
#include <wx/timer.h>
#include <wx/xml/xml.h>

namespace
{
std::string g_root;        // a temporary folder for everything below
std::string g_programDir;  // ends with '/'
std::string g_served;      // the server's folder
pid_t g_serverPid = -1;

const char* const kServerScript = R"(
import functools, http.server, sys
class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass
server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), functools.partial(Quiet, directory=sys.argv[1]))
print(server.server_address[1], flush=True)
server.serve_forever()
)";

void WriteText(const std::string& path, const std::string& text)
{
    wxFFile file(path, "wb");
    file.Write(text.data(), text.size());
}

std::string ListPath(int entries)
{
    return g_served + "/Updates/lists/" + std::to_string(entries) + ".xml";
}

// An update list of files that are not installed, so every row needs an update.
void WriteUpdateList(int entries)
{
    std::string list = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Update>\n";
    for (int i = 0; i < entries; ++i)
        list += "  <File source=\"files/f" + std::to_string(i) + ".dat\" target=\"data/f" + std::to_string(i) +
                ".dat\" date=\"20240301\"/>\n";
    list += "</Update>\n";
    WriteText(ListPath(entries), list);
}

// The installed local list names the one update list of the given length.
void WriteLocalList(int entries)
{
    WriteText(g_programDir + "Tavrosel.xml",
              "<?xml version=\"1.0\"?>\n<Update>\n  <XML source=\"lists/" + std::to_string(entries) +
                  ".xml\" target=\"Tavrosel_list.xml\" date=\"20240301\"/>\n</Update>\n");
}

unsigned short StartServer()
{
    int out[2];
    if (pipe(out) != 0)
        return 0;
    g_serverPid = fork();
    if (g_serverPid == 0)
    {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execl("/usr/bin/python3", "python3", "-c", kServerScript, g_served.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string line;
    pollfd wait{out[0], POLLIN, 0};
    char c;
    while (poll(&wait, 1, 60000) > 0 && read(out[0], &c, 1) == 1 && c != '\n')
        line += c;
    close(out[0]);
    return static_cast<unsigned short>(std::atoi(line.c_str()));
}

// The longest pause between the ticks of a 20 ms timer: how long the window could not answer.
class PauseWatch : public wxTimer
{
public:
    PauseWatch() { Start(20); }
    void Notify() override
    {
        const long now = m_watch.Time();
        m_longestMs = std::max(m_longestMs, now - m_lastMs);
        m_lastMs = now;
    }
    long LongestMs()
    {
        Notify();
        return m_longestMs;
    }

private:
    wxStopWatch m_watch;
    long m_lastMs = 0;
    long m_longestMs = 0;
};

// The dialog whose log, with its times, tells where the check spent them.
class BenchDialog : public CUpdateDlg
{
public:
    using CUpdateDlg::CUpdateDlg;
    wxString LogText() const { return m_logText->GetValue(); }
};

void BM_UpdaterCheck(benchmark::State& state)
{
    const int entries = static_cast<int>(state.range(0));
    WriteLocalList(entries);
    long longestPauseMs = 0;
    for (auto _ : state)
    {
        if (wxFileExists(g_programDir + "Tavrosel_list.xml"))
            wxRemoveFile(g_programDir + "Tavrosel_list.xml");
        CUpdaterSettings settings;
        auto* dialog = new BenchDialog(nullptr, settings, g_programDir, 56);
        PauseWatch watch;
        const auto start = std::chrono::steady_clock::now();
        // The start-up check runs inside the first showing.
        dialog->Show();
        dialog->Update();
        const auto end = std::chrono::steady_clock::now();
        longestPauseMs = std::max(longestPauseMs, watch.LongestMs());
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        std::fprintf(stderr, "%s", static_cast<const char*>(dialog->LogText().utf8_str()));
        dialog->Destroy();
        wxTheApp->ProcessPendingEvents();
    }
    state.counters["longest_pause_ms"] = static_cast<double>(longestPauseMs);
}

// What the check shows, with nothing but the library: parse the list and fill two lists.
void BM_BareList(benchmark::State& state)
{
    const int entries = static_cast<int>(state.range(0));
    const wxColour green("#00C000");
    for (auto _ : state)
    {
        auto* dialog = new wxDialog(nullptr, wxID_ANY, "bare", wxDefaultPosition, wxSize(600, 450));
        auto* sizer = new wxBoxSizer(wxHORIZONTAL);
        wxListCtrl* lists[2];
        for (wxListCtrl*& list : lists)
        {
            list = new wxListCtrl(dialog, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT);
            for (const char* heading : {"File", "Date", "State"})
                list->AppendColumn(heading, wxLIST_FORMAT_LEFT, 50);
            sizer->Add(list, 1, wxEXPAND);
        }
        dialog->SetSizer(sizer);
        const auto start = std::chrono::steady_clock::now();
        wxXmlDocument doc;
        doc.Load(ListPath(entries), "UTF-8");
        long row = 0;
        for (wxXmlNode* node = doc.GetRoot()->GetChildren(); node; node = node->GetNext())
        {
            if (node->GetType() != wxXML_ELEMENT_NODE)
                continue;
            const wxString date = node->GetAttribute("date");
            lists[0]->InsertItem(row, node->GetAttribute("target"));
            lists[0]->SetItem(row, 2, "missing");
            lists[1]->InsertItem(row, node->GetAttribute("source"));
            lists[1]->SetItem(row, 1, date);
            lists[1]->SetItem(row, 2, "available");
            for (wxListCtrl* list : lists)
                list->SetItemTextColour(row, green);
            ++row;
        }
        dialog->Show();
        dialog->Update();
        wxTheApp->Yield(true);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        dialog->Destroy();
        wxTheApp->ProcessPendingEvents();
    }
}

BENCHMARK(BM_UpdaterCheck)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BareList)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// Prints the usual table, then each check's time over the bare time.
class RatioReporter : public TimesReporter
{
public:
    void PrintRatios() const
    {
        for (const char* entries : {"10000", "100000"})
        {
            const std::string suffix = std::string("/") + entries + "/iterations:1/manual_time";
            const auto check = m_times.find("BM_UpdaterCheck" + suffix);
            const auto bare = m_times.find("BM_BareList" + suffix);
            if (check != m_times.end() && bare != m_times.end() && bare->second > 0)
                std::printf("check %6s entries: %8.1f ms against %8.1f ms bare, ratio %.2f\n", entries,
                            check->second, bare->second, check->second / bare->second);
        }
    }
};
}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    char pattern[] = "/tmp/updater-list-bench-XXXXXX";
    const char* root = mkdtemp(pattern);
    if (!root)
        return 2;
    g_root = root;
    g_programDir = g_root + "/program/";
    g_served = g_root + "/served";
    for (const std::string& dir : {g_programDir, g_served + "/Updates/lists", g_root + "/config", g_programDir + "data"})
        wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    for (int entries : {10000, 100000})
        WriteUpdateList(entries);
    const unsigned short port = StartServer();
    if (port == 0)
    {
        std::fprintf(stderr, "cannot start the loopback server (python3)\n");
        return 2;
    }
    // The updater reads its server from the settings; nothing real is read or written.
    WriteText(g_root + "/config/Updater.conf",
              "[settings]\nServer=127.0.0.1:" + std::to_string(port) + "\nConnectTries=1\nTimeout=60\n");
    setenv("XDG_CONFIG_HOME", (g_root + "/config").c_str(), 1);

    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
    {
        std::fprintf(stderr, "cannot start the toolkit (is there a display?)\n");
        return 2;
    }
    // Messages go to the terminal, never to a message box that waits for a click.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxLog::SetTimestamp("%H:%M:%S.%l");
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();

    kill(g_serverPid, SIGTERM);
    waitpid(g_serverPid, nullptr, 0);
    wxTheApp->OnExit();
    wxEntryCleanup();
    wxFileName::Rmdir(g_root, wxPATH_RMDIR_RECURSIVE);
    return 0;
}
