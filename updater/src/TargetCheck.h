#ifndef UPDATER_TARGETCHECK_H
#define UPDATER_TARGETCHECK_H

#include <wx/string.h>

// Decides which local names from a server list may be written: nothing outside
// the program directory, nothing of the updater's own replacement machinery,
// and no program file without a verified signature.
class CTargetCheck
{
public:
    // Relative, without "..", not naming a folder.
    static bool IsInsideProgramDir(const wxString& target);
    // Names the new copy, the installing copy or the replacement script.
    static bool IsReserved(const wxString& target);
    // Executables and shared libraries of the installation (existing executables below appDir too).
    static bool IsProgramFile(const wxString& target, const wxString& appDir);
    // Names the installed updater itself, in any letter case and spelling of the path.
    static bool IsUpdaterItself(const wxString& target);

    // A file from an update list (the updater's own name is allowed: it is saved as the new copy).
    static bool MayWriteFile(const wxString& target);
    // A downloaded update list: never a program file, since lists are not signed.
    static bool MayWriteList(const wxString& target, const wxString& appDir);

private:
    static wxString Normalised(const wxString& target);
};

#endif
