// Putting downloaded files in place: whole or not at all, never through a
// link, never outside the program folder, execute bits only for programs.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include "FileInstaller.h"
#include "ProcessSetup.h"
#include "TestSupport.h"
#include "UpdaterSettings.h"
#include "UpdaterTestSupport.h"

using namespace updatertest;

namespace
{
mode_t ModeOf(const wxString& path)
{
    struct stat status;
    return lstat(path.fn_str(), &status) == 0 ? (status.st_mode & 07777) : 0;
}

bool IsLink(const wxString& path)
{
    struct stat status;
    return lstat(path.fn_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

// A program folder and a folder beside it that must never be written.
class Installing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dir = testsupport::MakeTempDir("updater-install") + "/";
        m_outside = testsupport::MakeTempDir("updater-outside") + "/";
        WriteFile(m_outside + "victim.txt", "outside");
        m_log.reset(new wxLogBuffer);
        m_previousLog = wxLog::SetActiveTarget(m_log.get());
    }
    void TearDown() override
    {
        wxLog::SetActiveTarget(m_previousLog);
        // The outside folder first: removing the program folder follows its links.
        testsupport::RemoveDirTree(m_outside);
        testsupport::RemoveDirTree(m_dir);
    }

    bool Install(const std::string& target, const wxString& content, bool program = false)
    {
        return CFileInstaller::Install(m_dir, target, Bytes(content), program);
    }
    wxString Logged() { return m_log->GetBuffer(); }

    wxString m_dir;
    wxString m_outside;
    std::unique_ptr<wxLogBuffer> m_log;
    wxLog* m_previousLog = nullptr;
};
}

TEST_F(Installing, ReplacesWholeAndMakesOnlyProgramsExecutable)
{
    WriteFile(m_dir + "data.txt", "old");
    ASSERT_TRUE(Install("data.txt", "new content"));
    EXPECT_EQ("new content", ReadFile(m_dir + "data.txt"));
    ASSERT_TRUE(Install("prog", "#!/bin/sh\n", true));
    EXPECT_TRUE(wxFileName::IsFileExecutable(m_dir + "prog"));
    ASSERT_TRUE(Install("new.txt", "data"));
    EXPECT_EQ(0, ModeOf(m_dir + "new.txt") & 0111);

    // A file that was executable keeps its mode only when it arrives as a verified program.
    WriteFile(m_dir + "tool", "old tool");
    chmod((m_dir + "tool").fn_str(), 04755);
    ASSERT_TRUE(Install("tool", "data now"));
    EXPECT_EQ(0644, ModeOf(m_dir + "tool"));
    EXPECT_EQ((std::vector<wxString>{"data.txt", "new.txt", "prog", "tool"}), FolderEntries(m_dir));
}

TEST_F(Installing, AMissingFolderIsNotMadeAndTheFailureIsLogged)
{
    EXPECT_FALSE(Install("no/such/folder.txt", "x"));
    EXPECT_TRUE(Logged().Contains("Cannot write file no/such/folder.txt")) << Logged();
    EXPECT_TRUE(FolderEntries(m_dir).empty());
}

// A folder link is followed only where it stays inside the program folder.
TEST_F(Installing, AFolderLinkMustNotLeadOutside)
{
    wxFileName::Mkdir(m_dir + "sub");
    ASSERT_EQ(0, symlink(m_outside.fn_str(), (m_dir + "away").fn_str()));
    ASSERT_EQ(0, symlink((m_dir + "sub").fn_str(), (m_dir + "alias").fn_str()));
    EXPECT_FALSE(Install("away/victim.txt", "written through"));
    EXPECT_FALSE(Install("away/new.txt", "written through"));
    EXPECT_EQ("outside", ReadFile(m_outside + "victim.txt"));
    EXPECT_EQ((std::vector<wxString>{"victim.txt"}), FolderEntries(m_outside));
    EXPECT_TRUE(Logged().Contains("Cannot write file away/new.txt: it lies outside the program folder"));

    ASSERT_TRUE(Install("alias/inside.txt", "inside"));
    EXPECT_EQ("inside", ReadFile(m_dir + "sub/inside.txt"));
}

