// Values rows through the clipboard: Copy and Cut of the selected rows, Paste
// within the program and from plain text of another program, the paste test.
#include "ValuesPageFixture.h"

#include "BasePanel.h"
#include "ClipboardAnswer.h"
#include "ClipboardText.h"
#include "GridEditMenu.h"
#include "InsertValuesPanel.h"
#include "Project.h"
#include "RefusingClipboard.h"
#include "TestSupport.h"
#include "vandelorFrame.h"

#include <wx/grid.h>
#include <wx/menu.h>

namespace
{
const wxDateTime::Month Jan = wxDateTime::Jan;

wxString ClipboardText()
{
    wxString text;
    EXPECT_TRUE(CClipboardText::ReadNow(&text));
    return text;
}

using ValuesClipboardTest = ValuesPageTest;

// Rows are clicked in the order 3, 0, 2, yet the text lists rows 0, 2 and 3, so copy orders its
// lines by row. Each line is the date cell, a tab and the value with two decimals. Lines are
// joined by "\n" with none after the last. The clipboard first holds "old", so only a real write
// can pass.
TEST_F(ValuesClipboardTest, CopyPlacesTheSelectedRowsSortedAsDateTabValue)
{
    Fill(STEP_MONTHLY, wxDateTime(1, Jan, 2031), {1, 2, 3.5, 4});
    ASSERT_TRUE(GridEditMenu::PutClipboardText("old"));
    ClickRowLabels({3, 0, 2});
    m_page->CopySelection();
    EXPECT_EQ(ClipboardText(), "01/01/2031\t1.00\n03/01/2031\t3.50\n04/01/2031\t4.00");
    // After its own copy the page offers Paste without asking the clipboard again, and the frame's
    // Paste menu item follows m_canPaste.
    EXPECT_TRUE(m_page->m_canPaste);
    EXPECT_TRUE(m_frame->GetMenuBar()->IsEnabled(wxID_PASTE));
    EXPECT_EQ(ProjectValues(), (std::vector<double>{1, 2, 3.5, 4})) << "copy changes nothing";
    EXPECT_FALSE(Modified());
}

// With no row selected, copy writes nothing, and the earlier text "old" is still there.
TEST_F(ValuesClipboardTest, CopyWithoutSelectionLeavesTheClipboardAlone)
{
    Fill(STEP_MONTHLY, wxDateTime(1, Jan, 2031), {1, 2});
    ASSERT_TRUE(GridEditMenu::PutClipboardText("old"));
    // Cleared first, so a copy that wrongly turned Paste on would show here.
    m_page->m_canPaste = false;
    m_page->CopySelection();
    EXPECT_EQ(ClipboardText(), "old");
    EXPECT_FALSE(m_page->m_canPaste);
}

// Select All goes through the menu event path. The grid's last row, the empty entry row, adds no
// line: two values give two lines.
TEST_F(ValuesClipboardTest, SelectAllCopiesTheValuesButNotTheEntryRow)
{
    Fill(STEP_YEARLY, wxDateTime(1, Jan, 2035), {7, 8});
    wxCommandEvent selectAll(wxEVT_MENU, wxID_SELECTALL);
    m_page->ProcessWindowEvent(selectAll);
    m_page->CopySelection();
    EXPECT_EQ(ClipboardText(), "01/01/2035\t7.00\n01/01/2036\t8.00");
}

// Rows 2 and 1 are clicked, and the clipboard gets them in row order. The call runs without
// wxTEST_DIALOG, so it must show no question. The project keeps values 1 and 4, and their dates
// are stepped again from the start: 4 was on 2031-01-02 and now falls on 2030-12-31.
TEST_F(ValuesClipboardTest, CutTakesTheSameRowsItDeletesWithoutAsking)
{
    Fill(STEP_DAILY, wxDateTime(30, wxDateTime::Dec, 2030), {1, 2, 3, 4});
    ClickRowLabels({2, 1});
    m_page->CutSelection();
    EXPECT_EQ(ClipboardText(), "12/31/2030\t2.00\n01/01/2031\t3.00");
    EXPECT_EQ(ProjectValues(), (std::vector<double>{1, 4}));
    EXPECT_EQ(ProjectDates(), (std::vector<wxString>{"2030-12-30", "2030-12-31"}));
    EXPECT_TRUE(Modified());
}

// Pasted values go after the existing ones and take the dates that follow by step. Three monthly
// values fill January to March 2031, so the pasted 1 and 2 land on April and May. The entry row
// then shows June, and the cursor stands on it at row 5.
TEST_F(ValuesClipboardTest, PasteWithinTheProgramTakesTheNextStepDates)
{
    Fill(STEP_MONTHLY, wxDateTime(1, Jan, 2031), {1, 2, 3});
    ClickRowLabels({0, 1});
    m_page->CopySelection();
    m_page->PasteFromClipboard();
    EXPECT_EQ(ProjectValues(), (std::vector<double>{1, 2, 3, 1, 2}));
    EXPECT_EQ(ProjectDates().back(), "2031-05-01") << "the copied dates are not used";
    EXPECT_EQ(Column(0).back(), "06/01/2031");
    // Six rows: five values and the empty entry row.
    EXPECT_EQ(Column(1), (std::vector<wxString>{"1.00", "2.00", "3.00", "1.00", "2.00", ""}));
    EXPECT_EQ(m_grid->GetGridCursorRow(), 5);
    EXPECT_TRUE(Modified());
    EXPECT_TRUE(m_page->m_valuesChanged);
    EXPECT_TRUE(m_page->m_exportButton->IsEnabled());
}

// The text ends its lines with CRLF and has one empty line. The empty line is dropped without a
// message, since no dialog is expected. In the date-tab-value line only the value is used: weekly
// dates from 2049-12-27 give 2050-01-03 and 2050-01-10, not 2050-01-01.
TEST_F(ValuesClipboardTest, PlainTextOfAnotherProgramWithCarriageReturns)
{
    Fill(STEP_WEEKLY, wxDateTime(27, wxDateTime::Dec, 2049), {});
    ASSERT_TRUE(GridEditMenu::PutClipboardText("12.5\r\n13\r\n\r\n2050-01-01\t1.25\r\n"));
    ASSERT_TRUE(testsupport::AskClipboard(m_page));
    EXPECT_TRUE(m_page->m_canPaste);
    m_page->PasteFromClipboard();
    EXPECT_EQ(ProjectValues(), (std::vector<double>{12.5, 13, 1.25}));
    EXPECT_EQ(ProjectDates(), (std::vector<wxString>{"2049-12-27", "2050-01-03", "2050-01-10"}));
}

// Trace of the six lines: "1" goes in; "abc" holds no number; "01/05/2031\t" has an empty value; "
// " holds only a space; "2\tx" takes its value from after the tab, which is "x"; "3.5" goes in.
// That makes 2 lines pasted and 4 skipped, and the space-only line counts among the skipped.
TEST_F(ValuesClipboardTest, LinesWithoutANumberAreSkippedAndCounted)
{
    Fill(STEP_DAILY, wxDateTime(1, Jan, 2031), {9});
    ASSERT_TRUE(GridEditMenu::PutClipboardText("1\nabc\n01/05/2031\t\n \n2\tx\n3.5"));
    auto seen = std::make_shared<ExpectMessage::Seen>();
    wxTEST_DIALOG(m_page->PasteFromClipboard(), ExpectMessage(wxID_OK, seen));
    EXPECT_EQ(ProjectValues(), (std::vector<double>{9, 1, 3.5}));
    EXPECT_EQ(seen->message, "2 lines pasted. 4 lines skipped: they hold no number.\n\nNumbers are written with "
                             "\".\" as decimal sign and without thousands separators, for example 1234.50.");
    EXPECT_EQ(seen->caption, "Info");
}

// A header and a word hold no value. A message is still shown, the grid keeps one value plus the
// entry row, and the frame is not marked modified.
TEST_F(ValuesClipboardTest, TextWithoutAnyValueInsertsNothingAndMarksNothing)
{
    Fill(STEP_DAILY, wxDateTime(1, Jan, 2031), {9});
    ASSERT_TRUE(GridEditMenu::PutClipboardText("Date\tValue\nfoo"));
    wxTEST_DIALOG(m_page->PasteFromClipboard(), ExpectMessage(wxID_OK));
    EXPECT_EQ(ProjectValues(), (std::vector<double>{9}));
    EXPECT_EQ(m_grid->GetNumberRows(), 2);
    EXPECT_FALSE(Modified());
}

// One clipboard text and whether the page should offer Paste for it.
struct OfferCase
{
    const char* text;
    bool offered;
};

class ValuesClipboardOffer : public ValuesPageTest, public ::testing::WithParamInterface<OfferCase>
{
};

// ClipboardHasValues is checked directly and through the page. Leaving for the result page and
// coming back makes the page ask the clipboard again.
TEST_P(ValuesClipboardOffer, OfferedWhenTheFirstLineIsAValueRow)
{
    ASSERT_TRUE(GridEditMenu::PutClipboardText(GetParam().text));
    EXPECT_EQ(CInsertValuesPanel::ClipboardHasValues(GetParam().text), GetParam().offered) << GetParam().text;
    m_frame->m_basePanel->SelectPage("CResultPanel");
    m_frame->m_basePanel->SelectPage("CInsertValuesPanel");
    ASSERT_TRUE(testsupport::ClipboardAnswered(m_page));
    EXPECT_EQ(m_page->m_canPaste, GetParam().offered) << "entering the page asks again";
    EXPECT_EQ(m_frame->GetMenuBar()->IsEnabled(wxID_PASTE), GetParam().offered);
}

// Only the first non-empty line decides: "\n\n12\nabc" is offered. A third field does not matter.
// A word before the tab, or a date with a three-digit year, refuses the text. "2000000000000000"
// is offered though a paste skips it as too large, so the offer does not test the bound. Empty
// text and "\t\n" are not offered. Case names are "Case" plus the index.
INSTANTIATE_TEST_SUITE_P(Cases, ValuesClipboardOffer,
                         ::testing::Values(OfferCase{"12", true}, OfferCase{"\n\n12\nabc", true},
                                           OfferCase{"01/02/2031\t5.00", true},
                                           OfferCase{"01/02/2031\t5.00\t9", true}, OfferCase{"abc\t1", false},
                                           OfferCase{"abc", false}, OfferCase{"12/31/202\t5", false},
                                           OfferCase{"2000000000000000", true},
                                           OfferCase{"", false}, OfferCase{"\t\n", false}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });
}

