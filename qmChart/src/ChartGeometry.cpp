/*
 * Carries out the numeric steps the chart painters share: truncation held within kCoordinateLimit,
 * the X cell grid and the indices on it that a span meets, cutting shapes to the near part of a
 * span, the value axis, and the plot, title and pie rectangles with their user scales. Real
 * results pass through Trunc. PageTitleRoom and MaxTitleWidth bound the title widths that
 * AxisPlotRect is given.
 */
#include "ChartGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace chartgeo
{
// -2.7 gives -2 and 1e12 gives 536870912. NaN is tested first, since it fails every comparison.
int Trunc(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= kCoordinateLimit)
        return kCoordinateLimit;
    if (value <= -kCoordinateLimit)
        return -kCoordinateLimit;
    return static_cast<int>(value);
}

int ResolutionScale(int ppiX, double factor)
{
    return Trunc(factor * ppiX);
}

int ScaledPenWidth(int width, double userScaleX)
{
    return Trunc(width / userScaleX);
}

std::optional<IndexRange> ClampRange(unsigned pointCount, unsigned from, unsigned to)
{
    // With 10 points, from 3 to kAllPoints gives 3..10, from 12 gives nullopt, and from 10 gives
    // the empty range 10..10.
    if (pointCount < from)
        return std::nullopt;
    if (pointCount < to)
        to = pointCount;
    if (to < from)
        return std::nullopt;
    return IndexRange{from, to};
}

const wxString& XLabelOf(const SeriesSet& series, unsigned index)
{
    static const wxString noLabel("X-val");
    for (const ArrayOfCChartPoints& points : series)
    {
        if (points.GetCount() > index && !points[index].m_label.empty())
            return points[index].m_label;
    }
    return noLabel;
}

