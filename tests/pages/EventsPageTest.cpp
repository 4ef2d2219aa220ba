// The Events page in the running main frame: the entry row, recurrence
// choices, cell edits, the date buttons, deleting rows and column widths.
#include "EventsPageFixture.h"

#include "BasePanel.h"
#include "GridButton.h"
#include "PastedRows.h"
#include "TestSupport.h"
#include "vandelorApp.h"
#include "vandelorFrame.h"

#include <wx/dcclient.h>
#include <wx/settings.h>

namespace
{
// Tests drive the Events page of the running main frame through the EventsPage fixture. Each test
// seeds the project with AddEvent or direct writes, calls Reload to refill the grid, then acts
// through EditCell, ClickCell, ClickRowLabel, PressKey or raw wx events, and checks both the grid
// cells and the project's Events array. In the grid, columns 0 and 2 hold dates, 1 and 3 their
// buttons, 4 the kind, 5 the Every slot, 6 the percentage and 7 the title, and the last row is the
// entry row. Modal dialogs are answered by wxTEST_DIALOG with MessageAnswer or DateDialogAnswer,
// which record what was shown; kThisYear is read once when the test binary starts.
const int kThisYear = wxDateTime::Today().GetYear();

TEST_F(EventsPage, EmptyProjectShowsOnlyTheEntryRow)
{
    ASSERT_EQ(m_grid->GetNumberRows(), 1);
    // Dates are in the Us format, the button columns hold a single space, kind and slot start
    // empty, and the percentage defaults to 10.0.
    EXPECT_EQ(RowTexts(0), (std::vector<wxString>{Us(1, wxDateTime::Jan, kThisYear), " ",
                                                   Us(31, wxDateTime::Dec, kThisYear), " ", "", "",
                                                   "10.0", "new event"}))
        << "monthly step: the entry row spans this calendar year";
    EXPECT_TRUE(Project().Events.IsEmpty());
    // The dates and their buttons can only be changed through the date dialog, so only the kind,
    // slot, percentage and title take typing.
    for (int col : {0, 1, 2, 3})
        EXPECT_TRUE(m_grid->IsReadOnly(0, col)) << col;
    for (int col : {4, 5, 6, 7})
        EXPECT_FALSE(m_grid->IsReadOnly(0, col)) << col;
    // Date cells are coloured like the labels and button cells like the system button face.
    EXPECT_EQ(m_grid->GetCellBackgroundColour(0, 0), m_grid->GetLabelBackgroundColour());
    EXPECT_EQ(m_grid->GetCellBackgroundColour(0, 1), wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    wxGridCellRenderer* renderer = m_grid->GetCellRenderer(0, 3);
    EXPECT_NE(dynamic_cast<CGridButton*>(renderer), nullptr);
    // GetCellRenderer hands back a counted reference, so DecRef is needed to keep the renderer
    // from leaking.
    renderer->DecRef();
    // The cursor starts on the kind column, the first editable one.
    EXPECT_EQ(m_grid->GetGridCursorRow(), 0);
    EXPECT_EQ(m_grid->GetGridCursorCol(), 4);
}

TEST_F(EventsPage, NewEntryRowResetsEveryRowsHeight)
{
    // Expected row height is the point size times 2.2, truncated: a 9 point font gives 19.
    const int height = static_cast<int>(m_grid->GetDefaultCellFont().GetPointSize() * 2.2);
    AddEvent(Day(1, wxDateTime::Jan, 2026), Day(31, wxDateTime::Dec, 2026), EVERY_MONTH, 0, 5, "fair");
    Reload();
    m_grid->SetRowSize(0, 3 * height);  // dragged taller
    // Choosing a kind in the entry row, row 1, makes a second event and a new entry row; that
    // rebuild must set every row, the dragged one too, back to the default height.
    EditCell(1, 4, "every Year");
    ASSERT_EQ(m_grid->GetNumberRows(), 3);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(m_grid->GetRowSize(row), height) << row;
}

struct SpanCase
{
    int steps;
    int endYear;  // 31 December of it
};

// With a calculated series, the entry row starts on 1 January of the last calculated year and ends
// on 31 December of that year for daily, weekly and monthly steps, one year later for quarterly
// and three years later for yearly (2031 to 2034).
TEST_F(EventsPage, EntryRowSpansByStepFromTheLastCalculatedYear)
{
    const SpanCase cases[] = {{STEP_DAILY, 2031}, {STEP_WEEKLY, 2031}, {STEP_MONTHLY, 2031},
                              {STEP_QUARTERLY, 2032}, {STEP_YEARLY, 2034}};
    CProjectLines last;
    last.Date = Day(10, wxDateTime::Mar, 2031);
    // The single calculated line at 10 March 2031 is the last one.
    Project().Calculated.Add(last);
    for (const SpanCase& c : cases)
    {
        Project().Steps = c.steps;
        Reload();
        const int entry = m_grid->GetNumberRows() - 1;
        EXPECT_EQ(m_grid->GetCellValue(entry, 0), Us(1, wxDateTime::Jan, 2031)) << c.steps;
        EXPECT_EQ(m_grid->GetCellValue(entry, 2), Us(31, wxDateTime::Dec, c.endYear)) << c.steps;
    }
    Project().Calculated.Clear();
    // Without calculated lines the quarterly span still adds one year, now counted from this year.
    Project().Steps = STEP_QUARTERLY;
    Reload();
    EXPECT_EQ(m_grid->GetCellValue(0, 0), Us(1, wxDateTime::Jan, kThisYear));
    EXPECT_EQ(m_grid->GetCellValue(0, 2), Us(31, wxDateTime::Dec, kThisYear + 1))
        << "no calculated series: from this year";
}

struct ReactCase
{
    int steps;
    std::vector<wxString> choices;
};

TEST_F(EventsPage, ReactChoicesFollowTheStepKind)
{
    // A step offers only the kinds whose period is at least as long as the step, and an unknown
    // step such as 99 offers just the empty choice; the closing daily case checks that the lists
    // grow back after shrinking.
    const ReactCase cases[] = {
        {STEP_DAILY, {"", "every Day", "every Week", "every Month", "every Year"}},
        {STEP_WEEKLY, {"", "every Week", "every Month", "every Year"}},
        {STEP_MONTHLY, {"", "every Month", "every Year"}},
        {STEP_QUARTERLY, {"", "every Year"}},
        {STEP_YEARLY, {"", "every Year"}},
        {99, {""}},
        {STEP_DAILY, {"", "every Day", "every Week", "every Month", "every Year"}},
    };
    AddEvent(Day(1, wxDateTime::Jan, 2026), Day(31, wxDateTime::Dec, 2026), EVERY_YEAR, 0, 5, "fair");
    for (const ReactCase& c : cases)
    {
        // The Project page changes the step and reloads the data pages.
        Project().Steps = c.steps;
        m_frame->m_basePanel->ReloadDataPages();
        // Row 0 is the event and row 1 the entry row; both must carry the same list.
        EXPECT_EQ(EditorChoices(0, 4), c.choices) << "event row, steps " << c.steps;
        EXPECT_EQ(EditorChoices(1, 4), c.choices) << "entry row, steps " << c.steps;
    }
}

TEST_F(EventsPage, EveryEditorOffersTheListOfTheRowsKind)
{
    // When is an index into the list of the row's kind: 51 of the 52 weeks shows "Week 52".
    AddEvent(Day(1, wxDateTime::Jan, 2026), Day(31, wxDateTime::Dec, 2026), EVERY_WEEK, 51, 5, "week");
    AddEvent(Day(1, wxDateTime::Jan, 2026), Day(31, wxDateTime::Dec, 2026), EVERY_YEAR, 3, 5, "year");
    AddEvent(Day(1, wxDateTime::Jan, 2026), Day(31, wxDateTime::Dec, 2026), EVERY_DAY, 6, 5, "day");
    // A monthly slot of 12 lies past the last month, index 11.
    AddEvent(Day(1, wxDateTime::Jan, 2026), Day(31, wxDateTime::Dec, 2026), EVERY_MONTH, 12, 5, "out");
    // The daily step lets all four kinds appear, so each row's slot list depends only on its own
    // kind.
    Project().Steps = STEP_DAILY;
    Reload();
    EXPECT_EQ(m_grid->GetCellValue(0, 5), "Week 52");
    std::vector<wxString> choices = EditorChoices(0, 5);
    ASSERT_EQ(choices.size(), 52u);
    EXPECT_EQ(choices.front(), "Week 1");
    EXPECT_EQ(m_grid->GetCellValue(1, 5), "2018");
    choices = EditorChoices(1, 5);
    ASSERT_EQ(choices.size(), 50u);
    // The year list starts at 2015 and holds 50 years, so When 3 shows 2018.
    EXPECT_EQ(choices.front(), "2015");
    EXPECT_EQ(choices.back(), "2064");
    // The day list holds seven names, and index 6 shows "Sunday".
    EXPECT_EQ(m_grid->GetCellValue(2, 5), "Sunday");
    EXPECT_EQ(EditorChoices(2, 5).size(), 7u);
    EXPECT_EQ(m_grid->GetCellValue(3, 4), "every Month");
    EXPECT_EQ(m_grid->GetCellValue(3, 5), "") << "a slot outside the list shows no Every text";
    EXPECT_TRUE(EditorChoices(4, 5).empty()) << "the entry row's React is empty";
}

TEST_F(EventsPage, ChoosingAKindInTheEntryRowMakesTheEvent)
{
    // A title typed into the entry row stays in the grid only, and the frame is not marked
    // modified.
    EditCell(0, 7, "spring sale");
    EXPECT_TRUE(Project().Events.IsEmpty()) << "no kind yet: nothing in the project";
    EXPECT_FALSE(Modified());

    // Once a kind is chosen, the event takes the entry row's dates, percentage and title, with
    // When 0, shown as January.
    EditCell(0, 4, "every Month");
    ASSERT_EQ(Project().Events.GetCount(), 1u);
    const CEventLines& event = Project().Events[0];
    EXPECT_EQ(event.What, EVERY_MONTH);
    EXPECT_EQ(event.When, 0);
    EXPECT_EQ(event.Start, Day(1, wxDateTime::Jan, kThisYear));
    EXPECT_EQ(event.End, Day(31, wxDateTime::Dec, kThisYear));
    EXPECT_DOUBLE_EQ(event.TrendBase, 10.0);
    EXPECT_EQ(event.Title, "spring sale");
    EXPECT_EQ(m_grid->GetCellValue(0, 5), "January");
    ASSERT_EQ(m_grid->GetNumberRows(), 2) << "a new entry row below";
    EXPECT_EQ(m_grid->GetCellValue(1, 4), "");
    EXPECT_EQ(m_grid->GetCellValue(1, 7), "new event");
    EXPECT_TRUE(Modified());
    // m_changed marks the page as needing a recalculation, apart from the frame's modified flag.
    EXPECT_TRUE(m_page->m_changed);

    EditCell(0, 5, "March");
    // The slot is stored as the list index: March is 2.
    EXPECT_EQ(Project().Events[0].When, 2);
    EditCell(0, 7, "summer sale");
    EXPECT_EQ(Project().Events[0].Title, "summer sale");
}

// A project holds at most 1000 events, so every file the program writes
// opens again: an entry or a paste beyond them is left out with a word.
TEST_F(EventsPage, EventsBeyondTheMostAProjectHoldsAreLeftOutAndSaid)
{
    // 999 events leave room for exactly one more.
    for (int i = 0; i < 999; ++i)
        AddEvent(Day(1, wxDateTime::Jan, 2026), Day(31, wxDateTime::Dec, 2026), EVERY_MONTH, i % 12, 5, "fair");
    Reload();
    std::vector<wxString> shown;
    // InsertText takes one line per event, with the cells in column order separated by tabs; only
    // the first line fits.
    wxTEST_DIALOG(m_page->InsertText("01/01/2027\t \t01/31/2027\t \tevery Month\tJanuary\t5.0\ta\n"
                                     "01/01/2028\t \t01/31/2028\t \tevery Month\tJanuary\t5.0\tb\n"),
                  MessageAnswer(wxID_OK, &shown));
    // A single message counts the left-out events.
    EXPECT_EQ(shown, (std::vector<wxString>{"Info|1 event was not added: a project holds at most 1000 events."}));
    ASSERT_EQ(Project().Events.GetCount(), 1000u);
    EXPECT_EQ(Project().Events.Last().Title, "a");

    const int entry = m_grid->GetNumberRows() - 1;
    // With 1000 events the entry row is row 1000.
    ASSERT_EQ(entry, 1000);
    shown.clear();
    // At the limit, choosing a kind in the entry row is refused with the same message, and the
    // row's kind and slot are cleared.
    wxTEST_DIALOG(EditCell(entry, 4, "every Month"), MessageAnswer(wxID_OK, &shown));
    EXPECT_EQ(shown, (std::vector<wxString>{"Info|1 event was not added: a project holds at most 1000 events."}));
    EXPECT_EQ(Project().Events.GetCount(), 1000u);
    EXPECT_EQ(m_grid->GetNumberRows(), 1001) << "the entry row stays the last row";
    EXPECT_EQ(m_grid->GetCellValue(entry, 4), "");
    EXPECT_EQ(m_grid->GetCellValue(entry, 5), "");
}

TEST_F(EventsPage, ChangingTheKindResetsEveryAndAnEmptyKindStoresNothing)
{
    Project().Steps = STEP_DAILY;
    AddEvent(Day(1, wxDateTime::Jan, 2026), Day(31, wxDateTime::Dec, 2026), EVERY_WEEK, 9, 5, "fair");
    Reload();
    // Switching from a weekly to a yearly kind resets When to 0, so the slot shows the first year
    // and the editor swaps to the 50 year list.
    EditCell(0, 4, "every Year");
    EXPECT_EQ(m_grid->GetCellValue(0, 5), "2015");
    EXPECT_EQ(Project().Events[0].What, EVERY_YEAR);
    EXPECT_EQ(Project().Events[0].When, 0);
    EXPECT_EQ(EditorChoices(0, 5).size(), 50u);

    // Clearing the flag lets the next checks see only the empty-kind edit.
    m_frame->SetModified(false);
    // An empty kind leaves the stored event alone and clears the slot; the frame stays unmodified,
    // yet the page is marked changed.
    EditCell(0, 4, "");
    EXPECT_EQ(Project().Events[0].What, EVERY_YEAR) << "an empty kind is not written";
    EXPECT_EQ(m_grid->GetCellValue(0, 5), "");
    EXPECT_FALSE(Modified());
    EXPECT_TRUE(m_page->m_changed);
    // RecalcIfChanged reports true because the page is marked changed, and it refills the grid
    // from the project.
    ASSERT_TRUE(m_page->RecalcIfChanged());
    EXPECT_EQ(m_grid->GetCellValue(0, 4), "every Year") << "the refill shows the stored kind";
}

// Each case holds the typed text, whether it is taken, the value stored when taken, and the cell
// text afterwards.
struct PercentCase
{
    const char* typed;
    bool accepted;
    double stored;
    const char* shown;
};

TEST_F(EventsPage, PercentagesAreNumbersOrRefusedWithAMessage)
{
    // Taken values keep one decimal, so 5.25 shows 5.2, 33.36 shows 33.4 and -0.125 shows -0.1; an
    // empty cell stores 0. 1e15 is the largest value taken, and refused text leaves the cell at
    // 4.0.
    const PercentCase cases[] = {
        {"12.5", true, 12.5, "12.5"}, {"-3", true, -3.0, "-3.0"}, {"5.25", true, 5.2, "5.2"},
        {"-0.125", true, -0.1, "-0.1"}, {"33.36", true, 33.4, "33.4"},
        {"", true, 0.0, "0.0"},       {"abc", false, 0, "4.0"},   {"12abc", false, 0, "4.0"},
        {"5%", false, 0, "4.0"},      {"7,5", false, 0, "4.0"},
        {"1000000000000000", true, 1e15, "1000000000000000.0"}, {"1000000000000000.1", false, 0, "4.0"},
    };
    AddEvent(Day(1, wxDateTime::Jan, 2026), Day(31, wxDateTime::Dec, 2026), EVERY_MONTH, 0, 4.0, "fair");
    Reload();
    for (const PercentCase& c : cases)
    {
        // Each case starts from 4.0 in both the event and the cell, so a refusal must visibly
        // restore 4.0.
        Project().Events[0].TrendBase = 4.0;
        m_grid->SetCellValue(0, 6, "4.0");
        m_frame->SetModified(false);
        std::vector<wxString> shown;
        if (c.accepted)
            EditCell(0, 6, c.typed);
        else
            wxTEST_DIALOG(EditCell(0, 6, c.typed), MessageAnswer(wxID_OK, &shown));
        EXPECT_EQ(m_grid->GetCellValue(0, 6), c.shown) << c.typed;
        if (c.accepted)
        {
            EXPECT_DOUBLE_EQ(Project().Events[0].TrendBase, c.stored) << c.typed;
            EXPECT_TRUE(Modified()) << c.typed;
        }
        else
        {
            EXPECT_DOUBLE_EQ(Project().Events[0].TrendBase, 4.0) << c.typed;
            EXPECT_FALSE(Modified()) << c.typed;
            ASSERT_EQ(shown.size(), 1u) << c.typed;
            // Only refused cases reach this: text longer than 15 characters gets the too-large
            // message, as "1000000000000000.1" with 18 does, while "12abc" with 5 gets the
            // not-a-number message.
            const wxString expected =
                wxString(c.typed).length() > 15
                    ? "Error|\"%s\" is too large.\n\nThe percentage was not changed.\n\n"
                      "Numbers must lie between -1000000000000000 and 1000000000000000."
                    : "Error|\"%s\" is not a number.\n\nThe percentage was not changed.\n\n"
                      "Numbers are written with \".\" as decimal sign and without thousands separators, for "
                      "example 1234.50.";
            // The message quotes the typed text in place of %s.
            EXPECT_EQ(shown[0], wxString::Format(expected, c.typed));
        }
    }
}

TEST_F(EventsPage, DatesAfter2030KeepTheirCenturyThroughEdits)
{
    CEventLines defaults;  // today to today + 100 years
    defaults.What = EVERY_YEAR;
    defaults.When = 20;
    // The default event is added directly, so it keeps its own dates, ending 100 years from today.
    Project().Events.Add(defaults);
    AddEvent(Day(1, wxDateTime::Feb, 2031), Day(30, wxDateTime::Nov, 2035), EVERY_MONTH, 1, 3, "late");
    Reload();
    EXPECT_EQ(m_grid->GetCellValue(1, 0), Us(1, wxDateTime::Feb, 2031));
    EXPECT_EQ(m_grid->GetCellValue(1, 2), Us(30, wxDateTime::Nov, 2035));
    // Edits to the title and the percentage of other rows must not move dates after 2030, or the
    // default end, into another century.
    EditCell(0, 7, "edited");
    EditCell(1, 6, "4.5");
    EXPECT_EQ(Project().Events[0].End, defaults.End) << "the default end, 100 years on";
    EXPECT_EQ(Project().Events[0].End.GetYear(), kThisYear + 100);
    EXPECT_EQ(Project().Events[1].Start, Day(1, wxDateTime::Feb, 2031));
    EXPECT_EQ(Project().Events[1].End, Day(30, wxDateTime::Nov, 2035));
}

TEST_F(EventsPage, DateButtonsPickClampAndCancel)
{
    AddEvent(Day(1, wxDateTime::Jan, 2026), Day(31, wxDateTime::Dec, 2026), EVERY_MONTH, 0, 5, "fair");
    Reload();
    // Each case names the clicked button column, the picked day, the date column it fills, and the
    // text expected there.
    struct Case
    {
        int col;
        wxDateTime picked;
        int dateCol;
        wxString shown;
    } cases[] = {
        {1, Day(15, wxDateTime::Mar, 2026), 0, Us(15, wxDateTime::Mar, 2026)},
        {3, Day(20, wxDateTime::Oct, 2031), 2, Us(20, wxDateTime::Oct, 2031)},
        {1, Day(5, wxDateTime::Mar, 2032), 0, Us(20, wxDateTime::Oct, 2031)},  // clamped to End
        {3, Day(1, wxDateTime::Jan, 2020), 2, Us(20, wxDateTime::Oct, 2031)},  // clamped to Begin
    };
    for (const Case& c : cases)
    {
        m_frame->SetModified(false);
        wxDateTime offered;
        wxTEST_DIALOG(ClickCell(0, c.col), DateDialogAnswer([&](CGetDateDlg* dialog) {
                          offered = dialog->m_date;
                          return PickDayAndPressOk(dialog, c.picked);
                      }));
        EXPECT_EQ(m_grid->GetCellValue(0, c.dateCol), c.shown);
        // The stored date, run through the grid's own date formatter, must equal the cell, so the
        // cell and the event agree.
        EXPECT_EQ(GridCellText::FormatDate(c.dateCol == 0 ? Project().Events[0].Start
                                                            : Project().Events[0].End),
                  c.shown);
        EXPECT_TRUE(Modified());
        // After the dialog the cursor goes back to the kind column.
        EXPECT_EQ(m_grid->GetGridCursorCol(), 4);
    }
    EXPECT_EQ(Project().Events[0].Start, Day(20, wxDateTime::Oct, 2031));

    // Cancel leaves cells, event and flags alone.
    m_frame->SetModified(false);
    m_page->m_changed = false;
    // The button click opens the dialog, and the answer cancels it without picking a day.
    wxTEST_DIALOG(ClickCell(0, 3), DateDialogAnswer([](CGetDateDlg*) { return wxID_CANCEL; }));
    EXPECT_EQ(m_grid->GetCellValue(0, 2), Us(20, wxDateTime::Oct, 2031));
    EXPECT_FALSE(Modified());
    EXPECT_FALSE(m_page->m_changed);
}

TEST_F(EventsPage, DateDialogOpensOnTheCellsDateAndADoubleClickCounts)
{
    AddEvent(Day(2, wxDateTime::Feb, 2033), Day(31, wxDateTime::Dec, 2034), EVERY_MONTH, 0, 5, "fair");
    Reload();
    wxDateTime offered;
    // A double click on the calendar closes the dialog by itself, and the helper returns the code
    // the dialog set.
    wxTEST_DIALOG(ClickCell(0, 3), DateDialogAnswer([&](CGetDateDlg* dialog) {
                      offered = dialog->m_date;
                      dialog->m_calendar->SetDate(Day(21, wxDateTime::Jun, 2034));
                      wxMouseEvent click(wxEVT_LEFT_DCLICK);
                      click.SetEventObject(dialog->m_calendar);
                      dialog->m_calendar->ProcessWindowEvent(click);
                      return dialog->GetReturnCode();
                  }));
    // The dialog opens on the clicked cell's end date.
    EXPECT_EQ(offered, Day(31, wxDateTime::Dec, 2034));
    EXPECT_EQ(Project().Events[0].End, Day(21, wxDateTime::Jun, 2034));
}

TEST_F(EventsPage, DateForTheEntryRowWaitsForTheEvent)
{
    // In the entry row a picked date changes only the cell; the event is made when a kind is
    // chosen.
    wxTEST_DIALOG(ClickCell(0, 1), DateDialogAnswer([](CGetDateDlg* dialog) {
                      return PickDayAndPressOk(dialog, Day(1, wxDateTime::Apr, kThisYear));
                  }));
    EXPECT_EQ(m_grid->GetCellValue(0, 0), Us(1, wxDateTime::Apr, kThisYear));
    EXPECT_TRUE(Project().Events.IsEmpty());
    // The frame is marked modified even though no event exists yet.
    EXPECT_TRUE(Modified());
    EditCell(0, 4, "every Year");
    ASSERT_EQ(Project().Events.GetCount(), 1u);
    // The entry row's picked start is carried into the new event.
    EXPECT_EQ(Project().Events[0].Start, Day(1, wxDateTime::Apr, kThisYear));
}

// Seven events, titled "event 0" to "event 6", each with When and percentage equal to its index,
// give eight grid rows with the entry row.
class EventsPageRows : public EventsPage
{
protected:
    void SetUp() override
    {
        EventsPage::SetUp();
        for (int i = 0; i < 7; ++i)
            AddEvent(Day(1, wxDateTime::Jan, 2026), Day(31, wxDateTime::Dec, 2026), EVERY_MONTH, i, i,
                     wxString::Format("event %d", i));
        Reload();
        // Clearing the flag after the seeding lets each test see only its own changes.
        m_frame->SetModified(false);
    }

    // Titles lists the project's event titles in stored order.
    std::vector<wxString> Titles()
    {
        std::vector<wxString> titles;
        for (size_t i = 0; i < Project().Events.GetCount(); ++i)
            titles.push_back(Project().Events[i].Title);
        return titles;
    }
};

TEST_F(EventsPageRows, DeleteRemovesTheSelectedRowsWhateverTheirOrder)
{
    // The first click selects row 5, and the later clicks with true add to that selection; picking
    // row 5 again still deletes it only once.
    ClickRowLabel(5);
    ClickRowLabel(2, true);
    ClickRowLabel(3, true);
    ClickRowLabel(5, true);
    EXPECT_TRUE(m_page->m_hasSelection);
    std::vector<wxString> asked;
    wxTEST_DIALOG(PressKey(WXK_DELETE), MessageAnswer(wxID_OK, &asked));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], "Question|delete selected lines?");
    // Rows 2, 3 and 5 are gone and the rest keep their order.
    EXPECT_EQ(Titles(), (std::vector<wxString>{"event 0", "event 1", "event 4", "event 6"}));
    ASSERT_EQ(m_grid->GetNumberRows(), 5);
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(m_grid->GetCellValue(row, 7), Titles()[row]) << "grid row follows its event";
    EXPECT_EQ(m_grid->GetCellValue(4, 7), "new event");
    // After the delete, the cursor returns to row 0 in the kind column and the selection is
    // dropped.
    EXPECT_EQ(m_grid->GetGridCursorRow(), 0);
    EXPECT_EQ(m_grid->GetGridCursorCol(), 4);
    EXPECT_FALSE(m_page->m_hasSelection);
    EXPECT_TRUE(Modified());
    // UpdateMenus refreshes the menu state, so Copy shows as disabled with nothing selected.
    m_frame->GetMenuBar()->UpdateMenus();
    EXPECT_FALSE(m_frame->GetMenuBar()->FindItem(wxID_COPY)->IsEnabled());
}

