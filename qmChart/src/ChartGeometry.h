// Geometry shared by the chart painters: the plot layout, the range of X
// indices a painter draws, the cell grid along the X axis and the place of a
// value on the value axis. Everything is in logical units (0.1 mm) and free
// of device contexts, so that the numbers can be checked exactly.
#ifndef QMCHART_CHARTGEOMETRY_H
#define QMCHART_CHARTGEOMETRY_H

#include <functional>
#include <optional>

#include <wx/gdicmn.h>
#include <wx/string.h>

#include "MyChartCtrl.h"

namespace chartgeo
{
// The three series of a chart, as the control holds them.
using SeriesSet = ArrayOfCChartPoints[3];

// Text extent in logical units of the font the caller has selected.
using TextMeasure = std::function<wxSize(const wxString&)>;

// A straight line from one point to another.
struct Segment
{
    wxPoint from;
    wxPoint to;
};

// A text drawn with wxDC::DrawLabel in a rectangle with an alignment.
struct LabelBox
{
    wxString text;
    wxRect rect;
    int align = 0;
};

// A text drawn with wxDC::DrawText at its top left corner.
struct PlacedText
{
    wxString text;
    wxPoint pos;
};

// Largest coordinate a real value is turned into: far beyond any drawing
// surface, yet small enough that offsets added to it cannot overflow an int.
constexpr int kCoordinateLimit = 1 << 29;

// Truncates toward zero; values beyond +-kCoordinateLimit are held there and
// NaN becomes 0, so a stray value never becomes undefined behaviour.
int Trunc(double value);

// Scale factor for fonts and units: trunc(factor x horizontal dots per inch).
int ResolutionScale(int ppiX, double factor);

// Pen width that keeps its thickness at every user scale: trunc(width / scale).
int ScaledPenWidth(int width, double userScaleX);

// The X indices a painter draws: from .. to-1.
struct IndexRange
{
    unsigned from = 0;
    unsigned to = 0;
    unsigned Count() const { return to - from; }
};

// The X label of an index: the first non-empty label at that index in
// series 0, 1 and 2, else "X-val".
const wxString& XLabelOf(const SeriesSet& series, unsigned index);

// Room for pens and antialiased edges when deciding whether a shape meets
// the visible part.
const int kDrawSlack = 20;

// The part of the X extent a device context shows, in logical units.
// Painters leave out what lies wholly beside it; by default everything shows.
struct VisibleSpan
{
    int left = -kCoordinateLimit;
    int right = kCoordinateLimit;
    // The chart's X where the device context's own logical X is 0: shapes
    // are handed to it less this.
    int shift = 0;
    bool Meets(int from, int to) const { return to >= left && from <= right; }
    bool IsBounded() const { return left > -kCoordinateLimit || right < kCoordinateLimit; }
    // How far beside the span shapes are still handed to the device context:
    // its width, at least kMinNearMargin.
    int NearMargin() const;
    // Whether the extent from..to lies within the near margin of the span.
    bool Near(int from, int to) const;
};

// Least near margin: more than any pen, antialiased edge or label overhang.
const int kMinNearMargin = 1000;

// What reaches the device context of a long chart: a chart of the largest
// project is tens of millions of pixels wide, far beyond the coordinates the
// toolkit's drawing keeps exactly (cairo's 24.8 fixed point). Shapes beside
// the near part of the span are left out and long horizontal lines are cut
// to it; the cut start moves by whole dash periods of the pen, so a dashed
// line keeps its pattern. nullopt when nothing of the shape is near.
std::optional<Segment> NearPart(const Segment& segment, const VisibleSpan& span, int dashPeriod);
std::optional<wxRect> NearPart(const wxRect& rect, const VisibleSpan& span);

// A length holding every dash pattern of a pen of this width a whole number
// of times.
int DashPeriod(int penWidth);

// The end index the screen and the picture hand the painters: every point.
const unsigned kAllPoints = 0xffffffffu;

// Clamps to to the point count; nothing to draw (nullopt) when the count is
// below from, or when the range is reversed.
std::optional<IndexRange> ClampRange(unsigned pointCount, unsigned from, unsigned to);

// Width of one X cell: the range has one cell more than it has indices.
int CellWidth(int plotWidth, const IndexRange& range);

// The indices of range whose place plotX + (k + 1) x cell, widened by
// reachLeft to the left and reachRight to the right, meets span; an empty
// range at range.from when none does.
IndexRange VisibleIndices(int plotX, int cell, const IndexRange& range, const VisibleSpan& span, int reachLeft,
                          int reachRight);

// The plot-width step every painter of a line or bar chart runs first. A
// page's plot ends as far from the right edge as it starts from the left
// plus 100; it never runs backwards, so titles too wide for that leave it
// no width rather than a negative one.
int WidenPlot(int plotX, int plotWidth, int logicalDeviceWidth, bool printing);

// Where values lie on a plot: m_min one band above the bottom, the range
// spanning all but two bands.
struct ValueAxis
{
    int band;
    int bottom;
    int base;
    int span;

