// Event rows through the clipboard: Copy, Cut and Paste within the program
// and from plain text of other programs.
#include "EventsPageFixture.h"

#include "BasePanel.h"
#include "ProjectLimits.h"
#include "ProjectNumbers.h"
#include "ClipboardAnswer.h"
#include "RefusingClipboard.h"
#include "TestSupport.h"
#include "vandelorFrame.h"

#include <wx/tokenzr.h>

namespace
{
// Starts each test with a daily project, four events and an extra entry row in the grid. Nothing
// is modified, and "nothing to paste" is on the clipboard, so a test can tell whether Copy or Cut
// touched it.
class EventsClipboard : public EventsPage
{
protected:
    void SetUp() override
    {
        EventsPage::SetUp();
        // A daily step offers every kind of event; a monthly one refuses every Day and every Week,
        // as a later test shows.
        Project().Steps = STEP_DAILY;
        // Slots count from zero: 11 with EVERY_MONTH is written as December, and 29 with
        // EVERY_WEEK as Week 30.
        AddEvent(Day(1, wxDateTime::Jan, 2026), Day(31, wxDateTime::Dec, 2026), EVERY_MONTH, 11, 15, "christmas");
        AddEvent(Day(1, wxDateTime::Mar, 2031), Day(31, wxDateTime::Oct, 2032), EVERY_WEEK, 29, -5.5, "holidays");
        AddEvent(Day(1, wxDateTime::Jan, 2026), Day(31, wxDateTime::Dec, 2040), EVERY_DAY, 5, 2, "saturday");
        AddEvent(Day(1, wxDateTime::Jan, 2026), Day(31, wxDateTime::Dec, 2026), EVERY_YEAR, 12, 8, "fair");
        Reload();
        // Adding the events set the modified flag. Clearing it lets the tests check whether a step
        // modifies the project.
        m_frame->SetModified(false);
        SetClipboardText("nothing to paste");
    }

    size_t EventCount() { return Project().Events.GetCount(); }
};

// A copied row has eight tab-separated fields: start, button column, end, button column, kind,
// slot, percentage and reason. Each button column copies as a single space, and 15 is written
// 15.0.
const wxString kChristmas = Us(1, wxDateTime::Jan, 2026) + "\t \t" + Us(31, wxDateTime::Dec, 2026) +
                            "\t \tevery Month\tDecember\t15.0\tchristmas";
const wxString kHolidays = Us(1, wxDateTime::Mar, 2031) + "\t \t" + Us(31, wxDateTime::Oct, 2032) +
                           "\t \tevery Week\tWeek 30\t-5.5\tholidays";
const wxString kFair = Us(1, wxDateTime::Jan, 2026) + "\t \t" + Us(31, wxDateTime::Dec, 2026) +
                       "\t \tevery Year\t2027\t8.0\tfair";

TEST_F(EventsClipboard, CopyTakesTheSelectedRowsInOrder)
{
    // With no row selected, Copy leaves the clipboard as it was.
    m_page->CopySelection();
    EXPECT_EQ(ClipboardText(), "nothing to paste") << "no selection: Copy does nothing";

    // Rows clicked as 3, 0, 1 are copied in row order 0, 1, 3.
    ClickRowLabel(3);
    ClickRowLabel(0, true);
    ClickRowLabel(1, true);
    m_page->CopySelection();
    EXPECT_EQ(ClipboardText(), kChristmas + "\n" + kHolidays + "\n" + kFair);
    // A Copy lets the page paste again at once. The Paste menu item follows after UpdateMenus.
    EXPECT_TRUE(m_page->m_canPaste);
    m_frame->GetMenuBar()->UpdateMenus();
    EXPECT_TRUE(m_frame->GetMenuBar()->FindItem(wxID_PASTE)->IsEnabled());
    EXPECT_EQ(EventCount(), 4u) << "Copy changes nothing";
    EXPECT_FALSE(Modified());
}

// Rows 0, 1 and 3 pasted back over themselves: all three are duplicates, named in one message, and
// nothing changes.
TEST_F(EventsClipboard, PastingCopiedRowsBackNamesTheDuplicatesInOneMessage)
{
    ClickRowLabel(0);
    ClickRowLabel(1, true);
    ClickRowLabel(3, true);
    m_page->CopySelection();
    // AskClipboard makes the page look at the clipboard and set m_canPaste.
    ASSERT_TRUE(testsupport::AskClipboard(m_page));
    ASSERT_TRUE(m_page->m_canPaste);
    std::vector<wxString> shown;
    wxTEST_DIALOG(m_page->PasteFromClipboard(), MessageAnswer(wxID_OK, &shown));
    EXPECT_EQ(shown, (std::vector<wxString>{"Info|3 pasted lines were not inserted:\n- 3 events are already "
                                            "present: \"christmas\", \"holidays\", \"fair\""}));
    EXPECT_EQ(EventCount(), 4u);
    // Five grid rows: four events and the entry row.
    EXPECT_EQ(m_grid->GetNumberRows(), 5);
    EXPECT_FALSE(Modified());
}

// Rows clicked as 2, 1 are cut in row order: holidays, then saturday.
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
    // The pasted events are followed by a fresh entry row.
    EXPECT_EQ(m_grid->GetCellValue(2, 7), "new event") << "a new entry row at the end";
}

