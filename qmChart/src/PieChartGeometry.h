// Shapes of the pie chart: the circle, one slice per point of series 0 and a
// label box beside each slice.
#ifndef QMCHART_PIECHARTGEOMETRY_H
#define QMCHART_PIECHARTGEOMETRY_H

#include <climits>
#include <vector>

#include <wx/colour.h>

#include "ChartGeometry.h"

namespace chartgeo
{
// Angles run counter-clockwise on the page from straight below the centre.
struct PieSlice
{
    unsigned point = 0;
    wxColour colour;
    float startAngle = 0;
    float endAngle = 0;
    wxPoint arcStart;
    wxPoint arcEnd;
};

struct PieLabel
{
    unsigned point = 0;
    wxColour colour;        // outline, the slice's colour
    wxRealPoint anchor;     // on the slice's middle line at 1.2 radii
    wxRect box;
    wxString text;          // label, line break, share in percent
};

struct PieShapes
{
    wxPoint centre;
    int radius = 0;
    wxRect circle;
    std::vector<PieSlice> slices;
    std::vector<PieLabel> labels;
};

// The plot of a printout page: three quarters of the page high.
wxRect PiePrintPlot(const wxRect& plot, int logicalWidth, int logicalHeight);

// measure gives extents in the label font; the shares are written with
// decimalSign. Values summing to 0 give no slices.
// Label boxes end no lower than surfaceBottom, the bottom of the drawing
// surface, so the lowest labels are not cut off.
PieShapes ComputePie(const wxRect& plot, const ArrayOfCChartPoints& points, const TextMeasure& measure,
                     wxUniChar decimalSign, int surfaceBottom = INT_MAX);
}

#endif
