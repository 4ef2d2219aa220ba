// Event rows through the clipboard: Copy, Cut and Paste within the program
// and from plain text of other programs.
#include "EventsPageFixture.h"

#include "BasePanel.h"
#include "vandelorFrame.h"

#include <wx/tokenzr.h>

namespace
{
class EventsClipboard : public EventsPage
{
protected:
    void SetUp() override
    {
        EventsPage::SetUp();
        Project().Steps = STEP_DAILY;
        AddEvent(Day(1, wxDateTime::Jan, 2026), Day(31, wxDateTime::Dec, 2026), EVERY_MONTH, 11, 15, "christmas");
        AddEvent(Day(1, wxDateTime::Mar, 2031), Day(31, wxDateTime::Oct, 2032), EVERY_WEEK, 29, -5.5, "holidays");
        AddEvent(Day(1, wxDateTime::Jan, 2026), Day(31, wxDateTime::Dec, 2040), EVERY_DAY, 5, 2, "saturday");
        AddEvent(Day(1, wxDateTime::Jan, 2026), Day(31, wxDateTime::Dec, 2026), EVERY_YEAR, 12, 8, "fair");
        Reload();
        m_frame->SetModified(false);
        SetClipboardText("nothing to paste");
    }

    size_t EventCount() { return Project().Events.GetCount(); }
};

const wxString kChristmas = Us(1, wxDateTime::Jan, 2026) + "\t \t" + Us(31, wxDateTime::Dec, 2026) +
                            "\t \tevery Month\tDecember\t15.0\tchristmas";
const wxString kHolidays = Us(1, wxDateTime::Mar, 2031) + "\t \t" + Us(31, wxDateTime::Oct, 2032) +
                           "\t \tevery Week\tWeek 30\t-5.5\tholidays";
const wxString kFair = Us(1, wxDateTime::Jan, 2026) + "\t \t" + Us(31, wxDateTime::Dec, 2026) +
                       "\t \tevery Year\t2027\t8.0\tfair";

TEST_F(EventsClipboard, CopyTakesTheSelectedRowsInOrder)
{
    m_page->CopySelection();
    EXPECT_EQ(ClipboardText(), "nothing to paste") << "no selection: Copy does nothing";

    ClickRowLabel(3);
    ClickRowLabel(0, true);
    ClickRowLabel(1, true);
    m_page->CopySelection();
    EXPECT_EQ(ClipboardText(), kChristmas + "\n" + kHolidays + "\n" + kFair);
    EXPECT_TRUE(m_page->m_canPaste);
    m_frame->GetMenuBar()->UpdateMenus();
    EXPECT_TRUE(m_frame->GetMenuBar()->FindItem(wxID_PASTE)->IsEnabled());
    EXPECT_EQ(EventCount(), 4u) << "Copy changes nothing";
    EXPECT_FALSE(Modified());
}

TEST_F(EventsClipboard, PastingCopiedRowsBackReportsEachDuplicate)
{
    ClickRowLabel(0);
    ClickRowLabel(1, true);
    ClickRowLabel(3, true);
    m_page->CopySelection();
    m_page->UpdatePasteState();
    ASSERT_TRUE(m_page->m_canPaste);
    std::vector<wxString> shown;
    wxTEST_DIALOG(m_page->PasteFromClipboard(), MessageAnswer(wxID_OK, &shown),
                  MessageAnswer(wxID_OK, &shown), MessageAnswer(wxID_OK, &shown));
    EXPECT_EQ(shown, (std::vector<wxString>{"Error|Event \"christmas\" already present\n\ninsert cancelled",
                                            "Error|Event \"holidays\" already present\n\ninsert cancelled",
                                            "Error|Event \"fair\" already present\n\ninsert cancelled"}));
    EXPECT_EQ(EventCount(), 4u);
    EXPECT_EQ(m_grid->GetNumberRows(), 5);
    EXPECT_FALSE(Modified());
}

TEST_F(EventsClipboard, CutCopiesThenDeletesTheSameRows)
{
    ClickRowLabel(2);
    ClickRowLabel(1, true);
    m_page->CutSelection();
    const wxArrayString lines = wxStringTokenize(ClipboardText(), "\n");
    ASSERT_EQ(lines.GetCount(), 2u);
    EXPECT_EQ(lines[0], kHolidays);
    EXPECT_TRUE(lines[1].EndsWith("\tsaturday"));
    ASSERT_EQ(EventCount(), 2u);
    EXPECT_EQ(Project().Events[0].Title, "christmas");
    EXPECT_EQ(Project().Events[1].Title, "fair");
    EXPECT_EQ(m_grid->GetNumberRows(), 3);
    EXPECT_TRUE(Modified());

    // Pasted into another project, they come back with their centuries.
    Project().Events.Clear();
    Reload();
    m_page->PasteFromClipboard();
    ASSERT_EQ(EventCount(), 2u);
    EXPECT_EQ(Project().Events[0].Start, Day(1, wxDateTime::Mar, 2031));
    EXPECT_EQ(Project().Events[0].End, Day(31, wxDateTime::Oct, 2032));
    EXPECT_EQ(Project().Events[0].What, EVERY_WEEK);
    EXPECT_EQ(Project().Events[0].When, 29);
    EXPECT_DOUBLE_EQ(Project().Events[0].TrendBase, -5.5);
    EXPECT_EQ(Project().Events[1].End, Day(31, wxDateTime::Dec, 2040));
    EXPECT_EQ(Project().Events[1].What, EVERY_DAY);
    EXPECT_EQ(Project().Events[1].When, 5);
    EXPECT_EQ(m_grid->GetNumberRows(), 3);
    EXPECT_EQ(m_grid->GetCellValue(0, 7), "holidays");
    EXPECT_EQ(m_grid->GetCellValue(2, 7), "new event") << "a new entry row at the end";
}

TEST_F(EventsClipboard, PlainTextFromAnotherProgramWithCarriageReturns)
{
    const wxString other = Us(1, wxDateTime::May, 2033) + "\t \t" + Us(31, wxDateTime::May, 2033) +
                           "\t \tevery Month\tMay\t12,5\tmay fair\r\n" + Us(1, wxDateTime::Jun, 2034) +
                           "\t \t" + Us(30, wxDateTime::Jun, 2034) + "\t \tevery Year\t2034\t3\tsummer\r\n";
    SetClipboardText(other);
    m_page->UpdatePasteState();
    ASSERT_TRUE(m_page->m_canPaste) << "the first line is an event row";
    m_page->PasteFromClipboard();
    ASSERT_EQ(EventCount(), 6u);
    const CEventLines& may = Project().Events[4];
    EXPECT_EQ(may.Start, Day(1, wxDateTime::May, 2033));
    EXPECT_EQ(may.What, EVERY_MONTH);
    EXPECT_EQ(may.When, 4);
    EXPECT_DOUBLE_EQ(may.TrendBase, 12.5);
    EXPECT_EQ(may.Title, "may fair") << "no carriage return left in the last field";
    const CEventLines& summer = Project().Events[5];
    EXPECT_EQ(summer.End, Day(30, wxDateTime::Jun, 2034));
    EXPECT_EQ(summer.When, 19);
    EXPECT_EQ(m_grid->GetCellValue(4, 6), "12.5") << "the cell shows the value as stored";
    EXPECT_EQ(m_grid->GetCellValue(5, 0), Us(1, wxDateTime::Jun, 2034));
    EXPECT_TRUE(Modified());
    EXPECT_TRUE(m_page->m_changed);

    // Kept over a page change, as the grid refills from the project.
    m_frame->m_basePanel->SelectPage("CResultPanel");
    m_frame->m_basePanel->SelectPage("CEventPanel");
    EXPECT_EQ(m_grid->GetNumberRows(), 7);
    EXPECT_EQ(m_grid->GetCellValue(5, 7), "summer");
}

TEST_F(EventsClipboard, LinesThatAreNoEventsAreCountedNotInserted)
{
    const wxString day2033 = Us(2, wxDateTime::Feb, 2033);
    SetClipboardText(kHolidays.BeforeFirst('\t') + "\t \t" + day2033 +
                     "\t \tevery Month\tFebruary\t1.0\tfirst\n"
                     "just some words\n" +
                     day2033 + "\t \t" + day2033 + "\t \tevery Month\tFebruary\tmuch\tno number\n" +
                     day2033 + "\t \tnot a date\t \tevery Month\tFebruary\t1.0\tbad end\n" +
                     day2033 + "\t \t" + day2033 + "\t \tevery Fortnight\tFebruary\t1.0\tbad kind\n" +
                     day2033 + "\t \t" + day2033 + "\t \tevery Month\tWeek 3\t1.0\tbad slot\n" +
                     day2033 + "\t \t" + day2033 + "\t \tevery Month\tFebruary\t1.0\n" +
                     day2033 + "\t \t" + day2033 + "\t \tevery Year\t2033\t1.0\tlast");
    std::vector<wxString> shown;
    wxTEST_DIALOG(m_page->PasteFromClipboard(), MessageAnswer(wxID_OK, &shown));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Info|6 pasted lines are not event rows and were skipped.");
    ASSERT_EQ(EventCount(), 6u);
    EXPECT_EQ(Project().Events[4].Title, "first");
    EXPECT_EQ(Project().Events[5].Title, "last");
    EXPECT_EQ(m_grid->GetNumberRows(), 7);
}

TEST_F(EventsClipboard, PasteIsOfferedOnlyForEventRows)
{
    const wxString cases[] = {"", "12.5\n13.5", kChristmas.BeforeLast('\t') + "\t",
                              kChristmas.BeforeFirst('\t') + "\t \tnot a date\t \tevery Month\tMay\t1\tx"};
    for (const wxString& text : cases)
    {
        SetClipboardText(text);
        m_page->UpdatePasteState();
        EXPECT_FALSE(m_page->m_canPaste) << text;
        EXPECT_FALSE(m_page->ClipboardHasEvents()) << text;
        m_page->PasteFromClipboard();
        EXPECT_EQ(EventCount(), 4u) << text;
    }
    SetClipboardText("\n\n" + kHolidays.BeforeLast('\t') + "\tnew holidays");
    EXPECT_TRUE(m_page->ClipboardHasEvents()) << "empty lines are skipped";
}
}

