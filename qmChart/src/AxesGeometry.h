// Shapes of the axes painter: axis lines, grid with value-axis titles, X ticks
// and labels, and the legend box of a line or bar chart.
#ifndef QMCHART_AXESGEOMETRY_H
#define QMCHART_AXESGEOMETRY_H

#include <vector>

#include "ChartGeometry.h"

namespace chartgeo
{
struct AxesShapes
{
    int penWidth = 0;
    Segment valueAxis;
    Segment xAxis;
    std::vector<Segment> gridLines;      // from the X axis upward
    std::vector<LabelBox> valueTitles;   // title k beside grid line k
    std::vector<Segment> ticks;
    std::vector<LabelBox> xLabels;
};

using LabelOf = std::function<wxString(unsigned index)>;

// The X labels as the axes painter asks for them: text and extent per index,
// and the width of the widest, which bounds how far a label reaches.
struct XLabels
{
    LabelOf text;
    std::function<wxSize(unsigned index)> extent;
    int widest = 0;
};

// measure gives extents in the label font. Ticks and labels wholly beside
// span are left out, and their labels are not measured.
AxesShapes ComputeAxes(const wxRect& plot, const IndexRange& range, double userScaleX,
                       const wxString (&valueTitles)[12], const XLabels& labels, const TextMeasure& measure,
                       const VisibleSpan& span);

// Every tick and label, each label measured with measure.
AxesShapes ComputeAxes(const wxRect& plot, const IndexRange& range, double userScaleX,
                       const wxString (&valueTitles)[12], const LabelOf& labelOf,
                       const TextMeasure& measure);

struct LegendRow
{
    int series = 0;
    Segment stroke;
    wxPoint namePos;
};

struct LegendShapes
{
    wxRect box;
    std::vector<LegendRow> rows;   // one per series holding points
};

LegendShapes ComputeLegend(int plotRight, const wxString (&names)[3], const bool (&hasPoints)[3],
                           const TextMeasure& measure);
}

#endif
