// Why a project file is refused, in the words the user reads; the byte
// limit; the percentage as the file keeps it; saves through symbolic links;
// and the stamp that tells a file another program saved meanwhile.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include <wx/ffile.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/log.h>

#include "FileStamp.h"
#include "ModelTestSupport.h"
#include "Project.h"
#include "ProjectNumbers.h"

namespace
{
namespace fs = std::filesystem;

void WriteBytes(const wxString& path, const std::string& bytes)
{
    wxFFile file(path, "wb");
    file.Write(bytes.data(), bytes.size());
}

const char kHead[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vandelor>\n  <Project Title=\"t\">\n";
const char kTail[] = "  </Project>\n</vandelor>\n";

// A project file whose fourth line is the given element.
std::string WithLine(const std::string& element)
{
    return kHead + ("    " + element + "\n") + kTail;
}

std::string Nested(int depth)
{
    std::string text = "<vandelor><Project>";
    for (int level = 2; level < depth; ++level)
        text += "<g>";
    for (int level = 2; level < depth; ++level)
        text += "</g>";
    return text + "</Project></vandelor>";
}

wxString SystemSays(int code)
{
    return "The system reports: " + wxSysErrorMsgStr(code) + ".";
}

struct RefusedCase
{
    const char* name;
    std::string bytes;
    wxString reason;
};

class RefusedFile : public ::testing::TestWithParam<RefusedCase>
{
protected:
    TempFolder m_folder;
};

TEST_P(RefusedFile, NamesTheReasonAndKeepsTheDefaults)
{
    const wxString path = m_folder.Path() + "/refused.vdr";
    WriteBytes(path, GetParam().bytes);
    CProject project;
    project.Title = "before";
    wxString why;
    EXPECT_FALSE(project.Load(path, why));
    EXPECT_EQ(why, GetParam().reason);
    EXPECT_EQ(project.Title, "noname");
    EXPECT_TRUE(project.Values.IsEmpty());
    EXPECT_TRUE(project.Events.IsEmpty());
}

const wxString kBoundRule = "; values and percentages must lie between -1000000000000000 and 1000000000000000.";

INSTANTIATE_TEST_SUITE_P(Model, RefusedFile, ::testing::Values(
    RefusedCase{"Text", "Date;Value\n2024-01-01;3\n", "The file is not a project file."},
    RefusedCase{"Empty", "", "The file is not a project file."},
    RefusedCase{"RootWithoutProject", "<vandelor/>", "The file is not a project file."},
    RefusedCase{"CutShort", std::string(kHead) + "    <line Value=\"1\"/>\n", "The file is damaged near line 5."},
    RefusedCase{"BadTag", WithLine("<line Value=\"1\"></event>"), "The file is damaged near line 4."},
    RefusedCase{"NestedTooDeeply", Nested(33), "The file is nested too deeply: more than 32 levels."},
    RefusedCase{"NestedToTheBound", Nested(32) + "x", "The file is damaged near line 1."},
    RefusedCase{"DocumentType", "<!DOCTYPE vandelor [<!ENTITY e \"x\">]><vandelor><Project Title=\"&e;\"/></vandelor>",
                "The file holds a document type or entities, which a project file never has."},
    RefusedCase{"Utf16", std::string("\xff\xfe<\0v\0/\0>\0", 10), "The file is written in UTF-16; a project file is UTF-8."},
    RefusedCase{"NulByte", std::string("<vandelor><Project Title=\"a\0b\"/></vandelor>", 41),
                "The file holds NUL bytes, which a project file never has."},
    RefusedCase{"NanValue", WithLine("<line Date=\"2024-01-01\" Value=\"nan\"/>"),
                "Line 4 holds a number that is not finite: \"nan\"."},
    RefusedCase{"InfiniteValue", WithLine("<line Value=\"-inf\"/>"),
                "Line 4 holds a number that is not finite: \"-inf\"."},
    RefusedCase{"ValueTooLargeForADouble", WithLine("<line Value=\"1e309\"/>"),
                "Line 4 holds a number that is not finite: \"1e309\"."},
    RefusedCase{"LongDigitsTooLargeForADouble", WithLine("<line Value=\"" + std::string(400, '9') + ".5\"/>"),
                "Line 4 holds a number that is not finite: \"" + std::string(400, '9') + ".5\"."},
    RefusedCase{"NanPercentage", WithLine("<event TrendBase=\"NaN\"/>"),
                "Line 4 holds a number that is not finite: \"NaN\"."},
    RefusedCase{"ValueBeyondTheBound", WithLine("<line Value=\"1000000000000000.5\"/>"),
                "Line 4 holds the number 1000000000000000.5" + kBoundRule},
    RefusedCase{"NegativeValueBeyondTheBound", WithLine("<line Value=\"-2e15\"/>"),
                "Line 4 holds the number -2e15" + kBoundRule},
    RefusedCase{"PercentageBeyondTheBound", WithLine("<event TrendBase=\"1e16\"/>"),
                "Line 4 holds the number 1e16" + kBoundRule}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

TEST(RefusedFiles, ThatCannotBeReadSayWhatTheSystemSays)
{
    TempFolder folder;
    CProject project;
    wxString why;
    EXPECT_FALSE(project.Load(folder.Path() + "/missing.vdr", why));
    EXPECT_EQ(why, "The file cannot be read. " + SystemSays(ENOENT));
    EXPECT_FALSE(project.Load(folder.Path(), why));
    EXPECT_EQ(why, "The file cannot be read. " + SystemSays(EISDIR));
}

TEST(ProjectNumbersInFiles, AtTheBoundAndTinyNumbersLoad)
{
    TempFolder folder;
    const wxString path = folder.Path() + "/edge.vdr";
    WriteBytes(path, std::string(kHead) + "    <line Value=\"-1e15\"/>\n    <line Value=\"1e-400\"/>\n"
                         "    <event TrendBase=\"1e15\"/>\n" + kTail);
    CProject project;
    wxString why;
    ASSERT_TRUE(project.Load(path, why)) << why;
    EXPECT_EQ(project.Values[0].Value, -ProjectNumbers::kMaxMagnitude);
    EXPECT_EQ(project.Values[1].Value, 0.0);
    EXPECT_EQ(project.Events[0].TrendBase, ProjectNumbers::kMaxMagnitude);
}

// The file keeps a percentage to one decimal; one with more is taken as the
// program shows it, so load, save and reload give one number.
TEST(ProjectNumbersInFiles, APercentageIsTakenAsTheFileKeepsIt)
{
    TempFolder folder;
    const wxString path = folder.Path() + "/percent.vdr";
    WriteBytes(path, WithLine("<event TrendBase=\"5.26\"/>"));
    CProject project;
    ASSERT_TRUE(project.Load(path));
    EXPECT_EQ(project.Events[0].TrendBase, 5.3);
    ASSERT_TRUE(project.Save(path));
    CProject reloaded;
    ASSERT_TRUE(reloaded.Load(path));
    EXPECT_EQ(reloaded.Events[0].TrendBase, project.Events[0].TrendBase);
}

// The largest file read is read, one byte more is not: spaces between the
// elements make up the size.
TEST(ProjectFileLimit, AFileOfExactlyTheLimitLoadsAndOneByteMoreIsRefused)
{
    TempFolder folder;
    const wxString path = folder.Path() + "/limit.vdr";
    const std::string head = "<vandelor><Project Title=\"limit\">";
    const std::string tail = "</Project></vandelor>";
    std::string bytes = head + std::string(CProject::MaxFileBytes() - head.size() - tail.size(), ' ') + tail;
    ASSERT_EQ(bytes.size(), CProject::MaxFileBytes());
    WriteBytes(path, bytes);
    CProject project;
    wxString why;
    EXPECT_TRUE(project.Load(path, why)) << why;
    EXPECT_EQ(project.Title, "limit");

    bytes.insert(head.size(), " ");
    WriteBytes(path, bytes);
    EXPECT_FALSE(project.Load(path, why));
    EXPECT_EQ(why, "The file is larger than 64 MB, the most a project file may hold.");
}

class SaveThroughLink : public ::testing::Test
{
protected:
    wxString PathOf(const char* name) const { return m_folder.Path() + "/" + name; }

    static bool IsLink(const wxString& path) { return fs::is_symlink(fs::symlink_status(std::string(path.fn_str()))); }

    static void Link(const std::string& target, const wxString& link)
    {
        fs::create_symlink(target, std::string(link.fn_str()));
    }

    static CProject Titled(const char* title)
    {
        CProject project;
        project.Title = title;
        return project;
    }

    static wxString TitleIn(const wxString& path)
    {
        CProject stored;
        return stored.Load(path) ? stored.Title : wxString("(no project)");
    }

    TempFolder m_folder;
};

TEST_F(SaveThroughLink, WritesTheFileTheLinkPointsToAndKeepsTheLink)
{
    ASSERT_TRUE(wxMkdir(PathOf("real")));
    ASSERT_TRUE(Titled("old").Save(PathOf("real/plan.vdr")));
    // A relative link, and a link to that link.
    Link("real/plan.vdr", PathOf("plan.vdr"));
    Link(std::string(PathOf("plan.vdr").fn_str()), PathOf("chain.vdr"));

    for (const char* saved : {"plan.vdr", "chain.vdr"})
    {
        SCOPED_TRACE(saved);
        wxString why;
        ASSERT_TRUE(Titled(saved).Save(PathOf(saved), why)) << why;
        EXPECT_TRUE(IsLink(PathOf("plan.vdr")));
        EXPECT_TRUE(IsLink(PathOf("chain.vdr")));
        EXPECT_EQ(TitleIn(PathOf("real/plan.vdr")), saved);
    }
    wxArrayString files;
    wxDir::GetAllFiles(PathOf("real"), &files, wxString(), wxDIR_FILES | wxDIR_HIDDEN);
    EXPECT_EQ(files.size(), 1u) << "nothing left beside the target";
}

TEST_F(SaveThroughLink, ALinkToNothingIsRefusedAndNamed)
{
    Link("gone/plan.vdr", PathOf("plan.vdr"));
    wxString why;
    EXPECT_FALSE(Titled("new").Save(PathOf("plan.vdr"), why));
    EXPECT_EQ(why, "\"" + PathOf("plan.vdr") + "\" is a symbolic link to \"" + PathOf("gone/plan.vdr") +
                       "\", which does not exist.");
    EXPECT_TRUE(IsLink(PathOf("plan.vdr")));
    EXPECT_FALSE(wxDirExists(PathOf("gone")));
}

TEST_F(SaveThroughLink, AFailedSaveSaysWhatTheSystemSays)
{
    ASSERT_TRUE(wxMkdir(PathOf("taken.vdr")));
    wxString why;
    EXPECT_FALSE(Titled("new").Save(PathOf("taken.vdr"), why));
    EXPECT_EQ(why, SystemSays(EISDIR));
    EXPECT_FALSE(Titled("new").Save(PathOf("none/plan.vdr"), why));
    EXPECT_EQ(why, SystemSays(ENOENT));
}

class FileStampTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_path = m_folder.Path() + "/stamped.vdr";
        WriteBytes(m_path, "first bytes");
        m_stamp = CFileStamp::Of(m_path);
        ASSERT_TRUE(m_stamp.IsSet());
    }

    fs::path Native() const { return fs::path(std::string(m_path.fn_str())); }

    TempFolder m_folder;
    wxString m_path;
    CFileStamp m_stamp;
};

TEST_F(FileStampTest, AnUntouchedFileHasNotChanged)
{
    EXPECT_FALSE(m_stamp.ChangedAt(m_path));
    EXPECT_FALSE(CFileStamp().ChangedAt(m_path)) << "no stamp, nothing to compare";
}

TEST_F(FileStampTest, AnotherSaveIsSeenByTimeSizeOrBytes)
{
    const fs::file_time_type time = fs::last_write_time(Native());
    const struct
    {
        const char* name;
        std::string bytes;
        bool keepTime;
    } saves[] = {{"longer", "first bytes and more", true},
                 {"same bytes, later", "first bytes", false},
                 // A file system with coarse times shows a quick second save so.
                 {"same size and time", "other bytes", true}};
    for (const auto& save : saves)
    {
        SCOPED_TRACE(save.name);
        WriteBytes(m_path, save.bytes);
        fs::last_write_time(Native(), save.keepTime ? time : time + std::chrono::seconds(1));
        EXPECT_TRUE(m_stamp.ChangedAt(m_path));
    }
}

TEST_F(FileStampTest, AFileThatIsGoneHoldsNothingToLose)
{
    ASSERT_TRUE(wxRemoveFile(m_path));
    EXPECT_FALSE(m_stamp.ChangedAt(m_path));
}
}
