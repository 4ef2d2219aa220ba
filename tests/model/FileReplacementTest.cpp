// A saved project file replaces the old one as a whole and keeps who may
// read and write it, also where a symbolic link leads to it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <sys/stat.h>

#include "ModelTestSupport.h"
#include "Project.h"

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
}
