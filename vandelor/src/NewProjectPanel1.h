#ifndef VANDELOR_NEWPROJECTPANEL1_H
#define VANDELOR_NEWPROJECTPANEL1_H

#include "GUIFrame.h"

class CProject;

// The "Project" tab of the Project page: title, unit, start date, step range,
// trend range, forecast length, chart kind and forecast kind.
class CNewProjectPanel1 : public NewProjectPanel1
{
public:
    explicit CNewProjectPanel1(wxWindow* parent);
    ~CNewProjectPanel1() override;

    void LoadFromProject();
    bool StoreToProject();

    CProject* m_project;
    bool m_modified;

private:
    void WriteFields();
};

#endif
