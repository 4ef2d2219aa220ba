// CMyChartCtrl: the chart control exported by the qmChart library. It holds
// up to three point series and the settings for drawing them, scales the
// value axis and hands layout and painting to its canvas CMyChartWindow.
//
// This header is compiled into the library and into the main program, which
// writes the public data members directly: their order and types are part of
// the library's interface and must not change on one side only.
#ifndef QMCHART_MYCHARTCTRL_H
#define QMCHART_MYCHARTCTRL_H

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/dynarray.h>
#include <wx/font.h>
#include <wx/scrolwin.h>
#include <wx/string.h>

#include "ChartExport.h"

class wxDC;
class wxMenu;
class CMyChartWindow;

enum ChartType
{
    CHART_LINE = 0,
    CHART_LINE_PERCENT = 1,
    CHART_BAR = 2,
    CHART_BAR_3D = 3,
    CHART_PIE = 4
};

// One point of a series: its value, its X label and whether it is marked.
class CChartPoints
{
public:
    double m_value = 0.0;
    wxString m_label;
    bool m_marked = false;
};

// Owning array of heap copies of CChartPoints; records keep their addresses
// until the series is cleared.
WX_DECLARE_USER_EXPORTED_OBJARRAY(CChartPoints, ArrayOfCChartPoints, QMCHART_API);

class QMCHART_API CMyChartCtrl : public wxScrolledWindow
{
public:
    CMyChartCtrl(wxWindow* parent, int id, ChartType type,
                 const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize,
                 long style = wxHSCROLL | wxVSCROLL);
    ~CMyChartCtrl();

    void Clear();
    bool AddPoints(double value, wxString label, int series);
    bool MarkPoint(int index, bool mark);
    unsigned int GetMaxX();
    wxString GetLabelX(int index);
    void DoPaint(wxDC* dc, bool printing, unsigned int from, unsigned int to);

    bool RecalcChart();
    void CreateYTitles();
    void CreateMinMax();

    void DoPopupMenu(wxPoint pos);
    // Fills a menu with the context menu's items; DoPopupMenu shows it.
    void FillPopupMenu(wxMenu& menu) const;
    void OnSetZoomIn(wxCommandEvent& event);
    void OnSetZoomOut(wxCommandEvent& event);
    void OnSetZoom100(wxCommandEvent& event);
    void OnSetFormatted(wxCommandEvent& WXUNUSED(event))
    {
        m_formatted = !m_formatted;
        RecalcChart();
    }

    bool SaveBitmap();
    void PreviewChart();

    // The decimal sign of the numbers the chart writes, "." until set: the
    // owner's language decides it, not the C runtime's locale. Set it with
    // the other settings before RecalcChart; it reaches screen, image and
    // printout alike. It lives in the canvas, so the data members above
    // keep their layout.
    void SetDecimalSign(wxUniChar sign);

    ArrayOfCChartPoints m_series[3];
    wxString m_unit;
    wxString m_title;
    int m_chartType;
    wxString m_yTitles[12];
    wxFont m_titleFont;
    wxFont m_labelFont;
    wxColour m_gridColour;
    wxColour m_fontColour;
    wxColour m_seriesColour[3];
    wxColour m_seriesOutlineColour[3];
    wxString m_seriesName[3];
    wxColour m_markColour;
    wxColour m_backColour;
    double m_min;
    double m_max;
    bool m_formatted;
    CMyChartWindow* m_chartWindow;

private:
    void SetZoom(double zoom);
    void FitScrollArea();
    // The canvas covers the client area; the control scrolls it over the chart.
    void FitCanvas();
    void OnSize(wxSizeEvent& event);
    // The chart drawn on white at the canvas's size; not ok when no such
    // bitmap can be made.
    wxBitmap RenderPicture();

    wxDECLARE_CLASS(CMyChartCtrl);
};

#endif
