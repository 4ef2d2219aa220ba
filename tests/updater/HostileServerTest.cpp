// The dialog against a hostile update server on 127.0.0.1: lists and files
// that must not be kept, written or trusted, and a server that cannot be reached.
#include "DialogFixture.h"

#include <functional>
#include <memory>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/stopwatch.h>
#include <wx/timer.h>

#include "LanguageSetup.h"
#include "TestSupport.h"
#include "UpdaterSettings.h"
#include "WatchedFifo.h"

using namespace updatertest;

namespace
{
const wxDateTime kOld = Day(2024, wxDateTime::Jan, 1);
// A bound for waits of a few seconds: ample on a loaded machine, yet far below
// the built-in time-out of a minute and below what a dripping server takes to
// send its whole answer.
const long kFarBelowTheDefaultMs = 30000;

class HostileServer : public UpdaterDialogTest
{
protected:
    void ServeRaw(const wxString& source, const std::string& answer, const char* extension = ".raw")
    {
        wxMemoryBuffer bytes;
        bytes.AppendData(answer.data(), answer.size());
        WriteBytes(m_serverRoot + "/Updates/" + source + extension, bytes);
    }

    // Waits until the dialog destroyed itself after Quit.
    void WaitUntilDestroyed()
    {
        ASSERT_TRUE(testsupport::WaitFor([&] {
            wxTheApp->ProcessIdle();
            return m_destroyed;
        }));
        m_dialog = nullptr;
    }
    void WatchDestruction()
    {
        m_dialog->Bind(wxEVT_DESTROY, [this](wxWindowDestroyEvent& event) {
            if (event.GetEventObject() == m_dialog)
                m_destroyed = true;
            event.Skip();
        });
    }

    bool m_destroyed = false;
};
}

// The list-target rule: a downloaded list never takes the name of a program file.
TEST_F(HostileServer, AListNamingAProgramFileIsNotDownloaded)
{
    WriteFile(m_programDir + "Tavrosel.xml",
              "<?xml version=\"1.0\"?><Update>"
              "<XML source=\"lists/a.xml\" target=\"vandelor\" date=\"20240101\"/>"
              "<XML source=\"lists/a.xml\" target=\"libqmChart.so\" date=\"20240101\"/>"
              "<XML source=\"lists/a.xml\" target=\"de_DE/updater.mo\" date=\"20240101\"/>"
              "<XML source=\"lists/a.xml\" target=\"Tavrosel_a.xml\" date=\"20240101\"/>"
              "</Update>");
    wxFileName::Mkdir(m_programDir + "de_DE");
    ServeList("a", {{"files/a.txt", "a.txt", "20240301"}});
    Install("vandelor", "installed program", kOld);
    Install("libqmChart.so", "installed library", kOld);
    OpenDialog();
    EXPECT_EQ(3, LogLinesEndingWith("Error loading file lists/a.xml"));
    EXPECT_EQ("installed program", ReadFile(m_programDir + "vandelor"));
    EXPECT_EQ("installed library", ReadFile(m_programDir + "libqmChart.so"));
    EXPECT_FALSE(wxFileExists(m_programDir + "de_DE/updater.mo"));
    EXPECT_TRUE(wxFileExists(m_programDir + "Tavrosel_a.xml"));
    EXPECT_EQ(1, m_dialog->m_availableCount);
}

