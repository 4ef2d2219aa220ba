// The date, help and update-check dialog layouts: controls as built, handler
// routing, and the framework's default processing after a skipped event.
#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/html/htmlcell.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "GUIFrame.h"
#include "LayoutTestSupport.h"

using testsupport::WaitFor;

namespace
{
class RecordingDateDlg : public Recording<GetDateDlg>
{
public:
    using Recording::Recording;

protected:
    // Each RECORD_HANDLER line overrides one handler of the date dialog so that the tests can read
    // which handlers an event reached from calls. None of these overrides skips the event, so the
    // framework's default processing does not follow.
    RECORD_HANDLER(OnCalendarSelChanged, wxCalendarEvent)
    RECORD_HANDLER(OnCalendarDoubleClick, wxMouseEvent)
    RECORD_HANDLER(OnDateChanged, wxDateEvent)
    RECORD_HANDLER(OnOK, wxCommandEvent)
};

class RecordingHelpDialog : public Recording<HelpDialog>
{
public:
    using Recording::Recording;

protected:
    // The OnLinkClicked override is what stops the view from following a link in the input test
    // below, because it does not skip.
    RECORD_HANDLER(OnZoomIn, wxCommandEvent)
    RECORD_HANDLER(OnZoomOut, wxCommandEvent)
    RECORD_HANDLER(OnPrint, wxCommandEvent)
    RECORD_HANDLER(OnLinkClicked, wxHtmlLinkEvent)
};

class RecordingUpdateDlg : public Recording<ChkUpdateDlg>
{
public:
    using Recording::Recording;

protected:
    // This is written out rather than made with RECORD_HANDLER because it must skip. Skip hands
    // the paint event on to later handlers and to the framework's default, so the panel is still
    // painted while its name is recorded.
    void OnPaint(wxPaintEvent& event) override
    {
        calls.push_back("OnPaint");
        event.Skip();
    }
};

// Dialogs are top-level windows: destroy each one at the end of its test.
class DialogLayoutTest : public LayoutTest
{
protected:
    // Takes the pointer straight from new and hands it back, so a test can build, keep and use a
    // dialog in one line. Track each dialog only once, or TearDown destroys it twice.
    template <class Dialog>
    Dialog* Track(Dialog* dialog)
    {
        m_dialogs.push_back(dialog);
        return dialog;
    }

    void TearDown() override
    {
        // Tracked dialogs are destroyed before the base teardown runs.
        for (wxDialog* dialog : m_dialogs)
            dialog->Destroy();
        LayoutTest::TearDown();
    }

