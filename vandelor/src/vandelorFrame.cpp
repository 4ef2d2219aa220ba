/*
 * The main window: it owns one CProject and lays out a central page panel, two side panes of
 * setting controls and two tool bars under a wxAuiManager, handling menu and tool commands on that
 * project. Windows inside the frame find it and its project through Holding and ProjectOf, and the
 * side panes are refilled from the project by SetPaneControlsFromProject. Every project command
 * runs QuerySaveChanges first, loads into a separate project so a failure leaves the current one,
 * then sets title and main screen; KeepDiscardedChanges puts back the modified mark when the user
 * declined to save but nothing replaced the project. Language, font and tool-text changes rebuild
 * panes and tool bars through UpdateLabels, and saves compare a file stamp before replacing a file
 * changed elsewhere.
 */
#include "vandelorFrame.h"

#include "BasePanel.h"
#include "ButtonPanel.h"
#include "ButtonPanel2.h"
#include "ControlSelection.h"
#include "DataTable.h"
#include "EventPanel.h"
#include "FrameMenuLabels.h"
#include "HelpDialog.h"
#include "InsertValuesPanel.h"
#include "LanguageNumbers.h"
#include "MyChartCtrl.h"
#include "NewProjectPanel.h"
#include "ProjectFont.h"
#include "Project.h"
#include "QuotedText.h"
#include "ResultPanel.h"
#include "WindowSize.h"
#include "vandelorApp.h"

#include <wx/artprov.h>
#include <wx/filedlg.h>
#include <wx/fontdlg.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>
#include <wx/wupdlock.h>

#include <memory>

#include "images/frame/edit_project.xpm"
#include "images/frame/help.xpm"
#include "images/frame/insert_events.xpm"
#include "images/frame/main_screen.xpm"
#include "images/frame/save_image.xpm"

namespace
{
// One row of a tool bar table; label and help are untranslated keys, translated whenever tools are
// added or relabelled, so a language switch needs no second table.
struct ToolSpec
{
    int id;           // wxID_SEPARATOR for a separator
    const char* label;
    const char* help;
    const char* art;  // stock art id, or null for a built-in image
    // Used only when art is null.
    const char* const* xpm;
};

// Rows appear on the bar in this order; separator rows carry no text or image.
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
        // Stock art wins over the XPM image when a row has both.
        const wxBitmap bitmap = tool.art
            ? wxArtProvider::GetBitmap(tool.art, wxART_OTHER)
            : wxBitmap(tool.xpm);
        // Translated in the locale in force when the bar is filled.
        toolBar->AddTool(tool.id, wxGetTranslation(tool.label), bitmap, wxGetTranslation(tool.help));
    }
}

template <size_t N>
void FillToolBar(wxAuiToolBar* toolBar, const ToolSpec (&tools)[N],
                 const wxAuiToolBarItemArray& overflow)
{
    AddTools(toolBar, tools);
    // Fit comes before the overflow items are set and before Realize lays the bar out.
    toolBar->Fit();
    // Nothing goes before the bar's own overflow entries; the toggle item is appended after them.
    toolBar->SetCustomOverflowItems(wxAuiToolBarItemArray(), overflow);
    toolBar->Realize();
}

// A separator and the item whose id the event table sends to OnToggleToolTexts; its label is
// translated on each call, so RelabelTools asks for a fresh array after a language switch.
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

// Tool bars dock only at the left or right edge; top and bottom are refused.
wxAuiPaneInfo ToolBarPane(const wxString& name, const wxString& caption)
{
    return wxAuiPaneInfo().Name(name).Caption(caption).ToolbarPane().Left()
        .LeftDockable(true).RightDockable(true).TopDockable(false).BottomDockable(false);
}

template <size_t N>
void RelabelTools(wxAuiToolBar* toolBar, const ToolSpec (&tools)[N])
{
    // A bar not yet created is skipped.
    if (!toolBar)
        return;
    // Unlike NewToolBar, the window font is set even when it is the toolkit's own.
    toolBar->SetFont(wxGetApp().GetWindowFont());
    for (const ToolSpec& tool : tools)
    {
        if (tool.id == wxID_SEPARATOR)
            continue;
        toolBar->SetToolLabel(tool.id, wxGetTranslation(tool.label));
        toolBar->SetToolShortHelp(tool.id, wxGetTranslation(tool.help));
    }
    // Rebuilt so the overflow item's label follows the new language.
    toolBar->SetCustomOverflowItems(wxAuiToolBarItemArray(), OverflowItems());
    toolBar->Realize();
}

// Where the file dialogs start: the documents folder's Vandelor folder.
wxString ProjectFolder()
{
    // Only a path is built; the folder is not created here.
    return wxStandardPaths::Get().GetDocumentsDir() + wxFILE_SEP_PATH + "Vandelor";
}

// wxFileDialog filter: description, '|', pattern.
const char kFileFilter[] = "vandelor files (*.vdr)|*.vdr";

