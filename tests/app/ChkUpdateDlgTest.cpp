// The update-check dialog against a loopback server: what it says for a
// newer, an equal, a missing, a malformed and a truncated manifest, for
// answers that are no manifest, too deep or too large, for servers that
// never answer or drip, and that it asks once; where it looks up targets;
// answers with two lengths or bytes beyond their length, manifests and answers
// of exactly the size bound and one byte more; the date rule of IsFileOlderThan.
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "CheckServer.h"
#include "ChkUpdateDlg.h"
#include "MapEventWatch.h"
#include "TestSupport.h"
#include "UpdateCheckServer.h"
#include "vandelorApp.h"
#include "vandelorFrame.h"

#include <algorithm>
#include <string>

#include <wx/evtloop.h>
#include <wx/fileconf.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/sstream.h>
#include <wx/stopwatch.h>

namespace
{
// The dialog shows this label until the check has a result; CheckRun treats any other label as the
// check having spoken.
const char* const kWaiting = "Checking for Updates...";
const char* const kUpdateRequired = "Update required\n\nPlease start the external Program Updater";
// Short, so that waiting for it stays quick; far below the built-in one.
const int kShortTimeout = 2;

// Parent folders are created first so that paths under Updates can be written into a fresh
// temporary folder; the text goes out as UTF-8.
void WriteText(const wxString& path, const wxString& text)
{
    wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxFFile file(path, "wb");
    file.Write(text, wxConvUTF8);
}

// Access and modification times are both set to the parsed time; the tests use noon so that day
// comparisons never sit on a day boundary.
void SetModified(const wxString& path, const wxString& isoTime)
{
    wxDateTime when;
    when.ParseISOCombined(isoTime);
    wxFileName(path).SetTimes(&when, &when, nullptr);
}

// The root name is a parameter so that malformed cases can build a manifest with a wrong root.
wxString Manifest(const wxString& root, const wxString& entries)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + root + ">\n" + entries + "</" + root + ">\n";
}

// One File entry: the source lies under bin, the target is the name relative to the program
// folder, the date is the version day the check compares.
wxString Entry(const wxString& target, const wxString& date)
{
    return "  <File source=\"bin/" + target + "\" target=\"" + target + "\" date=\"" + date + "\"/>\n";
}

// Runs the check inside an event loop of its own, as a modal run of the
// dialog does, until the dialog has said something or ended. A 20 ms timer
// ticks meanwhile: its longest pause is how long the window could not answer.
class CheckRun : public wxTimer
{
public:
    explicit CheckRun(CChkUpdateDlg* dialog) : m_dialog(dialog) {}

    // The stopwatch starts before the 20 ms ticks so the first pause is measured from zero; the
    // dialog's own timer is then fired once after 1 ms so the check runs inside this loop. Stop
    // afterwards keeps any tick from reaching a loop object that is gone.
    void Run()
    {
        wxGUIEventLoop loop;
        m_loop = &loop;
        m_watch.Start();
        Start(20);
        m_dialog->m_timer->StartOnce(1);
        loop.Run();
        Stop();
    }

    void Notify() override
    {
        // The gap since the previous tick is how long the loop could not run: ticks at 20 and 40
        // ms followed by one at 2100 ms give a longest pause of 2060 ms.
        const long now = m_watch.Time();
        m_longestPauseMs = std::max(m_longestPauseMs, now - m_lastTickMs);
        m_lastTickMs = now;
        // Done when the dialog has hidden itself, as it does when it ends, or when its label has
        // left the waiting text.
        const bool done = !m_dialog->IsShown() || m_dialog->m_statusText->GetLabel() != kWaiting;
        // At the 60 s give-up the run also ends, with an elapsed time above 60000 ms that
        // ExpectEndedWithin then rejects.
        if (done || now > kGiveUpMs)
        {
            m_elapsedMs = now;
            Stop();
            m_loop->ScheduleExit();
        }
    }

    // Stays -1 until Notify ends the run.
    long m_elapsedMs = -1;
    long m_longestPauseMs = 0;

private:
    static constexpr long kGiveUpMs = 60000;

    CChkUpdateDlg* m_dialog;
    wxEventLoopBase* m_loop = nullptr;
    wxStopWatch m_watch;
    long m_lastTickMs = 0;
};

