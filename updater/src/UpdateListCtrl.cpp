/*
 * Keeps the rows of a virtual report list itself and tells the control only how many there are, so
 * the control asks OnGetItemText and OnGetItemAttr for just the rows it draws. Each row stores an
 * index into a shared list of colour attributes instead of its own attribute.
 */
#include "UpdateListCtrl.h"

namespace
{
enum Column
{
    COLUMN_FILE,
    COLUMN_DATE,
    COLUMN_STATE
};
}

CUpdateListCtrl::CUpdateListCtrl(wxWindow* parent, long style)
    : wxListCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, style | wxLC_REPORT | wxLC_VIRTUAL)
{
}

void CUpdateListCtrl::AddRow(const wxString& file, const wxDateTime& date, const wxString& state,
                             const wxColour& colour)
{
    m_rows.push_back(Row{file, date, state, ColourIndex(colour)});
    // The control draws and asks for no row at or past this count, so it is updated on every push.
    SetItemCount(static_cast<long>(m_rows.size()));
}

void CUpdateListCtrl::Clear()
{
    m_rows.clear();
    // m_colours is kept, so a colour seen before keeps its index in later fills.
    ClearAll();
}

size_t CUpdateListCtrl::ColourIndex(const wxColour& colour)
{
    // Linear search: red, green, red gives indices 0, 1, 0, so both red rows share one attribute.
    for (size_t i = 0; i < m_colours.size(); ++i)
        if (m_colours[i].GetTextColour() == colour)
            return i;
    m_colours.emplace_back(colour, wxNullColour, wxNullFont);
    return m_colours.size() - 1;
}

wxString CUpdateListCtrl::OnGetItemText(long item, long column) const
{
    // The control can ask for an index outside m_rows, for instance right after a Clear, so
    // out-of-range items get empty text.
    if (item < 0 || static_cast<size_t>(item) >= m_rows.size())
        return wxString();
    const Row& row = m_rows[static_cast<size_t>(item)];
    switch (column)
    {
    case COLUMN_FILE: return row.file;
    // "%x" is the locale's date format.
    case COLUMN_DATE: return row.date.IsValid() ? row.date.Format("%x") : wxString();
    case COLUMN_STATE: return row.state;
    default: return wxString();
    }
}

wxItemAttr* CUpdateListCtrl::OnGetItemAttr(long item) const
{
    if (item < 0 || static_cast<size_t>(item) >= m_rows.size())
        return nullptr;
    // The list only reads the attribute it is given.
    return const_cast<wxItemAttr*>(&m_colours[m_rows[static_cast<size_t>(item)].colour]);
}
