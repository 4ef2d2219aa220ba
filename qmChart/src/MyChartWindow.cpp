#include "MyChartWindow.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include <wx/brush.h>
#include <wx/dcclient.h>
#include <wx/font.h>
#include <wx/intl.h>
#include <wx/pen.h>

#include "AxesGeometry.h"
#include "BarChartGeometry.h"
#include "ChartScale.h"
#include "ChartGeometry.h"
#include "FittedText.h"
#include "LineChartGeometry.h"
#include "MyChartCtrl.h"
#include "NumberText.h"
#include "PieChartGeometry.h"
#include "ScrollGeometry.h"

using namespace chartgeo;

wxIMPLEMENT_CLASS(CMyChartWindow, wxWindow);

wxBEGIN_EVENT_TABLE(CMyChartWindow, wxWindow)
    EVT_PAINT(CMyChartWindow::OnPaint)
    EVT_SIZE(CMyChartWindow::OnSize)
wxEND_EVENT_TABLE()

namespace
{
// A copy of font at factor times its size; never below one point, since a
// low printer resolution can make the factor 0.
wxFont ScaledFont(const wxFont& font, int factor)
{
    wxFont scaled(font);
    scaled.SetPointSize(std::max(1, font.GetPointSize() * factor));
    return scaled;
}

// Factor for the fonts: from the screen's resolution on the screen, from the
// page resolution with the page's own factor on a printout page.
int TextScale(wxDC& dc, bool printing, double pageFactor)
{
    return printing ? ResolutionScale(kPageResolution, pageFactor) : ResolutionScale(dc.GetPPI().x, 0.035);
}

// Factor for the fonts of the axes painter: the value-axis titles, X labels,
// legend and chart title.
int AxesTextScale(wxDC& dc, bool printing)
{
    return TextScale(dc, printing, 0.065);
}

TextMeasure MeasureOn(wxDC& dc)
{
    return [&dc](const wxString& text) { return dc.GetTextExtent(text); };
}

// The X extent the device context shows, in the chart's logical units, and
// the shift of the device context's own logical units from them.
VisibleSpan VisibleSpanOf(wxDC& dc)
{
    wxRect box;
    dc.GetClippingBox(box);
    const int shift = -dc.GetLogicalOrigin().x;
    return VisibleSpan{box.x + shift, box.GetRight() + shift, shift};
}

// A chart's logical X on the device context, and back.
wxPoint Shifted(const wxPoint& point, const VisibleSpan& span)
{
    return wxPoint(point.x - span.shift, point.y);
}

double UserScaleX(wxDC& dc)
{
    double x = 1, y = 1;
    dc.GetUserScale(&x, &y);
    return x;
}

// The drawing calls below hand the device context only what lies near the
// part it shows (see NearPart), shifted to its logical units.
void DrawSegment(wxDC& dc, const Segment& segment, const VisibleSpan& span, int penWidth)
{
    if (const std::optional<Segment> part = NearPart(segment, span, DashPeriod(penWidth)))
        dc.DrawLine(Shifted(part->from, span), Shifted(part->to, span));
}

void DrawRect(wxDC& dc, const wxRect& rect, const VisibleSpan& span)
{
    if (const std::optional<wxRect> part = NearPart(rect, span))
        dc.DrawRectangle(wxRect(Shifted(part->GetPosition(), span), part->GetSize()));
}

void DrawLabelBox(wxDC& dc, const LabelBox& label, const VisibleSpan& span)
{
    if (span.Near(label.rect.x, label.rect.GetRight()))
        dc.DrawLabel(label.text, wxRect(Shifted(label.rect.GetPosition(), span), label.rect.GetSize()), label.align);
}

void DrawTextAt(wxDC& dc, const wxString& text, const wxPoint& pos, const VisibleSpan& span)
{
    if (span.Near(pos.x, pos.x))
        dc.DrawText(text, Shifted(pos, span));
}

// The width, in dc's device units, of what can show of a chart at once: the
// page when printing, else the screen.
int ShownWidth(wxDC& dc, bool printing)
{
    if (printing)
        return dc.GetSize().x;
    return wxGetDisplaySize().x;
}

// The user scale the painters draw a page at, on top of the page's own
// scale that dc holds while the page is laid out.
std::optional<wxRealPoint> PageDrawnScale(wxDC& dc)
{
    wxRealPoint pageScale(1, 1);
    dc.GetUserScale(&pageScale.x, &pageScale.y);
    // A page is drawn at the same scale at every zoom.
    return ChartUserScale(dc.GetSize(), true, 1, pageScale);
}

// The width the value-axis titles take their room from: the screen in the layout's
// units; a page in the units the painters draw it in, as AxisPlotRect gives
// the plot's left edge in those.
int TitleSurfaceWidth(wxDC& dc, bool screen)
{
    const int shown = dc.DeviceToLogicalXRel(ShownWidth(dc, !screen));
    if (screen)
        return shown;
    double pageScaleX = 1, pageScaleY = 1;
    dc.GetUserScale(&pageScaleX, &pageScaleY);
    const std::optional<wxRealPoint> drawn = PageDrawnScale(dc);
    return drawn ? InDrawnUnits(shown, pageScaleX, drawn->x) : 0;
}

// Runs measure on a page's dc at the scale and in the font the painters
// draw with; the layout's own scale and font are back afterwards.
void MeasureAsDrawn(wxDC& dc, const wxRealPoint& drawnScale, const wxFont& font,
                    const std::function<void()>& measure)
{
    double scaleX = 1, scaleY = 1;
    dc.GetUserScale(&scaleX, &scaleY);
    const wxFont layoutFont = dc.GetFont();
    dc.SetUserScale(drawnScale.x, drawnScale.y);
    dc.SetFont(font);
    measure();
    dc.SetFont(layoutFont);
    dc.SetUserScale(scaleX, scaleY);
}

// Draws title centred at the top, over the plot's left edge, cut to what
// can show from there to the right edge of the screen or page.
void DrawTitle(wxDC& dc, const wxString& fullTitle, int left, const VisibleSpan& span, bool printing)
{
    const int room = dc.DeviceToLogicalXRel(ShownWidth(dc, printing)) - left;
    const wxString title = FittedText::Cut(dc, fullTitle, room);
    const int titleWidth = dc.GetTextExtent(title).x;
    const int heightOfXX = dc.GetTextExtent("XX").y;
    DrawLabelBox(dc, LabelBox{title, TitleRect(left, titleWidth, heightOfXX), wxALIGN_CENTRE}, span);
}
}

