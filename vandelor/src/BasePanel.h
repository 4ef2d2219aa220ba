#ifndef VANDELOR_BASEPANEL_H
#define VANDELOR_BASEPANEL_H

#include "GUIFrame.h"

class CEventPanel;
class CInsertValuesPanel;
class CNewProjectPanel;
class CResultPanel;

// The central page notebook: Result, Project, Values and Events. It decides
// what happens when the user moves between pages and finds pages by their
// window names only. A disabled notebook means "pages are being (re)built".
class CBasePanel : public BasePanel
{
public:
    explicit CBasePanel(wxWindow* parent);

    void SelectPage(const wxString& name);
    wxString GetCurrentPageName() const;
    bool IsCurrentPage(const wxWindow* page) const;
    void ReloadPages();
    void ReloadDataPages();
    void RebuildPages();
    // A side pane changed the project: the Project page shows it.
    void FollowProject();
    // Puts the editing pages in place of the stand-ins of a notebook built
    // during start-up; does nothing once they are there.
    void ReplacePlaceholders();

    CInsertValuesPanel* m_valuesPanel;
    CNewProjectPanel* m_projectPanel;
    CEventPanel* m_eventPanel;
    CResultPanel* m_resultPanel;

protected:
    void OnPageChanged(wxAuiNotebookEvent& event) override;
    void OnPageChanging(wxAuiNotebookEvent& event) override;
    void OnPageClose(wxAuiNotebookEvent& event) override;

private:
    void AddEditingPages();
    void AddPagePlaceholders();
    wxString PageName(int position) const;
    void DisableEditItems();
};

#endif
