#ifndef VANDELOR_NEWPROJECTPANEL1_H
#define VANDELOR_NEWPROJECTPANEL1_H

#include "GUIFrame.h"

#include <wx/datetime.h>

#include <memory>

class CDateEntryWatch;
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

    // The first day a project with this step kind may start on: monthly
    // projects start on the 1st, quarterly and yearly ones on 1 January.
    static wxDateTime NormalisedStartDate(const wxDateTime& date, int stepKind);
    // Takes the date the picker shows as the start, with the step selected,
    // once the user has finished typing or picking it.
    void TakeStartDate();
    // The project's trend range, forecast length and forecast kind, where
    // the user has not changed them here: a side pane has.
    void FollowProject();

    CProject* m_project;
    bool m_modified;

protected:
    void OnTitleChanged(wxCommandEvent& event) override;
    void OnUnitChanged(wxCommandEvent& event) override;
    void OnSliderChanged(wxScrollEvent& event) override;
    void OnChartKind(wxCommandEvent& event) override;
    void OnStepRange(wxCommandEvent& event) override;
    void OnForecastKind(wxCommandEvent& event) override;

private:
    // The values the controls hold, field by field.
    struct Fields
    {
        wxString title;
        wxString unit;
        wxDateTime start;
        int steps = 0;
        int trendLen = 0;
        int trendVal = 0;
        int trendKind = 0;
        int chartKind = 0;
    };

    Fields ReadControls() const;
    // Writes only the fields whose control differs from what it showed when
    // last loaded or stored, so a side-pane change made since is kept.
    void WriteChangedFields();
    void ApplyStart(const wxDateTime& candidate, int stepKind);
    void RefuseHalfTypedStart();
    void ShowStart(const wxDateTime& start, int stepKind);
    bool ConfirmEmptyingData();
    void EmptyDataAndRefresh();

    Fields m_shown;
    std::unique_ptr<CDateEntryWatch> m_startEntry;
    // The start is being taken: a question is open, and the focus it takes
    // from the picker must not start another.
    bool m_takingStart = false;
};

#endif
