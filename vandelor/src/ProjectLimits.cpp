/*
 * Builds the plural-aware messages shown when values or events are left out, naming the bound that
 * cut them.
 */
#include "ProjectLimits.h"

#include <wx/intl.h>

#include "ProjectFileFields.h"

namespace ProjectLimits
{
wxString ValuesLeftOut(size_t leftOut, bool byDate)
{
    // The count is narrowed to int to match %d and the count that wxPLURAL takes.
    const int count = static_cast<int>(leftOut);
    // byDate chooses the year bound from ProjectFileFields over the count bound kMaxValues.
    if (byDate)
        return wxString::Format(wxPLURAL("%d value was not added: its date would lie after the year %d.",
                                         "%d values were not added: their dates would lie after the year %d.",
                                         count),
                                count, ProjectFileFields::kLastYear);
    return wxString::Format(wxPLURAL("%d value was not added: a project holds at most %d values.",
                                     "%d values were not added: a project holds at most %d values.", count),
                            count, static_cast<int>(kMaxValues));
}

wxString EventsLeftOut(size_t leftOut)
{
    const int count = static_cast<int>(leftOut);
    return wxString::Format(wxPLURAL("%d event was not added: a project holds at most %d events.",
                                     "%d events were not added: a project holds at most %d events.", count),
                            count, static_cast<int>(kMaxEvents));
}
}
