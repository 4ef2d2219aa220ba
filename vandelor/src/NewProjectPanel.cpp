#include "NewProjectPanel.h"

#include "NewProjectPanel1.h"
#include "NewProjectPanel2.h"
#include "vandelorApp.h"
#include "vandelorFrame.h"

#include <wx/aui/tabart.h>

CNewProjectPanel::CNewProjectPanel(wxWindow* parent)
    : NewProjectPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(1, 1), wxTAB_TRAVERSAL),
      m_projectTab(nullptr),
      m_settingsTab(nullptr)
{
    SetName("CNewProjectPanel");
    m_projectTab = new CNewProjectPanel1(m_notebook);
    m_projectTab->Hide();
    m_settingsTab = new CNewProjectPanel2(m_notebook);
    m_settingsTab->Hide();
    SetNotebookFonts();
    m_notebook->AddPage(m_projectTab, _("Project"), true);
    m_notebook->AddPage(m_settingsTab, _("Settings"), false);
    m_notebook->SetArtProvider(new wxAuiSimpleTabArt);
    // Having found no field here while the page was being built, the
    // framework lets the page itself take the keyboard: Tab from a field
    // would land on the page, and what the user typed next go nowhere. The
    // fields on the tabs take it.
    SetCanFocus(false);
}

void CNewProjectPanel::SetNotebookFonts()
{
    const wxFont font = wxGetApp().GetWindowFont();
    m_notebook->SetFont(font);
    m_notebook->SetNormalFont(font);
    m_notebook->SetMeasuringFont(font);
    m_notebook->SetSelectedFont(font);
}

void CNewProjectPanel::LoadFromProject()
{
    SetNotebookFonts();
    if (m_projectTab)
        m_projectTab->LoadFromProject();
    if (m_settingsTab)
        m_settingsTab->LoadFromProject();
}

void CNewProjectPanel::FollowProject()
{
    if (m_projectTab)
        m_projectTab->FollowProject();
    if (m_settingsTab)
        m_settingsTab->FollowProject();
}

bool CNewProjectPanel::StoreToProject()
{
    SetNotebookFonts();
    const bool projectStored = m_projectTab->StoreToProject();
    const bool settingsStored = m_settingsTab->StoreToProject();
    if (!projectStored && !settingsStored)
        return false;
    if (vandelorFrame* frame = vandelorFrame::Holding(this))
        frame->SyncSettingPanes();
    return true;
}
