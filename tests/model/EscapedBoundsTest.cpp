// A text that keeps the file's bounds only while its quotes or '>' stand
// raw: Save writes them escaped, four to six bytes each. A project holding
// such a text is never saved over a file that opens (the file itself is
// refused when opened: RefusedFile's EscapedSample cases), and at the
// bound a tag's text opens and saves, one byte more is refused at both.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include <wx/dir.h>

#include "EscapedSampleTexts.h"
#include "ModelTestSupport.h"
#include "Project.h"
#include "TestSupport.h"

namespace
{
class EscapedBounds : public ::testing::TestWithParam<escapedsample::Case>
{
protected:
    size_t FilesInFolder() const
    {
        wxArrayString files;
        return wxDir::GetAllFiles(m_folder.Path(), &files, wxString(), wxDIR_FILES | wxDIR_HIDDEN);
    }

    TempFolder m_folder;
    const wxString m_path = m_folder.Path() + "/kept.vdr";
};

TEST_P(EscapedBounds, SaveIsRefusedAndKeepsTheFileThere)
{
    testsupport::WriteFileBytes(m_path, escapedsample::SampleBytes());
    const std::string before = testsupport::ReadFileBytes(m_path);
    CProject project;
    ASSERT_TRUE(project.Load(m_path));
    GetParam().set(project);

    wxString why;
    EXPECT_FALSE(project.Save(m_path, why));
    EXPECT_EQ(why, GetParam().reason);
    EXPECT_TRUE(testsupport::ReadFileBytes(m_path) == before) << "the file that opens was replaced";
    EXPECT_EQ(FilesInFolder(), 1u) << "a temporary file was left in the folder";
}

INSTANTIATE_TEST_SUITE_P(Model, EscapedBounds,
                         ::testing::ValuesIn(escapedsample::Cases(), escapedsample::Cases() + escapedsample::kCases),
                         [](const ::testing::TestParamInfo<escapedsample::Case>& info) { return info.param.name; });

// The sample's Project tag as Save writes it, with a unit that makes it as
// long as a tag may be, and one byte longer: the unit made of a character
// that Save writes escaped or in more than one byte, as far as it goes,
// and letters for the rest.
struct FillCase
{
    const char* name;
    wxUniChar ch;
    const char* inFile;  // how a file may hold it
    size_t written;      // bytes Save writes for it
};

void PrintTo(const FillCase& c, std::ostream* out)
{
    *out << c.name;
}

class ProjectTagBound : public ::testing::TestWithParam<FillCase>
{
protected:
    // The length of the saved Project tag with an empty unit.
    size_t TagWithoutUnit()
    {
        CProject project;
        EXPECT_TRUE(project.Load(m_sample));
        project.Unit.clear();
        EXPECT_TRUE(project.Save(m_path));
        const std::string bytes = testsupport::ReadFileBytes(m_path);
        const size_t begin = bytes.find("<Project");
        return bytes.find('>', begin) + 1 - begin;
    }

    // A unit that takes room bytes in the saved tag, and the same as the
    // file holds it.
    static wxString UnitFor(size_t room, std::string& inFile)
    {
        const FillCase& fill = GetParam();
        inFile.clear();
        for (size_t i = 0; i < room / fill.written; ++i)
            inFile += fill.inFile;
        inFile += std::string(room % fill.written, 'a');
        return wxString(fill.ch, room / fill.written) + wxString('a', room % fill.written);
    }

    TempFolder m_folder;
    const wxString m_sample = wxString(VANDELOR_SOURCE_DIR) + "/vandelor/samples/Sample1.vdr";
    const wxString m_path = m_folder.Path() + "/edge.vdr";
};

TEST_P(ProjectTagBound, ATagOfExactlyTheBoundOpensAndSavesAndOneByteMoreIsRefused)
{
    const size_t bound = CProject::FileMarkup().tagBytes;
    ASSERT_EQ(bound, 400000u);
    std::string inFile;
    const wxString unit = UnitFor(bound - TagWithoutUnit(), inFile);

    // As the file holds it, within the bound; as saved, at it.
    testsupport::WriteFileBytes(m_path, escapedsample::Replaced("Unit=\"Euro\"", "Unit=\"" + inFile + "\""));
    CProject project;
    wxString why;
    ASSERT_TRUE(project.Load(m_path, why)) << why;
    EXPECT_TRUE(project.Unit == unit);
    ASSERT_TRUE(project.Save(m_path, why)) << why;
    const std::string saved = testsupport::ReadFileBytes(m_path);
    const size_t begin = saved.find("<Project");
    EXPECT_EQ(saved.find('>', begin) + 1 - begin, bound) << "the escaped unit holds no '>'";
    CProject reopened;
    ASSERT_TRUE(reopened.Load(m_path, why)) << why;
    EXPECT_TRUE(reopened.Unit == unit);

    // A file that holds the character as long as Save writes it breaks
    // the bound itself, and is refused by its line.
    testsupport::WriteFileBytes(m_path, escapedsample::Replaced("Unit=\"Euro\"", "Unit=\"" + inFile + "a\""));
    EXPECT_FALSE(reopened.Load(m_path, why));
    if (std::strlen(GetParam().inFile) < GetParam().written)
    {
        EXPECT_EQ(why, escapedsample::TagTooLong("the unit"));
    }

    testsupport::WriteFileBytes(m_path, saved);
    project.Unit += "a";
    EXPECT_FALSE(project.Save(m_path, why));
    EXPECT_EQ(why, escapedsample::TagTooLong("the unit"));
    EXPECT_TRUE(testsupport::ReadFileBytes(m_path) == saved);
}

INSTANTIATE_TEST_SUITE_P(Model, ProjectTagBound,
                         ::testing::Values(FillCase{"RawGreaterThan", '>', ">", 4},
                                           FillCase{"Quote", '"', "&quot;", 6},
                                           FillCase{"Ampersand", '&', "&amp;", 5},
                                           FillCase{"Tab", '\t', "&#9;", 5},
                                           FillCase{"LineFeed", '\n', "&#10;", 5},
                                           FillCase{"CarriageReturn", '\r', "&#xD;", 5},
                                           FillCase{"TwoBytes", wxUniChar(0xE9), "\xC3\xA9", 2},
                                           FillCase{"ThreeBytes", wxUniChar(0x20AC), "\xE2\x82\xAC", 3},
                                           FillCase{"FourBytes", wxUniChar(0x1F600), "\xF0\x9F\x98\x80", 4}),
                         [](const ::testing::TestParamInfo<FillCase>& info) { return info.param.name; });
}
