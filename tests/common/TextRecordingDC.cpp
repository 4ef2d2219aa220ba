/*
 * A wxDC whose implementation passes its size, mapping, font, clipping, document and drawing calls
 * to the implementation of the page DC it was built over. Before passing each text call on, it
 * records the text. TextRecordingDCImpl keeps a borrowed pointer to the page's wxDCImpl and a back
 * pointer to its owning TextRecordingDC, and Note appends to the owner's m_texts, which the
 * header's friend declaration permits. Positions and widths are measured and converted through the
 * page's own font and mapping at the moment of drawing, so the record is in the page's device
 * pixels whatever scale the page uses. Only the page's implementation pointer is kept, so the page
 * must outlive the recorder.
 */
#include "TextRecordingDC.h"

// Hands every call to the page's own implementation, so that sizes, scales,
// fonts and text extents are the page's; texts are noted on the way.
class TextRecordingDCImpl : public wxDCImpl
{
public:
    // owner is handed to wxDCImpl so the base knows which wxDC it serves; page is borrowed and
    // never deleted here.
    TextRecordingDCImpl(TextRecordingDC* owner, wxDCImpl* page) : wxDCImpl(owner), m_owner(owner), m_page(page)
    {
        // The recorder reports itself ok exactly when the page does, so a test drawing on a page
        // that failed to set up sees a bad DC rather than a silent record.
        m_ok = page->IsOk();
    }

    bool CanDrawBitmap() const override { return m_page->CanDrawBitmap(); }
    bool CanGetTextExtent() const override { return m_page->CanGetTextExtent(); }
    void* GetCairoContext() const override { return m_page->GetCairoContext(); }
    void* GetHandle() const override { return m_page->GetHandle(); }
    void DoGetSize(int* width, int* height) const override { m_page->DoGetSize(width, height); }
    void DoGetSizeMM(int* width, int* height) const override { m_page->DoGetSizeMM(width, height); }
    int GetDepth() const override { return m_page->GetDepth(); }
    wxSize GetPPI() const override { return m_page->GetPPI(); }
    double GetContentScaleFactor() const override { return m_page->GetContentScaleFactor(); }
    wxRect GetPaperRect() const override { return m_page->GetPaperRect(); }
    int GetResolution() const override { return m_page->GetResolution(); }
    bool StartDoc(const wxString& message) override { return m_page->StartDoc(message); }
    void EndDoc() override { m_page->EndDoc(); }
    void StartPage() override { m_page->StartPage(); }
    void EndPage() override { m_page->EndPage(); }
    void Flush() override { m_page->Flush(); }

    // The mapping lives in the page.
    wxPoint DeviceToLogical(wxCoord x, wxCoord y) const override { return m_page->DeviceToLogical(x, y); }
    wxPoint LogicalToDevice(wxCoord x, wxCoord y) const override { return m_page->LogicalToDevice(x, y); }
    wxSize DeviceToLogicalRel(int x, int y) const override { return m_page->DeviceToLogicalRel(x, y); }
    wxSize LogicalToDeviceRel(int x, int y) const override { return m_page->LogicalToDeviceRel(x, y); }
    wxCoord DeviceToLogicalX(wxCoord x) const override { return m_page->DeviceToLogicalX(x); }
    wxCoord DeviceToLogicalY(wxCoord y) const override { return m_page->DeviceToLogicalY(y); }
    wxCoord DeviceToLogicalXRel(wxCoord x) const override { return m_page->DeviceToLogicalXRel(x); }
    wxCoord DeviceToLogicalYRel(wxCoord y) const override { return m_page->DeviceToLogicalYRel(y); }
    wxCoord LogicalToDeviceX(wxCoord x) const override { return m_page->LogicalToDeviceX(x); }
    wxCoord LogicalToDeviceY(wxCoord y) const override { return m_page->LogicalToDeviceY(y); }
    wxCoord LogicalToDeviceXRel(wxCoord x) const override { return m_page->LogicalToDeviceXRel(x); }
    wxCoord LogicalToDeviceYRel(wxCoord y) const override { return m_page->LogicalToDeviceYRel(y); }
    // Mapping setters go to the page rather than to this object's own base state, so the
    // conversions Note makes through m_page include the scale and origins a printout or painter
    // sets. For example, with a user scale of 2 and origins at zero, logical 10 becomes device 20.
    void SetMapMode(wxMappingMode mode) override { m_page->SetMapMode(mode); }
    wxMappingMode GetMapMode() const override { return m_page->GetMapMode(); }
    void SetUserScale(double x, double y) override { m_page->SetUserScale(x, y); }
    void GetUserScale(double* x, double* y) const override { m_page->GetUserScale(x, y); }
    void SetLogicalScale(double x, double y) override { m_page->SetLogicalScale(x, y); }
    void GetLogicalScale(double* x, double* y) const override { m_page->GetLogicalScale(x, y); }
    void SetLogicalOrigin(wxCoord x, wxCoord y) override { m_page->SetLogicalOrigin(x, y); }
    void DoGetLogicalOrigin(wxCoord* x, wxCoord* y) const override { m_page->DoGetLogicalOrigin(x, y); }
    void SetDeviceOrigin(wxCoord x, wxCoord y) override { m_page->SetDeviceOrigin(x, y); }
    void DoGetDeviceOrigin(wxCoord* x, wxCoord* y) const override { m_page->DoGetDeviceOrigin(x, y); }
    void SetDeviceLocalOrigin(wxCoord x, wxCoord y) override { m_page->SetDeviceLocalOrigin(x, y); }
    void SetAxisOrientation(bool xLeftRight, bool yBottomUp) override
    {
        m_page->SetAxisOrientation(xLeftRight, yBottomUp);
    }

