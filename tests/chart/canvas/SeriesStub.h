// Builds the three point series of a chart for geometry tests.
#ifndef VANDELOR_TESTS_SERIESSTUB_H
#define VANDELOR_TESTS_SERIESSTUB_H

#include <vector>

#include "ChartGeometry.h"

struct SeriesStub
{
    // Series indexed 0 .. 2, filled by Add and changed by Mark; both return the stub so that calls
    // chain.
    chartgeo::SeriesSet series;

    SeriesStub& Add(int s, const std::vector<double>& values)
    {
        for (double value : values)
        {
            CChartPoints point;
            point.m_value = value;
            // Numbers count on from the series' current length, so a second Add to the same series
            // continues at Q(n+1).
            point.m_label = wxString::Format("Q%zu", series[s].GetCount() + 1);
            series[s].Add(point);
        }
        return *this;
    }

    SeriesStub& Mark(int s, unsigned index)
    {
        // The index must already exist in series s.
        series[s][index].m_marked = true;
        return *this;
    }
};

#endif