CMyChartWindow::CMyChartWindow(CMyChartCtrl* owner)
    : m_owner(owner),
      m_plotRect(0, 0, 0, 0),
      m_chartSize(0, 0),
      m_decimalSign(numbertext::kDefaultDecimalSign),
      m_zoom(chartscale::kDefaultZoom)
{
    Create(owner, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, wxPanelNameStr);
    Bind(wxEVT_RIGHT_DOWN, &CMyChartWindow::OnRightDown, this);
    Bind(wxEVT_MOUSEWHEEL, &CMyChartWindow::OnMouseWheel, this);
    Bind(wxEVT_KEY_DOWN, &CMyChartWindow::OnKeyDown, this);
}

CMyChartWindow::~CMyChartWindow()
{
    Unbind(wxEVT_RIGHT_DOWN, &CMyChartWindow::OnRightDown, this);
    Unbind(wxEVT_MOUSEWHEEL, &CMyChartWindow::OnMouseWheel, this);
    Unbind(wxEVT_KEY_DOWN, &CMyChartWindow::OnKeyDown, this);
}

void CMyChartWindow::OnSize(wxSizeEvent& event)
{
    event.Skip();
    Refresh();
    Update();
}

void CMyChartWindow::OnRightDown(wxMouseEvent& event)
{
    event.Skip();
    wxWindowDC dc(this);
    const wxPoint pos = event.GetLogicalPosition(dc);
    // The canvas covers the control's client area and stays there while the
    // control scrolls the chart across it: its pixels are already the
    // control's, whatever the scroll position.
    m_owner->DoPopupMenu(m_owner->ScreenToClient(ClientToScreen(pos)));
}

