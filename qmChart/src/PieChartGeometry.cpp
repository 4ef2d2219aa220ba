/*
 * Lays out a pie chart in a plot rectangle. ComputePie fits a circle of half the plot's height at
 * the plot's top, centred across its width, and sums the values. It then walks the points, turning
 * each share of the total into a slice of the full circle. Each slice gets a colour and a label
 * box from LabelFor. Angles use sin for x and cos for y, so angle 0 points straight below the
 * centre because y grows downward. PiePrintPlot gives the taller plot used on printout pages.
 */
#include "PieChartGeometry.h"

#include <algorithm>
#include <cmath>

#include "NumberText.h"

namespace chartgeo
{
namespace
{
const wxColour kPalette[] = {wxColour(255, 0, 160), wxColour(0, 255, 0),   wxColour(160, 0, 255),
                             wxColour(255, 255, 0), wxColour(255, 0, 255), wxColour(160, 0, 0),
                             wxColour(0, 255, 255), wxColour(160, 160, 160)};
const wxColour kLastSliceColour(200, 200, 100);
const float kFullCircle = static_cast<float>(2 * M_PI);

wxPoint PointOnCircle(const wxPoint& centre, int radius, float angle)
{
    // x takes the sine and y the cosine, so angle 0 lands directly below the centre and growing
    // angles swing towards the right.
    return wxPoint(Trunc(centre.x + radius * std::sin(angle)), Trunc(centre.y + radius * std::cos(angle)));
}

PieLabel LabelFor(const PieSlice& slice, const CChartPoints& point, double total, const PieShapes& pie,
                  const TextMeasure& measure, wxUniChar decimalSign, int surfaceBottom)
{
    // The anchor sits on the slice's middle line, 1.2 radii out: with radius 100 and middle 0, dx
    // is 0 and dy is 120.
    const float middle = (slice.startAngle + slice.endAngle) * 0.5f;
    const float dx = std::sin(middle) * pie.radius * 1.2f;
    const float dy = std::cos(middle) * pie.radius * 1.2f;

    // The box takes the whole extent of the wider of the name (padded by "XX") and the widest
    // share text, so the percentage line always fits.
    const wxSize named = measure(point.m_label + "XX");
    const wxSize widest = measure("999.9 %");
    const wxSize size = named.x < widest.x ? widest : named;

    PieLabel label;
    label.point = slice.point;
    label.colour = slice.colour;
    label.anchor = wxRealPoint(pie.centre.x + dx, pie.centre.y + dy);
    // The box may reach no lower than two text lines above surfaceBottom, and no higher than three
    // X heights from the top. Because max is applied last, the upper limit wins when the two
    // conflict. Example: surfaceBottom 500 and line height 20 give lowestTop 460, so a wanted top
    // of 480 becomes 460.
    const int lowestTop = surfaceBottom - 2 * size.y;
    const int top = std::max(std::min(Trunc(pie.centre.y + dy), lowestTop), 3 * measure("X").y);
    // This centres the box on the anchor: anchor x 300 and width 80 give 220 + 40 = 260, so the
    // box spans 260..340.
    const int left = Trunc(pie.centre.x + dx - size.x) + size.x / 2;
    label.box = wxRect(left, top, size.x, 2 * size.y);
    // The share is a percentage of the total with one decimal: value 25 of a total of 200 gives
    // "12.5%".
    label.text = point.m_label + "\n" + numbertext::Fixed(point.m_value / total * 100, 1, decimalSign) + "%";
    return label;
}
}

wxRect PiePrintPlot(const wxRect& plot, int logicalWidth, int logicalHeight)
{
    wxRect page = plot;
    // The page plot keeps the screen plot's top left. It is three quarters of the logical page
    // height, and as wide as the page less twice the left margin and 99 units more.
    page.height = Trunc(logicalHeight * 0.75);
    page.width = logicalWidth - 2 * plot.x - 99;
    return page;
}

PieShapes ComputePie(const wxRect& plot, const ArrayOfCChartPoints& points, const TextMeasure& measure,
                     wxUniChar decimalSign, int surfaceBottom)
{
    PieShapes pie;
    // Only the plot's height sets the radius, so a plot narrower than it is high lets the circle
    // run past its sides.
    pie.radius = plot.height / 2;
    pie.centre = wxPoint(plot.x + plot.width / 2, plot.y + pie.radius);
    pie.circle = wxRect(pie.centre.x - pie.radius, plot.y, 2 * pie.radius, 2 * pie.radius);

    double total = 0;
    for (size_t i = 0; i < points.GetCount(); ++i)
        total += points[i].m_value;
    // The result still carries the centre, radius and circle, but has no slices and no labels.
    if (total == 0)
        return pie;   // no shares to draw

    float angle = 0;
    size_t colourIndex = 0;
    for (size_t i = 0; i < points.GetCount(); ++i)
    {
        const float share = static_cast<float>(points[i].m_value / total);
        const float sweep = share * kFullCircle;
        const float end = angle + sweep;
        // A sweep too small to change the float angle gets no slice and no label, and it does not
        // advance colourIndex, so the next slice takes that palette colour.
        if (end == angle)
            continue;   // too small to show
        PieSlice slice;
        slice.point = static_cast<unsigned>(i);
        // The last point always gets its own colour, even when the palette would have given it
        // another; colourIndex still advances.
        slice.colour = i + 1 == points.GetCount() ? kLastSliceColour : kPalette[colourIndex];
        slice.startAngle = angle;
        slice.endAngle = end;
        slice.arcStart = PointOnCircle(pie.centre, pie.radius, angle);
        slice.arcEnd = PointOnCircle(pie.centre, pie.radius, end);
        pie.slices.push_back(slice);
        pie.labels.push_back(LabelFor(slice, points[i], total, pie, measure, decimalSign, surfaceBottom));
        // The palette holds eight colours, so a ninth slice repeats the first.
        colourIndex = (colourIndex + 1) % WXSIZEOF(kPalette);
        angle = end;
    }
    return pie;
}
}