// The path a save writes: the confirmed one, with ".vdr" added only when
// it has not got that extension already. The model writes the extension in
// lower case, so ".VDR" is given back the way it will be written.
wxString WithProjectExtension(const wxString& path)
{
    // "plan.VDR" matches without case and becomes "plan.vdr"; "plan" becomes "plan.vdr";
    // "plan.txt" becomes "plan.txt.vdr".
    wxFileName name(path);
    if (name.GetExt().IsSameAs("vdr", false))
    {
        name.SetExt("vdr");
        return name.GetFullPath();
    }
    return path + ".vdr";
}

void ShowError(const wxString& message, wxWindow* parent)
{
    wxMessageBox(message, _("Error"), wxOK | wxICON_ERROR, parent);
}

wxString MenuLabelForPath(const wxString& path)
{
    wxString label = path;
    // A single '&' in a menu label marks a mnemonic, so "R&D.vdr" becomes "R&&D.vdr" to show the
    // ampersand itself.
    label.Replace("&", "&&");
    return label;
}
}

wxString GetFileNameOnly(const wxString& path)
{
    // Name and extension without the folder.
    return wxFileName(path).GetFullName();
}

// The recent-file rows must match UpdateRecentMenu, which gives entry k the id ID_RECENT_FILE1 + k
// - 1; the fourth row uses ID_RECENT_FILE4, which that loop also takes as its last id.
wxBEGIN_EVENT_TABLE(vandelorFrame, wxFrame)
    EVT_AUI_PANE_CLOSE(vandelorFrame::OnPaneClose)
    EVT_MENU(ID_TOGGLE_TOOL_TEXTS, vandelorFrame::OnToggleToolTexts)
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

vandelorFrame* vandelorFrame::Holding(const wxWindow* window)
{
    // Starts at the window itself, so a frame passed in finds itself; a null window, or one under
    // no vandelorFrame, gives null.
    for (const wxWindow* w = window; w; w = w->GetParent())
    {
        if (auto* frame = dynamic_cast<vandelorFrame*>(const_cast<wxWindow*>(w)))
            return frame;
    }
    return nullptr;
}

wxString vandelorFrame::DataFolder() { return ProjectFolder(); }

CProject* vandelorFrame::ProjectOf(const wxWindow* window)
{
    vandelorFrame* frame = Holding(window);
    return frame ? frame->m_project : nullptr;
}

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
      m_showSettingPanes(true),
      m_changesDiscarded(false)
{
    // The project exists before the panes are made, because CreateSettingPanes reads it through
    // SetPaneControlsFromProject and ShowProjectFlags.
    m_project = new CProject;
    // The manager must know its window before any pane is added.
    m_auiManager.SetManagedWindow(this);
    m_basePanel = new CBasePanel(this);
    m_auiManager.AddPane(m_basePanel,
                         wxAuiPaneInfo().CenterPane().Name("BasePanel").Caption(_("Base")));
    CreateSettingPanes();
    CreateToolBars();
    // Nothing added to the manager is laid out until Update.
    m_auiManager.Update();
    SetTitle(_("Vandelor - [unnamed]"));
    // Copy, paste, cut and undo items start disabled.
    for (int id : {wxID_COPY, wxID_PASTE, wxID_CUT, wxID_UNDO})
        EnableEditMenuItem(id, false);
    // The application read its recent-file list before it made this frame, so the menu is filled
    // from the settings at once.
    UpdateRecentMenu();
}

vandelorFrame::~vandelorFrame()
{
    // The manager is released only while it still has a window to manage.
    if (m_auiManager.GetManagedWindow())
        m_auiManager.UnInit();
    // The pages write their last edits into the project when they go, so
    // they must go while the project still exists.
    for (wxWindow* page : {static_cast<wxWindow*>(m_basePanel),
                           static_cast<wxWindow*>(m_settingPanel),
                           static_cast<wxWindow*>(m_setting2Panel)})
        delete page;
    // Cleared so no later call through these members reaches deleted panes.
    m_basePanel = nullptr;
    m_settingPanel = nullptr;
    m_setting2Panel = nullptr;
    delete m_project;
    m_project = nullptr;
}

// ---------------------------------------------------------------------------
// Tool bars, side panes and perspective

wxAuiToolBar* vandelorFrame::NewToolBar(int id)
{
    // The overflow button is always there; labels under the images only when the application's
    // m_toolTexts is set.
    long style = wxAUI_TB_OVERFLOW;
    if (wxGetApp().m_toolTexts)
        style |= wxAUI_TB_TEXT;
    wxAuiToolBar* toolBar = new wxAuiToolBar(this, id, wxDefaultPosition, wxDefaultSize, style);
    toolBar->SetToolBitmapSize(wxSize(24, 24));
    // The font is set only when it differs from the toolkit's, since setting that one again would
    // just restyle the bar.
    if (!wxGetApp().IsToolkitWindowFont())
        toolBar->SetFont(wxGetApp().GetWindowFont());
    return toolBar;
}

