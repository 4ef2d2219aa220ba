#include "FieldFormCellEditor.h"

#include "FieldForm.h"

#include <wx/textctrl.h>

CFieldFormCellEditor::CFieldFormCellEditor(size_t fieldLength) : m_fieldLength(fieldLength)
{
}

void CFieldFormCellEditor::BeginEdit(int row, int col, wxGrid* grid)
{
    m_shown = FieldForm::Shown(grid->GetTable()->GetValue(row, col), m_fieldLength);
    DoBeginEdit(m_shown);
}

// Compared with what the editor showed, not with the cell: an unchanged
// cut form leaves the cell its whole text.
bool CFieldFormCellEditor::EndEdit(int, int, const wxGrid*, const wxString&, wxString* newval)
{
    const wxString value = Text()->GetValue();
    if (value == m_shown)
        return false;
    m_edited = value;
    if (newval)
        *newval = value;
    return true;
}

void CFieldFormCellEditor::ApplyEdit(int row, int col, wxGrid* grid)
{
    grid->GetTable()->SetValue(row, col, m_edited);
    m_edited.clear();
}

void CFieldFormCellEditor::Reset()
{
    DoReset(m_shown);
}
