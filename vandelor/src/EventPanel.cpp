/*
 * The Events page: a grid with one row per project event, plus a last entry row that becomes a new
 * event once both its kind and its slot are chosen. FillGrid rebuilds the rows from
 * m_project->Events, and edits are written back by WriteEventFromRow into Events at the same
 * index. Grid row i and Events[i] must therefore stay aligned, so deletions and pastes change both
 * together. m_changed tells RecalcIfChanged to refill and recalculate. Copy, cut and paste carry
 * rows as joined cell text that PastedRows parses and checks.
 */
#include "EventPanel.h"

#include "FieldFormCellEditor.h"
#include "FittedTextRenderer.h"
#include "GetDateDlg.h"
#include "GridButton.h"
#include "PastedRows.h"
#include "ProjectEdits.h"
#include "ProjectLimits.h"
#include "Project.h"
#include "ProjectNumbers.h"
#include "TextFieldGuard.h"
#include "vandelorApp.h"
#include "vandelorFrame.h"

#include <wx/dcclient.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/wupdlock.h>

#include <algorithm>
#include <memory>

namespace
{
const wxGridCellCoords kNoCell(-1, -1);
}

CEventPanel::CEventPanel(wxWindow* parent)
    : CGridPage<EventPanel>(parent, wxID_ANY, wxDefaultPosition, wxSize(1, 1), wxTAB_TRAVERSAL),
      m_changed(false)
{
    SetName("CEventPanel");
    // The project may be null; every method that uses it checks first.
    m_project = vandelorFrame::ProjectOf(this);
    UpdatePasteState();
    FillGrid();
    m_eventsGrid->AutoSize();
    BindEditUpdates(true);
}

CEventPanel::~CEventPanel()
{
    Disable();
    BindEditUpdates(false);
}

// ---------------------------------------------------------------------------
// Filling

void CEventPanel::FillGrid()
{
    if (!m_project)
        return;
    // Redraws are held back until the end of this scope.
    wxGridUpdateLocker batch(m_eventsGrid);
    if (m_eventsGrid->GetNumberRows() > 0)
        m_eventsGrid->DeleteRows(0, m_eventsGrid->GetNumberRows());
    const wxFont font = wxGetApp().GetWindowFont();
    m_eventsGrid->SetLabelFont(font);
    m_eventsGrid->SetDefaultCellFont(font);

    // The first choice is empty; a row whose kind is empty is no event, and the entry row is reset
    // to it.
    m_reactChoices.Clear();
    m_reactChoices.Add(wxString());
    for (int kind : PastedRows::OfferedKinds(*m_project))
        m_reactChoices.Add(ReactText(kind));
    // The kind column's choice editor is made from m_reactChoices, so the list must be filled
    // before the columns are set up.
    SetupColumns();

    const ArrayOfCEventLines& events = m_project->Events;
    m_eventsGrid->AppendRows(static_cast<int>(events.GetCount()));
    for (size_t i = 0; i < events.GetCount(); ++i)
    {
        SetupRow(static_cast<int>(i));
        FillRow(static_cast<int>(i), events[i]);
    }
    // The entry row is always the last one; EntryRow and SelectedEventRows depend on that.
    AppendEntryRow();
}

