// The main frame as start-up builds it: menus, status bar, panes, tool bars,
// pages, the recent-file items and the services the model calls.
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "FrameFixture.h"
#include "GtkLookup.h"
#include "BasePanel.h"
#include "ButtonPanel.h"
#include "ButtonPanel2.h"
#include "EventPanel.h"
#include "InsertValuesPanel.h"
#include "MyChartCtrl.h"
#include "NewProjectPanel.h"
#include "NewProjectPanel1.h"
#include "NewProjectPanel2.h"
#include "Project.h"
#include "ResultPanel.h"
#include "TestSupport.h"
#include "vandelorApp.h"
#include "vandelorFrame.h"

#include <cmath>
#include <dlfcn.h>
#include <vector>
#include <wx/accel.h>
#include <wx/aui/aui.h>

namespace
{
// One row per menu entry: the menu's index in the menu bar, the entry's position in that menu, and
// what the item must carry. For separators, only the kind is compared.
struct MenuItemCase
{
    int menu;
    size_t position;
    int id;                // wxID_ANY for items with an automatic id
    const char* label;     // without accelerator
    const char* accel;     // "" when none
    const char* help;
    wxItemKind kind;
};

// File position 7 is not in this table because the recent-file item stands there after start-up
// (see RecentFilesStandBeforeQuit). Quit follows at position 8.
const MenuItemCase kMenuItems[] = {
    {0, 0, wxID_NEW, "&New Project", "", "Create new forecast sheet", wxITEM_NORMAL},
    {0, 1, wxID_OPEN, "&Open Project", "", "Open saved forecast sheet", wxITEM_NORMAL},
    {0, 2, wxID_SAVE, "&Save Project", "", "Save current forecast sheet", wxITEM_NORMAL},
    {0, 3, wxID_SEPARATOR, "", "", "", wxITEM_SEPARATOR},
    {0, 4, ID_SAVE_IMAGE, "Save Image", "", "Save current forecast sheet as bitmap", wxITEM_NORMAL},
    {0, 5, wxID_PREVIEW, "Pr&eview Sheet", "Ctrl+E", "View forecast sheet as Print Preview", wxITEM_NORMAL},
    {0, 6, wxID_SEPARATOR, "", "", "", wxITEM_SEPARATOR},
    {0, 8, ID_QUIT, "&Quit", "Alt+F4", "Quit the application", wxITEM_NORMAL},
    {1, 0, wxID_COPY, "Copy", "", "copy selected", wxITEM_NORMAL},
    {1, 1, wxID_CUT, "Cut", "", "copy and cut selected", wxITEM_NORMAL},
    {1, 2, wxID_SEPARATOR, "", "", "", wxITEM_SEPARATOR},
    {1, 3, wxID_PASTE, "Paste", "", "paste selected", wxITEM_NORMAL},
    {1, 4, wxID_UNDO, "Undo", "", "Undo Changes", wxITEM_NORMAL},
    {2, 0, wxID_HOME, "&Main Screen", "Ctrl+M", "View the forecast result on screen", wxITEM_NORMAL},
    {2, 1, ID_EDIT_PROJECT, "Edit P&roject", "Ctrl+R", "Edit forecast header", wxITEM_NORMAL},
    {2, 2, wxID_EDIT, "Insert &Values", "Ctrl+V", "Insert base values for forecast", wxITEM_NORMAL},
    {2, 3, ID_INSERT_EVENTS, "Insert &Events", "Ctrl+E", "Insert Events to recalculate forecast", wxITEM_NORMAL},
    {2, 4, wxID_SEPARATOR, "", "", "", wxITEM_SEPARATOR},
    {2, 5, ID_VIEW_DATA, "Vie&w Data", "Ctrl+W", "view inserted and calculated datas", wxITEM_NORMAL},
    {2, 6, wxID_ANY, "&Toolbars", "", "", wxITEM_NORMAL},
    {3, 0, wxID_ANY, "Language", "", "", wxITEM_NORMAL},
    {3, 1, wxID_ANY, "&Font", "", "select window font", wxITEM_NORMAL},
    {4, 0, wxID_HELP, "&Help", "F1", "Help tp Vandelor Program", wxITEM_NORMAL},
    {4, 1, ID_ABOUT, "A&bout", "Ctrl+B", "Show info about this application", wxITEM_NORMAL},
};

TEST_F(MainFrame, MenusCarryTheirLabelsIdsAcceleratorsAndHelp)
{
    const char* titles[] = {"&File", "&Edit", "&View", "&Settings", "&Help"};
    ASSERT_EQ(m_frame->m_menubar->GetMenuCount(), 5u);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(m_frame->m_menubar->GetMenuLabel(i), titles[i]);

    for (const MenuItemCase& expected : kMenuItems)
    {
        SCOPED_TRACE(testing::Message() << "menu " << expected.menu << " position " << expected.position);
        wxMenu* menu = m_frame->m_menubar->GetMenu(expected.menu);
        // This is an ASSERT, so a bad position ends the whole test and not just this row;
        // FindItemByPosition past the end has no item to read.
        ASSERT_LT(expected.position, menu->GetMenuItemCount());
        wxMenuItem* item = menu->FindItemByPosition(expected.position);
        EXPECT_EQ(item->GetKind(), expected.kind);
        if (expected.kind == wxITEM_SEPARATOR)
            continue;
        if (expected.id != wxID_ANY)
        {
            EXPECT_EQ(item->GetId(), expected.id);
        }
        // The item label carries the accelerator after a tab, so only the part before the first
        // tab is compared. The accelerator is checked on its own below.
        EXPECT_EQ(item->GetItemLabel().BeforeFirst('\t'), expected.label);
        EXPECT_EQ(item->GetHelp(), expected.help);
        // The unique_ptr takes the entry GetAccel hands back. No accelerator gives a null pointer,
        // which compares as an empty string, matching the "" rows of the table.
        std::unique_ptr<wxAcceleratorEntry> accel(item->GetAccel());
        EXPECT_EQ(accel ? accel->ToString() : wxString(), expected.accel);
    }
}

// The first three items are check items, all checked at start. Then come a separator and the two
// perspective commands. Restore stays disabled while nothing has been saved.
TEST_F(MainFrame, ToolbarsSubmenuHasCheckedItemsAndPerspectiveCommands)
{
    wxMenu* toolbars = m_frame->m_toolbarsMenu;
    ASSERT_EQ(toolbars->GetMenuItemCount(), 6u);
    const int checks[] = {ID_VIEW_SETTINGS, ID_VIEW_FILE_TOOLS, ID_VIEW_EDIT_TOOLS};
    const char* labels[] = {"Settings", "File Tools", "Edit Tools"};
    for (size_t i = 0; i < 3; ++i)
    {
        wxMenuItem* item = toolbars->FindItemByPosition(i);
        EXPECT_EQ(item->GetId(), checks[i]);
        EXPECT_EQ(item->GetItemLabelText(), labels[i]);
        EXPECT_TRUE(item->IsCheckable());
        EXPECT_TRUE(item->IsChecked()) << labels[i];
    }
    EXPECT_TRUE(toolbars->FindItemByPosition(3)->IsSeparator());
    EXPECT_EQ(toolbars->FindItemByPosition(4)->GetItemLabelText(), "Save Perspective");
    wxMenuItem* restore = toolbars->FindItemByPosition(5);
    EXPECT_EQ(restore->GetItemLabelText(), "Restore Perspective");
    EXPECT_FALSE(restore->IsEnabled()) << "no perspective saved yet";
}

// The settings SetUp writes select the English radio item at position 1; German at position 0 is
// left unchecked.
TEST_F(MainFrame, LanguageRadioFollowsTheStoredLanguage)
{
    wxMenuItem* german = m_frame->m_languageMenu->FindItemByPosition(0);
    wxMenuItem* english = m_frame->m_languageMenu->FindItemByPosition(1);
    EXPECT_EQ(german->GetItemLabelText(), "German");
    EXPECT_EQ(english->GetItemLabelText(), "English");
    EXPECT_TRUE(german->IsRadio());
    EXPECT_FALSE(german->IsChecked());
    EXPECT_TRUE(english->IsChecked());
}

// The project starts with no file, so the title names it unnamed. The four edit items are disabled
// until there is something to copy or undo.
TEST_F(MainFrame, TitleEditItemsAndStatusBarAfterStart)
{
    EXPECT_EQ(m_frame->GetTitle(), "Vandelor - [unnamed]");
    for (int id : {wxID_COPY, wxID_PASTE, wxID_CUT, wxID_UNDO})
        EXPECT_FALSE(Item(id)->IsEnabled()) << id;
    EXPECT_TRUE(Item(ID_VIEW_DATA)->IsEnabled()) << "the frame has been sized";
    ASSERT_NE(m_frame->GetStatusBar(), nullptr);
    EXPECT_EQ(m_frame->GetStatusBar()->GetFieldsCount(), 2);
    EXPECT_EQ(m_frame->GetStatusBar()->GetStatusText(0), "");
}

// The base notebook docks in the centre. The other four panes dock on the left and are shown, both
// as panes and as windows. Size bounds apply only to the two panes that are not toolbars.
TEST_F(MainFrame, LaysOutNotebookSidePanesAndToolBars)
{
    wxAuiManager& aui = m_frame->m_auiManager;
    const wxAuiPaneInfo& base = aui.GetPane("BasePanel");
    ASSERT_TRUE(base.IsOk());
    EXPECT_EQ(base.window, m_frame->m_basePanel);
    EXPECT_EQ(base.dock_direction, wxAUI_DOCK_CENTER);
    EXPECT_EQ(base.caption, "Base");

    struct PaneCase { const char* name; wxWindow* window; const char* caption; bool toolbar; };
    const PaneCase panes[] = {
        {"SettingPanel", m_frame->m_settingPanel, "Settings", false},
        {"Setting2Panel", m_frame->m_setting2Panel, "View", false},
        {"tool1", m_frame->m_fileToolBar, "File Tools", true},
        {"tool2", m_frame->m_editToolBar, "Edit Tools", true},
    };
    for (const PaneCase& expected : panes)
    {
        SCOPED_TRACE(expected.name);
        const wxAuiPaneInfo& pane = aui.GetPane(expected.name);
        ASSERT_TRUE(pane.IsOk());
        EXPECT_EQ(pane.window, expected.window);
        EXPECT_EQ(pane.caption, expected.caption);
        EXPECT_EQ(pane.dock_direction, wxAUI_DOCK_LEFT);
        EXPECT_TRUE(pane.IsShown());
        EXPECT_TRUE(expected.window->IsShown());
        EXPECT_EQ(pane.IsToolbar(), expected.toolbar);
        if (!expected.toolbar)
        {
            EXPECT_EQ(pane.min_size, wxSize(200, 300));
            EXPECT_EQ(pane.max_size, wxSize(300, 2000));
        }
    }
}

TEST_F(MainFrame, ToolBarsHoldTheirToolsInOrder)
{
    EXPECT_EQ(m_frame->m_fileToolBar->GetId(), ID_FILE_TOOLBAR);
    EXPECT_EQ(m_frame->m_editToolBar->GetId(), ID_EDIT_TOOLBAR);
    // Every position is compared by id, the -1 slots included, so a tool moved across one of them
    // makes the test fail.
    const int fileTools[] = {ID_QUIT, -1, wxID_NEW, wxID_OPEN, wxID_SAVE, -1, ID_SAVE_IMAGE,
                             wxID_PREVIEW, -1, wxID_HELP};
    ASSERT_EQ(m_frame->m_fileToolBar->GetToolCount(), WXSIZEOF(fileTools));
    for (size_t i = 0; i < WXSIZEOF(fileTools); ++i)
        EXPECT_EQ(m_frame->m_fileToolBar->FindToolByIndex(i)->GetId(), fileTools[i]) << i;
    // The Preview tool has its own label, which differs from the menu's "Pr&eview Sheet".
    EXPECT_EQ(m_frame->m_fileToolBar->FindTool(wxID_PREVIEW)->GetLabel(), "Print Sheet");
    EXPECT_EQ(m_frame->m_fileToolBar->FindTool(wxID_HELP)->GetShortHelp(), "Help tp Vandelor Program");

    const int editTools[] = {wxID_HOME, ID_EDIT_PROJECT, wxID_EDIT, ID_INSERT_EVENTS};
    ASSERT_EQ(m_frame->m_editToolBar->GetToolCount(), WXSIZEOF(editTools));
    for (size_t i = 0; i < WXSIZEOF(editTools); ++i)
        EXPECT_EQ(m_frame->m_editToolBar->FindToolByIndex(i)->GetId(), editTools[i]) << i;
    EXPECT_EQ(m_frame->m_editToolBar->FindTool(wxID_EDIT)->GetLabel(), "Insert Values");
    EXPECT_TRUE(m_frame->m_editToolBar->HasFlag(wxAUI_TB_TEXT)) << "tool texts default on";
}

TEST_F(MainFrame, NotebookHoldsTheFourPagesWithResultCurrent)
{
    CBasePanel* notebook = m_frame->m_basePanel;
    // Pages are named by their window names, the same names SelectPage and GetCurrentPageName work
    // with.
    const char* names[] = {"CResultPanel", "CNewProjectPanel", "CInsertValuesPanel", "CEventPanel"};
    const char* captions[] = {"Result", "Project", "Values", "Events"};
    ASSERT_EQ(notebook->m_notebook->GetPageCount(), 4u);
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(notebook->m_notebook->GetPage(i)->GetName(), names[i]);
        EXPECT_EQ(notebook->m_notebook->GetPageText(i), captions[i]);
    }
    EXPECT_EQ(notebook->GetCurrentPageName(), "CResultPanel");
    EXPECT_EQ(m_frame->GetResultPanel(), notebook->m_resultPanel);
}

