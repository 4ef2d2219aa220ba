#ifndef VANDELOR_GRIDBUTTON_H
#define VANDELOR_GRIDBUTTON_H

#include <wx/grid.h>
#include <wx/image.h>

// Paints a date-button cell of the events grid: a flat button face with a
// white outline and a small magnifier picture in the middle.
class CGridButton : public wxGridCellRenderer
{
public:
    explicit CGridButton(wxGrid* grid);
    ~CGridButton() override;

    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
              bool isSelected) override;
    wxSize GetBestSize(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, int row, int col) override;
    wxGridCellRenderer* Clone() const override;

    // The magnifier, 15 x 15 pixels, its transparent pixels masked.
    static wxImage ButtonImage();
    // Where the picture's top-left pixel goes so that it sits centred in cell.
    static wxPoint ImagePosition(const wxRect& cell, const wxSize& image);

    wxGrid* m_grid;
    wxImage m_image;
};

#endif
