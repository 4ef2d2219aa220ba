#ifndef VANDELOR_VANDELORFRAME_H
#define VANDELOR_VANDELORFRAME_H

#include "GUIFrame.h"

#include <wx/aui/aui.h>
#include <wx/aui/auibar.h>

class CBasePanel;
class CButtonPanel;
class CButtonPanel2;
class CProject;
class CResultPanel;

// Fixed ids of the main frame's tool bars, recent-file items and tool-text item.
enum FrameId
{
    ID_FILE_TOOLBAR = 9869,
    ID_EDIT_TOOLBAR = 9870,
    ID_RECENT_FILE1 = 9871,
    ID_RECENT_FILE4 = 9874,
    ID_TOGGLE_TOOL_TEXTS = 9875
};

// Reduces a path in place to its file name with extension and returns it.
wxString GetFileNameOnly(wxString& path);

// The main window: owns the one project for its whole life and lays out the
// page notebook, the two side panes and the two tool bars with an AUI manager.
class vandelorFrame : public GUIFrame
{
public:
    explicit vandelorFrame(wxWindow* parent);
    ~vandelorFrame() override;

    void SetModified(bool modified);
    void EnableEditMenuItem(int id, bool enable);
    CResultPanel* GetResultPanel() const;
    void SyncSettingPanes();
    void ShowMainScreen();
    void UpdateRecentMenu();
    void CreateSettingPanes();
    void CreateToolBars();

    CButtonPanel* m_settingPanel;
    CButtonPanel2* m_setting2Panel;
    CBasePanel* m_basePanel;
    CProject* m_project;
    bool m_viewDataEnabled;
    wxAuiManager m_auiManager;
    wxAuiToolBar* m_fileToolBar;
    wxAuiToolBar* m_editToolBar;
    bool m_modified;
    bool m_showSettingPanes;

protected:
    void OnClose(wxCloseEvent& event) override;
    void OnSize(wxSizeEvent& event) override;
    void OnQuit(wxCommandEvent& event) override;
    void OnUpdateUndo(wxUpdateUIEvent& event) override;
    void OnUpdateViewData(wxUpdateUIEvent& event) override;
    void OnUpdateViewSettings(wxUpdateUIEvent& event) override;
    void OnUpdateViewFileTools(wxUpdateUIEvent& event) override;
    void OnUpdateViewEditTools(wxUpdateUIEvent& event) override;
    void OnUpdateRestorePerspective(wxUpdateUIEvent& event) override;
    void OnUpdateLanguageGerman(wxUpdateUIEvent& event) override;
    void OnUpdateLanguageEnglish(wxUpdateUIEvent& event) override;

    void OnPaneClose(wxAuiManagerEvent& event);
    void OnIdle(wxIdleEvent& event);
    void OnFileToolsBeginDrag(wxAuiToolBarEvent& event);
    void OnFileToolsDropDown(wxAuiToolBarEvent& event);
    void OnEditToolsBeginDrag(wxAuiToolBarEvent& event);
    void OnEditToolsDropDown(wxAuiToolBarEvent& event);
    void OnOpenRecent1(wxCommandEvent& event);
    void OnOpenRecent2(wxCommandEvent& event);
    void OnOpenRecent3(wxCommandEvent& event);
    void OnOpenRecent4(wxCommandEvent& event);

private:
    void OpenRecent(size_t index);
    wxAuiToolBar* NewToolBar(int id);
    void DestroySettingPane(wxWindow* pane);
    void AddSettingPane(wxWindow* pane, const wxString& name, const wxString& caption);
    void SetPaneControlsFromProject();

    wxDECLARE_EVENT_TABLE();

    // Data table and context help.
public:
    void ShowContextHelp();

protected:
    void OnViewData(wxCommandEvent& event) override;
    void OnHelp(wxCommandEvent& event) override;
};

#endif