// These are pointer comparisons: every page must hold the frame's own project object, not a copy
// of it.
TEST_F(MainFrame, PagesBuiltInsideTheConstructorHoldTheFramesProject)
{
    CBasePanel* notebook = m_frame->m_basePanel;
    EXPECT_EQ(notebook->m_resultPanel->m_project, m_frame->m_project);
    EXPECT_EQ(notebook->m_valuesPanel->m_project, m_frame->m_project);
    EXPECT_EQ(notebook->m_eventPanel->m_project, m_frame->m_project);
    EXPECT_EQ(notebook->m_projectPanel->m_projectTab->m_project, m_frame->m_project);
    EXPECT_EQ(m_frame->m_settingPanel->m_project, m_frame->m_project);
}

TEST_F(MainFrame, RecentFilesStandBeforeQuit)
{
    // At start only the SetUp recent entry exists, so one recent item has an id and the next id
    // does not.
    EXPECT_NE(Item(ID_RECENT_FILE1), nullptr);
    EXPECT_EQ(Item(ID_RECENT_FILE1 + 1), nullptr);
    EXPECT_EQ(m_frame->m_fileMenu->FindItemByPosition(7)->GetId(), ID_RECENT_FILE1);

    // The path with an ampersand checks that the label shows it as text. GetItemLabelText strips
    // mnemonic marks, so the "&" only comes back as written if the label kept it as a literal.
    for (const char* path : {"/p/b & c.vdr", "/p/c.vdr", "/p/d.vdr", "/p/e.vdr"})
        m_app.App().AddRecentFile(path);
    // The newest path comes first. After four additions the menu shows these four, and the SetUp
    // entry is no longer among them.
    const char* expected[] = {"/p/e.vdr", "/p/d.vdr", "/p/c.vdr", "/p/b & c.vdr"};
    for (int k = 0; k < 4; ++k)
    {
        wxMenuItem* item = m_frame->m_fileMenu->FindItemByPosition(7 + k);
        EXPECT_EQ(item->GetId(), ID_RECENT_FILE1 + k);
        EXPECT_EQ(item->GetItemLabelText(), expected[k]);
    }
    EXPECT_EQ(m_frame->m_fileMenu->FindItemByPosition(11)->GetId(), ID_QUIT);
    // The twelve items are seven fixed ones before the list, four recent entries and Quit.
    EXPECT_EQ(m_frame->m_fileMenu->GetMenuItemCount(), 12u);

    // Adding a path that is already listed does not grow the menu.
    m_app.App().AddRecentFile("/p/e.vdr");
    EXPECT_EQ(m_frame->m_fileMenu->GetMenuItemCount(), 12u);
}

