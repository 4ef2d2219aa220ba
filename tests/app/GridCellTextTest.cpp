// Cell texts of the grid pages: dates keep their century, numbers are strict,
// clipboard text splits into lines and fields.
#include "GridCellText.h"
#include "ProjectNumbers.h"
#include "LanguageForm.h"
#include "LanguageNumbers.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <wx/ffile.h>

#include <clocale>
#include <string>

namespace
{
// One calendar date given by its parts; each case names a year whose century must survive
// formatting and parsing.
struct DateCase
{
    int year;
    wxDateTime::Month month;
    int day;
};

// An empty fixture that lets the DateCase values below feed a single parameterized test.
class GridDate : public ::testing::TestWithParam<DateCase>
{
};

// Formats the date and requires the full year in the text, so 1931 must appear as "1931". It then
// parses the text back and compares year, month and day separately, so a 2031 read back from a
// 1931 date fails.
TEST_P(GridDate, RoundTripKeepsTheCentury)
{
    const DateCase& c = GetParam();
    const wxDateTime date(c.day, c.month, c.year);
    const wxString text = GridCellText::FormatDate(date);
    EXPECT_TRUE(text.Contains(wxString::Format("%d", c.year))) << text;
    wxDateTime back;
    ASSERT_TRUE(GridCellText::ParseDate(text, &back)) << text;
    EXPECT_EQ(date.GetYear(), back.GetYear());
    EXPECT_EQ(date.GetMonth(), back.GetMonth());
    EXPECT_EQ(date.GetDay(), back.GetDay());
}

// The cases cover both sides of 2000, a leap day that exists only in a leap year, a year past
// 2099, and a single-digit day.
INSTANTIATE_TEST_SUITE_P(Dates, GridDate,
                         ::testing::Values(DateCase{2031, wxDateTime::Jan, 15},
                                           DateCase{1931, wxDateTime::Dec, 31},
                                           DateCase{2024, wxDateTime::Feb, 29},
                                           DateCase{2125, wxDateTime::Jul, 1},
                                           DateCase{1999, wxDateTime::Oct, 9}));

TEST(GridDateText, UnsetDateIsEmptyAndTextThatIsNoDateIsRefused)
{
    EXPECT_EQ("", GridCellText::FormatDate(wxDefaultDateTime));
    // Starts from a known date, so the check after the loop can prove that a refused text leaves
    // the output untouched.
    wxDateTime date(1, wxDateTime::Jan, 2000);
    // A year of fewer than four digits is refused: "%Y" alone would read 20 as the year 20.
    for (const char* text :
         {"", "abc", "2031", "01/15/2031x", "13/45/2031", "03/15/20", "03/15/020", "12/31/202", "3/5/31"})
        EXPECT_FALSE(GridCellText::ParseDate(text, &date)) << text;
    EXPECT_EQ(2000, date.GetYear()) << "a refused text leaves the date as it was";
}

// Numbers and dates in the form of the program's language, whatever locale
// the C runtime has: the same cases run with the German locale, without it,
// and with it as the system's locale under an English program.
class GridNumberLanguage : public ::testing::Test
{
protected:
    // Switches the program to German before every test, then stops the test at once if the
    // testsupport locale helper reports false.
    void SetUp() override
    {
        UseLanguage("de");
        ASSERT_TRUE(testsupport::LocaleAsTheRunAsks());
    }
    // Only the exact text "de" selects German; any other text, a misspelt one included, selects
    // English.
    void UseLanguage(const std::string& language)
    {
        LanguageForm::Use(language == "de" ? LanguageNumbers::kStoredGerman : LanguageNumbers::kStoredEnglish);
    }
    // LanguageForm::Use is called statically, so the choice outlives the fixture. Restoring
    // English keeps later plain tests, such as the one expecting "12.50", in the English form.
    void TearDown() override { UseLanguage("en"); }
};

// One parse case per language; value is compared only when accepted is true.
struct NumberCase
{
    const char* language;
    std::string text;  // may hold a NUL
    bool accepted;
    double value;
};

// Only the whole text as the language writes it is a number: the other
// language's decimal sign, grouping, an exponent or anything after the
// number (a NUL too) is refused, never read up to where it stops.
const NumberCase kNumberCases[] = {
    {"en", "12", true, 12},           {"en", "12.5", true, 12.5},      {"en", " -3.25 ", true, -3.25},
    {"en", "+7", true, 7},            {"en", ".5", true, 0.5},         {"en", "1.250", true, 1.25},
    {"en", "1,234", false, 0},        {"en", "2,500", false, 0},       {"en", "12,5", false, 0},
    {"en", "1,234.5", false, 0},      {"en", std::string("12\0" "50", 4), false, 0},
    {"en", "1e3", false, 0},          {"en", "12abc", false, 0},       {"en", "1.2.3", false, 0},
    {"en", "12 13", false, 0},        {"en", "", false, 0},            {"en", "-", false, 0},
    {"en", "inf", false, 0},          {"en", "nan", false, 0},         {"en", "--1", false, 0},
    {"en", "1e400", false, 0},        {"en", std::string(400, '9'), false, 0},
    {"de", "12", true, 12},           {"de", "12,5", true, 12.5},      {"de", " -3,25 ", true, -3.25},
    {"de", ",5", true, 0.5},          {"de", "1.250", false, 0},       {"de", "12.5", false, 0},
    {"de", "1.234,5", false, 0},      {"de", "1,2,3", false, 0},       {"de", std::string("12\0" "50", 4), false, 0},
    {"de", "1e3", false, 0},
};

// Runs every case under its own language, switching language per case rather than per test.
TEST_F(GridNumberLanguage, WholeTextInTheLanguagesFormOrNothing)
{
    for (const NumberCase& c : kNumberCases)
    {
        UseLanguage(c.language);
        // Builds the string with an explicit length so an embedded NUL survives. The assert proves
        // it did, for example that the four characters "12", NUL, "50" still have length 4.
        const wxString text(c.text.data(), wxConvUTF8, c.text.size());
        ASSERT_EQ(text.length(), c.text.size());
        // Starts at 42 so a refused text must leave the output exactly as it was.
        double value = 42;
        EXPECT_EQ(GridCellText::ParseNumber(text, &value), c.accepted) << c.language << " \"" << c.text << "\"";
        EXPECT_DOUBLE_EQ(value, c.accepted ? c.value : 42) << c.language << " \"" << c.text << "\"";
    }
}

// The rule text quotes the decimal sign and shows an example in that sign: 1234.50 in English,
// 1234,50 in German.
TEST_F(GridNumberLanguage, RuleNamesTheDecimalSignExpected)
{
    UseLanguage("en");
    EXPECT_EQ(GridCellText::DecimalSign(), ".");
    EXPECT_TRUE(GridCellText::NumberRule().Contains("\".\"")) << GridCellText::NumberRule();
    EXPECT_TRUE(GridCellText::NumberRule().Contains("1234.50")) << GridCellText::NumberRule();
    UseLanguage("de");
    EXPECT_EQ(GridCellText::DecimalSign(), ",");
    EXPECT_TRUE(GridCellText::NumberRule().Contains("\",\"")) << GridCellText::NumberRule();
    EXPECT_TRUE(GridCellText::NumberRule().Contains("1234,50")) << GridCellText::NumberRule();
}

// With at least one decimal, 10 gives "10.0", while 5.25 and 33.3333 keep every digit. 1e6 is
// written in full, with no exponent and no grouping. Each German text must then parse back to
// exactly the same double, compared with == rather than a tolerance.
TEST_F(GridNumberLanguage, ExactFormKeepsEveryDigitTypedAndOneDecimalWhereThatIsAll)
{
    const struct
    {
        double value;
        const char* english;
        const char* german;
    } cases[] = {{10, "10.0", "10,0"}, {5.2, "5.2", "5,2"}, {5.25, "5.25", "5,25"},
                 {-0.125, "-0.125", "-0,125"}, {33.3333, "33.3333", "33,3333"}, {1e6, "1000000.0", "1000000,0"}};
    for (const auto& c : cases)
    {
        UseLanguage("en");
        EXPECT_EQ(GridCellText::FormatNumberExactly(c.value, 1), c.english);
        UseLanguage("de");
        const wxString german = GridCellText::FormatNumberExactly(c.value, 1);
        EXPECT_EQ(german, c.german);
        double back = 0;
        EXPECT_TRUE(GridCellText::ParseNumber(german, &back) && back == c.value) << german;
    }
}

// In the C locale, so the check runs whatever locales the system has.
TEST(GridNumber, TextThatReadsAsInfiniteIsNoNumber)
{
    // Starts at 42; refusal must not overwrite it.
    double value = 42;
    // All three texts lie beyond the range of a double: 400 nines, the same negated, and a 1 with
    // 400 zeros followed by ".5". Each must be refused rather than read as infinite.
    for (const std::string& text : {std::string(400, '9'), "-" + std::string(400, '9'), "1" + std::string(400, '0') + ".5"})
    {
        EXPECT_FALSE(GridCellText::ParseNumber(text, &value)) << text;
        EXPECT_EQ(value, 42) << text;
    }
}

// One bounded-read case; value is checked only when fault is NUMBER_OK.
struct BoundCase
{
    std::string text;
    GridCellText::NumberFault fault;
    double value;
};

// A project takes numbers up to the bound, either sign; beyond it, and a
// number too long for a double, is too large rather than no number.
TEST(GridNumber, ProjectNumbersStopAtTheBound)
{
    // 1e15 is accepted with either sign and with ".00" added. "1000000000000000.1" and
    // "-1000000000000001" lie just past the bound, so they are too large. "1" with 308 zeros is a
    // finite double above the bound, and 400 nines overflows a double, yet both count as too
    // large. 400 zeros after "0." is unreadable. So is "1e20", because the exponent form is
    // refused even though its size is past the bound.
    const BoundCase cases[] = {
        {"1000000000000000", GridCellText::NUMBER_OK, 1e15},
        {"-1000000000000000.00", GridCellText::NUMBER_OK, -1e15},
        {"999999999999999.99", GridCellText::NUMBER_OK, 999999999999999.99},
        {"1000000000000000.1", GridCellText::NUMBER_TOO_LARGE, 0},
        {"-1000000000000001", GridCellText::NUMBER_TOO_LARGE, 0},
        {"1" + std::string(308, '0'), GridCellText::NUMBER_TOO_LARGE, 0},
        {std::string(400, '9'), GridCellText::NUMBER_TOO_LARGE, 0},
        {"0." + std::string(400, '0') + "1", GridCellText::NUMBER_UNREADABLE, 0},
        {"1e20", GridCellText::NUMBER_UNREADABLE, 0},
        {"abc", GridCellText::NUMBER_UNREADABLE, 0},
    };
    for (const BoundCase& c : cases)
    {
        double value = 42;
        EXPECT_EQ(GridCellText::ReadProjectNumber(c.text, &value), c.fault) << c.text;
        // On any fault the output keeps 42.
        EXPECT_EQ(value, c.fault == GridCellText::NUMBER_OK ? c.value : 42) << c.text;
    }
    // RuleFor picks the message for a fault: the bound rule for too large, the number rule for
    // unreadable.
    EXPECT_EQ(GridCellText::BoundRule(), "Numbers must lie between -1000000000000000 and 1000000000000000.");
    EXPECT_EQ(GridCellText::RuleFor(GridCellText::NUMBER_TOO_LARGE), GridCellText::BoundRule());
    EXPECT_EQ(GridCellText::RuleFor(GridCellText::NUMBER_UNREADABLE), GridCellText::NumberRule());
}

// The help of both grid pages, in both languages, names the bound the
// messages name.
TEST(GridNumber, HelpOfTheGridPagesStatesTheBound)
{
    // Formats ProjectNumbers::kMaxMagnitude with no decimals, so the check follows the constant
    // the bound message is built from.
    const wxString bound = GridCellText::FormatNumber(ProjectNumbers::kMaxMagnitude, 0);
    // Covers both grid pages in the Help and Hilfe folders.
    for (const char* page : {"Help/Werteingabe.html", "Help/Vorkommnisse.html", "Hilfe/Werteingabe.html",
                             "Hilfe/Vorkommnisse.html"})
    {
        wxString text;
        wxFFile file(wxString(VANDELOR_SOURCE_DIR) + "/vandelor/help/" + page);
        ASSERT_TRUE(file.IsOpened() && file.ReadAll(&text, wxConvUTF8)) << page;
        // Newlines become spaces, so a bound wrapped onto the next line still matches with the
        // spaces around it.
        text.Replace("\n", " ");
        // The negative form is matched with its minus sign. The positive form needs a leading
        // space so it cannot match inside the negative one.
        EXPECT_TRUE(text.Contains("-" + bound + " ")) << page;
        EXPECT_TRUE(text.Contains(" " + bound + " ")) << page;
    }
}

// Each language writes and reads only its own short date form.
TEST_F(GridNumberLanguage, DatesInTheLanguagesFormOnly)
{
    const wxDateTime date(31, wxDateTime::Dec, 2031);
    const struct
    {
        const char* language;
        const char* own;
        const char* other;
    } cases[] = {{"en", "12/31/2031", "31.12.2031"}, {"de", "31.12.2031", "12/31/2031"}};
    for (const auto& c : cases)
    {
        UseLanguage(c.language);
        EXPECT_EQ(GridCellText::FormatDate(date), c.own) << c.language;
        wxDateTime back;
        ASSERT_TRUE(GridCellText::ParseDate(c.own, &back)) << c.language;
        EXPECT_EQ(back.FormatISODate(), "2031-12-31") << c.language;
        // The other language's date form must be refused, not read with day and month swapped.
        EXPECT_FALSE(GridCellText::ParseDate(c.other, &back)) << c.language << " reads " << c.other;
        const wxString sign = c.language == std::string("de") ? "," : ".";
        // Under each language, two decimals are written with that language's sign and without
        // grouping.
        EXPECT_EQ(GridCellText::FormatNumber(-1234.5, 2), "-1234" + sign + "50");
    }
}

TEST(GridNumber, RefusedTextIsShownWithItsControlCharactersMarked)
{
    // The six input characters are "12", NUL, "50" and a newline. The NUL appears as [U+0000], and
    // the newline becomes the U+21B5 return arrow.
    const wxString shown = GridCellText::Shown(wxString("12\0" "50\n", 6));
    EXPECT_EQ(shown, wxString("12[U+0000]50") + wxUniChar(0x21B5));
}

TEST(GridNumber, FormatsWithTheGivenDecimals)
{
    EXPECT_EQ("12.50", GridCellText::FormatNumber(12.5, 2));
    // -0.125 at one decimal gives "-0.1".
    EXPECT_EQ("-0.1", GridCellText::FormatNumber(-0.125, 1));
}

TEST(GridRowsText, SplitsLinesAndFieldsAsTheTokenizerDoes)
{
    // CRLF counts as a line break and the empty line between breaks is dropped, leaving three
    // lines. The middle line keeps its leading and trailing tabs. SplitFields then drops the empty
    // fields, leaving c and d.
    const wxArrayString lines = GridCellText::SplitLines("a\tb\r\n\r\n\tc\t\td\t\ne");
    ASSERT_EQ(3u, lines.size());
    EXPECT_EQ("a\tb", lines[0]);
    EXPECT_EQ("\tc\t\td\t", lines[1]);
    EXPECT_EQ("e", lines[2]);
    const wxArrayString fields = GridCellText::SplitFields(lines[1]);
    ASSERT_EQ(2u, fields.size());
    EXPECT_EQ("c", fields[0]);
    EXPECT_EQ("d", fields[1]);
}
}

