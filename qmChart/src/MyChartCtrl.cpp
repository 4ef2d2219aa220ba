#include "MyChartCtrl.h"

#include <memory>
#include <vector>

#include <wx/arrimpl.cpp>
#include <wx/cmndata.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/filedlg.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/mstream.h>
#include <wx/msgdlg.h>
#include <wx/print.h>
#include <wx/sizer.h>
#include <wx/stdpaths.h>
#include <wx/toplevel.h>
#include <wx/wupdlock.h>

#include "ChartGeometry.h"
#include "ChartScale.h"
#include "FileReplacement.h"
#include "FirstShow.h"
#include "MyChartPrintout.h"
#include "MyChartWindow.h"
#include "NumberText.h"
#include "PrintToFileFolder.h"
#include "ProposedFileName.h"
#include "QuotedText.h"
#include "SaveFileName.h"

WX_DEFINE_USER_EXPORTED_OBJARRAY(ArrayOfCChartPoints);

wxIMPLEMENT_CLASS(CMyChartCtrl, wxScrolledWindow);

namespace
{
// Print settings shared by every chart control of the process; each new
// control starts them afresh (A4), the preview turns them to landscape.
std::unique_ptr<wxPrintData> s_chartPrintData;

const unsigned kSeriesCount = 3;

// Cairo cannot hold images wider or taller than this.
const int kMaxBitmapSide = 32767;
const long long kMaxBitmapPixels = 100000000;

// wxGTK keeps the window-frame size it last heard of for each kind of
// top-level window and makes a new one by it. Openbox clears the frame size
// of a window it no longer shows, and wxGTK keeps that too: after a preview
// or a dialog has closed, the next preview would be made as if it had no
// frame, its client area off by the frame. The chart's own window is on
// screen in its frame: wxGTK is told that frame size again.
void RenewFrameSizeFrom(wxWindow* window)
{
#ifdef __WXGTK__
    auto* owner = wxDynamicCast(wxGetTopLevelParent(window), wxTopLevelWindow);
    if (owner && owner->IsShown() && owner->m_decorSize.top > 0)
        owner->GTKUpdateDecorSize(owner->m_decorSize);
#else
    wxUnusedVar(window);
#endif
}
}

CMyChartCtrl::CMyChartCtrl(wxWindow* parent, int id, ChartType WXUNUSED(type),
                           const wxPoint& pos, const wxSize& size, long style)
    : wxScrolledWindow(parent, id, pos, size, style, wxPanelNameStr),
      m_chartType(CHART_LINE),
      m_min(0.0),
      m_max(0.0),
      m_formatted(true),
      m_chartWindow(nullptr)
{
    s_chartPrintData.reset(new wxPrintData);
    s_chartPrintData->SetPaperId(wxPAPER_A4);

    m_title = "Chart";
    m_titleFont = wxFont(20, wxFONTFAMILY_ROMAN, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_LIGHT, false);
    m_labelFont = wxFont(12, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false);
    m_gridColour = wxColour(100, 100, 100);
    m_fontColour = wxColour(0, 0, 80);
    m_seriesName[0] = _("Value 1");
    m_seriesName[1] = _("Value 2");
    m_seriesName[2] = _("Value 3");
    m_seriesColour[0] = wxColour(255, 100, 100);
    m_seriesColour[1] = wxColour(100, 255, 100);
    m_seriesColour[2] = wxColour(180, 180, 255);
    m_seriesOutlineColour[0] = wxColour(155, 50, 50);
    m_seriesOutlineColour[1] = wxColour(50, 155, 50);
    m_seriesOutlineColour[2] = wxColour(100, 100, 155);
    m_markColour = wxColour(245, 245, 245);
    m_backColour = wxColour(255, 255, 255);

    // The canvas covers the part shown and the control scrolls it over the
    // whole chart: a window as wide as a long chart would be tens of millions
    // of pixels wide, beyond what the window system and the toolkit's drawing
    // take.
    m_chartWindow = new CMyChartWindow(this);
    SetTargetWindow(m_chartWindow);
    FitCanvas();
    m_chartWindow->SetBackgroundColour(m_backColour);
    Bind(wxEVT_SIZE, &CMyChartCtrl::OnSize, this);

    Bind(wxEVT_MENU, &CMyChartCtrl::OnSetFormatted, this, wxID_PROPERTIES);
    Bind(wxEVT_MENU, &CMyChartCtrl::OnSetZoomIn, this, wxID_ZOOM_IN);
    Bind(wxEVT_MENU, &CMyChartCtrl::OnSetZoomOut, this, wxID_ZOOM_OUT);
    Bind(wxEVT_MENU, &CMyChartCtrl::OnSetZoom100, this, wxID_ZOOM_100);
}

