#ifndef VANDELOR_READONLYFILE_H
#define VANDELOR_READONLYFILE_H

#include <wx/string.h>

// Tells whether a file may be replaced. A file is replaced by renaming a new
// one over it, which only the folder's permissions govern: its own mode has
// to be asked first, or a read-only file would be overwritten. A file nobody
// may write is kept from the superuser too, whom the system lets write any
// file: its owner marked it to be kept.
class CReadOnlyFile
{
public:
    // The system's error number that writing the regular file at the path
    // (links followed) would meet, EACCES for one nobody may write; 0 when
    // it may be written or is no regular file.
    static int WriteRefusal(const wxString& path);
};

#endif
