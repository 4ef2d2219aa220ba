/*
 * Starts a copy of the built Updater as a child process with its output sent to a file, then
 * drives it through the X display. Its top-level window is found by matching the _NET_WM_PID
 * property, the map state and the title. A control's position comes from laying out an unshown
 * copy of the same dialog at the window's size, and the real pointer, buttons and keys are faked
 * through XTest functions looked up at run time. WaitForExit reaps the child without blocking and
 * records m_exited and m_status, and the destructor kills and reaps a child still running. Click
 * needs a successful WaitForWindow first, because it works from m_window.
 */
#include "UpdaterProcess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "UpdaterTestSupport.h"
#include "resource.h"

// Last: the X headers define names such as None and Bool as macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace
{
// Shared by the probe dialog and the window search, so both match the title the program shows.
const char* const kTitle = "Update Program";

// The dialog's layout as the program builds it, laid out at the size its
// window has on the screen: where each control lies in it.
class LayoutProbe : public UpdateDlg
{
public:
    // The dialog is built with no parent and never shown; only its sizer layout is read.
    explicit LayoutProbe(const wxSize& clientSize)
        : UpdateDlg(nullptr, wxID_ANY, kTitle, wxDefaultPosition, wxSize(600, 450),
                    wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER)
    {
        // The client size is set to the real window's size before Layout, so the sizers place each
        // control as they would on screen.
        SetClientSize(clientSize);
        Layout();
    }

    // The rectangle is in the dialog's client coordinates; a value not handled by the switch gives
    // an empty rectangle at the origin.
    wxRect RectOf(UpdaterProcess::Control control) const
    {
        switch (control)
        {
        case UpdaterProcess::QuitButton: return m_quitButton->GetRect();
        case UpdaterProcess::StartButton: return m_startButton->GetRect();
        case UpdaterProcess::UpdateAllCheck: return m_updateAllCheck->GetRect();
        }
        return wxRect();
    }
};

Display* TheDisplay()
{
    // Opened once from $DISPLAY on the first call and kept for the whole process; it is null when
    // no display opens, which WindowOnScreen checks.
    static Display* display = XOpenDisplay(nullptr);
    return display;
}

long PidOf(Display* display, Window window)
{
    // With only_if_exists set to True, no atom is created, and -1 is returned when no client ever
    // set the property.
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    if (pidAtom == None)
        return -1;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    // Xlib hands 32-bit property data back as an array of long, so the single value is read as a
    // long.
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data && count == 1 && format == 32)
        pid = *reinterpret_cast<long*>(data);
    // Data may be allocated even when the type or count does not match, so it is freed whenever it
    // is set.
    if (data)
        XFree(data);
    return pid;
}

bool IsOnScreen(Display* display, Window window)
{
    XWindowAttributes attributes;
    // IsViewable requires the window and all its ancestors to be mapped, so an unmapped or
    // withdrawn window counts as off screen.
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

bool HasTitle(Display* display, Window window, const wxString& title)
{
    char* name = nullptr;
    // WM_NAME is decoded as UTF-8 and must equal the title exactly.
    const bool same = XFetchName(display, window, &name) && name && wxString::FromUTF8(name) == title;
    if (name)
        XFree(name);
    return same;
}
}

UpdaterProcess::UpdaterProcess(const wxString& programDir, const wxString& errorPath)
    : m_pid(-1), m_status(0), m_exited(false), m_window(0)
{
    const wxString program = programDir + "Updater";
    // If the copy fails, m_pid stays -1, so IsStarted is false and WaitForExit and the destructor
    // do nothing.
    if (!wxCopyFile(VANDELOR_BIN_DIR "/Updater", program))
        return;
    updatertest::MakeExecutable(program);
    // The paths are converted before fork, so the child only calls open, dup2, execl and _exit.
    const std::string path(program.fn_str());
    const std::string errors(errorPath.fn_str());
    m_pid = fork();
    if (m_pid == 0)
    {
        // Standard output and standard error both go to errorPath, which is emptied on each start.
        const int out = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
        execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
        // Reached only when execl fails; _exit skips the exit handlers copied from the parent.
        _exit(127);
    }
}

UpdaterProcess::~UpdaterProcess()
{
    // A child never started, or already reaped by WaitForExit, is left alone.
    if (m_pid <= 0 || m_exited)
        return;
    // SIGKILL cannot be caught, and the blocking waitpid that follows reaps the child so no zombie
    // remains.
    kill(m_pid, SIGKILL);
    waitpid(m_pid, &m_status, 0);
}

