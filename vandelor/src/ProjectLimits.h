#ifndef VANDELOR_PROJECTLIMITS_H
#define VANDELOR_PROJECTLIMITS_H

#include <cstddef>

#include <wx/string.h>

// How large a project may grow. A project within these limits opens, is
// calculated and shown within a few seconds; a project file beyond them is
// refused before anything is calculated, and the pages add no value or
// event beyond them, so every file the program writes opens again.
namespace ProjectLimits
{
constexpr size_t kMaxValues = 100000;
constexpr size_t kMaxEvents = 1000;
// Lines of the forecast after the base values; a forecast of 100 percent,
// the most the side pane offers, stays within it for every project.
constexpr long long kMaxForecastLines = 100000;
// Characters of an event's reason: even written as escapes, an event stays
// a short tag, so a project at the most events reopens within the file's
// bounds on long tags.
constexpr int kMaxReasonLength = 1000;
// Characters the Project page's title and unit fields take from the user. A
// file may hold longer ones: they are kept as they are, and their fields
// show them cut to these lengths (FieldForm).
constexpr int kTitleFieldLength = 255;
constexpr int kUnitFieldLength = 20;
// Characters an entry for a number or a date takes from the user: many times
// the longest number (a sign, 16 digits and 20 decimals) or date the pages
// write, so that every text that is one goes in, while a long paste is
// refused before the toolkit lays it out.
constexpr int kValueFieldLength = 100;

// What the user reads when a paste, an import or an entry is cut short.
wxString ValuesLeftOut(size_t leftOut, bool byDate);
wxString EventsLeftOut(size_t leftOut);
}

#endif
