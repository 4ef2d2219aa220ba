#ifndef VANDELOR_APPTESTSUPPORT_H
#define VANDELOR_APPTESTSUPPORT_H

#include <wx/arrstr.h>
#include <wx/log.h>
#include <wx/string.h>

class vandelorApp;
class vandelorFrame;
class wxAppConsole;

// Makes a fresh vandelorApp the running application for one test, with HOME
// and XDG_CONFIG_HOME in a temporary folder so the user's own settings are
// never read or written, and puts everything back afterwards.
class ScopedVandelorApp
{
public:
    ScopedVandelorApp();
    ~ScopedVandelorApp();

    vandelorApp& App() { return *m_app; }
    wxString ConfigDir() const { return m_home + "/.config"; }
    wxString SettingsPath() const { return ConfigDir() + "/vandelor.ini"; }
    wxString Home() const { return m_home; }

    // Writes the user's settings file before start-up.
    void WriteSettings(const wxString& text) const;
    wxString ReadSettings() const;

    // Runs the start-up as the program does, started from the build's bin folder.
    vandelorFrame* Start();
    // The same, started as a program lying in another folder.
    vandelorFrame* StartFrom(const wxString& programDir);
    // Closes the main frame as the user does, waits until it is gone, then
    // runs the application's exit.
    void CloseAndExit();

private:
    wxAppConsole* m_previous;
    vandelorApp* m_app;
    wxString m_home;
    wxString m_oldHome;
    wxString m_oldXdg;
    wxString m_oldCwd;
    bool m_exited = false;
};

// Collects warnings and errors logged while it lives, or every record up
// to another level.
class AlarmingLogCollector : public wxLog
{
public:
    explicit AlarmingLogCollector(wxLogLevel most = wxLOG_Warning);
    ~AlarmingLogCollector() override;
    wxArrayString m_messages;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo& info) override;

private:
    wxLog* m_previous;
    wxLogLevel m_most;
};

#endif
