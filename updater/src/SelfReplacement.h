#ifndef UPDATER_SELFREPLACEMENT_H
#define UPDATER_SELFREPLACEMENT_H

#include <wx/string.h>

// The start-up decision of the updater: which name it runs under and which of
// its replacement files lie beside it decide whether it installs itself, starts
// the replacement script, or goes on to show its dialog.
class CSelfReplacement
{
public:
    enum Outcome
    {
        ShowDialog,     // a normal start
        CopiedItself,   // ran as the installing copy and replaced the updater
        CopyFailed,     // ran as the installing copy, the updater is unchanged
        ScriptStarted,  // a new copy lies beside: the script installs it
        ScriptFailed    // the script could not be written or started
    };

    // programPath: the running program's file.
    explicit CSelfReplacement(const wxString& programPath);

    // The program directory with a trailing separator, and the name run under.
    const wxString& AppDir() const { return m_appDir; }
    const wxString& ProgramName() const { return m_programName; }

    Outcome Run();

private:
    void RemoveLeftoverCopy();
    bool InstallTempCopy();

    wxString m_appDir;
    wxString m_programName;
};

#endif
