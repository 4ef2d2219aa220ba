#ifndef VANDELOR_UNITCOLUMNTABLE_H
#define VANDELOR_UNITCOLUMNTABLE_H

#include <wx/grid.h>

// The Values grid's cells: a string table whose unit column shows one text,
// the project's unit, on every row while holding it once. A copy per row
// would cost a long unit's memory as many times as there are values.
class CUnitColumnTable : public wxGridStringTable
{
public:
    CUnitColumnTable(int cols, int unitCol);

    void SetUnit(const wxString& unit) { m_unit = unit; }
    const wxString& Unit() const { return m_unit; }
    // The texts the table holds for the unit column itself: none.
    size_t StoredUnitCharacters();

    wxString GetValue(int row, int col) override;
    // The unit column takes its text from SetUnit only.
    void SetValue(int row, int col, const wxString& value) override;
    bool IsEmptyCell(int row, int col) override;

private:
    int m_unitCol;
    wxString m_unit;
};

#endif
