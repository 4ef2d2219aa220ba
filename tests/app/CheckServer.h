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
        SERVE_FOLDER,  // the files below a folder, 404 for the others
        TRUNCATE,      // announces 1000 bytes, sends a few, hangs up
        SILENT         // accepts connections and never answers
    };

    explicit CheckServer(Mode mode, const wxString& folder = wxString());
    ~CheckServer();

    bool IsRunning() const { return m_port != 0; }
    // "127.0.0.1:port", as the settings file gives the server.
    wxString Address() const;

private:
    pid_t m_pid = -1;
    unsigned short m_port = 0;
};

#endif
