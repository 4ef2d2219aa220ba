// Cell texts of the grid pages: dates keep their century, numbers are strict,
// clipboard text splits into lines and fields.
#include "GridCellText.h"

#include <gtest/gtest.h>

namespace
{
struct DateCase
{
    int year;
    wxDateTime::Month month;
    int day;
};

class GridDate : public ::testing::TestWithParam<DateCase>
{
};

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

INSTANTIATE_TEST_SUITE_P(Dates, GridDate,
                         ::testing::Values(DateCase{2031, wxDateTime::Jan, 15},
                                           DateCase{1931, wxDateTime::Dec, 31},
                                           DateCase{2024, wxDateTime::Feb, 29},
                                           DateCase{2125, wxDateTime::Jul, 1},
                                           DateCase{1999, wxDateTime::Oct, 9}));

TEST(GridDateText, UnsetDateIsEmptyAndTextThatIsNoDateIsRefused)
{
    EXPECT_EQ("", GridCellText::FormatDate(wxDefaultDateTime));
    wxDateTime date(1, wxDateTime::Jan, 2000);
    for (const char* text : {"", "abc", "2031", "01/15/2031x", "13/45/2031"})
        EXPECT_FALSE(GridCellText::ParseDate(text, &date)) << text;
    EXPECT_EQ(2000, date.GetYear()) << "a refused text leaves the date as it was";
}

TEST(GridNumber, AcceptsWholeNumbersWithPointOrComma)
{
    const struct
    {
        const char* text;
        double value;
    } cases[] = {{"12", 12}, {"12.5", 12.5}, {"12,5", 12.5}, {" -3.25 ", -3.25},
                 {"1e3", 1000}, {"0", 0}, {"+7", 7}};
    for (const auto& c : cases)
    {
        double value = -1;
        EXPECT_TRUE(GridCellText::ParseNumber(c.text, &value)) << c.text;
        EXPECT_DOUBLE_EQ(c.value, value) << c.text;
    }
}

TEST(GridNumber, RefusesTextThatIsNotOneNumber)
{
    for (const char* text : {"", " ", "abc", "12abc", "1.2.3", "1,2,3", "1,234.5", "inf", "nan",
                             "1e400", "--1", "12 13"})
    {
        double value = 42;
        EXPECT_FALSE(GridCellText::ParseNumber(text, &value)) << text;
        EXPECT_EQ(42, value) << text;
    }
}

TEST(GridNumber, FormatsWithTheGivenDecimals)
{
    EXPECT_EQ("12.50", GridCellText::FormatNumber(12.5, 2));
    EXPECT_EQ("-0.1", GridCellText::FormatNumber(-0.125, 1));
}

TEST(GridRowsText, SplitsLinesAndFieldsAsTheTokenizerDoes)
{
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
