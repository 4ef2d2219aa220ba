#include "UpdateCheckServer.h"

#include <memory>
#include <wx/confbase.h>
#include <wx/log.h>
#include <wx/protocol/http.h>
#include <wx/stopwatch.h>

namespace
{
const char* const kUpdateFolder = "/Updates/";

// Copies the answer's body until its end, the whole answer given by the
// server's length when it sent one; false for a broken or overlong transfer.
bool ReadBody(wxInputStream& answer, wxMemoryBuffer& body, long deadlineMs)
{
    const size_t announced = answer.GetSize();
    wxStopWatch watch;
    char chunk[8192];
    for (;;)
    {
        answer.Read(chunk, sizeof chunk);
        const size_t got = answer.LastRead();
        body.AppendData(chunk, got);
        if (got == 0 || answer.Eof())
            break;
        if (watch.Time() > deadlineMs)
            return false;
    }
    if (answer.GetLastError() == wxSTREAM_READ_ERROR)
        return false;
    return announced == static_cast<size_t>(-1) || announced == body.GetDataLen();
}
}

CUpdateCheckServer::CUpdateCheckServer(const wxConfigBase* settings)
    : m_host(kDefaultHost), m_port(80), m_timeoutSeconds(kDefaultTimeoutSeconds)
{
    if (!settings)
        return;
    const wxString server = settings->Read("/Update/Server", kDefaultHost).Strip(wxString::both);
    unsigned long port = 0;
    if (server.Contains(":") && server.AfterLast(':').ToULong(&port) && port > 0 && port < 65536)
    {
        m_host = server.BeforeLast(':');
        m_port = static_cast<unsigned short>(port);
    }
    else if (!server.empty() && !server.Contains(":"))
        m_host = server;
    long timeout = 0;
    if (settings->Read("/Update/Timeout", &timeout) && timeout > 0)
        m_timeoutSeconds = static_cast<int>(timeout);
}

wxString CUpdateCheckServer::FolderUrl() const
{
    wxString url = "http://" + m_host;
    if (m_port != 80)
        url << ":" << m_port;
    return url + kUpdateFolder;
}

bool CUpdateCheckServer::Fetch(const wxString& fileName, wxMemoryBuffer& body) const
{
    body.SetDataLen(0);
    wxLogNull quiet;
    wxHTTP http;
    http.SetTimeout(m_timeoutSeconds);
    if (!http.Connect(m_host, m_port))
        return false;
    std::unique_ptr<wxInputStream> answer(http.GetInputStream(kUpdateFolder + fileName));
    if (!answer || http.GetResponse() != 200)
        return false;
    return ReadBody(*answer, body, m_timeoutSeconds * 1000L);
}
