/*
 * The fixture starts the program with settings that name the language and a recent file, keeps
 * pointers to the frame, project, values page and its grid, and opens the values page. Tests call
 * Fill to set the project, then drive the page by sending events straight to the grid, buttons and
 * page. They read the results back from grid cells, project values and dates, and the frame's
 * modified state.
 */
#include "ValuesPageFixture.h"

#include "BasePanel.h"
#include "GridCellText.h"
#include "InsertValuesPanel.h"
#include "Project.h"
#include "TestSupport.h"
#include "vandelorFrame.h"

#include <wx/button.h>
#include <wx/grid.h>
#include <wx/textctrl.h>

void ValuesPageTest::SetUp()
{
    // The settings are written before Start, so the program reads the language when it launches.
    m_app.WriteSettings("[settings]\nLanguage=" + Language() + "\n[Update]\nRecent1=" + m_app.Home() +
                        "/none.vdr\n");
    m_frame = m_app.Start();
    ASSERT_NE(m_frame, nullptr);
    m_project = m_frame->m_project;
    m_page = m_frame->m_basePanel->m_valuesPanel;
    m_grid = m_page->m_valuesGrid;
    m_frame->m_basePanel->SelectPage("CInsertValuesPanel");
    ASSERT_EQ(m_frame->m_basePanel->GetCurrentPageName(), "CInsertValuesPanel");
}

// The first value gets the start date and each further one is one step later. Three monthly values
// from 2031-01-01 get 01-01, 02-01 and 03-01. The pages are reloaded so the grid shows them, and
// the modified mark is then cleared so tests see only their own changes.
void ValuesPageTest::Fill(int steps, const wxDateTime& start, const std::vector<double>& values)
{
    m_project->Steps = steps;
    m_project->StartDate = start;
    wxDateTime date = start;
    for (double value : values)
    {
        m_project->AddLine(date.Format("%Y-%m-%d"), value, 0);
        date = m_project->DateAfterStep(date);
    }
    m_frame->m_basePanel->ReloadPages();
    m_frame->SetModified(false);
}

void ValuesPageTest::Type(int row, int col, const wxString& text)
{
    TypeInto(m_grid, row, col, text);
}

// GetCellEditor hands out a counted reference, hence the DecRef once the control is taken.
// ChangeValue only sets the editor's text; DisableCellEditControl ends editing, which is where the
// grid saves that text to the cell.
void ValuesPageTest::TypeInto(wxGrid* grid, int row, int col, const wxString& text)
{
    grid->SetGridCursor(row, col);
    ASSERT_TRUE(grid->CanEnableCellControl()) << "cell " << row << "," << col << " is read-only";
    grid->EnableCellEditControl();
    wxGridCellEditor* editor = grid->GetCellEditor(row, col);
    auto* control = dynamic_cast<wxTextCtrl*>(editor->GetControl());
    editor->DecRef();
    ASSERT_NE(control, nullptr);
    control->ChangeValue(text);
    grid->DisableCellEditControl();
}

// The button is the event object and processes the event itself, so handlers bound to the page see
// the click as from that button.
void ValuesPageTest::Click(wxButton* button)
{
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
}

// The first label click is plain and later ones have Ctrl down. The event reaches the page's
// handlers first, then SelectRow adds to the selection for every row after the first.
void ValuesPageTest::ClickRowLabels(const std::vector<int>& rows)
{
    bool first = true;
    for (int row : rows)
    {
        wxKeyboardState keys;
        keys.SetControlDown(!first);
        wxGridEvent click(m_grid->GetId(), wxEVT_GRID_LABEL_LEFT_CLICK, m_grid, row, -1, -1, -1, true, keys);
        m_grid->GetEventHandler()->ProcessEvent(click);
        // What the grid does with the click it was passed.
        m_grid->SelectRow(row, !first);
        first = false;
    }
}

bool ValuesPageTest::PressKey(int keyCode)
{
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = keyCode;
    key.SetEventObject(m_page);
    // The page takes the key on itself as on its grid; nothing else on the
    // page handles it, so an unhandled key is one the page passed on.
    return !m_page->GetEventHandler()->ProcessEvent(key);
}

// Both the frame's flag and the "*" at the end of its title must show the change.
bool ValuesPageTest::Modified() const
{
    return m_frame->m_modified && m_frame->GetTitle().EndsWith("*");
}

std::vector<wxString> ValuesPageTest::Column(int col) const
{
    std::vector<wxString> texts;
    for (int row = 0; row < m_grid->GetNumberRows(); ++row)
        texts.push_back(m_grid->GetCellValue(row, col));
    return texts;
}

// Formats the date as the grid's date cells do.
wxString ValuesPageTest::Date(int year, wxDateTime::Month month, int day) const
{
    return GridCellText::FormatDate(wxDateTime(day, month, year));
}

std::vector<double> ValuesPageTest::ProjectValues() const
{
    std::vector<double> values;
    for (size_t i = 0; i < m_project->Values.GetCount(); ++i)
        values.push_back(m_project->Values[i].Value);
    return values;
}

std::vector<wxString> ValuesPageTest::ProjectDates() const
{
    std::vector<wxString> dates;
    for (size_t i = 0; i < m_project->Values.GetCount(); ++i)
        dates.push_back(m_project->Values[i].Date.Format("%Y-%m-%d"));
    return dates;
}
