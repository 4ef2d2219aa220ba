// Runs a program on a display of its own with a window manager, as a user's
// desktop has one:
//   with_window_manager PROGRAM [ARGUMENTS...]
// starts Xvfb on a free display number, openbox on it, waits until openbox
// manages the screen, runs the program with DISPLAY naming that display and
// ends with the program's exit status. Openbox and Xvfb are ended by their
// process ids. The tests share one display otherwise; a window manager there
// would change how every other test's windows are placed and focused.
// A program only listing its tests (--gtest_list_tests) needs no display.
#include "OwnDisplay.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
constexpr int kTries = 4;
constexpr int kStartMs = 10000;
constexpr char kScreen[] = "1280x1024x24";

using Clock = std::chrono::steady_clock;

int MsLeft(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Starts a program that dies with this one, its output thrown away unless
// it is the program under test. Returns its process id, or -1.
pid_t Spawn(const std::vector<std::string>& command, bool quiet)
{
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (quiet)
    {
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
    }
    std::vector<char*> argv;
    for (const std::string& part : command)
        argv.push_back(const_cast<char*>(part.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    fprintf(stderr, "with_window_manager: cannot start %s: %s\n", argv[0], strerror(errno));
    _exit(127);
}

void End(pid_t& pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    pid = -1;
}

// Reaps a program that has ended; its id is then no longer ours to end.
bool HasExited(pid_t& pid)
{
    if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == pid)
        pid = -1;
    return pid <= 0;
}

int IgnoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

Window WindowProperty(Display* display, Window window, Atom property)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    Window value = None;
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_WINDOW, &type, &format, &count, &after,
                           &data) == Success &&
        data && format == 32 && count == 1)
        value = *reinterpret_cast<Window*>(data);
    if (data)
        XFree(data);
    return value;
}

bool HasProperty(Display* display, Window window, Atom property)
{
    int count = 0;
    Atom* properties = XListProperties(display, window, &count);
    const bool has = properties && std::find(properties, properties + count, property) != properties + count;
    if (properties)
        XFree(properties);
    return has;
}

// A window manager that follows the desktop conventions names a window of
// its own on the root window, that window names itself, and the root window
// lists what the manager supports (the toolkit asks it before a first show).
bool ManagerOwnsScreen(Display* display)
{
    const Window root = DefaultRootWindow(display);
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    const Window named = WindowProperty(display, root, check);
    return named != None && WindowProperty(display, named, check) == named &&
           HasProperty(display, root, XInternAtom(display, "_NET_SUPPORTED", False));
}

bool WaitForManager(Display* display, pid_t& manager)
{
    XSelectInput(display, DefaultRootWindow(display), PropertyChangeMask);
    const auto deadline = Clock::now() + std::chrono::milliseconds(kStartMs);
    while (!ManagerOwnsScreen(display))
    {
        if (HasExited(manager) || MsLeft(deadline) == 0)
            return false;
        pollfd ready{ConnectionNumber(display), POLLIN, 0};
        poll(&ready, 1, std::min(MsLeft(deadline), 100));
        while (XPending(display))
        {
            XEvent event;
            XNextEvent(display, &event);
        }
    }
    return true;
}

Display* Connect(OwnDisplay& server)
{
    for (int attempt = 1; attempt <= kTries && !server.HasExited(); ++attempt)
    {
        if (Display* display = XOpenDisplay(server.Name().c_str()))
            return display;
        std::this_thread::sleep_for(std::chrono::milliseconds(100 * attempt));
    }
    return nullptr;
}

struct Desktop
{
    std::unique_ptr<OwnDisplay> server;
    pid_t manager = -1;
    Display* display = nullptr;

    ~Desktop()
    {
        if (display)
            XCloseDisplay(display);
        End(manager);
    }
};

// Xvfb and openbox, tried again a few times: a loaded machine now and then
// fails to start either in time.
bool StartDesktop(Desktop& desktop)
{
    for (int attempt = 1; attempt <= kTries; ++attempt)
    {
        desktop.server = std::make_unique<OwnDisplay>(kScreen);
        if (!desktop.server->Name().empty())
            desktop.display = Connect(*desktop.server);
        if (desktop.display)
        {
            setenv("DISPLAY", desktop.server->Name().c_str(), 1);
            desktop.manager = Spawn({"openbox", "--sm-disable", "--config-file", "/etc/xdg/openbox/rc.xml"}, true);
            if (desktop.manager > 0 && WaitForManager(desktop.display, desktop.manager))
                return true;
            XCloseDisplay(desktop.display);
            desktop.display = nullptr;
        }
        fprintf(stderr, "with_window_manager: no display with a window manager (try %d of %d)\n", attempt, kTries);
        End(desktop.manager);
        desktop.server.reset();
    }
    return false;
}

int ExitStatus(int status)
{
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : 1;
}
}

int main(int argc, char** argv)
{
    if (argc < 2)
    {
        fprintf(stderr, "usage: with_window_manager PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    std::vector<std::string> command(argv + 1, argv + argc);
    for (const std::string& argument : command)
        if (argument == "--gtest_list_tests")
        {
            execv(argv[1], argv + 1);
            return 127;
        }

    XSetErrorHandler(IgnoreErrors);
    Desktop desktop;
    if (!StartDesktop(desktop))
        return 2;
    pid_t program = Spawn(command, false);
    int status = 0;
    if (program <= 0 || waitpid(program, &status, 0) != program)
        return 1;
    return ExitStatus(status);
}
