#ifndef VANDELOR_TESTS_HELPWINDOWEXPECTATION_H
#define VANDELOR_TESTS_HELPWINDOWEXPECTATION_H

#include "HelpDialog.h"

#include <wx/testing.h>

// What a help window held when it was shown modally.
struct ShownHelp
{
    wxString text;
    wxString file;
    wxString title;
    wxSize size;
    int fontSize = 0;
};

// Expects a help window to be shown modally, notes what it shows and closes it.
class ExpectHelpWindow : public wxExpectModalBase<CHelpDialog, ExpectHelpWindow>
{
public:
    explicit ExpectHelpWindow(ShownHelp* shown) : m_shown(shown) {}

protected:
    int OnInvoked(CHelpDialog* dialog) const override
    {
        m_shown->text = dialog->m_text;
        m_shown->file = dialog->m_currentFile;
        m_shown->title = dialog->GetTitle();
        m_shown->size = dialog->GetSize();
        m_shown->fontSize = dialog->m_fontSize;
        return wxID_OK;
    }

private:
    ShownHelp* m_shown;
};

#endif
