#ifndef VANDELOR_OWNDISPLAY_H
#define VANDELOR_OWNDISPLAY_H

#include <string>
#include <sys/types.h>

// An X server of a test's own: Xvfb on the first free display number. Tests
// that drive the pointer, the keyboard, the focus or the clipboard each get
// one, so that they can run side by side. The server is sent SIGTERM when
// the process that started it ends, however it ends, and then cleans up.
class OwnDisplay
{
public:
    // Starts the server with a screen of the given size ("1600x1200x24");
    // tries again a few times, as a loaded machine now and then fails to
    // start one in time.
    explicit OwnDisplay(const char* screen);
    ~OwnDisplay();
    OwnDisplay(const OwnDisplay&) = delete;
    OwnDisplay& operator=(const OwnDisplay&) = delete;

    // ":N" for the display; empty where no server started.
    const std::string& Name() const { return m_name; }
    // Whether the server has ended; it is then no longer ours to end.
    bool HasExited();

private:
    bool Start(const char* screen);
    void End();

    pid_t m_server = -1;
    std::string m_name;
};

#endif
