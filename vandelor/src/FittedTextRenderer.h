#ifndef VANDELOR_FITTEDTEXTRENDERER_H
#define VANDELOR_FITTEDTEXTRENDERER_H

#include <wx/generic/gridctrl.h>

// Draws a cell's text cut to the cell's width, with an ellipsis where it is
// cut, for columns whose texts come from a file and may be of any length:
// a text is measured only as far as a cell, or for the best size a screen,
// can show, so a long one costs no more to draw or size than a short one.
class CFittedTextRenderer : public wxGridCellStringRenderer
{
public:
    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
              bool isSelected) override;
    wxSize GetBestSize(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, int row, int col) override;
    wxGridCellRenderer* Clone() const override { return new CFittedTextRenderer; }

    // The text of a cell as it shows in a room width pixels wide on dc, in
    // the font dc has.
    static wxString Shown(wxDC& dc, const wxString& text, int width);
};

#endif
