#include "BasePanel.h"

#include "EventPanel.h"
#include "InsertValuesPanel.h"
#include "NewProjectPanel.h"
#include "ResultPanel.h"
#include "vandelorApp.h"
#include "vandelorFrame.h"

#include <wx/aui/tabart.h>
#include <wx/panel.h>
#include <wx/wupdlock.h>

CBasePanel::CBasePanel(wxWindow* parent)
    : BasePanel(parent, wxID_ANY, wxDefaultPosition, wxSize(500, 300), wxTAB_TRAVERSAL),
      m_valuesPanel(nullptr),
      m_projectPanel(nullptr),
      m_eventPanel(nullptr),
      m_resultPanel(nullptr)
{
    m_notebook->SetArtProvider(new wxAuiSimpleTabArt);
    if (!wxGetApp().IsToolkitWindowFont())
        m_notebook->SetFont(wxGetApp().GetWindowFont());
    m_notebook->Disable();
    // Pages are created inside the notebook: moved into it while it is
    // disabled, they would stay greyed out after it is enabled again.
    m_resultPanel = new CResultPanel(m_notebook);
    m_notebook->AddPage(m_resultPanel, _("Result"), false);
    if (wxGetApp().DefersHiddenPages())
        AddPagePlaceholders();
    else
        AddEditingPages();
    m_notebook->Enable();
}

// Stand-ins with the editing pages' captions, so the first frame on screen
// shows all four tabs until ReplacePlaceholders puts the real pages there.
void CBasePanel::AddPagePlaceholders()
{
    for (const char* caption : {wxTRANSLATE("Project"), wxTRANSLATE("Values"), wxTRANSLATE("Events")})
        m_notebook->AddPage(new wxPanel(m_notebook), wxGetTranslation(caption), false);
}

void CBasePanel::ReplacePlaceholders()
{
    if (m_projectPanel)
        return;
    m_notebook->Disable();
    for (size_t position = 3; position >= 1; --position)
        m_notebook->DeletePage(position);
    // The pages fill themselves from the project as they are built. The
    // Project page takes the focus while it is built, which on a frame already
    // on screen it would keep, hidden: the tabs have it, as on a frame whose
    // pages were built before it was shown.
    AddEditingPages();
    m_notebook->Enable();
    for (wxWindow* child : m_notebook->GetChildren())
        if (dynamic_cast<wxAuiTabCtrl*>(child))
        {
            child->SetFocus();
            break;
        }
}

void CBasePanel::AddEditingPages()
{
    m_projectPanel = new CNewProjectPanel(m_notebook);
    m_notebook->AddPage(m_projectPanel, _("Project"), false);
    m_valuesPanel = new CInsertValuesPanel(m_notebook);
    m_notebook->AddPage(m_valuesPanel, _("Values"), false);
    m_eventPanel = new CEventPanel(m_notebook);
    m_notebook->AddPage(m_eventPanel, _("Events"), false);
}

wxString CBasePanel::PageName(int position) const
{
    if (position < 0 || position >= static_cast<int>(m_notebook->GetPageCount()))
        return wxString();
    return m_notebook->GetPage(position)->GetName();
}

void CBasePanel::SelectPage(const wxString& name)
{
    if (!m_notebook->IsEnabled())
        return;
    for (size_t position = 0; position < m_notebook->GetPageCount(); ++position)
    {
        if (m_notebook->GetPage(position)->GetName() == name)
        {
            m_notebook->SetSelection(position);
            return;
        }
    }
}

wxString CBasePanel::GetCurrentPageName() const
{
    if (!m_notebook->IsEnabled())
        return wxString();
    return PageName(m_notebook->GetSelection());
}

void CBasePanel::DisableEditItems()
{
    vandelorFrame* frame = vandelorFrame::Holding(this);
    if (!frame)
        return;
    for (int id : {wxID_COPY, wxID_PASTE, wxID_CUT, wxID_UNDO})
        frame->EnableEditMenuItem(id, false);
}

void CBasePanel::OnPageChanging(wxAuiNotebookEvent& event)
{
    if (!m_notebook->IsEnabled() || m_notebook->GetSelection() == wxNOT_FOUND)
        return;
    event.Skip();
    const wxString leaving = PageName(m_notebook->GetSelection());
    bool changed = false;
    if (leaving == "CInsertValuesPanel")
        changed = m_valuesPanel->RecalcIfChanged();
    else if (leaving == "CNewProjectPanel")
        changed = m_projectPanel->StoreToProject();
    else if (leaving == "CEventPanel")
        changed = m_eventPanel->RecalcIfChanged();
    if (changed)
        m_resultPanel->ShowResult();
}

void CBasePanel::OnPageChanged(wxAuiNotebookEvent& event)
{
    if (!m_notebook->IsEnabled() || m_notebook->GetSelection() == wxNOT_FOUND)
        return;
    event.Skip();
    const wxString entered = PageName(m_notebook->GetSelection());
    if (entered == "CInsertValuesPanel")
        m_valuesPanel->UpdateEditMenu();
    else if (entered == "CEventPanel")
        m_eventPanel->UpdateEditMenu();
    else
        DisableEditItems();
    if (entered == "CResultPanel")
        m_resultPanel->ShowResult();
}

bool CBasePanel::IsCurrentPage(const wxWindow* page) const
{
    return m_notebook->GetCurrentPage() == page;
}

void CBasePanel::OnPageClose(wxAuiNotebookEvent& event)
{
    event.Veto();
}

void CBasePanel::ReloadPages()
{
    wxWindowUpdateLocker noUpdates(this);
    m_notebook->Disable();
    if (m_projectPanel)
        m_projectPanel->LoadFromProject();
    ReloadDataPages();
    m_notebook->Enable();
}

void CBasePanel::ReloadDataPages()
{
    wxWindowUpdateLocker noUpdates(this);
    if (m_valuesPanel)
        m_valuesPanel->FillGrid();
    if (m_eventPanel)
        m_eventPanel->FillGrid();
}

void CBasePanel::FollowProject()
{
    if (m_projectPanel)
        m_projectPanel->FollowProject();
}

void CBasePanel::RebuildPages()
{
    m_notebook->Disable();
    m_notebook->SetFont(wxGetApp().GetWindowFont());
    // The Result page stays; its tab takes the language now in force.
    m_notebook->SetPageText(0, _("Result"));
    for (size_t position = 3; position >= 1; --position)
        m_notebook->DeletePage(position);
    AddEditingPages();
    ReloadPages();
}
