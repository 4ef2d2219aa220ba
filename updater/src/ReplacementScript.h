#ifndef UPDATER_REPLACEMENTSCRIPT_H
#define UPDATER_REPLACEMENTSCRIPT_H

#include <wx/string.h>

// Stands in for the batch file and the command interpreter: a shell script in
// the program directory, run by /bin/sh there, that renames the new copy of
// the updater to the installing copy, starts it and removes itself. The script
// is written to a new file and renamed over its name, so that nothing standing
// there is followed or opened; the shell reads the file so written.
class CReplacementScript
{
public:
    // appDir ends with a path separator.
    explicit CReplacementScript(const wxString& appDir);
    ~CReplacementScript();
    CReplacementScript(const CReplacementScript&) = delete;
    CReplacementScript& operator=(const CReplacementScript&) = delete;

    // False when it could not be put in place; Error() then holds the system's error number.
    bool Write();
    int Error() const { return m_error; }
    // Starts /bin/sh on the script written, without waiting for it.
    bool Start();

    static wxString Text();
    // A name as one single-quoted shell word.
    static wxString Quoted(const wxString& name);

private:
    wxString m_appDir;
    int m_fd;
    int m_error;
};

#endif
