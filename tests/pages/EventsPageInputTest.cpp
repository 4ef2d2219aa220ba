// The Events page under the real pointer and keyboard: a click on a date
// button, row-label clicks and the Delete key.
#include "EventsPageFixture.h"

#include "BasePanel.h"
#include "MessageBoxKeys.h"
#include "PastedRows.h"
#include "ProjectLimits.h"
#include "TestSupport.h"
#include "vandelorFrame.h"

#include <wx/arrstr.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

namespace
{
class EventsPageInputTest : public EventsPage
{
protected:
    void SetUp() override
    {
        EventsPage::SetUp();
        for (int i = 0; i < 4; ++i)
            AddEvent(Day(1, wxDateTime::Jan, 2031), Day(31, wxDateTime::Dec, 2032), EVERY_MONTH, i, 5,
                     wxString::Format("event %d", i));
        Reload();
        m_frame->SetSize(wxRect(0, 0, 1100, 650));
        m_frame->Show();
        m_frame->Raise();
        ASSERT_TRUE(testsupport::WaitFor([&] { return m_grid->IsShownOnScreen(); }));
        testsupport::PumpEvents();
        m_frame->SetModified(false);
    }

    wxPoint CellCentre(int row, int col) const
    {
        const wxRect rect = m_grid->CellToRect(row, col);
        wxPoint centre = m_grid->CalcScrolledPosition(rect.GetPosition() + wxSize(rect.width / 2, rect.height / 2));
        return m_grid->GetGridWindow()->ClientToScreen(centre);
    }

    wxPoint RowLabelCentre(int row) const
    {
        const wxRect rect = m_grid->CellToRect(row, 0);
        const wxPoint inside(m_grid->GetRowLabelSize() / 2,
                             m_grid->CalcScrolledPosition(wxPoint(0, rect.y + rect.height / 2)).y);
        return m_grid->GetGridRowLabelWindow()->ClientToScreen(inside);
    }

    void Click(const wxPoint& at, int modifiers = wxMOD_NONE)
    {
        m_mouse.MouseMove(at);
        testsupport::PumpEvents();
        if (modifiers & wxMOD_CONTROL)
            m_mouse.KeyDown(WXK_CONTROL);
        m_mouse.MouseClick();
        if (modifiers & wxMOD_CONTROL)
            m_mouse.KeyUp(WXK_CONTROL);
        testsupport::PumpEvents();
    }

