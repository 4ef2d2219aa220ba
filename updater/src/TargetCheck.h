#ifndef UPDATER_TARGETCHECK_H
#define UPDATER_TARGETCHECK_H

#include <string>
#include <wx/string.h>

// Decides which local names from a server list may be written: nothing outside
// the program directory, nothing of the updater's own replacement machinery,
// no name the file system would receive as other bytes, and no file that a
// program loads and trusts without a verified signature.
class CTargetCheck
{
public:
    // Relative, without "..", not naming a folder.
    static bool IsInsideProgramDir(const wxString& target);
    // Names the new copy, the installing copy or the replacement script.
    static bool IsReserved(const wxString& target);
    // Files a program loads and trusts: executables, shared libraries and
    // message catalogues of the installation (existing executables below appDir too).
    static bool IsProgramFile(const wxString& target, const wxString& appDir);
    // Program files that run: they alone are given the execute bits.
    static bool IsExecutable(const wxString& target, const wxString& appDir);
    // The bytes the file system receives for the normalised target: false for
    // control, private-use or unconvertible characters, and for bytes that
    // would name anything but a plain path inside the program directory.
    static bool FileSystemName(const wxString& target, std::string& bytes);
    // Separators as '/', without "." components.
    static wxString Normalised(const wxString& target);
    // Names the installed updater itself, in any letter case and spelling of the path.
    static bool IsUpdaterItself(const wxString& target);
    // The one name a list's target stands for, used for the installed file,
    // the signature and the write alike: normalised when it lies inside the
    // program directory, the updater's own name for any spelling of it, and
    // anything else as listed, so that the checks refuse it.
    static wxString ListedName(const wxString& target);

    // A file from an update list (the updater's own name is allowed: it is saved as the new copy).
    static bool MayWriteFile(const wxString& target);
    // A downloaded update list: never a program file, since lists are not signed.
    static bool MayWriteList(const wxString& target, const wxString& appDir);
};

#endif
