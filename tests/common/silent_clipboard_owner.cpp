// Takes the display's clipboard and then answers nobody who asks for it, as a
// hung program would. Prints "owner" once it owns the clipboard and ends when
// its standard input closes.
#include <X11/Xlib.h>
#include <cstdio>
#include <unistd.h>

int main()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 2;
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
    XSetSelectionOwner(display, clipboard, window, CurrentTime);
    if (XGetSelectionOwner(display, clipboard) != window)
        return 3;
    std::puts("owner");
    std::fflush(stdout);
    // Never reads the display again: requests for the clipboard stay unanswered.
    char byte;
    while (read(STDIN_FILENO, &byte, 1) > 0)
    {
    }
    XCloseDisplay(display);
    return 0;
}