namespace
{
// Turns an inline list into a wxArrayString, so expected rows can be written in place.
wxArrayString Cells(const std::vector<wxString>& texts)
{
    wxArrayString cells;
    for (const wxString& text : texts)
        cells.Add(text);
    return cells;
}

// Cells of copied rows come back as they were, odd ones included.
TEST(GridRowsText, JoinedCellsSplitBackIntoTheSameCells)
{
    // The odd cells are blanks, empty cells (trailing ones too), embedded tab, newline and CRLF,
    // quotes alone, doubled or inside text, and non-ASCII text decoded from UTF-8.
    const std::vector<wxArrayString> rows = {
        Cells({"01/01/2031", " ", "", " ", "every Month", "May", "5.25", ""}),
        Cells({"a", "  spaced  ", "tab\there", "two\nlines", "\"quoted\"", "say \"hi\"", "cr\r\nlf", ""}),
        Cells({wxString::FromUTF8("M\xC3\xA4rz \xE2\x82\xAC"), "\"", "\"\"", "x\"", ";", "12.5", "\t", "\n"})};
    wxString text;
    // Rows are joined with "\n", with no break after the last row.
    for (const wxArrayString& row : rows)
        text += (text.empty() ? "" : "\n") + GridCellText::JoinCells(row);
    const std::vector<wxArrayString> back = GridCellText::SplitRows(text);
    ASSERT_EQ(back.size(), rows.size()) << text;
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(back[i], rows[i]) << "row " << i;
}

TEST(GridRowsText, TextOfAnotherProgramSplitsAtEveryTabAndLine)
{
    // Unlike SplitFields, SplitRows keeps empty cells, including the one after a final tab. The
    // empty line between the CRLFs yields no row, which leaves four rows.
    const std::vector<wxArrayString> rows =
        GridCellText::SplitRows("a\t\tb\t\r\n\r\n\"open quote\tx\n\"closed\" then\ty\n\"multi\nline\"\tz");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], Cells({"a", "", "b", ""})) << "empty cells are kept";
    EXPECT_EQ(rows[1], Cells({"\"open quote", "x"})) << "a quote never closed is read as it stands";
    EXPECT_EQ(rows[2], Cells({"\"closed\" then", "y"}));
    // A quoted cell that spans a newline becomes one cell without its quotes. Row 2 instead keeps
    // its quotes, because text follows the closing quote.
    EXPECT_EQ(rows[3], Cells({"multi\nline", "z"}));
}
}
