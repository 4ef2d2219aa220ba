#ifndef UPDATER_LISTFILE_H
#define UPDATER_LISTFILE_H

#include <functional>
#include <vector>
#include <wx/buffer.h>
#include <wx/string.h>

#include "ListShape.h"
#include "Liste.h"

// Reads one update list file: root "Update", one entry per child element of
// the given name with the attributes "source", "target" (taken as the one
// name it stands for) and "date" (%Y%m%d).
// A list keeps the shape of a list (see CListShape) before a tree is built of it.
class CListFile
{
public:
    enum Result
    {
        Read,
        NotLoaded,  // missing, no regular file, unreadable, not XML, or not shaped like a list
                    // (why says which, unless missing)
        WrongRoot,  // why says so
        Stopped     // the idle function asked to stop; the entries taken until then stay
    };

    static constexpr size_t kMaxBytes = CListShape::kMaxBytes;

    // Runs while a long list is read, so that the caller can serve its window;
    // false stops the read.
    using Idle = std::function<bool()>;

    static Result ReadEntries(const wxString& path, const wxString& elementName, std::vector<CListe>& entries,
                              const Idle& idle = Idle(), wxString* why = nullptr);
    static Result ParseEntries(const wxMemoryBuffer& bytes, const wxString& elementName,
                               std::vector<CListe>& entries, const Idle& idle = Idle(), wxString* why = nullptr);

    // Midnight local time of a "%Y%m%d" text; the invalid date when it does not parse.
    static wxDateTime ParseDate(const wxString& text);
};

#endif
