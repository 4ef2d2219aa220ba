#ifndef VANDELOR_DATATABLE_H
#define VANDELOR_DATATABLE_H

#include <wx/string.h>

#include <cstddef>

class CProject;

// The HTML pages of View > View Data: the base values beside the calculated
// trend and forecast, built in memory as plain text so they can be checked
// without a window. A long table comes in pages of kRowsPerPage rows, each
// with the head and links to the others: the HTML window lays out a page
// whole before it shows, at a cost that grows with its rows.
class CDataTable
{
public:
    static constexpr size_t kRowsPerPage = 2000;

    static size_t PageCount(const CProject& project);
    // The first page; for a table of one page the whole table.
    static wxString Build(const CProject& project);
    // Page number page (from 0); the last page for a number beyond it.
    static wxString Build(const CProject& project, size_t page);
    // The page a link of these pages leads to, in text; false for any other link.
    static bool LinkedPage(const CProject& project, const wxString& href, wxString& text);

    // The text with the characters HTML gives a meaning (& < > " ') as entities.
    static wxString EscapeHtml(const wxString& text);

private:
    static size_t RowCount(const CProject& project);
    static wxString Title(const wxString& title);
    static wxString ColumnHeads();
    static wxString Navigation(size_t page, size_t pages, size_t rows);
    static wxString PageLink(size_t page, const wxString& label);
    static void AppendRow(wxString& page, const CProject& project, size_t index);
    static wxString Amount(double value);
};

#endif
