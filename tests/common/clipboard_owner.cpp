// Takes the display's clipboard as another program does. Without an argument
// it then answers nobody who asks for it, as a hung program would; with one,
// it hands that text to everyone who asks for plain text. A second argument
// names the selection to take instead of CLIPBOARD (PRIMARY: the text a user
// selected, which a middle click pastes). Prints "owner" once it owns the
// selection and ends when its standard input closes.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <unistd.h>

namespace
{
struct Atoms
{
    explicit Atoms(Display* display)
        : targets(XInternAtom(display, "TARGETS", False)),
          utf8(XInternAtom(display, "UTF8_STRING", False)),
          text(XInternAtom(display, "TEXT", False)),
          plain(XInternAtom(display, "text/plain;charset=utf-8", False))
    {
    }
    Atom targets;
    Atom utf8;
    Atom text;
    Atom plain;
};

// Answers one request: the list of forms, or the text in a plain-text form.
void Answer(Display* display, const XSelectionRequestEvent& request, const Atoms& atoms, const char* text)
{
    XSelectionEvent reply{};
    reply.type = SelectionNotify;
    reply.requestor = request.requestor;
    reply.selection = request.selection;
    reply.target = request.target;
    reply.time = request.time;
    reply.property = request.property != None ? request.property : request.target;
    if (request.target == atoms.targets)
    {
        const Atom offered[] = {atoms.targets, atoms.utf8, XA_STRING, atoms.text, atoms.plain};
        XChangeProperty(display, request.requestor, reply.property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(offered), sizeof offered / sizeof offered[0]);
    }
    else if (request.target == atoms.utf8 || request.target == XA_STRING || request.target == atoms.text ||
             request.target == atoms.plain)
    {
        const Atom type = request.target == XA_STRING ? XA_STRING : atoms.utf8;
        XChangeProperty(display, request.requestor, reply.property, type, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(text), static_cast<int>(std::strlen(text)));
    }
    else
        reply.property = None;
    XSendEvent(display, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&reply));
    XFlush(display);
}

// Serves requests until standard input closes.
void Serve(Display* display, const char* text)
{
    const Atoms atoms(display);
    pollfd watched[] = {{ConnectionNumber(display), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
    for (;;)
    {
        while (XPending(display) > 0)
        {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == SelectionRequest)
                Answer(display, event.xselectionrequest, atoms, text);
        }
        if (poll(watched, 2, -1) < 0)
            return;
        char byte;
        if (watched[1].revents != 0 && read(STDIN_FILENO, &byte, 1) <= 0)
            return;
    }
}
}

int main(int argc, char** argv)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 2;
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    const Atom clipboard = XInternAtom(display, argc > 2 ? argv[2] : "CLIPBOARD", False);
    XSetSelectionOwner(display, clipboard, window, CurrentTime);
    if (XGetSelectionOwner(display, clipboard) != window)
        return 3;
    std::puts("owner");
    std::fflush(stdout);
    if (argc > 1)
        Serve(display, argv[1]);
    else
    {
        // Never reads the display again: requests for the clipboard stay unanswered.
        char byte;
        while (read(STDIN_FILENO, &byte, 1) > 0)
        {
        }
    }
    XCloseDisplay(display);
    return 0;
}
