#ifndef VANDELOR_GRIDCELLTEXT_H
#define VANDELOR_GRIDCELLTEXT_H

#include <wx/arrstr.h>
#include <wx/datetime.h>
#include <wx/string.h>

#include <vector>

// Texts of grid cells as the Values and Events pages show, copy, paste, import
// and export them: dates in the program language's short form with a
// four-digit year, so a date read back never loses its century, and numbers
// read only in the form that language writes them (LanguageForm).
namespace GridCellText
{
// The program language's short date format with a four-digit year.
wxString DateFormat();
// A date in that form; empty when the date is unset.
wxString FormatDate(const wxDateTime& date);
// The same with the form looked up once by the caller, for long runs of dates.
wxString FormatDate(const wxDateTime& date, const wxString& dateFormat);
// Reads a date written by FormatDate; the whole text must be a date and its
// year must have four digits.
bool ParseDate(const wxString& text, wxDateTime* date);

// The program language's decimal sign: a comma in a German run.
wxString DecimalSign();
// A number with the given decimals and the language's decimal sign.
wxString FormatNumber(double value, int decimals);
// The same with at least minDecimals decimals and as many more as it takes to
// read back the very same number, so no digit the user typed is dropped.
wxString FormatNumberExactly(double value, int minDecimals);
// The whole text must be one finite number as FormatNumber writes it: an
// optional sign, digits, and at most the one decimal sign of the program's
// language; no grouping, no exponent. Blanks around it are allowed.
bool ParseNumber(const wxString& text, double* value);
// Why a text cannot go into a project as a number.
enum NumberFault
{
    NUMBER_OK,
    NUMBER_UNREADABLE,  // not in ParseNumber's form
    NUMBER_TOO_LARGE    // in that form, but beyond the project's bound
};
// A number as ParseNumber reads it that a project may hold: one so large
// that sums over it could overflow is refused as too large.
NumberFault ReadProjectNumber(const wxString& text, double* value);
// One sentence for messages that refuse a number: the form expected.
wxString NumberRule();
// One sentence for messages that refuse a number as too large: the bound.
wxString BoundRule();
// The rule that goes with a fault: NumberRule or BoundRule.
wxString RuleFor(NumberFault fault);
// A refused text as a message quotes it (QuotedText::Brief): short, on one
// line, control characters shown by what they are.
wxString Shown(const wxString& text);

// Lines of a text: split at newlines, carriage returns dropped, empty lines skipped.
wxArrayString SplitLines(const wxString& text);
// Fields of one line: split at tabs, where a run of tabs counts as one and
// leading or trailing tabs give no field.
wxArrayString SplitFields(const wxString& line);

// Rows of tab-separated cells that keep every cell, empty ones included. A
// cell that holds a tab, a line break or starts with a double quote is put in
// double quotes, its quotes doubled, as spreadsheets exchange such cells.
wxString JoinCells(const wxArrayString& cells);
// Reads rows written by JoinCells or by another program: rows end at line
// breaks outside quotes, empty rows are skipped, carriage returns outside
// quotes are dropped.
std::vector<wxArrayString> SplitRows(const wxString& text);
}

#endif
