#include "UpdateServer.h"

#include <memory>
#include <wx/log.h>
#include <wx/protocol/http.h>
#include <wx/utils.h>

#include "UpdaterFiles.h"

namespace
{
void Prepare(wxHTTP& http, int timeoutSeconds)
{
    http.SetHeader("Content-type", "text/html; charset=utf-8");
    http.SetTimeout(timeoutSeconds);
}

bool ReadWhole(wxInputStream& in, wxMemoryBuffer& body)
{
    char chunk[16384];
    while (in.CanRead() || !in.Eof())
    {
        in.Read(chunk, sizeof chunk);
        const size_t got = in.LastRead();
        if (got == 0)
            break;
        body.AppendData(chunk, got);
    }
    return in.GetLastError() == wxSTREAM_EOF || in.GetLastError() == wxSTREAM_NO_ERROR;
}
}

CUpdateServer::CUpdateServer(const wxString& host, unsigned short port, int timeoutSeconds)
    : m_host(host), m_port(port), m_timeoutSeconds(timeoutSeconds)
{
}

wxString CUpdateServer::BaseUrl() const
{
    wxString url = "http://" + m_host;
    if (m_port != 80)
        url << ":" << m_port;
    return url + updaterfiles::kServerFolder;
}

bool CUpdateServer::TestConnection(const wxString& path, int tries, int retryWaitMs) const
{
    wxHTTP http;
    Prepare(http, m_timeoutSeconds);
    wxLogNull quiet;
    for (int attempt = 1; attempt <= tries; ++attempt)
    {
        if (http.Connect(m_host, m_port))
            break;
        if (attempt < tries)
            wxMilliSleep(retryWaitMs);
    }
    std::unique_ptr<wxInputStream> answer(http.GetInputStream(updaterfiles::kServerFolder + path));
    // Any answer counts, an error status included: the server was reached.
    const bool reached = answer || http.GetResponse() != 0;
    http.Close();
    return reached;
}

bool CUpdateServer::Fetch(const wxString& source, wxMemoryBuffer& body) const
{
    body.SetDataLen(0);
    wxHTTP http;
    Prepare(http, m_timeoutSeconds);
    wxLogNull quiet;
    if (!http.Connect(m_host, m_port))
        return false;
    std::unique_ptr<wxInputStream> in(http.GetInputStream(updaterfiles::kServerFolder + source));
    if (!in || http.GetResponse() != 200)
        return false;
    const size_t expected = in->GetSize();  // (size_t)-1 without a Content-Length
    const bool read = ReadWhole(*in, body);
    in.reset();
    http.Close();
    return read && (expected == static_cast<size_t>(-1) || expected == body.GetDataLen());
}
