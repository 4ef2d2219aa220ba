#ifndef VANDELOR_PRINTTOFILEPROPOSAL_H
#define VANDELOR_PRINTTOFILEPROPOSAL_H

#include <memory>
#include <wx/string.h>

class wxDialog;

// Lets the next print dialog come up for real and reads what it proposes for
// printing to a file, as a user sees it: a click on the toolkit's "Print to
// File" printer, the file the dialog then offers, and a click on Cancel. The
// dialog is never told to print. Works while the object lives; the clicks go
// to the one display, so tests using it belong to a suite named ...InputTest.
class PrintToFileProposal
{
public:
    PrintToFileProposal();
    ~PrintToFileProposal();

    // The dialog came up, offered a file and was cancelled.
    bool Done() const;
    // The path of the file it offered.
    wxString ProposedFile() const;

    // For the test main's catch-all hook: this dialog is to be shown for real.
    static bool IsAnswering(const wxDialog* dialog);

private:
    class Driver;
    std::unique_ptr<Driver> m_driver;
};

#endif
