#ifndef UPDATER_REPLACEMENTSCRIPT_H
#define UPDATER_REPLACEMENTSCRIPT_H

#include <wx/string.h>

// Stands in for the batch file and the command interpreter: a shell script in
// the program directory, run by /bin/sh there, that renames the new copy of
// the updater to the installing copy, starts it and removes itself.
class CReplacementScript
{
public:
    static wxString Text();
    // appDir ends with a path separator.
    static bool Write(const wxString& appDir);
    // Starts /bin/sh on the script in appDir without waiting for it.
    static bool Start(const wxString& appDir);

    // A name as one single-quoted shell word.
    static wxString Quoted(const wxString& name);
};

#endif
