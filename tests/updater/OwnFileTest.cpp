// What stands under each of the updater's own names at its start: its
// settings file, its new copy, its installing copy, its replacement script and
// its catalogues. Only a regular file is used (the settings may be one behind a
// link); nothing else is opened, followed or written through, nothing holds the
// start, and what was refused is told once in the dialog's log with its reason.
#include "DialogFixture.h"

#include <memory>
#include <ostream>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/stopwatch.h>

#include "TestSupport.h"
#include "UpdaterSettings.h"
#include "UpdaterStart.h"
#include "WatchedFifo.h"

using namespace updatertest;

namespace
{
enum class Name
{
    Settings,
    NewCopy,
    InstallingCopy,
    Script,
    Catalogue
};

enum class Thing
{
    NamedPipe,
    Folder,
    LinkToAFolder,
    LinkToDevZero,
    LinkToAFileOutside,
    BlockDevice
};

const char* const kNames[] = {"Settings", "NewCopy", "InstallingCopy", "Script", "Catalogue"};
const char* const kThings[] = {"NamedPipe",     "Folder",           "LinkToAFolder",
                               "LinkToDevZero", "LinkToAFileOutside", "BlockDevice"};

// Stands in for a new copy of the updater, and for a program outside the folder: notes that it ran.
const char* const kStub = "#!/bin/sh\necho \"$0\" > started.txt\n";

class TestableStart : public CUpdaterStart
{
public:
    using CUpdaterStart::CUpdaterStart;

protected:
    CUpdateDlg* MakeDialog(const CUpdaterSettings& settings, const wxString& appDir, int language) override
    {
        return new TestableUpdateDlg(nullptr, settings, appDir, language);
    }
};

class OwnFileTest : public ::testing::TestWithParam<std::tuple<Name, Thing>>
{
protected:
    void SetUp() override
    {
        m_programDir = testsupport::MakeTempDir("updater-own") + "/";
        m_outsideDir = testsupport::MakeTempDir("updater-own-outside") + "/";
        ASSERT_TRUE(wxFileName::Mkdir(m_outsideDir + "folder"));
        m_settings.reset(new SettingsFile(NameOf() == Name::Catalogue ? "Language=87\n" : "Language=56\n"));
        WriteFile(m_programDir + "Updater", "installed updater");
        MakeExecutable(m_programDir + "Updater");
        if (NameOf() == Name::Catalogue)
        {
            ASSERT_TRUE(wxFileName::Mkdir(m_programDir + "de_DE"));
        }
        // The script runs only for a new copy that is there to install.
        if (NameOf() == Name::InstallingCopy || NameOf() == Name::Script)
        {
            WriteFile(m_programDir + "Updater.new", kStub);
            MakeExecutable(m_programDir + "Updater.new");
        }
    }

    void TearDown() override
    {
        m_fifo.reset();
        m_settings.reset();
        testsupport::RemoveDirTree(m_programDir);
        testsupport::RemoveDirTree(m_outsideDir);
    }

    static Name NameOf() { return std::get<0>(GetParam()); }
    static Thing ThingOf() { return std::get<1>(GetParam()); }

    // Where the name stands, and as the log names it.
    wxString Path() const
    {
        return NameOf() == Name::Settings ? CUpdaterSettings::UserFileName() : m_programDir + Shown();
    }
    wxString Shown() const
    {
        switch (NameOf())
        {
        case Name::Settings: return CUpdaterSettings::UserFileName();
        case Name::NewCopy: return "Updater.new";
        case Name::InstallingCopy: return "Updater1";
        case Name::Script: return "batch.sh";
        case Name::Catalogue: return "de_DE/updater.mo";
        }
        return wxString();
    }

    // The file outside the folder: what would take effect if it were followed.
    void WriteOutsideFile()
    {
        if (NameOf() == Name::Settings)
        {
            WriteFile(OutsideFile(), "[settings]\nConnectTries=7\n");
        }
        else if (NameOf() == Name::Catalogue)
        {
            ASSERT_TRUE(wxCopyFile(VANDELOR_BIN_DIR "/de_DE/updater.mo", OutsideFile()));
        }
        else
        {
            WriteFile(OutsideFile(), wxString(kStub).Left(10) + "echo ran > '" + m_outsideDir + "ran.txt'\n");
            MakeExecutable(OutsideFile());
        }
        m_outsideBytes = testsupport::ReadFileBytes(OutsideFile());
    }
    wxString OutsideFile() const { return m_outsideDir + "outside"; }

    void Leave()
    {
        const wxString path = Path();
        if (wxFileExists(path))
            wxRemoveFile(path);
        WriteOutsideFile();
        switch (ThingOf())
        {
        case Thing::NamedPipe:
            // The script was written in place: a writer would wait there for a reader.
            m_fifo.reset(new WatchedFifo(path, NameOf() == Name::Script ? WatchedFifo::End::Writing
                                                                        : WatchedFifo::End::Reading));
            ASSERT_TRUE(m_fifo->IsMade());
            break;
        case Thing::Folder: ASSERT_TRUE(wxFileName::Mkdir(path)); break;
        case Thing::LinkToAFolder: Link(m_outsideDir + "folder", path); break;
        case Thing::LinkToDevZero: Link("/dev/zero", path); break;
        case Thing::LinkToAFileOutside: Link(OutsideFile(), path); break;
        case Thing::BlockDevice: ASSERT_TRUE(MakeBlockDevice(path)) << "no block device can be made or found"; break;
        }
    }

