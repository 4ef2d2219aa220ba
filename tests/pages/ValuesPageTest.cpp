// The Values page: entry row, typing, refused text, deleting with renumbered
// dates, selection, context menu states, column widths and row heights.
#include "ValuesPageFixture.h"

#include "BasePanel.h"
#include "FittedTextRenderer.h"
#include "GridCellText.h"
#include "InsertValuesPanel.h"
#include "Project.h"
#include "TextRecordingDC.h"
#include "vandelorFrame.h"

#include <memory>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/stattext.h>

namespace
{
// Short names for the months these tests start on.
const wxDateTime::Month Jan = wxDateTime::Jan;
const wxDateTime::Month Mar = wxDateTime::Mar;

// With no values, the grid has only the entry row: the start date (March 1, shown month first), an
// empty value, and the unit. Export stays disabled while there is nothing to export.
TEST_F(ValuesPageTest, ProjectWithoutValuesShowsOnlyTheEntryRow)
{
    m_project->Unit = "Stk";
    Fill(STEP_MONTHLY, wxDateTime(1, Mar, 2033), {});
    ASSERT_EQ(m_grid->GetNumberRows(), 1);
    EXPECT_EQ(m_grid->GetCellValue(0, 0), "03/01/2033");
    EXPECT_EQ(m_grid->GetCellValue(0, 1), "");
    EXPECT_EQ(m_grid->GetCellValue(0, 2), "Stk");
    EXPECT_FALSE(m_page->m_exportButton->IsEnabled());
}

// Each step kind sets the caption. The step number 7 gets the general caption "Insert Steps".
TEST_F(ValuesPageTest, CaptionFollowsTheStepKind)
{
    const std::pair<int, const char*> cases[] = {{STEP_DAILY, "Daily Values"},     {STEP_WEEKLY, "Weekly Values"},
                                                 {STEP_MONTHLY, "Monthly Values"}, {STEP_QUARTERLY, "Quarter Values"},
                                                 {STEP_YEARLY, "Yearly Values"},   {7, "Insert Steps"}};
    for (const auto& c : cases)
    {
        // The notebook refills the page after a step change.
        m_project->Steps = c.first;
        m_page->FillGrid();
        EXPECT_EQ(m_page->m_captionText->GetLabel(), wxString(c.second)) << c.first;
    }
}

// A value typed into the entry row is rounded to two decimals (3.14159 becomes 3.14) and dated one
// step after the last value. It is not marked Inserted. The cursor moves on to the new entry row,
// column 1, so the next value can be typed straight away. The project is marked modified, and
// Export becomes enabled.
TEST_F(ValuesPageTest, TypingIntoTheEntryRowAppendsAValueAtTheNextStep)
{
    Fill(STEP_DAILY, wxDateTime(1, Mar, 2031), {5});
    Type(1, 1, "3.14159");

    EXPECT_EQ(ProjectValues(), (std::vector<double>{5, 3.14}));
    EXPECT_EQ(ProjectDates(), (std::vector<wxString>{"2031-03-01", "2031-03-02"}));
    EXPECT_FALSE(m_project->Values[1].Inserted);
    EXPECT_EQ(Column(0), (std::vector<wxString>{"03/01/2031", "03/02/2031", "03/03/2031"}));
    EXPECT_EQ(Column(1), (std::vector<wxString>{"5.00", "3.14", ""}));
    EXPECT_EQ(m_grid->GetGridCursorRow(), 2);
    EXPECT_EQ(m_grid->GetGridCursorCol(), 1);
    EXPECT_TRUE(Modified());
    EXPECT_TRUE(m_page->m_valuesChanged);
    EXPECT_TRUE(m_page->m_exportButton->IsEnabled());
}

// Starting in November 2099, two monthly values go to December 2099 and January 2100. The next
// entry row shows 02/01/2100, with all four digits of the new century.
TEST_F(ValuesPageTest, EntryRowDatesKeepTheirCenturyAcrossYearEnds)
{
    Fill(STEP_MONTHLY, wxDateTime(1, wxDateTime::Nov, 2099), {1});
    Type(1, 1, "2");
    Type(2, 1, "3");
    EXPECT_EQ(ProjectDates(), (std::vector<wxString>{"2099-11-01", "2099-12-01", "2100-01-01"}));
    EXPECT_EQ(m_grid->GetCellValue(3, 0), "02/01/2100");
}

// One edit of a value row: the text typed, the value stored, the cell text shown afterwards, and
// the Inserted mark expected.
struct EditCase
{
    const char* typed;
    double stored;
    const char* shown;
    bool inserted;
};

class ValuesPageEdit : public ValuesPageTest, public ::testing::WithParamInterface<EditCase>
{
};

// Row 1 already holds 20, dated 2032-01-11, one week after January 4. Typing replaces the value in
// place: the date stays, no row is added, and the cell shows the stored value with two decimals.
TEST_P(ValuesPageEdit, ValueRowStoresWhatTheCellShows)
{
    const EditCase& c = GetParam();
    Fill(STEP_WEEKLY, wxDateTime(4, Jan, 2032), {10, 20});
    Type(1, 1, c.typed);
    EXPECT_EQ(ProjectValues(), (std::vector<double>{10, c.stored}));
    EXPECT_EQ(m_grid->GetCellValue(1, 1), c.shown);
    EXPECT_EQ(m_project->Values[1].Inserted, c.inserted);
    EXPECT_EQ(ProjectDates()[1], "2032-01-11") << "the date stays";
    EXPECT_EQ(m_grid->GetNumberRows(), 3) << "no row added";
    EXPECT_TRUE(Modified());
    EXPECT_TRUE(m_page->m_valuesChanged);
}

// "1234.567" is stored rounded as 1234.57, surrounding spaces are ignored, and "0" counts as
// typed. An emptied cell stores 0 but leaves Inserted false.
INSTANTIATE_TEST_SUITE_P(Cases, ValuesPageEdit,
                         ::testing::Values(EditCase{"1234.567", 1234.57, "1234.57", true},
                                           EditCase{" -7.5 ", -7.5, "-7.50", true},
                                           EditCase{"0", 0, "0.00", true}, EditCase{"", 0, "0.00", false}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// The row typed into (0 and 1 are values, 2 is the entry row) and the text that must be refused.
struct RefusedCase
{
    int row;
    const char* typed;
};

class ValuesPageRefused : public ValuesPageTest, public ::testing::WithParamInterface<RefusedCase>
{
};

// A refused text is quoted in an "Error" box. Values and cells stay as they were, and the project
// stays unmodified, whether a value row or the entry row was typed into.
TEST_P(ValuesPageRefused, TextThatIsNoNumberIsRefusedAndStoresNothing)
{
    const RefusedCase& c = GetParam();
    Fill(STEP_DAILY, wxDateTime(1, Jan, 2031), {10, 20});
    auto seen = std::make_shared<ExpectMessage::Seen>();
    wxTEST_DIALOG(Type(c.row, 1, c.typed), ExpectMessage(wxID_OK, seen));
    EXPECT_TRUE(seen->message.Contains(c.typed)) << seen->message;
    EXPECT_EQ(seen->caption, "Error");
    EXPECT_EQ(ProjectValues(), (std::vector<double>{10, 20}));
    EXPECT_EQ(Column(1), (std::vector<wxString>{"10.00", "20.00", ""}));
    EXPECT_FALSE(Modified());
}

// "zwölf" has a non-ASCII letter, which the message must quote unchanged.
INSTANTIATE_TEST_SUITE_P(Cases, ValuesPageRefused,
                         ::testing::Values(RefusedCase{0, "abc"}, RefusedCase{1, "12abc"},
                                           RefusedCase{2, "1.2.3"}, RefusedCase{2, "zwölf"}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// No value is dated after 9999: the file could not hold its date. A value
// typed or pasted beyond it is left out with a word; the project keeps
// what went in.
TEST_F(ValuesPageTest, ValuesDatedAfterTheLastYearAreLeftOutAndSaid)
{
    // Yearly steps from 9997: after typing 2, the last value is dated 9998.
    Fill(STEP_YEARLY, wxDateTime(1, Jan, 9997), {1});
    Type(1, 1, "2");
    ASSERT_EQ(ProjectDates(), (std::vector<wxString>{"9997-01-01", "9998-01-01"}));

    auto pasted = std::make_shared<ExpectMessage::Seen>();
    // Pasted text goes through InsertText. Value 3 takes the year 9999, while 4 and 5 would fall
    // in 10000 and 10001, so two values are left out and a plural message names them.
    wxTEST_DIALOG(m_page->InsertText("3\n4\n5\n"), ExpectMessage(wxID_OK, pasted));
    EXPECT_EQ(pasted->message, "2 values were not added: their dates would lie after the year 9999.");
    EXPECT_EQ(ProjectValues(), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(Column(1), (std::vector<wxString>{"1.00", "2.00", "3.00", ""}));

    auto typed = std::make_shared<ExpectMessage::Seen>();
    // The entry row now stands for 10000, so a typed value is refused with the singular message.
    wxTEST_DIALOG(Type(3, 1, "6"), ExpectMessage(wxID_OK, typed));
    EXPECT_EQ(typed->message, "1 value was not added: its date would lie after the year 9999.");
    EXPECT_EQ(ProjectValues(), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(Column(1), (std::vector<wxString>{"1.00", "2.00", "3.00", ""})) << "the entry row is empty again";
    EXPECT_EQ(ProjectDates().back(), "9999-01-01");
}

// The labels are clicked out of order (2, then 1). Delete removes values 2 and 3, and the rest are
// dated again from the start: 4 moves from April to February. PressKey returns false because the
// page consumed the key. Afterwards the cursor stands at row 0, column 2, and the selection is
// gone.
TEST_F(ValuesPageTest, DeletingLabelSelectedRowsRenumbersTheDates)
{
    Fill(STEP_MONTHLY, wxDateTime(1, Jan, 2031), {1, 2, 3, 4, 5, 6});
    ClickRowLabels({2, 1});
    ASSERT_TRUE(m_page->m_hasSelection);
    bool passedOn = true;
    wxTEST_DIALOG(passedOn = PressKey(WXK_DELETE), ExpectMessage(wxID_OK));
    EXPECT_FALSE(passedOn);

    EXPECT_EQ(ProjectValues(), (std::vector<double>{1, 4, 5, 6}));
    EXPECT_EQ(ProjectDates(), (std::vector<wxString>{"2031-01-01", "2031-02-01", "2031-03-01", "2031-04-01"}));
    EXPECT_EQ(Column(0), (std::vector<wxString>{"01/01/2031", "02/01/2031", "03/01/2031", "04/01/2031",
                                                "05/01/2031"}));
    EXPECT_EQ(Column(1), (std::vector<wxString>{"1.00", "4.00", "5.00", "6.00", ""}));
    EXPECT_EQ(m_grid->GetGridCursorRow(), 0);
    EXPECT_EQ(m_grid->GetGridCursorCol(), 2);
    EXPECT_FALSE(m_page->m_hasSelection);
    EXPECT_TRUE(Modified());
}

// Clicks on 6, 1, 2, 7, 4 and 1 again select rows {1, 2, 4, 6, 7}. Each goes once, leaving 0, 3
// and 5, renumbered from 2030. The grid has 4 rows: three values and the entry row.
TEST_F(ValuesPageTest, DeletingScatteredRowsRemovesEachOnce)
{
    Fill(STEP_YEARLY, wxDateTime(1, Jan, 2030), {0, 1, 2, 3, 4, 5, 6, 7});
    ClickRowLabels({6, 1, 2, 7, 4, 1});
    wxTEST_DIALOG(PressKey(WXK_DELETE), ExpectMessage(wxID_OK));
    EXPECT_EQ(ProjectValues(), (std::vector<double>{0, 3, 5}));
    EXPECT_EQ(ProjectDates(), (std::vector<wxString>{"2030-01-01", "2031-01-01", "2032-01-01"}));
    EXPECT_EQ(m_grid->GetNumberRows(), 4);
}

// Cancel keeps every value and the unmodified state. The key is still consumed, so the grid does
// not act on it as well.
TEST_F(ValuesPageTest, CancelledDeleteChangesNothingAndKeepsTheKey)
{
    Fill(STEP_MONTHLY, wxDateTime(1, Jan, 2031), {1, 2, 3});
    ClickRowLabels({1});
    auto seen = std::make_shared<ExpectMessage::Seen>();
    bool passedOn = true;
    wxTEST_DIALOG(passedOn = PressKey(WXK_DELETE), ExpectMessage(wxID_CANCEL, seen));
    EXPECT_FALSE(passedOn);
    EXPECT_EQ(seen->message, "delete selected lines?");
    EXPECT_EQ(seen->caption, "Question");
    EXPECT_EQ(ProjectValues(), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(m_grid->GetNumberRows(), 4);
    EXPECT_FALSE(Modified());
}

TEST_F(ValuesPageTest, DeleteAfterACellClickIsPassedOnAndDeletesNothing)
{
    Fill(STEP_MONTHLY, wxDateTime(1, Jan, 2031), {1, 2, 3});
    ClickRowLabels({1});
    // A grid event sent straight to the grid's handler runs the page's click handling at once,
    // without the pointer.
    wxGridEvent click(m_grid->GetId(), wxEVT_GRID_CELL_LEFT_CLICK, m_grid, 0, 1);
    m_grid->GetEventHandler()->ProcessEvent(click);
    EXPECT_FALSE(m_page->m_hasSelection);
    // With no row selection, Delete and other keys go on to the grid, and nothing is removed.
    EXPECT_TRUE(PressKey(WXK_DELETE));
    EXPECT_TRUE(PressKey('A'));
    EXPECT_EQ(ProjectValues(), (std::vector<double>{1, 2, 3}));
}

// A block of cells stands for the rows it covers, the entry row never among them.
TEST_F(ValuesPageTest, DeleteAfterABlockOfCellsRemovesItsRowsAfterTheQuestion)
{
    // SelectBlock takes its corners in any order. Rows 2 to 4 are covered, but row 4 is the entry
    // row, so only values 3 and 4 go, and the grid shows two value dates and the entry date.
    Fill(STEP_MONTHLY, wxDateTime(1, Jan, 2031), {1, 2, 3, 4});
    m_grid->SelectBlock(2, 1, 4, 0);
    ASSERT_TRUE(m_page->m_hasSelection);
    bool passedOn = true;
    wxTEST_DIALOG(passedOn = PressKey(WXK_DELETE), ExpectMessage(wxID_OK));
    EXPECT_FALSE(passedOn);
    EXPECT_EQ(ProjectValues(), (std::vector<double>{1, 2}));
    EXPECT_EQ(Column(0), (std::vector<wxString>{"01/01/2031", "02/01/2031", "03/01/2031"}));
    EXPECT_FALSE(m_page->m_hasSelection);
}

// Select All arrives as a menu command. It covers rows 0 to 3 (three values and the entry row) and
// columns 0 to 2, in row selection mode. Deleting everything leaves one entry row at the start
// date, and Export is disabled again.
TEST_F(ValuesPageTest, SelectAllThenDeleteLeavesTheEntryRowAtTheStartDate)
{
    Fill(STEP_QUARTERLY, wxDateTime(1, Jan, 2040), {1, 2, 3});
    wxCommandEvent selectAll(wxEVT_MENU, wxID_SELECTALL);
    m_page->ProcessWindowEvent(selectAll);
    EXPECT_TRUE(m_page->m_hasSelection);
    EXPECT_EQ(m_page->m_selTopLeft, wxGridCellCoords(0, 0));
    EXPECT_EQ(m_page->m_selBottomRight, wxGridCellCoords(3, 2));
    EXPECT_EQ(m_grid->GetSelectionMode(), wxGrid::wxGridSelectRows);
    wxTEST_DIALOG(PressKey(WXK_DELETE), ExpectMessage(wxID_OK));
    EXPECT_TRUE(m_project->Values.IsEmpty());
    ASSERT_EQ(m_grid->GetNumberRows(), 1);
    EXPECT_EQ(m_grid->GetCellValue(0, 0), "01/01/2040");
    EXPECT_EQ(m_grid->GetCellValue(0, 1), "");
    EXPECT_FALSE(m_page->m_exportButton->IsEnabled());
}

// The page keeps its selection corners and the frame's Copy and Cut items in step with the grid. A
// row label selects and enables them, a cell click resets the corners to (-1, -1) and disables
// them, a dragged block sets them again, and ClearSelection disables them.
TEST_F(ValuesPageTest, SelectionHandlersTrackTheBlockAndTheEditMenu)
{
    Fill(STEP_DAILY, wxDateTime(1, Jan, 2031), {1, 2, 3});
    wxMenuBar* menus = m_frame->GetMenuBar();
    ClickRowLabels({1});
    EXPECT_EQ(m_page->m_selTopLeft.GetRow(), 1);
    EXPECT_TRUE(menus->IsEnabled(wxID_COPY));
    EXPECT_TRUE(menus->IsEnabled(wxID_CUT));

    wxGridEvent click(m_grid->GetId(), wxEVT_GRID_CELL_LEFT_CLICK, m_grid, 0, 1);
    m_grid->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(m_page->m_selTopLeft, wxGridCellCoords(-1, -1));
    EXPECT_EQ(m_page->m_selBottomRight, wxGridCellCoords(-1, -1));
    EXPECT_FALSE(menus->IsEnabled(wxID_COPY));
    EXPECT_FALSE(menus->IsEnabled(wxID_CUT));

    // A block dragged over cells sets the corners and selects its rows, as
    // row labels do: Copy and Cut are offered for them.
    m_grid->SelectBlock(0, 1, 2, 1);
    EXPECT_TRUE(m_page->m_hasSelection);
    EXPECT_EQ(m_page->m_selTopLeft, wxGridCellCoords(0, 1));
    EXPECT_EQ(m_page->m_selBottomRight, wxGridCellCoords(2, 1));
    EXPECT_TRUE(menus->IsEnabled(wxID_COPY));
    EXPECT_TRUE(menus->IsEnabled(wxID_CUT));

    m_grid->ClearSelection();
    EXPECT_FALSE(m_page->m_hasSelection);
    EXPECT_FALSE(menus->IsEnabled(wxID_COPY));
    EXPECT_FALSE(menus->IsEnabled(wxID_CUT));
}

// One expected context menu item. A separator has only its id filled in.
struct MenuItemCase
{
    int id;
    const char* label;
    const char* help;
};

TEST_F(ValuesPageTest, ContextMenuHoldsTheEditCommandsAndFollowsThePageState)
{
    std::unique_ptr<wxMenu> menu(m_page->NewContextMenu());
    EXPECT_EQ(menu->GetTitle(), "Values");
    const MenuItemCase items[] = {{wxID_COPY, "Copy", "copy selected"},
                                  {wxID_CUT, "Cut", "copy and cut selected"},
                                  {wxID_SEPARATOR, "", ""},
                                  {wxID_PASTE, "Paste", "paste selected"},
                                  {wxID_SELECTALL, "Select all", "mark all lines"},
                                  {wxID_SEPARATOR, "", ""},
                                  {wxID_UNDO, "&Undo\tCtrl+Z", "Undo Changes"}};
    // The toolkit may put the title in as items of its own, ahead of ours.
    ASSERT_GE(menu->GetMenuItemCount(), std::size(items));
    // Our items are the last ones in the menu. With 9 items, for example, the comparison starts at
    // position 2.
    const size_t first = menu->GetMenuItemCount() - std::size(items);
    for (size_t i = 0; i < std::size(items); ++i)
    {
        const wxMenuItem* item = menu->FindItemByPosition(first + i);
        if (items[i].id == wxID_SEPARATOR)
        {
            EXPECT_TRUE(item->IsSeparator()) << i;
            continue;
        }
        EXPECT_EQ(item->GetId(), items[i].id);
        EXPECT_EQ(item->GetItemLabel(), items[i].label);
        EXPECT_EQ(item->GetHelp(), items[i].help);
    }

    // Asks the page, as the menu would, whether a command is enabled. An id that no handler
    // updates counts as disabled, because GetSetEnabled is then false.
    auto enabled = [this](int id) {
        wxUpdateUIEvent update(id);
        update.SetEventObject(m_page);
        m_page->ProcessWindowEvent(update);
        return update.GetSetEnabled() && update.GetEnabled();
    };
    // Undo needs a file to return to.
    const wxString path = m_app.Home() + "/saved.vdr";
    // The project is saved and pointed at the file, so Undo has something to go back to.
    ASSERT_TRUE(m_project->Save(path));
    m_project->FileName = path;
    // Copy and Cut follow the selection, Paste follows m_canPaste, Undo follows the modified mark,
    // and Select All is always offered.
    for (bool state : {false, true})
    {
        m_page->m_hasSelection = state;
        m_page->m_canPaste = !state;
        m_frame->SetModified(state);
        EXPECT_EQ(enabled(wxID_COPY), state);
        EXPECT_EQ(enabled(wxID_CUT), state);
        EXPECT_EQ(enabled(wxID_PASTE), !state);
        EXPECT_EQ(enabled(wxID_UNDO), state);
        EXPECT_TRUE(enabled(wxID_SELECTALL));
    }
}

// Setting the grid's size lays out its three columns again: 526 pixels give 100, 100, 150, and 400
// give 75, 75, 112. A 10-pixel grid leaves every column at zero width.
TEST_F(ValuesPageTest, ColumnsShareTheGridWidth)
{
    const struct
    {
        int width;
        int cols[3];
    } cases[] = {{526, {100, 100, 150}}, {400, {75, 75, 112}}, {10, {0, 0, 0}}};
    for (const auto& c : cases)
    {
        m_grid->SetSize(c.width, 300);
        EXPECT_EQ(m_grid->GetSize().x, c.width);
        for (int col = 0; col < 3; ++col)
            EXPECT_EQ(m_grid->GetColSize(col), c.cols[col]) << c.width << " col " << col;
    }
}

TEST_F(ValuesPageTest, RowsTakeTheirHeightFromTheCellFont)
{
    // Row height depends only on the font's point size: 10 points give 22 pixels and 9 points give
    // 19. Rows added by typing get the same height.
    EXPECT_EQ(CInsertValuesPanel::RowHeight(10), 22);
    EXPECT_EQ(CInsertValuesPanel::RowHeight(9), 19);
    Fill(STEP_DAILY, wxDateTime(1, Jan, 2031), {1, 2});
    Type(2, 1, "3");
    const int expected = CInsertValuesPanel::RowHeight(m_grid->GetDefaultCellFont().GetPointSize());
    for (int row = 0; row < m_grid->GetNumberRows(); ++row)
        EXPECT_EQ(m_grid->GetRowSize(row), expected) << row;
}

// Dates and units are read-only on value rows and on the entry row alike; only column 1 can be
// edited.
TEST_F(ValuesPageTest, OnlyTheValueColumnTakesInput)
{
    Fill(STEP_DAILY, wxDateTime(1, Jan, 2031), {1});
    for (int row = 0; row < 2; ++row)
    {
        EXPECT_TRUE(m_grid->IsReadOnly(row, 0));
        EXPECT_FALSE(m_grid->IsReadOnly(row, 1));
        EXPECT_TRUE(m_grid->IsReadOnly(row, 2));
    }
}

// What the renderer of a cell would make of it on the grid's window.
wxSize BestSizeOf(wxGrid* grid, int row, int col)
{
    // The renderer measures with a DC on the grid window, so its result uses the screen font. The
    // Ptr types give back the attribute and renderer references when they go out of scope.
    wxClientDC dc(grid->GetGridWindow());
    const wxGridCellAttrPtr attr = grid->GetOrCreateCellAttrPtr(row, col);
    const wxGridCellRendererPtr renderer(grid->GetCellRenderer(row, col));
    return renderer->GetBestSize(*grid, *attr, dc, row, col);
}

// A unit of any length is on every row, held once by the grid's table, and
// drawn and sized as far as a cell or the screen can show it.
TEST_F(ValuesPageTest, LongUnitIsShownOnEveryRowAndHeldOnce)
{
    // A 100000-character unit is used over 41 rows. Each row shows it, but it is not stored as a
    // string in each row of the table, and its best size is no wider than the display.
    const wxString unit = wxString('k', 100000) + " per household";
    m_project->Unit = unit;
    Fill(STEP_DAILY, wxDateTime(1, Jan, 2031), std::vector<double>(40, 1.5));
    ASSERT_EQ(m_grid->GetNumberRows(), 41);
    auto* table = dynamic_cast<wxGridStringTable*>(m_grid->GetTable());
    ASSERT_NE(table, nullptr);
    for (int row = 0; row < 41; ++row)
    {
        EXPECT_TRUE(m_grid->GetCellValue(row, 2) == unit) << row;
        // The qualified call reads the string table's own storage, bypassing any override that
        // supplies the unit.
        EXPECT_TRUE(table->wxGridStringTable::GetValue(row, 2).empty()) << "a copy of the unit in row " << row;
    }
    EXPECT_LE(BestSizeOf(m_grid, 0, 2).x, wxGetDisplaySize().x);
    auto* renderer = m_grid->GetCellRenderer(0, 2);
    EXPECT_NE(dynamic_cast<CFittedTextRenderer*>(renderer), nullptr);
    // GetCellRenderer hands out a counted reference, returned here.
    renderer->DecRef();

    // A new unit from the Project page reaches every row.
    m_project->Unit = "Stk";
    // A changed unit shows only after ShowUnit. Then every row has it, and the first and last rows
    // measure alike.
    m_page->ShowUnit();
    for (int row = 0; row < 41; ++row)
        EXPECT_EQ("Stk", m_grid->GetCellValue(row, 2)) << row;
    EXPECT_EQ(BestSizeOf(m_grid, 0, 2), BestSizeOf(m_grid, 40, 2));
}

TEST_F(ValuesPageTest, UnitShownInACellFitsItsWidth)
{
    wxClientDC dc(m_grid->GetGridWindow());
    dc.SetFont(m_grid->GetDefaultCellFont());
    const wxString unit = wxString('W', 5000);
    for (int width : {5, 60, 200})
    {
        // Each width is far too narrow for 5000 W's. The shown text must fit the width and keep
        // the unit's start, apart from its last character. Text that fits exactly, like "Euro", is
        // returned whole.
        const wxString shown = CFittedTextRenderer::Shown(dc, unit, width);
        EXPECT_LE(dc.GetTextExtent(shown).x, width) << width;
        EXPECT_TRUE(unit.StartsWith(shown.Left(shown.length() - 1))) << width;
    }
    EXPECT_EQ("Euro", CFittedTextRenderer::Shown(dc, "Euro", dc.GetTextExtent("Euro").x));
}

// The unit drawn in its cell keeps within the cell less the margins the
// grid leaves its texts: whole when it fits there exactly, cut one pixel less.
TEST_F(ValuesPageTest, UnitDrawnInACellKeepsWithinItsMargins)
{
    const int margin = 2;   // wxGridCellStringRenderer's on each side
    m_project->Unit = "Kilowatt";
    Fill(STEP_MONTHLY, wxDateTime(1, Mar, 2033), {4.0});
    const wxGridCellAttrPtr attr = m_grid->GetOrCreateCellAttrPtr(0, 2);
    const wxGridCellRendererPtr renderer(m_grid->GetCellRenderer(0, 2));
    // TextRecordingDC wraps the memory DC and records each text drawn, with its device position
    // and width.
    wxBitmap bitmap(400, 40);
    wxMemoryDC page(bitmap);
    page.SetFont(attr->GetFont());
    const int textWidth = page.GetTextExtent("Kilowatt").x;
    // Two cells are tried. One is exactly the text plus both margins, so "Kilowatt" is drawn
    // whole. The other is one pixel narrower, so the text is cut and ends in an ellipsis.
    for (int width : {textWidth + 2 * margin, textWidth + 2 * margin - 1})
    {
        const wxRect cell(10, 5, width, 25);
        TextRecordingDC recording(page);
        renderer->Draw(*m_grid, *attr, recording, cell, 0, 2, false);
        ASSERT_EQ(1u, recording.Texts().size()) << width;
        const TextRecordingDC::DrawnText& drawn = recording.Texts().front();
        EXPECT_EQ(width == textWidth + 2 * margin, drawn.text == "Kilowatt") << drawn.text;
        EXPECT_TRUE(drawn.text == "Kilowatt" || drawn.text.EndsWith(wxString(wxUniChar(0x2026)))) << drawn.text;
        EXPECT_GE(drawn.device.x, cell.x + margin) << drawn.text;
        // GetRight is x + width − 1, so GetRight() + 1 − margin is the last allowed end. For a
        // cell at x 10, the text must run from 12 to 10 + width − 2.
        EXPECT_LE(drawn.device.x + drawn.deviceWidth, cell.GetRight() + 1 - margin) << drawn.text;
    }
}
}
