// Shapes of the bar charts: a front rectangle per point and, for the 3D bar
// chart, a top and a right face.
#ifndef QMCHART_BARCHARTGEOMETRY_H
#define QMCHART_BARCHARTGEOMETRY_H

#include <array>
#include <vector>

#include "ChartGeometry.h"

namespace chartgeo
{
struct BarShape
{
    int series = 0;
    wxRect front;
    bool hasDepth = false;
    std::array<wxPoint, 4> topFace;    // absolute points, for the 3D bar chart
    std::array<wxPoint, 4> sideFace;
};

// Bars of series 0, then 1, then 2, each in index order.
// Bars wholly beside span are left out.
std::vector<BarShape> ComputeBars(const wxRect& plot, const IndexRange& range, const SeriesSet& series,
                                  double min, double max, bool withDepth, const VisibleSpan& span = VisibleSpan());
}

#endif
