// The project the model benchmarks work on: daily values that wander up and
// down from 1,000, and 20 events of every recurrence.
#ifndef VANDELOR_BENCH_BENCHPROJECT_H
#define VANDELOR_BENCH_BENCHPROJECT_H

#include "Project.h"

const int kEventCount = 20;

inline void FillProject(CProject& project, int values)
{
    project.SetDefaults();
    project.Steps = STEP_DAILY;
    wxDateTime date(1, wxDateTime::Jan, 2000);
    unsigned seed = 12345;
    double value = 1000;
    for (int i = 0; i < values; ++i)
    {
        seed = seed * 1103515245u + 12345u;
        value += static_cast<double>(seed >> 16 & 0xFF) - 127.5;
        project.AddLine(date.Format("%Y-%m-%d"), value);
        date.Add(wxDateSpan::Days(1));
    }
    CEventLines event;
    event.Start = wxDateTime(1, wxDateTime::Jan, 2000);
    event.End = wxDateTime(1, wxDateTime::Jan, 3000);
    for (int i = 0; i < kEventCount; ++i)
    {
        event.What = i % 4;
        event.When = i % 7;
        event.TrendBase = i - 10;
        project.Events.Add(event);
    }
}

#endif
