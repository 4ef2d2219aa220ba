#ifndef VANDELOR_RECURRENCESLOTS_H
#define VANDELOR_RECURRENCESLOTS_H

#include <wx/datetime.h>

// The recurrence slots a date falls in, in local time: its weekday, week of
// the year, month and year, each as the When of an event of that kind.
// Reading a date's calendar fields asks the time-zone database, so a
// forecast line reads them once for all its events.
class CRecurrenceSlots
{
public:
    // Years named by the every-year slots start here.
    static constexpr int kFirstSlotYear = 2015;

    explicit CRecurrenceSlots(const wxDateTime& date);

    // The When an event of the kind must hold to act on the date; false for
    // a kind that never acts.
    bool SlotFor(int what, int& when) const;
    bool Matches(int what, int when) const;

private:
    int m_weekday;  // 0 Monday to 6 Sunday
    int m_week;     // ISO 8601 week of the year, 1 to 53
    int m_month;    // 0 January to 11 December
    int m_year;
};

#endif