// Only a 200 answer is a file: no other answer is ever installed.
TEST_F(HostileServer, AnswersOtherThan200AreNeverInstalled)
{
    UseHostileServer();
    const std::pair<const char*, std::string> answers[] = {
        {"s204", "HTTP/1.0 204 No Content\r\nContent-Length: 7\r\n\r\npayload"},
        {"s100", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 7\r\n\r\npayload"},
        {"s101", "HTTP/1.1 101 Switching Protocols\r\nContent-Length: 7\r\n\r\npayload"},
        {"s301", "HTTP/1.0 301 Moved Permanently\r\nLocation: /x\r\nContent-Length: 7\r\n\r\npayload"},
        {"s302", "HTTP/1.0 302 Found\r\nLocation: /x\r\nContent-Length: 7\r\n\r\npayload"},
        {"s304", "HTTP/1.0 304 Not Modified\r\nContent-Length: 7\r\n\r\npayload"},
        {"s206", "HTTP/1.0 206 Partial Content\r\nContent-Length: 7\r\n\r\npayload"},
    };
    WriteLocalList({"a"});
    ServeList("a", {{"files/s204", "s204", "20240301"}, {"files/s100", "s100", "20240301"},
                    {"files/s101", "s101", "20240301"}, {"files/s301", "s301", "20240301"},
                    {"files/s302", "s302", "20240301"}, {"files/s304", "s304", "20240301"},
                    {"files/s206", "s206", "20240301"}});
    for (const auto& [name, answer] : answers)
    {
        ServeRaw(wxString("files/") + name, answer);
        Install(name, "old", kOld);
    }
    OpenDialog();
    ASSERT_EQ(7, m_dialog->m_availableCount);
    StartUpdate();
    for (const auto& [name, answer] : answers)
    {
        EXPECT_EQ(1, LogLinesEndingWith(wxString("Error loading file files/") + name)) << name;
        EXPECT_EQ("old", ReadFile(m_programDir + name)) << name;
    }
    EXPECT_EQ(1, LogLinesEndingWith("0 Files successful loaded"));
    EXPECT_EQ((std::vector<wxString>{"Tavrosel.xml", "Tavrosel_a.xml", "s100", "s101", "s204", "s206", "s301",
                                     "s302", "s304"}),
              FolderEntries(m_programDir));
}

// A list that is too deep, or does not parse, is refused before a tree is built and never kept.
TEST_F(HostileServer, AListThatIsNoUpdateListIsNotKept)
{
    wxString deep;
    for (int i = 0; i < 1000000; ++i)
        deep += "<Update>";
    WriteFile(m_serverRoot + "/Updates/lists/a.xml", deep);
    WriteFile(m_serverRoot + "/Updates/lists/b.xml", "<Update><File source=\"x\"");
    WriteFile(m_serverRoot + "/Updates/lists/c.xml",
              "<!DOCTYPE Update [<!ENTITY e \"<File source='x' target='x' date='20240301'/>\">]><Update>&e;</Update>");
    WriteLocalList({"a", "b", "c"});
    OpenDialog();
    for (const char* name : {"a", "b", "c"})
    {
        EXPECT_EQ(1, LogLinesEndingWith(wxString("Error loading file lists/") + name + ".xml")) << name;
        EXPECT_FALSE(wxFileExists(m_programDir + "Tavrosel_" + name + ".xml")) << name;
    }
    EXPECT_TRUE(m_dialog->m_quitButton->IsEnabled());
    EXPECT_EQ(0, m_dialog->m_localList->GetItemCount());
}

// Lists whose shape no update list has, each with one valid entry, whose
// parse took minutes: refused on their bytes with the reason in the log and
// never kept, while a good list beside them is shown.
TEST_F(HostileServer, AListOfAnotherShapeIsRefusedWithItsReason)
{
    const std::string head = "<?xml version=\"1.0\"?>\n<Update>\n<File source=\"files/x\" target=\"x\" date=\"20240301\"/>\n";
    struct Shape
    {
        const char* name;
        std::string body;
        const char* reason;
    } const shapes[] = {
        {"text", std::string(200, '\n') + "a line of text\n",
         "Line 204 holds text between the tags, which an update list never has."},
        {"attributes", "<Other a='' b='' c='' d='' e='' f='' g='' h='' i='' j='' k='' l='' m='' n='' o='' p='' q=''/>",
         "Line 4 holds a tag with more than 16 attributes, the most an update list may hold in one tag."},
        {"comment", "<!--" + std::string(70000, 'c') + "-->",
         "Line 4 holds a tag longer than 65536 bytes, the longest an update list may hold."},
    };
    std::vector<wxString> names;
    for (const Shape& shape : shapes)
    {
        wxMemoryBuffer bytes;
        const std::string list = head + shape.body + "\n</Update>\n";
        bytes.AppendData(list.data(), list.size());
        WriteBytes(m_serverRoot + "/Updates/lists/" + shape.name + ".xml", bytes);
        names.push_back(shape.name);
    }
    ServeList("good", {{"files/good", "good.txt", "20240301"}});
    names.push_back("good");
    WriteLocalList(names);
    OpenDialog();
    for (const Shape& shape : shapes)
    {
        const wxString source = wxString("lists/") + shape.name + ".xml";
        EXPECT_EQ(1, LogLinesEndingWith(source + ": " + shape.reason)) << LogText();
        EXPECT_EQ(1, LogLinesEndingWith("Error loading file " + source)) << shape.name;
        EXPECT_FALSE(wxFileExists(m_programDir + "Tavrosel_" + shape.name + ".xml")) << shape.name;
    }
    ASSERT_EQ(1, m_dialog->m_localList->GetItemCount());
    EXPECT_EQ("good.txt", Cell(m_dialog->m_localList, 0, 0));
    EXPECT_TRUE(m_dialog->m_quitButton->IsEnabled());
}

// An update list may be as large as the most bytes a list may have, downloaded
// and read again from the folder; one byte more is not downloaded.
TEST_F(HostileServer, AListOfTheMostBytesIsReadOneByteMoreIsRefused)
{
    // However long 32 MiB take on a busy machine, the program does not give up
    // first: the test waits for the check to end.
    m_timeoutSeconds = 3600;
    UseHostileServer();
    const std::string largest = ListOfSize(CListFile::kMaxBytes, {"files/a", "a.txt", "20240301"});
    wxFileName::Mkdir(m_serverRoot + "/Updates/lists");
    testsupport::WriteFileBytes(m_serverRoot + "/Updates/lists/a.xml", largest);
    // Refused by its announced length, before a byte of it.
    ServeRaw("lists/b.xml",
             "HTTP/1.0 200 OK\r\nContent-Length: " + std::to_string(CListFile::kMaxBytes + 1) + "\r\n\r\n<Update>");
    WriteLocalList({"a", "b"});
    OpenDialog();
    EXPECT_EQ(0, LogLinesContaining("lists/a.xml")) << LogText();
    EXPECT_EQ(1, LogLinesEndingWith("lists/b.xml is larger than the download limit"));
    EXPECT_EQ(1, LogLinesEndingWith("Error loading file lists/b.xml"));
    EXPECT_EQ(largest.size(), ReadBytes(m_programDir + "Tavrosel_a.xml").GetDataLen());
    EXPECT_FALSE(wxFileExists(m_programDir + "Tavrosel_b.xml"));
    ASSERT_EQ(1, m_dialog->m_updateList->GetItemCount());
    EXPECT_EQ("files/a", Cell(m_dialog->m_updateList, 0, 0));
    Toggle(m_dialog->m_updateAllCheck);  // the list is read again from the folder
    ASSERT_EQ(1, m_dialog->m_updateList->GetItemCount());
    EXPECT_EQ("files/a", Cell(m_dialog->m_updateList, 0, 0));
    EXPECT_EQ(0, LogLinesContaining("larger than 33554432")) << LogText();
}

// A list left in the program folder by an earlier run is held to the same shape at the next start.
TEST_F(HostileServer, AListLeftBehindIsRefusedWithItsReason)
{
    WriteFile(m_programDir + "Tavrosel_a.xml",
              "<?xml version=\"1.0\"?>\n<Update>\n<File source=\"files/x\" target=\"x\" date=\"20240301\"/>\n"
              "left-behind text\n</Update>\n");
    WriteLocalList({"a"});
    OpenDialog();
    EXPECT_EQ(1, LogLinesEndingWith("Error loading file lists/a.xml"));
    // Its name matches the local lists' pattern too, so it is read as one of them first.
    EXPECT_EQ(2, LogLinesEndingWith(
                     "Tavrosel_a.xml: Line 4 holds text between the tags, which an update list never has."))
        << LogText();
    EXPECT_EQ(0, LogLinesContaining("not found")) << LogText();
    EXPECT_EQ(0, m_dialog->m_localList->GetItemCount());
    EXPECT_TRUE(m_dialog->m_quitButton->IsEnabled());
}

// What is left in the folder under a list's name and not read is logged once,
// with the reason it was refused. Nothing but a regular file is opened: a
// named pipe would hold the check in its open until a writer came.
struct LeftBehindCase
{
    const char* name;
    std::function<void(const wxString& path, std::unique_ptr<WatchedFifo>& fifo)> leave;
    const char* logged;
};

void PrintTo(const LeftBehindCase& c, std::ostream* out)
{
    *out << c.name;
}

class ListLeftBehind : public HostileServer, public ::testing::WithParamInterface<LeftBehindCase>
{
};

TEST_P(ListLeftBehind, IsLoggedOnceWithWhatBecameOfIt)
{
    WriteList(m_programDir + "Tavrosel.xml", "XML", {{"lists/a.xml", "a.xml", "20240101"}});
    std::unique_ptr<WatchedFifo> fifo;
    GetParam().leave(m_programDir + "a.xml", fifo);
    OpenDialog();
    EXPECT_TRUE(m_dialog->m_quitButton->IsEnabled());
    EXPECT_EQ(1, LogLinesEndingWith("Error loading file lists/a.xml"));
    EXPECT_EQ(1, LogLinesEndingWith(GetParam().logged)) << LogText();
    EXPECT_EQ(1, LogLinesContaining("a.xml") - LogLinesContaining("lists/a.xml")) << LogText();
    EXPECT_FALSE(fifo && fifo->WasOpened());
}

namespace
{
void MakeFolder(const wxString& path, std::unique_ptr<WatchedFifo>&)
{
    ASSERT_TRUE(wxFileName::Mkdir(path));
}

void Link(const wxString& to, const wxString& path)
{
    ASSERT_EQ(0, symlink(to.fn_str(), path.fn_str()));
}
}

INSTANTIATE_TEST_SUITE_P(Folder, ListLeftBehind, ::testing::Values(
    LeftBehindCase{"RefusedByItsShape",
                   [](const wxString& path, std::unique_ptr<WatchedFifo>&) {
                       WriteFile(path, "<?xml version=\"1.0\"?>\n<Update>\n<File source=\"f\" target=\"f\"/>\n"
                                       "text\n</Update>\n");
                   },
                   "a.xml: Line 4 holds text between the tags, which an update list never has."},
    LeftBehindCase{"NotXml", [](const wxString& path, std::unique_ptr<WatchedFifo>&) { WriteFile(path, "broken"); },
                   "a.xml: The list is not well-formed XML."},
    LeftBehindCase{"NamedPipe",
                   [](const wxString& path, std::unique_ptr<WatchedFifo>& fifo) {
                       fifo.reset(new WatchedFifo(path));
                       ASSERT_TRUE(fifo->IsMade());
                   },
                   "a.xml: The list is a named pipe (FIFO), not a regular file."},
    LeftBehindCase{"Folder", MakeFolder, "a.xml: The list is a folder, not a regular file."},
    LeftBehindCase{"LinkToAFolder",
                   [](const wxString& path, std::unique_ptr<WatchedFifo>& fifo) {
                       MakeFolder(path + ".d", fifo);
                       Link("a.xml.d", path);
                   },
                   "a.xml: The list is a folder, not a regular file."},
    LeftBehindCase{"LinkLeadingNowhere",
                   [](const wxString& path, std::unique_ptr<WatchedFifo>&) { Link("gone.xml", path); },
                   "a.xml: The list is a symbolic link that leads to no file."},
    LeftBehindCase{"LinkToItself",
                   [](const wxString& path, std::unique_ptr<WatchedFifo>&) { Link("a.xml", path); },
                   "a.xml: The list is a symbolic link that leads to no file."}),
    [](const ::testing::TestParamInfo<LeftBehindCase>& info) { return std::string(info.param.name); });

// A list whose root is not an update list's is named with its reason, when it
// is read after its download and when it is read again from the folder.
TEST_F(HostileServer, AListOfAnotherRootIsLoggedWithItsReason)
{
    WriteFile(m_serverRoot + "/Updates/lists/a.xml",
              "<?xml version=\"1.0\"?>\n<Updates>\n<File source=\"files/a\" target=\"a\" date=\"20240301\"/>\n"
              "</Updates>\n");
    WriteLocalList({"a"});
    OpenDialog();
    const wxString why = "The list's root element is not \"Update\".";
    EXPECT_EQ(1, LogLinesEndingWith("loading Tavrosel_a.xml"));
    EXPECT_EQ(1, LogLinesEndingWith("Tavrosel_a.xml: " + why)) << LogText();
    // Under no other name either, such as the list's source.
    EXPECT_EQ(1, LogLinesContaining(why)) << LogText();
    EXPECT_EQ(0, m_dialog->m_localList->GetItemCount());
    Toggle(m_dialog->m_updateAllCheck);
    EXPECT_EQ(2, LogLinesEndingWith("loading Tavrosel_a.xml"));
    EXPECT_EQ(2, LogLinesEndingWith("Tavrosel_a.xml: " + why)) << LogText();
    EXPECT_EQ(2, LogLinesContaining(why)) << LogText();
}

// Quit clears every name of a downloaded list, whatever stands under it: a
// link goes without what it leads to, a folder only when it is empty, so that
// nothing a user keeps in one is lost. What stood there never stalled the check.
TEST_F(HostileServer, QuitClearsWhatStandsUnderAListsNameButWhatAFolderHolds)
{
    WriteLocalList({"a"});
    ServeList("a", {{"files/a", "a.txt", "20240301"}});
    const wxString outside = testsupport::MakeTempDir("updater-outside") + "/";
    WriteFile(outside + "kept.txt", "outside");
    WatchedFifo fifo(m_programDir + "Tavrosel_pipe.xml");
    ASSERT_TRUE(fifo.IsMade());
    ASSERT_TRUE(wxFileName::Mkdir(m_programDir + "Tavrosel_empty.xml"));
    WriteFile(m_programDir + "Tavrosel_full.xml/kept.txt", "kept");
    Link(outside, m_programDir + "Tavrosel_folderlink.xml");
    Link(outside + "kept.txt", m_programDir + "Tavrosel_filelink.xml");
    Link("gone.xml", m_programDir + "Tavrosel_nowhere.xml");
    OpenDialog();
    EXPECT_EQ(1, LogLinesContaining("Files available for Update") + LogLinesContaining("File available for Update"));
    WatchDestruction();
    Press(m_dialog->m_quitButton);
    WaitUntilDestroyed();
    EXPECT_FALSE(fifo.WasOpened());
    EXPECT_EQ((std::vector<wxString>{"Tavrosel.xml", "Tavrosel_full.xml"}), FolderEntries(m_programDir));
    EXPECT_EQ("kept", ReadFile(m_programDir + "Tavrosel_full.xml/kept.txt"));
    EXPECT_EQ("outside", ReadFile(outside + "kept.txt"));
    testsupport::RemoveDirTree(outside);
}

// Bodies are streamed into the temporary file and refused beyond the limit or without a length.
TEST_F(HostileServer, EndlessAndOversizedBodiesAreRefused)
{
    UseHostileServer("DownloadLimit=65536\n");
    WriteLocalList({"a"});
    ServeList("a", {{"files/endless", "endless", "20240301"},
                    {"files/unannounced", "unannounced", "20240301"},
                    {"files/large", "large", "20240301"},
                    {"files/small", "small", "20240301"}});
    ServeRaw("files/endless", "HTTP/1.0 200 OK\r\nContent-Length: 1000000000000\r\n\r\n", ".endless");
    ServeRaw("files/unannounced", "HTTP/1.0 200 OK\r\n\r\n", ".endless");
    ServeFile("files/large", wxString('L', 65537));
    ServeFile("files/small", wxString('S', 65536));
    OpenDialog();
    StartUpdate();
    EXPECT_EQ(1, LogLinesEndingWith("files/endless is larger than the download limit"));
    EXPECT_EQ(1, LogLinesEndingWith("files/large is larger than the download limit"));
    for (const char* name : {"endless", "unannounced", "large"})
        EXPECT_EQ(1, LogLinesEndingWith(wxString("Error loading file files/") + name)) << name;
    EXPECT_EQ(1, LogLinesEndingWith("1 File successful loaded"));
    EXPECT_EQ(65536u, ReadFile(m_programDir + "small").length());
    EXPECT_EQ((std::vector<wxString>{"Tavrosel.xml", "Tavrosel_a.xml", "small"}), FolderEntries(m_programDir));
}

TEST_F(HostileServer, LinksInTheProgramFolderDoNotLeadOutside)
{
    const wxString outside = testsupport::MakeTempDir("updater-outside") + "/";
    WriteFile(outside + "victim.txt", "outside");
    ASSERT_EQ(0, symlink(outside.fn_str(), (m_programDir + "away").fn_str()));
    ASSERT_EQ(0, symlink((outside + "victim.txt").fn_str(), (m_programDir + "link.txt").fn_str()));
    WriteLocalList({"a"});
    ServeList("a", {{"files/x", "away/new.txt", "20240301"},
                    {"files/x2", "away/victim.txt", "20240301"},
                    {"files/y", "link.txt", "20240301"}});
    for (const char* source : {"files/x", "files/x2", "files/y"})
        ServeFile(source, "payload");
    OpenDialog();
    Toggle(m_dialog->m_updateAllCheck);
    ASSERT_EQ(3, m_dialog->m_availableCount);
    StartUpdate();
    EXPECT_EQ(1, LogLinesEndingWith("0 Files successful loaded"));
    EXPECT_EQ(1, LogLinesContaining("Cannot write file link.txt"));
    EXPECT_EQ(1, LogLinesContaining("Cannot write file away/new.txt"));
    EXPECT_EQ(1, LogLinesContaining("Cannot write file away/victim.txt"));
    EXPECT_EQ("outside", ReadFile(outside + "victim.txt"));
    EXPECT_EQ(0, wxFileName::IsFileExecutable(outside + "victim.txt"));
    EXPECT_EQ((std::vector<wxString>{"victim.txt"}), FolderEntries(outside));
    unlink((m_programDir + "away").fn_str());
    testsupport::RemoveDirTree(outside);
}

TEST_F(HostileServer, NamesTheFileSystemWouldReceiveOtherwiseAreRefused)
{
    WriteLocalList({"a"});
    // Private-use characters, a C1 control and the replacement character.
    WriteFile(m_serverRoot + "/Updates/lists/a.xml",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Update>"
              "<File source=\"files/p\" target=\"&#xF72E;&#xF72E;&#xF72F;p.so\" date=\"20240301\"/>"
              "<File source=\"files/c\" target=\"c&#x85;.txt\" date=\"20240301\"/>"
              "<File source=\"files/r\" target=\"r&#xFFFD;.txt\" date=\"20240301\"/>"
              "</Update>");
    for (const char* name : {"files/p", "files/c", "files/r"})
        ServeFile(name, "payload");
    OpenDialog();
    ASSERT_EQ(3, m_dialog->m_availableCount);
    StartUpdate();
    for (const char* name : {"p", "c", "r"})
        EXPECT_EQ(1, LogLinesEndingWith(wxString("Error loading file files/") + name)) << name;
    EXPECT_EQ((std::vector<wxString>{"Tavrosel.xml", "Tavrosel_a.xml"}), FolderEntries(m_programDir));
}

TEST_F(HostileServer, CataloguesAreInstalledOnlyWithAValidSignature)
{
    wxFileName::Mkdir(m_programDir + "de_DE");
    WriteLocalList({"a"});
    ServeList("a", {{"mo/unsigned.mo", "de_DE/updater.mo", "20240301"},
                    {"mo/signed.mo", "de_DE/vandelor.mo", "20240301"}});
    ServeFile("mo/unsigned.mo", "catalogue");
    ServeSigned("mo/signed.mo", "de_DE/vandelor.mo", "20240301", "signed catalogue");
    OpenDialog();
    StartUpdate();
    EXPECT_EQ(1, LogLinesEndingWith("The signature of mo/unsigned.mo did not verify"));
    EXPECT_EQ(1, LogLinesEndingWith("Error loading file mo/unsigned.mo"));
    EXPECT_FALSE(wxFileExists(m_programDir + "de_DE/updater.mo"));
    EXPECT_EQ("signed catalogue", ReadFile(m_programDir + "de_DE/vandelor.mo"));
    EXPECT_EQ(0, wxFileName::IsFileExecutable(m_programDir + "de_DE/vandelor.mo"));
}

// A signature names the file and its date: it cannot be moved to another name or replayed as an older version.
TEST_F(HostileServer, ASignedFileServesOnlyItsOwnNameAndNeverReplacesANewerOne)
{
    WriteLocalList({"a"});
    ServeList("a", {{"bin/libgood.so", "libqmChart.so", "20240301"},
                    {"bin/old", "vandelor", "20240301"},
                    {"bin/tool", "tool", "20240401"}});
    ServeSigned("bin/libgood.so", "libgood.so", "20240301", "signed for another name");
    ServeSigned("bin/old", "vandelor", "20240301", "older program");
    ServeSigned("bin/tool", "tool", "20240401", "newer tool");
    Install("libqmChart.so", "installed library", kOld);
    Install("vandelor", "newer program", Day(2024, wxDateTime::Mar, 5));
    Install("tool", "installed tool", kOld);
    MakeExecutable(m_programDir + "tool");
    SetModified(m_programDir + "tool", kOld);
    OpenDialog();
    Toggle(m_dialog->m_updateAllCheck);
    StartUpdate();
    EXPECT_EQ(1, LogLinesEndingWith("The signature of bin/libgood.so did not verify"));
    EXPECT_EQ(1, LogLinesEndingWith("Error loading file bin/libgood.so"));
    EXPECT_EQ(1, LogLinesEndingWith("bin/old is older than the installed file"));
    EXPECT_EQ(1, LogLinesEndingWith("Error loading file bin/old"));
    EXPECT_EQ("installed library", ReadFile(m_programDir + "libqmChart.so"));
    EXPECT_EQ("newer program", ReadFile(m_programDir + "vandelor"));
    EXPECT_EQ("newer tool", ReadFile(m_programDir + "tool"));
    EXPECT_TRUE(wxFileName::IsFileExecutable(m_programDir + "tool"));
    // The installed program carries its signed date, so a second complete update may install it again.
    EXPECT_EQ(Day(2024, wxDateTime::Apr, 1, 0), wxFileName(m_programDir + "tool").GetModificationTime());
}

// The check for repeated sources keeps a long list usable.
TEST_F(HostileServer, TwentyThousandEntriesAreReadOnceEach)
{
    const int kEntries = 20000;
    // Each kept source costs the window a row and a few yields, which a crowded
    // display makes slow: few sources, each repeated many times.
    const int kSources = kEntries / 100;
    wxString list = "<?xml version=\"1.0\"?><Update>";
    for (int i = 0; i < kEntries; ++i)
        list << "<File source=\"f/" << i % kSources << "\" target=\"t" << i << "\" date=\"bad\"/>";
    list << "</Update>";
    WriteFile(m_serverRoot + "/Updates/lists/a.xml", list);
    WriteLocalList({"a"});
    OpenDialog();
    ASSERT_EQ(static_cast<size_t>(kSources), m_dialog->m_updateFiles.GetCount());
    EXPECT_EQ("t0", m_dialog->m_updateFiles[0].m_target);  // the first entry for a source wins
    EXPECT_EQ(wxString::Format("t%d", kSources - 1), m_dialog->m_updateFiles.Last().m_target);
    EXPECT_EQ(kSources, m_dialog->m_localList->GetItemCount());
    EXPECT_TRUE(m_dialog->m_quitButton->IsEnabled());
}

// Quit while "update complete" reads a long list again ends the read at once:
// the parse stops, and no entry is taken after it.
TEST_F(HostileServer, QuitStopsTheRereadOfALongList)
{
    const size_t kEntries = 50000;
    std::string list = "<?xml version=\"1.0\"?>\n<Update>\n";
    for (size_t i = 0; i < kEntries; ++i)
        list += "<File source=\"f/" + std::to_string(i) + "\" target=\"t" + std::to_string(i) +
                "\" date=\"20240301\"/>\n";
    ServeRaw("lists/a.xml", list + "</Update>\n", "");
    WriteLocalList({"a"});
    OpenDialog();
    ASSERT_EQ(kEntries, m_dialog->m_updateFiles.GetCount());
    ASSERT_EQ(1, LogLinesEndingWith("loading Tavrosel_a.xml"));
    // The list read again ends cut short: only a parse that ran on to its end finds that out.
    testsupport::WriteFileBytes(m_programDir + "Tavrosel_a.xml", list);
    WatchDestruction();
    size_t entriesWhenDestroyed = kEntries;
    wxString logWhenDestroyed;
    m_dialog->m_onDestroy = [&] {
        entriesWhenDestroyed = m_dialog->m_updateFiles.GetCount();
        logWhenDestroyed = LogText();
    };
    // Quit comes at the first moment the reread serves the window: inside the parse.
    int presses = 0;
    wxTheApp->CallAfter([&] {
        ++presses;
        Press(m_dialog->m_quitButton);
    });
    Toggle(m_dialog->m_updateAllCheck);  // the list is read again inside
    EXPECT_EQ(1, presses);
    WaitUntilDestroyed();
    EXPECT_EQ(0u, entriesWhenDestroyed);
    // A parse that ran on to the end would have taken the list as read, or told of its end.
    EXPECT_EQ(1, LinesEndingWith(logWhenDestroyed, "loading Tavrosel_a.xml")) << logWhenDestroyed;
    EXPECT_EQ(0, LinesEndingWith(logWhenDestroyed, "Tavrosel_a.xml: The list is not well-formed XML."))
        << logWhenDestroyed;
}

// Between connection tries the window stays responsive, and Quit ends the tries.
TEST_F(HostileServer, QuitEndsTheConnectionRetries)
{
    UseServerPort(FreeLoopbackPort(), wxString(), "ConnectTries=1000\nRetryWaitMs=600000\n");
    CUpdaterSettings settings;
    m_dialog = new TestableUpdateDlg(nullptr, settings, m_programDir, 56);
    WatchDestruction();
    int ticks = 0;
    wxTimer poll;
    poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        ++ticks;
        if (m_dialog && m_dialog->m_quitButton->IsEnabled() && !m_dialog->m_closing)
            Press(m_dialog->m_quitButton);
    });
    poll.Start(20);
    m_dialog->Show();  // the check runs inside; no retry question may be asked
    poll.Stop();
    EXPECT_GT(ticks, 0);
    EXPECT_TRUE(m_dialog->m_closing);
    EXPECT_EQ(1, LogLinesEndingWith("check for internet connection..."));
    EXPECT_EQ(0, LogLinesContaining("cant open"));
    WaitUntilDestroyed();
}

