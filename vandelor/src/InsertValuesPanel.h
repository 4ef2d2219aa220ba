#ifndef VANDELOR_INSERTVALUESPANEL_H
#define VANDELOR_INSERTVALUESPANEL_H

#include "GUIFrame.h"
#include "GridPage.h"

#include <vector>

class wxMenu;
class CUnitColumnTable;

// The Values page: the base values in a grid of date, value and unit, ending
// with an entry row for the next value. Every edit goes straight into the
// project; leaving the page recalculates.
class CInsertValuesPanel : public CGridPage<InsertValuesPanel>
{
public:
    explicit CInsertValuesPanel(wxWindow* parent);
    ~CInsertValuesPanel() override;

    void FillGrid();
    // The project's unit on every row, after it changed.
    void ShowUnit();
    bool SetupRow(int row);
    bool AppendEntryRow();
    void RenumberDates();
    void DeleteSelectedRows();
    bool RecalcIfChanged();

    // Clipboard exchange of value rows.
    static bool ClipboardHasValues(const wxString& clipboardText);
    void UpdatePasteState() override;
    void CopySelection() override;
    void CutSelection() override;
    void PasteFromClipboard() override;
    // Every line of a text; lines that hold no value are skipped and counted.
    void InsertText(wxString text);

    // The page's context menu; the caller owns it.
    wxMenu* NewContextMenu() const;

    // Column widths for a grid of the given window width.
    static void ColumnWidths(int gridWidth, int widths[3]);
    // Row height for a cell font of the given point size.
    static int RowHeight(int pointSize);

    bool m_valuesChanged;

protected:
    void OnKeyDown(wxKeyEvent& event) override;
    void OnRightClick(wxMouseEvent& event) override;
    void OnCellChanged(wxGridEvent& event) override;
    void OnCellLeftClick(wxGridEvent& event) override;
    void OnCellRightClick(wxGridEvent& event) override;
    void OnLabelLeftClick(wxGridEvent& event) override;
    void OnRangeSelect(wxGridRangeSelectEvent& event) override;
    void OnSize(wxSizeEvent& event) override;
    void OnImportData(wxCommandEvent& event) override;
    void OnExportData(wxCommandEvent& event) override;

    void OnSelectAll(wxCommandEvent& event);
    void OnUpdateSelectAll(wxUpdateUIEvent& event);

private:
    void SetCaption();
    void SetFonts();
    void UseUnitColumnTable();
    // The grid's table when it holds the unit once for every row.
    CUnitColumnTable* UnitTable() const;
    void ShowUnitFrom(int firstRow);
    void SetupColumns();
    wxDateTime EntryDate() const;
    int EntryRow() const { return m_valuesGrid->GetNumberRows() - 1; }
    void UpdateExportButton();
    void MarkChanged();
    void EditValueRow(int row, const wxString& text);
    void EditEntryRow(const wxString& text);
    // Appends base values after the last one, at the next step dates, and
    // their rows in one go; the entry row follows them. As many as the
    // project can take go in, and the user is told of the rest; returns how
    // many went in.
    size_t AppendValues(const std::vector<double>& values);
    void AppendRowsOf(const std::vector<double>& values, size_t count);
    // Value rows the selection covers, whole rows or a block of cells,
    // sorted, each once; the entry row is never one.
    std::vector<int> SelectedValueRows() const;
    bool PutSelectionOnClipboard();
};

#endif
