#include "ChkUpdateDlg.h"

#include "vandelorApp.h"

#include <algorithm>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>
#include <wx/weakref.h>
#include <wx/wfstream.h>

wxBEGIN_EVENT_TABLE(CChkUpdateDlg, wxDialog)
    EVT_TIMER(CChkUpdateDlg::kTimerId, CChkUpdateDlg::OnTimer)
wxEND_EVENT_TABLE()

CChkUpdateDlg::CChkUpdateDlg(wxWindow* parent)
    : ChkUpdateDlg(parent, wxID_ANY, _("Check for Updates"), wxDefaultPosition, wxSize(300, 300),
                   wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxSTAY_ON_TOP),
      m_manifestName("Molvanta.xml"),
      m_timer(nullptr),
      m_server(wxGetApp().m_config)
{
    m_baseUrl = m_server.FolderUrl();
    m_cancelButton->Hide();
    m_okButton->Disable();
    m_timer = new wxTimer(this, kTimerId);
    m_timer->Start(1000);
}

CChkUpdateDlg::~CChkUpdateDlg()
{
    m_timer->Stop();
    delete m_timer;
}

wxString CChkUpdateDlg::ManifestUrl() const
{
    return m_baseUrl + m_manifestName;
}

wxString CChkUpdateDlg::ProgramFile(const wxString& name) const
{
    return CUpdateManifest::ProgramFile(name, wxGetApp().m_programDir);
}

void CChkUpdateDlg::OnTimer(wxTimerEvent&)
{
    m_timer->Stop();
    // The wait for the server lets the window repaint; should the dialog be
    // closed or destroyed meanwhile, nothing more is shown. So the fetch
    // works on copies, never on the dialog's own members.
    wxWeakRef<CChkUpdateDlg> self(this);
    const CUpdateCheckServer server = m_server;
    const wxString manifestName = m_manifestName;
    wxMemoryBuffer manifest;
    CUpdateCheckServer::Answer answer;
    {
        wxBusyCursor busy;
        answer = server.Fetch(manifestName, CUpdateManifest::kBounds.MaxBytes(), manifest);
    }
    if (!self || !IsShown())
        return;
    m_manifest = manifest;
    if (answer == CUpdateCheckServer::NOT_FETCHED)
    {
        ShowStatus(_("Error loading file") + " " + ManifestUrl(), true);
        return;
    }
    // An answer too large for a manifest, or bytes out of its bounds, are not kept.
    if (answer == CUpdateCheckServer::FETCHED &&
        CUpdateManifest::kBounds.Admits(static_cast<const char*>(m_manifest.GetData()), m_manifest.GetDataLen()))
        KeepCopy();
    m_progressGauge->SetValue(50);
    m_progressGauge->Update();
    TestXML();
    m_okButton->Enable();
}

// The program folder keeps the last manifest fetched, written whole or not at all.
void CChkUpdateDlg::KeepCopy() const
{
    wxLogNull quiet;
    wxTempFileOutputStream copy(ProgramFile(m_manifestName));
    if (copy.IsOk() && copy.WriteAll(m_manifest.GetData(), m_manifest.GetDataLen()))
        copy.Commit();
    else
        copy.Discard();
}

void CChkUpdateDlg::TestXML()
{
    const CUpdateManifest::Verdict verdict =
        CUpdateManifest::Check(m_manifest.GetData(), m_manifest.GetDataLen(), wxGetApp().m_programDir);
    if (verdict == CUpdateManifest::NOT_VALID)
    {
        ShowStatus(wxString::Format(_("xml-file %s is not valid"), ManifestUrl()), true);
        return;
    }
    if (verdict == CUpdateManifest::UP_TO_DATE)
    {
        // Also told to a caller that showed the dialog without waiting for it.
        SetReturnCode(wxID_CANCEL);
        EndDialog(wxID_CANCEL);
        return;
    }
    m_progressGauge->SetValue(100);
    m_progressGauge->Update();
    ShowStatus(_("Update required") + "\n\n" + _("Please start the external Program Updater"), false);
}

void CChkUpdateDlg::ShowStatus(const wxString& text, bool log)
{
    m_statusText->SetLabel(text);
    if (log)
        wxLogMessage("%s", text);
    // An address does not wrap: the dialog grows until the whole line shows.
    const wxSize fitting = GetSizer()->ComputeFittingWindowSize(this);
    const wxSize size = GetSize();
    if (fitting.x > size.x || fitting.y > size.y)
        SetSize(wxSize(std::max(fitting.x, size.x), std::max(fitting.y, size.y)));
    Layout();
}
