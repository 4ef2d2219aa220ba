/*
 * Draws the events grid's date-button cells: each cell is filled with the system button-face
 * colour inside a one-pixel white outline, and the magnifier picture from the XPM table is drawn
 * centred on it with its transparent pixels masked. Each renderer builds its picture once, in its
 * constructor.
 */
#include "GridButton.h"

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/settings.h>

namespace
{
// "-" is transparent, so the button face shows through.
const char* const kMagnifierXpm[] = {
    "15 15 5 1",
    "- c None",
    "W c #FFFFFF",
    "G c #808080",
    "L c #C0C0C0",
    "Y c #00FFFF",
    "W--------------",
    "---GGGG--------",
    "--GLLLLG-------",
    "-GLLLWLLG------",
    "GLLWYWLWLG-----",
    "GLWLLYWLLG-----",
    "GLLYWLLLLG-----",
    "-GLLLWLLG------",
    "--GLLLLGGG-----",
    "---GGGGGGGG----",
    "-------GGGGG---",
    "--------GGGGG--",
    "---------GGGGG-",
    "----------GGG--",
    "-----------G---",
};
}

CGridButton::CGridButton(wxGrid* grid) : m_grid(grid), m_image(ButtonImage()) {}

CGridButton::~CGridButton() = default;

wxImage CGridButton::ButtonImage()
{
    return wxImage(kMagnifierXpm);
}

wxPoint CGridButton::ImagePosition(const wxRect& cell, const wxSize& image)
{
    // Example: a 40 x 25 cell at (10, 20) and a 15 x 15 picture give (10 + 20 - 7, 20 + 12 - 7) =
    // (23, 25).
    return wxPoint(cell.x + cell.width / 2 - image.x / 2, cell.y + cell.height / 2 - image.y / 2);
}

// The base drawing (selection and cell colours) is left out on purpose: a
// selected button looks like any other.
void CGridButton::Draw(wxGrid&, wxGridCellAttr&, wxDC& dc, const wxRect& rect, int, int, bool)
{
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetPen(wxPen(wxColour(255, 255, 255), 1, wxPENSTYLE_SOLID));
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE), wxBRUSHSTYLE_SOLID));
    dc.DrawRectangle(rect);
    dc.DrawBitmap(wxBitmap(m_image), ImagePosition(rect, m_image.GetSize()), true);
}

wxSize CGridButton::GetBestSize(wxGrid&, wxGridCellAttr&, wxDC&, int, int)
{
    // Asks for no space, so the grid's own row and column sizes alone decide the cell.
    return wxSize(0, 0);
}

wxGridCellRenderer* CGridButton::Clone() const
{
    // Only the grid is passed on; the constructor builds the picture again.
    return new CGridButton(m_grid);
}
