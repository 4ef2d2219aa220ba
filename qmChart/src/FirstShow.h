#ifndef QMCHART_FIRSTSHOW_H
#define QMCHART_FIRSTSHOW_H

#include "ChartExport.h"

class wxTopLevelWindow;

// Shows a top-level window at its own size the first time. Under a window
// manager wxGTK creates a window whose window-frame size it does not know yet
// at a stand-in size of 2x1 pixels and shows it once the manager has told
// the frame size. Openbox reports the stand-in size back first, and GTK takes
// it for the window's size: it lays the window out at 2x1 (the menu bar
// cannot be squeezed so far, which GTK reports on standard error) and leaves
// it at the screen's top left corner; a frame asked for less than its
// minimum stays at the minimum. A window given its size here is created at
// that size, and the manager's report of it changes nothing.
class QMCHART_API FirstShow
{
public:
    static void Show(wxTopLevelWindow* window);
};

#endif
