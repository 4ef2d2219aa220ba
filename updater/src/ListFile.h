#ifndef UPDATER_LISTFILE_H
#define UPDATER_LISTFILE_H

#include <functional>
#include <vector>
#include <wx/buffer.h>
#include <wx/string.h>

#include "Liste.h"

// Reads one update list file: root "Update", one entry per child element of
// the given name with the attributes "source", "target" (taken as the one
// name it stands for) and "date" (%Y%m%d).
// A list is checked on its raw bytes before a tree is built from it: nothing
// larger, deeper or with more elements than an update list can be, and no
// document type (its entities would make the tree larger than the bytes).
class CListFile
{
public:
    enum Result
    {
        Read,
        NotLoaded,  // missing, not XML, or not shaped like a list
        WrongRoot
    };

    static constexpr size_t kMaxBytes = 32 * 1024 * 1024;
    static constexpr int kMaxDepth = 8;
    static constexpr size_t kMaxElements = 1000000;

    // Runs while a long list is read, so that the caller can serve its window.
    using Idle = std::function<void()>;

    static Result ReadEntries(const wxString& path, const wxString& elementName,
                              std::vector<CListe>& entries, const Idle& idle = Idle());
    static Result ParseEntries(const wxMemoryBuffer& bytes, const wxString& elementName,
                               std::vector<CListe>& entries, const Idle& idle = Idle());

    // The raw bytes could be an update list (see above).
    static bool HasListShape(const char* data, size_t size);

    // Midnight local time of a "%Y%m%d" text; the invalid date when it does not parse.
    static wxDateTime ParseDate(const wxString& text);
};

#endif
