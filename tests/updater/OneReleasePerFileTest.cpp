// Several list entries naming one file under different spellings: one row,
// one download and one write of its newest properly signed release, never an
// older one over it, in this run or a later one.
#include "DialogFixture.h"

#include <wx/filefn.h>
#include <wx/filename.h>

using namespace updatertest;

namespace
{
const wxDateTime kInstalled = Day(2024, wxDateTime::Jan, 1);

// Two spellings of one installed file, each listed with a release of its own.
struct Spellings
{
    const char* first;
    const char* second;
    const char* installed;  // the file they both name
    const char* written;    // where its download goes
};

const Spellings kSpellings[] = {
    {"./libqmChart.so", "libqmChart.so", "libqmChart.so", "libqmChart.so"},
    {"Updater", "UPDATER", "Updater", "Updater.new"},
    {"de_DE/./updater.mo", "de_DE/updater.mo", "de_DE/updater.mo", "de_DE/updater.mo"},
    {"./notes.txt", "notes.txt", "notes.txt", "notes.txt"},  // a plain file, not signed
};

wxString Source(const char* age, size_t index)
{
    return wxString::Format("bin/%s%zu", age, index);
}

class OneReleasePerFile : public UpdaterDialogTest, public ::testing::WithParamInterface<bool>
{
protected:
    void ServeRelease(const wxString& source, const char* installed, const wxString& date, const wxString& content)
    {
        if (wxString(installed).EndsWith(".txt"))
            ServeFile(source, content);
        else
            ServeSigned(source, installed, date, content);
    }
};
}

// The newer release wins whether it is listed first or second.
TEST_P(OneReleasePerFile, TheNewestReleaseIsWrittenOnceAndStays)
{
    const bool newerFirst = GetParam();
    wxFileName::Mkdir(m_programDir + "de_DE");
    wxString list = "<?xml version=\"1.0\"?><Update>";
    for (size_t i = 0; i < WXSIZEOF(kSpellings); ++i)
    {
        const Spellings& s = kSpellings[i];
        const wxString newer = wxString::Format("<File source=\"%s\" target=\"%s\" date=\"20240401\"/>",
                                                Source("new", i), newerFirst ? s.first : s.second);
        const wxString older = wxString::Format("<File source=\"%s\" target=\"%s\" date=\"20240301\"/>",
                                                Source("old", i), newerFirst ? s.second : s.first);
        list << (newerFirst ? newer + older : older + newer);
        ServeRelease(Source("new", i), s.installed, "20240401", "newer release");
        ServeRelease(Source("old", i), s.installed, "20240301", "older release");
        Install(s.installed, "installed", kInstalled);
    }
    WriteFile(m_serverRoot + "/Updates/lists/a.xml", list + "</Update>");
    WriteLocalList({"a"});
    OpenDialog();
    ASSERT_EQ(WXSIZEOF(kSpellings), m_dialog->m_updateFiles.GetCount());
    for (size_t i = 0; i < WXSIZEOF(kSpellings); ++i)
        EXPECT_EQ(Source("new", i), Cell(m_dialog->m_updateList, static_cast<long>(i), 0)) << i;
    StartUpdate();
    for (size_t i = 0; i < WXSIZEOF(kSpellings); ++i)
    {
        const Spellings& s = kSpellings[i];
        EXPECT_EQ(1, LogLinesEndingWith("loading file " + Source("new", i))) << s.first;
        EXPECT_EQ(0, LogLinesEndingWith("loading file " + Source("old", i))) << s.first;
        EXPECT_EQ("newer release", ReadFile(m_programDir + s.written)) << s.first;
    }
    EXPECT_EQ(1, LogLinesEndingWith(wxString::Format("%zu Files successful loaded", WXSIZEOF(kSpellings))));
    EXPECT_EQ(0, m_dialog->m_availableCount);

    // A later run finds everything up to date and writes nothing.
    OpenDialog();
    EXPECT_EQ(0, m_dialog->m_availableCount);
    EXPECT_FALSE(m_dialog->m_startButton->IsEnabled());
}

INSTANTIATE_TEST_SUITE_P(Order, OneReleasePerFile, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "NewerFirst" : "NewerSecond");
                         });

// The newest release that fails its signature gives way to the next newest
// that is still newer than the installed file; nothing older is even loaded.
TEST_F(UpdaterDialogTest, ANewestReleaseThatIsNotSignedGivesWayOnlyToOneNewerThanTheInstalled)
{
    WriteLocalList({"a"});
    ServeList("a", {{"bin/a-bad", "liba.so", "20240501"},
                    {"bin/a-older", "./liba.so", "20231201"},
                    {"bin/a-good", "liba.so", "20240401"},
                    {"bin/b-bad", "libb.so", "20240501"},
                    {"bin/b-older", "./libb.so", "20231201"}});
    for (const char* source : {"bin/a-bad", "bin/b-bad"})
    {
        ServeSigned(source, "other.so", "20240501", "signed for another name");
        ServeFile(source, "tampered");
    }
    ServeSigned("bin/a-good", "liba.so", "20240401", "signed release");
    ServeSigned("bin/a-older", "liba.so", "20231201", "older than the installed");
    ServeSigned("bin/b-older", "libb.so", "20231201", "older than the installed");
    Install("liba.so", "installed a", kInstalled);
    Install("libb.so", "installed b", kInstalled);
    OpenDialog();
    ASSERT_EQ(2u, m_dialog->m_updateFiles.GetCount());
    StartUpdate();
    EXPECT_EQ(1, LogLinesEndingWith("The signature of bin/a-bad did not verify"));
    EXPECT_EQ(1, LogLinesEndingWith("The signature of bin/b-bad did not verify"));
    EXPECT_EQ(1, LogLinesEndingWith("loading file bin/a-good"));
    EXPECT_EQ(0, LogLinesContaining("older"));
    EXPECT_EQ("signed release", ReadFile(m_programDir + "liba.so"));
    EXPECT_EQ("installed b", ReadFile(m_programDir + "libb.so"));
    EXPECT_EQ(1, LogLinesEndingWith("1 File successful loaded"));
}

// A name ending in "/." names a folder: nothing is written under the folder's name.
TEST_F(UpdaterDialogTest, ATargetNamingAFolderIsRefused)
{
    WriteLocalList({"a"});
    ServeList("a", {{"files/x.txt", "newfolder/.", "20240301"}, {"files/y.txt", "other\\.", "20240301"}});
    ServeFile("files/x.txt", "x");
    ServeFile("files/y.txt", "y");
    OpenDialog();
    StartUpdate();
    EXPECT_EQ(1, LogLinesEndingWith("Error loading file files/x.txt"));
    EXPECT_EQ(1, LogLinesEndingWith("Error loading file files/y.txt"));
    EXPECT_FALSE(wxFileName::Exists(m_programDir + "newfolder"));
    EXPECT_FALSE(wxFileName::Exists(m_programDir + "other"));
    EXPECT_EQ(1, LogLinesEndingWith("0 Files successful loaded"));
}