ScrollView CMyChartWindow::OwnerScrollView() const
{
    int unitX = 1, unitY = 1;
    m_owner->GetScrollPixelsPerUnit(&unitX, &unitY);
    ScrollView view;
    view.start = m_owner->GetViewStart();
    view.start.x *= std::max(1, unitX);
    view.start.y *= std::max(1, unitY);
    view.shown = GetClientSize();
    view.whole = GetSurfaceSize();
    return view;
}

void CMyChartWindow::ScrollOwnerTo(const wxPoint& start)
{
    int unitX = 1, unitY = 1;
    m_owner->GetScrollPixelsPerUnit(&unitX, &unitY);
    m_owner->Scroll(start.x / std::max(1, unitX), start.y / std::max(1, unitY));
}

// Handled here, not passed on: the toolkit would scroll the control by a
// pixel per line.
void CMyChartWindow::OnMouseWheel(wxMouseEvent& event)
{
    WheelTurn turn;
    turn.rotation = event.GetWheelRotation();
    turn.delta = event.GetWheelDelta();
    turn.linesPerAction = event.GetLinesPerAction();
    turn.horizontalWheel = event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL;
    turn.shift = event.ShiftDown();
    ScrollOwnerTo(WheelScrollStart(OwnerScrollView(), turn));
}

void CMyChartWindow::OnKeyDown(wxKeyEvent& event)
{
    const std::optional<wxPoint> start =
        KeyScrollStart(OwnerScrollView(), event.GetKeyCode(), event.ControlDown());
    if (!start)
    {
        event.Skip();
        return;
    }
    ScrollOwnerTo(*start);
}

void CMyChartWindow::OnPaint(wxPaintEvent& WXUNUSED(event))
{
    wxPaintDC dc(this);
    if (m_owner->GetMaxX() > 0)
    {
        CalcLayout(nullptr);
        // The canvas shows the part of the chart the control is scrolled to.
        m_owner->DoPrepareDC(dc);
        DrawChartPart(&dc, wxRect(dc.GetDeviceOrigin(), GetSurfaceSize()), false, 0, kAllPoints);
    }
    else
    {
        dc.SetMapMode(wxMM_LOMETRIC);
        const wxSize size = dc.GetSize();
        DrawNotice(dc, _("no data found"), dc.DeviceToLogicalX(size.x), dc.DeviceToLogicalY(size.y));
    }
    ++m_paintsDone;
}

wxSize CMyChartWindow::GetSurfaceSize() const
{
    wxSize size = m_chartSize;
    size.IncTo(GetClientSize());
    return size;
}

int CMyChartWindow::SurfaceRight(wxDC& dc) const
{
    return dc.DeviceToLogicalX(m_surface.GetRight() + 1) - dc.GetLogicalOrigin().x;
}

int CMyChartWindow::SurfaceBottom(wxDC& dc) const
{
    return dc.DeviceToLogicalY(m_surface.GetBottom() + 1) - dc.GetLogicalOrigin().y;
}

void CMyChartWindow::DrawNotice(wxDC& dc, const wxString& text, int right, int bottom)
{
    dc.SetFont(wxFont(80, wxFONTFAMILY_ROMAN, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_NORMAL, false));
    dc.SetTextForeground(wxColour(160, 160, 144));
    dc.DrawLabel(text, wxRect(0, 0, right, bottom), wxALIGN_CENTRE);
}

void CMyChartWindow::CalcLayout(wxDC* dc)
{
    std::unique_ptr<wxWindowDC> screenDc;
    const bool screen = dc == nullptr;
    if (screen)
    {
        screenDc = ScreenLayoutDC();
        dc = screenDc.get();
    }
    else
    {
        wxFont font(m_owner->m_labelFont);
        font.SetPointSize(36);
        dc->SetFont(font);
        dc->SetMapMode(wxMM_LOMETRIC);
    }
    if (m_owner->m_chartType == CHART_PIE)
        LayoutPie(*dc);
    else
        LayoutAxes(*dc, screen);
}

std::unique_ptr<wxWindowDC> CMyChartWindow::ScreenLayoutDC()
{
    auto dc = std::make_unique<wxWindowDC>(this);
    dc->SetFont(m_owner->m_labelFont);
    dc->SetMapMode(wxMM_LOMETRIC);
    return dc;
}

int CMyChartWindow::ScreenTitleRoom(wxDC& screenDc)
{
    return MaxTitleWidth(TitleSurfaceWidth(screenDc, true), screenDc.GetPPI().x);
}