TEST_F(MainFrame, ModelLoadReloadsThePagesAndRefreshFillsTheChart)
{
    CProject source;
    source.Title = "demo";
    source.AddLine("2024-01-01", 5.0);
    source.AddLine("2024-01-02", 7.5);
    source.AddLine("2024-01-03", 6.0);
    source.AddLine("2024-01-04", 9.0);
    const wxString path = m_app.Home() + "/demo.vdr";
    ASSERT_TRUE(source.Save(path));
    EXPECT_EQ(m_app.App().m_recentFiles[0], path) << "Save records the file";

    // Loading into the frame's own project reloads the pages, so the grid and the title field take
    // the file's contents without any further call.
    ASSERT_TRUE(m_frame->m_project->Load(path));
    CBasePanel* notebook = m_frame->m_basePanel;
    EXPECT_EQ(notebook->m_valuesPanel->m_valuesGrid->GetNumberRows(), 5) << "four values and the entry row";
    EXPECT_EQ(notebook->m_projectPanel->m_projectTab->m_titleText->GetValue(), "demo");

    m_frame->m_project->Calculate();
    // Every calculated value must be finite before the chart is filled.
    for (size_t i = 0; i < m_frame->m_project->Calculated.GetCount(); ++i)
        ASSERT_TRUE(std::isfinite(m_frame->m_project->Calculated[i].Value)) << i;
    CProject::RefreshResultView();
    CMyChartCtrl* chart = notebook->m_resultPanel->m_chart;
    // Series 0 holds the four input values and series 1 holds the calculated lines, one point
    // each.
    EXPECT_EQ(chart->m_series[0].GetCount(), 4u);
    EXPECT_EQ(chart->m_series[1].GetCount(), m_frame->m_project->Calculated.GetCount());
    EXPECT_EQ(chart->m_title, "demo");
    EXPECT_TRUE(chart->IsEnabled());
    EXPECT_TRUE(m_frame->m_settingPanel->m_showValuesCheck->GetValue());
}

