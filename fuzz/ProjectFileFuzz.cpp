// The project file as a user may receive it: loaded, then saved and loaded
// again, which must give the same project (every field, value, date and
// event), then the trend range marked and the series calculated, as the
// program does after opening.
#include "FuzzSupport.h"
#include "Project.h"

#include <cstdlib>

namespace
{
// One check per part of the project, each its own function, so a fuzzer
// run that goes on after a finding tells the parts apart.
[[gnu::noinline]] void RequireSameHeader(const CProject& a, const CProject& b)
{
    if (a.Title != b.Title || a.Unit != b.Unit || !a.StartDate.IsEqualTo(b.StartDate) ||
        a.Steps != b.Steps || a.TrendLen != b.TrendLen || a.ShowValues != b.ShowValues ||
        a.ShowTrend != b.ShowTrend || a.ShowEvents != b.ShowEvents || a.TrendVal != b.TrendVal ||
        a.TrendKind != b.TrendKind || a.ChartKind != b.ChartKind || a.MarkItems != b.MarkItems ||
        a.TextFont != b.TextFont || a.TextColor != b.TextColor || a.ValueColor != b.ValueColor ||
        a.ValueLineColor != b.ValueLineColor || a.CalculatedColor != b.CalculatedColor ||
        a.CalculatedLineColor != b.CalculatedLineColor || a.VLineColor != b.VLineColor ||
        a.AktionColor != b.AktionColor || a.WeekdayNames != b.WeekdayNames ||
        a.WeekNames != b.WeekNames || a.MonthNames != b.MonthNames || a.YearNames != b.YearNames)
        abort();
}

[[gnu::noinline]] void RequireSameLines(const ArrayOfCProjectLines& a, const ArrayOfCProjectLines& b)
{
    if (a.GetCount() != b.GetCount())
        abort();
    for (size_t i = 0; i < a.GetCount(); ++i)
    {
        if (!a[i].Date.IsEqualTo(b[i].Date) || a[i].Value != b[i].Value ||
            a[i].Delta != b[i].Delta || a[i].EventAmount != b[i].EventAmount ||
            a[i].Inserted != b[i].Inserted || a[i].Marked != b[i].Marked)
            abort();
    }
}

[[gnu::noinline]] void RequireSameEventDates(const ArrayOfCEventLines& a, const ArrayOfCEventLines& b)
{
    if (a.GetCount() != b.GetCount())
        abort();
    for (size_t i = 0; i < a.GetCount(); ++i)
        if (!a[i].Start.IsEqualTo(b[i].Start) || !a[i].End.IsEqualTo(b[i].End))
            abort();
}

[[gnu::noinline]] void RequireSameEvents(const ArrayOfCEventLines& a, const ArrayOfCEventLines& b)
{
    for (size_t i = 0; i < a.GetCount(); ++i)
        if (a[i].Title != b[i].Title || a[i].What != b[i].What || a[i].When != b[i].When)
            abort();
}

[[gnu::noinline]] void RequireSamePercentages(const ArrayOfCEventLines& a, const ArrayOfCEventLines& b)
{
    for (size_t i = 0; i < a.GetCount(); ++i)
        if (a[i].TrendBase != b[i].TrendBase)
            abort();
}

// FileName is left out: where a project was loaded from is not part of it.
void RequireSameProject(const CProject& loaded, const CProject& again)
{
    RequireSameHeader(loaded, again);
    RequireSameLines(loaded.Values, again.Values);
    RequireSameLines(loaded.Calculated, again.Calculated);
    RequireSameEventDates(loaded.Events, again.Events);
    RequireSameEvents(loaded.Events, again.Events);
    RequireSamePercentages(loaded.Events, again.Events);
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::Init();
    const wxString path = fuzzsupport::WriteInput("project.vdr", data, size);
    CProject project;
    if (!project.Load(path))
        return 0;

    // A project that loaded saves; the saved file loads as the same project.
    const wxString savedPath = fuzzsupport::Home() + "/saved.vdr";
    if (!project.Save(savedPath))
        abort();
    CProject again;
    if (!again.Load(savedPath))
        abort();
    RequireSameProject(project, again);

    project.MarkTrendRange();
    project.Calculate();
    return 0;
}
