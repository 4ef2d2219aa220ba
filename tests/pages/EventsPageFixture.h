#ifndef VANDELOR_EVENTSPAGEFIXTURE_H
#define VANDELOR_EVENTSPAGEFIXTURE_H

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "EventPanel.h"
#include "GetDateDlg.h"
#include "Project.h"

#include <functional>
#include <vector>
#include <wx/grid.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

class vandelorFrame;

// Answers a message box and notes its caption and text.
class MessageAnswer : public wxExpectModalBase<wxMessageDialog, MessageAnswer>
{
public:
    MessageAnswer(int answer, std::vector<wxString>* shown) : m_answer(answer), m_shown(shown) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        m_shown->push_back(dialog->GetTitle() + "|" + dialog->GetMessage());
        return m_answer;
    }

private:
    int m_answer;
    std::vector<wxString>* m_shown;
};

// Works the date dialog as the user would and returns its modal result.
class DateDialogAnswer : public wxExpectModalBase<CGetDateDlg, DateDialogAnswer>
{
public:
    explicit DateDialogAnswer(std::function<int(CGetDateDlg*)> act) : m_act(std::move(act)) {}

protected:
    int OnInvoked(CGetDateDlg* dialog) const override { return m_act(dialog); }
    wxString GetDefaultDescription() const override { return "the date dialog"; }

private:
    std::function<int(CGetDateDlg*)> m_act;
};

// Picks a day in the dialog's calendar and presses OK.
int PickDayAndPressOk(CGetDateDlg* dialog, const wxDateTime& day);

// The main program started on its Events page, in English, with an empty project.
class EventsPage : public ::testing::Test
{
protected:
    void SetUp() override;
    // The settings file the program starts with.
    virtual wxString Language() const { return "57"; }

    CProject& Project();
    // Loads the project into the pages as opening a file does.
    void Reload();
    void AddEvent(const wxDateTime& start, const wxDateTime& end, int what, int when,
                  double percent, const wxString& title);

    // Types text into a cell through its own editor, as the user does.
    void EditCell(int row, int col, const wxString& text);
    // The entries the cell's editor offers.
    std::vector<wxString> EditorChoices(int row, int col);
    void ClickCell(int row, int col);
    // A click on a row's label; with add the row joins the selection (Ctrl).
    void ClickRowLabel(int row, bool add = false);
    // A key pressed while the grid has the focus.
    void PressKey(int keyCode);
    std::vector<wxString> RowTexts(int row) const;
    bool Modified() const;

    ScopedVandelorApp m_app;
    vandelorFrame* m_frame = nullptr;
    CEventPanel* m_page = nullptr;
    wxGrid* m_grid = nullptr;
};

// The dates the tests use, at midnight.
wxDateTime Day(int day, wxDateTime::Month month, int year);
// The C locale's short form with a four-digit year.
wxString Us(int day, wxDateTime::Month month, int year);

// The clipboard's text, or its replacement, through the toolkit.
wxString ClipboardText();
void SetClipboardText(const wxString& text);

#endif
