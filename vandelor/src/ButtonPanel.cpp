/*
 * Handles the Settings side pane, whose controls write straight into the project that the parent
 * frame supplies. A show check box only stores its flag and refreshes the result view. A
 * forecast-kind change also marks the project modified when the value really differs, and then
 * recalculates. When there is no project, every handler does nothing beyond skipping the event.
 */
#include "ButtonPanel.h"

#include "MinimumLayout.h"
#include "Project.h"
#include "ProjectEdits.h"
#include "WindowFont.h"
#include "vandelorApp.h"

CButtonPanel::CButtonPanel(wxWindow* parent)
    : ButtonPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(152, 228), wxTAB_TRAVERSAL),
      m_project(vandelorFrame::ProjectOf(parent))
{
    if (!wxGetApp().IsToolkitWindowFont())
        SetFontOnChildren(this, wxGetApp().GetWindowFont());
}

void CButtonPanel::ShowProjectFlags(const CProject& project)
{
    m_showValuesCheck->SetValue(project.ShowValues);
    m_showTrendCheck->SetValue(project.ShowTrend);
    m_showEventsCheck->SetValue(project.ShowEvents);
    // Repaints now, rather than waiting for the next idle event.
    Update();
}

// The show flags are not kept in the project file: they only refill the chart.
void CButtonPanel::ShowFlag(wxCommandEvent& event, bool CProject::*flag, const wxCheckBox* check)
{
    // Skipping lets the event reach further handlers.
    event.Skip();
    if (!m_project)
        return;
    // The member pointer chooses the flag, so this one body serves all three check boxes.
    m_project->*flag = check->GetValue();
    ShowPaneChangeOnPages(this);
    CProject::RefreshResultView();
}

void CButtonPanel::OnShowValues(wxCommandEvent& event)
{
    ShowFlag(event, &CProject::ShowValues, m_showValuesCheck);
}

void CButtonPanel::OnShowTrend(wxCommandEvent& event)
{
    ShowFlag(event, &CProject::ShowTrend, m_showTrendCheck);
}

void CButtonPanel::OnShowEvents(wxCommandEvent& event)
{
    ShowFlag(event, &CProject::ShowEvents, m_showEventsCheck);
}

void CButtonPanel::OnForecastKind(wxCommandEvent& event)
{
    event.Skip();
    if (!m_project)
        return;
    const int kind = m_forecastKindRadio->GetSelection();
    // Selecting the kind that is already set leaves the project unmodified.
    if (kind != m_project->TrendKind)
        MarkProjectModified(this);
    m_project->TrendKind = kind;
    ShowPaneChangeOnPages(this);
    m_project->Calculate();
    CProject::RefreshResultView();
}

bool CButtonPanel::Layout()
{
    return MinimumLayout::Apply(this);
}
