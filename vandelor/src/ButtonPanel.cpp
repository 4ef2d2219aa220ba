#include "ButtonPanel.h"

#include "Project.h"
#include "WindowFont.h"
#include "vandelorApp.h"

CButtonPanel::CButtonPanel(wxWindow* parent)
    : ButtonPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(152, 228), wxTAB_TRAVERSAL),
      m_project(wxGetApp().GetMainProject())
{
    SetFontOnChildren(this, wxGetApp().GetWindowFont());
}

void CButtonPanel::ShowProjectFlags(const CProject& project)
{
    m_showValuesCheck->SetValue(project.ShowValues);
    m_showTrendCheck->SetValue(project.ShowTrend);
    m_showEventsCheck->SetValue(project.ShowEvents);
    Update();
}