TEST_F(EventsPage, DeletingManyScatteredRowsKeepsRowsAndEventsTogether)
{
    // 40 weekly events; the loop below selects those with an index of 1 modulo 3, which is 13
    // rows, and keeps the other 27.
    for (int i = 0; i < 40; ++i)
        AddEvent(Day(1, wxDateTime::Jan, 2026), Day(31, wxDateTime::Dec, 2026), EVERY_WEEK, i,
                 i, wxString::Format("event %d", i));
    Reload();
    // Text typed into the entry row must survive the delete.
    m_grid->SetCellValue(40, 7, "typed, not yet an event");
    std::vector<wxString> expected;
    for (int i = 0; i < 40; ++i)
    {
        if (i % 3 == 1)
            ClickRowLabel(i, true);
        else
            expected.push_back(wxString::Format("event %d", i));
    }
    ClickRowLabel(40, true);  // the entry row is never deleted
    // DeleteSelectedRows is called directly, so no question is asked.
    m_page->DeleteSelectedRows();
    ASSERT_EQ(Project().Events.GetCount(), expected.size());
    ASSERT_EQ(m_grid->GetNumberRows(), static_cast<int>(expected.size()) + 1);
    for (size_t i = 0; i < expected.size(); ++i)
    {
        const int row = static_cast<int>(i);
        const CEventLines& event = Project().Events[i];
        EXPECT_EQ(event.Title, expected[i]);
        EXPECT_EQ(m_grid->GetCellValue(row, 7), expected[i]);
        // The slot text is derived from each remaining event's own When, which shows the cells
        // moved together with their events.
        EXPECT_EQ(m_grid->GetCellValue(row, 5), wxString::Format("Week %d", event.When + 1));
        EXPECT_EQ(m_grid->GetCellValue(row, 1), " ");
    }
    // Row 0 must still offer the 52 weeks after the delete.
    EXPECT_EQ(EditorChoices(0, 5).size(), 52u) << "each row keeps its Every list";
    EXPECT_EQ(m_grid->GetCellValue(static_cast<int>(expected.size()), 7), "typed, not yet an event");
    EXPECT_TRUE(Modified());
}

