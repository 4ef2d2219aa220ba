/*
 * Computes where the scroll view starts after a wheel turn or a key press. Every move goes through
 * MovedBy, which adds the step in long long and clamps each coordinate to 0..LastScrollStart. A
 * start left beyond a chart that has since shrunk is therefore pulled back even by a zero step. A
 * line is a twentieth of the part shown.
 */
#include "ScrollGeometry.h"

#include <algorithm>
#include <cmath>

#include <wx/defs.h>

namespace chartgeo
{
namespace
{
// The sum is clamped in long long before narrowing, so a huge step cannot overflow int.
int ClampedCoordinate(long long value, int last)
{
    return static_cast<int>(std::clamp<long long>(value, 0, last));
}

wxPoint MovedBy(const ScrollView& view, long long dx, long long dy)
{
    const wxPoint last = LastScrollStart(view);
    return wxPoint(ClampedCoordinate(view.start.x + dx, last.x), ClampedCoordinate(view.start.y + dy, last.y));
}

// A step in pixels, held far beyond any chart so it stays a number.
long long Pixels(double step)
{
    // Clamping keeps llround away from values too large for long long.
    return std::llround(std::clamp(step, -1e12, 1e12));
}
}

wxPoint LastScrollStart(const ScrollView& view)
{
    return wxPoint(std::max(0, view.whole.x - view.shown.x), std::max(0, view.whole.y - view.shown.y));
}

int ScrollLine(int shownExtent)
{
    return std::max(1, shownExtent / 20);
}

wxPoint WheelScrollStart(const ScrollView& view, const WheelTurn& turn)
{
    // A zero or negative notch size would divide by zero or flip the direction. Such a turn, or no
    // rotation, just clamps the current start.
    if (turn.delta <= 0 || turn.rotation == 0)
        return MovedBy(view, 0, 0);
    const double notches = static_cast<double>(turn.rotation) / turn.delta;
    // A chart with nothing to scroll vertically (last start y is 0) takes the vertical wheel
    // sideways.
    const bool sideways = turn.horizontalWheel || turn.shift || LastScrollStart(view).y == 0;
    if (sideways)
    {
        // The vertical wheel turned down (negative) goes right, like the horizontal one turned right.
        const double towardsEnd = turn.horizontalWheel ? notches : -notches;
        // Example: rotation -120 with delta 120 is -1 notch, so towardsEnd is 1. With 3 lines per
        // notch and 400 pixels shown (a 20-pixel line), the view moves 60 pixels right.
        return MovedBy(view, Pixels(towardsEnd * turn.linesPerAction * ScrollLine(view.shown.x)), 0);
    }
    // A negative rotation (down) gives a positive step, moving the view down the chart.
    return MovedBy(view, 0, Pixels(-notches * turn.linesPerAction * ScrollLine(view.shown.y)));
}

std::optional<wxPoint> KeyScrollStart(const ScrollView& view, int keyCode, bool control)
{
    const int lineX = ScrollLine(view.shown.x);
    const int lineY = ScrollLine(view.shown.y);
    const wxPoint last = LastScrollStart(view);
    switch (keyCode)
    {
    case WXK_LEFT:
        return MovedBy(view, -lineX, 0);
    case WXK_RIGHT:
        return MovedBy(view, lineX, 0);
    case WXK_UP:
        return MovedBy(view, 0, -lineY);
    case WXK_DOWN:
        return MovedBy(view, 0, lineY);
    case WXK_PAGEUP:
        // A page is the shown width less one line, at least 1, so a line stays in view: 400 pixels
        // shown step 380.
        return MovedBy(view, -std::max(1, view.shown.x - lineX), 0);
    case WXK_PAGEDOWN:
        return MovedBy(view, std::max(1, view.shown.x - lineX), 0);
    case WXK_HOME:
        // Without Ctrl, Home and End keep the vertical position, clamped to the current range.
        return wxPoint(0, control ? 0 : MovedBy(view, 0, 0).y);
    case WXK_END:
        return wxPoint(last.x, control ? last.y : MovedBy(view, 0, 0).y);
    default:
        return std::nullopt;
    }
}
}
