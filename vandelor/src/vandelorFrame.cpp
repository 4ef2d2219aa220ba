#include "vandelorFrame.h"

#include "BasePanel.h"
#include "ButtonPanel.h"
#include "ButtonPanel2.h"
#include "ControlSelection.h"
#include "DataTable.h"
#include "HelpDialog.h"
#include "LanguageNumbers.h"
#include "Project.h"
#include "ResultPanel.h"
#include "WindowSize.h"
#include "vandelorApp.h"

#include <wx/artprov.h>
#include <wx/filename.h>
#include <wx/utils.h>
#include <wx/wupdlock.h>

#include "images/frame/edit_project.xpm"
#include "images/frame/help.xpm"
#include "images/frame/insert_events.xpm"
#include "images/frame/main_screen.xpm"
#include "images/frame/save_image.xpm"

namespace
{
struct ToolSpec
{
    int id;           // wxID_SEPARATOR for a separator
    const char* label;
    const char* help;
    const char* art;  // stock art id, or null for a built-in image
    const char* const* xpm;
};

const ToolSpec kFileTools[] = {
    {ID_QUIT, wxTRANSLATE("Quit"), wxTRANSLATE("Quit the application"), wxART_QUIT, nullptr},
    {wxID_SEPARATOR, nullptr, nullptr, nullptr, nullptr},
    {wxID_NEW, wxTRANSLATE("New Project"), wxTRANSLATE("Create new forecast sheet"), wxART_NEW, nullptr},
    {wxID_OPEN, wxTRANSLATE("Open Project"), wxTRANSLATE("Open saved forecast sheet"), wxART_FILE_OPEN, nullptr},
    {wxID_SAVE, wxTRANSLATE("Save Project"), wxTRANSLATE("Save current forecast sheet"), wxART_FILE_SAVE_AS, nullptr},
    {wxID_SEPARATOR, nullptr, nullptr, nullptr, nullptr},
    {ID_SAVE_IMAGE, wxTRANSLATE("Save Image"), wxTRANSLATE("Save current forecast sheet as bitmap"), nullptr, save_image_xpm},
    {wxID_PREVIEW, wxTRANSLATE("Print Sheet"), wxTRANSLATE("Print forecast sheet on printer"), wxART_PRINT, nullptr},
    {wxID_SEPARATOR, nullptr, nullptr, nullptr, nullptr},
    {wxID_HELP, wxTRANSLATE("Help"), wxTRANSLATE("Help tp Vandelor Program"), nullptr, help_xpm},
};

const ToolSpec kEditTools[] = {
    {wxID_HOME, wxTRANSLATE("Main Screen"), wxTRANSLATE("View the forecast result on screen"), nullptr, main_screen_xpm},
    {ID_EDIT_PROJECT, wxTRANSLATE("Edit Project"), wxTRANSLATE("Edit forecast header"), nullptr, edit_project_xpm},
    {wxID_EDIT, wxTRANSLATE("Insert Values"), wxTRANSLATE("Insert base values for forecast"), wxART_EDIT, nullptr},
    {ID_INSERT_EVENTS, wxTRANSLATE("Insert Events"), wxTRANSLATE("Insert Events to recalculate forecast"), nullptr, insert_events_xpm},
};

template <size_t N>
void AddTools(wxAuiToolBar* toolBar, const ToolSpec (&tools)[N])
{
    for (const ToolSpec& tool : tools)
    {
        if (tool.id == wxID_SEPARATOR)
        {
            toolBar->AddSeparator();
            continue;
        }
        const wxBitmap bitmap = tool.art
            ? wxArtProvider::GetBitmap(tool.art, wxART_OTHER)
            : wxBitmap(tool.xpm);
        toolBar->AddTool(tool.id, wxGetTranslation(tool.label), bitmap, wxGetTranslation(tool.help));
    }
}

template <size_t N>
void FillToolBar(wxAuiToolBar* toolBar, const ToolSpec (&tools)[N],
                 const wxAuiToolBarItemArray& overflow)
{
    AddTools(toolBar, tools);
    toolBar->Fit();
    toolBar->SetCustomOverflowItems(wxAuiToolBarItemArray(), overflow);
    toolBar->Realize();
}

wxAuiToolBarItemArray OverflowItems()
{
    wxAuiToolBarItem separator;
    separator.SetKind(wxITEM_SEPARATOR);
    wxAuiToolBarItem toggleTexts;
    toggleTexts.SetKind(wxITEM_NORMAL);
    toggleTexts.SetId(ID_TOGGLE_TOOL_TEXTS);
    toggleTexts.SetLabel(_("Buttontext..."));
    wxAuiToolBarItemArray items;
    items.Add(separator);
    items.Add(toggleTexts);
    return items;
}

wxAuiPaneInfo ToolBarPane(const wxString& name, const wxString& caption)
{
    return wxAuiPaneInfo().Name(name).Caption(caption).ToolbarPane().Left()
        .LeftDockable(true).RightDockable(true).TopDockable(false).BottomDockable(false);
}

wxString MenuLabelForPath(const wxString& path)
{
    wxString label = path;
    label.Replace("&", "&&");
    return label;
}
}

