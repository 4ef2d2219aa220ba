#ifndef VANDELOR_NEWPROJECTPANEL_H
#define VANDELOR_NEWPROJECTPANEL_H

#include "GUIFrame.h"

class CNewProjectPanel1;
class CNewProjectPanel2;

// The Project page: a tab notebook with the project header ("Project") and
// the chart's screen settings ("Settings"). Edits reach the project when the
// page is left (StoreToProject) or when a tab is destroyed.
class CNewProjectPanel : public NewProjectPanel
{
public:
    explicit CNewProjectPanel(wxWindow* parent);

    void LoadFromProject();
    bool StoreToProject();
    // Controls not changed on the page show the project as a side pane left it.
    void FollowProject();

    CNewProjectPanel1* m_projectTab;
    CNewProjectPanel2* m_settingsTab;

private:
    void SetNotebookFonts();
};

#endif
