// A program that owns the clipboard and never answers must not hold up the
// start or a page switch: the pages ask without waiting.
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "BasePanel.h"
#include "EventPanel.h"
#include "GUIFrame.h"
#include "GridEditMenu.h"
#include "InsertValuesPanel.h"
#include "Project.h"
#include "ClipboardOwnerProcess.h"
#include "TestSupport.h"
#include "vandelorFrame.h"

#include <wx/menu.h>
#include <wx/stopwatch.h>

namespace
{
void ChooseMenu(vandelorFrame* frame, int id)
{
    wxCommandEvent choice(wxEVT_MENU, id);
    choice.SetEventObject(frame);
    frame->ProcessWindowEvent(choice);
    testsupport::PumpEvents();
}

// GTK gives a silent clipboard owner 30 s before it gives up; a start and two
// page switches take far less on any machine.
constexpr long kWellBelowTheToolkitsWaitMs = 10000;

TEST(SilentClipboardOwner, StartAndEnteringTheGridPagesNeverWaitForIt)
{
    ClipboardOwnerProcess owner(CLIPBOARD_OWNER);
    ASSERT_TRUE(owner.Owns());
    ScopedVandelorApp app;
    app.WriteSettings("[settings]\nLanguage=57\n[Update]\nRecent1=" + app.Home() + "/none.vdr\n");

    wxStopWatch watch;
    vandelorFrame* frame = app.Start();
    ASSERT_NE(frame, nullptr);
    ChooseMenu(frame, wxID_EDIT);  // View › Insert Values
    EXPECT_EQ(frame->m_basePanel->GetCurrentPageName(), "CInsertValuesPanel");
    ChooseMenu(frame, ID_INSERT_EVENTS);
    EXPECT_EQ(frame->m_basePanel->GetCurrentPageName(), "CEventPanel");
    EXPECT_LT(watch.Time(), kWellBelowTheToolkitsWaitMs);

    EXPECT_TRUE(frame->m_basePanel->m_eventPanel->m_clipboardText.Waiting()) << "the owner never answered";
    EXPECT_FALSE(frame->GetMenuBar()->IsEnabled(wxID_PASTE)) << "no Paste that would wait on the owner";
}

// Rows copied meanwhile take the clipboard over: Paste is offered at once, a
// late answer of the old owner cannot withdraw it, and the rows paste.
TEST(SilentClipboardOwner, RowsCopiedMeanwhilePasteAtOnce)
{
    ClipboardOwnerProcess owner(CLIPBOARD_OWNER);
    ASSERT_TRUE(owner.Owns());
    ScopedVandelorApp app;
    app.WriteSettings("[settings]\nLanguage=57\n[Update]\nRecent1=" + app.Home() + "/none.vdr\n");
    vandelorFrame* frame = app.Start();
    ASSERT_NE(frame, nullptr);
    frame->m_project->AddLine("2031-01-01", 5);
    frame->m_basePanel->ReloadPages();
    ChooseMenu(frame, wxID_EDIT);
    CInsertValuesPanel* values = frame->m_basePanel->m_valuesPanel;
    ASSERT_TRUE(values->m_clipboardText.Waiting());

    wxCommandEvent selectAll(wxEVT_MENU, wxID_SELECTALL);
    values->ProcessWindowEvent(selectAll);
    values->CopySelection();
    EXPECT_FALSE(values->m_clipboardText.Waiting());
    EXPECT_TRUE(frame->GetMenuBar()->IsEnabled(wxID_PASTE));
    values->PasteFromClipboard();
    ASSERT_EQ(frame->m_project->Values.GetCount(), 2u);
    EXPECT_DOUBLE_EQ(frame->m_project->Values[1].Value, 5);
}

// Paste offered on an earlier answer is withdrawn as soon as the page asks
// again: while the new question is open the old answer says nothing about
// what the clipboard holds now.
TEST(SilentClipboardOwner, PasteIsWithdrawnWhileTheNextQuestionIsOpen)
{
    ScopedVandelorApp app;
    app.WriteSettings("[settings]\nLanguage=57\n[Update]\nRecent1=" + app.Home() + "/none.vdr\n");
    vandelorFrame* frame = app.Start();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(GridEditMenu::PutClipboardText("12.5"));
    ChooseMenu(frame, wxID_EDIT);
    CInsertValuesPanel* values = frame->m_basePanel->m_valuesPanel;
    ASSERT_TRUE(testsupport::WaitFor([values] { return !values->m_clipboardText.Waiting(); }, 10000));
    ASSERT_TRUE(frame->GetMenuBar()->IsEnabled(wxID_PASTE)) << "the clipboard holds a value";

    ClipboardOwnerProcess owner(CLIPBOARD_OWNER);
    ASSERT_TRUE(owner.Owns());
    ChooseMenu(frame, ID_EDIT_PROJECT);
    ChooseMenu(frame, wxID_EDIT);
    ASSERT_TRUE(values->m_clipboardText.Waiting()) << "the owner never answers";
    EXPECT_FALSE(values->m_canPaste);
    EXPECT_FALSE(frame->GetMenuBar()->IsEnabled(wxID_PASTE));
    wxUpdateUIEvent update(wxID_PASTE);
    values->ProcessWindowEvent(update);
    EXPECT_FALSE(update.GetEnabled()) << "the page's own menu";
}
}