TEST_F(MainFrame, SettingsPaneChecksFollowTheProjectsShowFlags)
{
    CButtonPanel* pane = m_frame->m_settingPanel;
    const auto paneChecks = [pane] {
        return std::vector<bool>{pane->m_showValuesCheck->GetValue(), pane->m_showTrendCheck->GetValue(),
                                 pane->m_showEventsCheck->GetValue()};
    };

    // Stored from the Settings tab of the Project page.
    CNewProjectPanel2* settingsTab = m_frame->m_basePanel->m_projectPanel->m_settingsTab;
    settingsTab->m_showValuesCheck->SetValue(false);
    settingsTab->m_showTrendCheck->SetValue(true);
    settingsTab->m_showEventsCheck->SetValue(false);
    // The tab is marked as changed so that StoreToProject has an edit to write into the project.
    settingsTab->m_modified = true;
    ASSERT_TRUE(settingsTab->StoreToProject());
    EXPECT_FALSE(m_frame->m_project->ShowValues);
    EXPECT_EQ(paneChecks(), (std::vector<bool>{false, true, false}));

    // Refilled with the result chart.
    m_frame->m_project->ShowValues = true;
    m_frame->m_project->ShowTrend = false;
    m_frame->m_project->ShowEvents = true;
    // The flags are set straight on the project, so only RefreshResultView can bring the pane's
    // checks in line with them.
    CProject::RefreshResultView();
    EXPECT_EQ(paneChecks(), (std::vector<bool>{true, false, true}));
}

