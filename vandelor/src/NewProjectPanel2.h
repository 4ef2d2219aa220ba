#ifndef VANDELOR_NEWPROJECTPANEL2_H
#define VANDELOR_NEWPROJECTPANEL2_H

#include "GUIFrame.h"

class CProject;

// The "Settings" tab of the Project page: chart font, the seven colours, the
// mark mode and the three show flags.
class CNewProjectPanel2 : public NewProjectPanel2
{
public:
    explicit CNewProjectPanel2(wxWindow* parent);
    ~CNewProjectPanel2() override;

    void LoadFromProject();
    bool StoreToProject();

    CProject* m_project;
    bool m_modified;

private:
    void WriteFields();
};

#endif
