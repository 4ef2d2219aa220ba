#ifndef VANDELOR_FILECHOOSERTYPING_H
#define VANDELOR_FILECHOOSERTYPING_H

#include <memory>
#include <wx/arrstr.h>
#include <wx/string.h>

class wxDialog;

// Answers the next file dialog through the toolkit's own chooser, as a user
// who types a whole path: once the chooser has the keyboard, Ctrl+L opens its
// location field, the path is typed over what the field holds and Enter
// confirms it. When the toolkit then asks whether to replace an existing
// file, the answer is Replace. Message boxes that follow are answered OK and
// kept, or left to a MessageBoxKeys made after this object, which answers
// them with a key. Works while the object lives. The keys go to the one display, so
// tests using it belong to a suite named ...InputTest.
class FileChooserTyping
{
public:
    explicit FileChooserTyping(const wxString& typedPath);
    // Presses Enter on the name the chooser offers, as a user who takes it.
    FileChooserTyping();
    ~FileChooserTyping();

    // The chooser came up, took the path and closed.
    bool Answered() const;
    // The name the chooser offered when Enter was pressed on it.
    wxString OfferedName() const;
    // The folder the chooser showed, as it reports it once closed.
    wxString ShownFolder() const;
    // The toolkit asked before replacing a file.
    bool AskedToReplace() const;
    // The texts of the message boxes answered after the chooser.
    const wxArrayString& Messages() const;
    // Their captions, in the same order.
    const wxArrayString& Captions() const;

    // For the test main's catch-all hook: this dialog is to be shown for real.
    static bool IsAnswering(const wxDialog* dialog);

private:
    class Driver;
    std::unique_ptr<Driver> m_driver;
};

#endif