void vandelorFrame::CreateToolBars()
{
    // One overflow array serves both bars.
    const wxAuiToolBarItemArray overflow = OverflowItems();
    m_fileToolBar = NewToolBar(ID_FILE_TOOLBAR);
    m_editToolBar = NewToolBar(ID_EDIT_TOOLBAR);

    FillToolBar(m_fileToolBar, kFileTools, overflow);
    FillToolBar(m_editToolBar, kEditTools, overflow);

    // The pane names tool1 and tool2 are the ones ToggleToolBar and ApplyPaneCaptions look up.
    m_auiManager.AddPane(m_fileToolBar, ToolBarPane("tool1", _("File Tools")));
    m_auiManager.AddPane(m_editToolBar, ToolBarPane("tool2", _("Edit Tools")));
}

void vandelorFrame::RelabelToolBars()
{
    RelabelTools(m_fileToolBar, kFileTools);
    RelabelTools(m_editToolBar, kEditTools);
    // Longer or shorter labels change what the docked tool bars need.
    for (wxAuiToolBar* toolBar : {m_fileToolBar, m_editToolBar})
    {
        // The toolBar test guards the GetBestSize call, since a bar may not exist.
        wxAuiPaneInfo& pane = m_auiManager.GetPane(toolBar);
        if (toolBar && pane.IsOk())
            pane.BestSize(toolBar->GetBestSize());
    }
}

void vandelorFrame::DestroySettingPane(wxWindow* pane)
{
    if (!pane)
        return;
    // Detached first, so the manager keeps no pane for a window being destroyed.
    m_auiManager.DetachPane(pane);
    pane->Destroy();
}

void vandelorFrame::AddSettingPane(wxWindow* pane, const wxString& name, const wxString& caption)
{
    // Width held between 200 and 300 pixels; visibility comes from m_showSettingPanes, so both
    // panes are shown or hidden together.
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
    // New controls start at their layout's values, not the project's.
    SetPaneControlsFromProject();
    // The flags are shown only after the controls above have been set from the project.
    m_settingPanel->ShowProjectFlags(*m_project);
}

bool vandelorFrame::IsSettingPaneShown() const
{
    // False before the panes exist; only the first pane is consulted, since both share one
    // visibility.
    if (!m_settingPanel)
        return false;
    // GetPane is not const, though it changes nothing.
    return const_cast<wxAuiManager&>(m_auiManager).GetPane(m_settingPanel).IsShown();
}

// Pane captions are part of a saved layout: after loading one, and after a
// language switch, they are given in the language now in force.
void vandelorFrame::ApplyPaneCaptions()
{
    // Names must match those given to AddPane; captions are untranslated keys.
    const struct
    {
        const char* name;
        const char* caption;
    } panes[] = {{"BasePanel", wxTRANSLATE("Base")},
                 {"SettingPanel", wxTRANSLATE("Settings")},
                 {"Setting2Panel", wxTRANSLATE("View")},
                 {"tool1", wxTRANSLATE("File Tools")},
                 {"tool2", wxTRANSLATE("Edit Tools")}};
    for (const auto& pane : panes)
    {
        wxAuiPaneInfo& info = m_auiManager.GetPane(pane.name);
        // A name with no pane in the manager gives a pane info that is not IsOk and is skipped.
        if (info.IsOk())
            info.Caption(wxGetTranslation(pane.caption));
    }
}

void vandelorFrame::OnViewSettings(wxCommandEvent& event)
{
    event.Skip();
    // From what the user sees: a pane closed with its own button comes back
    // with one click.
    m_showSettingPanes = !IsSettingPaneShown();
    // Rebuilt rather than just shown or hidden, so each pane returns at its default left dock with
    // controls taken from the project.
    CreateSettingPanes();
    m_auiManager.Update();
}

void vandelorFrame::ToggleToolBar(wxAuiToolBar* toolBar, const wxString& name, const wxString& caption)
{
    if (!toolBar)
        return;
    wxAuiPaneInfo& pane = m_auiManager.GetPane(toolBar);
    // Hiding keeps the bar and its place; showing adds it anew as a left-docked pane.
    if (pane.IsOk() && pane.IsShown())
        pane.Hide();
    else
    {
        // Back docked at the left, wherever it was before.
        if (pane.IsOk())
            m_auiManager.DetachPane(toolBar);
        // A fresh pane info, so name and caption must be given again.
        m_auiManager.AddPane(toolBar, ToolBarPane(name, caption));
    }
    m_auiManager.Update();
}

void vandelorFrame::OnViewFileTools(wxCommandEvent& event)
{
    event.Skip();
    ToggleToolBar(m_fileToolBar, "tool1", _("File Tools"));
}