class FullDiskDownload : public HostileServer, public ::testing::WithParamInterface<WriteBarrier::Kind>
{
};

// Disk full or folder read-only: the old file stays whole, nothing half-written remains, the failure is logged.
TEST_P(FullDiskDownload, TheOldFileStaysAndTheFailureIsLogged)
{
    wxFileName::Mkdir(m_programDir + "data");
    WriteLocalList({"a"});
    ServeList("a", {{"files/data.bin", "data/data.bin", "20240301"}});
    ServeFile("files/data.bin", wxString('D', 200000));
    Install("data/data.bin", "old content", kOld);
    OpenDialog();
    {
        const WriteBarrier barrier(m_programDir + "data", GetParam());
        StartUpdate();
    }
    EXPECT_EQ("old content", ReadFile(m_programDir + "data/data.bin"));
    EXPECT_EQ((std::vector<wxString>{"data.bin"}), FolderEntries(m_programDir + "data"));
    EXPECT_EQ(1, LogLinesContaining("Cannot write file data/data.bin: ")) << LogText();
    EXPECT_EQ(1, LogLinesEndingWith("0 Files successful loaded"));
    EXPECT_EQ("need update", Cell(m_dialog->m_localList, 0, 2));
}

INSTANTIATE_TEST_SUITE_P(Barriers, FullDiskDownload,
                         ::testing::Values(WriteBarrier::ReadOnlyFolder, WriteBarrier::FileSizeLimit));

