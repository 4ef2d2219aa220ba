#ifndef VANDELOR_UPDATECHECKSERVER_H
#define VANDELOR_UPDATECHECKSERVER_H

#include <wx/buffer.h>
#include <wx/string.h>

class wxConfigBase;

// The update server as the update check reaches it: host and port from the
// settings file ("/Update/Server", "host" or "host:port", with a built-in
// default) and a bounded wait ("/Update/Timeout", seconds), so the window is
// never held longer than that by a slow or silent server.
class CUpdateCheckServer
{
public:
    // The settings' values, or the defaults when there are no settings.
    explicit CUpdateCheckServer(const wxConfigBase* settings);

    const wxString& Host() const { return m_host; }
    unsigned short Port() const { return m_port; }
    int TimeoutSeconds() const { return m_timeoutSeconds; }

    // "http://host/Updates/", with ":port" when it is not 80.
    wxString FolderUrl() const;

    // GETs the update folder's file; true only for a complete 200 answer
    // received within the time-out.
    bool Fetch(const wxString& fileName, wxMemoryBuffer& body) const;

    static constexpr const char* kDefaultHost = "update.vandelor.example";
    static constexpr int kDefaultTimeoutSeconds = 10;

private:
    wxString m_host;
    unsigned short m_port;
    int m_timeoutSeconds;
};

#endif
