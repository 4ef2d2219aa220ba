/*
 * Shows the project's values in a grid of date, value and unit columns, followed by one entry row
 * whose date is the step after the last value. Grid rows before EntryRow() mirror
 * m_project->Values row by row, and every change keeps the two in step. Typed entries, pastes and
 * CSV imports all go through AppendValues, which adds project lines first and then fills the grid
 * rows from them. Deletions remove the same runs from the grid and the project, and then
 * RenumberDates rewrites every date from the start date. m_valuesChanged records each change, so
 * RecalcIfChanged recalculates the project once, at the time it is asked.
 */
#include "InsertValuesPanel.h"

#include "FittedTextRenderer.h"
#include "PastedRows.h"
#include "ProjectEdits.h"
#include "SaveFileName.h"
#include "Project.h"
#include "ProjectFileReason.h"
#include "ProjectLimits.h"
#include "ProposedFileName.h"
#include "ProjectNumbers.h"
#include "QuotedText.h"
#include "TextFieldGuard.h"
#include "UnitColumnTable.h"
#include "ValuesCsv.h"
#include "vandelorApp.h"
#include "vandelorFrame.h"

#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>
#include <wx/wupdlock.h>

#include <algorithm>
#include <memory>

namespace
{
// Column indices, also used as the unit column of CUnitColumnTable and as positions in the widths
// array of ColumnWidths, so all of these move together.
const int kDateCol = 0;
const int kValueCol = 1;
const int kTypeCol = 2;

// Two decimals, the same precision the value column's float renderer uses in SetupColumns.
wxString ValueText(double value)
{
    return GridCellText::FormatNumber(value, 2);
}

// The text CProject::AddLine reads; empty for an unset date (AddLine then
// takes today).
wxString ModelDateText(const wxDateTime& date)
{
    return date.IsValid() ? date.Format("%Y-%m-%d") : wxString();
}

// depth 2 sets the font on children and grandchildren; depth 1 or less sets it on direct children
// only.
void SetFontOfChildren(wxWindow* window, const wxFont& font, int depth)
{
    for (wxWindow* child : window->GetChildren())
    {
        child->SetFont(font);
        if (depth > 1)
            SetFontOfChildren(child, font, depth - 1);
    }
}

// Contiguous runs of sorted rows, last run first, as (first row, count).
std::vector<std::pair<int, int>> RunsFromTheEnd(const std::vector<int>& sortedRows)
{
    std::vector<std::pair<int, int>> runs;
    // Walks back from the last row while rows stay consecutive: {2,3,4,7,9} gives (9,1), (7,1),
    // (2,3). Deleting later runs first keeps the row numbers of earlier runs valid. An empty input
    // gives no runs.
    size_t end = sortedRows.size();
    while (end > 0)
    {
        size_t begin = end - 1;
        while (begin > 0 && sortedRows[begin - 1] == sortedRows[begin] - 1)
            --begin;
        runs.emplace_back(sortedRows[begin], static_cast<int>(end - begin));
        end = begin;
    }
    return runs;
}
}

CInsertValuesPanel::CInsertValuesPanel(wxWindow* parent)
    : CGridPage<InsertValuesPanel>(parent, wxID_ANY, wxDefaultPosition, wxSize(1, 1), wxTAB_TRAVERSAL),
      m_valuesChanged(false)
{
    // Runs before the project check, so the paste state is known even for a panel without a
    // project.
    UpdatePasteState();
    SetName("CInsertValuesPanel");
    m_project = vandelorFrame::ProjectOf(this);
    // Without a project the panel stays empty and binds nothing; the destructor checks the same
    // pointer before it unbinds.
    if (!m_project)
        return;
    SetCaption();
    SetFonts();
    // Must come before SetupColumns: the grid keeps column attributes in its table, so attributes
    // set earlier would go with the replaced table.
    UseUnitColumnTable();
    SetupColumns();
    FillGrid();
    SetFontOfChildren(this, wxGetApp().GetWindowFont(), 2);

    BindEditUpdates(true);
    Bind(wxEVT_MENU, &CInsertValuesPanel::OnSelectAll, this, wxID_SELECTALL);
    Bind(wxEVT_UPDATE_UI, &CInsertValuesPanel::OnUpdateSelectAll, this, wxID_SELECTALL);
}

