// The shape of the update manifest, checked on its bytes before the parse:
// at each bound a manifest whose one entry names a missing file still asks
// for an update, one step beyond it is not valid. Beyond them the parse
// took minutes: text between the tags, long tags, many attributes, nodes or lines.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "MarkupShapes.h"
#include "TestSupport.h"
#include "UpdateManifest.h"

namespace
{
using markupshapes::CommentOf;
using markupshapes::Repeated;
using markupshapes::TagWithAttributes;

const std::string kHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Update>\n";
const std::string kEntry = "  <File source=\"bin/missing\" target=\"missing\" date=\"2030-01-01\"/>\n";
const std::string kTail = "</Update>\n";

// The body starts on line 4, after the one entry.
std::string WithOneEntry(const std::string& body)
{
    return kHead + kEntry + body + kTail;
}

struct ShapeCase
{
    const char* name;
    std::string atTheBound;
    std::string beyond;
    CXmlBounds::Refusal refusal;
};

void PrintTo(const ShapeCase& c, std::ostream* os)
{
    *os << c.name;
}

class UpdateManifestShape : public ::testing::TestWithParam<ShapeCase>
{
protected:
    void SetUp() override { m_programDir = testsupport::MakeTempDir("manifest-shape"); }
    void TearDown() override { testsupport::RemoveDirTree(m_programDir); }

    CUpdateManifest::Verdict Check(const std::string& bytes) const
    {
        return CUpdateManifest::Check(bytes.data(), bytes.size(), m_programDir);
    }

    wxString m_programDir;
};

TEST_P(UpdateManifestShape, AsksForTheUpdateAtTheBoundAndIsNotValidBeyondIt)
{
    const ShapeCase& c = GetParam();
    EXPECT_EQ(CUpdateManifest::UPDATE_NEEDED, Check(c.atTheBound));
    EXPECT_EQ(CUpdateManifest::NOT_VALID, Check(c.beyond));
    EXPECT_EQ(c.refusal, CUpdateManifest::kBounds.Check(c.beyond.data(), c.beyond.size()));
}

INSTANTIATE_TEST_SUITE_P(Manifests, UpdateManifestShape, ::testing::Values(
    ShapeCase{"TextLines", WithOneEntry(Repeated("  \t\r\n", 1000)), WithOneEntry(Repeated("text\n", 1000)),
              CXmlBounds::TEXT},
    ShapeCase{"TextAfterATag", WithOneEntry("<Other/>\n"), WithOneEntry("<Other/>x\n"), CXmlBounds::TEXT},
    ShapeCase{"CharacterData", WithOneEntry("<!-- <![CDATA[ x ]]> -->\n"), WithOneEntry("<![CDATA[ ]]>\n"),
              CXmlBounds::TEXT},
    ShapeCase{"TagLength", WithOneEntry(CommentOf(65536)), WithOneEntry(CommentOf(65537)),
              CXmlBounds::TAG_TOO_LONG},
    ShapeCase{"Attributes", WithOneEntry(TagWithAttributes(16)), WithOneEntry(TagWithAttributes(17)),
              CXmlBounds::TOO_MANY_ATTRIBUTES},
    // The declaration, the root and the entry count with the instructions.
    ShapeCase{"Nodes", WithOneEntry(Repeated("<?a?>", 100000 - 3)), WithOneEntry(Repeated("<?a?>", 100000 - 2)),
              CXmlBounds::TOO_MANY_NODES},
    // The head, the entry and the end tag end in four line breaks.
    ShapeCase{"Lines", WithOneEntry(std::string(100000 - 5, '\n') + "\r"),
              WithOneEntry(std::string(100000 - 5, '\n') + "\r\r"), CXmlBounds::TOO_MANY_LINES}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

// The largest manifest an update server sends, entries one a line up to the
// byte bound, is read: its files are missing, so it asks for the update.
TEST(UpdateManifestShapes, TheLargestManifestIsRead)
{
    const wxString programDir = testsupport::MakeTempDir("manifest-largest");
    std::string manifest = kHead;
    for (int i = 0;; ++i)
    {
        const std::string entry = "  <File source=\"bin/f" + std::to_string(i) + "\" target=\"f" + std::to_string(i) +
                                  "\" date=\"2000-01-01\"/>\n";
        if (manifest.size() + entry.size() + kTail.size() > CUpdateManifest::kBounds.MaxBytes())
            break;
        manifest += entry;
    }
    manifest += kTail;
    EXPECT_GT(manifest.size(), CUpdateManifest::kBounds.MaxBytes() - 100);
    EXPECT_EQ(CXmlBounds::ADMITTED, CUpdateManifest::kBounds.Check(manifest.data(), manifest.size()));
    EXPECT_EQ(CUpdateManifest::UPDATE_NEEDED, CUpdateManifest::Check(manifest.data(), manifest.size(), programDir));
    testsupport::RemoveDirTree(programDir);
}
}