    static void Link(const wxString& to, const wxString& path) { ASSERT_EQ(0, symlink(to.fn_str(), path.fn_str())); }

    bool IsLink() const
    {
        struct stat status;
        return lstat(Path().fn_str(), &status) == 0 && S_ISLNK(status.st_mode);
    }

    // The reason the start gives, or nothing where what stands there is used or replaced.
    wxString ExpectedReason(bool link) const
    {
        if (NameOf() == Name::Script)
            return ThingOf() == Thing::Folder ? "The file is a folder, not a regular file." : "";
        if (link && NameOf() != Name::Settings)
            return "The file is a symbolic link, which the updater does not follow.";
        switch (ThingOf())
        {
        case Thing::NamedPipe: return "The file is a named pipe (FIFO), not a regular file.";
        case Thing::Folder:
        case Thing::LinkToAFolder: return "The file is a folder, not a regular file.";
        case Thing::LinkToDevZero:
        case Thing::BlockDevice: return "The file is a device, not a regular file.";
        case Thing::LinkToAFileOutside: return "";
        }
        return "";
    }

    wxString m_programDir;
    wxString m_outsideDir;
    std::string m_outsideBytes;
    std::unique_ptr<SettingsFile> m_settings;
    std::unique_ptr<WatchedFifo> m_fifo;
};

void PrintTo(const std::tuple<Name, Thing>& param, std::ostream* out)
{
    *out << kNames[static_cast<int>(std::get<0>(param))] << "/" << kThings[static_cast<int>(std::get<1>(param))];
}
}

TEST_P(OwnFileTest, OnlyARegularFileIsUsedAndAnythingElseIsToldOnce)
{
    Leave();
    const bool link = IsLink();
    const wxString reason = ExpectedReason(link);
    const bool scriptRuns = NameOf() == Name::Script && ThingOf() != Thing::Folder;

    // Nothing holds the start: far below any wait for a writer or an endless read.
    const wxStopWatch starting;
    TestableStart start(m_programDir + "Updater");
    EXPECT_EQ(scriptRuns ? CSelfReplacement::ScriptStarted : CSelfReplacement::ShowDialog, start.Run());
    std::unique_ptr<TestableUpdateDlg> dialog(static_cast<TestableUpdateDlg*>(start.CreateDialog()));
    EXPECT_LT(starting.Time(), 10000);

    const wxString log = dialog->m_logText->GetValue();
    if (reason.empty())
        EXPECT_TRUE(log.empty()) << log;
    else
    {
        EXPECT_EQ(1, LinesEndingWith(log, Shown() + ": " + reason)) << log;
        EXPECT_EQ(1, log.Freq('\n')) << log;
    }
    // Nothing outside was run, written or taken in.
    EXPECT_EQ(m_outsideBytes, testsupport::ReadFileBytes(OutsideFile()));
    EXPECT_EQ((std::vector<wxString>{"folder", "outside"}), FolderEntries(m_outsideDir));
    EXPECT_TRUE(FolderEntries(m_outsideDir + "folder").empty());
    EXPECT_FALSE(m_fifo && m_fifo->WasOpened());
    if (NameOf() == Name::Settings)
    {
        EXPECT_EQ(ThingOf() == Thing::LinkToAFileOutside ? 7 : 80, start.Settings().ConnectTries());
    }
    if (NameOf() == Name::Catalogue)
    {
        EXPECT_EQ("Local Files", wxString(_("Local Files")));
    }
    if (scriptRuns)
    {
        // The script, not what stood under its name, ran: the new copy started as the installing copy.
        EXPECT_TRUE(WaitUntil(
            [&] { return wxFileExists(m_programDir + "started.txt") && !wxFileExists(m_programDir + "batch.sh"); },
            10000));
        EXPECT_EQ("./Updater1\n", ReadFile(m_programDir + "started.txt"));
    }
    else
    {
        // The start went on to the dialog; what stood under the name stays, and no copy started.
        EXPECT_TRUE(wxFileName::Exists(Path(), wxFILE_EXISTS_ANY | wxFILE_EXISTS_NO_FOLLOW));
        EXPECT_FALSE(wxFileExists(m_programDir + "started.txt"));
        EXPECT_FALSE(wxFileExists(m_programDir + "batch.sh"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    EachNameEachThing, OwnFileTest,
    ::testing::Combine(::testing::Values(Name::Settings, Name::NewCopy, Name::InstallingCopy, Name::Script,
                                         Name::Catalogue),
                       ::testing::Values(Thing::NamedPipe, Thing::Folder, Thing::LinkToAFolder, Thing::LinkToDevZero,
                                         Thing::LinkToAFileOutside, Thing::BlockDevice)),
    [](const ::testing::TestParamInfo<std::tuple<Name, Thing>>& info) {
        return std::string(kNames[static_cast<int>(std::get<0>(info.param))]) + "_" +
               kThings[static_cast<int>(std::get<1>(info.param))];
    });
