#ifndef UPDATER_REGULARFILEBYTES_H
#define UPDATER_REGULARFILEBYTES_H

#include <cstddef>
#include <wx/buffer.h>
#include <wx/string.h>

// Reads a file whole, only when it is a regular file of at most a bound of
// bytes. Anything else would stall the updater or never end: opening a FIFO
// waits for a writer, a device such as /dev/zero reads without end. The
// system is asked before the file is opened, and asked again of the file
// opened, in case the name was replaced in between. A link is followed, or,
// for the updater's own files in the program folder, refused as it stands.
class CRegularFileBytes
{
public:
    enum Outcome
    {
        Read,
        Missing,
        LinkToNothing,  // a symbolic link to nothing there, or round to itself
        Link,           // a symbolic link, where links are refused
        Folder,
        Fifo,
        Socket,
        Device,
        OtherKind,
        Unreadable,
        TooLarge        // by its size, or by what it gave on beyond it
    };

    enum Links
    {
        FollowLinks,
        RefuseLinks
    };

    static Outcome ReadAll(const wxString& path, size_t maxBytes, wxMemoryBuffer& bytes,
                           Links links = FollowLinks);
    // Opens a regular file for reading (Read), or tells what stands there
    // instead; the caller closes the descriptor.
    static Outcome OpenRegular(const wxString& path, Links links, int& fd);
    // What stands under the name, asked without opening it: Read for a regular file.
    static Outcome KindOf(const wxString& path, Links links);
};

#endif