    wxUIActionSimulator m_mouse;
};

TEST_F(EventsPageInputTest, ClickOnTheEndButtonOpensTheDialogOnTheEndDate)
{
    bool asked = false;
    wxDateTime offered;
    wxTEST_DIALOG(
        {
            Click(CellCentre(2, 3));
            testsupport::WaitFor([&] { return asked; });
        },
        DateDialogAnswer([&](CGetDateDlg* dialog) {
            asked = true;
            offered = dialog->m_date;
            return PickDayAndPressOk(dialog, Day(15, wxDateTime::Aug, 2032));
        }));
    ASSERT_TRUE(asked);
    EXPECT_EQ(offered, Day(31, wxDateTime::Dec, 2032));
    EXPECT_EQ(Project().Events[2].End, Day(15, wxDateTime::Aug, 2032));
    EXPECT_EQ(m_grid->GetCellValue(2, 2), Us(15, wxDateTime::Aug, 2032));
    EXPECT_TRUE(Modified());
}

TEST_F(EventsPageInputTest, LabelClicksAndDeleteRemoveTheClickedRows)
{
    Click(RowLabelCentre(3));
    Click(RowLabelCentre(1), wxMOD_CONTROL);
    ASSERT_TRUE(testsupport::WaitFor([&] { return m_grid->GetSelectedRows().GetCount() == 2; }));
    EXPECT_TRUE(m_page->m_hasSelection);
    std::vector<wxString> asked;
    wxTEST_DIALOG(
        {
            m_mouse.Char(WXK_DELETE);
            testsupport::WaitFor([&] { return !asked.empty(); });
        },
        MessageAnswer(wxID_OK, &asked));
    EXPECT_EQ(asked, std::vector<wxString>{"Question|delete selected lines?"});
    ASSERT_EQ(Project().Events.GetCount(), 2u);
    EXPECT_EQ(Project().Events[0].Title, "event 0");
    EXPECT_EQ(Project().Events[1].Title, "event 2");
    EXPECT_EQ(m_grid->GetNumberRows(), 3);
}

// At the most events a project holds, a kind chosen with the keyboard in
// the entry row makes no event, and the page says why, each time.
TEST_F(EventsPageInputTest, AKindChosenInTheEntryRowOfAFullProjectIsLeftOutAndSaid)
{
    for (size_t i = Project().Events.GetCount(); i < ProjectLimits::kMaxEvents; ++i)
        AddEvent(Day(1, wxDateTime::Jan, 2031), Day(31, wxDateTime::Dec, 2032), EVERY_MONTH, 0, 5, "fair");
    Reload();
    testsupport::PumpEvents();
    const int entry = m_grid->GetNumberRows() - 1;
    ASSERT_EQ(entry, static_cast<int>(ProjectLimits::kMaxEvents));
    m_grid->SetFocus();
    m_grid->GoToCell(entry, COL_REACT);
    testsupport::PumpEvents();

    for (int attempt = 0; attempt < 2; ++attempt)
    {
        MessageBoxKeys answer(WXK_RETURN, wxMOD_NONE);
        m_mouse.Char(WXK_F2);
        ASSERT_TRUE(testsupport::WaitFor([&] { return m_grid->IsCellEditControlShown(); })) << attempt;
        m_mouse.Char(WXK_DOWN);
        testsupport::PumpEvents();
        m_mouse.Char(WXK_RETURN);
        ASSERT_TRUE(testsupport::WaitFor([&] { return answer.Answered(); })) << "no word said " << attempt;
        EXPECT_EQ(answer.Message(), "1 event was not added: a project holds at most 1000 events.");
        EXPECT_EQ(Project().Events.GetCount(), ProjectLimits::kMaxEvents);
        EXPECT_EQ(m_grid->GetNumberRows(), entry + 1) << "the entry row stays the last row";
        EXPECT_EQ(m_grid->GetCellValue(entry, COL_REACT), "");
        EXPECT_EQ(m_grid->GetCellValue(entry, COL_EVERY), "");
        ASSERT_TRUE(testsupport::WaitFor([&] {
            return !m_grid->IsCellEditControlShown() && m_grid->GetGridCursorRow() == entry &&
                   m_grid->GetGridCursorCol() == COL_REACT;
        })) << attempt;
    }
    EXPECT_FALSE(Modified());
}

// Typed with real keys, a percentage is taken with the one decimal the
// project file keeps: the cell, the project, a copied row and a saved and
// reopened file all hold the same number.
class EventsPercentClipboardInputTest : public EventsPageInputTest
{
};

TEST_F(EventsPercentClipboardInputTest, TypedPercentageIsOneNumberShownCopiedAndSaved)
{
    Click(CellCentre(1, COL_PERCENT));
    ASSERT_TRUE(testsupport::WaitFor(
        [&] { return m_grid->GetGridCursorRow() == 1 && m_grid->GetGridCursorCol() == COL_PERCENT; }));
    m_mouse.Text("5.25");
    m_mouse.Char(WXK_RETURN);
    ASSERT_TRUE(testsupport::WaitFor([&] { return Project().Events[1].TrendBase != 5; }));
    EXPECT_EQ(m_grid->GetCellValue(1, COL_PERCENT), "5.2");
    EXPECT_EQ(Project().Events[1].TrendBase, 5.2);

    Click(RowLabelCentre(1));
    ASSERT_TRUE(testsupport::WaitFor([&] { return m_page->m_hasSelection; }));
    m_page->CopySelection();
    const wxArrayString copied = wxSplit(ClipboardText(), '\t', '\0');
    ASSERT_EQ(copied.size(), 8u) << ClipboardText();
    EXPECT_EQ(copied[COL_PERCENT], "5.2");

    const wxString path = m_app.Home() + "/percent.vdr";
    ASSERT_TRUE(Project().Save(path));
    CProject reopened;
    ASSERT_TRUE(reopened.Load(path));
    ASSERT_EQ(reopened.Events.GetCount(), 4u);
    EXPECT_EQ(reopened.Events[1].TrendBase, Project().Events[1].TrendBase);
}

// A reason typed into the page stops at the length the page takes: the
// clipboard's text pasted with Ctrl+V fills it, a key more adds nothing.
class EventsReasonClipboardInputTest : public EventsPageInputTest
{
};

TEST_F(EventsReasonClipboardInputTest, ATypedReasonStopsAtTheLengthThePageTakes)
{
    const wxString longest('"', ProjectLimits::kMaxReasonLength);
    SetClipboardText(longest);
    m_grid->SetFocus();
    m_grid->GoToCell(0, COL_REASON);
    testsupport::PumpEvents();
    m_mouse.Char(WXK_F2);
    ASSERT_TRUE(testsupport::WaitFor([&] { return m_grid->IsCellEditControlShown(); }));
    m_mouse.Char('a', wxMOD_CONTROL);
    m_mouse.Char('v', wxMOD_CONTROL);
    wxGridCellEditor* editor = m_grid->GetCellEditor(0, COL_REASON);
    auto* text = wxDynamicCast(editor->GetControl(), wxTextCtrl);
    editor->DecRef();
    ASSERT_TRUE(text);
    // The toolkit hands the clipboard's text over after the key.
    ASSERT_TRUE(testsupport::WaitFor([&] { return text->GetValue() == longest; })) << text->GetValue();
    m_mouse.Char('x');
    testsupport::PumpEvents();
    m_mouse.Char(WXK_RETURN);
    ASSERT_TRUE(testsupport::WaitFor([&] { return !m_grid->IsCellEditControlShown(); }));
    EXPECT_EQ(m_grid->GetCellValue(0, COL_REASON), longest);
    EXPECT_EQ(Project().Events[0].Title, longest);
}
}
