// Quit in the real Updater, clicked with the real pointer at each wait of the
// program, ends the process at once: nothing more is sent to it after the
// click, not even a move of the pointer.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <sys/inotify.h>
#include <unistd.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/tokenzr.h>

#include "TestSupport.h"
#include "UpdaterProcess.h"
#include "UpdaterTestSupport.h"

using namespace updatertest;

namespace
{
// Far above the second Quit may take, and far below the quarter of a minute
// and more that a close waiting for the next event took.
const int kQuitGuardMs = 5000;
// Long enough for the program to start and reach a wait on a loaded machine.
const int kReachGuardMs = 60000;

class QuitInputTest;

struct Wait
{
    const char* name;
    // What the server serves and the folder holds.
    std::function<void(QuitInputTest&)> prepare;
    // Brings the program to the wait; false when it never got there.
    std::function<bool(QuitInputTest&)> reach;
};

void PrintTo(const Wait& wait, std::ostream* out)
{
    *out << wait.name;
}

class QuitInputTest : public ::testing::TestWithParam<Wait>
{
public:
    void SetUp() override
    {
        m_programDir = testsupport::MakeTempDir("updater-quit") + "/";
        m_serverRoot = testsupport::MakeTempDir("updater-quit-server");
        m_outputDir = testsupport::MakeTempDir("updater-quit-output") + "/";
        wxFileName::Mkdir(m_serverRoot + "/Updates/lists", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        testsupport::WriteFileBytes(RequestLog(), "");
        m_server.reset(new HostileHttpServer(m_serverRoot, RequestLog()));
        ASSERT_TRUE(m_server->IsAnswering());
    }

    void TearDown() override
    {
        m_updater.reset();
        m_settings.reset();
        m_server.reset();
        for (const wxString& dir : {m_programDir, m_serverRoot, m_outputDir})
            testsupport::RemoveDirTree(dir);
    }

    void UseSettings(const wxString& lines)
    {
        m_settings.reset(new SettingsFile(
            wxString::Format("Language=56\nServer=127.0.0.1:%d\n", m_server->Port()) + lines));
    }

    void Serve(const wxString& path, const std::string& bytes)
    {
        wxMemoryBuffer buffer;
        buffer.AppendData(bytes.data(), bytes.size());
        WriteBytes(m_serverRoot + "/Updates/" + path, buffer);
    }

    void WriteLocalList()
    {
        WriteList(m_programDir + "Tavrosel.xml", "XML", {{"lists/a.xml", "Tavrosel_a.xml", "20240101"}});
    }

    // How often the server was asked for path.
    int Requests(const wxString& path) const
    {
        int count = 0;
        wxStringTokenizer lines(wxString::FromUTF8(testsupport::ReadFileBytes(RequestLog())), "\n");
        while (lines.HasMoreTokens())
            if (lines.GetNextToken() == "/Updates/" + path)
                ++count;
        return count;
    }

    bool Requested(const wxString& path) const { return Requests(path) > 0; }

    bool WaitForRequest(const wxString& path, int times = 1) const
    {
        return WaitUntil([&] { return Requests(path) >= times; }, kReachGuardMs);
    }

    // Clicks the control now and then until the server is asked for path.
    bool ClickUntilRequested(UpdaterProcess::Control control, const wxString& path)
    {
        return WaitUntil(
            [&] {
                if (Requested(path))
                    return true;
                m_updater->Click(control);
                return WaitUntil([&] { return Requested(path); }, 500);
            },
            kReachGuardMs);
    }

    wxString RequestLog() const { return m_outputDir + "requests.log"; }

    wxString m_programDir;
    wxString m_serverRoot;
    wxString m_outputDir;
    std::unique_ptr<HostileHttpServer> m_server;
    std::unique_ptr<SettingsFile> m_settings;
    std::unique_ptr<UpdaterProcess> m_updater;
};

// A list of many entries, each a row to read, compare and show.
std::string LongList(size_t entries)
{
    std::string list = "<?xml version=\"1.0\"?>\n<Update>\n";
    for (size_t i = 0; i < entries; ++i)
        list += "<File source=\"f/" + std::to_string(i) + "\" target=\"t" + std::to_string(i) +
                "\" date=\"20240301\"/>\n";
    return list + "</Update>\n";
}

// Sees the program open a file of its folder by that name.
class OpenWatch
{
public:
    OpenWatch(const wxString& folder, const wxString& name)
        : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), m_name(name)
    {
        inotify_add_watch(m_fd, folder.fn_str(), IN_OPEN);
    }
    ~OpenWatch() { close(m_fd); }