// A catalogue whose translation expects other arguments than the English text is not used for it.
TEST_F(HostileServer, ATranslationWithOtherPlaceholdersIsNotUsed)
{
    wxFileName::Mkdir(m_programDir + "de_DE");
    WriteFile(m_programDir + "bad.po",
              "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n\n"
              "msgid \"%d File available for Update\"\nmsgid_plural \"%d Files available for Update\"\n"
              "msgstr[0] \"%s Datei %s%s\"\nmsgstr[1] \"%s Dateien %s%s\"\n\n"
              "msgid \"Checking for Updates...\"\nmsgstr \"Suche nach Aktualisierungen...\"\n");
    // Named apart from the updater's own catalogue, which an earlier test's lookup folder would find first.
    const wxString command = "msgfmt -o '" + m_programDir + "de_DE/hostile.mo' '" + m_programDir + "bad.po'";
    ASSERT_EQ(0, wxExecute(command, wxEXEC_SYNC));
    std::unique_ptr<wxLocale> locale(CLanguageSetup::Create(wxLANGUAGE_GERMAN, m_programDir));
    OpenDialog(87);
    EXPECT_EQ(1, LogLinesEndingWith("Suche nach Aktualisierungen..."));  // the catalogue is in use
    EXPECT_EQ(1, LogLinesEndingWith("0 Files available for Update"));
    CloseDialog();
}

