#ifndef UPDATER_TESTS_UPDATERPROCESS_H
#define UPDATER_TESTS_UPDATERPROCESS_H

#include <sys/types.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

// The real Updater started by a test as a user starts it: a copy of the built
// program in a program folder of its own, its window found on the display,
// its controls clicked with the real pointer, its end awaited. The settings
// come from the test's environment ($XDG_CONFIG_HOME).
class UpdaterProcess
{
public:
    enum Control
    {
        QuitButton,
        StartButton,
        UpdateAllCheck
    };

    // programDir ends with a separator; the program's error output goes to errorPath.
    UpdaterProcess(const wxString& programDir, const wxString& errorPath);
    // Kills the program if it still runs.
    ~UpdaterProcess();
    UpdaterProcess(const UpdaterProcess&) = delete;
    UpdaterProcess& operator=(const UpdaterProcess&) = delete;

    bool IsStarted() const { return m_pid > 0; }
    // Waits until the program's dialog is on the screen.
    bool WaitForWindow(int timeoutMs);
    bool HasWindow() const { return m_window != 0; }
    // One click (press and release) at the middle of the control; the pointer stays there.
    void Click(Control control);
    // Answers the program's message box of that title with Escape, and waits until it is gone.
    bool DismissMessageBox(const wxString& title, int timeoutMs);
    // Whether the program ended within timeoutMs; nothing is sent to it meanwhile.
    bool WaitForExit(int timeoutMs);
    // Ended by returning from main or exit() with status 0.
    bool ExitedCleanly() const;

private:
    // The program's top-level window of that title on the screen, or 0.
    unsigned long WindowOnScreen(const wxString& title) const;
    bool FindWindow();
    wxPoint ControlCentreOnScreen(Control control) const;

    pid_t m_pid;
    int m_status;
    bool m_exited;
    unsigned long m_window;
};

#endif