TEST_F(EventsClipboard, PlainTextFromAnotherProgramWithCarriageReturns)
{
    // Lines end in "\r\n", as text from other programs may. May is slot 4, and every Year 2034 is
    // slot 19.
    const wxString other = Us(1, wxDateTime::May, 2033) + "\t \t" + Us(31, wxDateTime::May, 2033) +
                           "\t \tevery Month\tMay\t12.5\tmay fair\r\n" + Us(1, wxDateTime::Jun, 2034) +
                           "\t \t" + Us(30, wxDateTime::Jun, 2034) + "\t \tevery Year\t2034\t3\tsummer\r\n";
    SetClipboardText(other);
    ASSERT_TRUE(testsupport::AskClipboard(m_page));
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
    // The cell shows 12.5 as stored.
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

// The first line is no event row: the rows after it still go in, and one
// message counts the refused lines by their reason.
TEST_F(EventsClipboard, LinesThatAreNoEventsAreCountedByReasonNotInserted)
{
    // Eight lines without an AskClipboard first. "just some words" and the line of seven fields
    // are no event rows. "much" is no percentage, "not a date" no end, "every Fortnight" no kind,
    // and "Week 3" is no slot for every Month. That makes 2 + 1 + 2 + 1 = 6 refused, and "first"
    // and "last" go in.
    const wxString day2033 = Us(2, wxDateTime::Feb, 2033);
    SetClipboardText("just some words\n" + kHolidays.BeforeFirst('\t') + "\t \t" + day2033 +
                     "\t \tevery Month\tFebruary\t1.0\tfirst\n" +
                     day2033 + "\t \t" + day2033 + "\t \tevery Month\tFebruary\tmuch\tno number\n" +
                     day2033 + "\t \tnot a date\t \tevery Month\tFebruary\t1.0\tbad end\n" +
                     day2033 + "\t \t" + day2033 + "\t \tevery Fortnight\tFebruary\t1.0\tbad kind\n" +
                     day2033 + "\t \t" + day2033 + "\t \tevery Month\tWeek 3\t1.0\tbad slot\n" +
                     day2033 + "\t \t" + day2033 + "\t \tevery Month\tFebruary\t1.0\n" +
                     day2033 + "\t \t" + day2033 + "\t \tevery Year\t2033\t1.0\tlast");
    std::vector<wxString> shown;
    wxTEST_DIALOG(m_page->PasteFromClipboard(), MessageAnswer(wxID_OK, &shown));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Info|6 pasted lines were not inserted:\n"
                        "- 2 lines are not event rows: an event row has eight fields separated by tabs.\n"
                        "- 1 line has a date that is not in the form 12/31/2031.\n"
                        "- 2 lines have a React or Every text that the Events page does not offer.\n"
                        "- 1 line has a percentage that is not a number. Numbers are written with \".\" as decimal "
                        "sign and without thousands separators, for example 1234.50.");
    // Four events plus the two that went in; seven grid rows with the entry row.
    ASSERT_EQ(EventCount(), 6u);
    EXPECT_EQ(Project().Events[4].Title, "first");
    EXPECT_EQ(Project().Events[5].Title, "last");
    EXPECT_EQ(m_grid->GetNumberRows(), 7);
}

