/*
 * Shows the project header in the tab's controls and keeps what they showed in m_shown, so
 * WriteChangedFields, run by StoreToProject and by the destructor, writes back only fields the
 * user changed. The start date and step take their own path: the date watch, the step radio and
 * StoreToProject call TakeStartDate, which hands them to ApplyStart. ApplyStart normalises the
 * date to the step, asks before emptying values and events, then recalculates and reloads the data
 * pages. The other change handlers only mark the tab, and StoreToProject then returns false while
 * nothing is marked.
 */
#include "NewProjectPanel1.h"

#include "BasePanel.h"
#include "ControlSelection.h"
#include "DateEntryWatch.h"
#include "FieldForm.h"
#include "GridCellText.h"
#include "InsertValuesPanel.h"
#include "Project.h"
#include "ProjectEdits.h"
#include "ProjectLimits.h"
#include "TextFieldGuard.h"
#include "WindowFont.h"
#include "vandelorApp.h"
#include "vandelorFrame.h"

#include <wx/msgdlg.h>

namespace
{
bool SameDay(const wxDateTime& one, const wxDateTime& other)
{
    // Two invalid dates never count as the same day, so an unset start never matches and
    // ApplyStart goes on to its later checks.
    return one.IsValid() && other.IsValid() && one.IsSameDate(other);
}
}

CNewProjectPanel1::CNewProjectPanel1(wxWindow* parent)
    : NewProjectPanel1(parent, wxID_ANY, wxDefaultPosition, wxSize(428, 468), wxTAB_TRAVERSAL),
      m_project(vandelorFrame::ProjectOf(parent)),
      m_modified(false)
{
    // Keyboard, wheel and clicks on the track move a slider without a thumb
    // release; the changed event comes after every kind of move.
    for (wxSlider* slider : {m_trendRangeSlider, m_forecastLengthSlider})
        slider->Bind(wxEVT_SCROLL_CHANGED, &CNewProjectPanel1::OnSliderChanged, this);
    m_titleText->SetValidator(CTextFieldGuard(ProjectLimits::kTitleFieldLength, _("Title of Project")));
    m_unitText->SetValidator(CTextFieldGuard(ProjectLimits::kUnitFieldLength, _("Unit")));
    // The picker's text part, where there is one, gets the same kind of guard in READ_VALUE mode;
    // without a text part no guard is set.
    if (wxTextCtrl* startText = CDateEntryWatch::TextOf(m_startDatePicker))
        startText->SetValidator(
            CTextFieldGuard(ProjectLimits::kValueFieldLength, _("Start"), CTextFieldGuard::READ_VALUE));
    // Without a project the controls keep their defaults, no date watch is made and the destructor
    // writes nothing back.
    if (!m_project)
        return;
    // The watch holds this object, which is why the destructor resets it before writing the
    // fields.
    m_startEntry = std::make_unique<CDateEntryWatch>(m_startDatePicker, [this] { TakeStartDate(); });
    LoadFromProject();
    m_titleText->SetFocus();
    SetFontOnChildren(this, wxGetApp().GetWindowFont());
}

CNewProjectPanel1::~CNewProjectPanel1()
{
    // Matches the constructor's Bind, so no slider event reaches this object once its destruction
    // has begun.
    for (wxSlider* slider : {m_trendRangeSlider, m_forecastLengthSlider})
        slider->Unbind(wxEVT_SCROLL_CHANGED, &CNewProjectPanel1::OnSliderChanged, this);
    if (!m_project)
        return;
    // A start date still being typed is dropped: it was never finished.
    m_startEntry.reset();
    Disable();
    // Edits never stored through StoreToProject reach the project here, but a new start date or
    // step does not, since only TakeStartDate writes those.
    WriteChangedFields();
}

wxDateTime CNewProjectPanel1::NormalisedStartDate(const wxDateTime& date, int stepKind)
{
    // An invalid date comes back unchanged, so callers need no separate check.
    if (!date.IsValid())
        return date;
    wxDateTime normalised = date;
    // A start on 17 May becomes 1 May for monthly steps and 1 January of the same year for
    // quarterly or yearly ones; any other step kind keeps the day as given.
    switch (stepKind)
    {
    case STEP_MONTHLY:
        normalised.SetDay(1);
        break;
    case STEP_QUARTERLY:
    case STEP_YEARLY:
        normalised.Set(1, wxDateTime::Jan, date.GetYear());
        break;
    default:
        break;
    }
    return normalised;
}