    // gtest builds a new fixture for every test, so this list starts empty each time and is never
    // cleared.
    std::vector<wxDialog*> m_dialogs;
};

using DialogInputTest = DialogLayoutTest;

bool SendToolClick(wxToolBar* toolBar, int toolId)
{
    // What the tool bar does when a tool is clicked.
    return toolBar->OnLeftClick(toolId, false);
}

bool SendLinkClick(wxHtmlWindow* html, const wxString& href)
{
    // Builds the link event directly from the view's id and the href, with no page and no mouse.
    // The real click is tried in HelpDialogLinkClickReachesHandlerThenTheView.
    wxHtmlLinkEvent event(html->GetId(), wxHtmlLinkInfo(href));
    return SendTo(html, event);
}

// --- GetDateDlg ---------------------------------------------------------------

TEST_F(DialogLayoutTest, DateDialogOpensOnTodayWithItsControls)
{
    auto* dialog = Track(new GetDateDlg(m_frame));
    EXPECT_EQ("select date", dialog->GetTitle());
    EXPECT_EQ(400, dialog->GetSize().x);
    EXPECT_EQ("CalendarCtrl", dialog->m_calendar->GetName());
    // GetDateOnly drops the time of day, so a control holding today at 14:30 still compares equal
    // to Today(), which is today at 00:00.
    EXPECT_EQ(wxDateTime::Today(), dialog->m_calendar->GetDate().GetDateOnly());
    EXPECT_EQ(wxDateTime::Today(), dialog->m_datePicker->GetValue().GetDateOnly());
    EXPECT_EQ("Selected Date", dialog->m_selectedDateText->GetLabel());
    EXPECT_TRUE(dialog->m_staticLine->HasFlag(wxLI_HORIZONTAL));
    EXPECT_EQ(wxID_OK, dialog->m_okButton->GetId());
    EXPECT_EQ(wxID_CANCEL, dialog->m_cancelButton->GetId());
    EXPECT_EQ(dialog->m_okButton, dialog->m_buttonSizer->GetAffirmativeButton());
    EXPECT_EQ(dialog->m_cancelButton, dialog->m_buttonSizer->GetCancelButton());
}

TEST_F(DialogLayoutTest, DateDialogCentresLabelAndPickerInTheirRow)
{
    // The explicit 500-pixel width leaves spare room in the row, so whether the row is centred can
    // be measured.
    auto* dialog = Track(new GetDateDlg(m_frame, wxID_ANY, "x", wxDefaultPosition, wxSize(500, 400)));
    dialog->Show();
    // Positions are read only once the dialog is on screen, when the layout has placed the
    // controls.
    WaitFor([&] { return dialog->IsShownOnScreen(); });
    // Assumes a border of 5 around the row. GetRight is the last pixel inside the rectangle, so +1
    // gives one past it. Example: client width 484, text left at 100 gives left 95; picker right
    // at 383 gives right 389, leaving 95 on the right side too. The tolerance of 1 allows for an
    // odd leftover pixel.
    const int left = dialog->m_selectedDateText->GetRect().GetLeft() - 5;
    const int right = dialog->m_datePicker->GetRect().GetRight() + 1 + 5;
    EXPECT_NEAR(dialog->GetClientSize().x - right, left, 1);
}

TEST_F(DialogLayoutTest, DateDialogEventsReachTheirHandlers)
{
    auto* dialog = Track(new RecordingDateDlg(m_frame));
    using D = Recording<GetDateDlg>;
    // Each entry names the handler that an event should reach, and a lambda that sends that event
    // to the dialog's control.
    ExpectRoutes<GetDateDlg>(
        *dialog,
        {{"OnCalendarSelChanged",
          [](D& d) {
              wxCalendarEvent event(d.m_calendar, wxDateTime(2, wxDateTime::Feb, 2021),
                                    wxEVT_CALENDAR_SEL_CHANGED);
              SendTo(d.m_calendar, event);
          }},
         {"OnCalendarDoubleClick", [](D& d) { SendMouse(d.m_calendar, wxEVT_LEFT_DCLICK); }},
         {"OnDateChanged",
          [](D& d) {
              wxDateEvent event(d.m_datePicker, wxDateTime(3, wxDateTime::Mar, 2021),
                                wxEVT_DATE_CHANGED);
              SendTo(d.m_datePicker, event);
          }},
         {"OnOK", [](D& d) { SendCommand(d.m_okButton, wxEVT_BUTTON); }}});
}

TEST_F(DialogLayoutTest, DateDialogOkAndCancelCloseItAsTheFrameworkDoes)
{
    // A fresh dialog is used for each button, because the first press hides the dialog it is sent
    // to.
    for (int button : {wxID_OK, wxID_CANCEL})
    {
        auto* dialog = Track(new GetDateDlg(m_frame));
        dialog->Show();
        // The plain GetDateDlg's handler skips, so the framework's default OK or Cancel processing
        // hides the modeless dialog.
        SendCommand(button == wxID_OK ? dialog->m_okButton : dialog->m_cancelButton, wxEVT_BUTTON);
        EXPECT_FALSE(dialog->IsShown()) << button;
    }
    // An override that does not skip keeps the dialog open.
    auto* recording = Track(new RecordingDateDlg(m_frame));
    recording->Show();
    SendCommand(recording->m_okButton, wxEVT_BUTTON);
    EXPECT_TRUE(recording->IsShown());
}

// --- HelpDialog ---------------------------------------------------------------

TEST_F(DialogLayoutTest, HelpDialogHasThreeToolsAboveTheHtmlView)
{
    auto* dialog = Track(new HelpDialog(m_frame));
    EXPECT_EQ("Program Help", dialog->GetTitle());
    EXPECT_TRUE(dialog->HasFlag(wxRESIZE_BORDER));
    EXPECT_EQ("htmlWindow", dialog->m_htmlWindow->GetName());
    // This is an ASSERT because the position lookups below would reach past the end of a shorter
    // tool bar. The four tools are the three tools named in the test plus one separator.
    ASSERT_EQ(4u, dialog->m_toolBar->GetToolsCount());
    struct ToolCase
    {
        wxToolBarToolBase* tool;
        int id;
        wxSize image;
    };
    const ToolCase tools[] = {{dialog->m_zoomInTool, 1009, wxSize(16, 16)},
                              {dialog->m_zoomOutTool, 1010, wxSize(16, 16)},
                              {dialog->m_printTool, 1011, wxSize(16, 15)}};
    for (const ToolCase& t : tools)
    {
        EXPECT_EQ(t.id, t.tool->GetId());
        EXPECT_EQ("tool", t.tool->GetLabel());
        EXPECT_EQ("", t.tool->GetShortHelp());
        // Only the print tool's image is 16 by 15; the id is streamed out to tell failing tools
        // apart.
        EXPECT_EQ(t.image, t.tool->GetNormalBitmap().GetSize()) << t.id;
        EXPECT_EQ(wxITEM_NORMAL, t.tool->GetKind());
    }
    EXPECT_TRUE(dialog->m_toolBar->GetToolByPos(2)->IsSeparator());
    EXPECT_EQ(dialog->m_printTool, dialog->m_toolBar->GetToolByPos(3));
}

TEST_F(DialogLayoutTest, HelpDialogGivesNewRoomToTheHtmlView)
{
    auto* dialog = Track(new HelpDialog(m_frame));
    dialog->Show();
    WaitFor([&] { return dialog->IsShownOnScreen(); });
    const int toolBarHeight = dialog->m_toolBar->GetSize().y;
    const wxSize html = dialog->m_htmlWindow->GetSize();
    // The dialog grows by 100 by 80, and the whole gain must go to the html view while the tool
    // bar keeps its height.
    dialog->SetSize(dialog->GetSize() + wxSize(100, 80));
    // The new size reaches the layout through events, so the check waits for it.
    EXPECT_TRUE(WaitFor([&] { return dialog->m_htmlWindow->GetSize() == html + wxSize(100, 80); }));
    EXPECT_EQ(toolBarHeight, dialog->m_toolBar->GetSize().y);
}

TEST_F(DialogLayoutTest, HelpDialogEventsReachTheirHandlers)
{
    auto* dialog = Track(new RecordingHelpDialog(m_frame));
    using D = Recording<HelpDialog>;
    ExpectRoutes<HelpDialog>(
        *dialog, {{"OnZoomIn", [](D& d) { SendToolClick(d.m_toolBar, 1009); }},
                  {"OnZoomOut", [](D& d) { SendToolClick(d.m_toolBar, 1010); }},
                  {"OnPrint", [](D& d) { SendToolClick(d.m_toolBar, 1011); }},
                  {"OnLinkClicked", [](D& d) { SendLinkClick(d.m_htmlWindow, "page.html"); }}});
}

// Clicks the first link of the shown page with the real mouse.
void ClickFirstLink(wxHtmlWindow* html)
{
    html->SetPage("<html><body><a href=\"target.html\">target page</a></body></html>");
    // The first terminal cell is the first piece of the link's text, so a point inside it lies on
    // the link.
    const wxHtmlCell* cell = html->GetInternalRepresentation()->GetFirstTerminal();
    // An ASSERT inside a helper returns only from this function, not from the calling test.
    ASSERT_NE(nullptr, cell);
    // GetAbsPos is in page coordinates; CalcScrolledPosition turns it into window coordinates, and
    // half the cell size is then added to reach its centre. Example: a cell at (8, 8) sized 40 by
    // 16 on an unscrolled page gives (28, 16).
    const wxPoint inside = html->CalcScrolledPosition(cell->GetAbsPos()) +
                           wxSize(cell->GetWidth() / 2, cell->GetHeight() / 2);
    wxUIActionSimulator sim;
    MoveMouseTo(sim, html->ClientToScreen(inside));
    sim.MouseClick();
}

TEST_F(DialogInputTest, HelpDialogLinkClickReachesHandlerThenTheView)
{
    const wxString dir = testsupport::MakeTempDir("layouts");
    // The link's href is relative, so the working directory is moved to the folder holding
    // target.html for the view to find it.
    wxFFile(dir + "/target.html", "w").Write("<html><body>target</body></html>");
    const wxString previousCwd = wxFileName::GetCwd();
    wxFileName::SetCwd(dir);

    // Overridden without skipping: the handler runs and the page stays.
    auto* recording = Track(new RecordingHelpDialog(m_frame));
    recording->Show();
    ASSERT_TRUE(WaitFor([&] { return recording->m_htmlWindow->IsShownOnScreen(); }));
    ClickFirstLink(recording->m_htmlWindow);
    EXPECT_TRUE(WaitFor([&] { return !recording->calls.empty(); }));
    EXPECT_EQ(CallList{"OnLinkClicked"}, recording->calls);
    // An empty opened page shows that the view did not load target.html.
    EXPECT_EQ("", recording->m_htmlWindow->GetOpenedPage());
    // Hidden so that the real click below reaches the second dialog, even if both dialogs stand at
    // the same place.
    recording->Hide();

    // The default skips: the view follows the link itself.
    auto* dialog = Track(new HelpDialog(m_frame));
    dialog->Show();
    ASSERT_TRUE(WaitFor([&] { return dialog->m_htmlWindow->IsShownOnScreen(); }));
    ClickFirstLink(dialog->m_htmlWindow);
    EXPECT_TRUE(WaitFor([&] { return dialog->m_htmlWindow->GetOpenedPage() == "target.html"; }));

    // The old working directory is restored before the folder is removed.
    wxFileName::SetCwd(previousCwd);
    testsupport::RemoveDirTree(dir);
}

// --- ChkUpdateDlg -------------------------------------------------------------

TEST_F(DialogLayoutTest, UpdateDialogControlsAsBuilt)
{
    auto* dialog = Track(new ChkUpdateDlg(m_frame));
    EXPECT_EQ("Check for Updates", dialog->GetTitle());
    // Unlike the date dialog, both the width and the height of the default size are checked here.
    EXPECT_EQ(wxSize(300, 300), dialog->GetSize());
    EXPECT_TRUE(dialog->HasFlag(wxSTAY_ON_TOP));
    EXPECT_EQ("", dialog->m_blankText->GetLabel());
    EXPECT_EQ("Checking for Updates...", dialog->m_statusText->GetLabel());
    EXPECT_EQ(100, dialog->m_progressGauge->GetRange());
    EXPECT_EQ(0, dialog->m_progressGauge->GetValue());
    EXPECT_FALSE(dialog->m_progressGauge->IsVertical());
    EXPECT_EQ(wxID_OK, dialog->m_okButton->GetId());
    EXPECT_EQ(wxID_CANCEL, dialog->m_cancelButton->GetId());
    EXPECT_EQ(dialog->m_okButton, dialog->m_buttonSizer->GetAffirmativeButton());
    EXPECT_EQ(dialog, dialog->m_panel->GetParent());
}

TEST_F(DialogLayoutTest, UpdateDialogPanelPaintReachesOnPaint)
{
    auto* dialog = Track(new RecordingUpdateDlg(m_frame));
    dialog->Show();
    ASSERT_TRUE(WaitFor([&] { return dialog->m_panel->IsShownOnScreen(); }));
    // Refresh marks the panel for repainting, and Update asks for the paint at once rather than at
    // the next idle time.
    dialog->m_panel->Refresh();
    dialog->m_panel->Update();
    EXPECT_TRUE(WaitFor([&] { return !dialog->calls.empty(); }));
    // A paint from the first showing may already have been recorded; the check needs only OnPaint
    // to be the first entry.
    EXPECT_EQ("OnPaint", dialog->calls.front());
}
}
