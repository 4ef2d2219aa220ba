#ifndef UPDATER_UPDATELISTCTRL_H
#define UPDATER_UPDATELISTCTRL_H

#include <vector>
#include <wx/datetime.h>
#include <wx/listctrl.h>

// One of the update dialog's two lists: file, date and state per row, each
// row in one colour. It keeps its rows itself and the list asks only for the
// rows it shows, so a list of many thousand files is shown at once.
class CUpdateListCtrl : public wxListCtrl
{
public:
    CUpdateListCtrl(wxWindow* parent, long style);

    // date: shown in the locale's format, left empty when invalid.
    void AddRow(const wxString& file, const wxDateTime& date, const wxString& state, const wxColour& colour);
    // Removes every row and column.
    void Clear();

protected:
    wxString OnGetItemText(long item, long column) const override;
    wxItemAttr* OnGetItemAttr(long item) const override;

private:
    struct Row
    {
        wxString file;
        wxDateTime date;
        wxString state;
        size_t colour;  // index into m_colours
    };

    size_t ColourIndex(const wxColour& colour);

    std::vector<Row> m_rows;
    // One attribute per colour in use, shared by its rows.
    std::vector<wxItemAttr> m_colours;
};

#endif
