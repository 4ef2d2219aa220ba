#ifndef VANDELOR_EVENTINDEX_H
#define VANDELOR_EVENTINDEX_H

#include <unordered_map>
#include <vector>

#include "EventLines.h"
#include "ProjectLines.h"

// The events of a project sorted by the recurrence slot they act on, so that
// a forecast line visits only the events that can match its date instead of
// every event. The effects are added in the events' own order, the order a
// walk over all events adds them in, so every sum comes out the same.
class CEventIndex
{
public:
    // The index refers to the events; it must not outlive them or see them change.
    explicit CEventIndex(const ArrayOfCEventLines& events);

    // Adds the effect of every event that acts on the line's date to its
    // EventAmount: Value times the event's percentage, divided by 100.
    void Apply(CProjectLines& line) const;

private:
    static long long Key(int what, int when);
    bool Covers(const CEventLines& event, const wxDateTime& date) const;

    const ArrayOfCEventLines& m_events;
    // Positions in m_events, ascending, by kind and slot.
    std::unordered_map<long long, std::vector<int>> m_bySlot;
    // Every event lies within this span; dates outside it need no look-up.
    wxLongLong m_earliest;
    wxLongLong m_latest;
};

#endif
