// A text measured for the file takes as many bytes as it takes written:
// Open holds a file's texts to the bounds by measuring them, Save by
// writing them, and a file that opens must save.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "XmlFileText.h"

namespace
{
struct Written
{
    const char* name;
    wxUint32 code;
    const char* bytes;  // as the file writes it; null where UTF-8 has no form
};

void PrintTo(const Written& c, std::ostream* out)
{
    *out << c.name;
}

class MeasuredText : public ::testing::TestWithParam<Written>
{
};

TEST_P(MeasuredText, TakesTheBytesItIsWrittenIn)
{
    const Written& c = GetParam();
    const wxString text = wxString("a") + wxUniChar(c.code) + "b";
    XmlFileText written;
    XmlFileText measured(XmlFileText::MEASURE);
    const bool writes = written.Attribute("x", text);
    EXPECT_EQ(measured.Attribute("x", text), writes);
    if (!c.bytes)
    {
        EXPECT_FALSE(writes);
        return;
    }
    ASSERT_TRUE(writes);
    EXPECT_EQ(written.Bytes(), std::string(" x=\"a") + c.bytes + "b\"");
    EXPECT_EQ(measured.Size(), written.Size());
    EXPECT_EQ(XmlFileText::EscapedBytes(text), written.Size() - std::strlen(" x=\"\""));
    EXPECT_TRUE(measured.Bytes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, MeasuredText,
    ::testing::Values(Written{"Letter", 'z', "z"}, Written{"Control", 0x01, "\x01"},
                      Written{"LessThan", '<', "&lt;"}, Written{"GreaterThan", '>', "&gt;"},
                      Written{"Ampersand", '&', "&amp;"}, Written{"Quote", '"', "&quot;"},
                      Written{"Apostrophe", '\'', "'"}, Written{"Tab", '\t', "&#x9;"},
                      Written{"LineFeed", '\n', "&#xA;"}, Written{"CarriageReturn", '\r', "&#xD;"},
                      Written{"LastOneByte", 0x7F, "\x7F"}, Written{"FirstTwoBytes", 0x80, "\xC2\x80"},
                      Written{"LastTwoBytes", 0x7FF, "\xDF\xBF"}, Written{"FirstThreeBytes", 0x800, "\xE0\xA0\x80"},
                      Written{"BeforeSurrogates", 0xD7FF, "\xED\x9F\xBF"}, Written{"Surrogate", 0xD800, nullptr},
                      Written{"LastSurrogate", 0xDFFF, nullptr}, Written{"AfterSurrogates", 0xE000, "\xEE\x80\x80"},
                      Written{"LastThreeBytes", 0xFFFF, "\xEF\xBF\xBF"},
                      Written{"FirstFourBytes", 0x10000, "\xF0\x90\x80\x80"},
                      Written{"LastCharacter", 0x10FFFF, "\xF4\x8F\xBF\xBF"}, Written{"BeyondUnicode", 0x110000, nullptr}),
    [](const ::testing::TestParamInfo<Written>& info) { return std::string(info.param.name); });
}
