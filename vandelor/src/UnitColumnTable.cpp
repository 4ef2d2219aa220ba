/*
 * Serves one unit text for every row of the unit column and drops writes to it, so the base table
 * stores nothing there.
 */
#include "UnitColumnTable.h"

CUnitColumnTable::CUnitColumnTable(int cols, int unitCol) : wxGridStringTable(0, cols), m_unitCol(unitCol)
{
}

size_t CUnitColumnTable::StoredUnitCharacters()
{
    size_t count = 0;
    // Asks the base table, not the override, so the count shows what is truly stored.
    for (int row = 0; row < GetNumberRows(); ++row)
        count += wxGridStringTable::GetValue(row, m_unitCol).length();
    return count;
}

wxString CUnitColumnTable::GetValue(int row, int col)
{
    return col == m_unitCol ? m_unit : wxGridStringTable::GetValue(row, col);
}

void CUnitColumnTable::SetValue(int row, int col, const wxString& value)
{
    if (col != m_unitCol)
        wxGridStringTable::SetValue(row, col, value);
}

bool CUnitColumnTable::IsEmptyCell(int row, int col)
{
    return col == m_unitCol ? m_unit.empty() : wxGridStringTable::IsEmptyCell(row, col);
}
