// View commands: pages, side panes, tool bars, the tool-text switch and the
// saved layout, driven through the frame's commands.
#include "FrameFixture.h"

#include "BasePanel.h"
#include "ButtonPanel.h"
#include "ButtonPanel2.h"
#include "ExpectFileDialog.h"
#include "Project.h"
#include "TestSupport.h"
#include "ToolkitLog.h"
#include "vandelorApp.h"

#include <memory>
#include <wx/accel.h>
#include <wx/aui/aui.h>
#include <wx/filedlg.h>
#include <wx/image.h>
#include <wx/sizer.h>

namespace
{
class Panes : public MainFrame
{
protected:
    // When no pane has the name, wxAuiManager::GetPane hands back a pane info that is not ok,
    // which is why PaneShown tests IsOk before IsShown.
    wxAuiPaneInfo& Pane(const char* name) { return m_frame->m_auiManager.GetPane(name); }
    bool PaneShown(const char* name) { return Pane(name).IsOk() && Pane(name).IsShown(); }
    // The ids of the Toolbars submenu's perspective items, which the layout chose.
    int PerspectiveItem(size_t position) const
    {
        // Positions count every entry of the Toolbars submenu; the tests take position 4 as Save
        // Perspective and 5 as Restore Perspective.
        return m_frame->m_toolbarsMenu->FindItemByPosition(position)->GetId();
    }
    wxString Accelerator(int id) const
    {
        // wxMenuItem::GetAccel returns a newly allocated entry, or null for an item without a
        // shortcut, and the caller owns it, so the unique_ptr frees it.
        std::unique_ptr<wxAcceleratorEntry> accel(Item(id)->GetAccel());
        // An item without a shortcut gives an empty string.
        return accel ? accel->ToString() : wxString();
    }
};

// The steps run in order, so each command starts from the page the step before it left current.
TEST_F(Panes, ViewCommandsSelectThePages)
{
    const struct
    {
        int id;
        const char* page;
    } cases[] = {{ID_EDIT_PROJECT, "CNewProjectPanel"}, {wxID_EDIT, "CInsertValuesPanel"},
                 {ID_INSERT_EVENTS, "CEventPanel"}, {wxID_HOME, "CResultPanel"}};
    for (const auto& step : cases)
    {
        Command(step.id);
        EXPECT_EQ(m_frame->m_basePanel->GetCurrentPageName(), step.page);
    }
}

// Four lines of 10.0 with a forecast length of 60 % make 2.4 points ahead; seven results mean
// three forecast points follow the four trend points.
TEST_F(Panes, MainScreenRecomputesAndShowsTheProjectsSettings)
{
    CProject& project = *m_frame->m_project;
    for (const char* date : {"2024-01-01", "2024-01-02", "2024-01-03", "2024-01-04"})
        project.AddLine(date, 10.0);
    project.TrendVal = 40;
    project.TrendLen = 60;
    project.TrendKind = FORECAST_BY_AVERAGE;
    // The Result page is already current, so the command must recompute and refresh the settings
    // panes without any change of page.
    ASSERT_EQ(m_frame->m_basePanel->GetCurrentPageName(), "CResultPanel");
    Command(wxID_HOME);
    EXPECT_EQ(project.Calculated.GetCount(), 7u)
        << "recomputed though the Result page was current: four trend lines and 60 % of four ahead";
    EXPECT_EQ(m_frame->m_setting2Panel->m_trendRangeSlider->GetValue(), 40);
    EXPECT_EQ(m_frame->m_setting2Panel->m_forecastLengthSlider->GetValue(), 60);
    // A forecast by average is expected as the first choice of the radio box.
    EXPECT_EQ(m_frame->m_settingPanel->m_forecastKindRadio->GetSelection(), 0);
}

TEST_F(Panes, SettingsCommandHidesAndShowsBothSidePanes)
{
    EXPECT_TRUE(IsChecked(ID_VIEW_SETTINGS));
    Command(ID_VIEW_SETTINGS);
    EXPECT_FALSE(PaneShown("SettingPanel"));
    EXPECT_FALSE(PaneShown("Setting2Panel"));
    // Besides the pane's flag, the panel window itself must be hidden.
    EXPECT_FALSE(m_frame->m_settingPanel->IsShown());
    EXPECT_FALSE(IsChecked(ID_VIEW_SETTINGS));

    // Changed while the panes are hidden, so the next check shows that showing them again reads
    // the project's current values.
    m_frame->m_project->TrendVal = 33;
    Command(ID_VIEW_SETTINGS);
    EXPECT_TRUE(PaneShown("SettingPanel"));
    EXPECT_TRUE(PaneShown("Setting2Panel"));
    EXPECT_TRUE(IsChecked(ID_VIEW_SETTINGS));
    EXPECT_EQ(m_frame->m_setting2Panel->m_trendRangeSlider->GetValue(), 33)
        << "a re-created pane shows the project's values";
}

// Closing through the AUI manager, as a pane's close button does, unchecks the menu item but keeps
// the frame's flag set; the command must then show the pane at once rather than need a second
// toggle.
TEST_F(Panes, APaneClosedWithItsOwnButtonComesBackWithOneClick)
{
    wxAuiManager& aui = m_frame->m_auiManager;
    aui.ClosePane(Pane("SettingPanel"));
    aui.Update();
    EXPECT_FALSE(IsChecked(ID_VIEW_SETTINGS));
    EXPECT_TRUE(m_frame->m_showSettingPanes) << "closing a pane leaves the flag";

    Command(ID_VIEW_SETTINGS);
    EXPECT_TRUE(PaneShown("SettingPanel"));
    EXPECT_TRUE(m_frame->m_settingPanel->IsShown());
    EXPECT_TRUE(IsChecked(ID_VIEW_SETTINGS));
}

TEST_F(Panes, ToolBarCommandsHideAndShowTheirToolBars)
{
    const struct
    {
        int id;
        const char* pane;
        // A pointer to member lets one loop cover both tool bars and reread the frame's field
        // after each command.
        wxAuiToolBar* vandelorFrame::*toolBar;
    } cases[] = {{ID_VIEW_FILE_TOOLS, "tool1", &vandelorFrame::m_fileToolBar},
                 {ID_VIEW_EDIT_TOOLS, "tool2", &vandelorFrame::m_editToolBar}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pane);
        wxAuiToolBar* toolBar = m_frame->*c.toolBar;
        // Remembered so that showing the bar again is seen to keep its tools, not to add or drop
        // any.
        const size_t tools = toolBar->GetToolCount();
        // Docked at the right first, so that showing the bar again is seen to dock it back at the
        // left.
        Pane(c.pane).Right();
        m_frame->m_auiManager.Update();

        Command(c.id);
        EXPECT_FALSE(toolBar->IsShown());
        EXPECT_FALSE(IsChecked(c.id));
        Command(c.id);
        EXPECT_EQ(m_frame->*c.toolBar, toolBar) << "hidden, not re-created";
        EXPECT_TRUE(toolBar->IsShown());
        EXPECT_TRUE(IsChecked(c.id));
        EXPECT_EQ(Pane(c.pane).dock_direction, wxAUI_DOCK_LEFT) << "back at the left";
        EXPECT_TRUE(Pane(c.pane).IsToolbar());
        EXPECT_EQ(toolBar->GetToolCount(), tools);
    }
}

