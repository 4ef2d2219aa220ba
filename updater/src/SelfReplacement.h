#ifndef UPDATER_SELFREPLACEMENT_H
#define UPDATER_SELFREPLACEMENT_H

#include <vector>
#include <wx/string.h>

#include "FileRefusal.h"
#include "RegularFileBytes.h"

// The start-up decision of the updater: which name it runs under and which of
// its replacement files lie beside it decide whether it installs itself, starts
// the replacement script, or goes on to show its dialog. Each replacement file
// counts only as a regular file standing under its own name: a link is never
// followed, and anything else there is told with its reason while the start
// goes on to the dialog.
class CSelfReplacement
{
public:
    enum Outcome
    {
        ShowDialog,     // a normal start, also one whose replacement could not go ahead
        CopiedItself,   // ran as the installing copy and replaced the updater
        CopyFailed,     // ran as the installing copy, the updater is unchanged
        ScriptStarted   // a new copy lies beside: the script installs it
    };

    // programPath: the running program's file.
    explicit CSelfReplacement(const wxString& programPath);

    // The program directory with a trailing separator, and the name run under.
    const wxString& AppDir() const { return m_appDir; }
    const wxString& ProgramName() const { return m_programName; }

    Outcome Run();

    // The replacement files that were there and not used, or could not be written.
    const std::vector<CFileRefusal>& Refusals() const { return m_refusals; }

private:
    // What stands under the name of one of the replacement files, without
    // following a link; anything but a regular file or nothing is refused.
    CRegularFileBytes::Outcome Examine(const char* name);
    void RemoveLeftoverCopy();
    bool InstallTempCopy();
    bool StartScript();
    // Whether both are regular files of the same bytes.
    bool SameContent(const char* first, const wxString& secondPath);

    wxString m_appDir;
    wxString m_programName;
    std::vector<CFileRefusal> m_refusals;
    std::vector<wxString> m_examined;
};

#endif
