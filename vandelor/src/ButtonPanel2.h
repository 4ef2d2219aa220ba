#ifndef VANDELOR_BUTTONPANEL2_H
#define VANDELOR_BUTTONPANEL2_H

#include "GUIFrame.h"

class CProject;

// The View side pane: trend range and forecast length sliders.
// The frame and the result page bring its controls into line with the project.
class CButtonPanel2 : public ButtonPanel2
{
public:
    explicit CButtonPanel2(wxWindow* parent);

    CProject* m_project;
};

#endif
