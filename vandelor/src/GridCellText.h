#ifndef VANDELOR_GRIDCELLTEXT_H
#define VANDELOR_GRIDCELLTEXT_H

#include <wx/arrstr.h>
#include <wx/datetime.h>
#include <wx/string.h>

// Texts of grid cells as the Values and Events pages show, copy, paste, import
// and export them: dates in the locale's short form with a four-digit year, so
// a date read back never loses its century, and numbers parsed strictly.
namespace GridCellText
{
// The locale's short date format ("%x") with its year widened to four digits.
wxString DateFormat();
// A date in that form; empty when the date is unset.
wxString FormatDate(const wxDateTime& date);
// The same with the form looked up once by the caller, for long runs of dates.
wxString FormatDate(const wxDateTime& date, const wxString& dateFormat);
// Reads a date written by FormatDate; the whole text must be a date.
bool ParseDate(const wxString& text, wxDateTime* date);

// A number with the given decimals, as printf writes it in the current locale.
wxString FormatNumber(double value, int decimals);
// The whole text must be one finite number; a decimal point or, where the text
// has no point, a decimal comma. Blanks around it are allowed.
bool ParseNumber(const wxString& text, double* value);

// Lines of a text: split at newlines, carriage returns dropped, empty lines skipped.
wxArrayString SplitLines(const wxString& text);
// Fields of one line: split at tabs, where a run of tabs counts as one and
// leading or trailing tabs give no field.
wxArrayString SplitFields(const wxString& line);
}

#endif
