// Where the chart's scroll area goes for a turn of the mouse wheel or a key,
// in pixels of the scrolled control; free of windows and events, so the
// steps can be checked exactly.
#ifndef QMCHART_SCROLLGEOMETRY_H
#define QMCHART_SCROLLGEOMETRY_H

#include <optional>

#include <wx/gdicmn.h>

namespace chartgeo
{
// The part of the chart the control shows: its top left corner in the whole
// chart, the size shown and the size of the whole chart.
struct ScrollView
{
    wxPoint start;
    wxSize shown;
    wxSize whole;
};

// One turn of the wheel: the rotation and the rotation of one notch as the
// toolkit reports them, the lines a notch stands for, which wheel turned and
// whether Shift was held.
struct WheelTurn
{
    int rotation = 0;
    int delta = 120;
    int linesPerAction = 3;
    bool horizontalWheel = false;
    bool shift = false;
};

// The farthest the view can start: the whole chart less the part shown.
wxPoint LastScrollStart(const ScrollView& view);

// Pixels of one line along an axis: a twentieth of the part shown, at least one.
int ScrollLine(int shownExtent);

// The start after a wheel turn. The vertical wheel scrolls down and up, or
// sideways when the whole chart is shown in height, as the chart is a time
// line that mostly runs off to the right; the horizontal wheel and Shift
// scroll sideways. Down and right are negative and positive rotations.
wxPoint WheelScrollStart(const ScrollView& view, const WheelTurn& turn);

// The start after a key: the arrows scroll a line, Page Up and Page Down a
// page along the time line, Home and End to its start and end (with Ctrl to
// the top and bottom too). Other keys do not scroll.
std::optional<wxPoint> KeyScrollStart(const ScrollView& view, int keyCode, bool control);
}

#endif