TEST_F(MainFrame, GridPagesShowShortDatesWithFourDigitYears)
{
    CProject& project = *m_frame->m_project;
    // With weekly steps, the entry row offers the last date plus seven days: 01/08 + 7 gives
    // 01/15.
    project.Steps = STEP_WEEKLY;
    project.AddLine("2024-01-01", 5.0);
    project.AddLine("2024-01-08", 7.0);
    CEventLines event;
    event.Start = wxDateTime(15, wxDateTime::Feb, 2024);
    event.End = wxDateTime(31, wxDateTime::Dec, 2024);
    project.Events.Add(event);
    CBasePanel* notebook = m_frame->m_basePanel;
    notebook->ReloadPages();

    wxGrid* values = notebook->m_valuesPanel->m_valuesGrid;
    ASSERT_EQ(values->GetNumberRows(), 3);
    // The test runs in the C locale: month/day/year.
    EXPECT_EQ(values->GetCellValue(0, 0), "01/01/2024");
    EXPECT_EQ(values->GetCellValue(2, 0), "01/15/2024")
        << "the entry row offers the next step";
    wxGrid* events = notebook->m_eventPanel->m_eventsGrid;
    // Two rows: the one event plus an entry row, the same as on the Values page.
    ASSERT_EQ(events->GetNumberRows(), 2);
    EXPECT_EQ(events->GetCellValue(0, 0), "02/15/2024");
    EXPECT_EQ(events->GetCellValue(0, 2), "12/31/2024");

    // With no values and an invalid start date, the entry row has no date to step from.
    project.Values.Clear();
    project.StartDate = wxDateTime();
    notebook->ReloadPages();
    ASSERT_EQ(values->GetNumberRows(), 1);
    EXPECT_EQ(values->GetCellValue(0, 0), "") << "no start date: the entry row leaves the date empty";
}

TEST_F(MainFrame, KindsOutsideTheControlsRangeLeaveTheirSelections)
{
    CBasePanel* notebook = m_frame->m_basePanel;
    CNewProjectPanel1* projectTab = notebook->m_projectPanel->m_projectTab;
    CNewProjectPanel2* settingsTab = notebook->m_projectPanel->m_settingsTab;
    const int steps = projectTab->m_stepRangeRadio->GetSelection();
    const int chart = projectTab->m_chartChoice->GetSelection();
    const int marks = settingsTab->m_markItemsRadio->GetSelection();
    const int paneKind = m_frame->m_settingPanel->m_forecastKindRadio->GetSelection();

    // Both -1 and 99 lie outside the range of every control. Each control must keep the selection
    // it had, rather than take an index it does not have.
    for (int outside : {-1, 99})
    {
        CProject& project = *m_frame->m_project;
        project.Steps = outside;
        project.ChartKind = outside;
        project.MarkItems = outside;
        project.TrendKind = outside;
        notebook->ReloadPages();
        m_frame->SyncSettingPanes();
        EXPECT_EQ(projectTab->m_stepRangeRadio->GetSelection(), steps) << outside;
        EXPECT_EQ(projectTab->m_chartChoice->GetSelection(), chart) << outside;
        EXPECT_EQ(settingsTab->m_markItemsRadio->GetSelection(), marks) << outside;
        EXPECT_EQ(m_frame->m_settingPanel->m_forecastKindRadio->GetSelection(), paneKind) << outside;
    }
}

TEST_F(MainFrame, LeavingTheValuesPageRecalculatesAndRefillsTheChart)
{
    CProject& project = *m_frame->m_project;
    for (const char* date : {"2024-01-01", "2024-01-02", "2024-01-03", "2024-01-04"})
        project.AddLine(date, 10.0);
    CBasePanel* notebook = m_frame->m_basePanel;
    notebook->ReloadPages();
    notebook->SelectPage("CInsertValuesPanel");
    // Nothing is calculated while the Values page is current; the calculation waits until the page
    // is left.
    ASSERT_TRUE(project.Calculated.IsEmpty());

    notebook->SelectPage("CResultPanel");
    EXPECT_EQ(project.Calculated.GetCount(), 6u) << "four trend lines and the forecast";
    EXPECT_EQ(notebook->m_resultPanel->m_chart->m_series[1].GetCount(), project.Calculated.GetCount());
    // Leaving the page clears the change flag, so the next switch does not calculate again without
    // a new edit.
    EXPECT_FALSE(notebook->m_valuesPanel->m_valuesChanged);
}

TEST_F(MainFrame, LeavingTheEventsPageRecalculatesOnlyAfterAChange)
{
    CProject& project = *m_frame->m_project;
    for (const char* date : {"2024-01-01", "2024-01-02", "2024-01-03", "2024-01-04"})
        project.AddLine(date, 10.0);
    CBasePanel* notebook = m_frame->m_basePanel;
    // First round: the page is entered and left with its change flag unset.
    notebook->SelectPage("CEventPanel");
    notebook->SelectPage("CResultPanel");
    EXPECT_TRUE(project.Calculated.IsEmpty()) << "nothing changed on the Events page";

    notebook->SelectPage("CEventPanel");
    // Second round: the flag is set by hand, as an edit on the page would set it.
    notebook->m_eventPanel->m_changed = true;
    notebook->SelectPage("CResultPanel");
    EXPECT_EQ(project.Calculated.GetCount(), 6u);
    EXPECT_EQ(notebook->m_resultPanel->m_chart->m_series[1].GetCount(), project.Calculated.GetCount());
    EXPECT_FALSE(notebook->m_eventPanel->m_changed);
}

