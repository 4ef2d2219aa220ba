#include "DateEntryWatch.h"

#include "ProjectFileFields.h"

#include <wx/calctrl.h>
#include <wx/combo.h>
#include <wx/datectrl.h>

namespace
{
wxWindow* CalendarOf(wxComboCtrl* dropDown)
{
    wxComboPopup* popup = dropDown ? dropDown->GetPopupControl() : nullptr;
    return popup ? popup->GetControl() : nullptr;
}
}

bool CDateEntryWatch::HasFourDigitYear(const wxDateTime& date)
{
    return ProjectFileFields::HasFourDigitYear(date);
}

wxComboCtrl* CDateEntryWatch::DropDownOf(wxDatePickerCtrl* picker)
{
    for (wxWindow* child : picker->GetChildren())
        if (auto* dropDown = dynamic_cast<wxComboCtrl*>(child))
            return dropDown;
    return nullptr;
}

wxTextCtrl* CDateEntryWatch::TextOf(wxDatePickerCtrl* picker)
{
    wxComboCtrl* dropDown = DropDownOf(picker);
    return dropDown ? dropDown->GetTextCtrl() : nullptr;
}

CDateEntryWatch::CDateEntryWatch(wxDatePickerCtrl* picker, std::function<void()> finished)
    : m_picker(picker),
      m_dropDown(DropDownOf(picker)),
      m_calendar(CalendarOf(m_dropDown)),
      m_finished(std::move(finished))
{
    // Keys and focus of the text field reach the picker itself.
    m_picker->Bind(wxEVT_KEY_DOWN, &CDateEntryWatch::OnKeyDown, this);
    m_picker->Bind(wxEVT_KILL_FOCUS, &CDateEntryWatch::OnKillFocus, this);
    if (m_calendar)
    {
        m_calendar->Bind(wxEVT_CALENDAR_PAGE_CHANGED, &CDateEntryWatch::OnCalendarPage, this);
        m_calendar->Bind(wxEVT_CALENDAR_SEL_CHANGED, &CDateEntryWatch::OnCalendarSelection, this);
    }
}

CDateEntryWatch::~CDateEntryWatch()
{
    m_picker->Unbind(wxEVT_KEY_DOWN, &CDateEntryWatch::OnKeyDown, this);
    m_picker->Unbind(wxEVT_KILL_FOCUS, &CDateEntryWatch::OnKillFocus, this);
    if (m_calendar)
    {
        m_calendar->Unbind(wxEVT_CALENDAR_PAGE_CHANGED, &CDateEntryWatch::OnCalendarPage, this);
        m_calendar->Unbind(wxEVT_CALENDAR_SEL_CHANGED, &CDateEntryWatch::OnCalendarSelection, this);
    }
}

void CDateEntryWatch::OnKeyDown(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if (key != WXK_RETURN && key != WXK_NUMPAD_ENTER)
    {
        event.Skip();
        return;
    }
    m_finished();
}

// Deferred: the picker settles its text after the focus has gone, and a
// question must not open inside the toolkit's focus change.
void CDateEntryWatch::OnKillFocus(wxFocusEvent& event)
{
    event.Skip();
    m_picker->CallAfter([this] { FinishIfLeft(); });
}

// Closing the drop-down also reports a lost focus, while the focus comes
// back to the picker: the user is still in the field.
void CDateEntryWatch::FinishIfLeft()
{
    if (m_dropDown && m_dropDown->IsPopupShown())
        return;
    if (HasFocusInside())
        return;
    m_finished();
}

bool CDateEntryWatch::HasFocusInside() const
{
    for (wxWindow* window = wxWindow::FindFocus(); window; window = window->GetParent())
        if (window == m_picker)
            return true;
    return false;
}

void CDateEntryWatch::OnCalendarPage(wxCalendarEvent& event)
{
    event.Skip();
    m_pagedTo = event.GetDate();
}

void CDateEntryWatch::OnCalendarSelection(wxCalendarEvent& event)
{
    event.Skip();
    const bool paged = m_pagedTo.IsValid() && event.GetDate().IsSameDate(m_pagedTo);
    m_pagedTo = wxDateTime();
    // Setting the picker from code selects in the hidden calendar too.
    if (paged || !m_dropDown || !m_dropDown->IsPopupShown())
        return;
    // After the picker has taken the day into its text.
    m_picker->CallAfter([this] { FinishPick(); });
}

void CDateEntryWatch::FinishPick()
{
    if (m_dropDown->IsPopupShown())
        m_dropDown->Dismiss();
    m_finished();
}
