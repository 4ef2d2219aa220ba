#ifndef QMCHART_MYCHARTWINDOW_H
#define QMCHART_MYCHARTWINDOW_H

#include <memory>

#include <wx/gdicmn.h>
#include <wx/window.h>

#include "LabelExtentCache.h"

class wxDC;
class wxWindowDC;
class wxKeyEvent;
class CMyChartCtrl;

namespace chartgeo
{
struct AxisLayoutInput;
struct ScrollView;
}

// The drawing surface of CMyChartCtrl: lays the chart out in 0.1 mm units,
// paints it on the screen, into the JPEG export and on printout pages, and
// opens the control's context menu. The shapes come from ChartGeometry; the
// painters here only put them on the device context.
class CMyChartWindow : public wxWindow
{
public:
    explicit CMyChartWindow(CMyChartCtrl* owner);
    ~CMyChartWindow() override;

    // Computes m_plotRect; with no dc for the screen (and the chart's size).
    void CalcLayout(wxDC* dc);
    // Draws the points from..to-1 with the layout computed last, over the
    // whole device context.
    void DrawChart(wxDC* dc, bool printing, unsigned from, unsigned to);
    // The same for a device context that shows a part of the chart: surface
    // is where the whole chart lies in its device units.
    void DrawChartPart(wxDC* dc, const wxRect& surface, bool printing, unsigned from, unsigned to);

    // The size of the whole chart on the screen in pixels, from the last
    // screen layout: what the control scrolls over. The canvas itself only
    // covers the part shown.
    wxSize GetChartSize() const { return m_chartSize; }
    // The chart's size, at least the part shown: what a picture of it holds.
    wxSize GetSurfaceSize() const;

    const wxRect& GetPlotRect() const { return m_plotRect; }
    // The value-axis titles as the last layout cut them to fit.
    const wxString& ShownTitle(int k) const { return m_shownTitles[k]; }
    // The decimal sign of the numbers the chart writes; its owner's choice.
    wxUniChar GetDecimalSign() const { return m_decimalSign; }
    void SetDecimalSign(wxUniChar sign) { m_decimalSign = sign; }
    // How many paints of the window have finished: who waits for the chart to
    // show waits for this to grow.
    unsigned long PaintsDone() const { return m_paintsDone; }
    // How many X labels the layout and the axes painter have measured so far.
    unsigned long MeasuredLabels() const { return m_layoutLabels.Measured() + m_axesLabels.Measured(); }

private:
    CMyChartCtrl* m_owner;
    wxRect m_plotRect;
    wxSize m_chartSize;
    // Where the whole chart lies on the device context being drawn on.
    wxRect m_surface;
    // The X labels in the layout's font and in the axes painter's font.
    CLabelExtentCache m_layoutLabels;
    CLabelExtentCache m_axesLabels;
    wxUniChar m_decimalSign;
    wxString m_shownTitles[12];
    unsigned long m_paintsDone = 0;

public:
    double m_zoom;

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnRightDown(wxMouseEvent& event);
    // The canvas has the mouse and the focus, the control the scroll area:
    // the wheel and the keys scroll the control.
    void OnMouseWheel(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void ScrollOwnerTo(const wxPoint& start);

    bool DrawMarks(wxDC* dc, bool printing, unsigned from, unsigned to);
    bool DrawLineChart(wxDC* dc, bool printing, unsigned from, unsigned to);
    bool DrawAxes(wxDC* dc, bool printing, unsigned from, unsigned to);
    void DrawLegend(wxDC* dc);
    bool DrawBarChart(wxDC* dc, bool printing, unsigned from, unsigned to);
    bool DrawBar3DChart(wxDC* dc, bool printing, unsigned from, unsigned to);
    bool DrawPieChart(wxDC* dc, bool printing);

    // The screen's layout context: the canvas in the label font, metric units.
    std::unique_ptr<wxWindowDC> ScreenLayoutDC();
    // The room for a value-axis title on the screen, in screenDc's units.
    static int ScreenTitleRoom(wxDC& screenDc);
    void LayoutPie(wxDC& dc);
    // Cuts the value-axis titles to the room the layout gives them and
    // notes their largest extent as shown in input.
    void FitTitles(wxDC& dc, bool screen, chartgeo::AxisLayoutInput& input);
    // A page's: what the screen shows whole gets more room, and the titles
    // fit as measured by the layout and as drawn by the painters.
    void FitPageTitles(wxDC& dc, chartgeo::AxisLayoutInput& input);
    // Cuts each shown value-axis title further to its room on dc; their
    // largest width and height.
    using TitleRooms = int[12];
    wxSize CutTitles(wxDC& dc, const TitleRooms& rooms);
    void LayoutAxes(wxDC& dc, bool screen);
    bool DrawBars(wxDC* dc, bool printing, unsigned from, unsigned to, bool withDepth);
    // Clamps the range to the points and widens the plot; false when nothing is to be drawn.
    bool PrepareRange(wxDC* dc, bool printing, unsigned& from, unsigned& to);
    void DrawNotice(wxDC& dc, const wxString& text, int right, int bottom);
    chartgeo::ScrollView OwnerScrollView() const;
    void ShiftToShownPart(wxDC& dc);
    int SurfaceRight(wxDC& dc) const;
    int SurfaceBottom(wxDC& dc) const;

    wxDECLARE_CLASS(CMyChartWindow);
    wxDECLARE_EVENT_TABLE();
};

#endif
