/*
 * Shows the project's chart colours, font, item marking and show flags in the Settings tab and
 * records what the controls show in m_shown. WriteChangedFields, run by StoreToProject and by the
 * destructor, writes back only the fields whose control now differs from that record, then makes
 * the current values the new record. The change handlers only mark the tab through MarkTabChanged,
 * so nothing reaches the project before a store or the tab's destruction. FollowProject lets the
 * three show checkboxes take a side pane's change wherever the user has left them alone.
 */
#include "NewProjectPanel2.h"

#include "ButtonPanel.h"
#include "ControlSelection.h"
#include "Project.h"
#include "ProjectEdits.h"
#include "WindowFont.h"
#include "vandelorApp.h"
#include "vandelorFrame.h"

namespace
{
// The project keeps its colours as "#RRGGBB" texts.
wxString ColourText(const wxColourPickerCtrl* picker)
{
    // Changes are detected by comparing these texts, so colours with the same HTML form count as
    // unchanged.
    return picker->GetColour().GetAsString(wxC2S_HTML_SYNTAX);
}
}

CNewProjectPanel2::CNewProjectPanel2(wxWindow* parent)
    : NewProjectPanel2(parent, wxID_ANY, wxDefaultPosition, wxSize(510, 490), wxTAB_TRAVERSAL),
      m_project(vandelorFrame::ProjectOf(parent)),
      m_modified(false)
{
    // Without a project nothing is loaded and the destructor writes nothing.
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
    WriteChangedFields();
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
    // The font is kept as the native description that ReadControls produces with
    // GetNativeFontInfoDesc, and is rebuilt from it here.
    m_fontPicker->SetSelectedFont(wxFont(m_project->TextFont));
    SelectIfValid(m_markItemsRadio, m_project->MarkItems);
    m_showValuesCheck->SetValue(m_project->ShowValues);
    m_showTrendCheck->SetValue(m_project->ShowTrend);
    m_showEventsCheck->SetValue(m_project->ShowEvents);
    // The baseline is read back from the controls, not copied from the project, so a stored colour
    // text spelt differently from what the pickers produce is not taken for a user edit.
    m_shown = ReadControls();
}

CNewProjectPanel2::Fields CNewProjectPanel2::ReadControls() const
{
    Fields fields;
    fields.textColor = ColourText(m_textColourPicker);
    fields.valueColor = ColourText(m_valueColourPicker);
    fields.valueLineColor = ColourText(m_valueLineColourPicker);
    fields.calculatedColor = ColourText(m_trendColourPicker);
    fields.calculatedLineColor = ColourText(m_trendLineColourPicker);
    fields.vLineColor = ColourText(m_gridColourPicker);
    fields.aktionColor = ColourText(m_eventColourPicker);
    fields.markItems = m_markItemsRadio->GetSelection();
    fields.showValues = m_showValuesCheck->GetValue();
    fields.showTrend = m_showTrendCheck->GetValue();
    fields.showEvents = m_showEventsCheck->GetValue();
    fields.textFont = m_fontPicker->GetSelectedFont().GetNativeFontInfoDesc();
    return fields;
}

void CNewProjectPanel2::WriteChangedFields()
{
    const Fields now = ReadControls();
    CProject& project = *m_project;
    WriteIfChanged(project.TextColor, now.textColor, m_shown.textColor);
    WriteIfChanged(project.ValueColor, now.valueColor, m_shown.valueColor);
    WriteIfChanged(project.ValueLineColor, now.valueLineColor, m_shown.valueLineColor);
    WriteIfChanged(project.CalculatedColor, now.calculatedColor, m_shown.calculatedColor);
    WriteIfChanged(project.CalculatedLineColor, now.calculatedLineColor, m_shown.calculatedLineColor);
    WriteIfChanged(project.VLineColor, now.vLineColor, m_shown.vLineColor);
    WriteIfChanged(project.AktionColor, now.aktionColor, m_shown.aktionColor);
    WriteIfChanged(project.MarkItems, now.markItems, m_shown.markItems);
    WriteIfChanged(project.ShowValues, now.showValues, m_shown.showValues);
    WriteIfChanged(project.ShowTrend, now.showTrend, m_shown.showTrend);
    WriteIfChanged(project.ShowEvents, now.showEvents, m_shown.showEvents);
    WriteIfChanged(project.TextFont, now.textFont, m_shown.textFont);
    // Making the current values the baseline keeps a later side-pane change from being overwritten
    // by a control the user never touched.
    m_shown = now;
}

void CNewProjectPanel2::FollowProject()
{
    if (!m_project)
        return;
    // Only the show flags follow a side pane; colours, font and marking keep what the tab shows.
    FollowIfUnchanged(m_showValuesCheck, m_shown.showValues, m_project->ShowValues);
    FollowIfUnchanged(m_showTrendCheck, m_shown.showTrend, m_project->ShowTrend);
    FollowIfUnchanged(m_showEventsCheck, m_shown.showEvents, m_project->ShowEvents);
}

bool CNewProjectPanel2::StoreToProject()
{
    // Nothing marked since the last store means no write and no pane update, and the false return
    // lets the caller skip the frame's sync.
    if (!m_project || !m_modified)
        return false;
    WriteChangedFields();
    vandelorFrame* frame = vandelorFrame::Holding(this);
    // The setting pane shows the project's flags again after this write, so it agrees with what
    // the tab just stored.
    if (frame && frame->m_settingPanel)
        frame->m_settingPanel->ShowProjectFlags(*m_project);
    m_modified = false;
    return true;
}

void CNewProjectPanel2::OnFontChanged(wxFontPickerEvent&)
{
    MarkTabChanged(this, m_modified);
}

void CNewProjectPanel2::OnColourChanged(wxColourPickerEvent&)
{
    MarkTabChanged(this, m_modified);
}

void CNewProjectPanel2::OnMarkItems(wxCommandEvent&)
{
    MarkTabChanged(this, m_modified);
}

void CNewProjectPanel2::OnShowValues(wxCommandEvent&)
{
    MarkTabChanged(this, m_modified);
}

void CNewProjectPanel2::OnShowTrend(wxCommandEvent&)
{
    MarkTabChanged(this, m_modified);
}

void CNewProjectPanel2::OnShowEvents(wxCommandEvent&)
{
    MarkTabChanged(this, m_modified);
}