CInsertValuesPanel::~CInsertValuesPanel()
{
    Disable();
    if (!m_project)
        return;
    Unbind(wxEVT_MENU, &CInsertValuesPanel::OnSelectAll, this, wxID_SELECTALL);
    Unbind(wxEVT_UPDATE_UI, &CInsertValuesPanel::OnUpdateSelectAll, this, wxID_SELECTALL);
    BindEditUpdates(false);
}

void CInsertValuesPanel::SetCaption()
{
    // Any step value not listed falls to the generic caption.
    switch (m_project->Steps)
    {
    case STEP_DAILY:
        m_captionText->SetLabel(_("Daily Values"));
        break;
    case STEP_WEEKLY:
        m_captionText->SetLabel(_("Weekly Values"));
        break;
    case STEP_MONTHLY:
        m_captionText->SetLabel(_("Monthly Values"));
        break;
    case STEP_QUARTERLY:
        m_captionText->SetLabel(_("Quarter Values"));
        break;
    case STEP_YEARLY:
        m_captionText->SetLabel(_("Yearly Values"));
        break;
    default:
        m_captionText->SetLabel(_("Insert Steps"));
        break;
    }
    // The caption's length changes with the step, so the sizer lays the panel out again.
    Layout();
}

void CInsertValuesPanel::SetFonts()
{
    const wxFont font = wxGetApp().GetWindowFont();
    m_valuesGrid->SetLabelFont(font);
    m_valuesGrid->SetDefaultCellFont(font);
}

int CInsertValuesPanel::RowHeight(int pointSize)
{
    // Truncated: a 10-point font gives 22 pixels, a 9-point font 19 (19.8 cut down).
    return static_cast<int>(2.2 * pointSize);
}

// The unit is held once for all rows, with the column labels and widths the
// layout gave the grid.
void CInsertValuesPanel::UseUnitColumnTable()
{
    // Labels and widths are read before SetTable, because the new table and grid replace them, and
    // they are set back afterwards; with true passed to SetTable, the grid owns the table.
    auto* table = new CUnitColumnTable(m_valuesGrid->GetNumberCols(), kTypeCol);
    std::vector<int> widths;
    for (int col = 0; col < m_valuesGrid->GetNumberCols(); ++col)
    {
        table->SetColLabelValue(col, m_valuesGrid->GetColLabelValue(col));
        widths.push_back(m_valuesGrid->GetColSize(col));
    }
    m_valuesGrid->SetTable(table, true, m_valuesGrid->GetSelectionMode());
    for (int col = 0; col < static_cast<int>(widths.size()); ++col)
        m_valuesGrid->SetColSize(col, widths[col]);
}

CUnitColumnTable* CInsertValuesPanel::UnitTable() const
{
    // Null when the grid holds some other table, which ShowUnitFrom and FillGrid both allow for.
    return dynamic_cast<CUnitColumnTable*>(m_valuesGrid->GetTable());
}

// Rows from firstRow on show the unit: through the unit table at once, or,
// in a grid given another table, written into each of them.
void CInsertValuesPanel::ShowUnitFrom(int firstRow)
{
    if (UnitTable())
        return;
    // A negative firstRow counts from row 0.
    for (int row = std::max(0, firstRow); row < m_valuesGrid->GetNumberRows(); ++row)
        m_valuesGrid->SetCellValue(row, kTypeCol, m_project->Unit);
}

// Attributes and heights go by column and by default, once, rather than per
// row: set per row they make filling a long grid quadratic.
void CInsertValuesPanel::SetupColumns()
{
    auto* fixed = new wxGridCellAttr;
    fixed->SetBackgroundColour(m_valuesGrid->GetLabelBackgroundColour());
    fixed->SetAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
    fixed->SetReadOnly(true);
    // Cloned before SetColAttr hands fixed to the date column, so the unit column has its own
    // attribute and only it gets the fitted renderer.
    auto* unit = fixed->Clone();
    m_valuesGrid->SetColAttr(kDateCol, fixed);
    // A unit read from a file may be of any length: it is drawn cut to the cell.
    unit->SetRenderer(new CFittedTextRenderer);
    m_valuesGrid->SetColAttr(kTypeCol, unit);

    auto* value = new wxGridCellAttr;
    // Fixed notation with two decimals; the validator holds typed text to kValueFieldLength and
    // reads it as a value.
    value->SetRenderer(new wxGridCellFloatRenderer(1, 2, wxGRID_FLOAT_FORMAT_FIXED));
    auto* valueEditor = new wxGridCellTextEditor;
    valueEditor->SetValidator(
        CTextFieldGuard(ProjectLimits::kValueFieldLength, _("Value"), CTextFieldGuard::READ_VALUE));
    value->SetEditor(valueEditor);
    m_valuesGrid->SetColAttr(kValueCol, value);
}

