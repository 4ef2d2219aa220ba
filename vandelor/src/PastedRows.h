#ifndef VANDELOR_PASTEDROWS_H
#define VANDELOR_PASTEDROWS_H

#include <wx/arrstr.h>
#include <wx/string.h>

class CEventLines;
class CProject;

// Columns of the Events page's grid, and so the fields of a copied event row.
enum EventColumn
{
    COL_BEGIN = 0,
    COL_BEGIN_BUTTON = 1,
    COL_END = 2,
    COL_END_BUTTON = 3,
    COL_REACT = 4,
    COL_EVERY = 5,
    COL_PERCENT = 6,
    COL_REASON = 7,
    COLUMN_COUNT = 8
};

// Pasted text read into base values and events without any window: the
// checks the Values and Events pages apply to every line before it goes in.
namespace PastedRows
{
// The value of one line of the Values page: the only field, or the second.
bool ValueOfLine(const wxString& line, double* value);
// Whether a text offers values: its first line has a value and, when it has
// two fields or more, a date first.
bool OffersValues(const wxString& text);

// The recurrence text of an event kind, as the Events page lists it.
wxString ReactText(const CProject& project, int kind);
// The slot names for a recurrence text; null when the text names no kind.
const wxArrayString* EveryChoices(const CProject& project, const wxString& react);
// One line of event-row text: eight fields, both dates, a known recurrence
// and slot, a number as percentage.
bool ReadEventRow(const CProject& project, const wxString& line, CEventLines* event);
// Whether a text offers events: its first line is an event row.
bool OffersEvents(const CProject& project, const wxString& text);
// Identifies an event for the duplicate check: its dates and recurrence slot.
wxString EventKey(const CEventLines& event);
}

#endif
