#ifndef VANDELOR_MINIMUMLAYOUT_H
#define VANDELOR_MINIMUMLAYOUT_H

class wxWindow;

// Lays a window's sizer out no smaller than the sizer's minimum. A box sizer
// given less squeezes its last items to nothing, and the toolkit cannot draw
// a framed box of one pixel; a side pane made short by a small window is cut
// off at its lower edge instead, every control whole.
namespace MinimumLayout
{
// For a window's Layout override; returns whether it had a sizer to lay out.
bool Apply(wxWindow* window);
}

#endif
