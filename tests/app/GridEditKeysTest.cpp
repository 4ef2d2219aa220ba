// Ctrl+C and Ctrl+X pressed in a grid of the Values and Events pages put on
// the clipboard what Edit › Copy and Cut put there, with the real pointer and
// keyboard; a block dragged over the Values grid is copied and cut by its
// rows; Paste is offered while the clipboard holds rows, whichever program
// put them there. Runs alone (InputTest) and owns the clipboard (Clipboard).
#include "FrameFixture.h"

#include "BasePanel.h"
#include "ClipboardOwnerProcess.h"
#include "ClipboardText.h"
#include "EventPanel.h"
#include "GridEditMenu.h"
#include "InsertValuesPanel.h"
#include "Project.h"
#include "TestSupport.h"

#include <functional>
#include <ostream>
#include <string>
#include <wx/grid.h>
#include <wx/uiaction.h>

namespace
{
struct GridPageCase
{
    const char* name;
    const char* page;
    std::function<wxGrid*(CBasePanel&)> grid;
    std::function<bool(CBasePanel&)> hasSelection;
    // The rows the project holds on that page.
    std::function<size_t(const CProject&)> rows;
};

void PrintTo(const GridPageCase& c, std::ostream* out)
{
    *out << c.name;
}

const GridPageCase kPages[] = {
    {"Values", "CInsertValuesPanel", [](CBasePanel& n) -> wxGrid* { return n.m_valuesPanel->m_valuesGrid; },
     [](CBasePanel& n) { return n.m_valuesPanel->m_hasSelection; },
     [](const CProject& p) { return p.Values.GetCount(); }},
    {"Events", "CEventPanel", [](CBasePanel& n) -> wxGrid* { return n.m_eventPanel->m_eventsGrid; },
     [](CBasePanel& n) { return n.m_eventPanel->m_hasSelection; },
     [](const CProject& p) { return p.Events.GetCount(); }},
};

const char kOther[] = "something copied elsewhere";

class GridClipboardKeysInputTest : public MainFrame, public ::testing::WithParamInterface<GridPageCase>
{
protected:
    void SetUp() override
    {
        MainFrame::SetUp();
        CProject& project = *m_frame->m_project;
        project.Steps = STEP_DAILY;
        project.Unit = "kg";
        for (const char* date : {"2024-01-01", "2024-01-02", "2024-01-03"})
            project.AddLine(date, 10.5 + static_cast<double>(project.Values.GetCount()));
        for (const char* title : {"first", "second", "third"})
        {
            CEventLines event;
            event.Title = title;
            event.Start = wxDateTime(1, wxDateTime::Jan, 2024);
            event.End = wxDateTime(31, wxDateTime::Dec, 2024);
            event.TrendBase = 5.0 + static_cast<double>(project.Events.GetCount());
            project.Events.Add(event);
        }
        Notebook().ReloadPages();
        Notebook().SelectPage(GetParam().page);
        m_frame->Raise();
        ASSERT_TRUE(testsupport::WaitFor([this] { return Grid()->IsShownOnScreen(); }));
        testsupport::PumpEvents();
    }

    CBasePanel& Notebook() { return *m_frame->m_basePanel; }
    wxGrid* Grid() { return GetParam().grid(Notebook()); }

    wxPoint RowLabelCentre(int row)
    {
        wxGrid* grid = Grid();
        const wxRect cell = grid->CellToRect(row, 0);
        int x = 0, y = 0;
        grid->CalcScrolledPosition(0, cell.y, &x, &y);
        return grid->GetGridRowLabelWindow()->ClientToScreen(
            wxPoint(grid->GetRowLabelSize() / 2, y + cell.height / 2));
    }

    wxPoint CellCentre(int row, int col)
    {
        wxGrid* grid = Grid();
        const wxRect cell = grid->CellToRect(row, col);
        int x = 0, y = 0;
        grid->CalcScrolledPosition(cell.x, cell.y, &x, &y);
        return grid->GetGridWindow()->ClientToScreen(wxPoint(x + cell.width / 2, y + cell.height / 2));
    }

    // Rows 0 and 1 selected as the user does: a click on the first row's
    // number, Shift and a click on the second's.
    void SelectTwoRows()
    {
        m_sim.MouseMove(RowLabelCentre(0));
        m_sim.MouseClick();
        ASSERT_TRUE(testsupport::WaitFor([this] { return Grid()->IsInSelection(0, 0); }));
        m_sim.KeyDown(WXK_SHIFT);
        m_sim.MouseMove(RowLabelCentre(1));
        m_sim.MouseClick();
        m_sim.KeyUp(WXK_SHIFT);
        ASSERT_TRUE(testsupport::WaitFor([this] {
            return Grid()->IsInSelection(1, 0) && GetParam().hasSelection(Notebook());
        }));
        ASSERT_TRUE(testsupport::WaitFor([this] {
            for (wxWindow* focus = wxWindow::FindFocus(); focus; focus = focus->GetParent())
                if (focus == Grid())
                    return true;
            return false;
        })) << "the grid has the keyboard";
    }

    // As plain bytes, so a difference shows as text.
    static std::string Clipboard()
    {
        wxString text;
        return CClipboardText::ReadNow(&text) ? text.utf8_string() : std::string("(no text)");
    }

    static void PutOther() { ASSERT_TRUE(GridEditMenu::PutClipboardText(kOther)); }

    // Presses the key with Ctrl in the grid; the clipboard's new text.
    std::string PressWithCtrl(char key)
    {
        PutOther();
        m_sim.Char(key, wxMOD_CONTROL);
        testsupport::WaitFor([] { return Clipboard() != kOther; });
        return Clipboard();
    }