namespace
{
long long FloorDiv(long long a, long long b)
{
    // Division truncates toward zero, so one comes off when there is a remainder and the signs
    // differ: -7 / 2 gives -4.
    return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

long long CeilDiv(long long a, long long b)
{
    return -FloorDiv(-a, b);
}
}

IndexRange VisibleIndices(int plotX, int cell, const IndexRange& range, const VisibleSpan& span, int reachLeft,
                          int reachRight)
{
    const long long count = range.Count();
    long long first = 0;
    long long last = count - 1;
    // For plotX 100, cell 50, span 1000..1500 and both reaches 20, first = ceil(880 / 50) - 1 = 17
    // and last = floor(1420 / 50) - 1 = 27. The sums run in long long so they cannot overflow.
    if (cell > 0)
    {
        // place(k) + reachRight >= left and place(k) - reachLeft <= right
        first = std::max(first, CeilDiv(static_cast<long long>(span.left) - reachRight - plotX, cell) - 1);
        last = std::min(last, FloorDiv(static_cast<long long>(span.right) + reachLeft - plotX, cell) - 1);
    }
    else if (cell == 0 && !span.Meets(plotX - reachLeft, plotX + reachRight))
    {
        // A zero cell puts every index at plotX, so either all of them meet the span or none do.
        last = -1;
    }
    if (last < first)
        return IndexRange{range.from, range.from};
    return IndexRange{range.from + static_cast<unsigned>(first), range.from + static_cast<unsigned>(last) + 1};
}

int VisibleSpan::NearMargin() const
{
    // Span 0..800 gives 1000. An unbounded span is 2^30 wide and is held at kCoordinateLimit.
    const long long width = static_cast<long long>(right) - left;
    return static_cast<int>(std::clamp<long long>(width, kMinNearMargin, kCoordinateLimit));
}

bool VisibleSpan::Near(int from, int to) const
{
    if (!IsBounded())
        return true;
    const long long margin = NearMargin();
    return to >= left - margin && from <= right + margin;
}

// 420 is the least common multiple of 4, 15, 21 and 28; pen width 0 counts as 1.
int DashPeriod(int penWidth)
{
    // The toolkit's dash patterns last 4, 15, 21 and 28 pen widths (or units).
    return 420 * std::max(1, std::abs(penWidth));
}

std::optional<Segment> NearPart(const Segment& segment, const VisibleSpan& span, int dashPeriod)
{
    const int low = std::min(segment.from.x, segment.to.x);
    const int high = std::max(segment.from.x, segment.to.x);
    if (!span.Near(low, high))
        return std::nullopt;
    // Only horizontal left-to-right segments are cut; any other segment near the span passes
    // whole.
    if (!span.IsBounded() || segment.from.y != segment.to.y || segment.from.x > segment.to.x)
        return segment;
    const long long margin = span.NearMargin();
    const long long nearLeft = span.left - margin;
    const long long nearRight = span.right + margin;
    Segment part = segment;
    const long long period = std::max(1, dashPeriod);
    // The start moves right by whole periods and ends less than one period left of nearLeft:
    // -10000 with nearLeft -1000 and period 420 becomes -1180.
    if (part.from.x < nearLeft)
        part.from.x = static_cast<int>(part.from.x + (nearLeft - part.from.x) / period * period);
    if (part.to.x > nearRight)
        part.to.x = static_cast<int>(nearRight);
    return part;
}

std::optional<wxRect> NearPart(const wxRect& rect, const VisibleSpan& span)
{
    if (!span.Near(rect.x, rect.GetRight()))
        return std::nullopt;
    if (!span.IsBounded())
        return rect;
    const long long margin = span.NearMargin();
    const int left = static_cast<int>(std::max<long long>(rect.x, span.left - margin));
    const int right = static_cast<int>(std::min<long long>(rect.GetRight(), span.right + margin));
    return wxRect(left, rect.y, right - left + 1, rect.height);
}

// Width 1001 over 9 indices gives 1000 / 10 = 100.
int CellWidth(int plotWidth, const IndexRange& range)
{
    const long long cells = static_cast<long long>(range.Count()) + 1;
    return static_cast<int>((static_cast<long long>(plotWidth) - 1) / cells);
}

// Device width 2000 and plotX 300 give available 1600. Printing then sets 1301 whatever the
// widening did, so the last column, 1600, lies 400 from the edge.
int WidenPlot(int plotX, int plotWidth, int logicalDeviceWidth, bool printing)
{
    const int available = logicalDeviceWidth - plotX - 100;
    if (available > plotWidth)
        plotWidth = available;
    if (printing)
        plotWidth = std::max(0, available - plotX + 1);
    return plotWidth;
}

// A plot at y 0 and 1200 high gets band 100, base 1099 and span 1000, so 0 percent lies at 1099
// and 100 percent at 99.
ValueAxis::ValueAxis(const wxRect& plot)
    : band(plot.height / 12),
      bottom(plot.y + plot.height - 1),
      base(bottom - band),
      span(plot.height - 2 * band)
{
}

double ValueAxis::Percent(double value, double min, double max)
{
    // Before the first recalculation both ends are 0: every value sits on the base line.
    if (max == min)
        return 0;
    return (value - min) * 100 / (max - min);
}

int ValueAxis::YOfPercent(double percent) const
{
    return Trunc(base - span * percent / 100);
}

wxRect AxisPlotRect(const AxisLayoutInput& input)
{
    // At 96 dots per inch the unit is 3. A title height of 15 gives rows of trunc(58.5) = 58, so y
    // is 116 and the height 812. The drawn title width takes no unit.
    const int unit = ResolutionScale(input.ppiX, 0.035);
    const int row = Trunc(1.3 * input.titleExtent.y * unit);
    const long long cellWidth = Trunc(1.3 * input.labelWidth * unit);
    wxRect plot;
    plot.x = std::max(Trunc(1.3 * input.titleExtent.x * unit), Trunc(1.3 * input.drawnTitleWidth)) + 50;
    plot.y = 2 * row;
    plot.height = 14 * row;
    plot.width = Trunc(static_cast<double>(cellWidth * input.pointCount));
    return plot;
}

namespace
{
// The widest title whose left edge trunc(1.3 x width x unit) + 50 lies
// within the first half of surfaceWidth.
int WidestTitleWithin(int surfaceWidth, int unit)
{
    const int room = surfaceWidth / 2 - 50;
    if (room <= 0 || unit <= 0)
        return std::max(0, room);
    // As AxisPlotRect computes the left edge, less its 50.
    const auto margin = [unit](int width) { return Trunc(1.3 * width * unit); };
    // For surface 1000 and unit 21, the room is 450 and the estimate is trunc(450 / 27.3) = 16.
    // margin(17) = 464 overshoots and margin(16) = 436 fits; the two loops correct an estimate
    // that rounding leaves off by one.
    int width = static_cast<int>(room / (1.3 * unit));
    while (margin(width + 1) <= room)
        ++width;
    while (width > 0 && margin(width) > room)
        --width;
    return width;
}
}

int MaxTitleWidth(int surfaceWidth, int ppiX)
{
    return WidestTitleWithin(surfaceWidth, ResolutionScale(ppiX, 0.035));
}

TitleRoom PageTitleRoom(int pageWidth, int ppiX, double plotShare)
{
    // x within half the surface: x <= (pageWidth - 100 - kept) / 2.
    const long long kept = Trunc(plotShare * pageWidth);
    // A page 2000 wide at share 0.5 keeps 1000, leaving surface 900 and x at most 450. The drawn
    // room uses unit 1, since AxisPlotRect scales the drawn width by 1.3 alone.
    const long long surface = static_cast<long long>(pageWidth) - 100 - kept;
    if (surface <= 0)
        return TitleRoom{};
    // The titles as drawn are in the plot's own units.
    return TitleRoom{MaxTitleWidth(static_cast<int>(surface), ppiX), WidestTitleWithin(static_cast<int>(surface), 1)};
}

int InDrawnUnits(int width, double measuredScale, double drawnScale)
{
    // The negated tests also refuse NaN. A width of 300 measured at 2 and drawn at 0.5 gives 1200.
    if (!(measuredScale > 0) || !(drawnScale > 0))
        return 0;
    return Trunc(width * measuredScale / drawnScale);
}

int ScreenPlotHeight(int height, int minHeight)
{
    const int screenHeight = Trunc(1.5 * height);
    return screenHeight < minHeight ? minHeight : screenHeight;
}

wxSize ZoomedMinSize(int deviceHeight, int deviceWidth, double zoom)
{
    const double factor = zoom / 0.35;
    const int height = Trunc(deviceHeight * factor);
    const int width = Trunc(deviceWidth * factor);
    return wxSize(width, Trunc(height * 1.3));
}

wxRect PiePlotRect(int right, int bottom)
{
    // Right 999 and bottom 799 give 1000 by 800, inset by 99 and 79: x 99, y 79, 802 by 642.
    wxRect plot(wxPoint(0, 0), wxPoint(right, bottom));
    plot.Inflate(-Trunc(0.1 * plot.GetRight()), -Trunc(0.1 * plot.GetBottom()));
    return plot;
}

std::optional<wxRealPoint> ChartUserScale(const wxSize& deviceSize, bool printing, double zoom,
                                          const wxRealPoint& pageScale)
{
    if (deviceSize.x <= 0 || deviceSize.y <= 0)
        return std::nullopt;
    // Width 1001 gives 2702 / 1001 rather than 2.7. A page uses 0.025 and its page scale in place
    // of zoom.
    const double fx = static_cast<double>(Trunc(2.7 * deviceSize.x)) / deviceSize.x;
    const double fy = static_cast<double>(Trunc(2.7 * deviceSize.y)) / deviceSize.y;
    if (!printing)
        return wxRealPoint(fx * zoom, fy * zoom);
    return wxRealPoint(fx * 0.025 * pageScale.x, fy * 0.025 * pageScale.y);
}

wxRect TitleRect(int left, int titleWidth, int heightOfXX)
{
    return wxRect(left, Trunc(heightOfXX * 0.5), titleWidth + 20, 50);
}
}
