#ifndef VANDELOR_MESSAGEBOXKEYS_H
#define VANDELOR_MESSAGEBOXKEYS_H

#include <memory>
#include <vector>
#include <wx/gdicmn.h>
#include <wx/string.h>

class wxDialog;

// Answers the next message box through the toolkit's own dialog, as a user
// who presses a key once it is on screen (Alt+N for No, Alt+Y for Yes).
// Works while the object lives; of several living at once, the one made
// first answers the first box, the next one the box after it. The keys go
// to the one display, so tests using it belong to a suite named ...InputTest.
class MessageBoxKeys
{
public:
    // The box as it stood on screen when the key was pressed.
    struct Shape
    {
        // From the call that shows it until it was on screen; -1 if it never was.
        long shownAfterMs = -1;
        wxSize size;
        // In the box's own coordinates.
        std::vector<wxRect> buttons;
    };

    MessageBoxKeys(int key, int modifiers);
    ~MessageBoxKeys();

    // The box came up, took the key and closed.
    bool Answered() const;
    const wxString& Message() const;
    const Shape& ShownShape() const;

    // For the test main's catch-all hook: this dialog is to be shown for real.
    static bool IsAnswering(const wxDialog* dialog);

private:
    class Driver;
    std::unique_ptr<Driver> m_driver;
};

#endif