// Renderers, editors, read-only flags and colours are the same in every row,
// so they live in column attributes: set once, not once per row.
void CEventPanel::SetupColumns()
{
    const wxColour labelBackground = m_eventsGrid->GetLabelBackgroundColour();
    const wxColour buttonFace = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    for (int col : {COL_BEGIN, COL_END})
    {
        auto* attr = new wxGridCellAttr;
        // Read and written in the grid's own date form, so years keep four digits.
        const wxString format = GridCellText::DateFormat();
        attr->SetRenderer(new wxGridCellDateTimeRenderer(format, format));
        // Dates cannot be typed; they change only through the button columns' date dialog.
        attr->SetReadOnly();
        attr->SetBackgroundColour(labelBackground);
        m_eventsGrid->SetColAttr(col, attr);
    }
    for (int col : {COL_BEGIN_BUTTON, COL_END_BUTTON})
    {
        auto* attr = new wxGridCellAttr;
        attr->SetRenderer(new CGridButton(m_eventsGrid));
        attr->SetReadOnly();
        attr->SetBackgroundColour(buttonFace);
        m_eventsGrid->SetColAttr(col, attr);
    }
    auto* percent = new wxGridCellAttr;
    // Shown as the cell holds it: a float renderer would round 5.25 to 5.2.
    percent->SetAlignment(wxALIGN_RIGHT, wxALIGN_CENTRE);
    // A text editor, so that a text which is no number reaches OnCellChanged
    // and is refused there with a message instead of silently.
    auto* percentEditor = new wxGridCellTextEditor;
    percentEditor->SetValidator(
        CTextFieldGuard(ProjectLimits::kValueFieldLength, _("+/- %"), CTextFieldGuard::READ_VALUE));
    percent->SetEditor(percentEditor);
    m_eventsGrid->SetColAttr(COL_PERCENT, percent);
    auto* reason = new wxGridCellAttr;
    // A reason read from a file may be of any length: drawn, sized and
    // opened for editing cut to what shows. The grid would measure the
    // whole text to let the editor overflow into the cells beside it, and
    // the reason has none beside it.
    reason->SetRenderer(new CFittedTextRenderer);
    reason->SetOverflow(false);
    auto* reasonEditor = new CFieldFormCellEditor(ProjectLimits::kMaxReasonLength);
    reasonEditor->SetValidator(CTextFieldGuard(ProjectLimits::kMaxReasonLength, _("Event reason")));
    reason->SetEditor(reasonEditor);
    m_eventsGrid->SetColAttr(COL_REASON, reason);
    auto* react = new wxGridCellAttr;
    react->SetEditor(new wxGridCellChoiceEditor(m_reactChoices, false));
    m_eventsGrid->SetColAttr(COL_REACT, react);
}

bool CEventPanel::SetupRow(int row)
{
    if (row < 0 || row >= m_eventsGrid->GetNumberRows())
        return false;
    m_eventsGrid->SetCellValue(row, COL_BEGIN_BUTTON, " ");
    m_eventsGrid->SetCellValue(row, COL_END_BUTTON, " ");
    // The row height follows the font: a 10 pt font gives 22 pixels.
    const int height = static_cast<int>(m_eventsGrid->GetDefaultCellFont().GetPointSize() * 2.2);
    // Resets rows the user dragged to another height as well.
    m_eventsGrid->SetDefaultRowSize(height, true);
    return true;
}

void CEventPanel::FillRow(int row, const CEventLines& event)
{
    const wxArrayString cells = PastedRows::EventCells(*m_project, event);
    for (int col : {COL_BEGIN, COL_END, COL_REACT})
        m_eventsGrid->SetCellValue(row, col, cells[col]);
    SetEveryEditor(row);
    for (int col : {COL_EVERY, COL_PERCENT, COL_REASON})
        m_eventsGrid->SetCellValue(row, col, cells[col]);
}

