// The file name proposed for a project's title: what a file name cannot hold
// is replaced, and the name with its extension fits the system's bound.
#include <gtest/gtest.h>

#include <ostream>

#include "ProposedFileName.h"

namespace
{
// One row of the table: the name gtest shows for the case, the title passed in, and the exact name
// expected back.
struct NameCase
{
    const char* name;
    wxString title;
    wxString proposed;
};

// gtest finds this overload by argument-dependent lookup and prints only the case's name when a
// case fails, not its wxString fields.
void PrintTo(const NameCase& c, std::ostream* out)
{
    *out << c.name;
}

class ProposedName : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(ProposedName, FitsAFileName)
{
    // Every case uses the extension "csv", so the expected names end in ".csv".
    const wxString proposed = ProposedFileName::From(GetParam().title, "csv");
    EXPECT_EQ(proposed, GetParam().proposed);
    // utf8_str().length() counts bytes, not characters. A name can match its row and still be
    // checked against the bound on its own.
    EXPECT_LE(proposed.utf8_str().length(), ProposedFileName::kMaxBytes);
}

// The UTF-8 lengths of these three characters set where the byte bound cuts in the multi-byte
// cases.
const wxString kO = wxString::FromUTF8("\xC3\xB6");             // two bytes
const wxString kEuro = wxString::FromUTF8("\xE2\x82\xAC");      // three bytes
const wxString kClef = wxString::FromUTF8("\xF0\x9D\x84\x9E");  // four bytes

// Joins count copies of piece. A count of 0 gives an empty text.
wxString Times(const wxString& piece, size_t count)
{
    wxString text;
    for (size_t i = 0; i < count; ++i)
        text += piece;
    return text;
}

// The cut falls on whole characters. 249 W plus ö is 251 bytes and fits. 250 W plus ö is 252
// bytes, so ö is dropped rather than split. 84 euro signs are 252 bytes, so 83 remain (249 bytes).
// 63 clefs are 252 bytes, so 62 remain (248 bytes). Each of the 79936 tabs becomes '_', and the
// result is cut to 251 bytes.
INSTANTIATE_TEST_SUITE_P(Titles, ProposedName, ::testing::Values(
    NameCase{"Plain", "Sales 2026", "Sales 2026.csv"},
    NameCase{"Empty", "", ".csv"},
    NameCase{"Letters", Times(kO, 3) + kEuro + kClef, Times(kO, 3) + kEuro + kClef + ".csv"},
    NameCase{"Slash", "Sales/2026", "Sales_2026.csv"},
    NameCase{"TabsAndBreaks", "a\tb\nc\r\nd", "a_b_c__d.csv"},
    NameCase{"Separators", wxString("a") + wxUniChar(0x2028) + "b" + wxUniChar(0x2029), "a_b_.csv"},
    NameCase{"ControlCharacters", wxString("a") + wxUniChar(0x1B) + wxUniChar(0x7F) + wxUniChar(0x85) + "b",
             "a___b.csv"},
    // 251 bytes and ".csv" are the most a name takes; one byte more is cut.
    NameCase{"LongestWhole", wxString('W', 251), wxString('W', 251) + ".csv"},
    NameCase{"OneByteMore", wxString('W', 252), wxString('W', 251) + ".csv"},
    NameCase{"TwoByteCharacterAtTheEdge", wxString('W', 249) + kO, wxString('W', 249) + kO + ".csv"},
    NameCase{"TwoByteCharacterOverTheEdge", wxString('W', 250) + kO, wxString('W', 250) + ".csv"},
    NameCase{"ThreeByteCharacters", Times(kEuro, 84), Times(kEuro, 83) + ".csv"},
    NameCase{"FourByteCharacters", Times(kClef, 63), Times(kClef, 62) + ".csv"},
    NameCase{"ManyTabs", wxString('\t', 79936), wxString('_', 251) + ".csv"}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return info.param.name; });

// The extension's own length comes out of the name's share. 251 W plus ".jpg" and 250 W plus
// ".vdr2" both make 255 bytes.
TEST(ProposedNameExtension, CountsInTheBound)
{
    EXPECT_EQ(ProposedFileName::From(wxString('W', 300), "jpg"), wxString('W', 251) + ".jpg");
    EXPECT_EQ(ProposedFileName::From(wxString('W', 300), "vdr2"), wxString('W', 250) + ".vdr2");
}
}
