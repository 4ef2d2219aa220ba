#ifndef UPDATER_UPDATESERVER_H
#define UPDATER_UPDATESERVER_H

#include <functional>
#include <wx/buffer.h>
#include <wx/string.h>

#include "HttpExchange.h"

// The update server's folder over plain HTTP: the connection test and
// downloads of the files below it, streamed piece by piece. The time-out
// bounds each whole exchange; while it waits the idle function keeps the
// window served, and can stop the exchange.
class CUpdateServer
{
public:
    enum Result
    {
        Fetched,
        Failed,        // no connection, not a 200 answer, or cut short
        NoLength,      // the answer did not announce its length
        TooLarge,      // the announced length exceeds the limit
        NotWritten,    // the receiver refused a piece
        TimedOut,      // the whole answer did not arrive within the time-out
        Stopped        // the idle function asked to stop
    };

    // Receives the body piece by piece; false stops the download.
    using Receiver = std::function<bool(const void* data, size_t size)>;

    using Idle = CHttpExchange::Idle;

    CUpdateServer(const wxString& host, unsigned short port, int timeoutSeconds, const Idle& idle = Idle());

    const wxString& Host() const { return m_host; }
    int TimeoutSeconds() const { return m_timeoutSeconds; }
    // "http://host/Updates/" (with ":port" when not 80).
    wxString BaseUrl() const;

    // One try: resolves the host and requests the folder path; true when the
    // server answered at all (any status) within the time-out.
    bool TryConnection(const wxString& path) const;

    // GETs the folder path + source: only a 200 answer with a Content-Length
    // of at most limit bytes is taken, and exactly that many bytes are read.
    Result Fetch(const wxString& source, wxULongLong_t limit, const Receiver& receive) const;
    Result Fetch(const wxString& source, wxULongLong_t limit, wxMemoryBuffer& body) const;

private:
    CHttpExchange::Outcome Ask(CHttpExchange& exchange, const wxString& path) const;

    wxString m_host;
    unsigned short m_port;
    int m_timeoutSeconds;
    Idle m_idle;
};

#endif