CMyChartCtrl::~CMyChartCtrl()
{
    Clear();
    Unbind(wxEVT_MENU, &CMyChartCtrl::OnSetFormatted, this, wxID_PROPERTIES);
    Unbind(wxEVT_MENU, &CMyChartCtrl::OnSetZoomIn, this, wxID_ZOOM_IN);
    Unbind(wxEVT_MENU, &CMyChartCtrl::OnSetZoomOut, this, wxID_ZOOM_OUT);
    Unbind(wxEVT_MENU, &CMyChartCtrl::OnSetZoom100, this, wxID_ZOOM_100);
}

void CMyChartCtrl::Clear()
{
    for (auto& series : m_series)
        series.Clear();
}

bool CMyChartCtrl::AddPoints(double value, wxString label, int series)
{
    if (static_cast<unsigned>(series) >= kSeriesCount)
        return false;
    CChartPoints point;
    point.m_value = value;
    point.m_label = label;
    m_series[series].Add(point);
    return true;
}

bool CMyChartCtrl::MarkPoint(int index, bool mark)
{
    if (index < 0)
        return false;
    for (auto& series : m_series)
    {
        if (series.GetCount() > static_cast<size_t>(index))
            series[index].m_marked = mark;
    }
    return true;
}

unsigned int CMyChartCtrl::GetMaxX()
{
    size_t most = 0;
    for (const auto& series : m_series)
        most = std::max(most, series.GetCount());
    return static_cast<unsigned int>(most);
}

wxString CMyChartCtrl::GetLabelX(int index)
{
    return chartgeo::XLabelOf(m_series, static_cast<unsigned>(index));
}

void CMyChartCtrl::DoPaint(wxDC* dc, bool printing, unsigned int from, unsigned int to)
{
    m_chartWindow->CalcLayout(dc);
    m_chartWindow->DrawChart(dc, printing, from, to);
}

bool CMyChartCtrl::RecalcChart()
{
    // Frozen, so the canvas never paints with a half-made layout.
    wxWindowUpdateLocker frozen;
    if (m_chartWindow)
        frozen.Lock(m_chartWindow);
    Enable(false);
    CreateMinMax();
    CreateYTitles();
    if (m_chartWindow)
        FitScrollArea();
    Enable(true);
    return true;
}

void CMyChartCtrl::FitScrollArea()
{
    m_chartWindow->CalcLayout(nullptr);
    const wxSize area = m_chartWindow->GetChartSize();
    SetScrollbars(1, 1, area.x, area.y, 0, 0, true);
    FitCanvas();
    m_chartWindow->Refresh();
    if (GetParent())
        GetParent()->Layout();
}

void CMyChartCtrl::FitCanvas()
{
    m_chartWindow->SetSize(wxRect(wxPoint(0, 0), GetClientSize()));
}

void CMyChartCtrl::OnSize(wxSizeEvent& event)
{
    // The scroll helper adjusts the scroll bars to the canvas's new size after this.
    event.Skip();
    if (m_chartWindow)
        FitCanvas();
}

void CMyChartCtrl::CreateYTitles()
{
    const wxUniChar sign = m_chartWindow ? m_chartWindow->GetDecimalSign() : numbertext::kDefaultDecimalSign;
    chartscale::BuildTitles(m_min, m_max, m_unit, sign, m_yTitles);
}

void CMyChartCtrl::SetDecimalSign(wxUniChar sign)
{
    if (m_chartWindow)
        m_chartWindow->SetDecimalSign(sign);
}

