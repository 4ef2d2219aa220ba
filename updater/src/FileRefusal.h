#ifndef UPDATER_FILEREFUSAL_H
#define UPDATER_FILEREFUSAL_H

#include <cstddef>
#include <wx/string.h>

#include "RegularFileBytes.h"

// One of the updater's own files (its settings, catalogues, new copy,
// installing copy or replacement script) that was not used for what stood
// under its name, or that could not be written. Told in the log as
// "name: reason", in the language set up by the time it is told: most are
// found before the language is.
class CFileRefusal
{
public:
    // outcome: what stood there instead of a regular file; maxBytes: the bound of a file too large.
    CFileRefusal(const wxString& name, CRegularFileBytes::Outcome outcome, size_t maxBytes = 0);
    // error: the system's error number of the failed write.
    static CFileRefusal NotWritten(const wxString& name, int error);

    wxString Text() const;

private:
    wxString Reason() const;

    wxString m_name;
    CRegularFileBytes::Outcome m_outcome;
    size_t m_maxBytes;
    int m_error;
};

#endif
