// The shape of an update list, checked on its bytes before the parse: at
// each bound a list with one entry is read, one step beyond it is refused
// with the bound in the reason. Beyond them the parse took minutes to hours,
// or gigabytes: text between the tags, long tags and comments, many
// attributes, elements, instructions or lines.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>
#include <wx/filename.h>

#include "ListFile.h"
#include "ListShape.h"
#include "RegularFileBytes.h"
#include "MarkupShapes.h"
#include "TestSupport.h"
#include "UpdaterTestSupport.h"

namespace
{
using markupshapes::CommentOf;
using markupshapes::Repeated;
using markupshapes::TagWithAttributes;

const std::string kHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Update>\n";
const std::string kEntry = "<File source=\"files/a.dat\" target=\"a.dat\" date=\"20240301\"/>\n";
const std::string kTail = "</Update>\n";

// The body starts on line 4, after the one entry.
std::string WithOneEntry(const std::string& body)
{
    return kHead + kEntry + body + kTail;
}

std::string AttributeTagOf(size_t bytes)
{
    return "<Other note=\"" + std::string(bytes - 16, 'x') + "\"/>";
}

// Elements from the root down, both counted.
std::string Levels(int levels)
{
    return Repeated("<a>", levels - 1) + Repeated("</a>", levels - 1) + "\n";
}

// The declaration, the root and the entry count with the instructions.
std::string Nodes(size_t nodes)
{
    return Repeated("<?a?>", nodes - 3);
}

// The head, the entry and the end tag end in four line breaks.
std::string LineBreaks(size_t breaks, const char* last)
{
    return std::string(breaks - 5, '\n') + last;
}

// The line breaks after the root's end, so that the last one ends the list.
std::string EndingIn(size_t breaks, const char* last)
{
    return kHead + kEntry + kTail + LineBreaks(breaks, last);
}

std::string OneEntryOfSize(size_t bytes)
{
    return updatertest::ListOfSize(bytes, {"files/a.dat", "a.dat", "20240301"});
}

// The lists are made when a case runs: the largest take megabytes.
using Make = std::function<std::string()>;

struct ShapeCase
{
    const char* name;
    Make atTheBound;
    Make beyond;
    const char* reason;
};

void PrintTo(const ShapeCase& c, std::ostream* os)
{
    *os << c.name;
}

class ListShapeBound : public ::testing::TestWithParam<ShapeCase>
{
};

TEST_P(ListShapeBound, IsReadAtTheBoundAndRefusedBeyondIt)
{
    const ShapeCase& c = GetParam();
    wxString why;
    std::vector<CListe> entries;
    wxMemoryBuffer bytes;
    const std::string atTheBound = c.atTheBound();
    bytes.AppendData(atTheBound.data(), atTheBound.size());
    ASSERT_EQ(CListFile::Read, CListFile::ParseEntries(bytes, "File", entries, {}, &why)) << why;
    ASSERT_EQ(1u, entries.size());
    EXPECT_EQ("files/a.dat", entries[0].m_source);
    EXPECT_TRUE(why.empty()) << why;

    bytes.Clear();
    const std::string beyond = c.beyond();
    bytes.AppendData(beyond.data(), beyond.size());
    entries.clear();
    EXPECT_EQ(CListFile::NotLoaded, CListFile::ParseEntries(bytes, "File", entries, {}, &why));
    EXPECT_TRUE(entries.empty());
    EXPECT_EQ(c.reason, why);
}

INSTANTIATE_TEST_SUITE_P(Lists, ListShapeBound, ::testing::Values(
    ShapeCase{"Text",
              [] { return "<!-- kept -->\n<Update>\r\n\t <File source=\"files/a.dat\"/>  \r\n\r\n  </Update>\n"; },
              [] { return WithOneEntry("text\n"); },
              "Line 4 holds text between the tags, which an update list never has."},
    ShapeCase{"TextAfterATag", [] { return WithOneEntry("<Other/>\n"); }, [] { return WithOneEntry("<Other/>x\n"); },
              "Line 4 holds text between the tags, which an update list never has."},
    ShapeCase{"CharacterData", [] { return WithOneEntry("<!-- <![CDATA[ x ]]> -->\n"); },
              [] { return WithOneEntry("<![CDATA[ ]]>\n"); },
              "Line 4 holds text between the tags, which an update list never has."},
    ShapeCase{"EntityAsText", [] { return WithOneEntry("<Other a=\"&amp;\"/>\n"); },
              [] { return WithOneEntry("&amp;\n"); },
              "Line 4 holds text between the tags, which an update list never has."},
    ShapeCase{"CommentLength", [] { return WithOneEntry(CommentOf(65536)); },
              [] { return WithOneEntry(CommentOf(65537)); },
              "Line 4 holds a tag longer than 65536 bytes, the longest an update list may hold."},
    ShapeCase{"AttributeLength", [] { return WithOneEntry(AttributeTagOf(65536)); },
              [] { return WithOneEntry(AttributeTagOf(65537)); },
              "Line 4 holds a tag longer than 65536 bytes, the longest an update list may hold."},
    // Tags up to 16 KiB do not count; longer ones hold 2 MiB together.
    ShapeCase{"LongTagsTogether",
              [] { return WithOneEntry(Repeated(CommentOf(16384) + "\n", 100) + Repeated(CommentOf(65536) + "\n", 32)); },
              [] { return WithOneEntry(Repeated(CommentOf(65536) + "\n", 32) + CommentOf(16385)); },
              "Line 36 holds a tag longer than 16384 bytes, and such tags may hold at most 2097152 bytes together "
              "in an update list."},
    ShapeCase{"Attributes", [] { return WithOneEntry(TagWithAttributes(16)); },
              [] { return WithOneEntry(TagWithAttributes(17)); },
              "Line 4 holds a tag with more than 16 attributes, the most an update list may hold in one tag."},
    ShapeCase{"Depth", [] { return WithOneEntry(Levels(8)); }, [] { return WithOneEntry(Levels(9)); },
              "Line 4 nests elements more than 8 levels deep, the deepest an update list may be."},
    ShapeCase{"Nodes", [] { return WithOneEntry(Nodes(1000000)); }, [] { return WithOneEntry(Nodes(1000001)); },
              "The list holds more than 1000000 elements, comments and instructions, the most an update list "
              "may hold."},
    ShapeCase{"Lines", [] { return WithOneEntry(LineBreaks(2000000, "\r")); },
              [] { return WithOneEntry(LineBreaks(2000000, "\r\r")); },
              "The list has more than 2000000 lines, the most an update list may have."},
    ShapeCase{"LinesEndingInACarriageReturn", [] { return EndingIn(2000000, "\r"); },
              [] { return EndingIn(2000001, "\r"); },
              "The list has more than 2000000 lines, the most an update list may have."},
    ShapeCase{"LinesEndingInALineFeed", [] { return EndingIn(2000000, "\n"); },
              [] { return EndingIn(2000001, "\n"); },
              "The list has more than 2000000 lines, the most an update list may have."},
    ShapeCase{"LinesEndingInCarriageReturnAndLineFeed", [] { return EndingIn(2000000, "\r\n"); },
              [] { return EndingIn(2000001, "\r\n"); },
              "The list has more than 2000000 lines, the most an update list may have."}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

struct RefusalCase
{
    const char* name;
    Make bytes;
    const char* reason;
};

void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

class ListShapeRefusal : public ::testing::TestWithParam<RefusalCase>
{
};

TEST_P(ListShapeRefusal, NamesItsReason)
{
    const wxString path = testsupport::MakeTempDir("updater-shape") + "/list.xml";
    testsupport::WriteFileBytes(path, GetParam().bytes());
    std::vector<CListe> entries;
    wxString why;
    EXPECT_EQ(CListFile::NotLoaded, CListFile::ReadEntries(path, "File", entries, {}, &why));
    EXPECT_EQ(GetParam().reason, why);
    EXPECT_TRUE(entries.empty());
    testsupport::RemoveDirTree(wxFileName(path).GetPath());
}

INSTANTIATE_TEST_SUITE_P(Lists, ListShapeRefusal, ::testing::Values(
    RefusalCase{"DocumentType",
                [] { return std::string("<!DOCTYPE Update [<!ENTITY a \"aaaa\">]>\n<Update>&a;</Update>"); },
                "The list has a document type, which an update list never has."},
    RefusalCase{"UnendedTag", [] { return kHead + kEntry + "<Other note=\"" + std::string(65536, 'x'); },
                "Line 4 holds a tag longer than 65536 bytes, the longest an update list may hold."},
    RefusalCase{"Utf16", [] { return std::string("<\0U\0/\0>\0", 8); },
                "The list holds NUL bytes, which an update list never has."},
    RefusalCase{"EndBeforeStart", [] { return WithOneEntry("</Update></Update>\n<a><a><a><a><a><a><a><a>"); },
                "Line 4 ends an element that was never begun."},
    RefusalCase{"TooLarge", [] { return WithOneEntry(std::string(CListShape::kMaxBytes, ' ')); },
                "The list is larger than 33554432 bytes, the most an update list may have."}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// The byte bound is the first thing the check asks: a list of the most bytes
// passes it, one byte more is refused before a byte of it is looked at.
TEST(ListShapeSize, TheMostBytesPassOneByteMoreIsRefusedAsTooLarge)
{
    std::string list = OneEntryOfSize(CListShape::kMaxBytes + 1);
    EXPECT_EQ(CListShape::TooLarge, CListShape::Check(list.data(), list.size()).refusal);
    wxMemoryBuffer bytes;
    bytes.AppendData(list.data(), list.size());
    std::vector<CListe> entries;
    wxString why;
    EXPECT_EQ(CListFile::NotLoaded, CListFile::ParseEntries(bytes, "File", entries, {}, &why));
    EXPECT_EQ("The list is larger than 33554432 bytes, the most an update list may have.", why);
    list = OneEntryOfSize(CListShape::kMaxBytes);
    EXPECT_EQ(CListShape::Admitted, CListShape::Check(list.data(), list.size()).refusal);
}

// A file of the given size of NUL bytes only, which takes no room on the disk.
void WriteSparse(const wxString& path, size_t bytes)
{
    const int fd = open(path.fn_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(0, ftruncate(fd, static_cast<off_t>(bytes)));
    close(fd);
}

// The bound of a read: a file of the most bytes is read whole, one byte more
// is refused, and a file that gives more bytes than its size says is stopped
// at the bound.
TEST(ListFileBytes, AFileOfTheBoundIsReadOneByteMoreIsRefused)
{
    const wxString folder = testsupport::MakeTempDir("updater-bytes");
    const size_t kBound = 100;
    for (const size_t size : {kBound, kBound + 1})
    {
        testsupport::WriteFileBytes(folder + "/list.xml", std::string(size, 'x'));
        wxMemoryBuffer bytes;
        EXPECT_EQ(size <= kBound ? CRegularFileBytes::Read : CRegularFileBytes::TooLarge,
                  CRegularFileBytes::ReadAll(folder + "/list.xml", kBound, bytes))
            << size;
        EXPECT_EQ(size <= kBound ? size : 0u, bytes.GetDataLen()) << size;
    }
    // The system's own regular files tell the size 0 and hold more.
    ASSERT_EQ(0, symlink("/proc/self/status", (folder + "/growing.xml").fn_str()));
    wxMemoryBuffer bytes;
    EXPECT_EQ(CRegularFileBytes::TooLarge, CRegularFileBytes::ReadAll(folder + "/growing.xml", 16, bytes));
    EXPECT_EQ(0u, bytes.GetDataLen());
    EXPECT_EQ(CRegularFileBytes::Read, CRegularFileBytes::ReadAll(folder + "/growing.xml", 1 << 20, bytes));
    EXPECT_GT(bytes.GetDataLen(), 16u);
    testsupport::RemoveDirTree(folder);
}

// A list file is read up to the most bytes a list may have: one of that size
// is read and then refused for what it holds, one byte more for its size.
TEST(ListFileSize, AFileOfTheMostBytesIsReadOneByteMoreIsRefusedAsTooLarge)
{
    const wxString folder = testsupport::MakeTempDir("updater-size");
    struct Case
    {
        size_t bytes;
        const char* reason;
    } const cases[] = {{CListFile::kMaxBytes, "The list holds NUL bytes, which an update list never has."},
                       {CListFile::kMaxBytes + 1, "The list is larger than 33554432 bytes, the most an update list "
                                                  "may have."}};
    for (const Case& c : cases)
    {
        WriteSparse(folder + "/list.xml", c.bytes);
        std::vector<CListe> entries;
        wxString why;
        EXPECT_EQ(CListFile::NotLoaded, CListFile::ReadEntries(folder + "/list.xml", "File", entries, {}, &why));
        EXPECT_EQ(c.reason, why) << c.bytes;
    }
    testsupport::RemoveDirTree(folder);
}

// The largest list an update server sends: entries one a line up to the byte bound.
std::string LargestHonestList()
{
    std::string list = kHead;
    list.reserve(CListShape::kMaxBytes);
    for (long i = 0;; ++i)
    {
        const std::string entry = "  <File source=\"files/" + std::to_string(i) + "\" target=\"" +
                                  std::to_string(i) + "\" date=\"20240301\"/>\n";
        if (list.size() + entry.size() + kTail.size() > CListShape::kMaxBytes)
            break;
        list += entry;
    }
    return list + kTail;
}

TEST(ListShapeHonest, TheLargestListPassesTheCheck)
{
    const std::string list = LargestHonestList();
    ASSERT_GT(list.size(), CListShape::kMaxBytes - 100);
    EXPECT_EQ(CListShape::Admitted, CListShape::Check(list.data(), list.size()).refusal);
}

// Paths of 4,096 characters, every one written as an entity, in as many
// entries as the long tags may hold: each entry reads with its names.
TEST(ListShapeHonest, EntriesWithTheLongestPathsAreRead)
{
    std::string entries;
    std::string escaped;
    for (int i = 0; i < 4096; ++i)
        escaped += "&quot;";
    const std::string entry = "<File source=\"" + escaped + "\" target=\"" + escaped + "\" date=\"20240301\"/>\n";
    ASSERT_LE(entry.size(), CListShape::kMaxTagBytes + 1);
    const size_t most = CListShape::kMaxLongTagBytes / (entry.size() - 1);
    wxMemoryBuffer bytes;
    const std::string list = kHead + Repeated(entry, most) + kTail;
    bytes.AppendData(list.data(), list.size());
    std::vector<CListe> read;
    wxString why;
    ASSERT_EQ(CListFile::Read, CListFile::ParseEntries(bytes, "File", read, {}, &why)) << why;
    ASSERT_EQ(most, read.size());
    EXPECT_EQ(wxString('"', 4096), read.back().m_source);
}
}