bool CInsertValuesPanel::SetupRow(int row)
{
    // A row out of range changes nothing and gives false. The height is set only when it differs,
    // so rows already right cost nothing.
    if (row < 0 || row >= m_valuesGrid->GetNumberRows())
        return false;
    const int height = RowHeight(m_valuesGrid->GetDefaultCellFont().GetPointSize());
    if (m_valuesGrid->GetRowSize(row) != height)
        m_valuesGrid->SetRowSize(row, height);
    return true;
}

void CInsertValuesPanel::FillGrid()
{
    if (!m_project)
        return;
    SetCaption();
    SetFonts();
    if (CUnitColumnTable* table = UnitTable())
        table->SetUnit(m_project->Unit);
    // The locker holds back repaints until the refill ends; all rows are removed, and the default
    // height is applied to any existing rows too.
    wxGridUpdateLocker batch(m_valuesGrid);
    m_valuesGrid->ClearSelection();
    if (m_valuesGrid->GetNumberRows() > 0)
        m_valuesGrid->DeleteRows(0, m_valuesGrid->GetNumberRows());
    m_valuesGrid->SetDefaultRowSize(RowHeight(m_valuesGrid->GetDefaultCellFont().GetPointSize()), true);
    const int count = static_cast<int>(m_project->Values.GetCount());
    m_valuesGrid->AppendRows(count);
    const wxString dateFormat = GridCellText::DateFormat();
    for (int row = 0; row < count; ++row)
    {
        const CProjectLines& line = m_project->Values[row];
        m_valuesGrid->SetCellValue(row, kDateCol, GridCellText::FormatDate(line.Date, dateFormat));
        m_valuesGrid->SetCellValue(row, kValueCol, ValueText(line.Value));
    }
    ShowUnitFrom(0);
    AppendEntryRow();
    // Set after a refill, so the next RecalcIfChanged recalculates even though no value was
    // edited.
    m_valuesChanged = true;
    m_hasSelection = false;
}

void CInsertValuesPanel::ShowUnit()
{
    if (!m_project)
        return;
    if (CUnitColumnTable* table = UnitTable())
        table->SetUnit(m_project->Unit);
    wxGridUpdateLocker batch(m_valuesGrid);
    ShowUnitFrom(0);
    if (m_valuesGrid->GetNumberRows() > 0)
        m_valuesGrid->RefreshBlock(0, kTypeCol, m_valuesGrid->GetNumberRows() - 1, kTypeCol);
}

wxDateTime CInsertValuesPanel::EntryDate() const
{
    const ArrayOfCProjectLines& values = m_project->Values;
    // With no values the entry row starts at the project's start date; otherwise it is one step
    // after the last value's date.
    return values.IsEmpty() ? m_project->StartDate : m_project->DateAfterStep(values.Last().Date);
}

bool CInsertValuesPanel::AppendEntryRow()
{
    // The row is appended before the project check, so without a project it exists but stays
    // blank.
    m_valuesGrid->AppendRows(1);
    const int row = EntryRow();
    SetupRow(row);
    if (!m_project)
        return false;
    m_valuesGrid->SetCellValue(row, kDateCol, GridCellText::FormatDate(EntryDate()));
    ShowUnitFrom(row);
    m_valuesGrid->SetGridCursor(row, kValueCol);
    // SetGridCursor can be refused, so the cell is scrolled into view only when the cursor really
    // moved there.
    if (m_valuesGrid->GetGridCursorRow() == row)
        m_valuesGrid->MakeCellVisible(row, kValueCol);
    UpdateExportButton();
    return true;
}

void CInsertValuesPanel::UpdateExportButton()
{
    // More than one row means at least one value row besides the entry row.
    m_exportButton->Enable(m_valuesGrid->GetNumberRows() > 1);
}

void CInsertValuesPanel::MarkChanged()
{
    MarkProjectModified(this);
    m_valuesChanged = true;
}