namespace
{
// An empty value shows a message, an empty string passes silently, and neither marks the project.
// A third field is ignored. The date in the text is not used: the value takes the start date
// 2031-01-01, not 01/09.
TEST_F(ValuesClipboardTest, OneLineGoesInOnlyWhenItHoldsAValue)
{
    Fill(STEP_DAILY, wxDateTime(1, Jan, 2031), {});
    wxTEST_DIALOG(m_page->InsertText("01/09/2031\t"), ExpectMessage(wxID_OK));
    m_page->InsertText("");
    EXPECT_FALSE(Modified());
    m_page->InsertText("01/09/2031\t7.5\tignored");
    EXPECT_TRUE(Modified());
    EXPECT_EQ(ProjectValues(), (std::vector<double>{7.5}));
    EXPECT_EQ(ProjectDates(), (std::vector<wxString>{"2031-01-01"}));
    EXPECT_EQ(m_grid->GetNumberRows(), 2);
}
}

namespace
{
// The refusing clipboard lives in its own block so that it is gone before ClipboardText reads
// "old". Four grid rows are the three kept values plus the entry row.
TEST_F(ValuesClipboardTest, CutKeepsTheRowsWhenTheClipboardRefusesThem)
{
    Fill(STEP_DAILY, wxDateTime(1, Jan, 2031), {1, 2, 3});
    ASSERT_TRUE(GridEditMenu::PutClipboardText("old"));
    ClickRowLabels({1});
    auto seen = std::make_shared<ExpectMessage::Seen>();
    {
        RefusingClipboard refusing;
        wxTEST_DIALOG(m_page->CutSelection(), ExpectMessage(wxID_OK, seen));
    }
    EXPECT_EQ(seen->message, "The clipboard could not take the selected lines.");
    EXPECT_EQ(ProjectValues(), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(m_grid->GetNumberRows(), 4);
    EXPECT_FALSE(Modified());
    EXPECT_EQ(ClipboardText(), "old");
}

// Copy then paste gives the same values back, in both languages.
class ValuesClipboardRoundTrip : public ValuesPageTest, public ::testing::WithParamInterface<const char*>
{
protected:
    // The parameter replaces the fixture's language, which SetUp writes into the settings before
    // the program starts.
    wxString Language() const override { return GetParam(); }
    void SetUp() override
    {
        ValuesPageTest::SetUp();
        ASSERT_TRUE(testsupport::LocaleAsTheRunAsks());
    }
};

// Every value has at most two decimals, so the two-decimal copy text parses back to equal doubles.
// The mix covers negative numbers, zero and a seven-digit integer part. The values are cleared and
// the pages reloaded before the paste, so only the pasted rows remain.
TEST_P(ValuesClipboardRoundTrip, CopiedRowsPasteBackAsTheSameValues)
{
    const std::vector<double> values = {1.25, -3, 0, 1234567.89, 0.01, -0.5};
    Fill(STEP_MONTHLY, wxDateTime(1, Jan, 2031), values);
    wxCommandEvent selectAll(wxEVT_MENU, wxID_SELECTALL);
    m_page->ProcessWindowEvent(selectAll);
    m_page->CopySelection();
    m_project->Values.Clear();
    m_frame->m_basePanel->ReloadPages();
    ASSERT_TRUE(testsupport::AskClipboard(m_page));
    EXPECT_TRUE(m_page->m_canPaste);
    m_page->PasteFromClipboard();  // a message would fail the test
    EXPECT_EQ(ProjectValues(), values);
}

// The parameter "88" is named German and any other English; the report suite below uses the same
// naming.
INSTANTIATE_TEST_SUITE_P(Languages, ValuesClipboardRoundTrip, ::testing::Values("57", "88"),
                         [](const auto& info) { return std::string(info.param == std::string("88") ? "German" : "English"); });

// Each count of a paste's report is a sentence of its own, in the language's
// plural forms; a number beyond the bound is refused and the bound named.
class ValuesClipboardReport : public ValuesClipboardRoundTrip
{
};

// The suite inherits the round-trip fixture, so it runs in each language with its locale. Of the
// four lines, "1" and -1e15 go in, so the lower bound itself is accepted. 2e15 is skipped as too
// large and "abc" as no number. The bound sentence comes only when a line was too large, so the
// second paste is checked by its opening sentence alone.
TEST_P(ValuesClipboardReport, CountsTheRefusedLinesByReasonInTheLanguagesForms)
{
    Fill(STEP_DAILY, wxDateTime(1, Jan, 2031), {9});
    ASSERT_TRUE(GridEditMenu::PutClipboardText("1\nabc\n2000000000000000\n-1000000000000000"));
    auto seen = std::make_shared<ExpectMessage::Seen>();
    wxTEST_DIALOG(m_page->PasteFromClipboard(), ExpectMessage(wxID_OK, seen));
    EXPECT_EQ(ProjectValues(), (std::vector<double>{9, 1, -1e15}));
    const wxString english =
        "2 lines pasted. 1 line skipped: it holds no number. 1 line skipped: its number is too large.\n\n"
        "Numbers are written with \".\" as decimal sign and without thousands separators, for example 1234.50.\n\n"
        "Numbers must lie between -1000000000000000 and 1000000000000000.";
    const wxString german = wxString::FromUTF8(
        "2 Zeilen eingefügt. 1 Zeile übersprungen: Sie enthält keine Zahl. 1 Zeile übersprungen: Ihre Zahl ist zu "
        "groß.\n\nZahlen werden mit \",\" als Dezimalzeichen und ohne Tausendertrennzeichen geschrieben, zum "
        "Beispiel 1234,50.\n\nZahlen müssen zwischen -1000000000000000 und 1000000000000000 liegen.");
    EXPECT_EQ(seen->message, Language() == "88" ? german : english);

    ASSERT_TRUE(GridEditMenu::PutClipboardText("3\nabc\ndef"));
    // The same Seen is reused, and the second dialog overwrites what the first left.
    wxTEST_DIALOG(m_page->PasteFromClipboard(), ExpectMessage(wxID_OK, seen));
    const wxString one = Language() == "88" ? wxString::FromUTF8("1 Zeile eingefügt. 2 Zeilen übersprungen: Sie enthalten keine Zahl.")
                                            : wxString("1 line pasted. 2 lines skipped: they hold no number.");
    EXPECT_TRUE(seen->message.StartsWith(one + "\n\n")) << seen->message;
}

INSTANTIATE_TEST_SUITE_P(Languages, ValuesClipboardReport, ::testing::Values("57", "88"),
                         [](const auto& info) { return std::string(info.param == std::string("88") ? "German" : "English"); });
}