TEST_F(EventsPageRows, CancelledOrUnselectedDeleteKeepsEverything)
{
    // With nothing selected, the Delete key removes nothing.
    PressKey(WXK_DELETE);  // no row label clicked: no question
    ClickRowLabel(1);
    std::vector<wxString> asked;
    // Cancelling the question keeps all seven events and leaves the frame unmodified.
    wxTEST_DIALOG(PressKey(WXK_DELETE), MessageAnswer(wxID_CANCEL, &asked));
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(Project().Events.GetCount(), 7u);
    EXPECT_EQ(m_grid->GetNumberRows(), 8);
    EXPECT_FALSE(Modified());

    // Even with the question answered OK, selecting only the entry row deletes nothing.
    ClickRowLabel(7);  // the entry row alone
    wxTEST_DIALOG(PressKey(WXK_DELETE), MessageAnswer(wxID_OK, &asked));
    EXPECT_EQ(Project().Events.GetCount(), 7u);
    EXPECT_EQ(m_grid->GetNumberRows(), 8) << "the entry row stays";
}

TEST_F(EventsPageRows, LabelClicksOfferCopyAndCutAndCellClicksWithdrawThem)
{
    // Sends an update-UI event for a command to the page and reads back whether its handler
    // enabled it.
    auto enabled = [&](int id) {
        wxUpdateUIEvent update(id);
        update.SetEventObject(m_page);
        m_page->ProcessWindowEvent(update);
        return update.GetEnabled();
    };
    EXPECT_FALSE(enabled(wxID_COPY));
    ClickRowLabel(2);
    EXPECT_TRUE(enabled(wxID_COPY));
    EXPECT_TRUE(enabled(wxID_CUT));
    // A label click selects the whole row, from column 0 to column 7.
    EXPECT_EQ(m_page->m_selTopLeft, wxGridCellCoords(2, 0));
    EXPECT_EQ(m_page->m_selBottomRight, wxGridCellCoords(2, 7));
    EXPECT_TRUE(m_frame->GetMenuBar()->FindItem(wxID_COPY)->IsEnabled());
    // A cell click withdraws the selection and resets its corners to -1, -1.
    ClickCell(4, 6);
    EXPECT_FALSE(enabled(wxID_COPY));
    EXPECT_EQ(m_page->m_selTopLeft, wxGridCellCoords(-1, -1));
    EXPECT_FALSE(m_frame->GetMenuBar()->FindItem(wxID_CUT)->IsEnabled());
    EXPECT_FALSE(enabled(wxID_UNDO));
    m_frame->SetModified(true);
    // Undo needs both a modified project and a file name to return to.
    EXPECT_FALSE(enabled(wxID_UNDO)) << "no file to return to";
    const wxString path = m_app.Home() + "/saved.vdr";
    ASSERT_TRUE(Project().Save(path));
    Project().FileName = path;
    EXPECT_TRUE(enabled(wxID_UNDO));
}

