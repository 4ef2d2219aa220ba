#include "LineChartGeometry.h"

#include <wx/string.h>

namespace chartgeo
{
namespace
{
// Only indices the series holds are drawn.
unsigned SeriesEnd(const ArrayOfCChartPoints& points, const IndexRange& range)
{
    return points.GetCount() < range.to ? static_cast<unsigned>(points.GetCount()) : range.to;
}

LineSeriesShapes SeriesShapes(const wxRect& plot, const IndexRange& range, const ArrayOfCChartPoints& points,
                              double min, double max, bool withPercent)
{
    const ValueAxis axis(plot);
    const int cell = CellWidth(plot.width, range);
    LineSeriesShapes shapes;
    const unsigned end = SeriesEnd(points, range);
    wxPoint previous;
    for (unsigned i = range.from; i < end; ++i)
    {
        const double percent = ValueAxis::Percent(points[i].m_value, min, max);
        const wxPoint place(plot.x + static_cast<int>(i - range.from + 1) * cell + 10, axis.YOfPercent(percent));
        if (i > range.from)
            shapes.lines.push_back({previous, place});
        previous = place;
        shapes.squares.emplace_back(place.x - 5, place.y - 10, 20, 20);
        if (withPercent)
            shapes.percentTexts.push_back({wxString::Format("%.f%%", percent), place});
    }
    return shapes;
}
}

LineChartShapes ComputeLineChart(const wxRect& plot, const IndexRange& range, const SeriesSet& series,
                                 double min, double max, double userScaleX, bool withPercent)
{
    LineChartShapes shapes;
    shapes.penWidth = ScaledPenWidth(10, userScaleX);
    for (int s = 0; s < 3; ++s)
        shapes.series[s] = SeriesShapes(plot, range, series[s], min, max, withPercent);
    return shapes;
}

std::vector<wxRect> ComputeMarkBands(const wxRect& plot, const IndexRange& range, const SeriesSet& series)
{
    std::vector<wxRect> bands;
    const int step = CellWidth(plot.width, range);
    // The end is included; counted in 64 bits so an end at the top of the range cannot wrap.
    for (unsigned long long i = range.from; i <= range.to; ++i)
    {
        const int left = Trunc(plot.x + static_cast<int>(i - range.from) * step + 0.5 * step);
        for (const ArrayOfCChartPoints& points : series)
            if (points.GetCount() > i && points[i].m_marked)
                bands.emplace_back(left, plot.y, step, plot.height);
    }
    return bands;
}
}
