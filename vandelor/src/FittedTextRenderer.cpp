#include "FittedTextRenderer.h"

#include "FittedText.h"

#include <wx/dc.h>
#include <wx/gdicmn.h>
#include <wx/grid.h>

namespace
{
// The room the grid's string renderer leaves its text on each side: a pixel
// it takes off the cell, and one the grid leaves inside what is left.
const int kCellMargin = 1;
const int kTextMargin = 2;
}

wxString CFittedTextRenderer::Shown(wxDC& dc, const wxString& text, int width)
{
    return FittedText::Cut(dc, text, width);
}

void CFittedTextRenderer::Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
                               bool isSelected)
{
    // The background, as the string renderer draws it.
    wxGridCellRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
    SetTextColoursAndFont(grid, attr, dc, isSelected);
    wxRect textRect = rect;
    textRect.Deflate(kCellMargin, 0);
    const int room = rect.width - 2 * kTextMargin;
    grid.DrawTextRectangle(dc, Shown(dc, grid.GetCellValue(row, col), room), textRect, attr);
}

wxSize CFittedTextRenderer::GetBestSize(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, int row, int col)
{
    dc.SetFont(attr.GetFont());
    return DoGetBestSize(attr, dc, Shown(dc, grid.GetCellValue(row, col), wxGetDisplaySize().x));
}
