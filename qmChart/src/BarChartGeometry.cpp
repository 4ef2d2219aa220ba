/*
 * Turns each point of the three series into a bar standing on the value axis base, with the bars
 * of one index side by side in its cell. For the 3D chart it adds a top face and a right face as
 * four-point polygons. Indices whose bars, depth included, cannot meet the visible span are
 * skipped before any point is read.
 */
#include "BarChartGeometry.h"

#include <cstdlib>

namespace chartgeo
{
namespace
{
void AddDepth(BarShape& bar, int barWidth)
{
    // A bar width of 40 gives depth 12. Both faces start one unit left of the front and rise 12 up
    // and to the right.
    const int depth = Trunc(barWidth * 0.3);
    const int height = bar.front.height;
    const wxPoint offset(bar.front.x - 1, bar.front.y);
    bar.hasDepth = true;
    bar.topFace = {offset + wxPoint(0, 0), offset + wxPoint(depth, -depth),
                   offset + wxPoint(barWidth + depth, -depth), offset + wxPoint(barWidth, 0)};
    bar.sideFace = {offset + wxPoint(barWidth, 0), offset + wxPoint(barWidth + depth, -depth),
                    offset + wxPoint(barWidth + depth, height - depth), offset + wxPoint(barWidth, height)};
}
}

std::vector<BarShape> ComputeBars(const wxRect& plot, const IndexRange& range, const SeriesSet& series,
                                  double min, double max, bool withDepth, const VisibleSpan& span)
{
    const ValueAxis axis(plot);
    const int cell = CellWidth(plot.width, range);
    const int barWidth = Trunc(cell * 0.25);
    // The three bars of an index with their depth stay within three bar widths of its place.
    const int reach = 3 * std::abs(barWidth) + 5 + kDrawSlack;
    const IndexRange visible = VisibleIndices(plot.x, cell, range, span, reach, reach);
    std::vector<BarShape> bars;
    for (int s = 0; s < 3; ++s)
    {
        const ArrayOfCChartPoints& points = series[s];
        // Each series stops at its own point count.
        for (unsigned i = visible.from; i < visible.to && i < points.GetCount(); ++i)
        {
            const double percent = ValueAxis::Percent(points[i].m_value, min, max);
            int top = axis.YOfPercent(percent);
            // The top then lies 10 above base, so the bar is 10 high.
            if (percent == 0)
                top -= 10;   // a point at the lower end still shows a bar
            // With cell 200, bar width 50 and plot.x 100, index offset 0 puts series 0, 1 and 2 at
            // 255, 305 and 355.
            const int left = plot.x + 5 + cell * static_cast<int>(i - range.from + 1) + s * barWidth - barWidth;
            BarShape bar;
            bar.series = s;
            bar.front = wxRect(left, top, barWidth, axis.base - top);
            if (withDepth)
                AddDepth(bar, barWidth);
            bars.push_back(bar);
        }
    }
    return bars;
}
}