void CMyChartCtrl::CreateMinMax()
{
    chartscale::AxisRange range = chartscale::EmptyRange();
    for (const auto& series : m_series)
    {
        for (size_t i = 0; i < series.GetCount(); ++i)
            chartscale::Widen(range, series[i].m_value);
    }
    chartscale::Finish(range, m_chartType, m_formatted);
    m_min = range.min;
    m_max = range.max;
}

void CMyChartCtrl::FillPopupMenu(wxMenu& menu) const
{
    menu.AppendCheckItem(wxID_PROPERTIES, _("&Formatted Output"), _("select output format"));
    menu.Check(wxID_PROPERTIES, m_formatted);
    menu.AppendSeparator();
    menu.Append(wxID_ZOOM_100, _("Zoom 100"), _("reset zoom"));
    menu.Append(wxID_ZOOM_OUT, _("Zoom out"), _("change view size"));
    menu.Append(wxID_ZOOM_IN, _("Zoom in"), _("change view size"));
}

void CMyChartCtrl::DoPopupMenu(wxPoint pos)
{
    wxMenu menu(_("Configure Chart"), 0);
    FillPopupMenu(menu);
    PopupMenu(&menu, pos.x, pos.y);
}

void CMyChartCtrl::SetZoom(double zoom)
{
    m_chartWindow->m_zoom = chartscale::ClampZoom(zoom);
    RecalcChart();
}

void CMyChartCtrl::OnSetZoomIn(wxCommandEvent& WXUNUSED(event))
{
    SetZoom(m_chartWindow->m_zoom * 1.1);
}

void CMyChartCtrl::OnSetZoomOut(wxCommandEvent& WXUNUSED(event))
{
    SetZoom(m_chartWindow->m_zoom * 0.9);
}

void CMyChartCtrl::OnSetZoom100(wxCommandEvent& WXUNUSED(event))
{
    SetZoom(chartscale::kDefaultZoom);
}

namespace
{
// A bitmap of this size can be made and encoded: it has an area, cairo can
// hold it and it stays within memory a desktop can spare.
// Beyond what one picture can hold, however it is drawn.
bool IsTooLarge(const wxSize& size)
{
    return size.x > kMaxBitmapSide || size.y > kMaxBitmapSide ||
           static_cast<long long>(size.x) * size.y > kMaxBitmapPixels;
}

bool IsDrawableSize(const wxSize& size)
{
    return size.x > 0 && size.y > 0 && !IsTooLarge(size);
}

void ShowTooLargeError(wxWindow* parent, const wxSize& size)
{
    const wxString message = wxString::Format(
        _("The chart is %d x %d pixels, too large to be saved as an image: an image may be at most %d pixels wide "
          "and high and hold at most %d million pixels."),
        size.x, size.y, kMaxBitmapSide, static_cast<int>(kMaxBitmapPixels / 1000000));
    wxMessageBox(message, _("Error"), wxOK | wxICON_ERROR, parent);
}

void ShowSaveError()
{
    wxMessageBox("Error saving image", _("Error"), wxOK | wxCENTRE | wxICON_ERROR);
}

// Writes the picture as a JPEG file, through a temporary file beside it that
// replaces the file only once it is complete, so a failed save keeps the
// picture saved before; a link stays and a read-only file is kept. The
// picture is encoded first and written in one go, so a failing write is the
// system's own and tells why. 0 when it is written, else the system's error
// number, or -1 where it gave none.
int WriteJpeg(const wxBitmap& picture, const wxString& path)
{
    // The failure is reported in our own words, not in the library's log.
    wxLogNull quiet;
    wxMemoryOutputStream encoded;
    if (!picture.ConvertToImage().SaveFile(encoded, wxBITMAP_TYPE_JPEG))
        return -1;
    std::vector<char> bytes(encoded.GetLength());
    encoded.CopyTo(bytes.data(), bytes.size());
    CFileReplacement out(path);
    if (out.IsOk() && out.WriteAll(bytes.data(), bytes.size()) && out.Commit())
        return 0;
    return out.ErrorCode() != 0 ? out.ErrorCode() : -1;
}

// The file and, where the system gave one, its reason.
void ShowWriteError(wxWindow* parent, const wxString& path, int error)
{
    wxString message =
        wxString::Format(_("The image could not be saved as \"%s\"."), QuotedText::BriefPath(path));
    if (error > 0)
        message += "\n" + wxString::Format(_("The system reports: %s."), wxSysErrorMsgStr(error));
    wxMessageBox(message, _("Error"), wxOK | wxICON_ERROR, parent);
}
}

