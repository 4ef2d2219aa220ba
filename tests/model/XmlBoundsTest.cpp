// The byte check before an XML file is parsed: depth at and over the
// bound, size, document types and encodings it refuses, and markup whose
// '<' and '>' are no tags (comments, character data, processing
// instructions, quoted attribute values), which it must never count.
#include <gtest/gtest.h>

#include <string>

#include <wx/ffile.h>
#include <wx/xml/xml.h>

#include "ModelTestSupport.h"
#include "XmlBounds.h"

namespace
{
// At most 3 elements deep and 200 bytes.
const CXmlBounds kBounds(200, 3);

// One input for Admits and the answer it must give. The name field only names the generated test,
// through the lambda passed to INSTANTIATE_TEST_SUITE_P.
struct BytesCase
{
    const char* name;
    std::string bytes;
    bool admitted;
};

class XmlBytes : public ::testing::TestWithParam<BytesCase>
{
};

TEST_P(XmlBytes, AreAdmittedOnlyWithinTheBounds)
{
    const std::string& bytes = GetParam().bytes;
    // The bytes are streamed after a failed expectation, so a failing case shows its input and not
    // only its name.
    EXPECT_EQ(kBounds.Admits(bytes.data(), bytes.size()), GetParam().admitted) << bytes;
}

// Builds depth opening "<e>" tags, then innermost, then as many "</e>". Nested(3) is
// "<e><e><e></e></e></e>", three deep. Nested(2, "<leaf/>") puts an empty element at depth three.
std::string Nested(int depth, const char* innermost = "")
{
    std::string text;
    for (int level = 0; level < depth; ++level)
        text += "<e>";
    text += innermost;
    for (int level = 0; level < depth; ++level)
        text += "</e>";
    return text;
}

// Sizes count bytes: "<a>" plus 193 'x' plus "</a>" is 3 + 193 + 4 = 200, the bound, and 194 'x'
// make 201. Depth counts open elements, empty ones included: Nested(2, "<leaf/>") reaches 3 and
// Nested(3, "<leaf />") reaches 4. In ValueEndingLikeAnEmptyElement the "/>" inside the quoted
// value must not close a, so a, b, c and d make four and the bytes are refused.
// ClosedSiblingsDoNotAddUp stays at a, b, c: three.
INSTANTIATE_TEST_SUITE_P(Model, XmlBytes, ::testing::Values(
    BytesCase{"Ordinary", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a>\n  <b x=\"1\" y='2'/>\n  <b>t</b>\n</a>\n", true},
    BytesCase{"Empty", "", true},
    BytesCase{"DepthAtTheBound", Nested(3), true},
    BytesCase{"EmptyElementAtTheBound", Nested(2, "<leaf/>"), true},
    BytesCase{"DepthOverTheBound", Nested(4), false},
    BytesCase{"EmptyElementOverTheBound", Nested(3, "<leaf />"), false},
    BytesCase{"ClosedSiblingsDoNotAddUp", "<a><b></b><b></b><b></b><b></b><b><c/></b></a>", true},
    BytesCase{"SizeAtTheBound", "<a>" + std::string(193, 'x') + "</a>", true},
    BytesCase{"SizeOverTheBound", "<a>" + std::string(194, 'x') + "</a>", false},
    BytesCase{"DocumentType", "<!DOCTYPE a [<!ENTITY x \"y\">]><a>&x;</a>", false},
    BytesCase{"DocumentTypeWithoutSubset", "<!DOCTYPE a SYSTEM \"a.dtd\"><a/>", false},
    BytesCase{"NulByte", std::string("<a>\0</a>", 8), false},
    BytesCase{"Utf16", std::string("\xff\xfe<\0a\0/\0>\0", 10), false},
    BytesCase{"ClosingBeforeOpening", "</a><a><b><c><d/></c></b></a>", false},
    BytesCase{"TagsInAComment", "<a><!-- <b><c><d><e> --></a>", true},
    BytesCase{"TagsInCharacterData", "<a><![CDATA[<b><c><d><e>]]></a>", true},
    BytesCase{"TagsInAProcessingInstruction", "<?pi <b><c><d><e> ?><a/>", true},
    BytesCase{"DocumentTypeInAComment", "<!-- <!DOCTYPE a> --><a/>", true},
    BytesCase{"GreaterThanInAValue", "<r><a t=\">\"/><a t='>'/><a t=\"x>y\"/></r>", true},
    BytesCase{"ValueEndingLikeAnEmptyElement", "<a title=\"/>\"><b><c><d/></c></b></a>", false},
    BytesCase{"OtherQuoteInAValue", "<a t='\"'><b u=\"'\"><c><d/></c></b></a>", false},
    BytesCase{"GreaterThanInText", "<a>1 > 0<b>2 >> 1</b></a>", true},
    BytesCase{"SpaceBeforeTheEnd", "<a ><b ></b ><c /></a >", true}),
    [](const ::testing::TestParamInfo<BytesCase>& info) { return std::string(info.param.name); });

// Why bytes are refused: the reason the user reads follows from it.
struct RefusalCase
{
    const char* name;
    std::string bytes;
    // What Check must return for the bytes; ADMITTED where they pass.
    CXmlBounds::Refusal refusal;
};

class XmlRefusal : public ::testing::TestWithParam<RefusalCase>
{
};

TEST_P(XmlRefusal, NamesWhatTheBytesAre)
{
    const std::string& bytes = GetParam().bytes;
    // Check gives the reason itself, where Admits only gives yes or no.
    EXPECT_EQ(kBounds.Check(bytes.data(), bytes.size()), GetParam().refusal);
}

// UTF-16 is told from a mark or from where the zero bytes lie. An ENTITY declaration without any
// DOCTYPE, and a lower-case doctype, still count as DOCUMENT_TYPE. A UTF-8 byte order mark before
// the markup is ADMITTED.
INSTANTIATE_TEST_SUITE_P(Model, XmlRefusal, ::testing::Values(
    RefusalCase{"Utf16WithMark", std::string("\xff\xfe<\0a\0/\0>\0", 10), CXmlBounds::UTF16},
    // Without a mark the first character, '<', shows the byte order.
    RefusalCase{"Utf16LittleEndianWithoutMark", std::string("<\0a\0/\0>\0", 8), CXmlBounds::UTF16},
    RefusalCase{"Utf16BigEndianWithoutMark", std::string("\0<\0a\0/\0>", 8), CXmlBounds::UTF16},
    RefusalCase{"Utf16WithoutMarkAfterANewline", std::string("\n\0<\0a\0/\0>\0", 10), CXmlBounds::UTF16},
    RefusalCase{"Utf16BigEndianWithoutMarkAfterABlank", std::string("\0 \0<\0a\0/\0>", 10), CXmlBounds::UTF16},
    RefusalCase{"NulInUtf8", std::string("<a>\0</a>", 8), CXmlBounds::NUL_BYTE},
    RefusalCase{"Entity", "<!ENTITY x \"y\"><a/>", CXmlBounds::DOCUMENT_TYPE},
    RefusalCase{"LowerCaseDocumentType", "<!doctype a><a/>", CXmlBounds::DOCUMENT_TYPE},
    RefusalCase{"DocumentType", "<!DOCTYPE a><a/>", CXmlBounds::DOCUMENT_TYPE},
    RefusalCase{"ByteOrderMark", "\xEF\xBB\xBF<a/>", CXmlBounds::ADMITTED}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// A byte order mark is how some editors begin every UTF-8 file they save.
TEST(XmlBoundsLoad, TakesUtf8AfterAByteOrderMark)
{
    // Each string begins with the three-byte UTF-8 mark. Each carries one two-byte UTF-8 sequence
    // in attribute b, after no declaration, after a declaration, or after white space.
    for (const std::string bytes : {"\xEF\xBB\xBF<a b=\"\xC3\xA4\"/>",
                                    "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a b=\"\xC3\xA4\"/>",
                                    "\xEF\xBB\xBF\n  <a b=\"\xC3\xA4\"/>"})
    {
        SCOPED_TRACE(bytes);
        wxXmlDocument doc;
        CXmlBounds::Outcome outcome;
        // Load returns false on refusal and leaves the reason in outcome.refusal, which is
        // streamed on failure.
        ASSERT_TRUE(kBounds.Load(bytes.data(), bytes.size(), doc, outcome)) << outcome.refusal;
        EXPECT_EQ(outcome.refusal, CXmlBounds::ADMITTED);
        EXPECT_EQ(doc.GetRoot()->GetName(), "a");
        // Comparing with FromUTF8 shows the bytes after the mark were read as UTF-8.
        EXPECT_EQ(doc.GetRoot()->GetAttribute("b"), wxString::FromUTF8("\xC3\xA4"));
    }
}

// Writes test bytes to a file in a temporary folder so LoadFile can be run on real paths.
class XmlBoundsFile : public ::testing::Test
{
protected:
    wxString Write(const std::string& bytes)
    {
        const wxString path = m_folder.Path() + "/file.xml";
        // The temporary wxFFile is closed at the end of this statement, so the bytes are on disk
        // before LoadFile opens the path. "wb" writes them unchanged.
        wxFFile(path, "wb").Write(bytes.data(), bytes.size());
        return path;
    }

    TempFolder m_folder;
};

TEST_F(XmlBoundsFile, LoadsAFileWithinTheBounds)
{
    wxXmlDocument doc;
    // The value holds entity references, not '<' or '>' bytes. The parser turns them into "<d>".
    ASSERT_TRUE(kBounds.LoadFile(Write("<a><b c=\"&lt;d&gt;\"/></a>"), doc));
    EXPECT_EQ(doc.GetRoot()->GetChildren()->GetAttribute("c"), "<d>");
}

// One refusal for each cause: depth four, 201 bytes, tags that pass the byte check but do not
// parse, an empty file, a path that is missing, and a folder.
TEST_F(XmlBoundsFile, RefusesWhatDoesNotKeepThemOrDoesNotParse)
{
    wxXmlDocument doc;
    EXPECT_FALSE(kBounds.LoadFile(Write(Nested(4)), doc));
    EXPECT_FALSE(kBounds.LoadFile(Write("<a>" + std::string(194, 'x') + "</a>"), doc));
    EXPECT_FALSE(kBounds.LoadFile(Write("<a><b></a>"), doc));
    // Admits takes empty bytes (the Empty case), yet an empty file gives no document, so LoadFile
    // still fails.
    EXPECT_FALSE(kBounds.LoadFile(Write(""), doc));
    EXPECT_FALSE(kBounds.LoadFile(m_folder.Path() + "/missing.xml", doc));
    EXPECT_FALSE(kBounds.LoadFile(m_folder.Path(), doc)) << "a folder";
}
}