    // The font goes to the page, so the extent Note measures there uses the same font the text is
    // then drawn in.
    void SetFont(const wxFont& font) override { m_page->SetFont(font); }
    const wxFont& GetFont() const override { return m_page->GetFont(); }
    void SetPen(const wxPen& pen) override { m_page->SetPen(pen); }
    const wxPen& GetPen() const override { return m_page->GetPen(); }
    void SetBrush(const wxBrush& brush) override { m_page->SetBrush(brush); }
    const wxBrush& GetBrush() const override { return m_page->GetBrush(); }
    void SetBackground(const wxBrush& brush) override { m_page->SetBackground(brush); }
    const wxBrush& GetBackground() const override { return m_page->GetBackground(); }
    void SetBackgroundMode(int mode) override { m_page->SetBackgroundMode(mode); }
    int GetBackgroundMode() const override { return m_page->GetBackgroundMode(); }
    void SetTextForeground(const wxColour& colour) override { m_page->SetTextForeground(colour); }
    const wxColour& GetTextForeground() const override { return m_page->GetTextForeground(); }
    void SetTextBackground(const wxColour& colour) override { m_page->SetTextBackground(colour); }
    const wxColour& GetTextBackground() const override { return m_page->GetTextBackground(); }
#if wxUSE_PALETTE
    void SetPalette(const wxPalette& palette) override { m_page->SetPalette(palette); }
#endif
    void SetLogicalFunction(wxRasterOperationMode function) override { m_page->SetLogicalFunction(function); }
    wxRasterOperationMode GetLogicalFunction() const override { return m_page->GetLogicalFunction(); }

    wxCoord GetCharHeight() const override { return m_page->GetCharHeight(); }
    wxCoord GetCharWidth() const override { return m_page->GetCharWidth(); }
    void DoGetFontMetrics(int* height, int* ascent, int* descent, int* internalLeading, int* externalLeading,
                          int* averageWidth) const override
    {
        m_page->DoGetFontMetrics(height, ascent, descent, internalLeading, externalLeading, averageWidth);
    }
    // With font left null the page measures in its current font, which is what Note relies on.
    void DoGetTextExtent(const wxString& text, wxCoord* x, wxCoord* y, wxCoord* descent = nullptr,
                         wxCoord* externalLeading = nullptr, const wxFont* font = nullptr) const override
    {
        m_page->DoGetTextExtent(text, x, y, descent, externalLeading, font);
    }
    void GetMultiLineTextExtent(const wxString& text, wxCoord* x, wxCoord* y, wxCoord* height = nullptr,
                                const wxFont* font = nullptr) const override
    {
        m_page->GetMultiLineTextExtent(text, x, y, height, font);
    }
    bool DoGetPartialTextExtents(const wxString& text, wxArrayInt& widths) const override
    {
        return m_page->DoGetPartialTextExtents(text, widths);
    }

    void Clear() override { m_page->Clear(); }
    // The clipping region lives in the page, so clipping applies to what is drawn there but not to
    // what is recorded; a clipped text is still noted.
    void DoSetClippingRegion(wxCoord x, wxCoord y, wxCoord w, wxCoord h) override
    {
        m_page->DoSetClippingRegion(x, y, w, h);
    }
    void DoSetDeviceClippingRegion(const wxRegion& region) override { m_page->DoSetDeviceClippingRegion(region); }
    bool DoGetClippingRect(wxRect& rect) const override { return m_page->DoGetClippingRect(rect); }
    void DestroyClippingRegion() override { m_page->DestroyClippingRegion(); }

