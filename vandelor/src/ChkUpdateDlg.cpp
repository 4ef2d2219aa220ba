#include "ChkUpdateDlg.h"

#include "vandelorApp.h"

#include <algorithm>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/utils.h>
#include <wx/weakref.h>
#include <wx/wfstream.h>
#include <wx/xml/xml.h>

bool IsFileOlderThan(const wxString& path, const wxString& date)
{
    if (!wxFileName::Exists(path))
        return true;
    wxDateTime versionDay;
    wxString::const_iterator end;
    if (!versionDay.ParseFormat(date, "%Y-%m-%d", &end) || end != date.end())
        return false;
    wxDateTime modified;
    {
        wxLogNull quiet;
        if (!wxFileName(path).GetTimes(nullptr, &modified, nullptr) || !modified.IsValid())
            return true;
    }
    return modified.GetValue() < versionDay.GetValue();
}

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

// Names in the manifest are relative to the program's folder; a missing name
// stays empty and so names no file.
wxString CChkUpdateDlg::ProgramFile(const wxString& name) const
{
    if (name.empty())
        return name;
    wxFileName file(name);
    file.MakeAbsolute(wxGetApp().m_programDir);
    return file.GetFullPath();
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
    bool fetched;
    {
        wxBusyCursor busy;
        fetched = server.Fetch(manifestName, manifest);
    }
    if (!self || !IsShown())
        return;
    m_manifest = manifest;
    if (!fetched)
    {
        ShowStatus(_("Error loading file") + " " + ManifestUrl(), true);
        return;
    }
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
    wxMemoryInputStream source(m_manifest.GetData(), m_manifest.GetDataLen());
    wxXmlDocument manifest;
    bool loaded;
    {
        wxLogNull quiet;
        loaded = m_manifest.GetDataLen() > 0 && manifest.Load(source, "UTF-8");
    }
    const wxXmlNode* root = loaded ? manifest.GetRoot() : nullptr;
    if (!root || root->GetName() != "Update")
    {
        ShowStatus(wxString::Format(_("xml-file %s is not valid"), ManifestUrl()), true);
        return;
    }
    if (!NeedsUpdate(*root))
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

// The first listed file that is older decides; the rest is not looked at.
bool CChkUpdateDlg::NeedsUpdate(const wxXmlNode& root) const
{
    for (const wxXmlNode* entry = root.GetChildren(); entry; entry = entry->GetNext())
    {
        if (entry->GetType() != wxXML_ELEMENT_NODE || entry->GetName() != "File")
            continue;
        const wxString target = entry->GetAttribute("target", wxString());
        const wxString date = entry->GetAttribute("date", wxString());
        if (IsFileOlderThan(ProgramFile(target), date))
            return true;
    }
    return false;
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