TEST_F(Panes, ToolTextSwitchRebuildsBothToolBarsAndShowsHiddenOnes)
{
    // The edit bar and both side panes are hidden first: the switch must show the bars again but
    // leave the panes hidden.
    Command(ID_VIEW_EDIT_TOOLS);
    ASSERT_FALSE(m_frame->m_editToolBar->IsShown());
    Command(ID_VIEW_SETTINGS);

    Command(ID_TOGGLE_TOOL_TEXTS);
    // The switch is polled for with WaitFor instead of being taken as done once Command returns.
    ASSERT_TRUE(testsupport::WaitFor([this] { return !m_app.App().m_toolTexts; }));
    for (wxAuiToolBar* toolBar : {m_frame->m_fileToolBar, m_frame->m_editToolBar})
    {
        ASSERT_NE(toolBar, nullptr);
        EXPECT_FALSE(toolBar->HasFlag(wxAUI_TB_TEXT));
        EXPECT_TRUE(toolBar->IsShown());
    }
    EXPECT_TRUE(m_frame->IsShown());
    // The AUI panes must hold the rebuilt bars, not the windows the switch replaced.
    EXPECT_EQ(Pane("tool1").window, m_frame->m_fileToolBar);
    EXPECT_EQ(Pane("tool2").window, m_frame->m_editToolBar);
    EXPECT_FALSE(PaneShown("SettingPanel")) << "side panes keep the user's choice";
    EXPECT_EQ(Accelerator(wxID_HOME), "Ctrl+M") << "relabelled items keep their shortcuts";
    EXPECT_EQ(Accelerator(wxID_HELP), "F1");

    Command(ID_TOGGLE_TOOL_TEXTS);
    ASSERT_TRUE(testsupport::WaitFor([this] { return m_app.App().m_toolTexts; }));
    EXPECT_TRUE(m_frame->m_fileToolBar->HasFlag(wxAUI_TB_TEXT));
    EXPECT_TRUE(m_frame->m_editToolBar->HasFlag(wxAUI_TB_TEXT));
}