void vandelorFrame::OnViewEditTools(wxCommandEvent& event)
{
    event.Skip();
    ToggleToolBar(m_editToolBar, "tool2", _("Edit Tools"));
}

void vandelorFrame::OnSavePerspective(wxCommandEvent&)
{
    // Kept in the application, which writes it to the settings at exit.
    wxGetApp().m_perspective = m_auiManager.SavePerspective();
}

void vandelorFrame::OnRestorePerspective(wxCommandEvent&)
{
    // Loaded without an update, so captions can be set in the current language before a single
    // Update.
    m_auiManager.LoadPerspective(wxGetApp().m_perspective, false);
    ApplyPaneCaptions();
    m_auiManager.Update();
}

void vandelorFrame::OnToggleToolTexts(wxCommandEvent&)
{
    // The item sits in a tool bar's overflow menu: that tool bar must not be
    // destroyed while it is still handling the click.
    CallAfter(&vandelorFrame::RebuildToolBars);
}

void vandelorFrame::RebuildToolBars()
{
    // Frozen and hidden so the rebuild shows no half-built bars.
    Freeze();
    Hide();
    // Flipped before CreateToolBars, because NewToolBar reads the flag to choose the text style.
    wxGetApp().m_toolTexts = !wxGetApp().m_toolTexts;
    for (wxAuiToolBar** toolBar : {&m_fileToolBar, &m_editToolBar})
    {
        if (!*toolBar)
            continue;
        // Detached before destroying, then nulled, so CreateToolBars starts without old bars.
        m_auiManager.DetachPane(*toolBar);
        (*toolBar)->Destroy();
        *toolBar = nullptr;
    }
    CreateToolBars();
    // Labels, panes and pages are remade in the language and font in force.
    UpdateLabels();
    Thaw();
    Show();
    // Windows refilled while the frame was hidden (the chart) are not
    // repainted by showing it again.
    Refresh();
}

void vandelorFrame::OnPaneClose(wxAuiManagerEvent& event)
{
    // Skipped on so the manager still closes the pane.
    event.Skip();
    m_auiManager.Update();
    // In this file m_viewDataEnabled only ever turns from false to true: a pane close, a resize,
    // the main screen or a refused query enables the data table command for good.
    m_viewDataEnabled = true;
}

void vandelorFrame::OnUpdateViewSettings(wxUpdateUIEvent& event)
{
    event.Check(IsSettingPaneShown());
}

void vandelorFrame::OnUpdateViewFileTools(wxUpdateUIEvent& event)
{
    // Checked from the bar window's own visibility, false when it does not exist.
    event.Check(m_fileToolBar && m_fileToolBar->IsShown());
}

void vandelorFrame::OnUpdateViewEditTools(wxUpdateUIEvent& event)
{
    event.Check(m_editToolBar && m_editToolBar->IsShown());
}

void vandelorFrame::OnUpdateRestorePerspective(wxUpdateUIEvent& event)
{
    // Restore stays disabled until a layout has been saved or read from the settings.
    event.Enable(!wxGetApp().m_perspective.empty());
}

// ---------------------------------------------------------------------------
// Language, labels, font, about

void vandelorFrame::UpdateLabels()
{
    // The locker holds repaints until the function returns, so the whole relabelling shows at
    // once.
    wxWindowUpdateLocker noUpdates(this);
    // The result page is recomputed and selected before the panes and pages are rebuilt.
    ShowMainScreen();
    RelabelToolBars();
    FrameMenuLabels::Relabel(*this);
    // Panes are remade so their controls are built in the new language and font.
    CreateSettingPanes();
    // After the panes are added again, so all five captions are set.
    ApplyPaneCaptions();
    m_auiManager.Update();
    m_basePanel->RebuildPages();
}

void vandelorFrame::OnLanguageGerman(wxCommandEvent&)
{
    wxGetApp().SwitchLanguage(LanguageNumbers::kStoredGerman);
    UpdateLabels();
}

void vandelorFrame::OnLanguageEnglish(wxCommandEvent&)
{
    wxGetApp().SwitchLanguage(LanguageNumbers::kStoredEnglish);
    UpdateLabels();
}

void vandelorFrame::OnUpdateLanguageGerman(wxUpdateUIEvent& event)
{
    // Any language number that is not German checks English.
    event.Check(LanguageNumbers::IsGerman(wxGetApp().m_language));
}

void vandelorFrame::OnUpdateLanguageEnglish(wxUpdateUIEvent& event)
{
    event.Check(!LanguageNumbers::IsGerman(wxGetApp().m_language));
}

void vandelorFrame::OnFont(wxCommandEvent&)
{
    wxFontData data;
    // The dialog starts at the font the windows now use.
    data.SetInitialFont(wxGetApp().GetWindowFont());
    wxFontDialog dialog(this, data);
    if (dialog.ShowModal() != wxID_OK)
        return;
    wxBusyCursor busy;
    // Stored as the native description text; GetWindowFont falls back to the normal font when it
    // does not make a usable font.
    wxGetApp().m_userFont = dialog.GetFontData().GetChosenFont().GetNativeFontInfoDesc();
    UpdateLabels();
}