bool CEventPanel::AppendEntryRow()
{
    m_eventsGrid->AppendRows(1);
    const int row = EntryRow();
    SetupRow(row);
    if (!m_project)
        return false;
    CEventLines entry;
    // The entry row's period starts on 1 January of the last calculated line's year, or of this
    // year when nothing is calculated.
    wxDateTime start = m_project->Calculated.IsEmpty() ? wxDateTime::Today()
                                                       : m_project->Calculated.Last().Date;
    start.SetMonth(wxDateTime::Jan);
    start.SetDay(1);
    wxDateSpan span;
    // The span depends on the step, and the end is then moved to 31 December of its year. Starting
    // on 1 January of year Y, the daily step's 7 days stay in Y and end on 31 December of Y, while
    // the yearly step's 3 years end on 31 December of Y+3.
    switch (m_project->Steps)
    {
    case STEP_DAILY: span = wxDateSpan::Days(7); break;
    case STEP_WEEKLY: span = wxDateSpan::Months(1); break;
    case STEP_MONTHLY: span = wxDateSpan::Months(3); break;
    case STEP_QUARTERLY: span = wxDateSpan::Years(1); break;
    case STEP_YEARLY: span = wxDateSpan::Years(3); break;
    }
    wxDateTime end = start + span;
    end.SetMonth(wxDateTime::Dec);
    end.SetDay(31);

    m_eventsGrid->SetCellValue(row, COL_BEGIN, GridCellText::FormatDate(start));
    m_eventsGrid->SetCellValue(row, COL_END, GridCellText::FormatDate(end));
    // The entry row starts with the empty kind, so it is not yet an event.
    m_eventsGrid->SetCellValue(row, COL_REACT, m_reactChoices.IsEmpty() ? wxString() : m_reactChoices[0]);
    SetEveryEditor(row);
    m_eventsGrid->SetCellValue(row, COL_PERCENT, PastedRows::PercentText(entry.TrendBase));
    m_eventsGrid->SetCellValue(row, COL_REASON, entry.Title);
    m_eventsGrid->SetGridCursor(row, COL_REACT);
    return true;
}

wxString CEventPanel::ReactText(int kind) const
{
    return PastedRows::ReactText(*m_project, kind);
}

const wxArrayString* CEventPanel::EveryChoices(const wxString& react) const
{
    return PastedRows::EveryChoices(*m_project, react);
}

void CEventPanel::ReplaceEveryEditor(int row)
{
    wxGridCellEditor* every = m_eventsGrid->GetCellEditor(row, COL_EVERY);
    // GetCellEditor hands back a counted reference, which DecRef releases. The old control is
    // destroyed so that the new choice list takes effect.
    if (every->IsCreated())
        every->Destroy();
    every->DecRef();
    SetEveryEditor(row);
}

void CEventPanel::SetEveryEditor(int row)
{
    if (!m_project)
        return;
    const wxArrayString* list = EveryChoices(m_eventsGrid->GetCellValue(row, COL_REACT));
    // A kind without a list, such as the empty one, gets an empty slot editor.
    const wxArrayString choices = list ? *list : wxArrayString();
    m_eventsGrid->SetCellEditor(row, COL_EVERY, new wxGridCellChoiceEditor(choices, false));
    // A new editor resets the slot to its first choice, so a changed kind never keeps a slot from
    // another kind's list.
    m_eventsGrid->SetCellValue(row, COL_EVERY, choices.IsEmpty() ? wxString() : choices[0]);
}

int CEventPanel::EntryRow() const
{
    return m_eventsGrid->GetNumberRows() - 1;
}

bool CEventPanel::RecalcIfChanged()
{
    if (!m_project || !m_changed)
        return false;
    // Rebuilding from Events drops whatever the grid shows that was never written into an event,
    // such as a row with a kind but no slot.
    FillGrid();
    m_project->MarkTrendRange();
    m_project->Calculate();
    m_changed = false;
    return true;
}

void CEventPanel::OnSize(wxSizeEvent& event)
{
    event.Skip();
    if (!m_eventsGrid || !m_eventsGrid->IsShown())
        return;
    // The three text columns share what is left after the two date columns, the percent column and
    // 50 more pixels. With an event width of 880, date columns of 100 and a percent column of 70:
    // (800 - 200 - 50 - 70) / 3 = 160 each.
    const int width = event.GetSize().GetWidth() - 80;
    wxClientDC dc(this);
    const int dateWidth = dc.GetTextExtent("99.99.999999").GetWidth();
    m_eventsGrid->SetColSize(COL_BEGIN, dateWidth);
    m_eventsGrid->SetColSize(COL_END, dateWidth);
    const int percentWidth = dc.GetTextExtent("99999999").GetWidth();
    m_eventsGrid->SetColSize(COL_PERCENT, percentWidth);
    const int textWidth = (width - 2 * dateWidth - 50 - percentWidth) / 3;
    // A pane too narrow to leave room keeps the text columns at their old widths.
    if (textWidth > 0)
        for (int col : {COL_REACT, COL_EVERY, COL_REASON})
            m_eventsGrid->SetColSize(col, textWidth);
}