    // Selects two rows and copies them through Edit › Copy: what is on the
    // clipboard then.
    std::string MenuCopyOfTwoRows()
    {
        SelectTwoRows();
        PutOther();
        Command(wxID_COPY);
        const std::string text = Clipboard();
        EXPECT_NE(text, kOther) << "Edit › Copy put nothing on the clipboard";
        return text;
    }

    wxUIActionSimulator m_sim;
};

TEST_P(GridClipboardKeysInputTest, CtrlCCopiesWhatEditCopyCopies)
{
    const std::string menuText = MenuCopyOfTwoRows();
    EXPECT_EQ(PressWithCtrl('c'), menuText);
    EXPECT_EQ(GetParam().rows(*m_frame->m_project), 3u);
}

TEST_P(GridClipboardKeysInputTest, CtrlXCutsWhatEditCutCuts)
{
    const std::string menuText = MenuCopyOfTwoRows();
    EXPECT_EQ(PressWithCtrl('x'), menuText);
    EXPECT_TRUE(testsupport::WaitFor([this] { return GetParam().rows(*m_frame->m_project) == 1u; }))
        << "the two rows are gone from the project";
}

// The first row copied, as another program that copied it again with other
// dates would hold it: a row the page takes, no duplicate of its own.
std::string FirstRowOfAnotherYear(const std::string& rows)
{
    std::string row = rows.substr(0, rows.find('\n'));
    for (size_t at = row.find("2024"); at != std::string::npos; at = row.find("2024", at))
        row.replace(at, 4, "2025");
    return row;
}

TEST_P(GridClipboardKeysInputTest, PasteIsOfferedWhileTheClipboardHoldsRowsWhoeverPutThemThere)
{
    SelectTwoRows();
    const std::string copied = PressWithCtrl('c');
    ASSERT_NE(copied, kOther);
    ASSERT_TRUE(IsEnabled(wxID_PASTE)) << "the rows just copied";

    const auto answered = [this] {
        return !m_frame->m_basePanel->m_valuesPanel->m_clipboardText.Waiting() &&
               !m_frame->m_basePanel->m_eventPanel->m_clipboardText.Waiting();
    };
    {
        ClipboardOwnerProcess words(CLIPBOARD_OWNER, "a few words copied in another program");
        ASSERT_TRUE(words.Owns());
        EXPECT_TRUE(testsupport::WaitFor([&] { return answered() && !IsEnabled(wxID_PASTE); }))
            << "Paste is still offered for text that holds no row";
    }
    ClipboardOwnerProcess row(CLIPBOARD_OWNER, FirstRowOfAnotherYear(copied).c_str());
    ASSERT_TRUE(row.Owns());
    ASSERT_TRUE(testsupport::WaitFor([&] { return answered() && IsEnabled(wxID_PASTE); }))
        << "Paste is not offered for a row another program copied";
    Command(wxID_PASTE);
    EXPECT_EQ(GetParam().rows(*m_frame->m_project), 4u) << "the row of the other program is pasted";
}

INSTANTIATE_TEST_SUITE_P(BothGridPages, GridClipboardKeysInputTest, ::testing::ValuesIn(kPages),
                         [](const ::testing::TestParamInfo<GridPageCase>& info) { return info.param.name; });

// A block of cells dragged over the Values grid selects the rows it covers:
// Edit › Copy, Ctrl+C and Edit › Cut act on those rows, as on rows selected
// by their numbers; the entry row is never copied.
class ValuesBlockClipboardInputTest : public GridClipboardKeysInputTest
{
protected:
    // Pressed on one cell and released on another, moved in small steps:
    // one jump selects nothing.
    void DragOverCells(int fromRow, int fromCol, int toRow, int toCol)
    {
        const wxPoint from = CellCentre(fromRow, fromCol);
        const wxPoint to = CellCentre(toRow, toCol);
        m_sim.MouseMove(from);
        testsupport::PumpEvents();
        m_sim.MouseDown();
        testsupport::PumpEvents();
        const int steps = 8;
        for (int step = 1; step <= steps; ++step)
        {
            m_sim.MouseMove(from + (to - from) * step / steps);
            testsupport::PumpEvents();
        }
        m_sim.MouseUp();
        // The grid holds the pointer until the button is up, and only then
        // reports the block selected.
        ASSERT_TRUE(testsupport::WaitFor([&] { return Grid()->IsInSelection(toRow, toCol) && !wxWindow::GetCapture(); }))
            << "the drag selected no block";
    }
};

TEST_P(ValuesBlockClipboardInputTest, DraggedBlockIsCopiedAndCutByItsRows)
{
    DragOverCells(1, 1, 3, 0);
    EXPECT_TRUE(IsEnabled(wxID_COPY));
    EXPECT_TRUE(IsEnabled(wxID_CUT));
    const std::string rows = "01/02/2024\t11.50\n01/03/2024\t12.50";
    EXPECT_EQ(PressWithCtrl('c'), rows) << "the block covers rows 1 and 2 and the entry row";

    PutOther();
    Command(wxID_COPY);
    EXPECT_EQ(Clipboard(), rows);

    PutOther();
    Command(wxID_CUT);
    EXPECT_EQ(Clipboard(), rows);
    const ArrayOfCProjectLines& values = m_frame->m_project->Values;
    ASSERT_EQ(values.GetCount(), 1u) << "Cut removes the rows it copied";
    EXPECT_EQ(values[0].Value, 10.5);
    EXPECT_FALSE(IsEnabled(wxID_COPY)) << "nothing is selected after the cut";
}

INSTANTIATE_TEST_SUITE_P(ValuesPage, ValuesBlockClipboardInputTest, ::testing::Values(kPages[0]),
                         [](const ::testing::TestParamInfo<GridPageCase>& info) { return info.param.name; });
}