void CMyChartWindow::LayoutPie(wxDC& dc)
{
    const wxSize control = GetParent()->GetSize();
    m_plotRect = PiePlotRect(dc.DeviceToLogicalX(control.x), dc.DeviceToLogicalY(control.y));
    m_chartSize = control;
}

void CMyChartWindow::FitTitles(wxDC& dc, bool screen, AxisLayoutInput& input)
{
    for (int k = 0; k < 12; ++k)
        m_shownTitles[k] = m_owner->m_yTitles[k];
    if (screen)
    {
        TitleRooms rooms;
        std::fill(std::begin(rooms), std::end(rooms), MaxTitleWidth(TitleSurfaceWidth(dc, true), input.ppiX));
        input.titleExtent = CutTitles(dc, rooms);
        return;
    }
    FitPageTitles(dc, input);
}

void CMyChartWindow::FitPageTitles(wxDC& dc, AxisLayoutInput& input)
{
    const int surface = TitleSurfaceWidth(dc, false);
    const TitleRoom cutRoom = PageTitleRoom(surface, input.ppiX, kPagePlotShare);
    // Half a page holds fewer characters of the page's larger font than half
    // the screen: what the screen shows whole gets the larger room, where
    // that room holds it whole. Cut either way, it leaves the plot half.
    const TitleRoom wholeRoom = PageTitleRoom(surface, input.ppiX, kPagePlotShareForWholeTitles);
    const std::unique_ptr<wxWindowDC> screenDc = ScreenLayoutDC();
    const int screenRoom = ScreenTitleRoom(*screenDc);
    TitleRooms measuredRooms, drawnRooms;
    for (int k = 0; k < 12; ++k)
    {
        const wxString& title = m_owner->m_yTitles[k];
        const bool printedWhole = FittedText::Cut(*screenDc, title, screenRoom) == title &&
                                  FittedText::Cut(dc, title, wholeRoom.measured) == title;
        const TitleRoom& room = printedWhole ? wholeRoom : cutRoom;
        measuredRooms[k] = room.measured;
        drawnRooms[k] = room.drawn;
    }
    // The painters draw the titles in a font of their own, which a large
    // label font makes wider than the layout's: cut to the room as drawn too.
    input.drawnTitleWidth = 0;
    if (const std::optional<wxRealPoint> drawnScale = PageDrawnScale(dc))
        MeasureAsDrawn(dc, *drawnScale, ScaledFont(m_owner->m_labelFont, AxesTextScale(dc, true)),
                       [&] { input.drawnTitleWidth = CutTitles(dc, drawnRooms).x; });
    input.titleExtent = CutTitles(dc, measuredRooms);
}

wxSize CMyChartWindow::CutTitles(wxDC& dc, const TitleRooms& rooms)
{
    wxSize widest(0, 0);
    for (int k = 0; k < 12; ++k)
    {
        // A title too wide for the room is cut before it is measured whole.
        m_shownTitles[k] = FittedText::Cut(dc, m_shownTitles[k], rooms[k]);
        const wxSize extent = dc.GetTextExtent(m_shownTitles[k]);
        // A device whose character widths disagree with its text widths (a
        // PostScript page without font metrics) still leaves the plot its room.
        widest.x = std::max(widest.x, std::min(extent.x, rooms[k]));
        widest.y = std::max(widest.y, extent.y);
    }
    return widest;
}

void CMyChartWindow::LayoutAxes(wxDC& dc, bool screen)
{
    AxisLayoutInput input;
    input.ppiX = screen ? dc.GetPPI().x : kPageResolution;
    FitTitles(dc, screen, input);
    input.pointCount = m_owner->GetMaxX();
    m_layoutLabels.Use(m_owner->m_series, input.pointCount, TextMeasureKey::Of(dc));
    input.labelWidth = m_layoutLabels.Widest(MeasureOn(dc));
    m_plotRect = AxisPlotRect(input);

    if (screen)
    {
        const int minHeight = dc.DeviceToLogicalY(Trunc(0.7 * GetParent()->GetSize().y));
        m_plotRect.height = ScreenPlotHeight(m_plotRect.height, minHeight);
    }
    const wxSize minSize = ZoomedMinSize(dc.LogicalToDeviceY(m_plotRect.height),
                                         dc.LogicalToDeviceX(m_plotRect.width + m_plotRect.x + 100), m_zoom);
    if (screen)
        m_chartSize = minSize;
}

