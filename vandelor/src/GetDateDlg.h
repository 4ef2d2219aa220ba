#ifndef VANDELOR_GETDATEDLG_H
#define VANDELOR_GETDATEDLG_H

#include "GUIFrame.h"

#include <wx/datetime.h>

// The modal dialog in which the user picks an event's Begin or End date.
class CGetDateDlg : public GetDateDlg
{
public:
    // The modal result of a double click on a calendar day; the caller takes
    // the date for every result but Cancel.
    static const int kPickedByDoubleClick = 4;

    CGetDateDlg(wxWindow* parent, wxDateTime date);

    wxDateTime m_date;

protected:
    void OnCalendarSelChanged(wxCalendarEvent& event) override;
    void OnCalendarDoubleClick(wxMouseEvent& event) override;
    void OnDateChanged(wxDateEvent& event) override;
    void OnOK(wxCommandEvent& event) override;

private:
    void OnFieldText(wxCommandEvent& event);
    // Tells that the text typed last is no date and gives it back to the
    // field for a correction.
    void RefuseTypedText();

    // The Selected Date field's text as the user typed it last, and whether
    // the picker took it as a date. The picker keeps its last date for a text
    // that is none (02/30/2025) and shows that date again once the field
    // loses the focus, so the typed text is kept here.
    wxString m_typed;
    bool m_typedTaken = true;
};

#endif