    bool DoFloodFill(wxCoord x, wxCoord y, const wxColour& col, wxFloodFillStyle style) override
    {
        return m_page->DoFloodFill(x, y, col, style);
    }
    bool DoGetPixel(wxCoord x, wxCoord y, wxColour* col) const override { return m_page->DoGetPixel(x, y, col); }
    void DoDrawPoint(wxCoord x, wxCoord y) override { m_page->DoDrawPoint(x, y); }
    void DoDrawLine(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2) override { m_page->DoDrawLine(x1, y1, x2, y2); }
    void DoDrawArc(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2, wxCoord xc, wxCoord yc) override
    {
        m_page->DoDrawArc(x1, y1, x2, y2, xc, yc);
    }
    void DoDrawEllipticArc(wxCoord x, wxCoord y, wxCoord w, wxCoord h, double sa, double ea) override
    {
        m_page->DoDrawEllipticArc(x, y, w, h, sa, ea);
    }
    void DoDrawRectangle(wxCoord x, wxCoord y, wxCoord w, wxCoord h) override { m_page->DoDrawRectangle(x, y, w, h); }
    void DoDrawRoundedRectangle(wxCoord x, wxCoord y, wxCoord w, wxCoord h, double radius) override
    {
        m_page->DoDrawRoundedRectangle(x, y, w, h, radius);
    }
    void DoDrawEllipse(wxCoord x, wxCoord y, wxCoord w, wxCoord h) override { m_page->DoDrawEllipse(x, y, w, h); }
    void DoCrossHair(wxCoord x, wxCoord y) override { m_page->DoCrossHair(x, y); }
    void DoDrawIcon(const wxIcon& icon, wxCoord x, wxCoord y) override { m_page->DoDrawIcon(icon, x, y); }
    void DoDrawBitmap(const wxBitmap& bmp, wxCoord x, wxCoord y, bool useMask) override
    {
        m_page->DoDrawBitmap(bmp, x, y, useMask);
    }
    void DoDrawLines(int n, const wxPoint points[], wxCoord dx, wxCoord dy) override
    {
        m_page->DoDrawLines(n, points, dx, dy);
    }
    void DoDrawPolygon(int n, const wxPoint points[], wxCoord dx, wxCoord dy, wxPolygonFillMode fill) override
    {
        m_page->DoDrawPolygon(n, points, dx, dy, fill);
    }
    // source is passed unchanged: a blit copies pixels and records no text, even if the source
    // shows some.
    bool DoBlit(wxCoord xdest, wxCoord ydest, wxCoord width, wxCoord height, wxDC* source, wxCoord xsrc,
                wxCoord ysrc, wxRasterOperationMode rop, bool useMask, wxCoord xsrcMask, wxCoord ysrcMask) override
    {
        return m_page->DoBlit(xdest, ydest, width, height, source, xsrc, ysrc, rop, useMask, xsrcMask, ysrcMask);
    }

    // The text is noted before it is drawn, with the font and mapping in force at this call.
    void DoDrawText(const wxString& text, wxCoord x, wxCoord y) override
    {
        Note(text, x, y);
        m_page->DoDrawText(text, x, y);
    }
    // The angle is not recorded: the entry holds the start point and the unrotated width, as for
    // straight text.
    void DoDrawRotatedText(const wxString& text, wxCoord x, wxCoord y, double angle) override
    {
        Note(text, x, y);
        m_page->DoDrawRotatedText(text, x, y, angle);
    }

private:
    // Measures the text in logical units with the page's current font, then converts both to
    // device pixels. The height is measured but not kept.
    void Note(const wxString& text, wxCoord x, wxCoord y)
    {
        wxCoord width = 0, height = 0;
        m_page->DoGetTextExtent(text, &width, &height);
        // The start point goes through the absolute conversion, which adds the origins, and the
        // width through the relative one, which only scales. So text at logical (10, 5) with width
        // 30, at scale 2 with origins at zero, is recorded at (20, 10) with width 60.
        m_owner->m_texts.push_back({text, m_page->LogicalToDevice(x, y), m_page->LogicalToDeviceXRel(width)});
    }

    // The recorder that receives the notes; the impl does not own it.
    TextRecordingDC* m_owner;
    // The page's implementation, borrowed from the page passed to TextRecordingDC.
    wxDCImpl* m_page;
};

// wxDC takes ownership of the new impl, while the page's impl is only borrowed, so destroying the
// recorder leaves the page usable.
TextRecordingDC::TextRecordingDC(wxDC& page) : wxDC(new TextRecordingDCImpl(this, page.GetImpl()))
{
}