TEST_F(EventsClipboard, PasteIsOfferedOnlyForEventRows)
{
    // None of these may be offered for pasting: numbers only, seven fields, an end that is no
    // date, an end with a two-digit year, and a start with a three-digit year.
    const wxString cases[] = {"12.5\n13.5", kChristmas.BeforeLast('\t'),
                              kChristmas.BeforeFirst('\t') + "\t \tnot a date\t \tevery Month\tMay\t1\tx",
                              kChristmas.BeforeFirst('\t') + "\t \t05/01/20" +
                                  "\t \tevery Month\tMay\t1\tx",
                              "12/31/202\t \t" + kChristmas.BeforeFirst('\t') + "\t \tevery Month\tMay\t1\tx"};
    for (const wxString& text : cases)
    {
        SetClipboardText(text);
        ASSERT_TRUE(testsupport::AskClipboard(m_page));
        EXPECT_FALSE(m_page->m_canPaste) << text;
        std::vector<wxString> shown;
        // A paste run anyway inserts nothing and shows one message.
        wxTEST_DIALOG(m_page->PasteFromClipboard(), MessageAnswer(wxID_OK, &shown));
        EXPECT_EQ(shown.size(), 1u) << "a paste that inserts nothing says why: " << text;
        EXPECT_EQ(EventCount(), 4u) << text;
    }
    // An empty clipboard is no event row and inserts nothing.
    SetClipboardText("");
    ASSERT_TRUE(testsupport::AskClipboard(m_page));
    EXPECT_FALSE(m_page->m_canPaste);
    m_page->PasteFromClipboard();
    EXPECT_EQ(EventCount(), 4u);
    // Leading empty lines do not block the offer. The new reason keeps this row from being a
    // duplicate of holidays.
    SetClipboardText("\n\n" + kHolidays.BeforeLast('\t') + "\tnew holidays");
    ASSERT_TRUE(testsupport::AskClipboard(m_page));
    EXPECT_TRUE(m_page->m_canPaste) << "empty lines are skipped";
}
}

namespace
{
class GermanEventsClipboard : public EventsPage
{
protected:
    // The language setting the German cases run in.
    wxString Language() const override { return "88"; }
    void SetUp() override
    {
        EventsPage::SetUp();
        // Decimal commas below need the locale this run sets.
        ASSERT_TRUE(testsupport::LocaleAsTheRunAsks());
    }
};

TEST_F(GermanEventsClipboard, TranslatedKindsAndSlotsMakeEventsAndSurviveTheClipboard)
{
    ASSERT_EQ(Project().Steps, STEP_DAILY);
    // The kind choices, with the empty choice first.
    EXPECT_EQ(EditorChoices(0, 4),
              (std::vector<wxString>{"", "jeden Tag", "jede Woche", "jeden Monat", "jedes Jahr"}));
    EXPECT_EQ(m_grid->GetCellValue(0, 7), "neues Ereignis");
    // Choosing a kind in the entry row makes an event and puts the first month, Januar, into the
    // slot.
    EditCell(0, 4, "jeden Monat");
    ASSERT_EQ(Project().Events.GetCount(), 1u);
    EXPECT_EQ(m_grid->GetCellValue(0, 5), "Januar");
    // Oktober is slot 9, counted from zero.
    EditCell(0, 5, "Oktober");
    // Typed with a decimal comma, stored as 12.5.
    EditCell(0, 6, "12,5");
    EXPECT_EQ(Project().Events[0].What, EVERY_MONTH);
    EXPECT_EQ(Project().Events[0].When, 9);
    EXPECT_DOUBLE_EQ(Project().Events[0].TrendBase, 12.5);

    ClickRowLabel(0);
    m_page->CopySelection();
    // The copy keeps the decimal comma, and the paste below reads it back.
    EXPECT_TRUE(ClipboardText().Contains("\t12,5\t")) << ClipboardText();
    Project().Events.Clear();
    Reload();
    m_page->PasteFromClipboard();
    ASSERT_EQ(Project().Events.GetCount(), 1u);
    EXPECT_EQ(Project().Events[0].What, EVERY_MONTH);
    EXPECT_EQ(Project().Events[0].When, 9);
    EXPECT_DOUBLE_EQ(Project().Events[0].TrendBase, 12.5);
    // The entry row's default reason stays the title.
    EXPECT_EQ(Project().Events[0].Title, "neues Ereignis");
    EXPECT_EQ(m_grid->GetCellValue(0, 6), "12,5");
}
}

