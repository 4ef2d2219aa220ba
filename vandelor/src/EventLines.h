#ifndef VANDELOR_EVENTLINES_H
#define VANDELOR_EVENTLINES_H

#include <wx/datetime.h>
#include <wx/dynarray.h>
#include <wx/string.h>

// How an event recurs; CEventLines::When is the slot within the kind.
enum RecurrenceKind
{
    EVERY_DAY = 0,    // When: weekday, 0 Monday to 6 Sunday
    EVERY_WEEK = 1,   // When: ISO week of the year minus 1
    EVERY_MONTH = 2,  // When: month, 0 January
    EVERY_YEAR = 3    // When: year minus 2015
};

// One event: between Start and End (both inclusive) it changes every
// forecast line whose date falls in its recurrence slot by TrendBase percent.
class CEventLines
{
public:
    CEventLines();

    // Today to today plus 100 years, every Monday, +10 percent.
    void SetDefaults();

    wxString Title;
    wxDateTime Start;
    wxDateTime End;
    int What;          // RecurrenceKind
    int When;          // slot: position in the kind's name list
    double TrendBase;  // percent of the line's value added per match
};

// Owning array of heap copies of CEventLines.
WX_DECLARE_OBJARRAY(CEventLines, ArrayOfCEventLines);

#endif
