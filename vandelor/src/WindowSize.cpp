/*
 * Computes, formats and reads back the main window's size, falling back to a default derived from
 * the display when a stored size is unusable.
 */
#include "WindowSize.h"

#include <cstdio>

namespace WindowSize
{
namespace
{
int FourFifthsOr(int displayExtent, int smallDisplayLimit, int smallDisplayExtent)
{
    // Widths up to 639 and heights up to 479 take the fixed extent; an 800 x 600 display gives 640
    // x 480, the product truncated toward zero.
    if (displayExtent <= smallDisplayLimit)
        return smallDisplayExtent;
    return static_cast<int>(displayExtent * 0.8);
}
}

wxSize DefaultFor(const wxSize& display)
{
    return wxSize(FourFifthsOr(display.x, 639, 512), FourFifthsOr(display.y, 479, 384));
}

wxString Format(const wxSize& size)
{
    return wxString::Format("%d,%d", size.x, size.y);
}

wxSize Parse(const wxString& text, const wxSize& display)
{
    int width = 0;
    int height = 0;
    // The stored form is plain ASCII digits; anything else reads as 0.
    std::sscanf(text.mb_str(wxConvISO8859_1).data(), "%d,%d", &width, &height);
    if (width < kMinWidth || height < kMinHeight)
        return DefaultFor(display);
    return wxSize(width, height);
}
}