wxBitmap CMyChartCtrl::RenderPicture()
{
    const wxSize size = m_chartWindow->GetSurfaceSize();
    wxBitmap picture;
    if (!IsDrawableSize(size) || !picture.Create(size, -1))
        return wxBitmap();
    wxMemoryDC memoryDC(picture);
    memoryDC.SetBackground(wxBrush(wxColour(255, 255, 255), wxBRUSHSTYLE_SOLID));
    memoryDC.Clear();
    m_chartWindow->DrawChart(&memoryDC, false, 0, chartgeo::kAllPoints);
    memoryDC.SelectObject(wxNullBitmap);
    return picture;
}

bool CMyChartCtrl::SaveBitmap()
{
    const wxSize size = m_chartWindow->GetSurfaceSize();
    if (IsTooLarge(size))
    {
        ShowTooLargeError(this, size);
        return false;
    }
    const wxBitmap picture = RenderPicture();
    if (!picture.IsOk())
    {
        ShowSaveError();
        return false;
    }

    // The user's documents, not the folder the program happens to run in.
    wxFileDialog dialog(this, _("Save image file"), wxStandardPaths::Get().GetDocumentsDir(),
                        ProposedFileName::From(m_title, "jpg"), "image files (*.jpg)|*.jpg",
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() == wxID_CANCEL)
        return false;
    const wxString path = SaveFileName::Confirm(this, dialog.GetPath(), "jpg");
    if (path.empty())
        return false;
    const int error = WriteJpeg(picture, path);
    if (error != 0)
        ShowWriteError(this, path, error);
    return error == 0;
}

void CMyChartCtrl::PreviewChart()
{
    s_chartPrintData->SetOrientation(wxLANDSCAPE);
    s_chartPrintData->SetPaperId(wxPAPER_A4);
    // The user's documents, as every file dialog, not the program's folder.
    PrintToFileFolder::Propose(*s_chartPrintData, wxStandardPaths::Get().GetDocumentsDir());

    const int pages = MyChartPrintout::PageCountFor(GetMaxX());
    wxPrintDialogData dialogData(*s_chartPrintData);
    dialogData.SetFromPage(1);
    dialogData.SetToPage(pages);
    dialogData.SetMinPage(1);
    dialogData.SetMaxPage(pages);

    auto* preview = new wxPrintPreview(new MyChartPrintout(pages, m_title.wc_str(), this),
                                       new MyChartPrintout(pages, m_title.wc_str(), this),
                                       &dialogData);
    if (!preview->IsOk())
    {
        delete preview;
        wxMessageBox(_("There was a problem previewing.\nPerhaps your current printer is not set correctly?"),
                     "Previewing", wxOK);
        return;
    }

    RenewFrameSizeFrom(this);
    wxSize frameSize = GetParent() ? GetParent()->GetSize() : GetSize();
    frameSize.x = static_cast<int>(frameSize.x * 0.8);
    frameSize.y = static_cast<int>(frameSize.y * 0.8);
    auto* frame = new wxPreviewFrame(preview, this, QuotedText::Brief(m_title), wxPoint(10, 10), frameSize,
                                     wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT, wxFrameNameStr);
    frame->InitializeWithModality(wxPreviewFrame_AppModal);
    // Its control bar may need more than that: the frame is asked for the
    // size it opens at, then centred. (wxGTK would leave a frame asked for
    // less than its minimum at the minimum where it does not know the
    // frame's window-frame size yet.)
    frameSize.IncTo(frame->GetMinSize());
    frame->SetSize(frameSize);
    frame->Centre(wxBOTH);
    FirstShow::Show(frame);

    m_chartWindow->CalcLayout(nullptr);
    m_chartWindow->Update();
}
