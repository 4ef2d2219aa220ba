/*
 * Indexes events by the slot they act on and applies them to forecast lines. The constructor files
 * each event's position under a key built from its kind and slot, and it keeps the earliest start
 * and the latest end. Apply asks CRecurrenceSlots for the line date's slot in each kind, then
 * merges the up to four matching lists by ascending position, so events are added in array order.
 */
#include "EventIndex.h"

#include <algorithm>

#include "RecurrenceSlots.h"

CEventIndex::CEventIndex(const ArrayOfCEventLines& events) : m_events(events)
{
    for (size_t i = 0; i < events.GetCount(); ++i)
    {
        const CEventLines& event = events[i];
        // Events of any other kind are never indexed, so they never change a line.
        if (event.What < EVERY_DAY || event.What > EVERY_YEAR)
            continue;  // acts on no date
        const bool first = m_bySlot.empty();
        m_bySlot[Key(event.What, event.When)].push_back(static_cast<int>(i));
        // The first indexed event seeds both bounds. Until then m_earliest and m_latest hold no
        // event's date, and Apply reaches them only when m_bySlot is not empty.
        m_earliest = first ? event.Start.GetValue() : std::min(m_earliest, event.Start.GetValue());
        m_latest = first ? event.End.GetValue() : std::max(m_latest, event.End.GetValue());
    }
}

long long CEventIndex::Key(int what, int when)
{
    // The kind goes in the high 32 bits and the slot, as unsigned, in the low 32, so a negative
    // slot cannot spill into the kind: kind 2 with slot 5 gives (2 << 32) | 5.
    return static_cast<long long>(what) << 32 | static_cast<unsigned int>(when);
}

bool CEventIndex::Covers(const CEventLines& event, const wxDateTime& date) const
{
    // Both ends are inclusive.
    return !event.Start.IsLaterThan(date) && !event.End.IsEarlierThan(date);
}

void CEventIndex::Apply(CProjectLines& line) const
{
    const wxLongLong date = line.Date.GetValue();
    if (m_bySlot.empty() || date < m_earliest || date > m_latest)
        return;
    const CRecurrenceSlots slots(line.Date);
    // The lists of the four kinds' slots for this date, walked together in
    // the events' order.
    const std::vector<int>* lists[EVERY_YEAR + 1];
    size_t next[EVERY_YEAR + 1] = {};
    int listCount = 0;
    for (int what = EVERY_DAY; what <= EVERY_YEAR; ++what)
    {
        int when = 0;
        slots.SlotFor(what, when);
        const auto found = m_bySlot.find(Key(what, when));
        if (found != m_bySlot.end())
            lists[listCount++] = &found->second;
    }
    for (;;)
    {
        int nearest = -1;
        // Takes whichever list has the smallest next position. Lists {1, 4} and {2} are walked as
        // 1, 2, 4.
        for (int l = 0; l < listCount; ++l)
            if (next[l] < lists[l]->size() && (nearest < 0 || (*lists[l])[next[l]] < (*lists[nearest])[next[nearest]]))
                nearest = l;
        if (nearest < 0)
            return;
        const CEventLines& event = m_events[(*lists[nearest])[next[nearest]++]];
        // The index goes by slot only, so each event's own date range is still checked here.
        if (Covers(event, line.Date))
            line.EventAmount = line.EventAmount + line.Value * event.TrendBase / 100;
    }
}