void CMyChartWindow::DrawChart(wxDC* dc, bool printing, unsigned from, unsigned to)
{
    DrawChartPart(dc, wxRect(wxPoint(0, 0), dc->GetSize()), printing, from, to);
}

void CMyChartWindow::DrawChartPart(wxDC* dc, const wxRect& surface, bool printing, unsigned from, unsigned to)
{
    m_surface = surface;
    dc->SetMapMode(wxMM_LOMETRIC);
    if (!printing && !m_owner->IsEnabled())
        return;
    // A page comes with the scale that maps its logical units onto its paper.
    wxRealPoint pageScale(1, 1);
    if (printing)
        dc->GetUserScale(&pageScale.x, &pageScale.y);
    const std::optional<wxRealPoint> scale = ChartUserScale(surface.GetSize(), printing, m_zoom, pageScale);
    if (!scale)
        return;   // a surface without area has nothing to show
    dc->SetUserScale(scale->x, scale->y);
    const int right = SurfaceRight(*dc);
    const int bottom = SurfaceBottom(*dc);

    // Compared unsigned: negative types are unknown too.
    const unsigned chartType = static_cast<unsigned>(m_owner->m_chartType);
    if (!printing && chartType < CHART_PIE)
        ShiftToShownPart(*dc);
    if (chartType == CHART_PIE)
    {
        DrawPieChart(dc, printing);
        return;
    }
    if (chartType > CHART_PIE)
    {
        DrawNotice(*dc, _("unknown charttype"), right, bottom);
        return;
    }
    // Bands at the back, then axes and texts, then the series on top.
    DrawMarks(dc, printing, from, to);
    DrawAxes(dc, printing, from, to);
    if (chartType == CHART_BAR)
        DrawBarChart(dc, printing, from, to);
    else if (chartType == CHART_BAR_3D)
        DrawBar3DChart(dc, printing, from, to);
    else
        DrawLineChart(dc, printing, from, to);
}

// The toolkit builds lines in the logical units handed to it and keeps them
// in cairo's fixed point, exact to about 8 million only: the logical units
// of the device context start at the part it shows, so that they stay small
// far into a long chart. The painters shift every shape by as much.
void CMyChartWindow::ShiftToShownPart(wxDC& dc)
{
    dc.SetLogicalOrigin(0, 0);
    wxRect shown;
    dc.GetClippingBox(shown);
    dc.SetLogicalOrigin(-shown.x, 0);
}

bool CMyChartWindow::PrepareRange(wxDC* dc, bool printing, unsigned& from, unsigned& to)
{
    const std::optional<IndexRange> range = ClampRange(m_owner->GetMaxX(), from, to);
    if (!range)
        return false;
    from = range->from;
    to = range->to;
    dc->SetMapMode(wxMM_LOMETRIC);
    m_plotRect.width = WidenPlot(m_plotRect.x, m_plotRect.width, SurfaceRight(*dc), printing);
    return true;
}

bool CMyChartWindow::DrawMarks(wxDC* dc, bool printing, unsigned from, unsigned to)
{
    if (!PrepareRange(dc, printing, from, to))
        return true;
    const wxColour& colour = m_owner->m_markColour;
    dc->SetPen(wxPen(colour, 1, wxPENSTYLE_SOLID));
    dc->SetBrush(wxBrush(colour, wxBRUSHSTYLE_SOLID));
    const VisibleSpan span = VisibleSpanOf(*dc);
    for (const wxRect& band : ComputeMarkBands(m_plotRect, IndexRange{from, to}, m_owner->m_series, span))
        DrawRect(*dc, band, span);
    // The brush stays: the legend box is filled with it.
    dc->SetPen(wxNullPen);
    return true;
}