TEST_F(EventsPageRows, LeavingTheChangedPageRecomputes)
{
    // Six monthly data lines give the recalculation something to compute.
    for (int i = 0; i < 6; ++i)
        Project().AddLine(wxString::Format("2026-%02d-01", i + 1), 100.0 + i);
    Reload();
    EditCell(2, 6, "50");
    // Leaving the page for the result panel runs the recalculation, which clears m_changed and
    // fills Calculated.
    m_frame->m_basePanel->SelectPage("CResultPanel");
    EXPECT_FALSE(m_page->m_changed);
    EXPECT_FALSE(Project().Calculated.IsEmpty());
    EXPECT_DOUBLE_EQ(Project().Events[2].TrendBase, 50.0);
}

TEST_F(EventsPage, ContextMenuOffersTheEditCommands)
{
    // The unique_ptr owns the created menu and deletes it at the end of the test.
    std::unique_ptr<wxMenu> menu(CEventPanel::CreateContextMenu());
    EXPECT_EQ(menu->GetTitle(), "Values");
    const int ids[] = {wxID_COPY, wxID_CUT, wxID_SEPARATOR, wxID_PASTE, wxID_UNDO};
    const char* labels[] = {"Copy", "Cut", "", "Paste", "&Undo\tCtrl+Z"};
    const char* helps[] = {"copy selected", "copy and cut selected", "", "paste selected", "Undo Changes"};
    // The toolkit shows the title as items of its own above the commands.
    const size_t count = menu->GetMenuItemCount();
    ASSERT_GE(count, 5u);
    // Only the last five items are compared, because the title items come first.
    for (size_t i = 0; i < 5; ++i)
    {
        const wxMenuItem* item = menu->FindItemByPosition(count - 5 + i);
        EXPECT_EQ(item->GetId(), ids[i]) << i;
        if (ids[i] == wxID_SEPARATOR)
            continue;
        EXPECT_EQ(item->GetItemLabel(), labels[i]) << i;
        EXPECT_EQ(item->GetHelp(), helps[i]) << i;
    }
}