TEST_F(Installing, ATargetThatIsALinkIsNeverWrittenThrough)
{
    ASSERT_EQ(0, symlink((m_outside + "victim.txt").fn_str(), (m_dir + "link.txt").fn_str()));
    ASSERT_EQ(0, symlink((m_outside + "absent").fn_str(), (m_dir + "dangling").fn_str()));
    wxFileName::Mkdir(m_dir + "folder");
    for (const char* target : {"link.txt", "dangling", "folder"})
    {
        EXPECT_FALSE(Install(target, "payload", true)) << target;
        EXPECT_TRUE(Logged().Contains(wxString("Cannot write file ") + target)) << target;
    }
    EXPECT_TRUE(IsLink(m_dir + "link.txt"));
    EXPECT_TRUE(IsLink(m_dir + "dangling"));
    EXPECT_EQ("outside", ReadFile(m_outside + "victim.txt"));
    EXPECT_EQ(0, ModeOf(m_outside + "victim.txt") & 0111);
    EXPECT_EQ((std::vector<wxString>{"victim.txt"}), FolderEntries(m_outside));
    EXPECT_EQ((std::vector<wxString>{"dangling", "folder", "link.txt"}), FolderEntries(m_dir));
}

// The checks run again right before the rename: what changed meanwhile is not written.
TEST_F(Installing, ALinkPlacedWhileDownloadingIsNotWrittenThrough)
{
    wxFileName::Mkdir(m_dir + "sub");
    struct Case
    {
        const char* name;
        std::string target;
        const char* writtenFolder;  // where the temporary file was made
        std::function<void()> swap;
    } const cases[] = {
        {"target becomes a link", "sub/file.txt", "sub",
         [&] { symlink((m_outside + "victim.txt").fn_str(), (m_dir + "sub/file.txt").fn_str()); }},
        {"folder becomes a link", "sub/file.txt", "old",
         [&] {
             wxRenameFile(m_dir + "sub", m_dir + "old");
             symlink(m_outside.fn_str(), (m_dir + "sub").fn_str());
         }},
    };
    for (const Case& c : cases)
    {
        {
            CFileInstaller installer(m_dir, c.target);
            ASSERT_TRUE(installer.Open()) << c.name;
            ASSERT_TRUE(installer.Write("payload", 7));
            c.swap();
            EXPECT_FALSE(installer.Commit(true)) << c.name;
        }
        EXPECT_EQ("outside", ReadFile(m_outside + "victim.txt")) << c.name;
        EXPECT_EQ((std::vector<wxString>{"victim.txt"}), FolderEntries(m_outside)) << c.name;
        for (const wxString& left : FolderEntries(m_dir + c.writtenFolder))
            EXPECT_EQ("file.txt", left) << c.name;  // the link at most, no temporary file
        // Links first: removing a tree follows links to folders.
        unlink((m_dir + "sub").fn_str());
        testsupport::RemoveDirTree(m_dir);
        wxFileName::Mkdir(m_dir + "sub", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    }
}

class FullDisk : public Installing, public ::testing::WithParamInterface<WriteBarrier::Kind>
{
};

// With the disk full or the folder read-only the old file stays whole, no
// temporary file remains, and the failure is logged.
TEST_P(FullDisk, TheOldFileStaysAndNothingHalfWrittenRemains)
{
    WriteFile(m_dir + "data.bin", "old content");
    const wxString large(wxUniChar('y'), 100000);
    bool installed = true;
    {
        const WriteBarrier barrier(m_dir, GetParam());
        installed = Install("data.bin", large);
    }
    EXPECT_FALSE(installed);
    EXPECT_EQ("old content", ReadFile(m_dir + "data.bin"));
    EXPECT_EQ((std::vector<wxString>{"data.bin"}), FolderEntries(m_dir));
    EXPECT_TRUE(Logged().Contains("Cannot write file data.bin: ")) << Logged();
}

INSTANTIATE_TEST_SUITE_P(Barriers, FullDisk,
                         ::testing::Values(WriteBarrier::ReadOnlyFolder, WriteBarrier::FileSizeLimit));

// The shipped process: a malformed settings file raises no assertion box, and
// a file-size limit makes a write fail instead of ending the process.
TEST(ProcessSetup, AssertionsOffAndFileSizeLimitsReportedAsWriteErrors)
{
    const SettingsFile settings("=1\nConnectTries=3\n[settings]\n[settings]\nTimeout=7\n");
    const wxString dir = testsupport::MakeTempDir("updater-process") + "/";
    const pid_t child = fork();
    if (child == 0)
    {
        CProcessSetup::Apply();
        wxLogNull quiet;
        rlimit limit{4096, RLIM_INFINITY};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &limit);
        const CUpdaterSettings read;
        const bool written = CFileInstaller::Install(dir, "big.bin", Bytes(wxString('z', 100000)), false);
        _exit(wxTheAssertHandler == nullptr && read.TimeoutSeconds() == 7 && !written ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(child, waitpid(child, &status, 0));
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(0, WEXITSTATUS(status));
    EXPECT_TRUE(FolderEntries(dir).empty());
    testsupport::RemoveDirTree(dir);
}
