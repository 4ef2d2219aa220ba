// A saved project file replaces the old one as a whole and keeps who may
// read and write it, also where a symbolic link leads to it; a file nobody
// may write is not replaced.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "ModelTestSupport.h"
#include "Project.h"

#include <wx/log.h>

namespace
{
namespace fs = std::filesystem;

std::string Octal(mode_t mode)
{
    char text[16];
    std::snprintf(text, sizeof(text), "0%o", static_cast<unsigned>(mode));
    return text;
}

// The file's permission bits; empty when there is no file.
std::string ModeOf(const wxString& path)
{
    struct stat info;
    return stat(path.fn_str(), &info) == 0 ? Octal(info.st_mode & 07777) : std::string();
}

// Umask 022 as on most systems: a file made afresh is 0644, so each mode
// here shows whether the old file's mode was carried over.
class ReplacedFileMode : public ::testing::TestWithParam<mode_t>
{
protected:
    void SetUp() override { m_oldMask = umask(022); }
    void TearDown() override { umask(m_oldMask); }

    static bool SaveTitled(const wxString& path, const char* title)
    {
        CProject project;
        project.Title = title;
        wxString why;
        const bool saved = project.Save(path, why);
        EXPECT_TRUE(saved) << why;
        return saved;
    }

    TempFolder m_folder;
    mode_t m_oldMask = 0;
};

TEST_P(ReplacedFileMode, IsKeptByTheSave)
{
    const wxString path = m_folder.Path() + "/kept.vdr";
    ASSERT_TRUE(SaveTitled(path, "old"));
    ASSERT_EQ(chmod(path.fn_str(), GetParam()), 0);
    ASSERT_TRUE(SaveTitled(path, "new"));
    EXPECT_EQ(ModeOf(path), Octal(GetParam()));
    CProject stored;
    ASSERT_TRUE(stored.Load(path));
    EXPECT_EQ(stored.Title, "new") << "the file was replaced";
}

TEST_P(ReplacedFileMode, IsKeptWhereALinkLeads)
{
    const wxString target = m_folder.Path() + "/target.vdr";
    const wxString link = m_folder.Path() + "/link.vdr";
    ASSERT_TRUE(SaveTitled(target, "old"));
    ASSERT_EQ(chmod(target.fn_str(), GetParam()), 0);
    fs::create_symlink("target.vdr", std::string(link.fn_str()));
    ASSERT_TRUE(SaveTitled(link, "new"));
    EXPECT_EQ(ModeOf(target), Octal(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Model, ReplacedFileMode, ::testing::Values(0600, 0640, 0660, 0664),
                         [](const ::testing::TestParamInfo<mode_t>& info) { return "Mode" + Octal(info.param); });

std::string BytesOf(const wxString& path)
{
    std::ifstream in(std::string(path.fn_str()), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct ReadOnlyCase
{
    mode_t mode;
    bool throughLink;
};

void PrintTo(const ReadOnlyCase& c, std::ostream* out)
{
    *out << Octal(c.mode) << (c.throughLink ? " through a link" : "");
}

// Runs as the tests do in CI, as the superuser, whom the system lets write
// any file: a file that grants nobody writing is still kept.
class ReadOnlyTarget : public ::testing::TestWithParam<ReadOnlyCase>
{
protected:
    TempFolder m_folder;
};

TEST_P(ReadOnlyTarget, IsKeptByteForByteAndTheSaveSaysWhy)
{
    const wxString target = m_folder.Path() + "/kept.vdr";
    CProject old;
    old.Title = "old";
    old.AddLine("2020-01-01", 10);
    ASSERT_TRUE(old.Save(target));
    ASSERT_EQ(chmod(target.fn_str(), GetParam().mode), 0);
    const std::string before = BytesOf(target);
    const wxString path = GetParam().throughLink ? m_folder.Path() + "/link.vdr" : target;
    if (GetParam().throughLink)
        fs::create_symlink("kept.vdr", std::string(path.fn_str()));

    CProject project;
    project.Title = "new";
    wxString why;
    EXPECT_FALSE(project.Save(path, why));
    EXPECT_EQ(why, wxString("The system reports: ") + wxSysErrorMsgStr(EACCES) + ".");
    EXPECT_EQ(BytesOf(target), before);
    EXPECT_EQ(ModeOf(target), Octal(GetParam().mode));
    EXPECT_EQ(fs::is_symlink(fs::symlink_status(std::string(path.fn_str()))), GetParam().throughLink);
    const auto entries = std::distance(fs::directory_iterator(std::string(m_folder.Path().fn_str())),
                                       fs::directory_iterator());
    EXPECT_EQ(entries, GetParam().throughLink ? 2 : 1) << "nothing is left beside it";
}

INSTANTIATE_TEST_SUITE_P(Model, ReadOnlyTarget,
                         ::testing::Values(ReadOnlyCase{0444, false}, ReadOnlyCase{0444, true},
                                           ReadOnlyCase{0400, false}, ReadOnlyCase{0555, true},
                                           ReadOnlyCase{0000, false}),
                         [](const ::testing::TestParamInfo<ReadOnlyCase>& info) {
                             return "Mode" + Octal(info.param.mode) + (info.param.throughLink ? "ThroughLink" : "");
                         });

// One write bit is enough for the superuser: the file is replaced as before.
TEST(WritableTarget, WithOnlyTheGroupsWriteBitIsReplacedByTheSuperuser)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only the superuser may write a file whose owner may not";
    TempFolder folder;
    const wxString path = folder.Path() + "/group.vdr";
    ASSERT_TRUE(CProject().Save(path));
    ASSERT_EQ(chmod(path.fn_str(), 0464), 0);
    CProject project;
    project.Title = "new";
    wxString why;
    EXPECT_TRUE(project.Save(path, why)) << why;
    EXPECT_EQ(ModeOf(path), "0464");
}
}

namespace
{
// A name of the most bytes a name may have is saved, and replaced again: the
// temporary file beside it needs a name of its own that fits too.
TEST(LongestName, IsSavedAndReplacedLeavingNothingBeside)
{
    // 255 bytes, 254 bytes in two-byte letters, and 256 bytes, which no
    // file system here takes.
    for (const wxString& name : {wxString('W', 251) + ".vdr", wxString(wxUniChar(0xF6), 125) + ".vdr",
                                 wxString('W', 252) + ".vdr"})
    {
        SCOPED_TRACE(name.length());
        TempFolder folder;
        const wxString path = folder.Path() + "/" + name;
        const bool fits = name.utf8_str().length() <= 255;
        for (const char* title : {"first", "second"})
        {
            CProject project;
            project.Title = title;
            wxString why;
            EXPECT_EQ(project.Save(path, why), fits) << why;
        }
        CProject stored;
        wxString why;
        EXPECT_EQ(stored.Load(path, why), fits) << why;
        if (fits)
        {
            EXPECT_EQ(stored.Title, "second");
        }
        const auto entries = std::distance(fs::directory_iterator(std::string(folder.Path().fn_str())),
                                           fs::directory_iterator());
        EXPECT_EQ(entries, fits ? 1 : 0) << "nothing is left beside it";
    }
}
}
