// The shape of a project file, checked in the byte scan before the parse:
// at each bound a file still loads, one beyond is refused with the bound.
// Beyond them the parse took seconds to hours, or gigabytes: text between
// the tags, very long tags, many attributes, elements or lines.
#include <gtest/gtest.h>

#include <string>

#include <wx/ffile.h>

#include "ModelTestSupport.h"
#include "Project.h"
#include "ProjectLimits.h"
#include "TestSupport.h"

namespace
{
const char kHead[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vandelor>\n  <Project Title=\"t\">\n";
const char kTail[] = "  </Project>\n</vandelor>\n";

std::string Inside(const std::string& body)
{
    return kHead + body + kTail;
}

// A comment of exactly the given length, tag marks included.
std::string CommentOf(size_t bytes)
{
    return "<!--" + std::string(bytes - 7, 'c') + "-->";
}

std::string Repeated(const std::string& piece, size_t times)
{
    std::string text;
    text.reserve(piece.size() * times);
    for (size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

// A project element with the given number of attributes, one of them the title.
std::string WithAttributes(int attributes)
{
    std::string tag = "<vandelor>\n  <Project Title=\"a=b='c'\"";
    for (int i = 1; i < attributes; ++i)
        tag += " x" + std::to_string(i) + "='='";
    return tag + "/>\n</vandelor>\n";
}

struct ShapeCase
{
    const char* name;
    std::string atTheBound;
    std::string beyond;
    const char* reason;
};

class ProjectFileShape : public ::testing::TestWithParam<ShapeCase>
{
protected:
    bool Load(const std::string& bytes, wxString& why)
    {
        const wxString path = m_folder.Path() + "/shape.vdr";
        wxFFile(path, "wb").Write(bytes.data(), bytes.size());
        CProject project;
        return project.Load(path, why);
    }

    TempFolder m_folder;
};

TEST_P(ProjectFileShape, LoadsAtTheBoundAndIsRefusedBeyondIt)
{
    wxString why;
    EXPECT_TRUE(Load(GetParam().atTheBound, why)) << why;
    EXPECT_FALSE(Load(GetParam().beyond, why));
    EXPECT_EQ(why, GetParam().reason);
}

const size_t kMostElements = ProjectLimits::kMaxValues + ProjectLimits::kMaxEvents + 1000;

INSTANTIATE_TEST_SUITE_P(Model, ProjectFileShape, ::testing::Values(
    // Blanks of every kind between the tags, and a comment before the project.
    ShapeCase{"Text", "<!-- kept -->\n<vandelor>\r\n\n\t<Project Title=\"t\">  \r\n\r\n  </Project>\n</vandelor>\n",
              Inside("    a\n"), "Line 4 holds text between the tags, which a project file never has."},
    ShapeCase{"TextInTheRoot", "<vandelor>\n \n  <Project Title=\"t\"/>\n \n</vandelor>\n",
              "<vandelor>\n x\n  <Project Title=\"t\"/>\n</vandelor>\n",
              "Line 2 holds text between the tags, which a project file never has."},
    ShapeCase{"TextInTheRootAfterTheProject", "<vandelor>\n  <Project Title=\"t\"/>\n\t\n</vandelor>\n",
              "<vandelor>\n  <Project Title=\"t\"/>\n\tx\n</vandelor>\n",
              "Line 3 holds text between the tags, which a project file never has."},
    ShapeCase{"TextAfterATag", Inside("    <b/>\n"), Inside("    <b/>a\n"),
              "Line 4 holds text between the tags, which a project file never has."},
    ShapeCase{"CharacterData", Inside("    <!-- <![CDATA[ x ]]> -->\n"), Inside("    <![CDATA[ ]]>\n"),
              "Line 4 holds text between the tags, which a project file never has."},
    ShapeCase{"EntityAsText", Inside("    <b c=\"&amp;\"/>\n"), Inside("    &amp;\n"),
              "Line 4 holds text between the tags, which a project file never has."},
    ShapeCase{"TagLength", Inside(CommentOf(400000)), Inside(CommentOf(400001)),
              "Line 4 holds a tag longer than 400000 bytes, the longest a project file may hold."},
    ShapeCase{"UnendedTag", Inside("<b c=\"" + std::string(399000, 'x') + "\"/>"),
              kHead + ("<b c=\"" + std::string(400000, 'x')),
              "Line 4 holds a tag longer than 400000 bytes, the longest a project file may hold."},
    // Tags up to 16 KB do not count; longer ones hold 2 MB together.
    ShapeCase{"LongTagsTogether", Inside(Repeated(CommentOf(16384), 200) + Repeated(CommentOf(16385), 127)),
              Inside(Repeated(CommentOf(16385), 127) + "\n" + CommentOf(16385)),
              "Line 5 holds a tag longer than 16384 bytes, and such tags may hold at most 2097152 bytes together "
              "in a project file."},
    // 127 long tags holding 2097152 bytes, then one byte more.
    ShapeCase{"LongTagsToTheByte", Inside(Repeated(CommentOf(16513), 126) + CommentOf(16514)),
              Inside(Repeated(CommentOf(16513), 126) + CommentOf(16515)),
              "Line 4 holds a tag longer than 16384 bytes, and such tags may hold at most 2097152 bytes together "
              "in a project file."},
    ShapeCase{"Attributes", WithAttributes(32), WithAttributes(33),
              "Line 2 holds a tag with more than 32 attributes, the most a project file may hold in one tag."},
    // The declaration, root, project and comment count with the empty elements.
    ShapeCase{"Elements", Inside("<!---->" + Repeated("<b/>", kMostElements - 4)),
              Inside("<!---->" + Repeated("<b/>", kMostElements - 3)),
              "The file holds more than 102000 elements, the most a project file may hold."},
    ShapeCase{"Lines", Inside(Repeated("\n", 1000000 - 6) + "\r"), Inside(Repeated("\n", 1000000 - 6) + "\r\r"),
              "The file has more than 1000000 lines, the most a project file may have."},
    ShapeCase{"LineFeedsAlone", Inside(Repeated("\n", 1000000 - 5)), Inside(Repeated("\n", 1000000 - 4)),
              "The file has more than 1000000 lines, the most a project file may have."},
    // A carriage return that ends the file ends a line too.
    ShapeCase{"LinesEndingInACarriageReturn",
              kHead + Repeated("\n", 1000000 - 5) + "  </Project>\n</vandelor>\r",
              kHead + Repeated("\n", 1000000 - 4) + "  </Project>\n</vandelor>\r",
              "The file has more than 1000000 lines, the most a project file may have."}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

// The largest project the program takes, with the title, unit and every
// reason as long as their fields take, every character one the file
// escapes: it loads as saved. Longer reasons, as another program may write
// them, save and load until they hold more than the file may hold in long
// tags; then the save is refused and the file kept.
TEST(ProjectFileShapes, TheLargestProjectWithTheLongestTextsLoadsAsSaved)
{
    TempFolder folder;
    CProject saved;
    saved.Title = wxString('"', 255);
    saved.Unit = wxString('"', 20);
    saved.TrendLen = 100;
    saved.TrendVal = 1000;
    for (size_t i = 0; i < ProjectLimits::kMaxValues; ++i)
        saved.AddLine(wxString::Format("%04zu-01-01", 1000 + i % 9000), 1234.5);
    for (size_t i = 0; i < ProjectLimits::kMaxEvents; ++i)
    {
        CEventLines event;
        event.Title = wxString('"', ProjectLimits::kMaxReasonLength);
        saved.Events.Add(event);
    }
    const wxString path = folder.Path() + "/largest.vdr";
    ASSERT_TRUE(saved.Save(path));
    CProject loaded;
    wxString why;
    ASSERT_TRUE(loaded.Load(path, why)) << why;
    EXPECT_EQ(loaded.Title, saved.Title);
    EXPECT_EQ(loaded.Unit, saved.Unit);
    ASSERT_EQ(loaded.Values.GetCount(), ProjectLimits::kMaxValues);
    ASSERT_EQ(loaded.Events.GetCount(), ProjectLimits::kMaxEvents);
    EXPECT_EQ(loaded.Events.Last().Title, saved.Events.Last().Title);

    for (size_t i = 0; i < 5; ++i)
        saved.Events[i].Title = wxString('"', 65534);
    ASSERT_TRUE(saved.Save(path));
    ASSERT_TRUE(loaded.Load(path, why)) << why;
    EXPECT_EQ(loaded.Events[4].Title, saved.Events[4].Title);
    const std::string kept = testsupport::ReadFileBytes(path);
    saved.Events[5].Title = wxString('"', 65534);
    EXPECT_FALSE(saved.Save(path, why));
    EXPECT_EQ(why, "Written with their characters escaped, the events' reasons together make tags longer than "
                   "16384 bytes that hold more than 2097152 bytes, the most a project file may hold in such tags.");
    EXPECT_TRUE(testsupport::ReadFileBytes(path) == kept) << "the file that opens was replaced";
}
}
