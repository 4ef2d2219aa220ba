#ifndef VANDELOR_FIELDDROPSWEEP_H
#define VANDELOR_FIELDDROPSWEEP_H

#include <functional>
#include <wx/string.h>

class wxTextCtrl;

// Drops of a text from another program swept across a field that holds as
// much as it takes and a selection inside: at a gap before the selection,
// at the gaps on either side of each of its ends, inside it and after it,
// each let go one pixel inside either end of the stretch where the field
// puts a drop in that gap. Dropped on the selection (its ends included) the
// text replaces it and fits; beside it, it would make the field too long.
// So each drop either leaves the field holding the selection replaced, the
// other program told the drop was taken and, for a move, asked to delete
// its text; or leaves the field as it was, the other program told the drop
// failed and never asked to delete, and the refusal said. Runs under a
// suite named ...InputTest.
class FieldDropSweep
{
public:
    // The field, shown and ready for a drop.
    std::function<wxTextCtrl*()> field;
    // Its full text, selected from selFrom to selTo: at least two
    // characters before the selection, five after it, and four in it.
    wxString value;
    long selFrom = 0;
    long selTo = 0;
    wxString dropped;
    // The message of a refused drop.
    wxString refusal;

    void Run(bool move) const;

    // "0123456789" over and over, length characters: each gap of its own.
    static wxString Digits(size_t length);
};

#endif
