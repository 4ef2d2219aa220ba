/*
 * Checks pasted text before the Values and Events pages insert it, without touching any window.
 * ValueOfLine and OffersValues judge a text's first line as a base value; OfferedKinds, ReactText
 * and EveryChoices map the project's step and the grid's recurrence texts to kinds and slot lists.
 * EventCells and ReadEventRow convert between an event and its eight grid cells, and SortEventRows
 * runs every pasted row through ReadEventRow plus the step and duplicate checks, tallying refusals
 * in an EventPaste. RefusalMessage then turns that tally into one message. The project is only
 * read throughout.
 */
#include "PastedRows.h"

#include "FileCharacters.h"
#include "GridCellText.h"
#include "Project.h"
#include "ProjectLimits.h"
#include "ProjectNumbers.h"

#include <wx/intl.h>

#include <algorithm>
#include <set>

namespace PastedRows
{
GridCellText::NumberFault ValueOfLine(const wxString& line, double* value)
{
    const wxArrayString fields = GridCellText::SplitFields(line);
    if (fields.empty())
        return GridCellText::NUMBER_UNREADABLE;
    // One field is the value itself; with two or more the second is the value, so a line
    // "date<TAB>12.5" reads 12.5 and later fields are ignored.
    return GridCellText::ReadProjectNumber(fields.size() == 1 ? fields[0] : fields[1], value);
}

bool OffersValues(const wxString& text)
{
    const wxArrayString lines = GridCellText::SplitLines(text);
    if (lines.empty())
        return false;
    const wxArrayString fields = GridCellText::SplitFields(lines[0]);
    wxDateTime date;
    // Only a line of two fields or more must start with a date; a single field is taken as a bare
    // value.
    if (fields.size() >= 2 && !GridCellText::ParseDate(fields[0], &date))
        return false;
    // A number too large is offered, so the paste can say why it is refused.
    double value = 0;
    // Both NUMBER_OK and NUMBER_TOO_LARGE count as an offer.
    return ValueOfLine(lines[0], &value) != GridCellText::NUMBER_UNREADABLE;
}

std::vector<int> OfferedKinds(const CProject& project)
{
    // Indexed by the step, in the order daily, weekly, monthly, quarterly, yearly; quarterly and
    // yearly steps both start at every-year, so a monthly step offers EVERY_MONTH and EVERY_YEAR.
    static const int kFirstKindByStep[] = {EVERY_DAY, EVERY_WEEK, EVERY_MONTH, EVERY_YEAR, EVERY_YEAR};
    std::vector<int> kinds;
    // A step outside the range gives an empty list, so SortEventRows refuses every event row with
    // EVENT_STEP_FAULT.
    if (project.Steps >= STEP_DAILY && project.Steps <= STEP_YEARLY)
        for (int kind = kFirstKindByStep[project.Steps]; kind <= EVERY_YEAR; ++kind)
            kinds.push_back(kind);
    return kinds;
}

wxString ReactText(const CProject& project, int kind)
{
    // Only What is set; GetEventTexts derives the React text from it, and the Every text is
    // discarded.
    CEventLines event;
    event.What = kind;
    wxString react;
    wxString every;
    project.GetEventTexts(&event, react, every);
    return react;
}

const wxArrayString* EveryChoices(const CProject& project, const wxString& react)
{
    // Indexed by the kind itself, in the same day, week, month, year order as CProject::SlotNames.
    const wxArrayString* lists[] = {&project.WeekdayNames, &project.WeekNames, &project.MonthNames,
                                    &project.YearNames};
    for (int kind = EVERY_DAY; kind <= EVERY_YEAR; ++kind)
        if (react == ReactText(project, kind))
            return lists[kind];
    return nullptr;
}

wxString PercentText(double percent)
{
    return GridCellText::FormatNumberExactly(percent, 1);
}

wxArrayString EventCells(const CProject& project, const CEventLines& event)
{
    wxString react;
    wxString every;
    project.GetEventTexts(&event, react, every);
    wxArrayString cells;
    cells.resize(COLUMN_COUNT);
    cells[COL_BEGIN] = GridCellText::FormatDate(event.Start);
    // A blank per button cell keeps a copied row at eight tab-separated fields; ReadEventRow
    // ignores these cells.
    cells[COL_BEGIN_BUTTON] = " ";
    cells[COL_END] = GridCellText::FormatDate(event.End);
    cells[COL_END_BUTTON] = " ";
    cells[COL_REACT] = react;
    cells[COL_EVERY] = every;
    cells[COL_PERCENT] = PercentText(event.TrendBase);
    cells[COL_REASON] = event.Title;
    return cells;
}

EventRowFault ReadEventRow(const CProject& project, const wxArrayString& cells, CEventLines* event)
{
    if (cells.GetCount() != COLUMN_COUNT)
        return NOT_AN_EVENT_ROW;
    // Filled locally, so *event stays untouched on every fault.
    CEventLines read;
    if (!GridCellText::ParseDate(cells[COL_BEGIN], &read.Start) ||
        !GridCellText::ParseDate(cells[COL_END], &read.End))
        return EVENT_DATE_FAULT;
    const wxArrayString* slots = EveryChoices(project, cells[COL_REACT]);
    // The React text picks the slot list and the Every text must be one of its entries exactly.
    if (!slots || slots->Index(cells[COL_EVERY]) == wxNOT_FOUND)
        return EVENT_KIND_FAULT;
    switch (GridCellText::ReadProjectNumber(cells[COL_PERCENT], &read.TrendBase))
    {
    case GridCellText::NUMBER_UNREADABLE: return EVENT_PERCENT_FAULT;
    case GridCellText::NUMBER_TOO_LARGE: return EVENT_PERCENT_TOO_LARGE;
    case GridCellText::NUMBER_OK: break;
    }
    // Kept with the file's one decimal, so a pasted event equals what save and reload would give.
    read.TrendBase = ProjectNumbers::RoundedPercent(read.TrendBase);
    // Length is counted in wxString characters; a reason over the bound is refused before its
    // characters are checked.
    if (cells[COL_REASON].length() > static_cast<size_t>(ProjectLimits::kMaxReasonLength))
        return EVENT_REASON_TOO_LONG;
    if (FileCharacters::FirstRefused(cells[COL_REASON]) != wxString::npos)
        return EVENT_REASON_CHARACTER;
    // Both texts were matched above, so What and When are both set here.
    project.SetEventFromTexts(&read, cells[COL_REACT], cells[COL_EVERY]);
    read.Title = cells[COL_REASON];
    *event = read;
    return EVENT_ROW_OK;
}

bool OffersEvents(const CProject& project, const wxString& text)
{
    const std::vector<wxArrayString> rows = GridCellText::SplitRows(text);
    if (rows.empty())
        return false;
    CEventLines event;
    const EventRowFault fault = ReadEventRow(project, rows[0], &event);
    // Reason-only faults still count as an offer so the paste goes ahead and RefusalMessage can
    // explain them; any other fault on the first row means the text offers no events.
    return fault == EVENT_ROW_OK || fault == EVENT_REASON_TOO_LONG || fault == EVENT_REASON_CHARACTER;
}

wxString EventKey(const CEventLines& event)
{
    // Title and TrendBase are left out: two events with the same dates, kind and slot are
    // duplicates even when reason or percentage differ.
    return wxString::Format("%s|%s|%d|%d", GridCellText::FormatDate(event.Start),
                            GridCellText::FormatDate(event.End), event.What, event.When);
}

int EventPaste::RefusedCount() const
{
    int count = 0;
    // Starts after EVENT_ROW_OK, which SortEventRows never tallies.
    for (int fault = NOT_AN_EVENT_ROW; fault < EVENT_FAULT_COUNT; ++fault)
        count += refused[fault];
    return count;
}

EventPaste SortEventRows(const CProject& project, const wxString& text)
{
    EventPaste paste;
    std::set<wxString> present;
    // Seeded with the project's events so a pasted copy of one is refused.
    for (size_t i = 0; i < project.Events.GetCount(); ++i)
        present.insert(EventKey(project.Events[i]));
    const std::vector<int> offered = OfferedKinds(project);
    for (const wxArrayString& cells : GridCellText::SplitRows(text))
    {
        CEventLines event;
        EventRowFault fault = ReadEventRow(project, cells, &event);
        // Checked only after the row read cleanly, so a row with several faults is counted once,
        // under the first found.
        if (fault == EVENT_ROW_OK && std::find(offered.begin(), offered.end(), event.What) == offered.end())
            fault = EVENT_STEP_FAULT;
        // insert fails for keys already present, including those added by earlier rows of this
        // paste: the first copy goes in, later copies count as duplicates.
        if (fault == EVENT_ROW_OK && !present.insert(EventKey(event)).second)
        {
            fault = EVENT_DUPLICATE;
            paste.duplicates.Add(event.Title);
        }
        // Only the first refused character of the paste is named; ReadEventRow found one, so
        // FirstRefused here does not return npos.
        if (fault == EVENT_REASON_CHARACTER && paste.refusedCharacter.empty())
        {
            const wxString& reason = cells[COL_REASON];
            paste.refusedCharacter = FileCharacters::Name(reason[FileCharacters::FirstRefused(reason)]);
        }
        if (fault == EVENT_ROW_OK)
            paste.accepted.push_back(event);
        else
            ++paste.refused[fault];
    }
    return paste;
}

namespace
{
// The titles of refused duplicates, the first few of them.
wxString DuplicateTitles(const wxArrayString& titles)
{
    // Seven titles give five quoted ones followed by ", ...".
    const size_t kMostNamed = 5;
    wxString named;
    for (size_t i = 0; i < titles.size() && i < kMostNamed; ++i)
        named += (i > 0 ? ", \"" : "\"") + GridCellText::Shown(titles[i]) + "\"";
    if (titles.size() > kMostNamed)
        named += ", ...";
    return named;
}

wxString FaultText(int fault, int count, const EventPaste& paste)
{
    switch (fault)
    {
    case NOT_AN_EVENT_ROW:
        return wxString::Format(wxPLURAL("%d line is not an event row: an event row has eight fields "
                                         "separated by tabs.",
                                         "%d lines are not event rows: an event row has eight fields "
                                         "separated by tabs.",
                                         count),
                                count);
    case EVENT_DATE_FAULT:
        return wxString::Format(wxPLURAL("%d line has a date that is not in the form %s.",
                                         "%d lines have a date that is not in the form %s.", count),
                                count, GridCellText::FormatDate(wxDateTime(31, wxDateTime::Dec, 2031)));
    case EVENT_KIND_FAULT:
        return wxString::Format(wxPLURAL("%d line has a React or Every text that the Events page does not offer.",
                                         "%d lines have a React or Every text that the Events page does not offer.",
                                         count),
                                count);
    case EVENT_STEP_FAULT:
        return wxString::Format(wxPLURAL("%d line has a React text that the project's step does not offer: "
                                         "an event cannot come back more often than the step.",
                                         "%d lines have a React text that the project's step does not offer: "
                                         "an event cannot come back more often than the step.",
                                         count),
                                count);
    case EVENT_PERCENT_FAULT:
        return wxString::Format(wxPLURAL("%d line has a percentage that is not a number.",
                                         "%d lines have a percentage that is not a number.", count),
                                count) +
               " " + GridCellText::NumberRule();
    case EVENT_PERCENT_TOO_LARGE:
        return wxString::Format(wxPLURAL("%d line has a percentage that is too large.",
                                         "%d lines have a percentage that is too large.", count),
                                count) +
               " " + GridCellText::BoundRule();
    case EVENT_REASON_TOO_LONG:
        return wxString::Format(wxPLURAL("%d line has a reason longer than %d characters.",
                                         "%d lines have a reason longer than %d characters.", count),
                                count, ProjectLimits::kMaxReasonLength);
    case EVENT_REASON_CHARACTER:
        // The plural says "such as" because only the first refused character of the paste is kept.
        return wxString::Format(wxPLURAL("%d line has a reason with a character that a project file cannot "
                                         "carry: %s.",
                                         "%d lines have a reason with a character that a project file cannot "
                                         "carry, such as %s.",
                                         count),
                                count, paste.refusedCharacter);
    case EVENT_DUPLICATE:
        return wxString::Format(wxPLURAL("%d event is already present: %s",
                                         "%d events are already present: %s", count),
                                count, DuplicateTitles(paste.duplicates));
    }
    // Reached only for EVENT_ROW_OK or a number outside the enum, which RefusalMessage never
    // passes.
    return wxString();
}
}

wxString RefusalMessage(const EventPaste& paste)
{
    const int refused = paste.RefusedCount();
    if (refused == 0)
        return wxString();
    // A header line, then one "- " line per fault with a nonzero count, in enum order.
    wxString message = wxString::Format(wxPLURAL("%d pasted line was not inserted:",
                                                 "%d pasted lines were not inserted:", refused),
                                        refused);
    for (int fault = NOT_AN_EVENT_ROW; fault < EVENT_FAULT_COUNT; ++fault)
        if (paste.refused[fault] > 0)
            message += "\n- " + FaultText(fault, paste.refused[fault], paste);
    return message;
}
}
