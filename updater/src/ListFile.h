#ifndef UPDATER_LISTFILE_H
#define UPDATER_LISTFILE_H

#include <vector>
#include <wx/string.h>

#include "Liste.h"

// Reads one update list file: root "Update", one entry per child element of
// the given name with the attributes "source", "target" and "date" (%Y%m%d).
class CListFile
{
public:
    enum Result
    {
        Read,
        NotLoaded,  // missing or not XML
        WrongRoot
    };

    static Result ReadEntries(const wxString& path, const wxString& elementName,
                              std::vector<CListe>& entries);

    // Midnight local time of a "%Y%m%d" text; the invalid date when it does not parse.
    static wxDateTime ParseDate(const wxString& text);
};

#endif
