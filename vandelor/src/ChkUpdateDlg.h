#ifndef VANDELOR_CHKUPDATEDLG_H
#define VANDELOR_CHKUPDATEDLG_H

#include "GUIFrame.h"
#include "UpdateCheckServer.h"
#include "UpdateManifest.h"

#include <wx/buffer.h>
#include <wx/timer.h>

// Asks the update server for its manifest shortly after it opens and tells
// whether installed files are older than the versions listed there. Ends
// itself with wxID_CANCEL when nothing needs an update; stays open with the
// request to start the updater, or with what went wrong.
class CChkUpdateDlg : public ChkUpdateDlg
{
public:
    explicit CChkUpdateDlg(wxWindow* parent);
    ~CChkUpdateDlg() override;

    void OnTimer(wxTimerEvent& event);
    // Decides from the manifest as just fetched.
    void TestXML();

    wxString m_baseUrl;
    wxString m_manifestName;
    wxTimer* m_timer;
    wxMemoryBuffer m_manifest;

    static constexpr int kTimerId = 9768;

private:
    wxString ManifestUrl() const;
    wxString ProgramFile(const wxString& name) const;
    void KeepCopy() const;
    void ShowStatus(const wxString& text, bool log);

    CUpdateCheckServer m_server;

    wxDECLARE_EVENT_TABLE();
};

#endif
