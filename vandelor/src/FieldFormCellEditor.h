#ifndef VANDELOR_FIELDFORMCELLEDITOR_H
#define VANDELOR_FIELDFORMCELLEDITOR_H

#include <wx/grid.h>

#include <cstddef>

// A grid cell's text editor that opens with the cell's text in the form a
// one-line field shows it (FieldForm): a text from a file longer than the
// editor takes opens cut with "…", and the cell keeps its whole text unless
// the user changes what the editor shows.
class CFieldFormCellEditor : public wxGridCellTextEditor
{
public:
    explicit CFieldFormCellEditor(size_t fieldLength);

    wxGridCellEditor* Clone() const override { return new CFieldFormCellEditor(*this); }
    void BeginEdit(int row, int col, wxGrid* grid) override;
    bool EndEdit(int row, int col, const wxGrid* grid, const wxString& oldval, wxString* newval) override;
    void ApplyEdit(int row, int col, wxGrid* grid) override;
    void Reset() override;

private:
    size_t m_fieldLength;
    // What the editor was opened with, and what it holds once changed.
    wxString m_shown;
    wxString m_edited;
};

#endif
