#ifndef UPDATER_UPDATESERVER_H
#define UPDATER_UPDATESERVER_H

#include <functional>
#include <wx/buffer.h>
#include <wx/string.h>

// The update server's folder over plain HTTP: the connection test and
// downloads of the files below it, streamed piece by piece.
class CUpdateServer
{
public:
    enum Result
    {
        Fetched,
        Failed,        // no connection, not a 200 answer, or cut short
        NoLength,      // the answer did not announce its length
        TooLarge,      // the announced length exceeds the limit
        NotWritten     // the receiver refused a piece
    };

    // Receives the body piece by piece; false stops the download.
    using Receiver = std::function<bool(const void* data, size_t size)>;

    CUpdateServer(const wxString& host, unsigned short port, int timeoutSeconds);

    const wxString& Host() const { return m_host; }
    // "http://host/Updates/" (with ":port" when not 80).
    wxString BaseUrl() const;

    // One try: resolves the host and requests the folder path; true when the server answered at all.
    bool TryConnection(const wxString& path) const;

    // GETs the folder path + source: only a 200 answer with a Content-Length
    // of at most limit bytes is taken, and exactly that many bytes are read.
    Result Fetch(const wxString& source, wxULongLong_t limit, const Receiver& receive) const;
    Result Fetch(const wxString& source, wxULongLong_t limit, wxMemoryBuffer& body) const;

private:
    wxString m_host;
    unsigned short m_port;
    int m_timeoutSeconds;
};

#endif
