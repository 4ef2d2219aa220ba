#ifndef VANDELOR_REGULARFILE_H
#define VANDELOR_REGULARFILE_H

#include <wx/string.h>

class wxFile;

// Opens a file the user named for reading only when it is a regular file.
// Anything else would stall the program or never end: opening a FIFO waits
// for a writer, for ever if none comes, and a device such as /dev/zero
// reads without end. The system is asked before the file is opened, links
// followed, and asked again of the file opened, in case the path was
// replaced in between.
class CRegularFile
{
public:
    // What a path names; SYSTEM_ERROR when the system cannot tell, or the
    // file cannot be opened (see the error number).
    enum Kind
    {
        REGULAR,
        SYSTEM_ERROR,
        FOLDER,
        FIFO,
        SOCKET,
        DEVICE,
        OTHER
    };

    // Why a path was not opened: its kind, and for a path that is missing
    // or cannot be opened the system's error number.
    struct Failure
    {
        Kind kind = REGULAR;
        int systemError = 0;
    };

    static Kind KindOf(const wxString& path, int* systemError = nullptr);
    // False, with the reason, when the path is not a regular file or cannot
    // be opened for reading.
    static bool Open(const wxString& path, wxFile& file, Failure& failure);
};

#endif