    explicit ValueAxis(const wxRect& plot);
    // Position of a value within min..max in percent.
    static double Percent(double value, double min, double max);
    int YOfPercent(double percent) const;
};

// Layout of line and bar charts, before the screen adjustments.
struct AxisLayoutInput
{
    wxSize titleExtent;   // largest width and height of the value-axis titles
    // The widest value-axis title as the axes painter draws it, in the plot's
    // units. A page measures its layout in a font of its own, which a large
    // label font outgrows: the plot then starts right of the titles as drawn,
    // with the room the screen gives them. 0 on the screen.
    int drawnTitleWidth = 0;
    int labelWidth = 0;   // widest X label
    unsigned pointCount = 0;
    int ppiX = 0;
};
wxRect AxisPlotRect(const AxisLayoutInput& input);

// The widest value-axis title AxisPlotRect may be given so that the plot
// starts within the first half of a surface surfaceWidth wide; 0 when none fits.
int MaxTitleWidth(int surfaceWidth, int ppiX);

// The widest value-axis titles a page's layout may be given so that the
// printed plot keeps more than plotShare of the page width pageWidth: the
// plot runs from its left edge x to pageWidth - x - 100. 0 when none fits.
struct TitleRoom
{
    int measured = 0;   // as AxisLayoutInput::titleExtent
    int drawn = 0;      // as AxisLayoutInput::drawnTitleWidth
};
TitleRoom PageTitleRoom(int pageWidth, int ppiX, double plotShare);

// The least share of a page its plot keeps: half, as on the screen, where
// the titles take at most the first half; for titles the screen shows whole
// the plot gives up half of that, so that the page shows them as far as it can.
const double kPagePlotShare = 0.5;
const double kPagePlotShareForWholeTitles = 0.25;

// A width measured in the units of a device context at user scale
// measuredScale, in the units it has at user scale drawnScale: what MaxTitleWidth
// is given on a page, which the layout measures at the page's own scale and the
// painters draw at ChartUserScale's. 0 for a scale that is not positive.
int InDrawnUnits(int width, double measuredScale, double drawnScale);

// The screen plot: one and a half times as tall, but at least minHeight.
int ScreenPlotHeight(int height, int minHeight);

// Canvas minimum size for the zoom from the plot's device height and device
// width (plot width + left edge + 100).
wxSize ZoomedMinSize(int deviceHeight, int deviceWidth, double zoom);

// Pie layout: the rectangle 0,0 .. right,bottom less a tenth on each side.
wxRect PiePlotRect(int right, int bottom);

// The resolution a printout page is laid out and lettered for, whatever the
// device: text keeps its size in logical units on every device context here,
// so the page looks alike on any printer and in the preview.
const int kPageResolution = 600;

// The user scale DrawChart sets; nullopt for a surface without area. A page's
// scale comes on top of pageScale, the scale that makes a logical unit 0.1 mm
// of paper on the page's device.
std::optional<wxRealPoint> ChartUserScale(const wxSize& deviceSize, bool printing, double zoom,
                                          const wxRealPoint& pageScale = wxRealPoint(1, 1));

// Rectangle of the chart title: above the plot's left edge, at the top.
wxRect TitleRect(int left, int titleWidth, int heightOfXX);
}

#endif
