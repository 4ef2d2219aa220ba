// Shapes of the line charts and of the bands behind marked points.
#ifndef QMCHART_LINECHARTGEOMETRY_H
#define QMCHART_LINECHARTGEOMETRY_H

#include <array>
#include <vector>

#include "ChartGeometry.h"

namespace chartgeo
{
struct LineSeriesShapes
{
    std::vector<Segment> lines;
    std::vector<wxRect> squares;
    std::vector<PlacedText> percentTexts;   // line chart with percentages only
};

struct LineChartShapes
{
    int penWidth = 0;
    std::array<LineSeriesShapes, 3> series;
};

// Lines and squares wholly beside span are left out; percent texts reach
// an unknown width to the right, so with them every point is drawn.
LineChartShapes ComputeLineChart(const wxRect& plot, const IndexRange& range, const SeriesSet& series,
                                 double min, double max, double userScaleX, bool withPercent,
                                 const VisibleSpan& span = VisibleSpan());

// Bands of the marked points from..to, the end included: a marked first point
// of the next printout page shows at the right end of this one too.
// Bands wholly beside span are left out.
std::vector<wxRect> ComputeMarkBands(const wxRect& plot, const IndexRange& range, const SeriesSet& series,
                                     const VisibleSpan& span = VisibleSpan());
}

#endif
