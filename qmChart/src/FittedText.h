#ifndef QMCHART_FITTEDTEXT_H
#define QMCHART_FITTEDTEXT_H

#include "ChartExport.h"

#include <functional>

#include <wx/dynarray.h>
#include <wx/string.h>

class wxDC;

// The part of a text that shows in a given room, for texts drawn in a chart
// or a grid cell. A text is measured only as far as the room can show, so a
// text of any length costs no more to lay out than one that fills the room.
class QMCHART_API FittedText
{
public:
    // widths[i] is the width of the first i + 1 characters of the text, as
    // wxDC::GetPartialTextExtents gives them.
    using PrefixWidths = std::function<wxArrayInt(const wxString& text)>;

    // What shows of text in room: the text itself when its first line is all
    // of it and fits; else the longest start of its first line that fits
    // with an ellipsis after it; empty when not even the ellipsis fits. Only
    // the first mostChars characters are looked at, since no more can show,
    // and of those no more than twice what fits.
    static wxString Cut(const wxString& text, int room, size_t mostChars, const PrefixWidths& widths,
                        int ellipsisWidth);

    // The same measured on dc in its current font, room in its logical units;
    // every character that shows takes at least one device pixel.
    static wxString Cut(wxDC& dc, const wxString& text, int room);

    static wxString Ellipsis();

    // Characters measured first; each further step measures twice as many.
    static constexpr size_t kFirstStep = 64;
};

#endif
