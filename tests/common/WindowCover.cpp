/*
 * Decides whether a window is covered by walking the root window's children, which Xlib lists in
 * stacking order, and finds the X id of the window's top-level through GDK functions looked up by
 * name. X errors raised while windows are queried are caught by ErrorTrap, which pushes a GDK
 * error trap on construction and pops it, ignoring errors, on destruction. When a lookup fails or
 * no trap can be set, IsCovered answers false. Only viewable windows stacked above ours whose
 * boxes overlap it count.
 */
#include "WindowCover.h"

#include <dlfcn.h>

#include <X11/Xlib.h>

#include <wx/toplevel.h>

namespace
{
// GDK is loaded through wx; its headers are not installed.
template <class Function>
Function Find(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

struct Box
{
    int x, y, width, height;
    bool Overlaps(const Box& other) const
    {
        // The inequalities are strict, so boxes that only touch do not overlap: a box at x 0 with
        // width 10 and one at x 10 give 10 < 10, which is false.
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
               other.y < y + height;
    }
};

// Keeps an X error from a window that has gone from ending the process.
class ErrorTrap
{
public:
    ErrorTrap()
        : m_display(Find<void* (*)()>("gdk_display_get_default")),
          m_push(Find<void (*)(void*)>("gdk_x11_display_error_trap_push")),
          m_pop(Find<void (*)(void*)>("gdk_x11_display_error_trap_pop_ignored")),
          m_gdkDisplay(m_display && m_push && m_pop ? m_display() : nullptr)
    {
        if (m_gdkDisplay)
            m_push(m_gdkDisplay);
    }
    ~ErrorTrap()
    {
        if (m_gdkDisplay)
            m_pop(m_gdkDisplay);
    }
    bool IsSet() const { return m_gdkDisplay != nullptr; }

private:
    void* (*m_display)();
    void (*m_push)(void*);
    void (*m_pop)(void*);
    void* m_gdkDisplay;
};

bool Viewable(Display* display, Window window, Box& box)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return false;
    // x and y are relative to the parent, here the root, and the border is added on both sides, so
    // a 100-wide window with border 1 gives width 102.
    box = Box{attributes.x, attributes.y, attributes.width + 2 * attributes.border_width,
              attributes.height + 2 * attributes.border_width};
    return true;
}
}

bool WindowCover::IsCovered(wxWindow* window)
{
    // Each static lookup runs only on the first call and is reused after that.
    static const auto gdkWindowOf = Find<void* (*)(void*)>("gtk_widget_get_window");
    static const auto xidOf = Find<unsigned long (*)(void*)>("gdk_x11_window_get_xid");
    static const auto defaultDisplay = Find<Display* (*)()>("gdk_x11_get_default_xdisplay");
    wxWindow* top = wxGetTopLevelParent(window);
    if (!gdkWindowOf || !xidOf || !defaultDisplay || !top)
        return false;
    void* gdkWindow = gdkWindowOf(top->GetHandle());
    Display* display = defaultDisplay();
    if (!gdkWindow || !display)
        return false;
    const Window ours = xidOf(gdkWindow);
    // Windows of other processes come and go while they are asked about.
    const ErrorTrap trap;
    if (!trap.IsSet())
        return false;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return false;
    // The children come bottom first: what follows ours lies above it.
    bool above = false;
    bool covered = false;
    Box ourBox{0, 0, 0, 0};
    for (unsigned i = 0; i < count && !covered; ++i)
    {
        Box box{0, 0, 0, 0};
        // Windows are counted as above only from the point where ours appears, and only if ours is
        // itself viewable. If ours is not a direct child of the root, for example because a window
        // manager reparented it, the answer stays false.
        if (children[i] == ours)
            above = Viewable(display, ours, ourBox);
        else if (above && Viewable(display, children[i], box))
            covered = box.Overlaps(ourBox);
    }
    // The list from XQueryTree is freed on every path after a successful query, including when the
    // loop stopped early.
    if (children)
        XFree(children);
    return covered;
}