wxString GetFileNameOnly(wxString& path)
{
    path = wxFileName(path).GetFullName();
    return path;
}

wxBEGIN_EVENT_TABLE(vandelorFrame, wxFrame)
    EVT_AUI_PANE_CLOSE(vandelorFrame::OnPaneClose)
    EVT_IDLE(vandelorFrame::OnIdle)
    EVT_AUITOOLBAR_BEGIN_DRAG(ID_FILE_TOOLBAR, vandelorFrame::OnFileToolsBeginDrag)
    EVT_AUITOOLBAR_TOOL_DROPDOWN(ID_FILE_TOOLBAR, vandelorFrame::OnFileToolsDropDown)
    EVT_AUITOOLBAR_BEGIN_DRAG(ID_EDIT_TOOLBAR, vandelorFrame::OnEditToolsBeginDrag)
    EVT_AUITOOLBAR_TOOL_DROPDOWN(ID_EDIT_TOOLBAR, vandelorFrame::OnEditToolsDropDown)
    EVT_MENU(ID_RECENT_FILE1, vandelorFrame::OnOpenRecent1)
    EVT_MENU(ID_RECENT_FILE1 + 1, vandelorFrame::OnOpenRecent2)
    EVT_MENU(ID_RECENT_FILE1 + 2, vandelorFrame::OnOpenRecent3)
    EVT_MENU(ID_RECENT_FILE4, vandelorFrame::OnOpenRecent4)
wxEND_EVENT_TABLE()

vandelorFrame::vandelorFrame(wxWindow* parent)
    : GUIFrame(parent, wxID_ANY, _("Vandelor"), wxDefaultPosition, wxSize(481, 466),
               wxDEFAULT_FRAME_STYLE | wxTAB_TRAVERSAL),
      m_settingPanel(nullptr),
      m_setting2Panel(nullptr),
      m_basePanel(nullptr),
      m_project(nullptr),
      m_viewDataEnabled(false),
      m_auiManager(nullptr, wxAUI_MGR_DEFAULT),
      m_fileToolBar(nullptr),
      m_editToolBar(nullptr),
      m_modified(false),
      m_showSettingPanes(true)
{
    m_project = new CProject;
    m_auiManager.SetManagedWindow(this);
    m_basePanel = new CBasePanel(this);
    m_auiManager.AddPane(m_basePanel,
                         wxAuiPaneInfo().CenterPane().Name("BasePanel").Caption(_("Base")));
    CreateSettingPanes();
    CreateToolBars();
    m_auiManager.Update();
    SetTitle(_("Vandelor - [unnamed]"));
    for (int id : {wxID_COPY, wxID_PASTE, wxID_CUT, wxID_UNDO})
        EnableEditMenuItem(id, false);
    UpdateRecentMenu();
}

vandelorFrame::~vandelorFrame()
{
    if (m_auiManager.GetManagedWindow())
        m_auiManager.UnInit();
    // The pages write their last edits into the project when they go, so
    // they must go while the project still exists.
    for (wxWindow* page : {static_cast<wxWindow*>(m_basePanel),
                           static_cast<wxWindow*>(m_settingPanel),
                           static_cast<wxWindow*>(m_setting2Panel)})
        delete page;
    m_basePanel = nullptr;
    m_settingPanel = nullptr;
    m_setting2Panel = nullptr;
    delete m_project;
    m_project = nullptr;
}