// ---------------------------------------------------------------------------
// Editing

void CEventPanel::MarkChanged()
{
    MarkProjectModified(this);
    m_changed = true;
}

void CEventPanel::OnCellChanged(wxGridEvent& event)
{
    const int row = event.GetRow();
    const int col = event.GetCol();
    event.Skip();
    // A refused percentage has already been given back its old text, and nothing else happens.
    if (col == COL_PERCENT && !AcceptPercentage(row, event.GetString()))
        return;
    // A new kind needs a new slot list.
    if (col == COL_REACT)
        ReplaceEveryEditor(row);
    // Set even for an incomplete row, so that RecalcIfChanged later refills the grid from the
    // events.
    m_changed = true;
    // A row is written into its event only once both the kind and the slot are chosen.
    if (!m_project || m_eventsGrid->GetCellValue(row, COL_REACT).empty() ||
        m_eventsGrid->GetCellValue(row, COL_EVERY).empty())
        return;
    const bool entryRow = row == EntryRow();
    wxString full;
    // Only a new event is checked against the limit; editing an existing one needs no room.
    if (entryRow && m_project->RoomForEvents(1, full) == 0)
    {
        // The entry row stays one: no kind, no slot.
        m_eventsGrid->SetCellValue(row, COL_REACT, m_reactChoices[0]);
        ReplaceEveryEditor(row);
        wxMessageBox(full, _("Info"), wxOK | wxICON_INFORMATION, this);
        return;
    }
    MarkChanged();
    // The entry row's index equals the event count, so the event is added first and
    // WriteEventFromRow can index Events[row].
    if (entryRow)
        m_project->Events.Add(CEventLines());
    WriteEventFromRow(row);
    if (entryRow)
        AppendEntryRow();
}

// A percentage must be a number within the bound; an emptied cell stands for
// 0. It is kept with the one decimal the project file keeps, so the cell, the
// forecast and a saved file agree. Anything else is refused with a message
// and the cell gets its old text back.
bool CEventPanel::AcceptPercentage(int row, const wxString& oldText)
{
    const wxString text = m_eventsGrid->GetCellValue(row, COL_PERCENT);
    double percent = 0;
    // An emptied cell counts as 0 percent.
    const GridCellText::NumberFault fault = text.Strip(wxString::both).empty()
                                                ? GridCellText::NUMBER_OK
                                                : GridCellText::ReadProjectNumber(text, &percent);
    if (fault != GridCellText::NUMBER_OK)
    {
        // The event's string holds the cell's text from before the edit.
        m_eventsGrid->SetCellValue(row, COL_PERCENT, oldText);
        const wxString what = fault == GridCellText::NUMBER_TOO_LARGE
                                  ? _("\"%s\" is too large.\n\nThe percentage was not changed.")
                                  : _("\"%s\" is not a number.\n\nThe percentage was not changed.");
        wxMessageBox(wxString::Format(what, GridCellText::Shown(text)) + "\n\n" + GridCellText::RuleFor(fault),
                     _("Error"), wxOK | wxICON_ERROR, this);
        return false;
    }
    // The cell is rewritten with the rounded value, so it shows what is stored.
    m_eventsGrid->SetCellValue(row, COL_PERCENT, PastedRows::PercentText(ProjectNumbers::RoundedPercent(percent)));
    return true;
}

// The whole grid row into its event; cells were checked as they were filled.
void CEventPanel::WriteEventFromRow(int row)
{
    CEventLines& event = m_project->Events[row];
    GridCellText::ParseDate(m_eventsGrid->GetCellValue(row, COL_BEGIN), &event.Start);
    GridCellText::ParseDate(m_eventsGrid->GetCellValue(row, COL_END), &event.End);
    m_project->SetEventFromTexts(&event, m_eventsGrid->GetCellValue(row, COL_REACT),
                                 m_eventsGrid->GetCellValue(row, COL_EVERY));
    double percent = 0;
    // A cell that does not read as a number gives 0 percent.
    if (GridCellText::ReadProjectNumber(m_eventsGrid->GetCellValue(row, COL_PERCENT), &percent) ==
        GridCellText::NUMBER_OK)
        event.TrendBase = ProjectNumbers::RoundedPercent(percent);
    else
        event.TrendBase = 0;
    event.Title = m_eventsGrid->GetCellValue(row, COL_REASON);
}

