// Text pasted into the Values and Events pages: every line put through the
// checks each page applies before it inserts anything, the accepted values
// and events added to a project with base values as the pages add them, and
// the forecast calculated. A date that reads must read again once written,
// and an accepted event copied as the page copies it must paste back the same.
#include "FuzzSupport.h"
#include "GridCellText.h"
#include "PastedRows.h"
#include "Project.h"

#include <cmath>
#include <cstdlib>
#include <set>

namespace
{
const CProject& BaseProject()
{
    static const CProject* project = [] {
        CProject* made = new CProject;
        made->StartDate = wxDateTime(1, wxDateTime::Jan, 2020);
        made->Steps = STEP_MONTHLY;
        wxDateTime date = made->StartDate;
        for (int i = 0; i < 24; ++i)
        {
            made->AddLine(date.Format("%Y-%m-%d"), 100 + i);
            date = made->DateAfterStep(date);
        }
        return made;
    }();
    return *project;
}

// As the clipboard hands text over: UTF-8, else byte for byte.
wxString PastedText(const uint8_t* data, size_t size)
{
    const char* bytes = reinterpret_cast<const char*>(data);
    const wxString text = wxString::FromUTF8(bytes, size);
    return text.empty() ? wxString(bytes, wxConvISO8859_1, size) : text;
}

// An accepted event, shown and copied as the page does, pastes back the same.
void CheckEventRoundTrip(const CProject& project, const CEventLines& event)
{
    const wxString copied = GridCellText::JoinCells(PastedRows::EventCells(project, event));
    const std::vector<wxArrayString> rows = GridCellText::SplitRows(copied);
    CEventLines again;
    if (rows.size() != 1 || PastedRows::ReadEventRow(project, rows[0], &again) != EVENT_ROW_OK ||
        again.Start != event.Start || again.End != event.End || again.What != event.What ||
        again.When != event.When || again.TrendBase != event.TrendBase || again.Title != event.Title)
        abort();
}

void CheckDateRoundTrip(const wxString& field)
{
    wxDateTime date;
    if (!GridCellText::ParseDate(field, &date))
        return;
    wxDateTime again;
    if (!GridCellText::ParseDate(GridCellText::FormatDate(date), &again) || again != date)
        abort();
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::Init();
    const wxString text = PastedText(data, size);
    CProject project = BaseProject();
    PastedRows::OffersValues(text);
    PastedRows::OffersEvents(project, text);

    for (const wxString& line : GridCellText::SplitLines(text))
    {
        for (const wxString& field : GridCellText::SplitFields(line))
            CheckDateRoundTrip(field);
        double value = 0;
        if (PastedRows::ValueOfLine(line, &value))
        {
            if (!std::isfinite(value))
                abort();
            project.AddLine(wxString(), value);
        }
    }
    const PastedRows::EventPaste paste = PastedRows::SortEventRows(project, text);
    std::set<wxString> keys;
    for (const CEventLines& event : paste.accepted)
    {
        if (!keys.insert(PastedRows::EventKey(event)).second)
            abort();
        CheckEventRoundTrip(project, event);
        project.Events.Add(event);
    }
    PastedRows::RefusalMessage(paste);
    project.MarkTrendRange();
    project.Calculate();
    return 0;
}