// One name per target: another spelling of an installed file finds it, so the
// older-date rule holds for it, and the updater's own name counts in any spelling
// (listed twice, it is one file with one release tried).
TEST_F(HostileServer, AnOlderSignedReleaseIsRefusedUnderEverySpellingOfTheTarget)
{
    struct Spelling
    {
        const char* source;
        const char* listed;
        const char* installed;
        int tried;
    } const spellings[] = {{"bin/lib", ".\\libqmChart.so", "libqmChart.so", 1},
                           {"bin/mo", "de_DE\\updater.mo", "de_DE/updater.mo", 1},
                           {"bin/updater", ".\\Updater", "Updater", 1},
                           {"bin/program", "./vandelor", "vandelor", 1},
                           {"bin/upper", "UPDATER", "Updater", 0}};
    wxFileName::Mkdir(m_programDir + "de_DE");
    wxString list = "<?xml version=\"1.0\"?><Update>";
    for (const Spelling& s : spellings)
    {
        list << "<File source=\"" << s.source << "\" target=\"" << s.listed << "\" date=\"20230601\"/>";
        ServeSigned(s.source, s.installed, "20230601", "older release");
        Install(s.installed, "installed", Day(2024, wxDateTime::Mar, 1));
    }
    WriteFile(m_serverRoot + "/Updates/lists/a.xml", list + "</Update>");
    WriteLocalList({"a"});
    OpenDialog();
    EXPECT_EQ(0, m_dialog->m_availableCount);
    EXPECT_EQ("libqmChart.so", Cell(m_dialog->m_localList, 0, 0));
    Toggle(m_dialog->m_updateAllCheck);
    StartUpdate();
    for (const Spelling& s : spellings)
    {
        EXPECT_EQ(s.tried, LogLinesEndingWith(wxString(s.source) + " is older than the installed file")) << s.listed;
        EXPECT_EQ("installed", ReadFile(m_programDir + s.installed)) << s.listed;
    }
    EXPECT_FALSE(wxFileExists(m_programDir + "Updater.new"));
    EXPECT_EQ(1, LogLinesEndingWith("0 Files successful loaded"));
}