void vandelorFrame::OnAbout(wxCommandEvent&)
{
    wxAboutBox(wxGetApp().m_aboutInfo);
}

// ---------------------------------------------------------------------------
// Services for pages, panes and the model

void vandelorFrame::SetTitle(const wxString& title)
{
    // The title is kept without the star, so SetModified can add or drop it: "Vandelor - [a.vdr]"
    // shows as "Vandelor - [a.vdr]*" while modified.
    m_titleName = title;
    GUIFrame::SetTitle(m_modified ? title + "*" : title);
}

void vandelorFrame::SetModified(bool modified)
{
    // An unchanged flag touches nothing.
    if (modified == m_modified)
        return;
    m_modified = modified;
    // A frame not yet shown keeps its title; only the flag changes.
    if (IsShown())
        SetTitle(m_titleName);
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
    // Both panes must exist; before CreateSettingPanes there is nothing to set.
    if (!m_settingPanel || !m_setting2Panel)
        return;
    // Trend range and forecast length come from TrendVal and TrendLen; Update repaints each
    // control at once.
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
    // Pane controls are set before the locker, then the project is recomputed, the chart refreshed
    // and the result page picked.
    SetPaneControlsFromProject();
    wxWindowUpdateLocker noUpdates(this);
    m_project->MarkTrendRange();
    m_project->Calculate();
    m_viewDataEnabled = true;
    CProject::RefreshResultView();
    // Pages are selected by their class name as text.
    m_basePanel->SelectPage("CResultPanel");
}

void vandelorFrame::ShowProjectPage() { m_basePanel->SelectPage("CNewProjectPanel"); }
void vandelorFrame::ShowValuesPage() { m_basePanel->SelectPage("CInsertValuesPanel"); }
void vandelorFrame::ShowEventsPage() { m_basePanel->SelectPage("CEventPanel"); }

void vandelorFrame::OnMainScreen(wxCommandEvent&) { ShowMainScreen(); }
void vandelorFrame::OnEditProject(wxCommandEvent&) { ShowProjectPage(); }
void vandelorFrame::OnInsertValues(wxCommandEvent&) { ShowValuesPage(); }
void vandelorFrame::OnInsertEvents(wxCommandEvent&) { ShowEventsPage(); }

void vandelorFrame::OnSaveImage(wxCommandEvent&)
{
    // Nothing happens while the base panel or its result page is missing.
    if (CResultPanel* result = GetResultPanel())
        result->m_chart->SaveBitmap();
}

void vandelorFrame::PreviewSheet()
{
    if (CResultPanel* result = GetResultPanel())
        result->m_chart->PreviewChart();
}

void vandelorFrame::OnPreviewSheet(wxCommandEvent&) { PreviewSheet(); }
// Both chart commands are always available.
void vandelorFrame::OnUpdateSaveImage(wxUpdateUIEvent&) {}
void vandelorFrame::OnUpdatePreviewSheet(wxUpdateUIEvent&) {}

template <class Action>
void vandelorFrame::RouteToGridPage(Action action)
{
    // Copy, cut and paste reach only the values and events pages; on any other page the command
    // does nothing. The generic lambda lets one action call the same-named method on both page
    // classes.
    const wxString page = m_basePanel->GetCurrentPageName();
    if (page == "CInsertValuesPanel")
        action(*m_basePanel->m_valuesPanel);
    else if (page == "CEventPanel")
        action(*m_basePanel->m_eventPanel);
}

void vandelorFrame::OnCopy(wxCommandEvent&)
{
    RouteToGridPage([](auto& page) { page.CopySelection(); });
}

void vandelorFrame::OnCut(wxCommandEvent&)
{
    RouteToGridPage([](auto& page) { page.CutSelection(); });
}

void vandelorFrame::OnPaste(wxCommandEvent&)
{
    RouteToGridPage([](auto& page) { page.PasteFromClipboard(); });
}

void vandelorFrame::OnUpdateViewData(wxUpdateUIEvent& event)
{
    event.Enable(m_viewDataEnabled);
}

// ---------------------------------------------------------------------------
// Project file commands

bool vandelorFrame::QuerySaveChanges()
{
    // Reset on every call, so KeepDiscardedChanges acts only on a No given in this query.
    m_changesDiscarded = false;
    // Edits on the Project page reach the project only when it is stored.
    if (m_basePanel->GetCurrentPageName() == "CNewProjectPanel")
        m_basePanel->m_projectPanel->StoreToProject();
    // Tested only after the Project page's edits were stored.
    if (!m_modified)
        return true;
    const int answer = wxMessageBox(_("Save Project") + " \"" + QuotedText::Brief(m_project->Title) + "\"?",
                                    _("Question"), wxYES_NO | wxCANCEL | wxICON_QUESTION, nullptr);
    // A Yes whose save is cancelled or fails falls past the No test into the refusal path below.
    if (answer == wxYES && SaveProject())
        return true;
    if (answer == wxNO)
    {
        // No clears the mark so the caller may go on; m_changesDiscarded remembers it in case
        // nothing replaces the project.
        SetModified(false);
        m_changesDiscarded = true;
        return true;
    }
    // Cancel, or a save that was cancelled or failed: nothing is dropped.
    m_viewDataEnabled = true;
    ShowMainScreen();
    return false;
}

