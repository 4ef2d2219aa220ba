#ifndef VANDELOR_VALUESPAGEFIXTURE_H
#define VANDELOR_VALUESPAGEFIXTURE_H

#include "AppTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>
#include <wx/datetime.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

class CInsertValuesPanel;
class CProject;
class vandelorFrame;
class wxButton;
class wxGrid;

// Answers one expected message box and keeps its message and caption, so the
// test can check what the user was told.
class ExpectMessage : public wxExpectModalBase<wxMessageDialog, ExpectMessage>
{
public:
    struct Seen
    {
        wxString message;
        wxString caption;
    };

    explicit ExpectMessage(int answer, std::shared_ptr<Seen> seen = nullptr)
        : m_answer(answer), m_seen(std::move(seen))
    {
    }

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        if (m_seen)
        {
            m_seen->message = dialog->GetMessage();
            m_seen->caption = dialog->GetTitle();
        }
        return m_answer;
    }

private:
    int m_answer;
    std::shared_ptr<Seen> m_seen;
};

// The running program with its Values page current, the project filled by
// the test; the project starts unmodified.
class ValuesPageTest : public ::testing::Test
{
protected:
    void SetUp() override;
    // The stored language number the program starts with: English by default.
    virtual wxString Language() const { return "57"; }

    // Base values dated from start on, one step apart; the pages refilled.
    void Fill(int steps, const wxDateTime& start, const std::vector<double>& values);
    // Types text into a cell through the grid's own editor.
    void Type(int row, int col, const wxString& text);
    static void TypeInto(wxGrid* grid, int row, int col, const wxString& text);
    // A click on one of the page's buttons, as the button reports it.
    static void Click(wxButton* button);
    // Rows selected as a click on their row labels selects them.
    void ClickRowLabels(const std::vector<int>& rows);
    // A key press on the grid; returns whether it was passed on.
    bool PressKey(int keyCode);
    // Whether the project carries the modified mark, in flag and title.
    bool Modified() const;
    // Texts of a grid column, top to bottom.
    std::vector<wxString> Column(int col) const;
    wxString Date(int year, wxDateTime::Month month, int day) const;
    std::vector<double> ProjectValues() const;
    std::vector<wxString> ProjectDates() const;

    ScopedVandelorApp m_app;
    vandelorFrame* m_frame = nullptr;
    CProject* m_project = nullptr;
    CInsertValuesPanel* m_page = nullptr;
    wxGrid* m_grid = nullptr;
};

#endif
