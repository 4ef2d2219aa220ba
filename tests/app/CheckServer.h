#ifndef VANDELOR_TESTS_CHECKSERVER_H
#define VANDELOR_TESTS_CHECKSERVER_H

#include <sys/types.h>
#include <wx/string.h>

// A python3 HTTP server on 127.0.0.1 for the update check, on a port the
// system picks and the server reports once it listens. Stopped with the object.
class CheckServer
{
public:
    enum Mode
    {
        SERVE_FOLDER,      // the files below a folder, 404 for the others
        STATUS,            // the folder's manifest as the body of an answer with another status
        TRUNCATE,          // announces 1000 bytes, sends a few, hangs up
        SILENT,            // accepts connections and never answers
        DRIP_HEADERS,      // a header line a byte every 0.2 s, for 15 s
        DRIP_BODY,         // announces 1000 bytes, sends one every 0.2 s, for 15 s
        HUGE_BODY,         // a manifest of 100 MB with its length announced
        HUGE_UNANNOUNCED,  // the same, its end told by closing the connection
        RAW                // the bytes of the folder's Updates/Molvanta.xml.raw as the whole answer
    };

    explicit CheckServer(Mode mode, const wxString& folder = wxString(), int status = 200);
    ~CheckServer();

    bool IsRunning() const { return m_port != 0; }
    // "127.0.0.1:port", as the settings file gives the server.
    wxString Address() const;
    // Requests the server has received so far.
    int Requests();

private:
    pid_t m_pid = -1;
    int m_output = -1;
    unsigned short m_port = 0;
    int m_requests = 0;
};

#endif