// The user said No to saving, but then nothing replaced the project: the
// changes are still there and stay marked.
void vandelorFrame::KeepDiscardedChanges()
{
    if (m_changesDiscarded)
        SetModified(true);
    m_changesDiscarded = false;
}

bool vandelorFrame::LoadProjectFile(const wxString& path, wxString* why)
{
    // Loaded aside, so that a file that fails leaves the project as it was;
    // the model leaves the pages alone then, and they are filled once below.
    CProject loaded;
    wxString reason;
    bool ok;
    {
        // The framework's own file and XML messages would come on top of ours.
        wxLogNull quiet;
        // The copy is loaded silently; reason carries the model's explanation on failure.
        ok = loaded.Load(path, reason);
    }
    if (!ok)
    {
        if (why)
            *why = reason;
        return false;
    }
    // Path and title are set on the copy, before it replaces the project.
    loaded.FileName = path;
    // The title the user gave is kept; a project without one goes by its file.
    if (loaded.Title.empty())
        loaded.Title = GetFileNameOnly(path);
    ProjectFont::ReplaceUnusable(loaded);
    *m_project = loaded;
    // The stamp taken here is what MayReplaceChangedFile later compares against.
    m_fileStamp = CFileStamp::Of(path);
    // Pages are refilled once, from the project now in place.
    m_basePanel->ReloadPages();
    SetModified(false);
    return true;
}

wxString vandelorFrame::CannotOpenMessage(const wxString& path, const wxString& why)
{
    // Gives "The project "x" could not be opened." with the reason on the line below.
    return wxString::Format(_("The project \"%s\" could not be opened."), QuotedText::BriefPath(path)) + "\n" + why;
}

// Title and main screen for a project just loaded from path.
void vandelorFrame::ShowLoadedProject(const wxString& path)
{
    SetTitle(_("Vandelor - [") + GetFileNameOnly(path) + "]");
    ShowMainScreen();
}

void vandelorFrame::NewProject()
{
    if (!QuerySaveChanges())
        return;
    wxWindowUpdateLocker noUpdates(this);
    m_project->SetDefaults();
    // An empty stamp: a new project has no file of its own to compare.
    m_fileStamp = CFileStamp();
    SetModified(false);
    // The project was replaced, so a No given in the query no longer needs undoing.
    m_changesDiscarded = false;
    if (m_settingPanel)
        m_settingPanel->ShowProjectFlags(*m_project);
    SetPaneControlsFromProject();
    CProject::RefreshResultView();
    m_basePanel->ReloadPages();
    SetTitle("Vandelor - [noname.vdr]");
    // A new project opens on the Project page rather than the result.
    m_basePanel->SelectPage("CNewProjectPanel");
}

void vandelorFrame::OpenProject()
{
    if (!QuerySaveChanges())
        return;
    // Starts in the data folder with "*.vdr" as name; the file must exist.
    wxFileDialog dialog(this, _("load vandelor file"), ProjectFolder(), "*.vdr", kFileFilter,
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK)
    {
        // Cancelled after a No: the project is still there, so its changes are marked again.
        KeepDiscardedChanges();
        return;
    }
    const wxString path = dialog.GetPath();
    bool loaded;
    wxString why;
    {
        // The locker's scope ends before the error box, so the window repaints first.
        wxWindowUpdateLocker noUpdates(this);
        loaded = LoadProjectFile(path, &why);
        if (loaded)
            ShowLoadedProject(path);
    }
    if (loaded)
        return;
    KeepDiscardedChanges();
    ShowError(CannotOpenMessage(path, why), this);
}

// A project that was opened or saved has a file of its own; a new one has
// the default name, which names no file.
bool vandelorFrame::HasOwnFile() const
{
    // The default name counts as no file, so Save offers the data folder for a new project.
    return !m_project->FileName.empty() && m_project->FileName != CProject::DefaultFileName();
}

// Where Save starts: beside the project's own file, so that confirming the
// offered name writes that file; a new project in the data folder.
wxString vandelorFrame::SaveDialogFolder() const
{
    if (HasOwnFile())
    {
        const wxString folder = wxFileName(m_project->FileName).GetPath();
        if (wxFileName::DirExists(folder))
            return folder;
    }
    return ProjectFolder();
}