bool CMyChartWindow::DrawAxes(wxDC* dc, bool printing, unsigned from, unsigned to)
{
    if (!PrepareRange(dc, printing, from, to))
        return true;
    const int textScale = AxesTextScale(*dc, printing);
    // Titles and labels are measured in the font they are drawn with.
    dc->SetFont(ScaledFont(m_owner->m_labelFont, textScale));
    dc->SetTextForeground(m_owner->m_fontColour);
    const TextMeasure measure = MeasureOn(*dc);
    m_axesLabels.Use(m_owner->m_series, m_owner->GetMaxX(), TextMeasureKey::Of(*dc));
    // The painter measures only the labels near what it shows: how far a
    // label can reach needs no more than a bound.
    const XLabels labels{[this](unsigned index) { return m_axesLabels.Label(index); },
                         [this, &measure](unsigned index) { return m_axesLabels.Extent(index, measure); },
                         m_axesLabels.WidestBound(measure)};
    const VisibleSpan span = VisibleSpanOf(*dc);
    const AxesShapes axes = ComputeAxes(m_plotRect, IndexRange{from, to}, UserScaleX(*dc), m_shownTitles,
                                        labels, measure, span);

    const wxColour& grid = m_owner->m_gridColour;
    const int pen = axes.penWidth;
    dc->SetPen(wxPen(grid, pen, wxPENSTYLE_DOT));
    DrawSegment(*dc, axes.valueAxis, span, pen);
    DrawSegment(*dc, axes.xAxis, span, pen);

    dc->SetPen(wxPen(grid, pen, wxPENSTYLE_SOLID));
    for (size_t k = 0; k < axes.gridLines.size(); ++k)
    {
        DrawSegment(*dc, axes.gridLines[k], span, pen);
        DrawLabelBox(*dc, axes.valueTitles[k], span);
    }

    dc->SetPen(wxPen(grid, pen, wxPENSTYLE_SHORT_DASH));
    for (const Segment& tick : axes.ticks)
        DrawSegment(*dc, tick, span, pen);
    for (const LabelBox& label : axes.xLabels)
        DrawLabelBox(*dc, label, span);

    DrawLegend(dc);

    dc->SetFont(ScaledFont(m_owner->m_titleFont, textScale));
    DrawTitle(*dc, m_owner->m_title, m_plotRect.x, span, printing);
    return true;
}

void CMyChartWindow::DrawLegend(wxDC* dc)
{
    bool hasPoints[3];
    for (int s = 0; s < 3; ++s)
        hasPoints[s] = !m_owner->m_series[s].IsEmpty();
    const LegendShapes legend =
        ComputeLegend(m_plotRect.GetRight(), m_owner->m_seriesName, hasPoints, MeasureOn(*dc));

    const VisibleSpan span = VisibleSpanOf(*dc);
    dc->SetPen(wxPen(wxColour(100, 100, 100), 1, wxPENSTYLE_SOLID));
    DrawRect(*dc, legend.box, span);
    for (const LegendRow& row : legend.rows)
    {
        dc->SetPen(wxPen(m_owner->m_seriesColour[row.series], 15, wxPENSTYLE_SOLID));
        DrawSegment(*dc, row.stroke, span, 15);
        DrawTextAt(*dc, m_owner->m_seriesName[row.series], row.namePos, span);
        dc->SetPen(wxNullPen);
    }
    dc->SetPen(wxNullPen);
}

bool CMyChartWindow::DrawLineChart(wxDC* dc, bool printing, unsigned from, unsigned to)
{
    if (!PrepareRange(dc, printing, from, to))
        return true;
    const int textScale = TextScale(*dc, printing, 0.005);
    const wxFont textFont = ScaledFont(m_owner->m_labelFont, textScale);
    const VisibleSpan span = VisibleSpanOf(*dc);
    const LineChartShapes chart =
        ComputeLineChart(m_plotRect, IndexRange{from, to}, m_owner->m_series, m_owner->m_min, m_owner->m_max,
                         UserScaleX(*dc), m_owner->m_chartType == CHART_LINE_PERCENT, span);

    for (int s = 0; s < 3; ++s)
    {
        const LineSeriesShapes& series = chart.series[s];
        if (series.squares.empty())
            continue;
        dc->SetPen(wxPen(m_owner->m_seriesColour[s], chart.penWidth, wxPENSTYLE_SOLID));
        for (const Segment& line : series.lines)
            DrawSegment(*dc, line, span, chart.penWidth);

        const wxColour& outline = m_owner->m_seriesOutlineColour[s];
        dc->SetPen(wxPen(outline, chart.penWidth, wxPENSTYLE_SOLID));
        dc->SetBrush(wxBrush(outline, wxBRUSHSTYLE_SOLID));
        if (!series.percentTexts.empty())
        {
            dc->SetFont(textFont);
            dc->SetTextForeground(outline);
        }
        for (size_t k = 0; k < series.squares.size(); ++k)
        {
            DrawRect(*dc, series.squares[k], span);
            if (k < series.percentTexts.size())
                DrawTextAt(*dc, series.percentTexts[k].text, series.percentTexts[k].pos, span);
        }
    }
    return true;
}

