// A text as a message quotes it: short, on one line, with its line breaks
// and control characters readable.
#include <gtest/gtest.h>

#include <string>

#include <wx/ffile.h>

#include "ModelTestSupport.h"
#include "Project.h"
#include "QuotedText.h"
#include "TestSupport.h"

namespace
{
// The symbols Brief shows in place of a line break and a tab, and the mark it ends a cut text
// with.
const wxString kBreak(wxUniChar(0x21B5));
const wxString kTab(wxUniChar(0x2192));
const wxString kEllipsis(wxUniChar(0x2026));

// form picks the function under test. It defaults to Brief, and PathCase sets it to BriefPath,
// which keeps the end of the text instead of its start.
struct QuotedCase
{
    const char* name;
    wxString text;
    wxString quoted;
    wxString (*form)(const wxString&) = QuotedText::Brief;
};

QuotedCase PathCase(const char* name, const wxString& path, const wxString& quoted)
{
    return QuotedCase{name, path, quoted, QuotedText::BriefPath};
}

class QuotedTextBrief : public ::testing::TestWithParam<QuotedCase>
{
};

TEST_P(QuotedTextBrief, IsShortAndOnOneLine)
{
    // Each case checks the exact quoted text and that it is at most 40 characters long, ellipsis
    // included.
    const wxString quoted = GetParam().form(GetParam().text);
    EXPECT_EQ(quoted, GetParam().quoted);
    EXPECT_LE(quoted.length(), 40u);
}

// 15000 repeats of alef and 'a' make 30000 characters that mix right-to-left and left-to-right
// letters. The quote keeps the first 39 and adds the ellipsis.
const wxString kHebrewAndLatin = testsupport::Repeated(wxString(wxUniChar(0x05D0)) + "a", 15000);
// 16 segments of '/' and 249 W make a path of 4000 characters. Its quote keeps the last 39 W.
const wxString kLongPath = testsupport::Repeated("/" + wxString('W', 249), 16);

// A cut keeps 39 characters and adds the ellipsis, so 41 sevens give 40. CR LF, a lone CR and a
// lone LF each count as one break, while "\n\n" makes two. A control character shows as its
// 8-character code. 33 'a' plus a code would be 41, so the code is dropped; 32 plus 8 is exactly
// 40. In PastedColumn, eight numbers and seven breaks make 39 characters before the ellipsis. In
// PathOfFortyOne, the quote keeps the 39 characters of 35 'p' and ".vdr".
INSTANTIATE_TEST_SUITE_P(Cases, QuotedTextBrief, ::testing::Values(
    QuotedCase{"Empty", "", ""},
    QuotedCase{"Short", "12,5x", "12,5x"},
    QuotedCase{"FortyCharacters", wxString('7', 40), wxString('7', 40)},
    QuotedCase{"FortyOneCharacters", wxString('7', 41), wxString('7', 39) + kEllipsis},
    QuotedCase{"LineBreaks", "1300\n1362\r\n1424\r", "1300" + kBreak + "1362" + kBreak + "1424" + kBreak},
    QuotedCase{"TwoBreaks", "a\n\nb\r\rc", "a" + kBreak + kBreak + "b" + kBreak + kBreak + "c"},
    QuotedCase{"Tab", "2031-01-01\t5", "2031-01-01" + kTab + "5"},
    QuotedCase{"ControlCharacters", wxString("a") + wxUniChar(0x1B) + wxUniChar(0) + wxUniChar(0x7F) + "b",
               "a[U+001B][U+0000][U+007F]b"},
    QuotedCase{"NextLineAndNoncharacter", wxString(wxUniChar(0x85)) + wxUniChar(0xFFFF),
               "[U+0085][U+FFFF]"},
    QuotedCase{"Unicode", wxString::FromUTF8("Gr\xC3\xB6\xC3\x9F" "e \xE2\x82\xAC"),
               wxString::FromUTF8("Gr\xC3\xB6\xC3\x9F" "e \xE2\x82\xAC")},
    // A break at the end of forty shown characters still fits; one more does not.
    QuotedCase{"BreakIsTheFortiethCharacter", wxString('1', 39) + "\n", wxString('1', 39) + kBreak},
    QuotedCase{"BreakIsTheFortyFirstCharacter", wxString('1', 40) + "\n", wxString('1', 39) + kEllipsis},
    // A control character's code is never cut in half.
    QuotedCase{"CodeThatWouldPassTheBound", wxString('a', 33) + wxUniChar(0x1B) + "b",
               wxString('a', 33) + kEllipsis},
    QuotedCase{"CodeThatFits", wxString('a', 32) + wxUniChar(0x1B), wxString('a', 32) + "[U+001B]"},
    QuotedCase{"PastedColumn", "1300\r\n1362\r\n1424\r\n1486\r\n1548\r\n1610\r\n1672\r\n1734\r\n1796\r\n",
               "1300" + kBreak + "1362" + kBreak + "1424" + kBreak + "1486" + kBreak + "1548" + kBreak + "1610" +
                   kBreak + "1672" + kBreak + "1734" + kEllipsis},
    // The toolkit starts a new line at these separators as at a line feed.
    QuotedCase{"LineAndParagraphSeparators", wxString("a") + wxUniChar(0x2028) + "b" + wxUniChar(0x2029) + "c",
               "a" + kBreak + "b" + kBreak + "c"},
    QuotedCase{"FortyLineSeparators", wxString(wxUniChar(0x2028), 41), testsupport::Repeated(kBreak, 39) + kEllipsis},
    // The widest texts a title can be.
    QuotedCase{"TwoHundredFiftyFiveW", wxString('W', 255), wxString('W', 39) + kEllipsis},
    QuotedCase{"TwoHundredFiftyFiveLineFeeds", wxString('\n', 255), testsupport::Repeated(kBreak, 39) + kEllipsis},
    QuotedCase{"TabsAFileCanHold", wxString('\t', 79936), testsupport::Repeated(kTab, 39) + kEllipsis},
    QuotedCase{"HebrewAndLatin", kHebrewAndLatin, kHebrewAndLatin.Left(39) + kEllipsis},
    // A path keeps its end, the file's name.
    PathCase("ShortPath", "/home/anna/plan.vdr", "/home/anna/plan.vdr"),
    PathCase("PathOfForty", "/" + wxString('p', 35) + ".vdr", "/" + wxString('p', 35) + ".vdr"),
    PathCase("PathOfFortyOne", "/a" + wxString('p', 35) + ".vdr", kEllipsis + wxString('p', 35) + ".vdr"),
    PathCase("LongPath", kLongPath, kEllipsis + wxString('W', 39)),
    PathCase("PathWithLineBreaks", "/x" + wxString('p', 37) + "\r\nq", kEllipsis + wxString('p', 37) + kBreak + "q"),
    // Read from the end, a CR LF pair is still one break.
    PathCase("PathEndingInCrLf", wxString('p', 39) + "\r\n", wxString('p', 39) + kBreak),
    PathCase("PathCodeThatWouldPassTheBound", "b" + wxString(wxUniChar(0x1B)) + wxString('a', 33),
             kEllipsis + wxString('a', 33)),
    PathCase("PathCodeThatFits", wxString(wxUniChar(0x1B)) + wxString('a', 32), "[U+001B]" + wxString('a', 32)),
    PathCase("PathOfTabs", "/" + wxString('\t', 255), kEllipsis + testsupport::Repeated(kTab, 39))),
    [](const ::testing::TestParamInfo<QuotedCase>& info) { return info.param.name; });

// A file's value of 390,000 digits: the reason quotes its start.
TEST(QuotedTextInReason, AHugeValueInAFileGivesAShortReason)
{
    // The value of 390,000 digits is too large for a double, so Load refuses it as not finite. The
    // value sits on the fourth line of these bytes, after the declaration, the root and the
    // Project tag.
    TempFolder folder;
    const wxString path = folder.Path() + "/huge.vdr";
    {
        wxFFile file(path, "wb");
        const std::string bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vandelor>\n  <Project Title=\"t\">\n"
                                  "    <line Date=\"2020-01-01\" Value=\"" + std::string(390000, '1') +
                                  "\"/>\n  </Project>\n</vandelor>\n";
        // The inner scope closes the file, so Load reads all of the bytes.
        ASSERT_TRUE(file.Write(bytes.data(), bytes.size()));
    }
    CProject project;
    wxString why;
    ASSERT_FALSE(project.Load(path, why));
    // The reason quotes the value's first 39 digits and the ellipsis. It stays under 200
    // characters in total.
    EXPECT_TRUE(why.StartsWith("Line 4 holds a number that is not finite: \"" + wxString('1', 39) + kEllipsis + "\";"))
        << why;
    EXPECT_LT(why.length(), 200u);
}
}