void CEventPanel::OnCellLeftClick(wxGridEvent& event)
{
    event.Skip();
    m_hasSelection = false;
    const int col = event.GetCol();
    // Only the button columns open the date dialog; cancelling it returns before ClearSelection.
    if ((col == COL_BEGIN_BUTTON || col == COL_END_BUTTON) && event.GetRow() >= 0 &&
        !PickDate(event.GetRow(), col))
        return;
    ClearSelection();
}

// The date dialog for one button; false when the user cancelled it.
bool CEventPanel::PickDate(int row, int column)
{
    wxDateTime begin;
    wxDateTime end;
    GridCellText::ParseDate(m_eventsGrid->GetCellValue(row, COL_BEGIN), &begin);
    GridCellText::ParseDate(m_eventsGrid->GetCellValue(row, COL_END), &end);
    const bool isBegin = column == COL_BEGIN_BUTTON;
    CGetDateDlg dialog(this, isBegin ? begin : end);
    if (dialog.ShowModal() == wxID_CANCEL)
        return false;
    wxDateTime chosen = dialog.m_date;
    // A bound that is no date does not clamp.
    if (isBegin && end.IsValid() && chosen.IsLaterThan(end))
        chosen = end;
    if (!isBegin && begin.IsValid() && chosen.IsEarlierThan(begin))
        chosen = begin;
    const int dateColumn = isBegin ? COL_BEGIN : COL_END;
    m_eventsGrid->SetCellValue(row, dateColumn, GridCellText::FormatDate(chosen));
    // For the entry row this changes only the cell, because SetEventDate ignores rows without an
    // event.
    SetEventDate(row, dateColumn, chosen);
    MarkChanged();
    m_eventsGrid->SetGridCursor(row, COL_REACT);
    return true;
}

void CEventPanel::SetEventDate(unsigned int row, int column, wxDateTime date)
{
    // The entry row has no event yet.
    if (!m_project || row >= m_project->Events.GetCount())
        return;
    if (column == COL_BEGIN)
        m_project->Events[row].Start = date;
    else if (column == COL_END)
        m_project->Events[row].End = date;
}

void CEventPanel::ClearSelection()
{
    m_hasSelection = false;
    UpdateCopyCutMenu();
    m_selTopLeft = kNoCell;
    m_selBottomRight = kNoCell;
}

void CEventPanel::OnLabelLeftClick(wxGridEvent& event)
{
    event.Skip();
    m_hasSelection = true;
    m_selTopLeft = wxGridCellCoords(event.GetRow(), 0);
    m_selBottomRight =
        wxGridCellCoords(static_cast<int>(m_eventsGrid->GetSelectedRows().GetCount()), COLUMN_COUNT - 1);
    UpdateCopyCutMenu();
}

void CEventPanel::OnRangeSelect(wxGridRangeSelectEvent& event)
{
    event.Skip();
    m_selBottomRight = wxGridCellCoords(event.GetBottomRow(), COLUMN_COUNT - 1);
    // A refill of a hidden page clears its selection too: taking the focus
    // then would make the notebook switch to this page.
    if (m_eventsGrid->IsShownOnScreen())
        m_eventsGrid->SetFocus();
}

wxMenu* CEventPanel::CreateContextMenu()
{
    auto* menu = new wxMenu(_("Values"));
    menu->Append(wxID_COPY, _("Copy"), _("copy selected"));
    menu->Append(wxID_CUT, _("Cut"), _("copy and cut selected"));
    menu->AppendSeparator();
    menu->Append(wxID_PASTE, _("Paste"), _("paste selected"));
    menu->Append(wxID_UNDO, _("&Undo") + "\tCtrl+Z", _("Undo Changes"));
    return menu;
}

