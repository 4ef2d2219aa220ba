#include "UpdateServer.h"

#include <algorithm>
#include <memory>
#include <wx/log.h>
#include <wx/protocol/http.h>

#include "UpdaterFiles.h"

namespace
{
void Prepare(wxHTTP& http, int timeoutSeconds)
{
    http.SetHeader("Content-type", "text/html; charset=utf-8");
    http.SetTimeout(timeoutSeconds);
}

// The announced length; false when there is none or it is no plain number.
bool AnnouncedLength(wxHTTP& http, wxULongLong_t& length)
{
    const wxString text = http.GetHeader("Content-Length").Strip(wxString::both);
    return !text.empty() && text.find_first_not_of("0123456789") == wxString::npos &&
           text.ToULongLong(&length);
}

CUpdateServer::Result ReadExactly(wxInputStream& in, wxULongLong_t length,
                                  const CUpdateServer::Receiver& receive)
{
    char chunk[65536];
    while (length > 0)
    {
        in.Read(chunk, static_cast<size_t>(std::min<wxULongLong_t>(sizeof chunk, length)));
        const size_t got = in.LastRead();
        if (got == 0)
            return CUpdateServer::Failed;
        if (!receive(chunk, got))
            return CUpdateServer::NotWritten;
        length -= got;
    }
    return CUpdateServer::Fetched;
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

bool CUpdateServer::TryConnection(const wxString& path) const
{
    wxHTTP http;
    Prepare(http, m_timeoutSeconds);
    wxLogNull quiet;
    if (!http.Connect(m_host, m_port))
        return false;
    std::unique_ptr<wxInputStream> answer(http.GetInputStream(updaterfiles::kServerFolder + path));
    // Any answer counts, an error status included: the server was reached.
    const bool reached = answer || http.GetResponse() != 0;
    answer.reset();
    http.Close();
    return reached;
}

CUpdateServer::Result CUpdateServer::Fetch(const wxString& source, wxULongLong_t limit,
                                           const Receiver& receive) const
{
    wxHTTP http;
    Prepare(http, m_timeoutSeconds);
    std::unique_ptr<wxInputStream> in;
    {
        // The network's own messages stay quiet; the receiver's reach the log.
        wxLogNull quiet;
        if (!http.Connect(m_host, m_port))
            return Failed;
        in.reset(http.GetInputStream(updaterfiles::kServerFolder + source));
    }
    if (!in || http.GetResponse() != 200)
        return Failed;
    wxULongLong_t length = 0;
    if (!AnnouncedLength(http, length))
        return NoLength;
    if (length > limit)
        return TooLarge;
    const Result result = ReadExactly(*in, length, receive);
    in.reset();
    http.Close();
    return result;
}

CUpdateServer::Result CUpdateServer::Fetch(const wxString& source, wxULongLong_t limit,
                                           wxMemoryBuffer& body) const
{
    body.SetDataLen(0);
    const Result result = Fetch(source, limit, [&](const void* data, size_t size) {
        body.AppendData(data, size);
        return true;
    });
    if (result != Fetched)
        body.SetDataLen(0);
    return result;
}
