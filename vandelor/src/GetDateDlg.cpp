#include "GetDateDlg.h"

#include "DateEntryWatch.h"
#include "GridCellText.h"
#include "vandelorApp.h"

#include <wx/calctrl.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/msgdlg.h>

CGetDateDlg::CGetDateDlg(wxWindow* parent, wxDateTime date)
    : GetDateDlg(parent, wxID_ANY, _("select date"), wxDefaultPosition, wxSize(400, -1),
                 wxDEFAULT_DIALOG_STYLE),
      m_date(date)
{
    // A date cell that held no date opens the dialog on today.
    const wxDateTime shown = m_date.IsValid() ? m_date : wxDateTime::Today();
    m_calendar->SetDate(shown);
    m_datePicker->SetValue(shown);
    const wxFont font = wxGetApp().GetWindowFont();
    for (wxWindow* child : GetChildren())
    {
        child->SetFont(font);
        for (wxWindow* grandChild : child->GetChildren())
            grandChild->SetFont(font);
    }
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
}

void CGetDateDlg::OnCalendarDoubleClick(wxMouseEvent& event)
{
    event.Skip();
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
    if (CDateEntryWatch::HasFourDigitYear(event.GetDate()))
        m_calendar->SetDate(event.GetDate());
}

void CGetDateDlg::OnOK(wxCommandEvent& event)
{
    if (!CDateEntryWatch::HasFourDigitYear(m_datePicker->GetValue()))
    {
        wxMessageBox(wxString::Format(_("The selected date needs a year of four digits, for example %s."),
                                      GridCellText::FormatDate(m_calendar->GetDate())),
                     _("Error"), wxOK | wxICON_ERROR, this);
        return;
    }
    m_date = m_calendar->GetDate();
    event.Skip();
}
