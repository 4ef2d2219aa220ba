#include "LineChartGeometry.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include <wx/string.h>

#include "NumberText.h"

namespace chartgeo
{
namespace
{
// Only indices the series holds are drawn.
unsigned SeriesEnd(const ArrayOfCChartPoints& points, const IndexRange& range)
{
    return points.GetCount() < range.to ? static_cast<unsigned>(points.GetCount()) : range.to;
}

LineSeriesShapes SeriesShapes(const wxRect& plot, const IndexRange& range, const IndexRange& visible,
                              const ArrayOfCChartPoints& points, double min, double max, bool withPercent)
{
    const ValueAxis axis(plot);
    const int cell = CellWidth(plot.width, range);
    LineSeriesShapes shapes;
    const unsigned end = std::min(SeriesEnd(points, range), visible.to);
    // The line into the first visible point starts at the point before it.
    const unsigned first = visible.from > range.from ? visible.from - 1 : range.from;
    wxPoint previous;
    for (unsigned i = first; i < end; ++i)
    {
        const double percent = ValueAxis::Percent(points[i].m_value, min, max);
        const wxPoint place(plot.x + static_cast<int>(i - range.from + 1) * cell + 10, axis.YOfPercent(percent));
        if (i > first)
            shapes.lines.push_back({previous, place});
        previous = place;
        if (i < visible.from)
            continue;
        shapes.squares.emplace_back(place.x - 5, place.y - 10, 20, 20);
        // Whole percents: no decimal sign to choose.
        if (withPercent)
            shapes.percentTexts.push_back(
                {numbertext::Fixed(percent, 0, numbertext::kDefaultDecimalSign) + "%", place});
    }
    return shapes;
}
}

LineChartShapes ComputeLineChart(const wxRect& plot, const IndexRange& range, const SeriesSet& series,
                                 double min, double max, double userScaleX, bool withPercent,
                                 const VisibleSpan& span)
{
    LineChartShapes shapes;
    shapes.penWidth = ScaledPenWidth(10, userScaleX);
    // A point shows its square (X - 5 .. X + 15) and the line from the point before it.
    const int cell = CellWidth(plot.width, range);
    const int pen = std::abs(shapes.penWidth) + kDrawSlack;
    const IndexRange visible =
        withPercent ? range : VisibleIndices(plot.x + 10, cell, range, span, std::abs(cell) + 5 + pen, 15 + pen);
    for (int s = 0; s < 3; ++s)
        shapes.series[s] = SeriesShapes(plot, range, visible, series[s], min, max, withPercent);
    return shapes;
}

std::vector<wxRect> ComputeMarkBands(const wxRect& plot, const IndexRange& range, const SeriesSet& series,
                                     const VisibleSpan& span)
{
    std::vector<wxRect> bands;
    const int step = CellWidth(plot.width, range);
    // A band covers half a step to each side of its index's place.
    unsigned long long first = range.from;
    unsigned long long last = range.to;
    if (range.to < std::numeric_limits<unsigned>::max())
    {
        const int reach = std::abs(step) + kDrawSlack;
        const IndexRange visible = VisibleIndices(plot.x, step, IndexRange{range.from, range.to + 1}, span, reach, reach);
        first = visible.from;
        last = static_cast<unsigned long long>(visible.to) - 1;
        if (visible.to == visible.from)
            return bands;
    }
    // The end is included; counted in 64 bits so an end at the top of the range cannot wrap.
    for (unsigned long long i = first; i <= last; ++i)
    {
        const int left = Trunc(plot.x + static_cast<int>(i - range.from) * step + 0.5 * step);
        for (const ArrayOfCChartPoints& points : series)
            if (points.GetCount() > i && points[i].m_marked)
                bands.emplace_back(left, plot.y, step, plot.height);
    }
    return bands;
}
}