void CEventPanel::OnRightClick(wxMouseEvent&)
{
    // A click on the page itself is sent through as a grid event with no cell, so it opens the
    // same menu.
    wxGridEvent cellEvent(m_eventsGrid->GetId(), wxEVT_GRID_CELL_RIGHT_CLICK, m_eventsGrid, -1, -1,
                          -1, -1);
    OnCellRightClick(cellEvent);
}

// The menu opens at the mouse pointer: a grid event's position is relative to
// one of the grid's inner windows, not to this page.
void CEventPanel::OnCellRightClick(wxGridEvent& event)
{
    event.Skip();
    // PopupMenu waits until the menu closes, so it can be deleted at the end of this scope.
    std::unique_ptr<wxMenu> menu(CreateContextMenu());
    PopupMenu(menu.get());
}

void CEventPanel::OnKeyDown(wxKeyEvent& event)
{
    // Delete acts only when there is a selection; other keys pass on to the grid.
    if (!m_hasSelection || event.GetKeyCode() != WXK_DELETE)
    {
        event.Skip();
        return;
    }
    if (!m_project || m_eventsGrid->GetSelectedRows().IsEmpty())
        return;
    // Any answer other than Cancel deletes.
    if (wxMessageBox(_("delete selected lines?"), _("Question"), wxOK | wxCANCEL, this) != wxCANCEL)
        DeleteSelectedRows();
}