TEST_F(EventsPage, ColumnWidthsFollowThePageWidth)
{
    wxClientDC dc(m_page);
    // Date columns fit "99.99.999999" and the percentage fits "99999999", while both button
    // columns keep their width.
    const int date = dc.GetTextExtent("99.99.999999").GetWidth();
    const int percent = dc.GetTextExtent("99999999").GetWidth();
    const int button = m_grid->GetColSize(1);
    for (int width : {700, 1200})
    {
        wxSizeEvent size(wxSize(width, 400));
        size.SetEventObject(m_page);
        m_page->ProcessWindowEvent(size);
        // The three text columns share what is left after 80, both dates, 50 and the percentage:
        // with dates of 70 and a percentage of 50, a width of 700 gives (700 - 80 - 140 - 50 - 50)
        // / 3 = 126.
        const int text = (width - 80 - 2 * date - 50 - percent) / 3;
        EXPECT_EQ(m_grid->GetColSize(0), date);
        EXPECT_EQ(m_grid->GetColSize(2), date);
        EXPECT_EQ(m_grid->GetColSize(6), percent);
        for (int col : {4, 5, 7})
            EXPECT_EQ(m_grid->GetColSize(col), text) << width << " col " << col;
        EXPECT_EQ(m_grid->GetColSize(1), button);
        EXPECT_EQ(m_grid->GetColSize(3), button);
    }
    const int before = m_grid->GetColSize(5);
    wxSizeEvent narrow(wxSize(100, 400));
    // At 100 wide the remainder is negative, so the page keeps the old widths.
    m_page->ProcessWindowEvent(narrow);
    EXPECT_EQ(m_grid->GetColSize(5), before) << "too narrow: the text columns stay";
}