// Values beyond what the project can take are left out, with a word why.
size_t CInsertValuesPanel::AppendValues(const std::vector<double>& values)
{
    if (!m_project || values.empty())
        return 0;
    wxString leftOut;
    // RoomForValues gives how many of the values fit and fills leftOut when some do not: with 5
    // values and room for 3, three rows are added and the message follows.
    const size_t count = m_project->RoomForValues(values.size(), leftOut);
    if (count > 0)
        AppendRowsOf(values, count);
    if (!leftOut.empty())
        wxMessageBox(leftOut, _("Info"), wxOK | wxICON_INFORMATION, this);
    return count;
}

void CInsertValuesPanel::AppendRowsOf(const std::vector<double>& values, size_t count)
{
    wxGridUpdateLocker batch(m_valuesGrid);
    // An empty grid first gets its entry row, so EntryRow() names a row to fill.
    if (m_valuesGrid->GetNumberRows() == 0)
        AppendEntryRow();
    // The entry row becomes the first new value row; a new one follows the last.
    const int first = EntryRow();
    // Example: 3 values and the entry row at index 3 with count 2 gives first = 3; one row is
    // appended, rows 3 and 4 are filled, and AppendEntryRow adds row 5.
    if (count > 1)
        m_valuesGrid->AppendRows(static_cast<int>(count) - 1);
    const wxString dateFormat = GridCellText::DateFormat();
    for (size_t i = 0; i < count; ++i)
    {
        const double stored = ProjectNumbers::RoundedValue(values[i]);
        // Each AddLine grows Values, so EntryDate advances by one step per value. The value is
        // rounded before it is stored, and the grid shows that rounded value and the date AddLine
        // stored.
        m_project->AddLine(ModelDateText(EntryDate()), stored, 0);
        const int row = first + static_cast<int>(i);
        m_valuesGrid->SetCellValue(row, kDateCol, GridCellText::FormatDate(m_project->Values.Last().Date, dateFormat));
        m_valuesGrid->SetCellValue(row, kValueCol, ValueText(stored));
    }
    ShowUnitFrom(first);
    AppendEntryRow();
}

void CInsertValuesPanel::RenumberDates()
{
    // Nothing changes without a valid start date.
    if (!m_project || !m_project->StartDate.IsValid())
        return;
    wxGridUpdateLocker batch(m_valuesGrid);
    wxDateTime date = m_project->StartDate;
    const wxString dateFormat = GridCellText::DateFormat();
    const int count = static_cast<int>(m_project->Values.GetCount());
    for (int i = 0; i < count; ++i)
    {
        m_project->Values[i].Date = date;
        if (i < m_valuesGrid->GetNumberRows())
            m_valuesGrid->SetCellValue(i, kDateCol, GridCellText::FormatDate(date, dateFormat));
        date = m_project->DateAfterStep(date);
    }
    // The row after the last value, the entry row, gets the next date in the sequence.
    if (count < m_valuesGrid->GetNumberRows())
        m_valuesGrid->SetCellValue(count, kDateCol, GridCellText::FormatDate(date, dateFormat));
}

