#include "NewProjectPanel2.h"

#include "ButtonPanel.h"
#include "ControlSelection.h"
#include "Project.h"
#include "WindowFont.h"
#include "vandelorApp.h"
#include "vandelorFrame.h"

namespace
{
// The project keeps its colours as "#RRGGBB" texts.
wxString ColourText(const wxColourPickerCtrl* picker)
{
    return picker->GetColour().GetAsString(wxC2S_HTML_SYNTAX);
}
}

CNewProjectPanel2::CNewProjectPanel2(wxWindow* parent)
    : NewProjectPanel2(parent, wxID_ANY, wxDefaultPosition, wxSize(510, 490), wxTAB_TRAVERSAL),
      m_project(wxGetApp().GetMainProject()),
      m_modified(false)
{
    if (!m_project)
        return;
    LoadFromProject();
    SetFontOnChildren(this, wxGetApp().GetWindowFont());
}

CNewProjectPanel2::~CNewProjectPanel2()
{
    if (!m_project)
        return;
    Disable();
    WriteFields();
}

void CNewProjectPanel2::LoadFromProject()
{
    if (!m_project)
        return;
    m_textColourPicker->SetColour(wxColour(m_project->TextColor));
    m_gridColourPicker->SetColour(wxColour(m_project->VLineColor));
    m_valueColourPicker->SetColour(wxColour(m_project->ValueColor));
    m_valueLineColourPicker->SetColour(wxColour(m_project->ValueLineColor));
    m_trendColourPicker->SetColour(wxColour(m_project->CalculatedColor));
    m_trendLineColourPicker->SetColour(wxColour(m_project->CalculatedLineColor));
    m_eventColourPicker->SetColour(wxColour(m_project->AktionColor));
    m_fontPicker->SetSelectedFont(wxFont(m_project->TextFont));
    SelectIfValid(m_markItemsRadio, m_project->MarkItems);
    m_showValuesCheck->SetValue(m_project->ShowValues);
    m_showTrendCheck->SetValue(m_project->ShowTrend);
    m_showEventsCheck->SetValue(m_project->ShowEvents);
}

void CNewProjectPanel2::WriteFields()
{
    m_project->TextColor = ColourText(m_textColourPicker);
    m_project->ValueColor = ColourText(m_valueColourPicker);
    m_project->ValueLineColor = ColourText(m_valueLineColourPicker);
    m_project->CalculatedColor = ColourText(m_trendColourPicker);
    m_project->CalculatedLineColor = ColourText(m_trendLineColourPicker);
    m_project->VLineColor = ColourText(m_gridColourPicker);
    m_project->AktionColor = ColourText(m_eventColourPicker);
    m_project->MarkItems = m_markItemsRadio->GetSelection();
    m_project->ShowValues = m_showValuesCheck->GetValue();
    m_project->ShowTrend = m_showTrendCheck->GetValue();
    m_project->ShowEvents = m_showEventsCheck->GetValue();
    m_project->TextFont = m_fontPicker->GetSelectedFont().GetNativeFontInfoDesc();
}

bool CNewProjectPanel2::StoreToProject()
{
    if (!m_project || !m_modified)
        return false;
    WriteFields();
    vandelorFrame* frame = wxGetApp().GetMainFrame();
    if (frame && frame->m_settingPanel)
        frame->m_settingPanel->ShowProjectFlags(*m_project);
    m_modified = false;
    return true;
}