// A reason as long as a file may hold is kept whole in its cell, while the
// page sizes it as far as the screen can show it.
TEST_F(EventsPage, LongReasonIsKeptAndSizedAsFarAsItCanShow)
{
    // 12 characters of text plus 16000 x's.
    const wxString reason = "Summer sale " + wxString('x', 16000);
    AddEvent(Day(1, wxDateTime::Jan, 2031), Day(31, wxDateTime::Dec, 2031), 1, 0, 10, reason);
    AddEvent(Day(1, wxDateTime::Jan, 2031), Day(31, wxDateTime::Dec, 2031), 1, 0, 10, "Short");
    Reload();
    const int col = COL_REASON;
    // Comparing with == inside EXPECT_TRUE keeps a failure from printing the two 16000 character
    // strings.
    EXPECT_TRUE(m_grid->GetCellValue(0, col) == reason);
    // The long reason does not make its row taller than the short one.
    EXPECT_EQ(m_grid->GetRowSize(0), m_grid->GetRowSize(1));
    wxClientDC dc(m_grid->GetGridWindow());
    const wxGridCellAttrPtr attr = m_grid->GetOrCreateCellAttrPtr(0, col);
    const wxGridCellRendererPtr renderer(m_grid->GetCellRenderer(0, col));
    // The renderer's best width for the long reason is capped at the display width, while the
    // short reason needs less than a quarter of it.
    EXPECT_LE(renderer->GetBestSize(*m_grid, *attr, dc, 0, col).x, wxGetDisplaySize().x);
    EXPECT_LT(renderer->GetBestSize(*m_grid, *attr, dc, 1, col).x, wxGetDisplaySize().x / 4);
}
}
