#ifndef VANDELOR_UPDATECHECKSERVER_H
#define VANDELOR_UPDATECHECKSERVER_H

#include <wx/buffer.h>
#include <wx/string.h>

class wxConfigBase;

// The update server as the update check reaches it: host and port from the
// settings file ("/Update/Server", "host" or "host:port", with a built-in
// default) and a bounded wait ("/Update/Timeout", seconds), so the window is
// never held longer than that by a slow, silent or dripping server. Speaks
// plain HTTP/1.0 itself: the library's client bounds each wait, not the
// whole exchange.
class CUpdateCheckServer
{
public:
    enum Answer
    {
        FETCHED,
        NOT_FETCHED,  // no connection, not a 200 answer, cut short or out of time
        TOO_LARGE     // more than the caller takes
    };

    // The settings' values, or the defaults when there are no settings.
    explicit CUpdateCheckServer(const wxConfigBase* settings);

    const wxString& Host() const { return m_host; }
    unsigned short Port() const { return m_port; }
    int TimeoutSeconds() const { return m_timeoutSeconds; }

    // "http://host/Updates/", with ":port" when it is not 80.
    wxString FolderUrl() const;

    // GETs the update folder's file: FETCHED for a complete 200 answer of at
    // most maxBytes, headers and body received within the time-out counted
    // from the start. The body stays empty unless it was fetched.
    Answer Fetch(const wxString& fileName, size_t maxBytes, wxMemoryBuffer& body) const;

    static constexpr const char* kDefaultHost = "update.vandelor.example";
    static constexpr int kDefaultTimeoutSeconds = 10;

private:
    wxString m_host;
    unsigned short m_port;
    int m_timeoutSeconds;
};

#endif
