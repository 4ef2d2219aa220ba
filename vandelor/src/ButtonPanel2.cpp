#include "ButtonPanel2.h"

#include "MinimumLayout.h"
#include "Project.h"
#include "ProjectEdits.h"
#include "WindowFont.h"
#include "vandelorApp.h"

CButtonPanel2::CButtonPanel2(wxWindow* parent)
    : ButtonPanel2(parent, wxID_ANY, wxDefaultPosition, wxSize(166, 208), wxTAB_TRAVERSAL),
      m_project(vandelorFrame::ProjectOf(parent))
{
    // Keyboard, wheel and clicks on the track move a slider without a thumb
    // release; the changed event comes after every kind of move, a released
    // thumb included.
    m_trendRangeSlider->Bind(wxEVT_SCROLL_CHANGED, &CButtonPanel2::OnTrendRange, this);
    m_forecastLengthSlider->Bind(wxEVT_SCROLL_CHANGED, &CButtonPanel2::OnForecastLength, this);
    if (!wxGetApp().IsToolkitWindowFont())
        SetFontOnChildren(this, wxGetApp().GetWindowFont());
}

CButtonPanel2::~CButtonPanel2()
{
    m_trendRangeSlider->Unbind(wxEVT_SCROLL_CHANGED, &CButtonPanel2::OnTrendRange, this);
    m_forecastLengthSlider->Unbind(wxEVT_SCROLL_CHANGED, &CButtonPanel2::OnForecastLength, this);
}

void CButtonPanel2::OnTrendRange(wxScrollEvent& event)
{
    Recalculate(event, &CProject::TrendVal, m_trendRangeSlider);
}

void CButtonPanel2::OnForecastLength(wxScrollEvent& event)
{
    Recalculate(event, &CProject::TrendLen, m_forecastLengthSlider);
}

void CButtonPanel2::Recalculate(wxScrollEvent& event, int CProject::*field, const wxSlider* slider)
{
    event.Skip();
    // A released thumb is followed by the changed event, which does the work.
    if (event.GetEventType() != wxEVT_SCROLL_CHANGED || !m_project)
        return;
    const int value = slider->GetValue();
    if (value != m_project->*field)
        MarkProjectModified(this);
    m_project->*field = value;
    ShowPaneChangeOnPages(this);
    m_project->MarkTrendRange();
    m_project->Calculate();
    CProject::RefreshResultView();
}

bool CButtonPanel2::Layout()
{
    return MinimumLayout::Apply(this);
}
