#ifndef UPDATER_FILEINSTALLER_H
#define UPDATER_FILEINSTALLER_H

#include <wx/buffer.h>
#include <wx/string.h>

// Puts downloaded content in place: written to a temporary file beside the
// target and renamed over it only when the whole content was written.
class CFileInstaller
{
public:
    // executable: the file is a program and gets execute permission.
    static bool Install(const wxString& path, const wxMemoryBuffer& content, bool executable);
};

#endif
