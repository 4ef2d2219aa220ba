#include "FirstShow.h"

#include <wx/toplevel.h>

#ifdef __WXGTK__
#include <dlfcn.h>

namespace
{
// wx links GTK but installs no GTK headers: the few calls are looked up by name.
struct Allocation
{
    int x;
    int y;
    int width;
    int height;
};

using IsRealized = int (*)(void*);
using GetAllocation = void (*)(void*, Allocation*);
using SetAllocation = void (*)(void*, const Allocation*);
using GetWindowSize = void (*)(void*, int*, int*);

template <class Function>
Function Find(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

// GTK's own realize lays a window it never allocated out at the size it is
// to have; wxGTK avoids that by making the allocation 2x1 first. A window
// given its size here is realized at that size and keeps it.
void AllocateOwnSize(void* widget)
{
    const auto isRealized = Find<IsRealized>("gtk_widget_get_realized");
    const auto getAllocation = Find<GetAllocation>("gtk_widget_get_allocation");
    const auto setAllocation = Find<SetAllocation>("gtk_widget_set_allocation");
    const auto getWindowSize = Find<GetWindowSize>("gtk_window_get_size");
    if (!widget || !isRealized || !getAllocation || !setAllocation || !getWindowSize || isRealized(widget))
        return;
    Allocation allocation{};
    getAllocation(widget, &allocation);
    // Anything but the toolkit's mark for "never allocated" is left alone.
    if (allocation.x != -1 || allocation.y != -1 || allocation.width != 1 || allocation.height != 1)
        return;
    Allocation own{0, 0, 0, 0};
    // Of a window not yet on screen: the size it asks the window manager for.
    getWindowSize(widget, &own.width, &own.height);
    if (own.width > 0 && own.height > 0)
        setAllocation(widget, &own);
}
}
#endif

void FirstShow::Show(wxTopLevelWindow* window)
{
#ifdef __WXGTK__
    if (!window->IsShown())
        AllocateOwnSize(window->GetHandle());
#endif
    window->Show(true);
}
