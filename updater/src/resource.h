#ifndef UPDATER_RESOURCE_H
#define UPDATER_RESOURCE_H

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/gauge.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "UpdateListCtrl.h"

enum
{
    ID_START_UPDATE = 1000,
    ID_QUIT = 1001
};

// Generated layout of the update dialog: installed and server files side by
// side, the "update complete" check box, progress gauge, log box and buttons.
// Each connected event reaches a virtual handler that only skips it.
class UpdateDlg : public wxDialog
{
public:
    UpdateDlg(wxWindow* parent, wxWindowID id, const wxString& title,
              const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
              long style = wxDEFAULT_DIALOG_STYLE);
    ~UpdateDlg() override;

protected:
    wxStaticText* m_localLabel;
    CUpdateListCtrl* m_localList;
    wxStaticText* m_updateLabel;
    CUpdateListCtrl* m_updateList;
    wxCheckBox* m_updateAllCheck;
    wxGauge* m_gauge;
    wxTextCtrl* m_logText;
    wxButton* m_startButton;
    wxButton* m_quitButton;

    virtual void OnInitDialog(wxInitDialogEvent& event) { event.Skip(); }
    virtual void OnKeyDown(wxKeyEvent& event) { event.Skip(); }
    virtual void OnLeftDown(wxMouseEvent& event) { event.Skip(); }
    virtual void OnSizeList1(wxSizeEvent& event) { event.Skip(); }
    virtual void OnSizeList2(wxSizeEvent& event) { event.Skip(); }
    virtual void OnUpdateAll(wxCommandEvent& event) { event.Skip(); }

private:
    void ConnectHandlers();
    void DisconnectHandlers();
};

#endif