    bool Opened()
    {
        alignas(inotify_event) char buffer[4096];
        for (ssize_t got; (got = read(m_fd, buffer, sizeof buffer)) > 0;)
            for (char* at = buffer; at < buffer + got;)
            {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                m_seen = m_seen || (event->len > 0 && wxString::FromUTF8(event->name) == m_name);
                at += sizeof(inotify_event) + event->len;
            }
        return m_seen;
    }

private:
    int m_fd;
    wxString m_name;
    bool m_seen = false;
};
}

TEST_P(QuitInputTest, EndsTheProcessAtOnce)
{
    GetParam().prepare(*this);
    m_updater.reset(new UpdaterProcess(m_programDir, m_outputDir + "errors.txt"));
    ASSERT_TRUE(m_updater->IsStarted());
    ASSERT_TRUE(m_updater->WaitForWindow(kReachGuardMs));
    ASSERT_TRUE(GetParam().reach(*this)) << ReadFile(m_outputDir + "errors.txt");
    m_updater->Click(UpdaterProcess::QuitButton);
    EXPECT_TRUE(m_updater->WaitForExit(kQuitGuardMs));
    EXPECT_TRUE(m_updater->ExitedCleanly()) << ReadFile(m_outputDir + "errors.txt");
    // Nothing half-written stays, and the downloaded lists are cleared away.
    for (const wxString& name : FolderEntries(m_programDir))
        EXPECT_TRUE(name == "Updater" || name == "Tavrosel.xml") << name;
}

INSTANTIATE_TEST_SUITE_P(Waits, QuitInputTest, ::testing::Values(
    Wait{"DuringAConnectionTry",
         [](QuitInputTest& t) {
             t.UseSettings("Timeout=3600\n");
             t.Serve("Tavrosel*.xml.drip", std::string(3600, 'x'));
         },
         [](QuitInputTest& t) { return t.WaitForRequest("Tavrosel*.xml"); }},
    Wait{"BetweenConnectionTries",
         [](QuitInputTest& t) {
             t.UseSettings("ConnectTries=1000\nRetryWaitMs=2000\n");
             t.Serve("Tavrosel*.xml.raw", "no answer\r\n\r\n");
         },
         // The second try: the window has long been drawn, nothing else is going on.
         [](QuitInputTest& t) { return t.WaitForRequest("Tavrosel*.xml", 2); }},
    // The question is modal: the way out of it is its answer, then Quit.
    Wait{"AfterTheRetryQuestion",
         [](QuitInputTest& t) {
             t.UseSettings("ConnectTries=1\n");
             t.Serve("Tavrosel*.xml.raw", "no answer\r\n\r\n");
         },
         [](QuitInputTest& t) { return t.m_updater->DismissMessageBox("Question", kReachGuardMs); }},
    Wait{"DuringTheDownloadOfAnUpdateList",
         [](QuitInputTest& t) {
             t.UseSettings("Timeout=3600\n");
             t.WriteLocalList();
             t.Serve("lists/a.xml.dripbody", "HTTP/1.0 200 OK\r\nContent-Length: 3600\r\n\r\n" +
                                                 std::string(3600, ' '));
         },
         [](QuitInputTest& t) { return t.WaitForRequest("lists/a.xml"); }},
    Wait{"DuringAFileDownload",
         [](QuitInputTest& t) {
             t.UseSettings("Timeout=3600\n");
             t.WriteLocalList();
             WriteList(t.m_serverRoot + "/Updates/lists/a.xml", "File", {{"files/slow", "slow.txt", "20240301"}});
             t.Serve("files/slow.dripbody", "HTTP/1.0 200 OK\r\nContent-Length: 3600\r\n\r\n" +
                                                std::string(3600, 's'));
         },
         [](QuitInputTest& t) { return t.ClickUntilRequested(UpdaterProcess::StartButton, "files/slow"); }},
    Wait{"DuringTheRereadOfALongList",
         [](QuitInputTest& t) {
             t.UseSettings("");
             t.WriteLocalList();
             WriteList(t.m_serverRoot + "/Updates/lists/a.xml", "File", {{"files/a", "a.txt", "20240301"}});
         },
         [](QuitInputTest& t) {
             // The list read again when "update complete" is clicked is made long once it is in place.
             const wxString list = t.m_programDir + "Tavrosel_a.xml";
             if (!WaitUntil([&] { return wxFileExists(list); }, kReachGuardMs))
                 return false;
             testsupport::WriteFileBytes(t.m_outputDir + "long.xml", LongList(200000));
             if (!wxRenameFile(t.m_outputDir + "long.xml", list))
                 return false;
             OpenWatch watch(t.m_programDir, "Tavrosel_a.xml");
             // A click while the start-up check runs is refused: click until the list is read.
             return WaitUntil(
                 [&] {
                     t.m_updater->Click(UpdaterProcess::UpdateAllCheck);
                     return WaitUntil([&] { return watch.Opened(); }, 500);
                 },
                 kReachGuardMs);
         }}),
    [](const ::testing::TestParamInfo<Wait>& info) { return std::string(info.param.name); });
