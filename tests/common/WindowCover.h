// Whether another window of the display lies over a window: a test that
// reads a window back from the screen shares the display with tests running
// beside it, whose windows can cover it at any time.
#ifndef VANDELOR_WINDOWCOVER_H
#define VANDELOR_WINDOWCOVER_H

class wxWindow;

class WindowCover
{
public:
    // True when a window stacked above window's top-level window overlaps it.
    static bool IsCovered(wxWindow* window);
};

#endif
