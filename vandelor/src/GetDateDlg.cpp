/*
 * Lets the user pick a date on the calendar or by typing it into the Selected Date picker, keeps
 * the two in step, and refuses typed text the picker could not read. A calendar pick writes into
 * the picker, and a picker date with a four-digit year moves the calendar. When the dialog closes
 * by OK or by a double click, m_date takes the calendar's date. Each edit of the picker's text
 * stores that text and marks it untaken until a date event follows, so OK can tell a refused entry
 * from an accepted one.
 */
#include "GetDateDlg.h"

#include "DateEntryWatch.h"
#include "GridCellText.h"
#include "ProjectLimits.h"
#include "TextFieldGuard.h"
#include "vandelorApp.h"

#include <wx/calctrl.h>
#include <wx/combo.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

CGetDateDlg::CGetDateDlg(wxWindow* parent, wxDateTime date)
    : GetDateDlg(parent, wxID_ANY, _("select date"), wxDefaultPosition, wxSize(400, -1),
                 wxDEFAULT_DIALOG_STYLE),
      m_date(date)
{
    // A date cell that held no date opens the dialog on today.
    const wxDateTime shown = m_date.IsValid() ? m_date : wxDateTime::Today();
    // Calendar and picker start on the same day, so both views agree before any input.
    m_calendar->SetDate(shown);
    m_datePicker->SetValue(shown);
    const wxFont font = wxGetApp().GetWindowFont();
    // The font reaches children and their children only; controls nested deeper keep their own.
    for (wxWindow* child : GetChildren())
    {
        child->SetFont(font);
        for (wxWindow* grandChild : child->GetChildren())
            grandChild->SetFont(font);
    }
    // Without the drop-down no text is tracked and m_typedTaken stays true, so OK never refuses
    // typed text.
    if (wxComboCtrl* field = CDateEntryWatch::DropDownOf(m_datePicker))
        field->Bind(wxEVT_TEXT, &CGetDateDlg::OnFieldText, this);
    if (wxTextCtrl* text = CDateEntryWatch::TextOf(m_datePicker))
        text->SetValidator(
            CTextFieldGuard(ProjectLimits::kValueFieldLength, _("Selected Date"), CTextFieldGuard::READ_VALUE));
    // Fit runs after the font change so the dialog is sized for the new font.
    Fit();
    Layout();
    Refresh(true);
    Update();
}

void CGetDateDlg::OnCalendarSelChanged(wxCalendarEvent& event)
{
    // The "Selected Date" field shows the day the user just picked.
    event.Skip();
    m_datePicker->SetValue(event.GetDate());
    // A calendar pick counts as a date taken, so OK no longer refuses text typed before it.
    m_typedTaken = true;
}

// Comes before the picker reads the text: a date it finds follows.
void CGetDateDlg::OnFieldText(wxCommandEvent& event)
{
    event.Skip();
    if (wxComboCtrl* field = CDateEntryWatch::DropDownOf(m_datePicker))
        m_typed = field->GetValue();
    // Stays false if the picker rejects the text, since then no date event follows to set it back.
    m_typedTaken = false;
}

void CGetDateDlg::OnCalendarDoubleClick(wxMouseEvent& event)
{
    event.Skip();
    // While OK is disabled the dialog takes no date, so a double click must not close it either.
    if (!m_okButton->IsEnabled())
        return;
    m_date = m_calendar->GetDate();
    // EndDialog ends a modal run and only hides a dialog shown without one;
    // the return code is set for both.
    SetReturnCode(kPickedByDoubleClick);
    EndDialog(kPickedByDoubleClick);
}

void CGetDateDlg::OnDateChanged(wxDateEvent& event)
{
    m_typedTaken = true;
    // A date whose year lacks four digits leaves the calendar where it was; OnOK refuses it later.
    if (CDateEntryWatch::HasFourDigitYear(event.GetDate()))
        m_calendar->SetDate(event.GetDate());
}

void CGetDateDlg::OnOK(wxCommandEvent& event)
{
    // Checked before the year, because for untaken text the picker still holds an older date.
    if (!m_typedTaken)
    {
        RefuseTypedText();
        return;
    }
    if (!CDateEntryWatch::HasFourDigitYear(m_datePicker->GetValue()))
    {
        // The example is the calendar's current date in the program's short form.
        wxMessageBox(wxString::Format(_("The selected date needs a year of four digits, for example %s."),
                                      GridCellText::FormatDate(m_calendar->GetDate())),
                     _("Error"), wxOK | wxICON_ERROR, this);
        return;
    }
    m_date = m_calendar->GetDate();
    // Only this path skips, so the dialog's default OK handling closes it; both refusals return
    // without skipping and keep it open.
    event.Skip();
}

void CGetDateDlg::RefuseTypedText()
{
    wxMessageBox(wxString::Format(_("\"%s\" is no date. Type a date that exists, for example %s."),
                                  GridCellText::Shown(m_typed), GridCellText::FormatDate(m_calendar->GetDate())),
                 _("Error"), wxOK | wxICON_ERROR, this);
    wxComboCtrl* field = CDateEntryWatch::DropDownOf(m_datePicker);
    if (!field)
        return;
    // ChangeValue sends no text event, so m_typedTaken stays false; the picker would otherwise
    // show its last date again.
    field->ChangeValue(m_typed);
    field->SetFocus();
    // Selected so the next keystroke replaces the refused text.
    field->SelectAll();
}
