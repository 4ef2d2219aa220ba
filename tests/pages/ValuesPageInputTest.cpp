// The Values page under the real pointer and keyboard: a click on a row label
// selects the row, Delete asks and removes it, typing into the entry row adds
// a value. Runs alone (InputTest).
#include "ValuesPageFixture.h"

#include "InsertValuesPanel.h"
#include "Project.h"
#include "TestSupport.h"
#include "vandelorFrame.h"

#include <wx/grid.h>
#include <wx/uiaction.h>

namespace
{
class ValuesPageInputTest : public ValuesPageTest
{
protected:
    void SetUp() override
    {
        ValuesPageTest::SetUp();
        m_frame->Raise();
        testsupport::WaitFor([this] { return m_grid->IsShownOnScreen(); });
    }

    wxPoint RowLabelCentre(int row) const
    {
        wxWindow* labels = m_grid->GetGridRowLabelWindow();
        const wxRect cell = m_grid->CellToRect(row, 0);
        int x = 0, y = 0;
        m_grid->CalcScrolledPosition(0, cell.y, &x, &y);
        return labels->ClientToScreen(wxPoint(m_grid->GetRowLabelSize() / 2, y + cell.height / 2));
    }

    wxPoint CellCentre(int row, int col) const
    {
        const wxRect cell = m_grid->CellToRect(row, col);
        int x = 0, y = 0;
        m_grid->CalcScrolledPosition(cell.x, cell.y, &x, &y);
        return m_grid->GetGridWindow()->ClientToScreen(wxPoint(x + cell.width / 2, y + cell.height / 2));
    }

    wxUIActionSimulator m_sim;
};

TEST_F(ValuesPageInputTest, LabelClickAndDeleteKeyRemoveTheRow)
{
    Fill(STEP_MONTHLY, wxDateTime(1, wxDateTime::Jan, 2031), {1, 2, 3});
    m_sim.MouseMove(RowLabelCentre(1));
    m_sim.MouseClick();
    ASSERT_TRUE(testsupport::WaitFor([this] { return m_grid->IsInSelection(1, 0) && m_page->m_hasSelection; }));
    wxTEST_DIALOG(
        {
            m_sim.Char(WXK_DELETE);
            testsupport::WaitFor([this] { return m_project->Values.GetCount() == 2; });
        },
        ExpectMessage(wxID_OK));
    EXPECT_EQ(ProjectValues(), (std::vector<double>{1, 3}));
    EXPECT_EQ(ProjectDates(), (std::vector<wxString>{"2031-01-01", "2031-02-01"}));
}

TEST_F(ValuesPageInputTest, TypingIntoTheEntryRowAddsAValue)
{
    Fill(STEP_DAILY, wxDateTime(1, wxDateTime::Jan, 2031), {1});
    m_sim.MouseMove(CellCentre(1, 1));
    m_sim.MouseClick();
    ASSERT_TRUE(testsupport::WaitFor([this] { return m_grid->GetGridCursorRow() == 1; }));
    m_sim.Text("42.5");
    m_sim.Char(WXK_RETURN);
    ASSERT_TRUE(testsupport::WaitFor([this] { return m_project->Values.GetCount() == 2; }));
    EXPECT_EQ(ProjectValues(), (std::vector<double>{1, 42.5}));
    EXPECT_EQ(m_grid->GetCellValue(1, 1), "42.50");
    EXPECT_EQ(m_grid->GetCellValue(2, 0), "01/03/2031");
}
}