unsigned long UpdaterProcess::WindowOnScreen(const wxString& title) const
{
    Display* display = TheDisplay();
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    // Only direct children of the root are searched, and 0 is returned when there is no display.
    if (!display || !XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return 0;
    // The loop stops at the first window that matches pid, visibility and title.
    for (unsigned int i = 0; i < count && !found; ++i)
        if (PidOf(display, children[i]) == m_pid && IsOnScreen(display, children[i]) &&
            HasTitle(display, children[i], title))
            found = children[i];
    if (children)
        XFree(children);
    return found;
}

bool UpdaterProcess::FindWindow()
{
    m_window = WindowOnScreen(kTitle);
    return m_window != 0;
}

bool UpdaterProcess::WaitForWindow(int timeoutMs)
{
    // WaitForExit(0) checks the child once per poll; an early exit ends the wait but gives false,
    // because m_window stays 0.
    return updatertest::WaitUntil([&] { return FindWindow() || WaitForExit(0); }, timeoutMs) && m_window;
}


namespace
{
// The X test extension, as the toolkit's action simulator uses it; the
// simulator itself looks for a window of this process under the pointer first.
using FakeMotion = int (*)(Display*, int, int, int, unsigned long);
using FakeButton = int (*)(Display*, unsigned, int, unsigned long);
using FakeKey = int (*)(Display*, unsigned, int, unsigned long);

template <class Function>
Function TestExtension(const char* name)
{
    // RTLD_DEFAULT searches the libraries already loaded, so the result is null unless the XTest
    // library is present in the process.
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

void MovePointer(Display* display, const wxPoint& to)
{
    const auto fakeMotion = TestExtension<FakeMotion>("XTestFakeMotionEvent");
    ASSERT_TRUE(fakeMotion) << "the display offers no test extension";
    // Absolute motion on the default screen, with delay 0.
    fakeMotion(display, DefaultScreen(display), to.x, to.y, 0);
}

wxRect RectOnScreen(Display* display, Window window)
{
    XWindowAttributes attributes;
    Window child = 0;
    int x = 0;
    int y = 0;
    XGetWindowAttributes(display, window, &attributes);
    // The window's origin is translated into root coordinates, and its size comes from the
    // attributes.
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return wxRect(x, y, attributes.width, attributes.height);
}

wxPoint Centre(const wxRect& rect)
{
    // Integer halving rounds down, for example (10, 20, 101, 50) gives (60, 45).
    return wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2);
}
}

wxPoint UpdaterProcess::ControlCentreOnScreen(Control control) const
{
    const wxRect window = RectOnScreen(TheDisplay(), m_window);
    const LayoutProbe probe(window.GetSize());
    // The window's screen origin plus the control's centre in the probe's client coordinates.
    return window.GetPosition() + Centre(probe.RectOf(control));
}

void UpdaterProcess::Click(Control control)
{
    const auto fakeButton = TestExtension<FakeButton>("XTestFakeButtonEvent");
    ASSERT_TRUE(fakeButton) << "the display offers no test extension";
    Display* display = TheDisplay();
    // The pointer moves first, so the press lands on the control.
    MovePointer(display, ControlCentreOnScreen(control));
    fakeButton(display, Button1, True, 0);
    fakeButton(display, Button1, False, 0);
    // XSync flushes the fake events and waits until the server has handled them, so the click has
    // happened when Click returns.
    XSync(display, False);
}

// Without a window manager the keyboard goes to the window under the pointer.
bool UpdaterProcess::DismissMessageBox(const wxString& title, int timeoutMs)
{
    const auto fakeKey = TestExtension<FakeKey>("XTestFakeKeyEvent");
    Display* display = TheDisplay();
    Window box = 0;
    // box is assigned inside the condition so the found window is kept; false is returned without
    // XTest or when no box appears in time.
    if (!fakeKey || !updatertest::WaitUntil([&] { return (box = WindowOnScreen(title)) != 0; }, timeoutMs))
        return false;
    // The pointer is put over the box so that Escape reaches it.
    MovePointer(display, Centre(RectOnScreen(display, box)));
    const unsigned escape = XKeysymToKeycode(display, XK_Escape);
    fakeKey(display, escape, True, 0);
    fakeKey(display, escape, False, 0);
    XSync(display, False);
    // Each of the two waits gets its own timeoutMs, so the call can take up to twice that.
    return updatertest::WaitUntil([&] { return WindowOnScreen(title) == 0; }, timeoutMs);
}

bool UpdaterProcess::WaitForExit(int timeoutMs)
{
    if (m_pid <= 0)
        return false;
    return updatertest::WaitUntil(
        [&] { return m_exited || (m_exited = waitpid(m_pid, &m_status, WNOHANG) == m_pid); }, timeoutMs);
}

bool UpdaterProcess::ExitedCleanly() const
{
    // A child killed by a signal, exiting with a non-zero status, or not yet reaped does not
    // count.
    return m_exited && WIFEXITED(m_status) && WEXITSTATUS(m_status) == 0;
}
