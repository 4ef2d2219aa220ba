// Which characters a project file carries, at the edges of each range XML
// leaves out.
#include <gtest/gtest.h>

#include "FileCharacters.h"

namespace
{
// A code point and whether a project file can carry it.
struct Character
{
    wxUint32 code;
    bool carried;
};

class FileCharacterTest : public testing::TestWithParam<Character>
{
};

// The refused character sits at index 1 of "a", c, "b". So FirstRefused must give 1 for a refused
// character and npos for a carried one, agreeing with Carries.
TEST_P(FileCharacterTest, IsCarriedOnlyWhereXmlHasAFormForIt)
{
    const Character c = GetParam();
    EXPECT_EQ(FileCharacters::Carries(wxUniChar(c.code)), c.carried) << FileCharacters::Name(wxUniChar(c.code));
    // The same inside a text, which is searched by a way of its own.
    const wxString text = wxString("a") + wxUniChar(c.code) + "b";
    EXPECT_EQ(FileCharacters::FirstRefused(text), c.carried ? wxString::npos : 1u)
        << FileCharacters::Name(wxUniChar(c.code));
}

// Below 0x20 only tab, line feed and carriage return are carried. 0x7F and 0x85 are carried. The
// surrogates 0xD800 to 0xDFFF are refused, and so are 0xFFFE, 0xFFFF and 0x110000 past the last
// code point.
INSTANTIATE_TEST_SUITE_P(Edges, FileCharacterTest,
    testing::Values(Character{0x00, false}, Character{0x01, false}, Character{0x08, false},
                    Character{0x09, true}, Character{0x0A, true}, Character{0x0B, false},
                    Character{0x0C, false}, Character{0x0D, true}, Character{0x0E, false},
                    Character{0x1B, false}, Character{0x1F, false}, Character{0x20, true},
                    Character{0x7F, true}, Character{0x85, true}, Character{0xD7FF, true},
                    Character{0xD800, false}, Character{0xDFFF, false}, Character{0xE000, true},
                    Character{0xFFFD, true}, Character{0xFFFE, false}, Character{0xFFFF, false},
                    Character{0x10000, true}, Character{0x10FFFF, true}, Character{0x110000, false}));

// Empty text and text with tab, line feed and a two-byte letter give npos. In the coloured text
// the first escape follows "Coloured ", which is nine characters, so it is at index 9. Name writes
// U+ and four hexadecimal digits.
TEST(FileCharacterPosition, NamesTheFirstCharacterTheFileCannotCarry)
{
    EXPECT_EQ(FileCharacters::FirstRefused(wxString()), wxString::npos);
    EXPECT_EQ(FileCharacters::FirstRefused(wxString::FromUTF8("Tab\there, line\nbreak, \xC3\xA4")), wxString::npos);
    const wxString coloured = wxString("Coloured ") + wxUniChar(0x1B) + "[31mred" + wxUniChar(0x1B) + "[0m";
    EXPECT_EQ(FileCharacters::FirstRefused(coloured), 9u);
    EXPECT_EQ(FileCharacters::FirstRefused(wxString(wxUniChar(0xFFFF))), 0u);
    EXPECT_EQ(FileCharacters::Name(wxUniChar(0x1B)), "U+001B");
    EXPECT_EQ(FileCharacters::Name(wxUniChar(0xFFFE)), "U+FFFE");
}
}
