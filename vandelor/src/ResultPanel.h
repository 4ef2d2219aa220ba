#ifndef VANDELOR_RESULTPANEL_H
#define VANDELOR_RESULTPANEL_H

#include "GUIFrame.h"

#include <wx/datetime.h>

class CProject;

// The Result page: the only place where the project's data reach the chart.
class CResultPanel : public ResultPanel
{
public:
    explicit CResultPanel(wxWindow* parent);

    // X label of a point, by the project's calendar step.
    wxString FormatDateLabel(const wxDateTime& date) const;
    // Refills the chart from the project as it stands; computes nothing.
    // A call made while a refill runs is carried out once that one ends.
    void ShowResult();
    bool IsRefilling() const;

    CProject* m_project;

private:
    void RefillChart();
    void WriteChartSettings();
    void AddSeries();
    void AddEventAmounts();
    void MarkBaseTime();
    void SyncShowChecks();

    bool m_refilling;
    bool m_refillAgain;
};

#endif
