#include "PastedRows.h"

#include "GridCellText.h"
#include "Project.h"

namespace PastedRows
{
bool ValueOfLine(const wxString& line, double* value)
{
    const wxArrayString fields = GridCellText::SplitFields(line);
    if (fields.empty())
        return false;
    return GridCellText::ParseNumber(fields.size() == 1 ? fields[0] : fields[1], value);
}

bool OffersValues(const wxString& text)
{
    const wxArrayString lines = GridCellText::SplitLines(text);
    if (lines.empty())
        return false;
    const wxArrayString fields = GridCellText::SplitFields(lines[0]);
    wxDateTime date;
    if (fields.size() >= 2 && !GridCellText::ParseDate(fields[0], &date))
        return false;
    double value = 0;
    return ValueOfLine(lines[0], &value);
}

wxString ReactText(const CProject& project, int kind)
{
    CEventLines event;
    event.What = kind;
    wxString react;
    wxString every;
    project.GetEventTexts(&event, react, every);
    return react;
}

const wxArrayString* EveryChoices(const CProject& project, const wxString& react)
{
    const wxArrayString* lists[] = {&project.WeekdayNames, &project.WeekNames, &project.MonthNames,
                                    &project.YearNames};
    for (int kind = EVERY_DAY; kind <= EVERY_YEAR; ++kind)
        if (react == ReactText(project, kind))
            return lists[kind];
    return nullptr;
}

bool ReadEventRow(const CProject& project, const wxString& line, CEventLines* event)
{
    const wxArrayString fields = GridCellText::SplitFields(line);
    if (fields.GetCount() != COLUMN_COUNT)
        return false;
    CEventLines read;
    const wxArrayString* slots = EveryChoices(project, fields[COL_REACT]);
    if (!GridCellText::ParseDate(fields[COL_BEGIN], &read.Start) ||
        !GridCellText::ParseDate(fields[COL_END], &read.End) || !slots ||
        slots->Index(fields[COL_EVERY]) == wxNOT_FOUND ||
        !GridCellText::ParseNumber(fields[COL_PERCENT], &read.TrendBase))
        return false;
    project.SetEventFromTexts(&read, fields[COL_REACT], fields[COL_EVERY]);
    read.Title = fields[COL_REASON];
    *event = read;
    return true;
}

bool OffersEvents(const CProject& project, const wxString& text)
{
    const wxArrayString lines = GridCellText::SplitLines(text);
    CEventLines event;
    return !lines.IsEmpty() && ReadEventRow(project, lines[0], &event);
}

wxString EventKey(const CEventLines& event)
{
    return wxString::Format("%s|%s|%d|%d", GridCellText::FormatDate(event.Start),
                            GridCellText::FormatDate(event.End), event.What, event.When);
}
}