TEST_F(MainFrame, RecentEntryOpensItsProject)
{
    CProject source;
    source.Title = "from file";
    source.AddLine("2024-01-01", 5.0);
    source.AddLine("2024-01-02", 7.0);
    const wxString path = m_app.Home() + "/recent.vdr";
    // Save puts the path at the front of the recent list. Adding other.vdr afterwards pushes it to
    // index 1, which is why the command uses ID_RECENT_FILE1 + 1.
    ASSERT_TRUE(source.Save(path));
    m_app.App().AddRecentFile(m_app.Home() + "/other.vdr");
    ASSERT_EQ(m_app.App().m_recentFiles[1], path);

    wxCommandEvent open(wxEVT_MENU, ID_RECENT_FILE1 + 1);
    m_frame->GetEventHandler()->ProcessEvent(open);
    EXPECT_EQ(m_frame->m_project->Title, "from file");
    EXPECT_EQ(m_frame->m_project->FileName, path);
    EXPECT_EQ(m_frame->GetTitle(), "Vandelor - [recent.vdr]");
    EXPECT_EQ(m_app.App().m_recentFiles[0], path) << "the opened entry moves to the front";
    EXPECT_EQ(m_frame->m_basePanel->GetCurrentPageName(), "CResultPanel");
    // Opening through the recent entry also calculates, so the Result page is filled as soon as it
    // is current.
    EXPECT_FALSE(m_frame->m_project->Calculated.IsEmpty());
}

TEST_F(MainFrame, ProjectTabEditsSurviveAPageRebuild)
{
    CBasePanel* notebook = m_frame->m_basePanel;
    // ChangeValue sends no text event, so the title can only reach the project through the rebuild
    // that follows.
    notebook->m_projectPanel->m_projectTab->m_titleText->ChangeValue("edited title");
    notebook->RebuildPages();
    EXPECT_EQ(m_frame->m_project->Title, "edited title");
    EXPECT_EQ(notebook->m_projectPanel->m_projectTab->m_titleText->GetValue(), "edited title");
    EXPECT_EQ(notebook->m_notebook->GetPageCount(), 4u);
}

TEST_F(MainFrame, ClosingWithPagesThatWriteIntoTheProjectIsSafe)
{
    // The Project page writes its controls into the project as it is
    // destroyed; the frame must keep the project alive until then.
    m_frame->m_basePanel->m_projectPanel->m_projectTab->m_titleText->ChangeValue("last words");
    // CloseAndExit closes the frame; afterwards no top-level window may remain.
    m_app.CloseAndExit();
    EXPECT_TRUE(wxTopLevelWindows.empty());
}

TEST_F(MainFrame, ClosingStoresTheWindowSize)
{
    m_frame->SetSize(700, 500);
    m_app.CloseAndExit();
    // The stored size is written as width and height, separated by a comma.
    EXPECT_EQ(m_app.App().m_sizeWindow, "700,500");
}
}

