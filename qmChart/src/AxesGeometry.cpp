/*
 * Works out, without a device context, the shapes the axes painter draws for a line or bar chart,
 * and its legend. ComputeAxes sets twelve grid lines a band apart up from the X axis, each with a
 * value title to its left, then one tick and one label per index that the visible span meets on
 * CellWidth's grid. Labels alternate between two rows. The overload taking a label function
 * measures every label and keeps every index. ComputeLegend stacks one row per series holding
 * points, in a box ending at the plot's right edge.
 */
#include "AxesGeometry.h"

#include <algorithm>

#include <wx/defs.h>

namespace chartgeo
{
namespace
{
// For plotX 300, a title 120 by 40 and lineY 500, the box is at 10, 480, 240 wide and 40 high, so
// the right-aligned title ends 50 left of the plot.
LabelBox ValueTitle(const wxString& title, int plotX, int lineY, const TextMeasure& measure)
{
    const wxSize extent = measure(title);
    const wxRect rect(10, lineY - extent.y / 2, std::max(plotX - 20, extent.x) - 40, extent.y);
    return LabelBox{title, rect, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL};
}

// Even indices label the upper row, odd ones the row one and a half text heights lower.
LabelBox XLabel(const wxString& label, unsigned index, int tickX, int bottom, const wxSize& extent)
{
    // Index 3 with text 40 high drops 60, so its box starts at bottom + 100. Every box is 20 high.
    const int drop = index % 2 == 1 ? Trunc(1.5 * extent.y) : 0;
    const wxRect rect(tickX - extent.x / 2, bottom + extent.y + drop, extent.x, 20);
    return LabelBox{label, rect, wxALIGN_CENTRE};
}
}

AxesShapes ComputeAxes(const wxRect& plot, const IndexRange& range, double userScaleX,
                       const wxString (&valueTitles)[12], const LabelOf& labelOf,
                       const TextMeasure& measure)
{
    // widest stays 0, which only matters for a bounded span; the default span meets every index.
    const XLabels labels{labelOf, [&](unsigned index) { return measure(labelOf(index)); }, 0};
    return ComputeAxes(plot, range, userScaleX, valueTitles, labels, measure, VisibleSpan());
}

AxesShapes ComputeAxes(const wxRect& plot, const IndexRange& range, double userScaleX,
                       const wxString (&valueTitles)[12], const XLabels& labels, const TextMeasure& measure,
                       const VisibleSpan& span)
{
    AxesShapes shapes;
    const int bottom = plot.y + plot.height - 1;
    const int right = plot.x + plot.width - 1;
    shapes.penWidth = ScaledPenWidth(5, userScaleX);
    shapes.valueAxis = {wxPoint(plot.x, plot.y), wxPoint(plot.x, bottom)};
    shapes.xAxis = {wxPoint(plot.x, bottom), wxPoint(right, bottom)};

    const int band = plot.height / 12;
    for (int k = 0; k < 12; ++k)
    {
        const int lineY = bottom - k * band;
        shapes.gridLines.push_back({wxPoint(plot.x - 30, lineY), wxPoint(right, lineY)});
        shapes.valueTitles.push_back(ValueTitle(valueTitles[k], plot.x, lineY, measure));
    }

    const int cell = CellWidth(plot.width, range);
    auto tickAt = [&](int tickX) {
        shapes.ticks.push_back({wxPoint(tickX, bottom - 20), wxPoint(tickX, bottom + 20)});
    };
    // Ticks are vertical, so only the pen reaches beside them. Labels are centred on the tick, so
    // a widest label of 200 reaches 121.
    const int tickReach = shapes.penWidth + kDrawSlack;
    const IndexRange tickRange = VisibleIndices(plot.x, cell, range, span, tickReach, tickReach);
    const int labelReach = labels.widest / 2 + 1 + kDrawSlack;
    const IndexRange labelRange = VisibleIndices(plot.x, cell, range, span, labelReach, labelReach);
    const auto tickXOf = [&](unsigned i) { return plot.x + static_cast<int>(i - range.from + 1) * cell; };
    for (unsigned i = tickRange.from; i < tickRange.to; ++i)
        tickAt(tickXOf(i));
    for (unsigned i = labelRange.from; i < labelRange.to; ++i)
    {
        const LabelBox label = XLabel(labels.text(i), i, tickXOf(i), bottom, labels.extent(i));
        // Each label is checked again with its own extent, which may be narrower than the widest.
        if (span.Meets(label.rect.x - kDrawSlack, label.rect.GetRight() + kDrawSlack))
            shapes.xLabels.push_back(label);
    }
    // An empty range at 0 still gets one tick, a cell right of the axis; the cell is then
    // plot.width - 1.
    if (range.from == 0 && range.to == 0)
        tickAt(plot.x + cell);
    return shapes;
}

LegendShapes ComputeLegend(int plotRight, const wxString (&names)[3], const bool (&hasPoints)[3],
                           const TextMeasure& measure)
{
    const wxSize stroke = measure("XXXXXX");
    int nameWidth = 0;
    for (const wxString& name : names)
        nameWidth = std::max(nameWidth, measure(name).x);

    LegendShapes legend;
    // Names up to 200 wide and a sample 300 by 40 give a box 550 wide. Row 0's stroke runs at y 30
    // from boxX + 30 to boxX + 270, with its name at boxX + 300.
    const int boxWidth = nameWidth + stroke.x + 50;
    const int boxX = plotRight - boxWidth;
    int rowY = 10;
    for (int s = 0; s < 3; ++s)
    {
        if (!hasPoints[s])
            continue;
        const int strokeY = Trunc(rowY + 0.5 * stroke.y);
        legend.rows.push_back({s, {wxPoint(boxX + 30, strokeY), wxPoint(boxX + stroke.x - 30, strokeY)},
                               wxPoint(boxX + stroke.x, rowY)});
        rowY += stroke.y;
    }
    const int rows = static_cast<int>(legend.rows.size());
    legend.box = wxRect(boxX, 10, boxWidth, rows * stroke.y);
    return legend;
}
}