wxAuiToolBar* vandelorFrame::NewToolBar(int id)
{
    long style = wxAUI_TB_OVERFLOW;
    if (wxGetApp().m_toolTexts)
        style |= wxAUI_TB_TEXT;
    wxAuiToolBar* toolBar = new wxAuiToolBar(this, id, wxDefaultPosition, wxDefaultSize, style);
    toolBar->SetToolBitmapSize(wxSize(24, 24));
    toolBar->SetFont(wxGetApp().GetWindowFont());
    return toolBar;
}

void vandelorFrame::CreateToolBars()
{
    const wxAuiToolBarItemArray overflow = OverflowItems();
    m_fileToolBar = NewToolBar(ID_FILE_TOOLBAR);
    m_editToolBar = NewToolBar(ID_EDIT_TOOLBAR);

    FillToolBar(m_fileToolBar, kFileTools, overflow);
    FillToolBar(m_editToolBar, kEditTools, overflow);

    m_auiManager.AddPane(m_fileToolBar, ToolBarPane("tool1", _("File Tools")));
    m_auiManager.AddPane(m_editToolBar, ToolBarPane("tool2", _("Edit Tools")));
}

void vandelorFrame::DestroySettingPane(wxWindow* pane)
{
    if (!pane)
        return;
    m_auiManager.DetachPane(pane);
    pane->Destroy();
}

void vandelorFrame::AddSettingPane(wxWindow* pane, const wxString& name, const wxString& caption)
{
    m_auiManager.AddPane(pane, wxAuiPaneInfo().Name(name).Caption(caption).Left()
                                   .MinSize(200, 300).MaxSize(300, 2000)
                                   .Show(m_showSettingPanes));
}

void vandelorFrame::CreateSettingPanes()
{
    // Old panes go whether shown or hidden, so exactly one pane of each name
    // remains and its visibility follows m_showSettingPanes.
    DestroySettingPane(m_settingPanel);
    DestroySettingPane(m_setting2Panel);
    m_settingPanel = new CButtonPanel(this);
    AddSettingPane(m_settingPanel, "SettingPanel", _("Settings"));
    m_setting2Panel = new CButtonPanel2(this);
    AddSettingPane(m_setting2Panel, "Setting2Panel", _("View"));
}

void vandelorFrame::UpdateRecentMenu()
{
    for (int id = ID_RECENT_FILE1; id <= ID_RECENT_FILE4; ++id)
        if (m_fileMenu->FindItem(id))
            m_fileMenu->Destroy(id);
    const wxArrayString& recentFiles = wxGetApp().m_recentFiles;
    for (size_t k = 1; k <= 4 && k <= recentFiles.size(); ++k)
        m_fileMenu->Insert(6 + k, ID_RECENT_FILE1 + static_cast<int>(k) - 1,
                           MenuLabelForPath(recentFiles[k - 1]), wxString());
}

void vandelorFrame::SetModified(bool modified)
{
    if (modified == m_modified)
        return;
    m_modified = modified;
    if (!IsShown())
        return;
    wxString title = GetTitle();
    if (modified && !title.Contains("*"))
        SetTitle(title + "*");
    else if (!modified && title.Contains("*"))
    {
        title.Replace("*", wxString());
        SetTitle(title);
    }
}

void vandelorFrame::EnableEditMenuItem(int id, bool enable)
{
    m_editMenu->Enable(id, enable);
}

CResultPanel* vandelorFrame::GetResultPanel() const
{
    return m_basePanel ? m_basePanel->m_resultPanel : nullptr;
}

void vandelorFrame::SetPaneControlsFromProject()
{
    if (!m_settingPanel || !m_setting2Panel)
        return;
    m_setting2Panel->m_trendRangeSlider->SetValue(m_project->TrendVal);
    m_setting2Panel->m_trendRangeSlider->Update();
    m_setting2Panel->m_forecastLengthSlider->SetValue(m_project->TrendLen);
    m_setting2Panel->m_forecastLengthSlider->Update();
    SelectIfValid(m_settingPanel->m_forecastKindRadio, m_project->TrendKind);
    m_settingPanel->m_forecastKindRadio->Update();
}

void vandelorFrame::SyncSettingPanes()
{
    if (!m_settingPanel)
        return;
    SetPaneControlsFromProject();
    CProject::RefreshResultView();
}

void vandelorFrame::ShowMainScreen()
{
    SetPaneControlsFromProject();
    wxWindowUpdateLocker noUpdates(this);
    m_project->MarkTrendRange();
    m_project->Calculate();
    m_viewDataEnabled = true;
    CProject::RefreshResultView();
    m_basePanel->SelectPage("CResultPanel");
}

