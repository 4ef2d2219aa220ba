/*
 * Sends one wheel notch as an XTest button press followed by a release. The Xlib and XTest
 * functions are found by name in the libraries already loaded, and the display connection is
 * opened once and then kept for the rest of the process.
 */
#include "WheelInput.h"

#include <dlfcn.h>

namespace testsupport
{
bool TurnWheel(Wheel notch)
{
    // Looked up at run time: the toolkit has loaded the X libraries already.
    using OpenDisplay = void* (*)(const char*);
    using FakeButton = int (*)(void*, unsigned, int, unsigned long);
    using Flush = int (*)(void*);
    const auto openDisplay = reinterpret_cast<OpenDisplay>(dlsym(RTLD_DEFAULT, "XOpenDisplay"));
    const auto fakeButton = reinterpret_cast<FakeButton>(dlsym(RTLD_DEFAULT, "XTestFakeButtonEvent"));
    const auto flush = reinterpret_cast<Flush>(dlsym(RTLD_DEFAULT, "XFlush"));
    if (!openDisplay || !fakeButton || !flush)
        return false;
    // Opened only on the first call and never closed; if that first open fails, every later call
    // also returns false.
    static void* display = openDisplay(nullptr);
    if (!display)
        return false;
    // The enumerators are the X button numbers of the wheel, so Wheel::Down presses and releases
    // button 5.
    const unsigned button = static_cast<unsigned>(notch);
    fakeButton(display, button, 1, 0);
    fakeButton(display, button, 0, 0);
    flush(display);
    return true;
}
}
