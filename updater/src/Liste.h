#ifndef UPDATER_LISTE_H
#define UPDATER_LISTE_H

#include <wx/datetime.h>
#include <wx/dynarray.h>
#include <wx/string.h>

enum
{
    LISTE_CHECKED = 1,
    LISTE_LOCAL_EXISTS = 2,
    LISTE_NEEDS_UPDATE = 4
};

// One entry of an update list file: a file on the server, its local name,
// the server's date and what the comparison with the local file found.
class CListe
{
public:
    CListe();

    // Compares the entry with its local file below appDir and sets the state bits.
    void CompareWithLocal(const wxString& appDir);
    bool IsAvailable(bool updateAll) const;
    // Dates compared as the check compares them: an invalid date is earlier than every valid one.
    static bool IsLater(const wxDateTime& date, const wxDateTime& than);

    wxString m_source;
    wxString m_target;
    int m_state;
    wxDateTime m_date;
    wxDateTime m_localDate;
};

WX_DECLARE_OBJARRAY(CListe, ArrayOfCListe);

#endif
