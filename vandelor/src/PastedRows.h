#ifndef VANDELOR_PASTEDROWS_H
#define VANDELOR_PASTEDROWS_H

#include <wx/arrstr.h>
#include <wx/string.h>

#include <vector>

#include "EventLines.h"
#include "GridCellText.h"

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

// Why a pasted row does not become an event.
enum EventRowFault
{
    EVENT_ROW_OK,
    NOT_AN_EVENT_ROW,   // not eight fields
    EVENT_DATE_FAULT,   // a begin or end that is no date with a four-digit year
    EVENT_KIND_FAULT,   // a recurrence or slot the page does not offer
    EVENT_STEP_FAULT,   // a recurrence the project's step does not offer
    EVENT_PERCENT_FAULT,
    EVENT_PERCENT_TOO_LARGE,
    EVENT_REASON_TOO_LONG,
    EVENT_REASON_CHARACTER,  // a character a project file cannot carry
    EVENT_DUPLICATE,    // same dates and slot as an event present or pasted before
    EVENT_FAULT_COUNT
};

// Pasted text read into base values and events without any window: the
// checks the Values and Events pages apply to every line before it goes in.
namespace PastedRows
{
// The value of one line of the Values page: the only field, or the second.
GridCellText::NumberFault ValueOfLine(const wxString& line, double* value);
// Whether a text offers values: its first line has a value and, when it has
// two fields or more, a date first.
bool OffersValues(const wxString& text);

// The recurrence kinds the React column offers for the project's step: a
// step cannot show an event that comes back more often than it.
std::vector<int> OfferedKinds(const CProject& project);
// The recurrence text of an event kind, as the Events page lists it.
wxString ReactText(const CProject& project, int kind);
// The slot names for a recurrence text; null when the text names no kind.
const wxArrayString* EveryChoices(const CProject& project, const wxString& react);
// An event's percentage as its cell shows it: one decimal, more only where
// one would change the number.
wxString PercentText(double percent);
// The cell texts of an event's grid row, the button cells one blank each.
wxArrayString EventCells(const CProject& project, const CEventLines& event);
// One row of event cells: eight fields, both dates, a known recurrence and
// slot, a number within the bound as percentage, kept with one decimal as
// the project file keeps it. The event is set only when the row is one.
EventRowFault ReadEventRow(const CProject& project, const wxArrayString& cells, CEventLines* event);
// Whether a text offers events: its first row is an event row, or one
// refused only for its reason, so that the paste can say why.
bool OffersEvents(const CProject& project, const wxString& text);
// Identifies an event for the duplicate check: its dates and recurrence slot.
wxString EventKey(const CEventLines& event);

// A pasted text sorted into the events to insert and the rows refused.
struct EventPaste
{
    std::vector<CEventLines> accepted;
    int refused[EVENT_FAULT_COUNT] = {};
    // Titles of the refused duplicates, in text order.
    wxArrayString duplicates;
    // The first character a file cannot carry in a refused reason, named.
    wxString refusedCharacter;

    int RefusedCount() const;
};
// Every row of the text checked, also against the project's step, its events
// and the rows accepted before it, so a row repeated within one paste goes in once.
EventPaste SortEventRows(const CProject& project, const wxString& text);
// One message saying how many rows were refused and why; empty when none was.
wxString RefusalMessage(const EventPaste& paste);
}

#endif