// A signed date past January 2038 becomes the file's time in full, so a later,
// older release is neither offered nor installed over it.
TEST_F(HostileServer, ASignedDatePast2038IsKeptAndGuardsTheFile)
{
    const wxString path = m_programDir + "libfuture.so";
    WriteLocalList({"a"});
    ServeList("a", {{"bin/future", "libfuture.so", "20380201"}});
    ServeSigned("bin/future", "libfuture.so", "20380201", "2038 release");
    Install("libfuture.so", "installed", kOld);
    OpenDialog();
    StartUpdate();
    ASSERT_EQ("2038 release", ReadFile(path));
    EXPECT_EQ(SecondsOf(Day(2038, wxDateTime::Feb, 1, 0)), ModifiedSeconds(path));
    EXPECT_EQ("up to date", Cell(m_dialog->m_localList, 0, 2));

    ServeList("a", {{"bin/older", "libfuture.so", "20300101"}});
    ServeSigned("bin/older", "libfuture.so", "20300101", "2030 release");
    OpenDialog();
    EXPECT_EQ(0, m_dialog->m_availableCount);
    EXPECT_EQ("up to date", Cell(m_dialog->m_localList, 0, 2));
    Toggle(m_dialog->m_updateAllCheck);
    StartUpdate();
    EXPECT_EQ(1, LogLinesEndingWith("bin/older is older than the installed file"));
    EXPECT_EQ("2038 release", ReadFile(path));
}