void CNewProjectPanel1::LoadFromProject()
{
    if (!m_project)
        return;
    // What the fields show is written back only when the user changes it.
    m_titleText->ChangeValue(FieldForm::Shown(m_project->Title, ProjectLimits::kTitleFieldLength));
    m_unitText->ChangeValue(FieldForm::Shown(m_project->Unit, ProjectLimits::kUnitFieldLength));
    // An invalid stored start leaves the picker's date in place, and the baseline below then
    // records that date.
    if (m_project->StartDate.IsValid())
        m_startDatePicker->SetValue(m_project->StartDate);
    SelectIfValid(m_stepRangeRadio, m_project->Steps);
    m_forecastLengthSlider->SetValue(m_project->TrendLen);
    m_trendRangeSlider->SetValue(m_project->TrendVal);
    SelectIfValid(m_forecastKindRadio, m_project->TrendKind);
    SelectIfValid(m_chartChoice, m_project->ChartKind);
    // This baseline is what WriteChangedFields and FollowProject compare against; clearing
    // m_modified keeps StoreToProject a no-op until a control changes.
    m_shown = ReadControls();
    m_modified = false;
}

CNewProjectPanel1::Fields CNewProjectPanel1::ReadControls() const
{
    Fields fields;
    fields.title = m_titleText->GetValue();
    fields.unit = m_unitText->GetValue();
    fields.start = m_startDatePicker->GetValue();
    fields.steps = m_stepRangeRadio->GetSelection();
    fields.trendLen = m_forecastLengthSlider->GetValue();
    fields.trendVal = m_trendRangeSlider->GetValue();
    fields.trendKind = m_forecastKindRadio->GetSelection();
    fields.chartKind = m_chartChoice->GetSelection();
    return fields;
}

void CNewProjectPanel1::WriteChangedFields()
{
    Fields now = ReadControls();
    CProject& project = *m_project;
    WriteIfChanged(project.Title, now.title, m_shown.title);
    WriteIfChanged(project.Unit, now.unit, m_shown.unit);
    WriteIfChanged(project.TrendLen, now.trendLen, m_shown.trendLen);
    WriteIfChanged(project.TrendVal, now.trendVal, m_shown.trendVal);
    WriteIfChanged(project.TrendKind, now.trendKind, m_shown.trendKind);
    WriteIfChanged(project.ChartKind, now.chartKind, m_shown.chartKind);
    // The start date and the step reach the project only through TakeStartDate.
    now.start = m_shown.start;
    now.steps = m_shown.steps;
    // Making the written values the new baseline keeps a side-pane change made after this write
    // from being overwritten by an untouched control.
    m_shown = now;
}

void CNewProjectPanel1::FollowProject()
{
    if (!m_project)
        return;
    // A control the user has not moved since the baseline takes the project's value, and a moved
    // one keeps the user's edit.
    FollowIfUnchanged(m_trendRangeSlider, m_shown.trendVal, m_project->TrendVal);
    FollowIfUnchanged(m_forecastLengthSlider, m_shown.trendLen, m_project->TrendLen);
    // The radio box is followed by hand so its baseline becomes the selection the box actually
    // ended up with.
    if (m_forecastKindRadio->GetSelection() == m_shown.trendKind)
    {
        SelectIfValid(m_forecastKindRadio, m_project->TrendKind);
        m_shown.trendKind = m_forecastKindRadio->GetSelection();
    }
}

bool CNewProjectPanel1::StoreToProject()
{
    if (!m_project)
        return false;
    // Taken even when nothing else is marked, so a date typed but never confirmed still goes
    // through ApplyStart; an applied start marks the tab, letting the rest run.
    TakeStartDate();
    if (!m_modified)
        return false;
    // The unit before the write, to tell afterwards whether the values grid must show a new unit.
    const wxString unit = m_project->Unit;
    WriteChangedFields();
    vandelorFrame* frame = vandelorFrame::Holding(this);
    if (frame && frame->m_basePanel && frame->m_basePanel->m_valuesPanel && m_project->Unit != unit)
        frame->m_basePanel->m_valuesPanel->ShowUnit();
    if (frame && (m_titleText->IsModified() || m_unitText->IsModified()))
    {
        // The frame adds the modified mark itself.
        frame->SetTitle(_("Vandelor - [") + GetFileNameOnly(m_project->FileName) + "]");
        frame->SetModified(true);
    }
    m_modified = false;
    return true;
}

void CNewProjectPanel1::OnTitleChanged(wxCommandEvent&)
{
    MarkTabChanged(this, m_modified);
}

void CNewProjectPanel1::OnUnitChanged(wxCommandEvent&)
{
    MarkTabChanged(this, m_modified);
}