std::vector<int> CInsertValuesPanel::SelectedValueRows() const
{
    // Only rows that are both before the entry row and backed by a project line count, so the
    // entry row is never copied or deleted. Overlapping blocks give duplicate rows, which sort and
    // unique remove.
    const int valueRows = m_project ? std::min(static_cast<int>(m_project->Values.GetCount()), EntryRow()) : 0;
    std::vector<int> rows;
    for (const wxGridBlockCoords& block : m_valuesGrid->GetSelectedBlocks())
    {
        for (int row = std::max(0, block.GetTopRow()); row <= block.GetBottomRow() && row < valueRows; ++row)
            rows.push_back(row);
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void CInsertValuesPanel::DeleteSelectedRows()
{
    if (!m_project)
        return;
    const std::vector<int> rows = SelectedValueRows();
    if (rows.empty())
        return;
    wxWindowUpdateLocker noRedraw(this);
    wxBusyCursor busy;
    {
        wxGridUpdateLocker batch(m_valuesGrid);
        m_valuesGrid->ClearSelection();
        // Each run is removed from the grid and from Values at the same index, from the end, which
        // keeps the row-to-line mapping.
        for (const auto& run : RunsFromTheEnd(rows))
        {
            m_valuesGrid->DeleteRows(run.first, run.second);
            m_project->Values.RemoveAt(run.first, run.second);
        }
        m_hasSelection = false;
        // Adds an entry row if none is left, so the grid is never empty.
        if (m_valuesGrid->GetNumberRows() == 0)
            AppendEntryRow();
        // The remaining values close up, so their dates are rewritten from the start date.
        RenumberDates();
    }
    MarkChanged();
    UpdateExportButton();
    // The cursor goes to the top row's unit column, and the cell is scrolled into view only when
    // the move was accepted.
    m_valuesGrid->SetGridCursor(0, kTypeCol);
    if (m_valuesGrid->GetGridCursorRow() == 0)
        m_valuesGrid->MakeCellVisible(0, kTypeCol);
    UpdateCopyCutMenu();
}

bool CInsertValuesPanel::RecalcIfChanged()
{
    // Returns whether a change was pending. The flag is cleared even when there is no project, so
    // an old change never triggers a later recalculation.
    const bool changed = m_valuesChanged;
    if (changed && m_project)
    {
        m_project->MarkTrendRange();
        m_project->Calculate();
    }
    m_valuesChanged = false;
    return changed;
}

// --- editing --------------------------------------------------------------

void CInsertValuesPanel::OnCellChanged(wxGridEvent& event)
{
    // Skipped first so the grid's own handling goes on; only value-column edits up to the entry
    // row are acted on.
    event.Skip();
    const int row = event.GetRow();
    if (!m_project || event.GetCol() != kValueCol || row < 0 || row > EntryRow())
        return;
    const wxString text = m_valuesGrid->GetCellValue(row, kValueCol);
    // A value row is changed in place; text in the entry row appends a new line.
    if (row < EntryRow() && row < static_cast<int>(m_project->Values.GetCount()))
        EditValueRow(row, text);
    else if (row == EntryRow())
        EditEntryRow(text);
}

namespace
{
void RefuseNumber(wxWindow* parent, const wxString& text, GridCellText::NumberFault fault)
{
    // Too-large numbers and unreadable text get their own sentence, each followed by the rule for
    // that fault.
    const wxString what = fault == GridCellText::NUMBER_TOO_LARGE ? _("\"%s\" is too large. Nothing was stored.")
                                                                  : _("\"%s\" is not a number. Nothing was stored.");
    wxMessageBox(wxString::Format(what, GridCellText::Shown(text)) + "\n\n" + GridCellText::RuleFor(fault),
                 _("Error"), wxOK | wxICON_ERROR, parent);
}
}

void CInsertValuesPanel::EditValueRow(int row, const wxString& text)
{
    CProjectLines& line = m_project->Values[row];
    // Blank text resets the line to 0 and marks it as not inserted, and this still counts as a
    // change.
    if (wxString(text).Trim(true).Trim(false).empty())
    {
        line.Value = 0;
        line.Inserted = false;
        m_valuesGrid->SetCellValue(row, kValueCol, ValueText(line.Value));
        MarkChanged();
        return;
    }
    double value = 0;
    const GridCellText::NumberFault fault = GridCellText::ReadProjectNumber(text, &value);
    if (fault != GridCellText::NUMBER_OK)
    {
        // A refused number puts the stored value back in the cell before the message appears.
        m_valuesGrid->SetCellValue(row, kValueCol, ValueText(line.Value));
        RefuseNumber(this, text, fault);
        return;
    }
    line.Value = ProjectNumbers::RoundedValue(value);
    line.Inserted = true;
    m_valuesGrid->SetCellValue(row, kValueCol, ValueText(line.Value));
    MarkChanged();
}

void CInsertValuesPanel::EditEntryRow(const wxString& text)
{
    // Blank entry text adds nothing.
    if (wxString(text).Trim(true).Trim(false).empty())
        return;
    double value = 0;
    const GridCellText::NumberFault fault = GridCellText::ReadProjectNumber(text, &value);
    if (fault != GridCellText::NUMBER_OK)
    {
        m_valuesGrid->SetCellValue(EntryRow(), kValueCol, wxString());
        RefuseNumber(this, text, fault);
        return;
    }
    // When the project has no room, the typed text is cleared from the entry row.
    if (AppendValues({value}) == 0)
    {
        m_valuesGrid->SetCellValue(EntryRow(), kValueCol, wxString());
        return;
    }
    MarkChanged();
}

// --- deleting and selecting ------------------------------------------------

void CInsertValuesPanel::OnKeyDown(wxKeyEvent& event)
{
    // Delete acts only on a selection; any other key, or Delete with nothing selected, goes on to
    // the grid.
    if (event.GetKeyCode() != WXK_DELETE || !m_hasSelection)
    {
        event.Skip();
        return;
    }
    // A selection holding no value rows, such as only the entry row, takes the key and does
    // nothing.
    if (!m_project || SelectedValueRows().empty())
        return;
    if (wxMessageBox(_("delete selected lines?"), _("Question"), wxOK | wxCANCEL, this) != wxOK)
        return;
    DeleteSelectedRows();
}

void CInsertValuesPanel::OnCellLeftClick(wxGridEvent& event)
{
    // A click on a cell ends the row selection; (-1, -1) marks both corners as unset.
    m_hasSelection = false;
    m_selTopLeft = wxGridCellCoords(-1, -1);
    m_selBottomRight = wxGridCellCoords(-1, -1);
    UpdateCopyCutMenu();
    event.Skip();
}

void CInsertValuesPanel::OnLabelLeftClick(wxGridEvent& event)
{
    // A row label click starts a selection at that row; the bottom corner stays unset until a
    // range event sets it.
    m_selTopLeft = wxGridCellCoords(event.GetRow(), 0);
    m_selBottomRight = wxGridCellCoords(-1, -1);
    m_hasSelection = true;
    UpdateCopyCutMenu();
    event.Skip();
}

// A block dragged over cells selects the rows it covers, as row labels do:
// Copy, Cut and Delete act on them.
void CInsertValuesPanel::OnRangeSelect(wxGridRangeSelectEvent& event)
{
    // Only the first range event of a drag sets the top corner, and later ones move the bottom
    // corner. m_hasSelection follows the grid, so a range event that deselects clears it.
    if (!m_hasSelection)
        m_selTopLeft = event.GetTopLeftCoords();
    m_selBottomRight = event.GetBottomRightCoords();
    m_hasSelection = m_valuesGrid->IsSelection();
    UpdateCopyCutMenu();
    event.Skip();
    // A refill of a hidden page clears its selection too: taking the focus
    // then would make the notebook switch to this page.
    if (m_valuesGrid->IsShownOnScreen())
        m_valuesGrid->SetFocus();
}

void CInsertValuesPanel::OnSelectAll(wxCommandEvent&)
{
    const int last = m_valuesGrid->GetNumberRows() - 1;
    if (last < 0)
        return;
    // Switches to row selection and adds a block over every row, the entry row included;
    // SelectedValueRows later drops the entry row.
    m_valuesGrid->SetSelectionMode(wxGrid::wxGridSelectRows);
    m_selTopLeft = wxGridCellCoords(0, 0);
    m_selBottomRight = wxGridCellCoords(last, kTypeCol);
    m_hasSelection = true;
    m_valuesGrid->SelectBlock(0, 0, last, kTypeCol, true);
    UpdateCopyCutMenu();
}

// --- context menu and menu states -------------------------------------------

wxMenu* CInsertValuesPanel::NewContextMenu() const
{
    auto* menu = new wxMenu(_("Values"));
    menu->Append(wxID_COPY, _("Copy"), _("copy selected"));
    menu->Append(wxID_CUT, _("Cut"), _("copy and cut selected"));
    menu->AppendSeparator();
    menu->Append(wxID_PASTE, _("Paste"), _("paste selected"));
    menu->Append(wxID_SELECTALL, _("Select all"), _("mark all lines"));
    menu->AppendSeparator();
    menu->Append(wxID_UNDO, _("&Undo") + "\tCtrl+Z", _("Undo Changes"));
    return menu;
}

void CInsertValuesPanel::OnCellRightClick(wxGridEvent& event)
{
    event.Skip();
    // The menu is owned here and freed once PopupMenu returns.
    std::unique_ptr<wxMenu> menu(NewContextMenu());
    PopupMenu(menu.get());
}

void CInsertValuesPanel::OnRightClick(wxMouseEvent&)
{
    // A right click on the panel itself opens the same menu through an empty grid event.
    wxGridEvent none;
    OnCellRightClick(none);
}

void CInsertValuesPanel::OnUpdateSelectAll(wxUpdateUIEvent& event)
{
    // Select All stays enabled even when the grid holds only the entry row.
    event.Enable(true);
}

void CInsertValuesPanel::ColumnWidths(int gridWidth, int widths[3])
{
    // A window narrower than the margin gets empty columns, not negative ones.
    const int width = std::max(0, gridWidth - 25);
    // Example: a grid 525 wide leaves 500, which gives 100, 100 and 150 wide columns; 30% stays
    // free.
    widths[kDateCol] = static_cast<int>(0.2 * width);
    widths[kValueCol] = static_cast<int>(0.2 * width);
    widths[kTypeCol] = static_cast<int>(0.3 * width);
}

void CInsertValuesPanel::OnSize(wxSizeEvent& event)
{
    event.Skip();
    int widths[3];
    ColumnWidths(m_valuesGrid->GetSize().x, widths);
    for (int col = 0; col < 3; ++col)
        m_valuesGrid->SetColSize(col, widths[col]);
    m_valuesGrid->Refresh();
}

// --- clipboard --------------------------------------------------------------

bool CInsertValuesPanel::ClipboardHasValues(const wxString& clipboardText)
{
    return PastedRows::OffersValues(clipboardText);
}

void CInsertValuesPanel::UpdatePasteState()
{
    AskClipboard(&CInsertValuesPanel::ClipboardHasValues);
}

bool CInsertValuesPanel::PutSelectionOnClipboard()
{
    // One line per selected value row, as date, tab, value in the text the grid shows, with no
    // newline after the last line and no unit.
    const std::vector<int> rows = SelectedValueRows();
    if (rows.empty())
        return false;
    wxString text;
    for (int row : rows)
    {
        if (!text.empty())
            text += "\n";
        text += m_valuesGrid->GetCellValue(row, kDateCol) + "\t" + m_valuesGrid->GetCellValue(row, kValueCol);
    }
    return PutRowsOnClipboard(text);
}

void CInsertValuesPanel::CopySelection()
{
    // Copies only what the panel tracks as selected.
    if (m_hasSelection)
        PutSelectionOnClipboard();
}

void CInsertValuesPanel::CutSelection()
{
    // Deleted only once the clipboard holds the lines, so nothing is lost.
    if (m_hasSelection && PutSelectionOnClipboard())
        DeleteSelectedRows();
}

void CInsertValuesPanel::PasteFromClipboard()
{
    wxString text;
    if (CClipboardText::ReadNow(&text))
        InsertText(text);
}

namespace
{
// What a paste with refused lines tells: one sentence per count.
wxString PasteReport(int pasted, int unreadable, int tooLarge)
{
    // Example: 3 pasted, 1 unreadable and 0 too large gives "3 lines pasted. 1 line skipped: it
    // holds no number." followed by the number rule.
    wxString report =
        wxString::Format(wxPLURAL("%d line pasted.", "%d lines pasted.", pasted), pasted);
    if (unreadable > 0)
        report += " " + wxString::Format(wxPLURAL("%d line skipped: it holds no number.",
                                                  "%d lines skipped: they hold no number.", unreadable),
                                         unreadable);
    if (tooLarge > 0)
        report += " " + wxString::Format(wxPLURAL("%d line skipped: its number is too large.",
                                                  "%d lines skipped: their numbers are too large.", tooLarge),
                                         tooLarge);
    if (unreadable > 0)
        report += "\n\n" + GridCellText::NumberRule();
    if (tooLarge > 0)
        report += "\n\n" + GridCellText::BoundRule();
    return report;
}
}

void CInsertValuesPanel::InsertText(wxString text)
{
    if (!m_project)
        return;
    // Every line is checked before the first one goes in.
    std::vector<double> values;
    int unreadable = 0;
    int tooLarge = 0;
    for (const wxString& line : GridCellText::SplitLines(text))
    {
        double value = 0;
        switch (PastedRows::ValueOfLine(line, &value))
        {
        case GridCellText::NUMBER_OK: values.push_back(value); break;
        case GridCellText::NUMBER_UNREADABLE: ++unreadable; break;
        case GridCellText::NUMBER_TOO_LARGE: ++tooLarge; break;
        }
    }
    if (!values.empty())
    {
        wxWindowUpdateLocker noRedraw(this);
        wxBusyCursor busy;
        if (AppendValues(values) > 0)
            MarkChanged();
    }
    if (unreadable + tooLarge > 0)
        wxMessageBox(PasteReport(static_cast<int>(values.size()), unreadable, tooLarge), _("Info"),
                     wxOK | wxICON_INFORMATION, this);
}

// --- CSV --------------------------------------------------------------------

namespace
{
wxString StopText(const CValuesCsv::Reading& reading)
{
    // Every stop other than an empty line or a too-large number is told as unreadable text.
    switch (reading.stop)
    {
    case CValuesCsv::STOP_EMPTY_LINE:
        return wxString::Format(_("Reading stopped at the empty line %d; the lines after it were not read."),
                                static_cast<int>(reading.stopLine));
    case CValuesCsv::STOP_TOO_LARGE:
        return wxString::Format(_("Reading stopped at line %d: \"%s\" is too large."),
                                static_cast<int>(reading.stopLine), GridCellText::Shown(reading.stopText)) +
               "\n\n" + GridCellText::BoundRule();
    default:
        return wxString::Format(_("Reading stopped at line %d: \"%s\" is not a number."),
                                static_cast<int>(reading.stopLine), GridCellText::Shown(reading.stopText)) +
               "\n\n" + GridCellText::NumberRule();
    }
}
}

void CInsertValuesPanel::OnExportData(wxCommandEvent&)
{
    if (!m_project)
        return;
    // The file dialog starts in the data folder, with a name made from the project title.
    wxFileDialog dialog(this, _("Save data file"), vandelorFrame::DataFolder(),
                        ProposedFileName::From(m_project->Title, "csv"), "data files (*.csv)|*.csv",
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK)
        return;
    // Import Data shows CSV files only: the file written is one.
    const wxString path = SaveFileName::Confirm(this, dialog.GetPath(), "csv");
    if (path.empty())
        return;
    std::vector<CValuesCsv::Row> rows;
    // Rows before the entry row are written in the text the grid shows, so the entry row is left
    // out; std::max keeps the reserve from going negative.
    rows.reserve(static_cast<size_t>(std::max(0, EntryRow())));
    for (int row = 0; row < EntryRow(); ++row)
        rows.emplace_back(m_valuesGrid->GetCellValue(row, kDateCol), m_valuesGrid->GetCellValue(row, kValueCol));

    int systemError = 0;
    // Write fills systemError, and the message passes it on to ProjectFileReason.
    if (CValuesCsv::Write(path, rows, &systemError) != CValuesCsv::WRITE_OK)
    {
        // As a failed save of the project says it: the file, then the system's reason.
        wxMessageBox(wxString::Format(_("The data could not be saved as \"%s\"."), QuotedText::BriefPath(path)) +
                         "\n" + ProjectFileReason::SystemError(systemError),
                     _("Error"), wxOK | wxICON_ERROR, this);
        return;
    }
    wxMessageBox(_("File ") + QuotedText::BriefPath(path) + _(" successful saved"), _("Info"), wxOK | wxCENTRE);
}

void CInsertValuesPanel::OnImportData(wxCommandEvent&)
{
    if (!m_project)
        return;
    wxFileDialog dialog(this, _("load data file"), vandelorFrame::DataFolder(),
                        ProposedFileName::From(m_project->Title, "csv"), "data files (*.csv)|*.csv",
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK)
        return;
    const wxString path = dialog.GetPath();
    CValuesCsv::Reading reading;
    bool readable = false;
    CRegularFile::Failure failure;
    bool tooLarge = false;
    {
        wxBusyCursor busy;
        wxString text;
        // The busy cursor covers only reading and parsing, and ends before any message box
        // appears.
        readable = CValuesCsv::ReadText(path, &text, &failure, &tooLarge);
        if (readable)
            reading = CValuesCsv::Parse(text);
    }
    if (!readable)
    {
        wxMessageBox(wxString::Format(_("The data could not be read from \"%s\"."), QuotedText::BriefPath(path)) +
                         "\n" + (tooLarge ? CValuesCsv::TooLargeReason() : ProjectFileReason::Unreadable(failure)),
                     _("Error"), wxOK | wxICON_ERROR, this);
        return;
    }
    // A file without the header adds nothing.
    if (!reading.hasHeader)
    {
        wxMessageBox(_("Error data file"), wxMessageBoxCaptionStr, wxOK | wxCENTRE);
        return;
    }
    size_t appended = 0;
    if (!reading.values.empty())
    {
        wxWindowUpdateLocker noRedraw(this);
        wxBusyCursor busy;
        appended = AppendValues(reading.values);
        if (appended > 0)
            MarkChanged();
    }
    // A complete import speaks for itself; only lines left unread are told.
    if (reading.stop == CValuesCsv::STOP_END_OF_FILE)
        return;
    // Counts the values the project took, which can be fewer than were read.
    const int imported = static_cast<int>(appended);
    wxMessageBox(wxString::Format(wxPLURAL("%d value imported.", "%d values imported.", imported), imported) + "\n" +
                     StopText(reading),
                 _("Info"), wxOK | wxCENTRE | wxICON_WARNING);
}