// A signed date the file system cannot keep exactly is refused rather than stored clamped or wrapped.
TEST_F(HostileServer, ASignedDateTheFileSystemCannotKeepIsRefused)
{
    const wxDateTime far = Day(2500, wxDateTime::Jan, 1, 0);
    WriteFile(m_programDir + "probe", "probe");
    const bool storable = SetModifiedSeconds(m_programDir + "probe", SecondsOf(far)) &&
                          ModifiedSeconds(m_programDir + "probe") == SecondsOf(far);
    wxRemoveFile(m_programDir + "probe");
    WriteLocalList({"a"});
    ServeList("a", {{"bin/far", "libfar.so", "25000101"}});
    ServeSigned("bin/far", "libfar.so", "25000101", "far release");
    Install("libfar.so", "installed", kOld);
    OpenDialog();
    StartUpdate();
    if (storable)
    {
        EXPECT_EQ("far release", ReadFile(m_programDir + "libfar.so"));
        EXPECT_EQ(SecondsOf(far), ModifiedSeconds(m_programDir + "libfar.so"));
    }
    else
    {
        EXPECT_EQ("installed", ReadFile(m_programDir + "libfar.so"));
        EXPECT_EQ(1, LogLinesContaining("Cannot write file libfar.so: its date 2500-01-01 cannot be stored"));
        EXPECT_EQ(1, LogLinesEndingWith("0 Files successful loaded"));
        EXPECT_EQ((std::vector<wxString>{"Tavrosel.xml", "Tavrosel_a.xml", "libfar.so"}),
                  FolderEntries(m_programDir));
    }
}