TEST_F(Panes, RestorePerspectivePutsThePanesBackAndIsEnabledOnceSaved)
{
    // Restore stays disabled until a perspective has been saved in this run.
    const int save = PerspectiveItem(4);
    const int restore = PerspectiveItem(5);
    EXPECT_FALSE(IsEnabled(restore));
    Command(save);
    EXPECT_FALSE(m_app.App().m_perspective.empty());
    EXPECT_TRUE(IsEnabled(restore));

    // Moving one pane and closing the other gives the restore two different changes to undo.
    Pane("SettingPanel").Right();
    m_frame->m_auiManager.ClosePane(Pane("Setting2Panel"));
    m_frame->m_auiManager.Update();
    Command(restore);
    EXPECT_EQ(Pane("SettingPanel").dock_direction, wxAUI_DOCK_LEFT);
    EXPECT_TRUE(PaneShown("Setting2Panel"));
    EXPECT_TRUE(m_frame->m_setting2Panel->IsShown());
}

TEST_F(Panes, ThePerspectiveAndToolTextsSurviveARestart)
{
    Pane("SettingPanel").Right();
    m_frame->m_auiManager.Update();
    Command(PerspectiveItem(4));
    Command(ID_TOGGLE_TOOL_TEXTS);
    ASSERT_TRUE(testsupport::WaitFor([this] { return !m_app.App().m_toolTexts; }));
    // Closing the program writes its settings; the new start must read both the saved perspective
    // and the tool-text choice back.
    m_app.CloseAndExit();

    m_frame = m_app.Start();
    ASSERT_NE(m_frame, nullptr);
    EXPECT_FALSE(m_frame->m_fileToolBar->HasFlag(wxAUI_TB_TEXT));
    // The saved perspective puts SettingPanel at the right, yet start-up leaves it at the left;
    // only the restore command moves it there.
    EXPECT_EQ(Pane("SettingPanel").dock_direction, wxAUI_DOCK_LEFT) << "start-up does not apply it";
    EXPECT_TRUE(IsEnabled(PerspectiveItem(5)));
    Command(PerspectiveItem(5));
    EXPECT_EQ(Pane("SettingPanel").dock_direction, wxAUI_DOCK_RIGHT);
}

TEST_F(Panes, SaveImageWritesTheChartAsJpeg)
{
    const wxString path = m_app.Home() + "/chart.jpg";
    // ExpectFileDialog answers the save dialog with the path, and the image must then load back as
    // a JPEG.
    wxTEST_DIALOG(Command(ID_SAVE_IMAGE), ExpectFileDialog(path));
    wxImage image;
    EXPECT_TRUE(image.LoadFile(path, wxBITMAP_TYPE_JPEG));
    EXPECT_TRUE(IsEnabled(ID_SAVE_IMAGE));
    EXPECT_TRUE(IsEnabled(wxID_PREVIEW));
}

// Every control below a window, each with its height and the height it
// needs to be drawn.
void CollectSqueezed(wxWindow* window, wxArrayString& squeezed)
{
    // Depth first over all descendants; each control whose height is below its best height adds a
    // line such as "name: 30 of 40 pixels".
    for (wxWindow* child : window->GetChildren())
    {
        if (child->GetSize().y < child->GetBestSize().y)
            squeezed.Add(wxString::Format("%s: %d of %d pixels", child->GetName(), child->GetSize().y,
                                          child->GetBestSize().y));
        // Children of a squeezed control are searched as well.
        CollectSqueezed(child, squeezed);
    }
}

// A window too small for both side panes cuts the lower one off instead of
// squeezing its controls below the size they can be drawn in, which the
// toolkit reports on standard error.
TEST_F(Panes, ASmallWindowSqueezesNoSidePaneControl)
{
    ToolkitLog toolkit;
    m_frame->SetSize(700, 450);
    // The window manager may apply the new size later, so the size is polled for and pending
    // events are then pumped so the layout runs.
    ASSERT_TRUE(testsupport::WaitFor([this] { return m_frame->GetSize() == wxSize(700, 450); }));
    testsupport::PumpEvents();
    // Both casts give the initializer list one element type.
    for (wxWindow* pane : {static_cast<wxWindow*>(m_frame->m_settingPanel),
                           static_cast<wxWindow*>(m_frame->m_setting2Panel)})
    {
        wxArrayString squeezed;
        CollectSqueezed(pane, squeezed);
        EXPECT_TRUE(squeezed.IsEmpty()) << pane->GetName() << ": " << wxJoin(squeezed, '\n');
    }
    // This proves the window really is too small, so that an empty squeezed list means the lower
    // pane is cut off rather than that there was room enough.
    EXPECT_LT(m_frame->m_setting2Panel->GetClientSize().y, m_frame->m_setting2Panel->GetSizer()->GetMinSize().y)
        << "the View pane has less room than its controls need";
    EXPECT_TRUE(toolkit.Messages().IsEmpty()) << wxJoin(toolkit.Messages(), '\n');
}
}
