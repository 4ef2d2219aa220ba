#ifndef UPDATER_UPDATESERVER_H
#define UPDATER_UPDATESERVER_H

#include <wx/buffer.h>
#include <wx/string.h>

// The update server's folder over plain HTTP: the connection test and whole
// downloads of the files below it.
class CUpdateServer
{
public:
    CUpdateServer(const wxString& host, unsigned short port, int timeoutSeconds);

    const wxString& Host() const { return m_host; }
    // "http://host/Updates/" (with ":port" when not 80).
    wxString BaseUrl() const;

    // Resolves the host up to `tries` times, waiting (blocking) between tries,
    // then requests the folder path; true when the server answered at all.
    bool TestConnection(const wxString& path, int tries, int retryWaitMs) const;

    // GETs the folder path + source; true only for a complete 200 answer.
    bool Fetch(const wxString& source, wxMemoryBuffer& body) const;

private:
    wxString m_host;
    unsigned short m_port;
    int m_timeoutSeconds;
};

#endif
