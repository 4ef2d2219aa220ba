// The date-button cell: its picture, where the picture sits and what Draw paints.
#include <gtest/gtest.h>

#include "GridButton.h"

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/settings.h>

namespace
{
// One case: a cell rectangle and the top-left point where the 15x15 picture must land in it.
struct PositionCase
{
    wxRect cell;
    wxPoint expected;
};

// ImagePosition adds half the cell size to its origin and subtracts half the picture size, each
// half cut down by integer division. For example, a 23x25 cell at 10,20 gives 10 + 11 - 7 = 14 and
// 20 + 12 - 7 = 25.
TEST(GridButtonShape, PictureSitsCentredWithTruncatedHalves)
{
    const PositionCase cases[] = {
        {wxRect(100, 50, 22, 24), wxPoint(104, 55)},  // 100 + 11 - 7, 50 + 12 - 7
        {wxRect(0, 0, 15, 15), wxPoint(0, 0)},
        {wxRect(10, 20, 23, 25), wxPoint(14, 25)},    // odd sizes: 23 / 2 = 11
        {wxRect(0, 0, 10, 8), wxPoint(-2, -3)},       // narrower than the picture
    };
    // A 10x8 cell yields 0 + 5 - 7 = -2 and 0 + 4 - 7 = -3, so a picture larger than its cell
    // starts above and left of it.
    for (const PositionCase& c : cases)
        EXPECT_EQ(CGridButton::ImagePosition(c.cell, wxSize(15, 15)), c.expected)
            << c.cell.x << "," << c.cell.y << " " << c.cell.width << "x" << c.cell.height;
}

TEST(GridButtonShape, PictureIsTheMagnifierWithATransparentBackground)
{
    const wxImage image = CGridButton::ButtonImage();
    ASSERT_EQ(image.GetSize(), wxSize(15, 15));
    ASSERT_TRUE(image.HasMask());
    struct Pixel { int x, y; bool transparent; unsigned char r, g, b; };
    const Pixel pixels[] = {
        {0, 0, false, 0xFF, 0xFF, 0xFF},   // W in the corner
        {1, 0, true, 0, 0, 0},
        {3, 1, false, 0x80, 0x80, 0x80},   // lens rim
        {3, 2, false, 0xC0, 0xC0, 0xC0},   // lens
        {4, 4, false, 0x00, 0xFF, 0xFF},   // the glint
        {11, 14, false, 0x80, 0x80, 0x80}, // end of the handle
        {14, 14, true, 0, 0, 0},
    };
    // Transparent pixels are compared with whatever mask colour the image carries, so the test
    // never depends on which colour that is.
    const wxColour mask(image.GetMaskRed(), image.GetMaskGreen(), image.GetMaskBlue());
    for (const Pixel& p : pixels)
    {
        const wxColour colour(image.GetRed(p.x, p.y), image.GetGreen(p.x, p.y), image.GetBlue(p.x, p.y));
        if (p.transparent)
            EXPECT_EQ(colour, mask) << p.x << "," << p.y;
        else
            EXPECT_EQ(colour, wxColour(p.r, p.g, p.b)) << p.x << "," << p.y;
    }
}

TEST(GridButtonDraw, FillsTheCellOutlinesItWhiteAndMasksThePicture)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "grid");
    auto* grid = new wxGrid(frame, wxID_ANY);
    grid->CreateGrid(1, 1);
    CGridButton button(grid);
    wxGridCellAttr* attr = grid->GetOrCreateCellAttr(0, 0);

    // This is the 22x24 cell of the first position case, so the picture's top-left pixel lands at
    // 4,5.
    wxBitmap bitmap(22, 24);
    {
        // The DC lives in its own scope so it lets go of the bitmap before ConvertToImage reads
        // it.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        button.Draw(*grid, *attr, dc, wxRect(0, 0, 22, 24), 0, 0, true);
    }
    // This balances the reference that GetOrCreateCellAttr hands out.
    attr->DecRef();
    const wxImage drawn = bitmap.ConvertToImage();
    auto at = [&](int x, int y) { return wxColour(drawn.GetRed(x, y), drawn.GetGreen(x, y), drawn.GetBlue(x, y)); };
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    // The outline on all four edges (corners may come out a shade off white).
    for (const wxPoint& edge : {wxPoint(10, 0), wxPoint(0, 12), wxPoint(21, 12), wxPoint(10, 23)})
        EXPECT_EQ(at(edge.x, edge.y), *wxWHITE) << "outline at " << edge.x << "," << edge.y;
    // The colour is rebuilt from RGB alone, so its alpha plays no part in the comparison.
    EXPECT_EQ(at(1, 1), wxColour(face.Red(), face.Green(), face.Blue())) << "face, even when selected";
    EXPECT_EQ(at(4, 5), *wxWHITE) << "the picture's top-left pixel";
    EXPECT_EQ(at(5, 5), wxColour(face.Red(), face.Green(), face.Blue())) << "a masked pixel shows the face";
    // Picture pixel 4,4 shifted by 4,5.
    EXPECT_EQ(at(8, 9), wxColour(0x00, 0xFF, 0xFF)) << "the glint at 4,4 of the picture";

    wxBitmap scratch(1, 1);
    wxMemoryDC dc(scratch);
    EXPECT_EQ(button.GetBestSize(*grid, *attr, dc, 0, 0), wxSize(0, 0));
    wxGridCellRenderer* clone = button.Clone();
    ASSERT_NE(dynamic_cast<CGridButton*>(clone), nullptr);
    // The clone draws into the same grid as its source.
    EXPECT_EQ(static_cast<CGridButton*>(clone)->m_grid, grid);
    clone->DecRef();
    // Destroying the frame also destroys the grid, its child.
    frame->Destroy();
}
}
