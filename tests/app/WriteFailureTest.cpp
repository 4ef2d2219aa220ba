// The writers of user data under pressure: a full disk (a file-size limit
// makes the write fail half-way), a folder the user may not write, or a file
// of another user in a folder everyone may write. The old
// file stays as it was, nothing half-written is left, the failure is returned.
#include <gtest/gtest.h>

#include "Project.h"
#include "ScopedConfigHome.h"
#include "SettingsFile.h"
#include "TestSupport.h"

#include <cerrno>
#include <csignal>
#include <functional>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/fileconf.h>
#include <wx/log.h>

namespace
{
enum class Pressure
{
    DiskFull,
    ReadOnlyFolder,
    // The folder would let the file be renamed over; the file's mode does not.
    OthersFile
};

constexpr int kSucceeded = 0;
constexpr int kFailed = 1;

// Runs the write in a child process so the limits stay there. Root writes
// through any file mode, so there the child also drops to the user nobody.
int WriteUnder(Pressure pressure, const std::function<bool()>& write)
{
    fflush(nullptr);
    const pid_t child = fork();
    if (child == 0)
    {
        if (pressure == Pressure::DiskFull)
        {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{200, 200};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        else if (pressure != Pressure::DiskFull && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(3);
        _exit(write() ? kSucceeded : kFailed);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 2;
}

wxString ReadAll(const wxString& path)
{
    return wxString::FromUTF8(testsupport::ReadFileBytes(path));
}

wxArrayString FilesIn(const wxString& folder)
{
    wxArrayString files;
    wxDir::GetAllFiles(folder, &files, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
    return files;
}

// Makes the folder and its file read-only for the test, writable again after.
class ReadOnly
{
public:
    ReadOnly(const wxString& folder, const wxString& file) : m_folder(folder), m_file(file)
    {
        chmod(m_file.utf8_str(), 0444);
        chmod(m_folder.utf8_str(), 0555);
    }
    ~ReadOnly()
    {
        chmod(m_folder.utf8_str(), 0755);
        chmod(m_file.utf8_str(), 0644);
    }

private:
    wxString m_folder;
    wxString m_file;
};

// Sets up the pressure on the folder and its file until it ends.
std::unique_ptr<ReadOnly> Press(Pressure pressure, const wxString& folder, const wxString& file)
{
    if (pressure == Pressure::ReadOnlyFolder)
        return std::make_unique<ReadOnly>(folder, file);
    if (pressure != Pressure::OthersFile)
        return nullptr;
    // The superuser's file of mode 0644 for the user nobody; a user who runs
    // the test can only be kept from a file of their own by its mode.
    if (geteuid() == 0)
        chmod(folder.utf8_str(), 0777);
    else
        chmod(file.utf8_str(), 0444);
    return nullptr;
}

const char* const kOldSettings = "[settings]\nSizeWindow=800,600\nLanguage=57\n";

class SettingsAtExit : public ::testing::TestWithParam<Pressure>
{
protected:
    wxString Path() const { return m_home.ConfigDir() + "/vandelor.ini"; }

    ScopedConfigHome m_home;
};

TEST_P(SettingsAtExit, FailedWriteKeepsTheOldFile)
{
    m_home.WriteConfigFile("vandelor.ini", kOldSettings);
    std::unique_ptr<ReadOnly> readOnly;
    if (GetParam() == Pressure::ReadOnlyFolder)
        readOnly.reset(new ReadOnly(m_home.ConfigDir(), Path()));

    const int result = WriteUnder(GetParam(), [] {
        wxFileConfig* config = CSettingsFile::Open();
        CSettingsFile::WriteSizeWindow(*config, "1024,768");
        CSettingsFile::WritePerspective(*config, wxString('x', 4000));
        return CSettingsFile::Close(config);
    });
    readOnly.reset();

    EXPECT_EQ(result, kFailed);
    EXPECT_EQ(ReadAll(Path()), kOldSettings);
    const wxArrayString files = FilesIn(m_home.ConfigDir());
    EXPECT_EQ(files.size(), 1u) << "left behind: " << files.back();
}

INSTANTIATE_TEST_SUITE_P(Pressures, SettingsAtExit,
                         ::testing::Values(Pressure::DiskFull, Pressure::ReadOnlyFolder));

class ProjectSave : public ::testing::TestWithParam<Pressure>
{
protected:
    void SetUp() override { m_folder = testsupport::MakeTempDir("vandelor-save"); }
    void TearDown() override { testsupport::RemoveDirTree(m_folder); }

    wxString m_folder;
};

TEST_P(ProjectSave, FailedSaveKeepsTheOldFile)
{
    const wxString path = m_folder + "/sales.vdr";
    CProject project;
    project.AddLine("2020-01-01", 10);
    ASSERT_TRUE(project.Save(path));
    const wxString before = ReadAll(path);
    for (int i = 0; i < 500; ++i)
        project.AddLine("2021-01-01", i);
    std::unique_ptr<ReadOnly> readOnly = Press(GetParam(), m_folder, path);

    const int result = WriteUnder(GetParam(), [&] { return project.Save(path); });
    readOnly.reset();

    EXPECT_EQ(result, kFailed);
    EXPECT_EQ(ReadAll(path), before);
    const wxArrayString files = FilesIn(m_folder);
    EXPECT_EQ(files.size(), 1u) << "left behind: " << files.back();
}

// The child compares: the reason is a text of the running program.
TEST_P(ProjectSave, FailedSaveNamesTheCause)
{
    const wxString path = m_folder + "/sales.vdr";
    CProject project;
    ASSERT_TRUE(project.Save(path));
    for (int i = 0; i < 500; ++i)
        project.AddLine("2021-01-01", i);
    std::unique_ptr<ReadOnly> readOnly = Press(GetParam(), m_folder, path);
    // Over a size limit the system refuses with "File too large", in a
    // folder or over a file the user may not write with "Permission denied".
    const int cause = GetParam() == Pressure::DiskFull ? EFBIG : EACCES;

    const int result = WriteUnder(GetParam(), [&] {
        wxString why;
        return !project.Save(path, why) && why == wxString("The system reports: ") + wxSysErrorMsgStr(cause) + ".";
    });
    readOnly.reset();

    EXPECT_EQ(result, kSucceeded);
}

INSTANTIATE_TEST_SUITE_P(Pressures, ProjectSave,
                         ::testing::Values(Pressure::DiskFull, Pressure::ReadOnlyFolder, Pressure::OthersFile));
}
