#ifndef VANDELOR_BUTTONPANEL_H
#define VANDELOR_BUTTONPANEL_H

#include "GUIFrame.h"

class CProject;

// The Settings side pane: show flags and forecast kind, written into the
// project at once. The frame and the result page bring its controls into
// line with the project.
class CButtonPanel : public ButtonPanel
{
public:
    explicit CButtonPanel(wxWindow* parent);

    // The three show check boxes from the project's show flags.
    void ShowProjectFlags(const CProject& project);

    // Cut off at the lower edge rather than squeezed when the pane is short.
    bool Layout() override;

    CProject* m_project;

protected:
    void OnShowValues(wxCommandEvent& event) override;
    void OnShowTrend(wxCommandEvent& event) override;
    void OnShowEvents(wxCommandEvent& event) override;
    void OnForecastKind(wxCommandEvent& event) override;

private:
    void ShowFlag(wxCommandEvent& event, bool CProject::*flag, const wxCheckBox* check);
};

#endif
