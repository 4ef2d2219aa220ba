#include "NewProjectPanel1.h"

#include "ControlSelection.h"
#include "Project.h"
#include "WindowFont.h"
#include "vandelorApp.h"
#include "vandelorFrame.h"

CNewProjectPanel1::CNewProjectPanel1(wxWindow* parent)
    : NewProjectPanel1(parent, wxID_ANY, wxDefaultPosition, wxSize(428, 468), wxTAB_TRAVERSAL),
      m_project(wxGetApp().GetMainProject()),
      m_modified(false)
{
    if (!m_project)
        return;
    LoadFromProject();
    m_titleText->SetFocus();
    SetFontOnChildren(this, wxGetApp().GetWindowFont());
}

CNewProjectPanel1::~CNewProjectPanel1()
{
    if (!m_project)
        return;
    Disable();
    WriteFields();
}

void CNewProjectPanel1::LoadFromProject()
{
    if (!m_project)
        return;
    m_titleText->ChangeValue(m_project->Title);
    m_unitText->ChangeValue(m_project->Unit);
    if (m_project->StartDate.IsValid())
        m_startDatePicker->SetValue(m_project->StartDate);
    SelectIfValid(m_stepRangeRadio, m_project->Steps);
    m_forecastLengthSlider->SetValue(m_project->TrendLen);
    m_trendRangeSlider->SetValue(m_project->TrendVal);
    SelectIfValid(m_forecastKindRadio, m_project->TrendKind);
    SelectIfValid(m_chartChoice, m_project->ChartKind);
    m_modified = false;
}

void CNewProjectPanel1::WriteFields()
{
    m_project->Title = m_titleText->GetValue();
    m_project->Unit = m_unitText->GetValue();
    m_project->StartDate = m_startDatePicker->GetValue();
    m_project->Steps = m_stepRangeRadio->GetSelection();
    m_project->TrendLen = m_forecastLengthSlider->GetValue();
    m_project->TrendVal = m_trendRangeSlider->GetValue();
    m_project->TrendKind = m_forecastKindRadio->GetSelection();
    m_project->ChartKind = m_chartChoice->GetSelection();
}

bool CNewProjectPanel1::StoreToProject()
{
    if (!m_project || !m_modified)
        return false;
    WriteFields();
    vandelorFrame* frame = wxGetApp().GetMainFrame();
    if (frame && (m_titleText->IsModified() || m_unitText->IsModified()))
    {
        wxString name = m_project->FileName;
        frame->SetTitle(_("Vandelor - [") + GetFileNameOnly(name) + "]");
        frame->SetModified(true);
    }
    m_modified = false;
    return true;
}
