/*
 * Reads a date's calendar fields once, at construction, and turns them into its weekday, ISO week,
 * month and year. SlotFor maps an event kind to the field of that kind as its When, and Matches
 * compares that with an event's When.
 */
#include "RecurrenceSlots.h"

#include "EventLines.h"

namespace
{
int IsoWeeksInYear(int year)
{
    // Weekday of 31 December of y, 0 Sunday. A year has 53 weeks when it ends on a Thursday or the
    // year before ended on a Wednesday.
    const auto startWeekday = [](int y) { return (y + y / 4 - y / 100 + y / 400) % 7; };
    return startWeekday(year) == 4 || startWeekday(year - 1) == 3 ? 53 : 52;
}
}

CRecurrenceSlots::CRecurrenceSlots(const wxDateTime& date)
{
    wxDateTime::Tm tm = date.GetTm();  // GetWeekDay is not const
    m_weekday = (tm.GetWeekDay() + 6) % 7;
    m_month = tm.mon;
    m_year = tm.year;
    int dayOfYear = tm.mday;
    for (int m = 0; m < tm.mon; ++m)
        dayOfYear += wxDateTime::GetNumberOfDays(static_cast<wxDateTime::Month>(m), tm.year);
    // ISO week: (dayOfYear − ISO weekday + 10) / 7. A Thursday, 1 January, gives (1 − 4 + 10) / 7
    // = 1. Week 0 belongs to last year's final week, and a week past this year's count is week 1
    // of the next.
    m_week = (dayOfYear - (m_weekday + 1) + 10) / 7;
    if (m_week < 1)
        m_week = IsoWeeksInYear(m_year - 1);
    else if (m_week > IsoWeeksInYear(m_year))
        m_week = 1;
}

bool CRecurrenceSlots::SlotFor(int what, int& when) const
{
    switch (what)
    {
    case EVERY_DAY: when = m_weekday; return true;
    case EVERY_WEEK: when = m_week - 1; return true;
    case EVERY_MONTH: when = m_month; return true;
    case EVERY_YEAR: when = m_year - kFirstSlotYear; return true;
    }
    return false;
}

bool CRecurrenceSlots::Matches(int what, int when) const
{
    int slot = 0;
    return SlotFor(what, slot) && slot == when;
}
