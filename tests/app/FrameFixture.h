#ifndef VANDELOR_FRAMEFIXTURE_H
#define VANDELOR_FRAMEFIXTURE_H

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "vandelorFrame.h"

#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

class CProject;

// The main frame as start-up builds it, in English, with one recent entry
// whose file does not exist (so the start leaves the project empty).
class MainFrame : public ::testing::Test
{
protected:
    void SetUp() override;

    wxMenuItem* Item(int id) const { return m_frame->GetMenuBar()->FindItem(id); }
    // A menu command as the menu or a tool sends it.
    void Command(int id);
    // Whether the item is enabled once the menus asked their update handlers.
    bool IsEnabled(int id);
    bool IsChecked(int id);
    // A project file with the given title and values (one a day from 2024-01-01).
    wxString WriteProject(const wxString& name, const wxString& title, int values,
                          int trendVal = 100, int trendLen = 25, int trendKind = 1);

    // Reads a project file as the model does, without the running program
    // noticing (no recent entry, no page reload).
    static bool ReadStored(const wxString& path, CProject& project);

    ScopedVandelorApp m_app;
    vandelorFrame* m_frame = nullptr;
};

// Answers a message box (wxYES, wxNO, wxCANCEL, wxOK) and keeps its text, so tests can check what the user was told.
class ExpectMessage : public wxExpectModalBase<wxMessageDialog>
{
public:
    ExpectMessage(int answer, wxString* message) : m_answer(answer), m_message(message) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        *m_message = dialog->GetMessage();
        // The dialog ends with button ids; wxMessageBox turns them into its answers.
        switch (m_answer)
        {
        case wxYES: return wxID_YES;
        case wxNO: return wxID_NO;
        case wxCANCEL: return wxID_CANCEL;
        default: return wxID_OK;
        }
    }

private:
    int m_answer;
    wxString* m_message;
};

#endif