bool CMyChartWindow::DrawBarChart(wxDC* dc, bool printing, unsigned from, unsigned to)
{
    return DrawBars(dc, printing, from, to, false);
}

bool CMyChartWindow::DrawBar3DChart(wxDC* dc, bool printing, unsigned from, unsigned to)
{
    return DrawBars(dc, printing, from, to, true);
}

bool CMyChartWindow::DrawBars(wxDC* dc, bool printing, unsigned from, unsigned to, bool withDepth)
{
    if (!PrepareRange(dc, printing, from, to))
        return true;
    const VisibleSpan span = VisibleSpanOf(*dc);
    const std::vector<BarShape> bars =
        ComputeBars(m_plotRect, IndexRange{from, to}, m_owner->m_series, m_owner->m_min, m_owner->m_max, withDepth,
                    span);
    int penSeries = -1;
    for (const BarShape& bar : bars)
    {
        if (!span.Near(bar.front.x, bar.front.GetRight()))
            continue;
        if (bar.series != penSeries)
        {
            penSeries = bar.series;
            dc->SetPen(wxPen(m_owner->m_seriesOutlineColour[penSeries], 1, wxPENSTYLE_SOLID));
            dc->SetBrush(wxBrush(m_owner->m_seriesColour[penSeries], wxBRUSHSTYLE_SOLID));
        }
        DrawRect(*dc, bar.front, span);
        if (bar.hasDepth)
        {
            dc->DrawPolygon(4, bar.topFace.data(), -span.shift, 0, wxODDEVEN_RULE);
            dc->DrawPolygon(4, bar.sideFace.data(), -span.shift, 0, wxODDEVEN_RULE);
        }
    }
    return true;
}

bool CMyChartWindow::DrawPieChart(wxDC* dc, bool printing)
{
    dc->SetMapMode(wxMM_LOMETRIC);
    const int logicalWidth = SurfaceRight(*dc);
    const int logicalHeight = SurfaceBottom(*dc);
    if (printing)
        m_plotRect = PiePrintPlot(m_plotRect, logicalWidth, logicalHeight);
    const int fontScale = TextScale(*dc, printing, 0.055);
    dc->SetFont(ScaledFont(m_owner->m_labelFont, fontScale));
    const PieShapes pie = ComputePie(m_plotRect, m_owner->m_series[0], MeasureOn(*dc), m_decimalSign, logicalHeight);

    dc->DrawEllipse(pie.circle);
    for (const PieSlice& slice : pie.slices)
    {
        dc->SetPen(wxPen(slice.colour, 5, wxPENSTYLE_SOLID));
        dc->SetBrush(wxBrush(slice.colour, wxBRUSHSTYLE_SOLID));
        dc->DrawArc(slice.arcStart, slice.arcEnd, pie.centre);
    }
    dc->SetTextForeground(wxColour(0, 0, 0));
    for (const PieLabel& label : pie.labels)
    {
        dc->SetPen(wxPen(label.colour, 5, wxPENSTYLE_SOLID));
        dc->SetBrush(wxBrush(wxColour(255, 255, 255), wxBRUSHSTYLE_SOLID));
        dc->DrawRectangle(label.box);
        dc->DrawLabel(label.text, label.box, wxALIGN_CENTER_HORIZONTAL);
    }

    dc->SetFont(ScaledFont(m_owner->m_titleFont, fontScale));
    dc->SetTextForeground(m_owner->m_fontColour);
    DrawTitle(*dc, m_owner->m_title, m_plotRect.x, VisibleSpan(), printing);
    return true;
}