void CNewProjectPanel1::OnSliderChanged(wxScrollEvent& event)
{
    // Skipped so the slider's own handling of the change goes on after the tab is marked.
    event.Skip();
    MarkTabChanged(this, m_modified);
}

void CNewProjectPanel1::OnChartKind(wxCommandEvent&)
{
    MarkTabChanged(this, m_modified);
}

void CNewProjectPanel1::OnForecastKind(wxCommandEvent&)
{
    MarkTabChanged(this, m_modified);
}

void CNewProjectPanel1::OnStepRange(wxCommandEvent& event)
{
    // Skipped so other handlers still see the selection; unlike the other controls, a step change
    // is applied at once.
    event.Skip();
    TakeStartDate();
}

void CNewProjectPanel1::TakeStartDate()
{
    // Without a project there is nothing to change, and a second run while one is open ends here.
    if (!m_project || m_takingStart)
        return;
    m_takingStart = true;
    ApplyStart(m_startDatePicker->GetValue(), m_stepRangeRadio->GetSelection());
    m_takingStart = false;
}

// Dates of values and events follow the start date and the step, so a new
// start or step empties both; the user is asked before anything is lost.
// A date without a four-digit year was left half typed: the previous start
// stays, and the user is told why.
void CNewProjectPanel1::ApplyStart(const wxDateTime& candidate, int stepKind)
{
    if (!CDateEntryWatch::HasFourDigitYear(candidate))
    {
        RefuseHalfTypedStart();
        return;
    }
    // Time of day is dropped so that only the calendar day is compared and stored.
    const wxDateTime typed = candidate.GetDateOnly();
    // Nothing new since the last shown start and step: the controls are set back to the baseline,
    // so picker and baseline stay equal.
    if (SameDay(typed, m_shown.start) && stepKind == m_shown.steps)
    {
        ShowStart(m_shown.start, m_shown.steps);
        return;
    }
    const wxDateTime start = NormalisedStartDate(typed, stepKind);
    // After normalising, a date landing on the project's start is no change: monthly, typing the
    // 20th of the start month gives back the 1st, so nothing is emptied and the picker shows the
    // 1st.
    if (SameDay(start, m_project->StartDate) && stepKind == m_project->Steps)
    {
        ShowStart(start, stepKind);
        return;
    }
    // Declining puts the previous start and step back in the controls and leaves the project
    // untouched.
    if (!ConfirmEmptyingData())
    {
        ShowStart(m_shown.start, m_shown.steps);
        return;
    }
    m_project->StartDate = start;
    // The data pages and the chart take their dates and labels from the step.
    m_project->Steps = stepKind;
    ShowStart(start, stepKind);
    // Runs after the start and step are stored, so the recalculation and the reloaded pages see
    // the new dates.
    EmptyDataAndRefresh();
    // The mark lets StoreToProject go on to write the other fields and sync the side panes.
    MarkTabChanged(this, m_modified);
}

void CNewProjectPanel1::RefuseHalfTypedStart()
{
    // Copied first, since ShowStart overwrites m_shown.start with whatever the picker then shows.
    const wxDateTime previous = m_shown.start;
    ShowStart(previous, m_shown.steps);
    wxMessageBox(wxString::Format(_("The start date needs a year of four digits, for example %s."),
                                  GridCellText::FormatDate(previous)),
                 _("Error"), wxOK | wxICON_ERROR, this);
}

void CNewProjectPanel1::ShowStart(const wxDateTime& start, int stepKind)
{
    // An invalid start leaves the picker as it is; the baseline then records the picker's date,
    // not the invalid one.
    if (start.IsValid())
        m_startDatePicker->SetValue(start);
    SelectIfValid(m_stepRangeRadio, stepKind);
    m_shown.start = m_startDatePicker->GetValue();
    m_shown.steps = stepKind;
}

bool CNewProjectPanel1::ConfirmEmptyingData()
{
    // A project with no values and no events loses nothing, so no question is asked.
    if (m_project->Values.IsEmpty() && m_project->Events.IsEmpty())
        return true;
    return wxMessageBox(_("A new start date or step range deletes all values and events "
                          "of the project.\nDelete them and go on?"),
                        _("Question"), wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION, this) == wxYES;
}

void CNewProjectPanel1::EmptyDataAndRefresh()
{
    // Values and events go first, then the trend range is marked and the result recalculated on
    // the empty data, before any page or view redraws.
    m_project->Values.Clear();
    m_project->Events.Clear();
    m_project->MarkTrendRange();
    m_project->Calculate();
    vandelorFrame* frame = vandelorFrame::Holding(this);
    if (frame && frame->m_basePanel)
        frame->m_basePanel->ReloadDataPages();
    CProject::RefreshResultView();
}
