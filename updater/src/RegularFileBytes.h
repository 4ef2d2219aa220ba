#ifndef UPDATER_REGULARFILEBYTES_H
#define UPDATER_REGULARFILEBYTES_H

#include <cstddef>
#include <wx/buffer.h>
#include <wx/string.h>

// Reads a file whole, only when it is a regular file of at most a bound of
// bytes. Anything else would stall the updater or never end: opening a FIFO
// waits for a writer, a device such as /dev/zero reads without end. The
// system is asked before the file is opened (links followed), and asked again
// of the file opened, in case the name was replaced in between.
class CRegularFileBytes
{
public:
    enum Outcome
    {
        Read,
        Missing,
        LinkToNothing,  // a symbolic link to nothing there, or round to itself
        Folder,
        Fifo,
        Socket,
        Device,
        OtherKind,
        Unreadable,
        TooLarge        // by its size, or by what it gave on beyond it
    };

    static Outcome ReadAll(const wxString& path, size_t maxBytes, wxMemoryBuffer& bytes);
};

#endif