namespace
{
TEST(FileNameOnly, ReturnsTheNameAndLeavesTheCallersPath)
{
    struct Case { const char* path; const char* name; };
    // The cases are a full path, a bare name, an empty string and a name without an extension. In
    // each case the result is the part after the last slash.
    const Case cases[] = {{"/home/u/Vandelor/sales.vdr", "sales.vdr"}, {"sales.vdr", "sales.vdr"},
                          {"", ""}, {"/a/b/noext", "noext"}};
    for (const Case& c : cases)
    {
        // The path is held in a named wxString so it can be compared again after the call.
        const wxString path = c.path;
        EXPECT_EQ(GetFileNameOnly(path), c.name) << c.path;
        EXPECT_EQ(path, c.path) << "the caller's string is not cut";
    }
}

TEST_F(MainFrame, ModifiedFlagKeepsOneStarInTheTitle)
{
    m_frame->SetModified(true);
    // A second SetModified(true) must not add a second star.
    m_frame->SetModified(true);
    EXPECT_EQ(m_frame->GetTitle(), "Vandelor - [unnamed]*");
    m_frame->GetMenuBar()->UpdateMenus();
    EXPECT_FALSE(Item(wxID_UNDO)->IsEnabled()) << "modified, but no file to return to";
    m_frame->SetModified(false);
    EXPECT_EQ(m_frame->GetTitle(), "Vandelor - [unnamed]");
    // A name with "*" in it keeps it: the mark is one "*" behind the name.
    m_frame->SetTitle("Vandelor - [a*b.vdr]");
    // SetModified(false) removes only a star at the very end of the title, so a star inside the
    // file name stays where it is.
    m_frame->SetModified(false);
    EXPECT_EQ(m_frame->GetTitle(), "Vandelor - [a*b.vdr]") << "not modified: title untouched";
    m_frame->SetModified(true);
    EXPECT_EQ(m_frame->GetTitle(), "Vandelor - [a*b.vdr]*");
    m_frame->SetModified(false);
    EXPECT_EQ(m_frame->GetTitle(), "Vandelor - [a*b.vdr]");
}

TEST_F(MainFrame, PageSwitchesFollowTheWindowNames)
{
    CBasePanel* notebook = m_frame->m_basePanel;
    notebook->SelectPage("CEventPanel");
    EXPECT_EQ(notebook->GetCurrentPageName(), "CEventPanel");
    // An unknown name leaves the current page as it was, with no error.
    notebook->SelectPage("NoSuchPage");
    EXPECT_EQ(notebook->GetCurrentPageName(), "CEventPanel");
    notebook->SelectPage("CResultPanel");
    EXPECT_EQ(notebook->GetCurrentPageName(), "CResultPanel");
    // The Result page holds no grid, so copy, paste and cut are all disabled there.
    for (int id : {wxID_COPY, wxID_PASTE, wxID_CUT})
        EXPECT_FALSE(Item(id)->IsEnabled()) << id;
}

TEST_F(MainFrame, EnteringAGridPageSetsCopyAndCutFromItsSelection)
{
    CBasePanel* notebook = m_frame->m_basePanel;
    // The two grid pages are given opposite selection states, so each switch must read the flag of
    // the page being entered.
    notebook->m_valuesPanel->m_hasSelection = true;
    notebook->m_eventPanel->m_hasSelection = false;
    const struct
    {
        const char* page;
        bool enabled;
    } cases[] = {{"CInsertValuesPanel", true}, {"CEventPanel", false}, {"CInsertValuesPanel", true},
                 {"CResultPanel", false}};
    // The Values page is entered twice, to check that re-entering it after the Events page turns
    // Copy and Cut on again.
    for (const auto& step : cases)
    {
        notebook->SelectPage(step.page);
        ASSERT_EQ(notebook->GetCurrentPageName(), step.page);
        EXPECT_EQ(Item(wxID_COPY)->IsEnabled(), step.enabled) << step.page;
        EXPECT_EQ(Item(wxID_CUT)->IsEnabled(), step.enabled) << step.page;
    }
}
}

