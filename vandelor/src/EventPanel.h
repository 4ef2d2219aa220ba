#ifndef VANDELOR_EVENTPANEL_H
#define VANDELOR_EVENTPANEL_H

#include "GUIFrame.h"
#include "GridPage.h"

#include <vector>

class CEventLines;

// The Events page: one grid row per event (begin, end, recurrence, percentage,
// reason), ending with an entry row from which a new event is made.
class CEventPanel : public CGridPage<EventPanel>
{
public:
    explicit CEventPanel(wxWindow* parent);
    ~CEventPanel() override;

    void FillGrid();
    bool SetupRow(int row);
    bool AppendEntryRow();
    void SetEveryEditor(int row);
    // After the React cell changed: the Every list of the new kind.
    void ReplaceEveryEditor(int row);
    bool RecalcIfChanged();
    void SetEventDate(unsigned int row, int column, wxDateTime date);
    void DeleteSelectedRows();

    // Whether the clipboard's text begins with an event row.
    bool ClipboardHasEvents(const wxString& clipboardText) const;
    void UpdatePasteState() override;
    void CopySelection() override;
    void CutSelection() override;
    void PasteFromClipboard() override;
    // Inserts the event rows of a pasted text and reports the rows refused.
    void InsertText(wxString text);

    // The page's context menu; the caller owns it.
    static wxMenu* CreateContextMenu();

    wxArrayString m_reactChoices;
    bool m_changed;

protected:
    void OnKeyDown(wxKeyEvent& event) override;
    void OnRightClick(wxMouseEvent& event) override;
    void OnSize(wxSizeEvent& event) override;
    void OnCellChanged(wxGridEvent& event) override;
    void OnCellLeftClick(wxGridEvent& event) override;
    void OnCellRightClick(wxGridEvent& event) override;
    void OnLabelLeftClick(wxGridEvent& event) override;
    void OnRangeSelect(wxGridRangeSelectEvent& event) override;

private:
    void SetupColumns();
    void FillRow(int row, const CEventLines& event);
    void WriteEventFromRow(int row);
    bool AcceptPercentage(int row, const wxString& oldText);
    bool PickDate(int row, int column);
    void ClearSelection();
    void MarkChanged();
    int EntryRow() const;
    std::vector<int> SelectedEventRows() const;
    void RemoveRows(const std::vector<int>& rows);
    wxString RowsText(const std::vector<int>& rows) const;
    const wxArrayString* EveryChoices(const wxString& react) const;
    wxString ReactText(int kind) const;
};

#endif
