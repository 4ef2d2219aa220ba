// The Values and Events page layouts: grid set-up, and which window each of
// their events is taken from.
#include <gtest/gtest.h>

#include <algorithm>

#include <wx/uiaction.h>
#include <wx/utils.h>

#include "GUIFrame.h"
#include "LayoutTestSupport.h"

using testsupport::WaitFor;

namespace
{
class RecordingValuesPanel : public Recording<InsertValuesPanel>
{
public:
    using Recording::Recording;

protected:
    RECORD_HANDLER(OnKeyDown, wxKeyEvent)
    RECORD_HANDLER(OnRightClick, wxMouseEvent)
    RECORD_HANDLER(OnCellChanged, wxGridEvent)
    RECORD_HANDLER(OnCellLeftClick, wxGridEvent)
    RECORD_HANDLER(OnCellRightClick, wxGridEvent)
    RECORD_HANDLER(OnLabelLeftClick, wxGridEvent)
    RECORD_HANDLER(OnRangeSelect, wxGridRangeSelectEvent)
    void OnSize(wxSizeEvent& event) override
    {
        calls.push_back("OnSize");
        event.Skip(); // the grid still lays itself out
    }
    RECORD_HANDLER(OnImportData, wxCommandEvent)
    RECORD_HANDLER(OnExportData, wxCommandEvent)
};

class RecordingEventsPanel : public Recording<EventPanel>
{
public:
    using Recording::Recording;

protected:
    RECORD_HANDLER(OnKeyDown, wxKeyEvent)
    RECORD_HANDLER(OnRightClick, wxMouseEvent)
    void OnSize(wxSizeEvent& event) override
    {
        calls.push_back("OnSize");
        event.Skip(); // the panel still lays out its grid
    }
    RECORD_HANDLER(OnCellChanged, wxGridEvent)
    RECORD_HANDLER(OnCellLeftClick, wxGridEvent)
    RECORD_HANDLER(OnCellRightClick, wxGridEvent)
    RECORD_HANDLER(OnLabelLeftClick, wxGridEvent)
    RECORD_HANDLER(OnRangeSelect, wxGridRangeSelectEvent)
};

struct ColumnCase
{
    const char* label;
    int width; // -1: the grid's default width
};

// Checks a grid that must still be empty: its column labels and widths in order, then the settings
// shared by both pages. The row label width is the one value that differs between the pages, 50 on
// the values page and 40 on the events page.
void ExpectGrid(wxGrid* grid, const std::vector<ColumnCase>& columns, int rowLabelWidth)
{
    EXPECT_EQ(0, grid->GetNumberRows());
    // ASSERT rather than EXPECT, so that on a column count mismatch the loop below never indexes
    // past the end of the expected list.
    ASSERT_EQ(static_cast<int>(columns.size()), grid->GetNumberCols());
    for (int col = 0; col < grid->GetNumberCols(); ++col)
    {
        EXPECT_EQ(columns[col].label, grid->GetColLabelValue(col)) << col;
        // A width of -1 stands for whatever default the grid itself reports, so the "Event reason"
        // column passes at any default.
        const int width = columns[col].width < 0 ? grid->GetDefaultColSize() : columns[col].width;
        EXPECT_EQ(width, grid->GetColSize(col)) << col;
        EXPECT_TRUE(grid->CanDragColSize(col)) << col;
    }
    EXPECT_EQ(wxGrid::wxGridSelectCells, grid->GetSelectionMode());
    EXPECT_TRUE(grid->IsEditable());
    EXPECT_TRUE(grid->GridLinesEnabled());
    EXPECT_FALSE(grid->CanDragGridSize());
    EXPECT_FALSE(grid->CanDragColMove());
    // Both pages keep a 30-pixel column label row; the right-click test below aims at y 15, the
    // middle of that row.
    EXPECT_EQ(30, grid->GetColLabelSize());
    EXPECT_EQ(rowLabelWidth, grid->GetRowLabelSize());
    int horizontal = 0, vertical = 0;
    grid->GetColLabelAlignment(&horizontal, &vertical);
    EXPECT_EQ(wxALIGN_CENTER, horizontal);
    EXPECT_EQ(wxALIGN_CENTER, vertical);
    grid->GetRowLabelAlignment(&horizontal, &vertical);
    EXPECT_EQ(wxALIGN_CENTER, horizontal);
    EXPECT_EQ(wxALIGN_CENTER, vertical);
    grid->GetDefaultCellAlignment(&horizontal, &vertical);
    EXPECT_EQ(wxALIGN_LEFT, horizontal);
    EXPECT_EQ(wxALIGN_TOP, vertical);
    // Row resizing can only be asked of an existing row, so one row is added for the check and
    // removed again, which leaves the grid as empty as the first check found it.
    grid->AppendRows(1);
    EXPECT_TRUE(grid->CanDragRowSize(0));
    grid->DeleteRows(0);
}

// Counts how often a handler name was recorded; std::count compares each stored std::string
// against the C string.
int CountOf(const CallList& calls, const char* name)
{
    return static_cast<int>(std::count(calls.begin(), calls.end(), name));
}

// CellToRect gives the cell in unscrolled grid coordinates, CalcScrolledPosition turns that into
// grid-window client coordinates, and adding half the cell size gives the centre, e.g. a 92x25
// cell at (72,25) with no scrolling yields (118,37), which is then made absolute.
wxPoint CellCentreOnScreen(wxGrid* grid, int row, int col)
{
    const wxRect cell = grid->CellToRect(row, col);
    return grid->GetGridWindow()->ClientToScreen(
        grid->CalcScrolledPosition(cell.GetPosition()) + wxSize(cell.width / 2, cell.height / 2));
}

// Right-clicks a point and waits until the wanted handler ran as often as expected.
void RightClickAt(const wxPoint& screenPoint, const CallList& calls, const char* handler,
                  int times)
{
    wxUIActionSimulator sim;
    MoveMouseTo(sim, screenPoint);
    sim.MouseClick(wxMOUSE_BTN_RIGHT);
    // The click reaches the handler through the display asynchronously, so this waits, and only
    // for at least the given count; callers check the exact count afterwards.
    EXPECT_TRUE(WaitFor([&] { return CountOf(calls, handler) >= times; }));
}

using GridLayoutTest = LayoutTest;
using GridInputTest = LayoutTest;

TEST_F(GridLayoutTest, ValuesPageGridAndControlsAsBuilt)
{
    auto* panel = Fill(new InsertValuesPanel(m_frame));
    // Three columns of 72, 92 and 68 pixels, with a 50-pixel row label column.
    ExpectGrid(panel->m_valuesGrid, {{"Date", 72}, {"Value", 92}, {"Type", 68}}, 50);
    EXPECT_EQ("MyLabel", panel->m_captionText->GetLabel());
    EXPECT_EQ("Import Data", panel->m_importButton->GetLabel());
    EXPECT_EQ("Export Data", panel->m_exportButton->GetLabel());
}

TEST_F(GridLayoutTest, EventsPageGridAsBuilt)
{
    auto* panel = Fill(new EventPanel(m_frame));
    // Eight columns; the two narrow " " columns are 22 pixels wide and the last one keeps the
    // grid's default width.
    ExpectGrid(panel->m_eventsGrid,
               {{"Begin", 80},
                {" ", 22},
                {"End", 80},
                {" ", 22},
                {"React", 43},
                {"Every", 80},
                {"+/- %", 80},
                {"Event reason", -1}},
               40);
    // The grid sits inside a 5-pixel border on every side, so its rect starts at (5,5) and is 10
    // pixels smaller than the client area in each direction.
    EXPECT_EQ(wxRect(wxPoint(5, 5), panel->GetClientSize() - wxSize(10, 10)),
              panel->m_eventsGrid->GetRect());
}

TEST_F(GridLayoutTest, ValuesPageButtonsKeepTheirBorderAndShareTheWidth)
{
    auto* panel = Fill(new InsertValuesPanel(m_frame));
    const wxRect import = panel->m_importButton->GetRect();
    const wxRect exportRect = panel->m_exportButton->GetRect();
    // GetRight and GetBottom are inclusive, so adding 1 gives the first pixel past the button; the
    // checks ask for a 15-pixel border on the left, right and bottom and a 30-pixel gap between
    // the two equal-width buttons.
    EXPECT_EQ(15, import.GetLeft());
    EXPECT_EQ(import.width, exportRect.width);
    EXPECT_EQ(import.GetRight() + 1 + 30, exportRect.GetLeft());
    EXPECT_EQ(panel->GetClientSize().x - 15, exportRect.GetRight() + 1);
    EXPECT_EQ(panel->GetClientSize().y - 15, import.GetBottom() + 1);
}

TEST_F(GridLayoutTest, ValuesPageEventsReachTheirHandlers)
{
    auto* panel = Fill(new RecordingValuesPanel(m_frame));
    using P = Recording<InsertValuesPanel>;
    // Each route clears the record, fires one event and expects exactly one name. On this page a
    // label right click lands in OnCellRightClick, the grid's own key, right-press and size events
    // reach the panel's handlers, and OnSize is reached from the grid's size event.
    ExpectRoutes<InsertValuesPanel>(
        *panel,
        {{"OnKeyDown", [](P& p) { SendKeyDown(&p, WXK_DELETE); }},
         {"OnRightClick", [](P& p) { SendMouse(&p, wxEVT_RIGHT_DOWN); }},
         {"OnCellChanged", [](P& p) { SendGridEvent(p.m_valuesGrid, wxEVT_GRID_CELL_CHANGED); }},
         {"OnCellLeftClick",
          [](P& p) { SendGridEvent(p.m_valuesGrid, wxEVT_GRID_CELL_LEFT_CLICK); }},
         {"OnCellRightClick",
          [](P& p) { SendGridEvent(p.m_valuesGrid, wxEVT_GRID_CELL_RIGHT_CLICK); }},
         {"OnLabelLeftClick",
          [](P& p) { SendGridEvent(p.m_valuesGrid, wxEVT_GRID_LABEL_LEFT_CLICK); }},
         {"OnCellRightClick",
          [](P& p) { SendGridEvent(p.m_valuesGrid, wxEVT_GRID_LABEL_RIGHT_CLICK); }},
         {"OnRangeSelect", [](P& p) { SendRangeSelect(p.m_valuesGrid); }},
         {"OnKeyDown", [](P& p) { SendKeyDown(p.m_valuesGrid, WXK_DELETE); }},
         {"OnRightClick", [](P& p) { SendMouse(p.m_valuesGrid, wxEVT_RIGHT_DOWN); }},
         {"OnSize", [](P& p) { SendSize(p.m_valuesGrid); }},
         {"OnImportData", [](P& p) { SendCommand(p.m_importButton, wxEVT_BUTTON); }},
         {"OnExportData", [](P& p) { SendCommand(p.m_exportButton, wxEVT_BUTTON); }}});

    // Not connected: the release of the right button.
    panel->calls.clear();
    // The right-button release is fired at both the panel and its grid; neither may record
    // anything.
    SendMouse(panel, wxEVT_RIGHT_UP);
    SendMouse(panel->m_valuesGrid, wxEVT_RIGHT_UP);
    EXPECT_EQ(CallList{}, panel->calls);
}

TEST_F(GridLayoutTest, EventsPageEventsReachTheirHandlers)
{
    auto* panel = Fill(new RecordingEventsPanel(m_frame));
    using P = Recording<EventPanel>;
    // On this page the right-button release reaches OnRightClick as well as the press, both from
    // the panel and from its grid, and OnSize comes from the panel's own size event rather than
    // the grid's.
    ExpectRoutes<EventPanel>(
        *panel,
        {{"OnKeyDown", [](P& p) { SendKeyDown(&p, WXK_DELETE); }},
         {"OnRightClick", [](P& p) { SendMouse(&p, wxEVT_RIGHT_DOWN); }},
         {"OnRightClick", [](P& p) { SendMouse(&p, wxEVT_RIGHT_UP); }},
         {"OnSize", [](P& p) { SendSize(&p); }},
         {"OnCellChanged", [](P& p) { SendGridEvent(p.m_eventsGrid, wxEVT_GRID_CELL_CHANGED); }},
         {"OnCellLeftClick",
          [](P& p) { SendGridEvent(p.m_eventsGrid, wxEVT_GRID_CELL_LEFT_CLICK); }},
         {"OnCellRightClick",
          [](P& p) { SendGridEvent(p.m_eventsGrid, wxEVT_GRID_CELL_RIGHT_CLICK); }},
         {"OnLabelLeftClick",
          [](P& p) { SendGridEvent(p.m_eventsGrid, wxEVT_GRID_LABEL_LEFT_CLICK); }},
         {"OnCellRightClick",
          [](P& p) { SendGridEvent(p.m_eventsGrid, wxEVT_GRID_LABEL_RIGHT_CLICK); }},
         {"OnRangeSelect", [](P& p) { SendRangeSelect(p.m_eventsGrid); }},
         {"OnKeyDown", [](P& p) { SendKeyDown(p.m_eventsGrid, WXK_DELETE); }},
         {"OnRightClick", [](P& p) { SendMouse(p.m_eventsGrid, wxEVT_RIGHT_DOWN); }},
         {"OnRightClick", [](P& p) { SendMouse(p.m_eventsGrid, wxEVT_RIGHT_UP); }}});

    // The grid's own size is not connected on this page.
    panel->calls.clear();
    // Contrasts with the values page, where the same grid size event reached OnSize.
    SendSize(panel->m_eventsGrid);
    EXPECT_EQ(CallList{}, panel->calls);
}

TEST_F(GridInputTest, RightClickOnACellOrLabelCallsCellRightClickOnce)
{
    auto* values = new RecordingValuesPanel(m_frame);
    Fill(values);
    // Three rows so that the cell at row 1, column 1 exists to be clicked.
    values->m_valuesGrid->AppendRows(3);
    m_frame->Layout();
    // Its result is not checked here; the clicks below fail on their own if the grid never
    // appears.
    WaitFor([&] { return values->m_valuesGrid->IsShownOnScreen(); });

    RightClickAt(CellCentreOnScreen(values->m_valuesGrid, 1, 1), values->calls, "OnCellRightClick",
                 1);
    // RightClickAt only waited for at least one call; this pins the count to exactly one.
    EXPECT_EQ(1, CountOf(values->calls, "OnCellRightClick"));

    values->calls.clear();
    wxWindow* colLabels = values->m_valuesGrid->GetGridColLabelWindow();
    // Aims at half the first column's width and y 15, the middle of the 30-pixel label row, inside
    // the column label window.
    RightClickAt(colLabels->ClientToScreen(wxPoint(values->m_valuesGrid->GetColSize(0) / 2, 15)),
                 values->calls, "OnCellRightClick", 1);
    EXPECT_EQ(1, CountOf(values->calls, "OnCellRightClick"));
}

TEST_F(GridInputTest, RightButtonOverThePanelCallsOnRightClickPerConnectedEvent)
{
    // The values page takes the press only; the events page press and release.
    auto* values = Fill(new RecordingValuesPanel(m_frame));
    RightClickAt(values->ClientToScreen(wxPoint(2, 2)), values->calls, "OnRightClick", 1);
    // The release of the same click was delivered before the next move is seen.
    wxUIActionSimulator sim;
    // Moving the pointer one pixel within the panel raises no click; once the move is seen, any
    // release of the earlier click has been handled, so the count of one is final.
    MoveMouseTo(sim, values->ClientToScreen(wxPoint(3, 3)));
    EXPECT_EQ(1, CountOf(values->calls, "OnRightClick"));
    // Removing the sizer before destroying the panel leaves the frame with no sizer entry for a
    // destroyed window, and the next Fill installs a fresh one.
    m_frame->SetSizer(nullptr);
    values->Destroy();

    auto* events = Fill(new RecordingEventsPanel(m_frame));
    // Drops anything recorded while Fill laid the new panel out.
    events->calls.clear();
    // Press and release together make two calls on this page.
    RightClickAt(events->ClientToScreen(wxPoint(2, 2)), events->calls, "OnRightClick", 2);
    MoveMouseTo(sim, events->ClientToScreen(wxPoint(3, 3)));
    EXPECT_EQ(2, CountOf(events->calls, "OnRightClick"));
}

TEST_F(GridLayoutTest, ResizingReachesOnSizeThroughTheConnectedWindow)
{
    auto* values = Fill(new RecordingValuesPanel(m_frame));
    values->calls.clear();
    m_frame->SetClientSize(wxSize(500, 400));
    // On the values page OnSize is bound to the grid, so the frame resize only shows up here once
    // the grid itself has been resized.
    EXPECT_TRUE(WaitFor([&] { return CountOf(values->calls, "OnSize") > 0; }));
    // Only the width is pinned: 500 less the 10 pixels of border gives 490.
    EXPECT_EQ(wxSize(490, values->m_valuesGrid->GetSize().y), values->m_valuesGrid->GetSize());
    m_frame->SetSizer(nullptr);
    values->Destroy();

    auto* events = Fill(new RecordingEventsPanel(m_frame));
    events->calls.clear();
    m_frame->SetClientSize(wxSize(640, 450));
    EXPECT_TRUE(WaitFor([&] { return CountOf(events->calls, "OnSize") > 0; }));
    // 640x450 less the 5-pixel border on every side gives 630x440.
    EXPECT_TRUE(WaitFor([&] { return events->m_eventsGrid->GetSize() == wxSize(630, 440); }));
}

TEST_F(GridInputTest, KeyPressedInTheGridReachesOnKeyDown)
{
    for (bool eventsPage : {false, true})
    {
        SCOPED_TRACE(eventsPage ? "events page" : "values page");
        // The cast gives both branches of the conditional a common type.
        wxPanel* panel = eventsPage ? static_cast<wxPanel*>(new RecordingEventsPanel(m_frame))
                                    : new RecordingValuesPanel(m_frame);
        Fill(panel);
        wxGrid* grid = eventsPage ? static_cast<EventPanel*>(panel)->m_eventsGrid
                                  : static_cast<InsertValuesPanel*>(panel)->m_valuesGrid;
        CallList& calls = eventsPage ? static_cast<RecordingEventsPanel*>(panel)->calls
                                     : static_cast<RecordingValuesPanel*>(panel)->calls;
        // Two rows give the grid cells to move the cursor onto, so its grid window can take the
        // key.
        grid->AppendRows(2);
        PointAt(grid);
        grid->SetFocus();
        // Focus lands on the grid's inner grid window rather than on the wxGrid itself.
        ASSERT_TRUE(WaitFor([&] { return grid->GetGridWindow()->HasFocus(); }));
        calls.clear();
        wxUIActionSimulator sim;
        sim.Char(WXK_DELETE);
        // Waits for exactly one call; the pressed key must reach OnKeyDown once, not once per
        // window it passes.
        EXPECT_TRUE(WaitFor([&] { return CountOf(calls, "OnKeyDown") == 1; }));
        m_frame->SetSizer(nullptr);
        panel->Destroy();
    }
}

TEST_F(GridLayoutTest, DefaultGridHandlersLetTheGridWork)
{
    // Without overrides a grid edit goes through and the buttons' clicks travel on.
    auto* panel = Fill(new InsertValuesPanel(m_frame));
    wxGrid* grid = panel->m_valuesGrid;
    grid->AppendRows(1);
    int changed = 0;
    // Bound on the frame, so the change is counted only if the panel's own handler lets the event
    // travel upward.
    m_frame->Bind(wxEVT_GRID_CELL_CHANGED, [&](wxGridEvent&) { ++changed; });
    grid->SetGridCursor(0, 1);
    grid->EnableCellEditControl();
    // The smart pointer releases the reference that GetCellEditor hands back once the test is done
    // with it.
    wxGridCellEditorPtr cellEditor(grid->GetCellEditor(0, 1));
    // wxDynamicCast yields nullptr unless the editor's window is a text control, which the next
    // line asserts against.
    auto* editor = wxDynamicCast(cellEditor->GetWindow(), wxTextCtrl);
    ASSERT_NE(nullptr, editor);
    // ChangeValue sets the editor text without raising a text event, so only the grid's own change
    // event can bump the counter.
    editor->ChangeValue("12.5");
    // Closing the editor stores its text in the cell and raises the cell-changed event counted
    // above.
    grid->DisableCellEditControl();
    EXPECT_EQ("12.5", grid->GetCellValue(0, 1));
    EXPECT_EQ(1, changed);

    int clicks = 0;
    m_frame->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) { ++clicks; });
    // The import button's click must also reach the frame's handler bound just above.
    SendCommand(panel->m_importButton, wxEVT_BUTTON);
    EXPECT_EQ(1, clicks);
}
}