void vandelorFrame::OpenRecent(size_t index)
{
    const wxArrayString& recentFiles = wxGetApp().m_recentFiles;
    if (index >= recentFiles.size())
        return;
    wxBusyCursor busy;
    wxWindowUpdateLocker noUpdates(this);
    const wxString path = recentFiles[index];
    m_project->SetDefaults();
    m_project->FileName = path;
    if (m_project->Load(path))
    {
        wxString name = path;
        SetTitle(_("Vandelor - [") + GetFileNameOnly(name) + "]");
    }
    ShowMainScreen();
    m_basePanel->SelectPage("CResultPanel");
    m_project->FileName = path;
}

void vandelorFrame::OnOpenRecent1(wxCommandEvent&) { OpenRecent(0); }
void vandelorFrame::OnOpenRecent2(wxCommandEvent&) { OpenRecent(1); }
void vandelorFrame::OnOpenRecent3(wxCommandEvent&) { OpenRecent(2); }
void vandelorFrame::OnOpenRecent4(wxCommandEvent&) { OpenRecent(3); }

void vandelorFrame::OnClose(wxCloseEvent&)
{
    wxGetApp().m_sizeWindow = WindowSize::Format(GetSize());
    m_auiManager.UnInit();
    Destroy();
}

void vandelorFrame::OnQuit(wxCommandEvent&)
{
    Close();
}

void vandelorFrame::OnSize(wxSizeEvent& event)
{
    m_viewDataEnabled = true;
    event.Skip();
}

void vandelorFrame::OnPaneClose(wxAuiManagerEvent& event)
{
    event.Skip();
    m_auiManager.Update();
    m_viewDataEnabled = true;
}

void vandelorFrame::OnIdle(wxIdleEvent& event) { event.Skip(); }
void vandelorFrame::OnFileToolsBeginDrag(wxAuiToolBarEvent& event) { event.Skip(); }
void vandelorFrame::OnFileToolsDropDown(wxAuiToolBarEvent& event) { event.Skip(); }
void vandelorFrame::OnEditToolsBeginDrag(wxAuiToolBarEvent& event) { event.Skip(); }
void vandelorFrame::OnEditToolsDropDown(wxAuiToolBarEvent& event) { event.Skip(); }

void vandelorFrame::OnUpdateUndo(wxUpdateUIEvent& event)
{
    event.Enable(m_modified);
}

void vandelorFrame::OnUpdateViewData(wxUpdateUIEvent& event)
{
    event.Enable(m_viewDataEnabled);
}

void vandelorFrame::OnUpdateViewSettings(wxUpdateUIEvent& event)
{
    event.Check(m_settingPanel && m_auiManager.GetPane(m_settingPanel).IsShown());
}

void vandelorFrame::OnUpdateViewFileTools(wxUpdateUIEvent& event)
{
    event.Check(m_fileToolBar && m_fileToolBar->IsShown());
}

void vandelorFrame::OnUpdateViewEditTools(wxUpdateUIEvent& event)
{
    event.Check(m_editToolBar && m_editToolBar->IsShown());
}

void vandelorFrame::OnUpdateRestorePerspective(wxUpdateUIEvent& event)
{
    event.Enable(!wxGetApp().m_perspective.empty());
}

void vandelorFrame::OnUpdateLanguageGerman(wxUpdateUIEvent& event)
{
    event.Check(LanguageNumbers::IsGerman(wxGetApp().m_language));
}

void vandelorFrame::OnUpdateLanguageEnglish(wxUpdateUIEvent& event)
{
    event.Check(!LanguageNumbers::IsGerman(wxGetApp().m_language));
}

// ---------------------------------------------------------------------------
// Data table and context help

void vandelorFrame::OnViewData(wxCommandEvent&)
{
    CHelpDialog table(this, CDataTable::Build(*m_project));
    table.ShowModal();
}

void vandelorFrame::OnHelp(wxCommandEvent&)
{
    ShowContextHelp();
}

void vandelorFrame::ShowContextHelp()
{
    const wxString page = m_basePanel ? m_basePanel->GetCurrentPageName() : wxString();
    CHelpDialog::ShowContextHelp(this, page, wxGetApp().m_language, wxGetApp().m_programDir);
}
