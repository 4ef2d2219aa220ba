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
    // The project's show flags, where the user has not changed them here: a
    // side pane has.
    void FollowProject();

    CProject* m_project;
    bool m_modified;

protected:
    void OnFontChanged(wxFontPickerEvent& event) override;
    void OnColourChanged(wxColourPickerEvent& event) override;
    void OnMarkItems(wxCommandEvent& event) override;
    void OnShowValues(wxCommandEvent& event) override;
    void OnShowTrend(wxCommandEvent& event) override;
    void OnShowEvents(wxCommandEvent& event) override;

private:
    // The values the controls hold, field by field, in the project's forms.
    struct Fields
    {
        wxString textColor;
        wxString valueColor;
        wxString valueLineColor;
        wxString calculatedColor;
        wxString calculatedLineColor;
        wxString vLineColor;
        wxString aktionColor;
        int markItems = 0;
        bool showValues = true;
        bool showTrend = true;
        bool showEvents = true;
        wxString textFont;
    };

    Fields ReadControls() const;
    // Writes only the fields whose control differs from what it showed when
    // last loaded or stored, so a side-pane change made since is kept.
    void WriteChangedFields();

    Fields m_shown;
};

#endif