namespace
{
// Whether the toolkit lets the user work the control (wx's own flag can say
// yes while the native widget stays greyed out). The toolkit is already
// loaded by the framework; its headers are not needed for this one call.
bool TakesInput(wxWindow* window)
{
    using IsSensitive = int (*)(void*);
    // The symbol is looked up once and kept. RTLD_DEFAULT searches the libraries already loaded
    // into the process.
    static const auto isSensitive =
        reinterpret_cast<IsSensitive>(dlsym(RTLD_DEFAULT, "gtk_widget_is_sensitive"));
    if (!isSensitive)
    {
        // If the lookup failed, the test records a failure and answers false, so the callers'
        // expectations fail instead of crashing.
        ADD_FAILURE() << "the toolkit's gtk_widget_is_sensitive is not loaded";
        return false;
    }
    // GetHandle gives the native widget, whose sensitivity the toolkit reports as a nonzero int.
    return isSensitive(window->GetHandle()) != 0;
}

TEST_F(MainFrame, PageControlsAreNotGreyedOut)
{
    CBasePanel* notebook = m_frame->m_basePanel;
    EXPECT_TRUE(TakesInput(notebook->m_valuesPanel->m_importButton));
    // The Export button is the only control expected to be greyed out here. It becomes usable once
    // the project has a value and the pages are reloaded.
    EXPECT_FALSE(TakesInput(notebook->m_valuesPanel->m_exportButton)) << "no values to export yet";
    EXPECT_TRUE(TakesInput(notebook->m_projectPanel->m_projectTab->m_titleText));
    EXPECT_TRUE(TakesInput(notebook->m_projectPanel->m_projectTab->m_chartChoice));
    m_frame->m_project->AddLine("2024-01-01", 5.0);
    notebook->ReloadPages();
    EXPECT_TRUE(TakesInput(notebook->m_valuesPanel->m_exportButton));
    EXPECT_TRUE(TakesInput(notebook->m_valuesPanel->m_importButton));
    // After a rebuild, the new controls must be usable as well, not only the ones built at start.
    notebook->RebuildPages();
    EXPECT_TRUE(TakesInput(notebook->m_valuesPanel->m_importButton));
    EXPECT_TRUE(TakesInput(notebook->m_projectPanel->m_projectTab->m_titleText));
}

// The few toolkit calls that show what it puts on screen; its headers are not
// installed, so they are looked up by name.
template <class Function>
Function ToolkitCall(const char* name)
{
    // This is an EXPECT, not an ASSERT, so a missing symbol is reported and null is returned. Each
    // caller checks the pointers before using them.
    auto function = reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
    EXPECT_NE(function, nullptr) << name;
    return function;
}

// Laid out like the node of GLib's doubly linked list (data, next, prev), so the list the toolkit
// returns can be walked without its headers.
struct ToolkitList
{
    void* data;
    ToolkitList* next;
    ToolkitList* prev;
};

// The toolkit's about dialog on screen, or null.
void* ShownAboutDialog()
{
    const auto aboutType = ToolkitCall<size_t (*)()>("gtk_about_dialog_get_type");
    // The type query is a function pointer too; if it was not found, no window is looked for and
    // null is returned.
    return aboutType ? GtkLookup::Get().ShownWindowOfType(aboutType()) : nullptr;
}

TEST_F(MainFrame, AboutBoxShowsTheProgramsIcon)
{
    Command(ID_ABOUT);
    void* about = nullptr;
    // The dialog may appear only after the event loop has run, so the test polls until it is on
    // screen and keeps the pointer it found.
    ASSERT_TRUE(testsupport::WaitFor([&about] { return (about = ShownAboutDialog()) != nullptr; }));
    const auto logoOf = ToolkitCall<void* (*)(void*)>("gtk_about_dialog_get_logo");
    const auto widthOf = ToolkitCall<int (*)(void*)>("gdk_pixbuf_get_width");
    const auto destroy = ToolkitCall<void (*)(void*)>("gtk_widget_destroy");
    ASSERT_TRUE(logoOf && widthOf && destroy);
    void* logo = logoOf(about);
    // A null logo means the dialog was given no picture.
    EXPECT_NE(logo, nullptr) << "no picture: the toolkit shows its missing-image sign";
    if (logo)
    {
        // The logo must be as wide as the icon the application's about info carries.
        EXPECT_EQ(widthOf(logo), wxGetApp().m_aboutInfo.GetIcon().GetWidth());
    }
    // The dialog is destroyed and awaited until gone, so it does not stay on screen into later
    // tests.
    destroy(about);
    EXPECT_TRUE(testsupport::WaitFor([] { return ShownAboutDialog() == nullptr; }));
}

// Laid out like the toolkit's accelerator key record, so the pointer gtk_accel_group_find returns
// can be read field by field.
struct ToolkitAccelKey
{
    unsigned key;
    unsigned modifiers;
    unsigned flags;
};

// Predicate for gtk_accel_group_find. A nonzero result stops the search at the entry bound to the
// closure being sought.
int IsClosure(ToolkitAccelKey*, void* closure, void* wanted)
{
    return closure == wanted;
}

// The shortcuts the toolkit shows beside a menu item and answers to, as it
// names them ("Ctrl+V").
wxArrayString ToolkitShortcuts(wxMenuItem* item)
{
    const auto closuresOf = ToolkitCall<ToolkitList* (*)(void*)>("gtk_widget_list_accel_closures");
    const auto groupOf = ToolkitCall<void* (*)(void*)>("gtk_accel_group_from_accel_closure");
    const auto find = ToolkitCall<ToolkitAccelKey* (*)(void*, int (*)(ToolkitAccelKey*, void*, void*), void*)>(
        "gtk_accel_group_find");
    const auto label = ToolkitCall<char* (*)(unsigned, unsigned)>("gtk_accelerator_get_label");
    const auto freeList = ToolkitCall<void (*)(ToolkitList*)>("g_list_free");
    const auto freeText = ToolkitCall<void (*)(void*)>("g_free");
    wxArrayString shortcuts;
    // If any symbol was not found, an empty list is returned; ToolkitCall has already reported
    // which one.
    if (!closuresOf || !groupOf || !find || !label || !freeList || !freeText)
        return shortcuts;
    // GetMenuItem gives the native menu item. Its accelerator closures are the keys the toolkit
    // actually answers to and shows.
    ToolkitList* closures = closuresOf(item->GetMenuItem());
    // For each closure, the test finds the group that holds it and the key bound to it, then asks
    // the toolkit for that key's display name.
    for (ToolkitList* closure = closures; closure; closure = closure->next)
        if (ToolkitAccelKey* key = find(groupOf(closure->data), &IsClosure, closure->data))
        {
            char* name = label(key->key, key->modifiers);
            shortcuts.Add(wxString::FromUTF8(name));
            // The name is a new string from the toolkit and is freed with g_free once it has been
            // copied into a wxString.
            freeText(name);
        }
    // g_list_free frees only the list nodes; the closures belong to the widget.
    freeList(closures);
    return shortcuts;
}

// Ctrl+V is View › Insert Values; Edit › Paste shows and takes no key, also
// once the menus were given their texts again.
TEST_F(MainFrame, EditPasteHasNoShortcut)
{
    // The second pass runs after UpdateLabels, so the shortcut checks must still hold once the
    // menu texts have been set again.
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round == 0 ? "as built" : "relabelled");
        // Paste must carry no key at all. Ctrl+V belongs to Insert Values, checked on the next
        // line.
        EXPECT_EQ(wxJoin(ToolkitShortcuts(Item(wxID_PASTE)), ','), "");
        EXPECT_EQ(wxJoin(ToolkitShortcuts(Item(wxID_EDIT)), ','), "Ctrl+V");
        EXPECT_EQ(wxJoin(ToolkitShortcuts(Item(wxID_COPY)), ','), "Ctrl+C") << "Copy keeps its key";
        m_frame->UpdateLabels();
    }
}
}
