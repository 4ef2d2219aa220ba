#ifndef VANDELOR_EXPECTFILEDIALOG_H
#define VANDELOR_EXPECTFILEDIALOG_H

#include <wx/filedlg.h>
#include <wx/testing.h>

// Answers a file dialog inside wxTEST_DIALOG without showing it. Unlike
// wxExpectModal<wxFileDialog>, it waits until the toolkit's chooser holds the
// path, so the dialog reports it through GetPath() as after a real answer.
// The toolkit can only hold a path in a folder that exists (and, for an open
// dialog, a file that exists); any other path fails the test.
class ExpectFileDialog : public wxExpectModalBase<wxFileDialog, ExpectFileDialog>
{
public:
    explicit ExpectFileDialog(const wxString& path, int answer = wxID_OK);

    // Puts the path into the dialog and waits until the chooser holds it;
    // false when it cannot.
    static bool Hold(wxFileDialog* dialog, const wxString& path);

protected:
    int OnInvoked(wxFileDialog* dialog) const override;

private:
    wxString m_path;
    int m_answer;
};

#endif
