#include "DisplayStart.h"

#include <chrono>
#include <cstdio>
#include <dlfcn.h>
#include <thread>

namespace
{
// GTK is loaded through wx; its headers are not installed, so look it up.
using InitCheck = int (*)(int*, char***);
using DisableSetlocale = void (*)();

constexpr int kTries = 6;
}

bool testsupport::OpenDisplayWithRetries(int& argc, char**& argv)
{
    const auto initCheck = reinterpret_cast<InitCheck>(dlsym(RTLD_DEFAULT, "gtk_init_check"));
    const auto disableSetlocale =
        reinterpret_cast<DisableSetlocale>(dlsym(RTLD_DEFAULT, "gtk_disable_setlocale"));
    if (!initCheck || !disableSetlocale)
        return true; // not GTK: leave the start to wx
    // The test main has chosen the C library locale; GTK must keep it.
    disableSetlocale();
    for (int attempt = 1; attempt <= kTries; ++attempt)
    {
        if (initCheck(&argc, &argv))
            return true;
        fprintf(stderr, "cannot open the display (try %d of %d)\n", attempt, kTries);
        std::this_thread::sleep_for(std::chrono::milliseconds(250 * attempt));
    }
    return false;
}
