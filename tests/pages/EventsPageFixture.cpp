/*
 * Drives the running program's Events page through its own widgets and events rather than real
 * input. SetUp starts the app from a settings file whose recent project is missing, selects the
 * events page and caches the frame, page and grid. Tests add events straight to the project, then
 * call Reload so the pages show them. The cell helpers open the grid's own editor, act on its
 * control and close it, so the page's own commit path runs. Free helpers build dates and their
 * month-first text, and read and write the clipboard.
 */
#include "EventsPageFixture.h"

#include "BasePanel.h"
#include "TestSupport.h"
#include "vandelorApp.h"
#include "vandelorFrame.h"

#include <wx/calctrl.h>
#include <wx/clipbrd.h>
#include <wx/combobox.h>
#include <wx/textentry.h>

// Sets the calendar, then sends OK a button event as if it were clicked; it returns wxID_OK
// whatever the dialog did, and that becomes the modal result the expectation reports.
int PickDayAndPressOk(CGetDateDlg* dialog, const wxDateTime& day)
{
    dialog->m_calendar->SetDate(day);
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    ok.SetEventObject(dialog->m_okButton);
    dialog->m_okButton->ProcessWindowEvent(ok);
    return wxID_OK;
}

void EventsPage::SetUp()
{
    // A recent file that does not exist: the page starts from an empty project.
    m_app.WriteSettings("[settings]\nLanguage=" + Language() + "\n[Update]\nRecent1=" + m_app.Home() +
                        "/none.vdr\n");
    m_frame = m_app.Start();
    ASSERT_NE(m_frame, nullptr);
    CBasePanel* notebook = m_frame->m_basePanel;
    notebook->SelectPage("CEventPanel");
    m_page = notebook->m_eventPanel;
    m_grid = m_page->m_eventsGrid;
    // Clears the modified flag so that later Modified() checks see only the changes a test makes.
    m_frame->SetModified(false);
}

CProject& EventsPage::Project()
{
    return *m_frame->m_project;
}

void EventsPage::Reload()
{
    m_frame->m_basePanel->ReloadPages();
    // The panel and grid are fetched again after the reload, so later helpers act on the page the
    // reload produced.
    m_page = m_frame->m_basePanel->m_eventPanel;
    m_grid = m_page->m_eventsGrid;
}

void EventsPage::AddEvent(const wxDateTime& start, const wxDateTime& end, int what, int when,
                          double percent, const wxString& title)
{
    CEventLines event;
    event.Start = start;
    event.End = end;
    event.What = what;
    event.When = when;
    event.TrendBase = percent;
    event.Title = title;
    Project().Events.Add(event);
}

void EventsPage::EditCell(int row, int col, const wxString& text)
{
    m_grid->SetGridCursor(row, col);
    m_grid->EnableCellEditControl();
    ASSERT_TRUE(m_grid->IsCellEditControlEnabled()) << row << "," << col;
    wxGridCellEditor* editor = m_grid->GetCellEditor(row, col);
    wxWindow* control = editor->GetControl();
    // GetCellEditor hands out a reference-counted editor; it is released once its control has been
    // taken.
    editor->DecRef();
    // A combo editor is set by an exact, case-sensitive match on its entries. Any other editor
    // must be a text entry, whose value is set without sending a change event.
    if (auto* combo = dynamic_cast<wxComboBox*>(control))
    {
        const int index = combo->FindString(text, true);
        ASSERT_NE(index, wxNOT_FOUND) << "\"" << text << "\" is no choice of " << row << "," << col;
        combo->SetSelection(index);
    }
    else
    {
        auto* entry = dynamic_cast<wxTextEntry*>(control);
        ASSERT_NE(entry, nullptr);
        entry->ChangeValue(text);
    }
    // Disabling the edit control saves the editor's value to the grid, as leaving the cell would.
    m_grid->DisableCellEditControl();
}

std::vector<wxString> EventsPage::EditorChoices(int row, int col)
{
    m_grid->SetGridCursor(row, col);
    m_grid->EnableCellEditControl();
    wxGridCellEditor* editor = m_grid->GetCellEditor(row, col);
    auto* combo = dynamic_cast<wxComboBox*>(editor->GetControl());
    editor->DecRef();
    std::vector<wxString> choices;
    // An editor that is not a combo box yields an empty list.
    if (combo)
        for (unsigned i = 0; i < combo->GetCount(); ++i)
            choices.push_back(combo->GetString(i));
    m_grid->HideCellEditControl();
    m_grid->DisableCellEditControl();
    return choices;
}

void EventsPage::ClickCell(int row, int col)
{
    wxGridEvent click(m_grid->GetId(), wxEVT_GRID_CELL_LEFT_CLICK, m_grid, row, col);
    m_grid->ProcessWindowEvent(click);
}

void EventsPage::ClickRowLabel(int row, bool add)
{
    wxGridEvent click(m_grid->GetId(), wxEVT_GRID_LABEL_LEFT_CLICK, m_grid, row, -1);
    const bool handled = m_grid->ProcessWindowEvent(click);
    // The grid selects the row itself when the page lets the click pass.
    if (!handled || click.GetSkipped())
        m_grid->SelectRow(row, add);
}

void EventsPage::PressKey(int keyCode)
{
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = keyCode;
    key.SetEventObject(m_grid);
    m_grid->ProcessWindowEvent(key);
}

std::vector<wxString> EventsPage::RowTexts(int row) const
{
    std::vector<wxString> texts;
    for (int col = 0; col < m_grid->GetNumberCols(); ++col)
        texts.push_back(m_grid->GetCellValue(row, col));
    return texts;
}

bool EventsPage::Modified() const
{
    // Both the frame's flag and a trailing "*" in the title are required, so a set flag that the
    // title does not show counts as unmodified.
    return m_frame->m_modified && m_frame->GetTitle().EndsWith("*");
}

wxDateTime Day(int day, wxDateTime::Month month, int year)
{
    return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(day), month, year);
}

wxString Us(int day, wxDateTime::Month month, int year)
{
    // wxDateTime months count from zero, hence the +1: Us(15, Aug, 2032) gives "08/15/2032".
    return wxString::Format("%02d/%02d/%04d", static_cast<int>(month) + 1, day, year);
}

wxString ClipboardText()
{
    wxClipboardLocker lock;
    // Without the lock, or without Unicode text on the clipboard, the result is an empty string.
    if (!lock || !wxTheClipboard->IsSupported(wxDF_UNICODETEXT))
        return wxString();
    wxTextDataObject data;
    wxTheClipboard->GetData(data);
    return data.GetText();
}

void SetClipboardText(const wxString& text)
{
    wxClipboardLocker lock;
    ASSERT_TRUE(!!lock);
    // The clipboard takes ownership of the new data object.
    wxTheClipboard->SetData(new wxTextDataObject(text));
}