namespace
{
class GermanEventsClipboard : public EventsPage
{
protected:
    wxString Language() const override { return "88"; }
};

TEST_F(GermanEventsClipboard, TranslatedKindsAndSlotsMakeEventsAndSurviveTheClipboard)
{
    ASSERT_EQ(Project().Steps, STEP_DAILY);
    EXPECT_EQ(EditorChoices(0, 4),
              (std::vector<wxString>{"", "jeden Tag", "jede Woche", "jeden Monat", "jedes Jahr"}));
    EXPECT_EQ(m_grid->GetCellValue(0, 7), "neues Ereignis");
    EditCell(0, 4, "jeden Monat");
    ASSERT_EQ(Project().Events.GetCount(), 1u);
    EXPECT_EQ(m_grid->GetCellValue(0, 5), "Januar");
    EditCell(0, 5, "Oktober");
    EXPECT_EQ(Project().Events[0].What, EVERY_MONTH);
    EXPECT_EQ(Project().Events[0].When, 9);

    ClickRowLabel(0);
    m_page->CopySelection();
    Project().Events.Clear();
    Reload();
    m_page->PasteFromClipboard();
    ASSERT_EQ(Project().Events.GetCount(), 1u);
    EXPECT_EQ(Project().Events[0].What, EVERY_MONTH);
    EXPECT_EQ(Project().Events[0].When, 9);
    EXPECT_EQ(Project().Events[0].Title, "neues Ereignis");
}
}
