#ifndef VANDELOR_DATATABLE_H
#define VANDELOR_DATATABLE_H

#include <wx/string.h>

class CProject;

// The HTML page of View > View Data: the base values beside the calculated
// trend and forecast, built in memory as plain text so it can be checked
// without a window.
class CDataTable
{
public:
    static wxString Build(const CProject& project);

    // The text with the characters HTML gives a meaning (& < > " ') as entities.
    static wxString EscapeHtml(const wxString& text);

private:
    static wxString Head(const wxString& title);
    static wxString Row(const CProject& project, size_t index);
    static wxString Amount(double value);
};

#endif
