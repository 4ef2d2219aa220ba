#ifndef VANDELOR_VANDELORFRAME_H
#define VANDELOR_VANDELORFRAME_H

#include "FileStamp.h"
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

// The file name with extension of a path; the caller's string stays as it is.
wxString GetFileNameOnly(const wxString& path);

// The main window: owns the one project for its whole life and lays out the
// page notebook, the two side panes and the two tool bars with an AUI manager.
class vandelorFrame : public GUIFrame
{
public:
    explicit vandelorFrame(wxWindow* parent);
    ~vandelorFrame() override;

    // The frame a page or pane belongs to (a floating pane's owner counts),
    // and that frame's project; null outside any frame.
    static vandelorFrame* Holding(const wxWindow* window);
    static CProject* ProjectOf(const wxWindow* window);
    // The folder the file dialogs start in: the documents folder's Vandelor folder.
    static wxString DataFolder();

    // The title is kept as a name; "*" follows the modified flag behind it.
    void SetTitle(const wxString& title) override;
    void SetModified(bool modified);
    // Whether Undo can reload the project: it has a file that still exists.
    bool HasFileToReturnTo() const;
    void EnableEditMenuItem(int id, bool enable);
    CResultPanel* GetResultPanel() const;
    void SyncSettingPanes();
    void ShowMainScreen();
    void ShowProjectPage();
    void ShowValuesPage();
    void ShowEventsPage();
    void PreviewSheet();
    void UpdateRecentMenu();
    void CreateSettingPanes();
    void CreateToolBars();
    void UpdateLabels();

    // Project file commands. Each ends with the project as it was when it
    // cannot go through, so nothing is lost.
    bool QuerySaveChanges();
    void NewProject();
    void OpenProject();
    bool SaveProject();
    void RevertProject();
    // Loads a project file into a fresh project and, only when that
    // succeeded, makes it the frame's project (same object) and refills the
    // pages. Quiet: callers tell the user, with the reason put in why.
    bool LoadProjectFile(const wxString& path, wxString* why = nullptr);
    // The message for a project file that could not be opened.
    static wxString CannotOpenMessage(const wxString& path, const wxString& why);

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
    void OnNewProject(wxCommandEvent& event) override;
    void OnOpenProject(wxCommandEvent& event) override;
    void OnSaveProject(wxCommandEvent& event) override;
    void OnSaveImage(wxCommandEvent& event) override;
    void OnUpdateSaveImage(wxUpdateUIEvent& event) override;
    void OnPreviewSheet(wxCommandEvent& event) override;
    void OnUpdatePreviewSheet(wxUpdateUIEvent& event) override;
    void OnQuit(wxCommandEvent& event) override;
    void OnCopy(wxCommandEvent& event) override;
    void OnCut(wxCommandEvent& event) override;
    void OnPaste(wxCommandEvent& event) override;
    void OnUndo(wxCommandEvent& event) override;
    void OnUpdateUndo(wxUpdateUIEvent& event) override;
    void OnMainScreen(wxCommandEvent& event) override;
    void OnEditProject(wxCommandEvent& event) override;
    void OnInsertValues(wxCommandEvent& event) override;
    void OnInsertEvents(wxCommandEvent& event) override;
    void OnUpdateViewData(wxUpdateUIEvent& event) override;
    void OnViewSettings(wxCommandEvent& event) override;
    void OnUpdateViewSettings(wxUpdateUIEvent& event) override;
    void OnViewFileTools(wxCommandEvent& event) override;
    void OnUpdateViewFileTools(wxUpdateUIEvent& event) override;
    void OnViewEditTools(wxCommandEvent& event) override;
    void OnUpdateViewEditTools(wxUpdateUIEvent& event) override;
    void OnSavePerspective(wxCommandEvent& event) override;
    void OnRestorePerspective(wxCommandEvent& event) override;
    void OnUpdateRestorePerspective(wxUpdateUIEvent& event) override;
    void OnLanguageGerman(wxCommandEvent& event) override;
    void OnUpdateLanguageGerman(wxUpdateUIEvent& event) override;
    void OnLanguageEnglish(wxCommandEvent& event) override;
    void OnUpdateLanguageEnglish(wxUpdateUIEvent& event) override;
    void OnFont(wxCommandEvent& event) override;
    void OnAbout(wxCommandEvent& event) override;

    void OnPaneClose(wxAuiManagerEvent& event);
    void OnToggleToolTexts(wxCommandEvent& event);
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
    void ShowLoadedProject(const wxString& path);
    void KeepDiscardedChanges();
    bool HasOwnFile() const;
    wxString SaveDialogFolder() const;
    bool MayReplaceChangedFile(const wxString& path);
    bool MayDropChangesForUndo();
    wxAuiToolBar* NewToolBar(int id);
    void RebuildToolBars();
    void ToggleToolBar(wxAuiToolBar* toolBar, const wxString& name, const wxString& caption);
    void RelabelToolBars();
    void ApplyPaneCaptions();
    bool IsSettingPaneShown() const;
    void DestroySettingPane(wxWindow* pane);
    void AddSettingPane(wxWindow* pane, const wxString& name, const wxString& caption);
    void SetPaneControlsFromProject();
    template <class Action> void RouteToGridPage(Action action);

    wxString m_titleName;
    // The last save question was answered No: the changes are still in the
    // project until a command replaces it.
    bool m_changesDiscarded;
    // The project's file as this window last loaded or saved it.
    CFileStamp m_fileStamp;

    wxDECLARE_EVENT_TABLE();

    // Data table and context help.
public:
    void ShowContextHelp();

protected:
    void OnViewData(wxCommandEvent& event) override;
    void OnHelp(wxCommandEvent& event) override;
};

#endif
