#ifndef VANDELOR_BUTTONPANEL2_H
#define VANDELOR_BUTTONPANEL2_H

#include "GUIFrame.h"

class CProject;

// The View side pane: trend range and forecast length sliders; each move is
// written into the project, which is recalculated and shown at once. The
// frame brings the sliders into line with the project.
class CButtonPanel2 : public ButtonPanel2
{
public:
    explicit CButtonPanel2(wxWindow* parent);
    ~CButtonPanel2() override;

    // Cut off at the lower edge rather than squeezed when the pane is short.
    bool Layout() override;

    CProject* m_project;

protected:
    void OnTrendRange(wxScrollEvent& event) override;
    void OnForecastLength(wxScrollEvent& event) override;

private:
    void Recalculate(wxScrollEvent& event, int CProject::*field, const wxSlider* slider);
};

#endif