// A server that drips its head or its body ends at the time-out: the window is
// served meanwhile, nothing half-written stays, and the buttons come back.
TEST_F(HostileServer, ADrippingServerEndsEachDownloadAtTheTimeout)
{
    m_timeoutSeconds = 2;
    UseHostileServer();
    WriteLocalList({"a"});
    ServeList("a", {{"files/head", "head.txt", "20240301"},
                    {"files/body", "body.txt", "20240301"},
                    {"files/fine", "fine.txt", "20240301"}});
    ServeRaw("files/head", "HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\nhello", ".drip");
    ServeRaw("files/body", "HTTP/1.0 200 OK\r\nContent-Length: 30\r\n\r\n" + std::string(30, 'x'), ".dripbody");
    ServeFile("files/fine", "fine");
    Install("head.txt", "old", kOld);
    Install("body.txt", "old", kOld);
    OpenDialog();
    ASSERT_EQ(3, m_dialog->m_availableCount);
    int ticks = 0;
    wxTimer served;
    served.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { ++ticks; });
    served.Start(20);
    const wxStopWatch downloading;
    StartUpdate();
    served.Stop();
    EXPECT_LT(downloading.Time(), kFarBelowTheDefaultMs) << "two downloads of 2 s each";
    EXPECT_GT(ticks, 0);
    for (const char* name : {"head", "body"})
    {
        const wxString source = wxString("files/") + name;
        EXPECT_EQ(1, LogLinesEndingWith(source + ": the server did not answer in full within 2 seconds")) << name;
        EXPECT_EQ(1, LogLinesEndingWith("Error loading file " + source)) << name;
        EXPECT_EQ("old", ReadFile(m_programDir + name + ".txt")) << name;
    }
    EXPECT_EQ(1, LogLinesEndingWith("1 File successful loaded"));
    EXPECT_EQ((std::vector<wxString>{"Tavrosel.xml", "Tavrosel_a.xml", "body.txt", "fine.txt", "head.txt"}),
              FolderEntries(m_programDir));
    EXPECT_TRUE(m_dialog->m_quitButton->IsEnabled());
    EXPECT_TRUE(m_dialog->m_startButton->IsEnabled());
}

// The connection test at start-up is bounded as a whole too: a dripped head
// fails it at the time-out, with the window served meanwhile.
TEST_F(HostileServer, ADrippedHeadFailsTheConnectionTestAtTheTimeout)
{
    m_timeoutSeconds = 2;
    UseHostileServer();
    UseServerPort(m_server->Port(), wxString(), "ConnectTries=1\n");
    ServeRaw("Tavrosel*.xml", "HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\n\r\n", ".drip");
    WriteLocalList({"a"});
    CUpdaterSettings settings;
    m_dialog = new TestableUpdateDlg(nullptr, settings, m_programDir, 56);
    int ticks = 0;
    wxTimer served;
    served.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { ++ticks; });
    served.Start(20);
    std::vector<wxString> asked;
    const wxStopWatch connecting;
    wxTEST_DIALOG(m_dialog->Show(), RetryAnswer(wxID_NO, &asked));
    served.Stop();
    EXPECT_LT(connecting.Time(), kFarBelowTheDefaultMs) << "one connection test of 2 s";
    EXPECT_GT(ticks, 0);
    EXPECT_EQ(1u, asked.size());
    EXPECT_EQ(0, LogLinesEndingWith("connection ok"));
    EXPECT_EQ(1, LogLinesEndingWith("cant open 127.0.0.1/Updates/Tavrosel*.xml"));
    EXPECT_TRUE(m_dialog->m_quitButton->IsEnabled());
    EXPECT_EQ(0, m_dialog->m_localList->GetItemCount());
}

// The longest names a folder takes are installed: the temporary file beside them gets a shorter name.
TEST_F(HostileServer, NamesUpToTheFileSystemsLimitAreInstalled)
{
    const wxString plain = wxString('p', 246) + ".txt";                     // 250 bytes
    const wxString program = "x" + wxString(wxUniChar(0xE4), 125) + ".so";  // 254 bytes in UTF-8
    ASSERT_EQ(254u, strlen(program.utf8_str()));
    WriteLocalList({"a"});
    WriteFile(m_serverRoot + "/Updates/lists/a.xml",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Update><File source=\"files/plain\" target=\"" + plain +
                  "\" date=\"20240301\"/><File source=\"bin/program\" target=\"" + program +
                  "\" date=\"20240301\"/></Update>");
    ServeFile("files/plain", "plain content");
    ServeSigned("bin/program", program, "20240301", "program content");
    OpenDialog();
    ASSERT_EQ(2, m_dialog->m_availableCount);
    StartUpdate();
    EXPECT_EQ(1, LogLinesEndingWith("2 Files successful loaded")) << LogText();
    EXPECT_EQ("plain content", ReadFile(m_programDir + plain));
    EXPECT_EQ("program content", ReadFile(m_programDir + program));
    EXPECT_EQ((std::vector<wxString>{"Tavrosel.xml", "Tavrosel_a.xml", plain, program}), FolderEntries(m_programDir));
}
