/*
 * Builds the update dialog's layout in code from nested box sizers. Two labelled lists sit side by
 * side above a check box, a progress gauge, a log box and a row holding the Start and Quit
 * buttons. After layout, the constructor binds events to the virtual handlers, and the destructor
 * unbinds exactly the same set.
 */
#include "resource.h"

UpdateDlg::UpdateDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                     const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    // The generic list control's best width follows its columns; a fixed minimum
    // width keeps the two lists sharing the dialog's width evenly.
    const wxSize listMinSize(100, -1);
    auto* dialogSizer = new wxBoxSizer(wxVERTICAL);
    auto* listsSizer = new wxBoxSizer(wxHORIZONTAL);

    auto* localSizer = new wxBoxSizer(wxVERTICAL);
    m_localLabel = new wxStaticText(this, wxID_ANY, _("Local Files"));
    m_localLabel->Wrap(-1);
    localSizer->Add(m_localLabel, 0, wxALL, 5);
    m_localList = new CUpdateListCtrl(this, wxLC_REPORT | wxLC_NO_SORT_HEADER);
    m_localList->SetMinSize(listMinSize);
    // The left list is padded on its left and the right list on its right, so no margin separates
    // the two lists in the middle.
    localSizer->Add(m_localList, 1, wxEXPAND | wxLEFT | wxTOP | wxBOTTOM, 5);
    // Both columns have proportion 1, and together with the fixed minimum width they split the
    // width equally.
    listsSizer->Add(localSizer, 1, wxEXPAND, 0);

    auto* updateSizer = new wxBoxSizer(wxVERTICAL);
    m_updateLabel = new wxStaticText(this, wxID_ANY, _("Update Files"));
    m_updateLabel->Wrap(-1);
    updateSizer->Add(m_updateLabel, 0, wxALL, 5);
    m_updateList = new CUpdateListCtrl(this, wxLC_REPORT | wxLC_NO_SORT_HEADER);
    m_updateList->SetMinSize(listMinSize);
    updateSizer->Add(m_updateList, 1, wxEXPAND | wxRIGHT | wxTOP | wxBOTTOM, 5);
    listsSizer->Add(updateSizer, 1, wxEXPAND, 0);

    // Only this row takes extra height. The bottom part has proportion 0, so the log box stays at
    // its 80-pixel minimum height despite its own proportion.
    dialogSizer->Add(listsSizer, 1, wxEXPAND, 0);

    auto* bottomSizer = new wxBoxSizer(wxVERTICAL);
    m_updateAllCheck = new wxCheckBox(this, wxID_ANY, _("update complete"));
    bottomSizer->Add(m_updateAllCheck, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT | wxTOP, 5);
    // The range is 100, so the gauge takes values from 0 to 100.
    m_gauge = new wxGauge(this, wxID_ANY, 100, wxDefaultPosition, wxSize(-1, 10), wxGA_HORIZONTAL);
    bottomSizer->Add(m_gauge, 0, wxEXPAND | wxALL, 5);
    m_logText = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                               wxTE_MULTILINE | wxTE_READONLY);
    m_logText->SetMinSize(wxSize(-1, 80));
    bottomSizer->Add(m_logText, 1, wxEXPAND | wxALL, 5);

    auto* buttonSizer = new wxBoxSizer(wxHORIZONTAL);
    m_startButton = new wxButton(this, ID_START_UPDATE, _("&Start Update"), wxDefaultPosition,
                                 wxSize(-1, 50));
    buttonSizer->Add(m_startButton, 1, wxEXPAND | wxALL, 5);
    // The stretchable spacer and the Start button share the free width equally, which keeps Quit
    // at its natural width against the right edge.
    buttonSizer->Add(0, 0, 1, wxEXPAND, 5);
    m_quitButton = new wxButton(this, ID_QUIT, _("&Quit"), wxDefaultPosition, wxSize(-1, 50));
    buttonSizer->Add(m_quitButton, 0, wxALL, 5);
    bottomSizer->Add(buttonSizer, 0, wxEXPAND, 0);

    dialogSizer->Add(bottomSizer, 0, wxEXPAND, 0);

    SetSizer(dialogSizer);
    Layout();
    // Binding needs the controls to exist, so it comes after they are all created.
    ConnectHandlers();
}

UpdateDlg::~UpdateDlg()
{
    // The child controls are still alive here, because the base window destroys its children only
    // after this body has run.
    DisconnectHandlers();
}

void UpdateDlg::ConnectHandlers()
{
    Bind(wxEVT_INIT_DIALOG, &UpdateDlg::OnInitDialog, this);
    // Both lists share the key and click handlers, while each list has its own size handler below.
    for (wxListCtrl* list : {m_localList, m_updateList})
    {
        list->Bind(wxEVT_KEY_DOWN, &UpdateDlg::OnKeyDown, this);
        list->Bind(wxEVT_LEFT_DOWN, &UpdateDlg::OnLeftDown, this);
    }
    m_localList->Bind(wxEVT_SIZE, &UpdateDlg::OnSizeList1, this);
    m_updateList->Bind(wxEVT_SIZE, &UpdateDlg::OnSizeList2, this);
    m_updateAllCheck->Bind(wxEVT_CHECKBOX, &UpdateDlg::OnUpdateAll, this);
}

void UpdateDlg::DisconnectHandlers()
{
    // Unbind removes a handler only when the event type, method and object match the Bind call
    // exactly.
    Unbind(wxEVT_INIT_DIALOG, &UpdateDlg::OnInitDialog, this);
    for (wxListCtrl* list : {m_localList, m_updateList})
    {
        list->Unbind(wxEVT_KEY_DOWN, &UpdateDlg::OnKeyDown, this);
        list->Unbind(wxEVT_LEFT_DOWN, &UpdateDlg::OnLeftDown, this);
    }
    m_localList->Unbind(wxEVT_SIZE, &UpdateDlg::OnSizeList1, this);
    m_updateList->Unbind(wxEVT_SIZE, &UpdateDlg::OnSizeList2, this);
    m_updateAllCheck->Unbind(wxEVT_CHECKBOX, &UpdateDlg::OnUpdateAll, this);
}
