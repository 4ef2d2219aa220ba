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
};

#endif