namespace
{
// A different slot makes a different event. A line repeated within one paste goes in once; its
// second copy is named as a duplicate.
TEST_F(EventsClipboard, AnotherSlotIsNoDuplicateAndARepeatedLineGoesInOnce)
{
    // christmas is every Month, December: November of the same dates is another event.
    const wxString november = Us(1, wxDateTime::Jan, 2026) + "\t \t" + Us(31, wxDateTime::Dec, 2026) +
                              "\t \tevery Month\tNovember\t15.0\tnovember";
    const wxString spring = Us(1, wxDateTime::Mar, 2027) + "\t \t" + Us(31, wxDateTime::May, 2027) +
                            "\t \tevery Week\tWeek 12\t2.5\tspring";
    SetClipboardText(november + "\n" + spring + "\n" + spring);
    std::vector<wxString> shown;
    wxTEST_DIALOG(m_page->PasteFromClipboard(), MessageAnswer(wxID_OK, &shown));
    EXPECT_EQ(shown, (std::vector<wxString>{"Info|1 pasted line was not inserted:\n- 1 event is already present: "
                                            "\"spring\""}));
    ASSERT_EQ(EventCount(), 6u);
    EXPECT_EQ(Project().Events[4].Title, "november");
    // November is slot 10, December 11.
    EXPECT_EQ(Project().Events[4].When, 10);
    EXPECT_EQ(Project().Events[5].Title, "spring");
    EXPECT_EQ(m_grid->GetNumberRows(), 7);
}

// A monthly project cannot show an event that comes back every day or every
// week: such rows are offered (so the paste can say why) but refused.
TEST_F(EventsClipboard, KindsTheStepDoesNotOfferAreRefusedWithTheReason)
{
    // A monthly step, where every Day and every Week are not offered.
    Project().Steps = STEP_MONTHLY;
    Reload();
    const wxString dates = Us(1, wxDateTime::Jan, 2033) + "\t \t" + Us(31, wxDateTime::Dec, 2033) + "\t \t";
    SetClipboardText(dates + "every Day\tMonday\t1.0\tmarket\n" + dates + "every Week\tWeek 3\t1.0\tweekly\n" +
                     dates + "every Month\tMay\t1.0\tmay");
    ASSERT_TRUE(testsupport::AskClipboard(m_page));
    // Such rows are still offered, so that the paste can say why it refuses them.
    EXPECT_TRUE(m_page->m_canPaste);
    std::vector<wxString> shown;
    wxTEST_DIALOG(m_page->PasteFromClipboard(), MessageAnswer(wxID_OK, &shown));
    EXPECT_EQ(shown, (std::vector<wxString>{"Info|2 pasted lines were not inserted:\n- 2 lines have a React text that "
                                            "the project's step does not offer: an event cannot come back more often "
                                            "than the step."}));
    // Only the every Month row goes in: five events.
    ASSERT_EQ(EventCount(), 5u);
    EXPECT_EQ(Project().Events[4].Title, "may");

    Project().Steps = STEP_DAILY;
    Reload();
    SetClipboardText(dates + "every Day\tMonday\t1.0\tmarket");
    m_page->PasteFromClipboard();  // a message would fail the test
    EXPECT_EQ(EventCount(), 6u) << "a daily project offers every Day";
}

// A pasted percentage is kept with one decimal, as typed ones and the file
// keep it; one beyond the bound is refused and the bound named.
TEST_F(EventsClipboard, PastedPercentagesKeepOneDecimalAndStayWithinTheBound)
{
    // 5.25 is kept as 5.2. 1000000000000000.5 lies beyond the bound and is refused.
    // -1000000000000000 is the bound itself and goes in.
    const wxString dates = Us(1, wxDateTime::Jan, 2033) + "\t \t" + Us(31, wxDateTime::Dec, 2033) + "\t \t";
    SetClipboardText(dates + "every Month\tMay\t5.25\tmay\n" + dates + "every Month\tJune\t1000000000000000.5\tjune\n" +
                     dates + "every Month\tJuly\t-1000000000000000\tjuly");
    std::vector<wxString> shown;
    wxTEST_DIALOG(m_page->PasteFromClipboard(), MessageAnswer(wxID_OK, &shown));
    EXPECT_EQ(shown, (std::vector<wxString>{"Info|1 pasted line was not inserted:\n- 1 line has a percentage that is "
                                            "too large. Numbers must lie between -1000000000000000 and "
                                            "1000000000000000."}));
    ASSERT_EQ(EventCount(), 6u);
    EXPECT_EQ(Project().Events[4].TrendBase, 5.2);
    EXPECT_EQ(m_grid->GetCellValue(4, 6), "5.2");
    EXPECT_EQ(Project().Events[5].TrendBase, -1e15);
    // The grid shows the bound with its one decimal.
    EXPECT_EQ(m_grid->GetCellValue(5, 6), "-1000000000000000.0");
}

// A reason as long as the page takes is pasted; a longer one is refused
// with the bound, so every project the page makes reopens.
TEST_F(EventsClipboard, PastedReasonsStayWithinTheLengthThePageTakes)
{
    const wxString dates = Us(1, wxDateTime::Jan, 2033) + "\t \t" + Us(31, wxDateTime::Dec, 2033) + "\t \t";
    // The longest reason the page takes. The second line adds one character and is refused; the
    // message names the bound as 1000.
    const wxString longest('x', ProjectLimits::kMaxReasonLength);
    SetClipboardText(dates + "every Month\tMay\t5\t" + longest + "\n" + dates + "every Month\tJune\t5\t" + longest +
                     "x");
    std::vector<wxString> shown;
    wxTEST_DIALOG(m_page->PasteFromClipboard(), MessageAnswer(wxID_OK, &shown));
    EXPECT_EQ(shown, (std::vector<wxString>{"Info|1 pasted line was not inserted:\n- 1 line has a reason longer "
                                            "than 1000 characters."}));
    // One event is added, holding all of the longest reason.
    ASSERT_EQ(EventCount(), 5u);
    EXPECT_EQ(Project().Events[4].Title, longest);
}

// A reason with a character a project file cannot carry is refused with
// the character named, on both sides of each range the file refuses; a lone
// surrogate, which no clipboard hands over, included. The others go in and
// the project saved then opens again.
TEST_F(EventsClipboard, ReasonsWithCharactersAFileCannotCarryAreRefusedByName)
{
    // Each range the file refuses is tested on both of its sides. Codes below 0x20 are refused,
    // 0x20, 0x7F and 0x85 are carried, and so are 0xD7FF and 0xE000 around the surrogates. 0xFFFD
    // is carried where 0xFFFE and 0xFFFF are not, and 0x10000 is carried.
    const struct
    {
        wxUint32 code;
        bool carried;
    } cases[] = {{0x01, false},   {0x0C, false},   {0x1B, false},   {0x1F, false}, {0x20, true},
                 {0x7F, true},    {0x85, true},    {0xD7FF, true},  {0xD800, false}, {0xDFFF, false},
                 {0xE000, true},  {0xFFFD, true},  {0xFFFE, false}, {0xFFFF, false}, {0x10000, true}};
    const wxString dates = Us(1, wxDateTime::Jan, 2034) + "\t \t" + Us(31, wxDateTime::Dec, 2034) + "\t \t";
    size_t events = EventCount();
    for (const auto& c : cases)
    {
        // %04X pads to four hex digits: 0x01 is named U+0001 and 0x10000 U+10000.
        const wxString name = wxString::Format("U+%04X", static_cast<unsigned>(c.code));
        SCOPED_TRACE(name);
        wxString reason = "reason ";
        reason += wxUniChar(c.code);
        std::vector<wxString> shown;
        // Each carried reason in a slot of its own, so none is a duplicate.
        const wxString row = dates + wxString::Format("every Week\tWeek %zu\t5\t", events) + reason;
        if (c.carried)
        {
            // InsertText takes the row as a paste would, without the clipboard, so a lone
            // surrogate can reach it.
            m_page->InsertText(row);  // a message would fail the test
            ASSERT_EQ(EventCount(), ++events);
            EXPECT_EQ(Project().Events.Last().Title, reason);
        }
        else
        {
            wxTEST_DIALOG(m_page->InsertText(row), MessageAnswer(wxID_OK, &shown));
            EXPECT_EQ(shown, (std::vector<wxString>{"Info|1 pasted line was not inserted:\n- 1 line has a reason "
                                                    "with a character that a project file cannot carry: " +
                                                    name + "."}));
            EXPECT_EQ(EventCount(), events);
        }
    }
    const wxString path = m_app.Home() + "/carried.vdr";
    // Saving and opening again shows that every reason let in is one the file can carry.
    ASSERT_TRUE(Project().Save(path));
    CProject reopened;
    ASSERT_TRUE(reopened.Load(path)) << "the saved project does not open";
    EXPECT_EQ(reopened.Events.GetCount(), events);
}

TEST_F(EventsClipboard, CutKeepsTheRowsWhenTheClipboardRefusesThem)
{
    ClickRowLabel(1);
    ClickRowLabel(2, true);
    std::vector<wxString> shown;
    {
        // While refusing lives, the clipboard refuses the text. Cut reports it and deletes
        // nothing; once refusing is gone, the clipboard still holds the old text.
        RefusingClipboard refusing;
        wxTEST_DIALOG(m_page->CutSelection(), MessageAnswer(wxID_OK, &shown));
    }
    EXPECT_EQ(shown, (std::vector<wxString>{"Error|The clipboard could not take the selected lines."}));
    EXPECT_EQ(EventCount(), 4u);
    EXPECT_EQ(m_grid->GetNumberRows(), 5);
    EXPECT_EQ(m_grid->GetCellValue(2, 7), "saturday");
    EXPECT_FALSE(Modified());
    EXPECT_EQ(ClipboardText(), "nothing to paste");
}

// Copy then paste gives the same events back, whatever their texts and
// however many decimals their percentages have, in both languages.
class EventsClipboardRoundTrip : public EventsPage, public ::testing::WithParamInterface<const char*>
{
protected:
    // Each case runs in the language of its parameter.
    wxString Language() const override { return GetParam(); }
    void SetUp() override
    {
        EventsPage::SetUp();
        ASSERT_TRUE(testsupport::LocaleAsTheRunAsks());
    }
};

TEST_P(EventsClipboardRoundTrip, CopiedRowsPasteBackAsTheSameEvents)
{
    Project().Steps = STEP_DAILY;
    // Empty, padded, tabbed, multi-line, quoted and non-ASCII titles, and one with "\r\n", must
    // all survive copy and paste.
    const wxString titles[] = {"", "  spaced  ", "tab\tinside", "two\nlines", "\"quoted\"",
                               wxString::FromUTF8("M\xC3\xA4rz \xE2\x82\xAC; 12.5"), "cr\r\nlf"};
    // Percentages with more than one decimal, negative ones and zero.
    const double percents[] = {5.25, -0.125, 10, 33.3333, 0, 1234.5, -7};
    // Kinds cycle through i % 4 and slots run 0 to 6. Years are 2026 + i to 2030 + i, so no two
    // events are duplicates.
    for (int i = 0; i < 7; ++i)
        AddEvent(Day(1, wxDateTime::Jan, 2026 + i), Day(31, wxDateTime::Dec, 2030 + i), i % 4, i, percents[i],
                 titles[i]);
    Reload();
    std::vector<CEventLines> before;
    for (size_t i = 0; i < Project().Events.GetCount(); ++i)
        before.push_back(Project().Events[i]);
    const wxString sign = GetParam() == wxString("88") ? "," : ".";
    // Events added directly keep two decimals, and the cell shows them with the locale's sign.
    EXPECT_EQ(m_grid->GetCellValue(0, 6), "5" + sign + "25") << "shown as stored, not rounded to 5.2";
    EXPECT_EQ(m_grid->GetCellValue(2, 6), "10" + sign + "0");
    wxGridCellRenderer* renderer = m_grid->GetCellRenderer(0, 6);
    // GetCellRenderer takes a reference on the renderer; DecRef gives it back.
    EXPECT_EQ(dynamic_cast<wxGridCellFloatRenderer*>(renderer), nullptr) << "a float renderer rounds what it shows";
    renderer->DecRef();

    // The first click selects row 0 alone, and each later one adds a row.
    for (int row = 0; row < 7; ++row)
        ClickRowLabel(row, row > 0);
    m_page->CopySelection();
    Project().Events.Clear();
    Reload();
    ASSERT_TRUE(testsupport::AskClipboard(m_page));
    EXPECT_TRUE(m_page->m_canPaste);
    m_page->PasteFromClipboard();  // a message would fail the test

    ASSERT_EQ(Project().Events.GetCount(), 7u);
    for (size_t i = 0; i < 7; ++i)
    {
        const CEventLines& event = Project().Events[i];
        EXPECT_EQ(event.Title, before[i].Title) << i;
        EXPECT_EQ(event.Start, before[i].Start) << i;
        EXPECT_EQ(event.End, before[i].End) << i;
        EXPECT_EQ(event.What, before[i].What) << i;
        EXPECT_EQ(event.When, before[i].When) << i;
        // Taken with the one decimal the project file keeps.
        EXPECT_EQ(event.TrendBase, ProjectNumbers::RoundedPercent(before[i].TrendBase)) << i;
    }
}

// Cases are named English and German after the language parameter.
INSTANTIATE_TEST_SUITE_P(Languages, EventsClipboardRoundTrip, ::testing::Values("57", "88"),
                         [](const auto& info) { return std::string(info.param == std::string("88") ? "German" : "English"); });
}