// The rows selected whole, each once, in ascending order, without the entry row.
std::vector<int> CEventPanel::SelectedEventRows() const
{
    const wxArrayInt selected = m_eventsGrid->GetSelectedRows();
    std::vector<int> rows;
    for (int row : selected)
        if (row >= 0 && row < EntryRow())
            rows.push_back(row);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void CEventPanel::DeleteSelectedRows()
{
    wxWindowUpdateLocker freeze(this);
    if (m_eventsGrid->GetSelectedRows().IsEmpty())
        return;
    {
        wxGridUpdateLocker batch(m_eventsGrid);
        // The rows are removed before ClearSelection, because SelectedEventRows reads the
        // selection.
        RemoveRows(SelectedEventRows());
        m_eventsGrid->ClearSelection();
    }
    m_hasSelection = false;
    MarkChanged();
    m_eventsGrid->GoToCell(0, COL_REACT);
    UpdateCopyCutMenu();
}

// Each run of neighbouring rows goes in one call, from the bottom up. As every
// call moves all rows below it, many scattered rows instead rebuild the grid
// once from the rows that stay.
void CEventPanel::RemoveRows(const std::vector<int>& rows)
{
    std::vector<std::pair<int, int>> runs;  // first row, count; ascending
    for (int row : rows)
    {
        // Rows 2, 3, 4 and 7 give the runs (2, 3) and (7, 1).
        if (!runs.empty() && runs.back().first + runs.back().second == row)
            ++runs.back().second;
        else
            runs.emplace_back(row, 1);
    }
    const size_t kMostSeparateCalls = 8;
    if (runs.size() <= kMostSeparateCalls)
    {
        // Going from the bottom up keeps the indices of the remaining runs valid: removing (7, 1)
        // first leaves (2, 3) in place.
        for (auto run = runs.rbegin(); run != runs.rend(); ++run)
        {
            m_eventsGrid->DeleteRows(run->first, run->second);
            if (m_project)
                m_project->Events.RemoveAt(run->first, run->second);
        }
        return;
    }

    // With many runs, the grid is instead cleared once and refilled from the rows that stay.
    std::vector<bool> removed(m_eventsGrid->GetNumberRows(), false);
    for (int row : rows)
        removed[row] = true;
    std::vector<std::vector<wxString>> kept;
    ArrayOfCEventLines keptEvents;
    for (int row = 0; row < m_eventsGrid->GetNumberRows(); ++row)
    {
        if (removed[row])
            continue;
        std::vector<wxString> texts;
        for (int col = 0; col < COLUMN_COUNT; ++col)
            texts.push_back(m_eventsGrid->GetCellValue(row, col));
        kept.push_back(std::move(texts));
        // The entry row is never in rows, so it is kept as the last grid row, but it has no event
        // to copy.
        if (m_project && static_cast<size_t>(row) < m_project->Events.GetCount())
            keptEvents.Add(m_project->Events[row]);
    }
    if (m_project)
        m_project->Events = keptEvents;
    m_eventsGrid->DeleteRows(0, m_eventsGrid->GetNumberRows());
    m_eventsGrid->AppendRows(static_cast<int>(kept.size()));
    for (size_t i = 0; i < kept.size(); ++i)
    {
        const int row = static_cast<int>(i);
        for (int col = 0; col < COLUMN_COUNT; ++col)
            if (col != COL_EVERY)
                m_eventsGrid->SetCellValue(row, col, kept[i][col]);
        SetEveryEditor(row);
        m_eventsGrid->SetCellValue(row, COL_EVERY, kept[i][COL_EVERY]);
    }
}

// ---------------------------------------------------------------------------
// Clipboard

bool CEventPanel::ClipboardHasEvents(const wxString& clipboardText) const
{
    // With no project, Paste is never offered.
    return m_project && PastedRows::OffersEvents(*m_project, clipboardText);
}

void CEventPanel::UpdatePasteState()
{
    AskClipboard([this](const wxString& text) { return ClipboardHasEvents(text); });
}

wxString CEventPanel::RowsText(const std::vector<int>& rows) const
{
    wxString text;
    for (size_t i = 0; i < rows.size(); ++i)
    {
        if (i > 0)
            text += "\n";
        wxArrayString cells;
        for (int col = 0; col < COLUMN_COUNT; ++col)
            cells.Add(m_eventsGrid->GetCellValue(rows[i], col));
        // One line per row, with its cells joined as GridCellText::JoinCells does.
        text += GridCellText::JoinCells(cells);
    }
    return text;
}

void CEventPanel::CopySelection()
{
    if (!m_hasSelection)
        return;
    const std::vector<int> rows = SelectedEventRows();
    if (!rows.empty())
        PutRowsOnClipboard(RowsText(rows));
}

void CEventPanel::CutSelection()
{
    if (!m_hasSelection)
        return;
    const std::vector<int> rows = SelectedEventRows();
    // Deleted only once they are safe on the clipboard.
    if (!rows.empty() && PutRowsOnClipboard(RowsText(rows)))
        DeleteSelectedRows();
}

void CEventPanel::PasteFromClipboard()
{
    wxString text;
    // The user asked for Paste, so waiting for the clipboard here is acceptable.
    if (CClipboardText::ReadNow(&text))
        InsertText(text);
}

// Every row is checked before any is inserted; the good ones go in, and one
// message tells how many were refused and why.
void CEventPanel::InsertText(wxString text)
{
    if (!m_project)
        return;
    const PastedRows::EventPaste paste = PastedRows::SortEventRows(*m_project, text);
    wxString leftOut;
    // count may be smaller than the number of rows accepted; leftOut then says why the rest were
    // not added.
    const size_t count = m_project->RoomForEvents(paste.accepted.size(), leftOut);
    if (count > 0)
    {
        wxWindowUpdateLocker freeze(this);
        wxGridUpdateLocker batch(m_eventsGrid);
        for (size_t i = 0; i < count; ++i)
        {
            // Each accepted event fills the current entry row, and a new entry row follows, which
            // keeps grid rows and Events aligned.
            const int row = EntryRow();
            m_project->Events.Add(paste.accepted[i]);
            FillRow(row, paste.accepted[i]);
            AppendEntryRow();
        }
        MarkChanged();
    }
    if (!leftOut.empty())
        wxMessageBox(leftOut, _("Info"), wxOK | wxICON_INFORMATION, this);
    // Rows refused by the parser get their own message, separate from those left out for lack of
    // room.
    const wxString refused = PastedRows::RefusalMessage(paste);
    if (!refused.empty())
        wxMessageBox(refused, _("Info"), wxOK | wxICON_INFORMATION, this);
}