// Another window or program saved the project's file since this window
// loaded or saved it: replacing it loses that save, so the user decides.
// No leaves the project unsaved, and so marked.
bool vandelorFrame::MayReplaceChangedFile(const wxString& path)
{
    // The same file may be written differently, so the text comparison is backed by SameFile.
    const bool ownFile = path == m_project->FileName || CFileStamp::SameFile(path, m_project->FileName);
    // Another file, or the same one unchanged since loaded or saved, is replaced without asking.
    if (!ownFile || !m_fileStamp.ChangedAt(path))
        return true;
    const wxString question = wxString::Format(
        _("The file \"%s\" was changed by another program or window since it was opened or saved here.\n"
          "Do you want to replace it?"),
        QuotedText::BriefPath(path));
    if (wxMessageBox(question, _("Question"), wxYES_NO | wxICON_QUESTION, this) == wxYES)
        return true;
    SetModified(true);
    return false;
}

bool vandelorFrame::SaveProject()
{
    // Panes and chart are brought up to date before the dialog.
    ShowMainScreen();
    // Offers the project's own file name; a project without one offers an empty name.
    wxFileDialog dialog(this, _("Save vandelor file"), SaveDialogFolder(),
                        GetFileNameOnly(m_project->FileName), kFileFilter,
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    const wxString confirmed = dialog.GetPath();
    const wxString path = WithProjectExtension(confirmed);
    // The dialog asked about the name it showed, not about the one written.
    if (path != confirmed && wxFileName::FileExists(path)
        && wxMessageBox(wxString::Format(_("The file \"%s\" already exists.\nDo you want to replace it?"),
                                         QuotedText::BriefPath(path)),
                        _("Question"), wxYES_NO | wxICON_QUESTION, this) != wxYES)
        return false;
    // Asked only after the extension question, for the exact path to be written.
    if (!MayReplaceChangedFile(path))
        return false;

    // The model records the path before it writes; a failed write must not stay in the list.
    const wxArrayString recentBefore = wxGetApp().m_recentFiles;
    bool saved;
    wxString why;
    {
        wxLogNull quiet;
        saved = m_project->Save(path, why);
    }
    if (!saved)
    {
        // The list taken before the save is put back, dropping any path the model recorded.
        wxGetApp().RestoreRecentFiles(recentBefore);
        ShowError(wxString::Format(_("The project could not be saved as \"%s\"."), QuotedText::BriefPath(path)) +
                      "\n" + why,
                  this);
        return false;
    }
    // Path and stamp change only after a successful write; the new stamp keeps the next save from
    // asking about this one.
    m_project->FileName = path;
    m_fileStamp = CFileStamp::Of(path);
    // Once saved, a No given earlier no longer matters.
    m_changesDiscarded = false;
    SetModified(false);
    SetTitle(_("Vandelor - [") + GetFileNameOnly(path) + "]");
    return true;
}

bool vandelorFrame::HasFileToReturnTo() const
{
    // Falls back to the title when no file name is set, the same rule RevertProject uses to pick
    // the file.
    const wxString& path = m_project->FileName.empty() ? m_project->Title : m_project->FileName;
    return wxFileName::FileExists(path);
}

// Undo drops every change since the last save at once: the user says so first.
bool vandelorFrame::MayDropChangesForUndo()
{
    // An unmodified project reloads without asking.
    if (!m_modified)
        return true;
    const wxString question = wxString::Format(
        _("Undo all changes to \"%s\" and reload it from its file?"), QuotedText::Brief(m_project->Title));
    return wxMessageBox(question, _("Question"), wxYES_NO | wxICON_QUESTION, this) == wxYES;
}

void vandelorFrame::RevertProject()
{
    if (!MayDropChangesForUndo())
        return;
    const wxString path = m_project->FileName.empty() ? m_project->Title : m_project->FileName;
    wxString why;
    // On success the pages are refilled and the mark cleared; on failure the project stays as it
    // was.
    if (!LoadProjectFile(path, &why))
    {
        ShowError(wxString::Format(_("The project could not be reloaded from \"%s\"."),
                                   QuotedText::BriefPath(path)) +
                      "\n" + why,
                  this);
        return;
    }
    m_changesDiscarded = false;
    // Undo stays on the current page, but the chart and the side panes show
    // the project as stored, recomputed.
    m_project->MarkTrendRange();
    m_project->Calculate();
    // The panes show the reloaded flags and controls, and the chart is refreshed.
    m_settingPanel->ShowProjectFlags(*m_project);
    SyncSettingPanes();
}

void vandelorFrame::OnNewProject(wxCommandEvent&) { NewProject(); }
void vandelorFrame::OnOpenProject(wxCommandEvent&) { OpenProject(); }
void vandelorFrame::OnSaveProject(wxCommandEvent&) { SaveProject(); }
void vandelorFrame::OnUndo(wxCommandEvent&) { RevertProject(); }

void vandelorFrame::OnUpdateUndo(wxUpdateUIEvent& event)
{
    // Undo is offered only with changes and a file on disk to reload.
    event.Enable(m_modified && HasFileToReturnTo());
}

void vandelorFrame::UpdateRecentMenu()
{
    // Old entries go first, so repeated calls do not stack.
    for (int id = ID_RECENT_FILE1; id <= ID_RECENT_FILE4; ++id)
        if (m_fileMenu->FindItem(id))
            m_fileMenu->Destroy(id);
    const wxArrayString& recentFiles = wxGetApp().m_recentFiles;
    // Entries take positions 7 to 10 of the File menu, entry k (from 1) with id ID_RECENT_FILE1 +
    // k - 1, so the k-th handler opens index k - 1; a list of two fills only 7 and 8.
    for (size_t k = 1; k <= 4 && k <= recentFiles.size(); ++k)
        m_fileMenu->Insert(6 + k, ID_RECENT_FILE1 + static_cast<int>(k) - 1,
                           MenuLabelForPath(recentFiles[k - 1]), wxString());
}

void vandelorFrame::OpenRecent(size_t index)
{
    // The index is checked first, so an entry beyond the list asks nothing.
    if (index >= wxGetApp().m_recentFiles.size() || !QuerySaveChanges())
        return;
    // Held by value, since RemoveRecentFile below changes the list it came from.
    const wxString path = wxGetApp().m_recentFiles[index];
    bool loaded;
    wxString why;
    {
        wxBusyCursor busy;
        wxWindowUpdateLocker noUpdates(this);
        loaded = LoadProjectFile(path, &why);
        if (loaded)
            ShowLoadedProject(path);
    }
    if (loaded)
        return;
    KeepDiscardedChanges();
    // The reason, then the offer to drop the entry that failed.
    const wxString question = CannotOpenMessage(path, why) + "\n\n" + _("Remove it from the list of recent files?");
    if (wxMessageBox(question, _("Question"), wxYES_NO | wxICON_QUESTION, this) == wxYES)
        wxGetApp().RemoveRecentFile(path);
}

void vandelorFrame::OnOpenRecent1(wxCommandEvent&) { OpenRecent(0); }
void vandelorFrame::OnOpenRecent2(wxCommandEvent&) { OpenRecent(1); }
void vandelorFrame::OnOpenRecent3(wxCommandEvent&) { OpenRecent(2); }
void vandelorFrame::OnOpenRecent4(wxCommandEvent&) { OpenRecent(3); }

void vandelorFrame::OnClose(wxCloseEvent& event)
{
    // A forced close cannot be stopped, so there is nothing to ask.
    if (event.CanVeto() && !QuerySaveChanges())
    {
        event.Veto();
        return;
    }
    // The size goes to the application, which writes it to the settings at exit.
    wxGetApp().m_sizeWindow = WindowSize::Format(GetSize());
    // The manager lets go of the frame before the frame is destroyed.
    m_auiManager.UnInit();
    Destroy();
}

void vandelorFrame::OnQuit(wxCommandEvent&)
{
    // Close sends a close event, so quitting goes through OnClose and its save query.
    Close();
}

void vandelorFrame::OnSize(wxSizeEvent& event)
{
    m_viewDataEnabled = true;
    event.Skip();
}

// These handlers pass the events on unchanged.
void vandelorFrame::OnIdle(wxIdleEvent& event) { event.Skip(); }
void vandelorFrame::OnFileToolsBeginDrag(wxAuiToolBarEvent& event) { event.Skip(); }
void vandelorFrame::OnFileToolsDropDown(wxAuiToolBarEvent& event) { event.Skip(); }
void vandelorFrame::OnEditToolsBeginDrag(wxAuiToolBarEvent& event) { event.Skip(); }
void vandelorFrame::OnEditToolsDropDown(wxAuiToolBarEvent& event) { event.Skip(); }

// ---------------------------------------------------------------------------
// Data table and context help

void vandelorFrame::OnViewData(wxCommandEvent&)
{
    const CProject& project = *m_project;
    std::unique_ptr<CHelpDialog> table;
    {
        wxBusyCursor busy;
        // The busy cursor lasts only while the table is built.
        table = std::make_unique<CHelpDialog>(this, CDataTable::Build(project));
    }
    // The project is captured by reference; the dialog is modal and lives within this function, so
    // the project outlives every page request.
    table->SetMemoryPages([&project](const wxString& href, wxString& text) {
        return CDataTable::LinkedPage(project, href, text);
    });
    table->ShowModal();
}

void vandelorFrame::OnHelp(wxCommandEvent&)
{
    ShowContextHelp();
}

void vandelorFrame::ShowContextHelp()
{
    // Without a base panel an empty page name is passed.
    const wxString page = m_basePanel ? m_basePanel->GetCurrentPageName() : wxString();
    CHelpDialog::ShowContextHelp(this, page, wxGetApp().m_language, wxGetApp().m_programDir);
}