// A program folder with two installed files, the application started from it
// with the update server's address in its settings.
class UpdateCheck : public ::testing::Test
{
protected:
    // Both installed files get the same modification day at noon; manifest entries are judged
    // against that day.
    void SetUp() override
    {
        m_programDir = testsupport::MakeTempDir("vandelor-program");
        m_serverDir = testsupport::MakeTempDir("vandelor-server");
        WriteText(m_programDir + "/vandelor", "program");
        WriteText(m_programDir + "/libqmChart.so", "library");
        SetModified(m_programDir + "/vandelor", "2024-03-10T12:00:00");
        SetModified(m_programDir + "/libqmChart.so", "2024-03-10T12:00:00");
    }

    void TearDown() override
    {
        testsupport::RemoveDirTree(m_programDir);
        testsupport::RemoveDirTree(m_serverDir);
    }

    // The file handler serves the folder, so this path answers /Updates/Molvanta.xml.
    void Serve(const wxString& manifest)
    {
        WriteText(m_serverDir + "/Updates/Molvanta.xml", manifest);
    }

    // Bytes are written as given, for exact sizes and for content that wxString text would not
    // carry unchanged.
    void ServeBytes(const std::string& manifest)
    {
        wxFileName::Mkdir(m_serverDir + "/Updates", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        testsupport::WriteFileBytes(m_serverDir + "/Updates/Molvanta.xml", manifest);
    }

    // Starts the program against the server and runs the check until it has
    // said something or ended the dialog.
    CChkUpdateDlg* RunCheck(const wxString& serverAddress, int timeoutSeconds = 5)
    {
        // OpenDialog returns a dialog whose timer already runs, so it is stopped here and
        // restarted by CheckRun once the window is mapped.
        CChkUpdateDlg* dialog = OpenDialog(serverAddress, timeoutSeconds);
        // A dialog that ends itself before the display mapped it would be
        // marked shown again by the late map: the check starts once it is up.
        dialog->m_timer->Stop();
        {
            MapEventWatch watch(dialog);
            dialog->Show();
            // Up to 30 s for the display to map the dialog.
            EXPECT_TRUE(testsupport::WaitFor([&] { return watch.Mapped(); }, 30000));
        }
        CheckRun run(dialog);
        run.Run();
        m_elapsedMs = run.m_elapsedMs;
        m_longestPauseMs = run.m_longestPauseMs;
        return dialog;
    }

    CChkUpdateDlg* OpenDialog(const wxString& serverAddress, int timeoutSeconds)
    {
        // The Update section's Server and Timeout point the check at the loopback server and bound
        // its wait; Recent1 names a file in the temporary home that is never created.
        m_app.WriteSettings(wxString::Format("[settings]\nLanguage=57\n[Update]\nRecent1=%s/none.vdr\n"
                                             "Server=%s\nTimeout=%d\n",
                                             m_app.Home(), serverAddress, timeoutSeconds));
        // Started from the program folder, so targets are looked up there and the fetched copy is
        // kept there.
        vandelorFrame* frame = m_app.StartFrom(m_programDir);
        EXPECT_NE(frame, nullptr);
        // The dialog is built with the main frame as parent; its constructor starts its own 1000
        // ms timer.
        return new CChkUpdateDlg(frame);
    }

    // The check ended at the time-out, with ample room for a loaded machine but
    // well before a dripping server's 15 s and the built-in default of 10 s, and the
    // window answered throughout.
    void ExpectEndedWithin(int timeoutSeconds)
    {
        // With kShortTimeout of 2 the check must end before 8000 ms and no tick may wait 2000 ms
        // or more.
        EXPECT_GE(m_elapsedMs, 0) << "the check ended";
        EXPECT_LT(m_elapsedMs, (timeoutSeconds + 6) * 1000L);
        EXPECT_LT(m_longestPauseMs, timeoutSeconds * 1000L) << "the window was held";
    }

    bool CopyKept() const
    {
        // The dialog keeps the fetched manifest under this name in the program folder.
        return wxFileName::FileExists(m_programDir + "/Molvanta.xml");
    }

    void ExpectStillOpenSaying(CChkUpdateDlg* dialog, const wxString& status, int gauge, bool okEnabled)
    {
        EXPECT_TRUE(dialog->IsShown());
        EXPECT_EQ(dialog->m_statusText->GetLabel(), status);
        // A label narrower than its best width would cut off part of the status text.
        EXPECT_GE(dialog->m_statusText->GetSize().x, dialog->m_statusText->GetBestSize().x)
            << "the whole status line shows";
        EXPECT_EQ(dialog->m_progressGauge->GetValue(), gauge);
        EXPECT_EQ(dialog->m_okButton->IsEnabled(), okEnabled);
        EXPECT_FALSE(dialog->m_cancelButton->IsShown());
    }

    wxString ManifestUrl(const CheckServer& server) const
    {
        return "http://" + server.Address() + "/Updates/Molvanta.xml";
    }

    ScopedVandelorApp m_app;
    wxString m_programDir;
    wxString m_serverDir;
    long m_elapsedMs = -1;
    long m_longestPauseMs = 0;
};

// Without a Server setting the dialog takes the built-in folder URL; the check has not run yet
// because no event loop has turned.
TEST_F(UpdateCheck, StartsWaitingWithOkDisabledAndCancelHidden)
{
    m_app.WriteSettings("[settings]\nLanguage=57\n[Update]\nRecent1=" + m_app.Home() + "/none.vdr\n");
    vandelorFrame* frame = m_app.StartFrom(m_programDir);
    CChkUpdateDlg dialog(frame);
    EXPECT_EQ(dialog.GetTitle(), "Check for Updates");
    EXPECT_EQ(dialog.m_baseUrl, "http://update.vandelor.example/Updates/");
    EXPECT_EQ(dialog.m_manifestName, "Molvanta.xml");
    EXPECT_EQ(dialog.m_statusText->GetLabel(), kWaiting);
    EXPECT_FALSE(dialog.m_okButton->IsEnabled());
    EXPECT_FALSE(dialog.m_cancelButton->IsShown());
    ASSERT_NE(dialog.m_timer, nullptr);
    EXPECT_TRUE(dialog.m_timer->IsRunning());
    EXPECT_EQ(dialog.m_timer->GetId(), CChkUpdateDlg::kTimerId);
    EXPECT_EQ(dialog.m_timer->GetInterval(), 1000);
}

// The program's entry is one day newer than its file, so it asks for the updater with the gauge at
// 100; the library's older entry does not undo that.
TEST_F(UpdateCheck, NewerVersionAsksToStartTheUpdater)
{
    Serve(Manifest("Update", Entry("vandelor", "2024-03-11") + Entry("libqmChart.so", "2020-01-01")));
    CheckServer server(CheckServer::SERVE_FOLDER, m_serverDir);
    ASSERT_TRUE(server.IsRunning());
    CChkUpdateDlg* dialog = RunCheck(server.Address());
    ExpectStillOpenSaying(dialog, kUpdateRequired, 100, true);
    // The program folder keeps the manifest just fetched.
    EXPECT_EQ(testsupport::ReadFileBytes(m_programDir + "/Molvanta.xml"),
              testsupport::ReadFileBytes(m_serverDir + "/Updates/Molvanta.xml"));
}

// The first entry names a file absent from the program folder, which alone asks for an update; the
// later entry's unreadable date changes nothing.
TEST_F(UpdateCheck, MissingInstalledFileAsksForAnUpdateWhateverFollows)
{
    Serve(Manifest("Update", Entry("Help/Information.html", "2000-01-01") + Entry("vandelor", "bad")));
    CheckServer server(CheckServer::SERVE_FOLDER, m_serverDir);
    CChkUpdateDlg* dialog = RunCheck(server.Address());
    ExpectStillOpenSaying(dialog, kUpdateRequired, 100, true);
}

struct NoUpdateCase
{
    const char* name;
    const char* entries;
};

class UpdateCheckNothingNewer : public UpdateCheck, public ::testing::WithParamInterface<NoUpdateCase>
{
};

// A valid manifest with nothing newer brings the gauge to 50 and ends the dialog with cancel.
TEST_P(UpdateCheckNothingNewer, EndsTheDialogWithCancel)
{
    Serve(Manifest("Update", GetParam().entries));
    CheckServer server(CheckServer::SERVE_FOLDER, m_serverDir);
    CChkUpdateDlg* dialog = RunCheck(server.Address());
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(dialog->GetReturnCode(), wxID_CANCEL);
    EXPECT_EQ(dialog->m_progressGauge->GetValue(), 50);
}

// Each case lists nothing newer than the installed files: the same day, earlier days, a date not
// in year-month-day form, elements other than File, or no entries at all.
INSTANTIATE_TEST_SUITE_P(Manifests, UpdateCheckNothingNewer, ::testing::Values(
    // The installed files were written on the day of the listed version.
    NoUpdateCase{"SameDay", "  <File source=\"a\" target=\"vandelor\" date=\"2024-03-10\"/>\n"
                            "  <File source=\"b\" target=\"libqmChart.so\" date=\"2024-03-10\"/>\n"},
    NoUpdateCase{"OlderVersions", "  <File source=\"a\" target=\"vandelor\" date=\"2023-12-31\"/>\n"},
    NoUpdateCase{"UnreadableDate", "  <File source=\"a\" target=\"vandelor\" date=\"10.03.2025\"/>\n"},
    NoUpdateCase{"OtherElementsOnly", "  <Note target=\"missing.txt\" date=\"2030-01-01\"/>\n"},
    NoUpdateCase{"NoEntries", ""}),
    [](const ::testing::TestParamInfo<NoUpdateCase>& info) { return std::string(info.param.name); });

TEST_F(UpdateCheck, MissingManifestIsAnErrorNotNoUpdate)
{
    // No manifest is written, so the file handler answers 404; the gauge stays at 0 and OK stays
    // disabled.
    CheckServer server(CheckServer::SERVE_FOLDER, m_serverDir);
    // A copy from an earlier check must not stand in for the missing one.
    WriteText(m_programDir + "/Molvanta.xml", Manifest("Update", ""));
    CChkUpdateDlg* dialog = RunCheck(server.Address());
    ExpectStillOpenSaying(dialog, "Error loading file " + ManifestUrl(server), 0, false);
}

TEST_F(UpdateCheck, NoServerIsAnError)
{
    wxString address;
    {
        // The server is stopped when this scope ends, so its address refuses connections.
        CheckServer gone(CheckServer::SERVE_FOLDER, m_serverDir);
        address = gone.Address();
    }
    CChkUpdateDlg* dialog = RunCheck(address);
    ExpectStillOpenSaying(dialog, "Error loading file http://" + address + "/Updates/Molvanta.xml", 0, false);
}

TEST_F(UpdateCheck, TruncatedAnswerIsAnError)
{
    // This server announces 1000 bytes, sends the start of a manifest and hangs up.
    CheckServer server(CheckServer::TRUNCATE);
    ASSERT_TRUE(server.IsRunning());
    CChkUpdateDlg* dialog = RunCheck(server.Address());
    ExpectStillOpenSaying(dialog, "Error loading file " + ManifestUrl(server), 0, false);
    EXPECT_FALSE(wxFileName::FileExists(m_programDir + "/Molvanta.xml")) << "half a manifest is not kept";
}

// The configured time-out, far below the built-in one, bounds the wait.
TEST_F(UpdateCheck, SilentServerGivesUpAfterTheConfiguredTimeOut)
{
    // The silent server accepts the connection and never sends a byte.
    CheckServer server(CheckServer::SILENT);
    ASSERT_TRUE(server.IsRunning());
    CChkUpdateDlg* dialog = RunCheck(server.Address(), kShortTimeout);
    ExpectStillOpenSaying(dialog, "Error loading file " + ManifestUrl(server), 0, false);
    ExpectEndedWithin(kShortTimeout);
}

// A server that sends a little now and then: the time-out bounds the whole
// answer, not each wait for the next byte.
class UpdateCheckDrip : public UpdateCheck, public ::testing::WithParamInterface<CheckServer::Mode>
{
};

// Each drip lasts 15 s, far beyond the 2 s time-out, so only a bound on the whole answer ends the
// check in time.
TEST_P(UpdateCheckDrip, EndsAtTheTimeOut)
{
    CheckServer server(GetParam());
    ASSERT_TRUE(server.IsRunning());
    CChkUpdateDlg* dialog = RunCheck(server.Address(), kShortTimeout);
    ExpectStillOpenSaying(dialog, "Error loading file " + ManifestUrl(server), 0, false);
    ExpectEndedWithin(kShortTimeout);
    EXPECT_FALSE(CopyKept());
}

INSTANTIATE_TEST_SUITE_P(Servers, UpdateCheckDrip,
    ::testing::Values(CheckServer::DRIP_HEADERS, CheckServer::DRIP_BODY),
    [](const ::testing::TestParamInfo<CheckServer::Mode>& info) {
        return std::string(info.param == CheckServer::DRIP_HEADERS ? "Headers" : "Body");
    });

// Taken as the manifest, the body would end the dialog: nothing in it is newer.
class UpdateCheckStatus : public UpdateCheck, public ::testing::WithParamInterface<int>
{
};

// With status 200 the body is taken as the manifest; its only entry is older than the installed
// file, so the dialog ends with cancel.
TEST_F(UpdateCheck, AnOkAnswerOfTheStatusServerIsTheManifest)
{
    Serve(Manifest("Update", Entry("vandelor", "2000-01-01")));
    CheckServer server(CheckServer::STATUS, m_serverDir, 200);
    ASSERT_TRUE(server.IsRunning());
    CChkUpdateDlg* dialog = RunCheck(server.Address());
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(dialog->GetReturnCode(), wxID_CANCEL);
}

// Each case gets the same body under another status; a 3xx answer also carries a Location back to
// the same path.
TEST_P(UpdateCheckStatus, AnyOtherAnswerIsAnError)
{
    Serve(Manifest("Update", Entry("vandelor", "2000-01-01")));
    CheckServer server(CheckServer::STATUS, m_serverDir, GetParam());
    ASSERT_TRUE(server.IsRunning());
    CChkUpdateDlg* dialog = RunCheck(server.Address());
    ExpectStillOpenSaying(dialog, "Error loading file " + ManifestUrl(server), 0, false);
    EXPECT_FALSE(CopyKept());
}

INSTANTIATE_TEST_SUITE_P(Answers, UpdateCheckStatus, ::testing::Values(404, 500, 301, 203),
    [](const ::testing::TestParamInfo<int>& info) { return "Status" + std::to_string(info.param); });

// Manifests no update server sends: refused on their bytes, before a tree is
// built or a copy is kept, and without holding the window.
struct HostileCase
{
    // Left null when the server mode builds the answer itself.
    const char* name;
    CheckServer::Mode mode;
    std::string (*manifest)();
};

std::string Repeated(const char* text, int times)
{
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

// Under the size bound, and deep enough to overflow the stack as its tree is freed.
std::string DeepManifest()
{
    // 140000 nested elements, about 980000 bytes of tags, all closed, so the text is well formed
    // and only its depth is at issue.
    return "<?xml version=\"1.0\"?>\n<Update>" + Repeated("<a>", 140000) + Repeated("</a>", 140000) +
           "</Update>\n";
}

std::string MillionDeepManifest()
{
    // A million opening tags, never closed and with no XML declaration.
    return "<Update>" + Repeated("<a>", 1000000);
}

// Its entity would list a file that needs an update.
std::string ManifestWithDocumentType()
{
    // The internal document type declares an entity whose text is a File entry for a missing
    // target; expanding it would ask for an update, so the expected answer is "not valid".
    return "<?xml version=\"1.0\"?>\n<!DOCTYPE Update [<!ENTITY f "
           "'<File source=\"a\" target=\"missing\" date=\"2030-01-01\"/>'>]>\n<Update>&f;</Update>\n";
}

class UpdateCheckHostile : public UpdateCheck, public ::testing::WithParamInterface<HostileCase>
{
};

// Every hostile answer is refused as not valid with the gauge at 50 and OK enabled, leaves no copy
// and ends within the short time-out.
TEST_P(UpdateCheckHostile, IsNotValidAndNotKept)
{
    if (GetParam().manifest)
        ServeBytes(GetParam().manifest());
    CheckServer server(GetParam().mode, m_serverDir);
    ASSERT_TRUE(server.IsRunning());
    CChkUpdateDlg* dialog = RunCheck(server.Address(), kShortTimeout);
    ExpectStillOpenSaying(dialog, "xml-file " + ManifestUrl(server) + " is not valid", 50, true);
    EXPECT_FALSE(CopyKept());
    ExpectEndedWithin(kShortTimeout);
}

INSTANTIATE_TEST_SUITE_P(Manifests, UpdateCheckHostile, ::testing::Values(
    HostileCase{"Deep", CheckServer::SERVE_FOLDER, DeepManifest},
    HostileCase{"MillionDeep", CheckServer::SERVE_FOLDER, MillionDeepManifest},
    HostileCase{"DocumentType", CheckServer::SERVE_FOLDER, ManifestWithDocumentType},
    HostileCase{"HugeAnnounced", CheckServer::HUGE_BODY, nullptr},
    HostileCase{"HugeUntilClosed", CheckServer::HUGE_UNANNOUNCED, nullptr}),
    [](const ::testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

// A manifest of exactly the size bound is taken whole; one byte more is refused.
class UpdateCheckManifestSize : public UpdateCheck, public ::testing::WithParamInterface<size_t>
{
};

TEST_P(UpdateCheckManifestSize, TakesExactlyTheBound)
{
    // The size is the manifest bound plus 0 or 1 bytes; spaces between the single entry and the
    // closing tag fill the file to exactly that size.
    const size_t size = CUpdateManifest::kBounds.MaxBytes() + GetParam();
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Update>\n" +
                             std::string(Entry("vandelor", "2024-03-11").utf8_str());
    const std::string tail = "</Update>\n";
    ServeBytes(head + std::string(size - head.size() - tail.size(), ' ') + tail);
    CheckServer server(CheckServer::SERVE_FOLDER, m_serverDir);
    ASSERT_TRUE(server.IsRunning());
    CChkUpdateDlg* dialog = RunCheck(server.Address());
    // At the bound the newer entry is read, asking for the updater, and the kept copy has every
    // byte.
    if (GetParam() == 0)
    {
        ExpectStillOpenSaying(dialog, kUpdateRequired, 100, true);
        EXPECT_EQ(testsupport::ReadFileBytes(m_programDir + "/Molvanta.xml").size(), size);
    }
    else
    {
        ExpectStillOpenSaying(dialog, "xml-file " + ManifestUrl(server) + " is not valid", 50, true);
        EXPECT_FALSE(CopyKept());
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, UpdateCheckManifestSize, ::testing::Values(0, 1),
    [](const ::testing::TestParamInfo<size_t>& info) {
        return std::string(info.param == 0 ? "TheBound" : "OneByteMore");
    });

// One answer of the server as it comes on the wire, the most the check takes,
// and what it makes of them.
struct WireCase
{
    const char* name;
    const char* answer;
    size_t maxBytes;
    CUpdateCheckServer::Answer result;
    const char* body;
};

class UpdateCheckWire : public ::testing::TestWithParam<WireCase>
{
};

// Fetch is called directly, with settings read from text and no dialog; RAW mode sends the file as
// the whole answer, status line and headers included.
TEST_P(UpdateCheckWire, TakesOneAnnouncedLengthAndNoByteBeyondIt)
{
    const wxString folder = testsupport::MakeTempDir("vandelor-wire");
    wxFileName::Mkdir(folder + "/Updates", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    testsupport::WriteFileBytes(folder + "/Updates/Molvanta.xml.raw", GetParam().answer);
    CheckServer server(CheckServer::RAW, folder);
    ASSERT_TRUE(server.IsRunning());
    wxStringInputStream text("[Update]\nServer=" + server.Address() + "\nTimeout=5\n");
    wxFileConfig settings(text);
    wxMemoryBuffer body;
    // The body must hold exactly the expected bytes, and none when the answer was refused.
    EXPECT_EQ(CUpdateCheckServer(&settings).Fetch("Molvanta.xml", GetParam().maxBytes, body), GetParam().result);
    EXPECT_EQ(std::string(static_cast<const char*>(body.GetData()), body.GetDataLen()), GetParam().body);
    testsupport::RemoveDirTree(folder);
}

// Two lengths that differ, in either order or letter case, refuse the answer; two that agree pass.
// Bytes beyond the announced length are dropped. A five-byte body is taken with a most of 5 and
// refused with 4, whether its length is announced or told by the closed connection.
INSTANTIATE_TEST_SUITE_P(Answers, UpdateCheckWire, ::testing::Values(
    WireCase{"TwoLengthsLongerFirst", "HTTP/1.0 200 OK\r\nContent-Length: 5\r\nContent-Length: 3\r\n\r\nhello", 100,
             CUpdateCheckServer::NOT_FETCHED, ""},
    WireCase{"TwoLengthsShorterFirst", "HTTP/1.0 200 OK\r\nContent-Length: 3\r\ncontent-length: 5\r\n\r\nhello", 100,
             CUpdateCheckServer::NOT_FETCHED, ""},
    WireCase{"TwoLengthsThatAgree", "HTTP/1.0 200 OK\r\nContent-Length: 5\r\nContent-Length: 5\r\n\r\nhello", 100,
             CUpdateCheckServer::FETCHED, "hello"},
    WireCase{"BytesBeyondTheLength", "HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\nhello<File target=\"x\"/>", 100,
             CUpdateCheckServer::FETCHED, "hello"},
    WireCase{"ExactlyTheMost", "HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\nhello", 5, CUpdateCheckServer::FETCHED,
             "hello"},
    WireCase{"OneByteOverTheMost", "HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\nhello", 4,
             CUpdateCheckServer::TOO_LARGE, ""},
    WireCase{"ExactlyTheMostUntilClosed", "HTTP/1.0 200 OK\r\n\r\nhello", 5, CUpdateCheckServer::FETCHED, "hello"},
    WireCase{"OneByteOverTheMostUntilClosed", "HTTP/1.0 200 OK\r\n\r\nhello", 4, CUpdateCheckServer::TOO_LARGE, ""}),
    [](const ::testing::TestParamInfo<WireCase>& info) { return std::string(info.param.name); });

TEST_F(UpdateCheck, AsksTheServerOnce)
{
    Serve(Manifest("Update", Entry("vandelor", "2024-03-11")));
    CheckServer server(CheckServer::SERVE_FOLDER, m_serverDir);
    ASSERT_TRUE(server.IsRunning());
    // The dialog's own timer starts the check, as the program leaves it.
    CChkUpdateDlg* dialog = OpenDialog(server.Address(), 5);
    // Without CheckRun the dialog's own 1000 ms timer starts the check once the window is shown.
    dialog->Show();
    ASSERT_TRUE(testsupport::WaitFor([&] { return dialog->m_statusText->GetLabel() == kUpdateRequired; },
                                     30000));
    EXPECT_FALSE(dialog->m_timer->IsRunning());
    // 3.5 s spans three more timer periods; any of them repeating the check would raise the count
    // above one.
    EXPECT_FALSE(testsupport::WaitFor([&] { return server.Requests() > 1; }, 3500))
        << "three more periods of the timer bring no second request";
    EXPECT_EQ(server.Requests(), 1);
}

TEST_F(UpdateCheck, TargetsAreLookedUpInTheProgramFolderOnly)
{
    // A file of that name in the home folder is not the installed one.
    WriteText(m_app.Home() + "/plugin.so", "elsewhere");
    // The target starts with a tilde; it is joined under the program folder and not taken as the
    // home folder, where the only such file lies, so the program folder lacks it and an update is
    // asked for.
    Serve(Manifest("Update", Entry("~/plugin.so", "2000-01-01")));
    CheckServer server(CheckServer::SERVE_FOLDER, m_serverDir);
    CChkUpdateDlg* dialog = RunCheck(server.Address());
    ExpectStillOpenSaying(dialog, kUpdateRequired, 100, true);
}

TEST(UpdateManifestTarget, IsAPathInTheProgramFolderWhateverItStartsWith)
{
    // A trailing separator on the folder is not doubled, a tilde or absolute target still ends up
    // inside the folder, and an empty target gives an empty path.
    EXPECT_EQ(CUpdateManifest::ProgramFile("lib/a.so", "/opt/vandelor"), "/opt/vandelor/lib/a.so");
    EXPECT_EQ(CUpdateManifest::ProgramFile("~/a.so", "/opt/vandelor/"), "/opt/vandelor/~/a.so");
    EXPECT_TRUE(CUpdateManifest::ProgramFile("/etc/a.so", "/opt/vandelor").StartsWith("/opt/vandelor/"));
    EXPECT_EQ(CUpdateManifest::ProgramFile("", "/opt/vandelor"), "");
}

struct MalformedCase
{
    const char* name;
    const char* text;
};

class UpdateCheckMalformed : public UpdateCheck, public ::testing::WithParamInterface<MalformedCase>
{
};

TEST_P(UpdateCheckMalformed, IsReportedAsNotValid)
{
    // Each text is served as the manifest while the stored copy names a missing file; only the
    // fetched text may decide, so the answer is "not valid".
    Serve(GetParam().text);
    CheckServer server(CheckServer::SERVE_FOLDER, m_serverDir);
    // A stale copy that would ask for an update must not decide either.
    WriteText(m_programDir + "/Molvanta.xml", Manifest("Update", Entry("missing", "2030-01-01")));
    CChkUpdateDlg* dialog = RunCheck(server.Address());
    ExpectStillOpenSaying(dialog, "xml-file " + ManifestUrl(server) + " is not valid", 50, true);
}

// A wrong root, plain text, an unclosed root and an empty file are each refused.
INSTANTIATE_TEST_SUITE_P(Manifests, UpdateCheckMalformed, ::testing::Values(
    MalformedCase{"WrongRoot", "<?xml version=\"1.0\"?>\n<Updates><File target=\"missing\" date=\"2030-01-01\"/></Updates>\n"},
    MalformedCase{"NotXml", "this is not a manifest"},
    MalformedCase{"Unclosed", "<?xml version=\"1.0\"?>\n<Update><File target=\"vandelor\" date=\"2030-01-01\"/>\n"},
    MalformedCase{"Empty", ""}),
    [](const ::testing::TestParamInfo<MalformedCase>& info) { return std::string(info.param.name); });

TEST_F(UpdateCheck, FetchedManifestDecidesNotTheStoredCopy)
{
    // The fetched entry is older than the installed file, while the stored copy would ask for an
    // update; the dialog ends with cancel and the copy is replaced by the fetched bytes.
    Serve(Manifest("Update", Entry("vandelor", "2000-01-01")));
    WriteText(m_programDir + "/Molvanta.xml", Manifest("Update", Entry("missing", "2030-01-01")));
    CheckServer server(CheckServer::SERVE_FOLDER, m_serverDir);
    CChkUpdateDlg* dialog = RunCheck(server.Address());
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(dialog->GetReturnCode(), wxID_CANCEL);
    EXPECT_EQ(testsupport::ReadFileBytes(m_programDir + "/Molvanta.xml"),
              testsupport::ReadFileBytes(m_serverDir + "/Updates/Molvanta.xml"));
}

// The settings that point the check at a server.
struct ServerSettingCase
{
    const char* name;
    const char* lines;
    const char* url;
    int timeout;
};

class UpdateServerSetting : public ::testing::TestWithParam<ServerSettingCase>
{
};

// The settings come from text through wxFileConfig; the server object reads its folder URL and
// time-out from them.
TEST_P(UpdateServerSetting, GivesAddressAndTimeOut)
{
    wxStringInputStream text(wxString("[Update]\n") + GetParam().lines);
    wxFileConfig settings(text);
    CUpdateCheckServer server(&settings);
    EXPECT_EQ(server.FolderUrl(), GetParam().url);
    EXPECT_EQ(server.TimeoutSeconds(), GetParam().timeout);
}

// A host alone gets http and the Updates folder appended, a host with a port keeps it; a port
// above 65535 falls back to the built-in URL, and a negative or non-numeric time-out falls back to
// 10 s.
INSTANTIATE_TEST_SUITE_P(Settings, UpdateServerSetting, ::testing::Values(
    ServerSettingCase{"Defaults", "", "http://update.vandelor.example/Updates/", 10},
    ServerSettingCase{"HostOnly", "Server=updates.example.org\n", "http://updates.example.org/Updates/", 10},
    ServerSettingCase{"HostAndPort", "Server=127.0.0.1:8123\nTimeout=2\n", "http://127.0.0.1:8123/Updates/", 2},
    ServerSettingCase{"BadPort", "Server=127.0.0.1:99999\n", "http://update.vandelor.example/Updates/", 10},
    ServerSettingCase{"BadTimeout", "Timeout=-5\n", "http://update.vandelor.example/Updates/", 10},
    ServerSettingCase{"TextTimeout", "Timeout=soon\n", "http://update.vandelor.example/Updates/", 10}),
    [](const ::testing::TestParamInfo<ServerSettingCase>& info) { return std::string(info.param.name); });

TEST(UpdateServerSettingNone, NoSettingsGiveTheDefaults)
{
    // Without a settings object the built-in URL and time-out are used.
    CUpdateCheckServer server(nullptr);
    EXPECT_EQ(server.FolderUrl(), "http://update.vandelor.example/Updates/");
    EXPECT_EQ(server.TimeoutSeconds(), CUpdateCheckServer::kDefaultTimeoutSeconds);
}

// A file modified on 2024-03-10 at noon against version dates.
struct OlderCase
{
    const char* name;
    bool exists;
    const char* date;
    bool older;
};

class FileOlderThan : public ::testing::TestWithParam<OlderCase>
{
};

TEST_P(FileOlderThan, FollowsTheDayOfTheVersion)
{
    const wxString dir = testsupport::MakeTempDir("vandelor-older");
    const wxString path = dir + "/file.dll";
    if (GetParam().exists)
    {
        WriteText(path, "x");
        SetModified(path, "2024-03-10T12:00:00");
    }
    EXPECT_EQ(IsFileOlderThan(path, GetParam().date), GetParam().older);
    testsupport::RemoveDirTree(dir);
}

// A version day after the file's day makes it older; the same day or earlier does not. Dates that
// do not parse in full, trailing text included, never make it older. A missing file counts as
// older whatever the date.
INSTANTIATE_TEST_SUITE_P(Dates, FileOlderThan, ::testing::Values(
    OlderCase{"NextDay", true, "2024-03-11", true},
    OlderCase{"SameDay", true, "2024-03-10", false},
    OlderCase{"DayBefore", true, "2024-03-09", false},
    OlderCase{"YearsLater", true, "2031-01-01", true},
    OlderCase{"NotADate", true, "soon", false},
    OlderCase{"TrailingText", true, "2031-01-01x", false},
    OlderCase{"OtherFormat", true, "11.03.2031", false},
    OlderCase{"EmptyDate", true, "", false},
    OlderCase{"MissingFile", false, "2000-01-01", true},
    OlderCase{"MissingFileBadDate", false, "soon", true}),
    [](const ::testing::TestParamInfo<OlderCase>& info) { return std::string(info.param.name); });
}
