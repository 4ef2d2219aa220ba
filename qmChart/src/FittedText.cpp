/*
 * Cuts a text to what fits a width. The core Cut scans the first line in doubling steps through
 * the supplied prefix-width function, then backs off until the ellipsis fits. The wxDC overload
 * supplies that function, the character limit and the ellipsis width from the device context.
 */
#include "FittedText.h"

#include <algorithm>

#include <wx/dc.h>

wxString FittedText::Ellipsis()
{
    return wxString(wxUniChar(0x2026));
}

wxString FittedText::Cut(const wxString& text, int room, size_t mostChars, const PrefixWidths& widths,
                         int ellipsisWidth)
{
    // The first line, searched no further than what can show.
    const auto end = text.begin() + static_cast<std::ptrdiff_t>(std::min(mostChars, text.length()));
    const auto lineEnd = std::find_if(text.begin(), end, [](wxUniChar c) { return c == '\n' || c == '\r'; });
    const wxString line(text.begin(), lineEnd);
    // Measured in growing steps until a step is wider than the room: most
    // characters are far wider than the narrowest that mostChars allows for.
    wxString head;
    wxArrayInt prefix;
    size_t measured = 0;
    for (size_t step = std::min<size_t>(kFirstStep, line.length()); step > 0;
         step = std::min(2 * step, line.length()))
    {
        head = line.Left(step);
        prefix = widths(head);
        measured = std::min(head.length(), prefix.size());
        if (measured < head.length() || prefix[measured - 1] > room || step == line.length())
            break;
    }
    // Only a text that is wholly its first line, measured in full and no wider than room comes
    // back unchanged; an empty text comes back as it is.
    const bool whole = head.length() == text.length();
    if (whole && measured == head.length() && (measured == 0 || prefix[measured - 1] <= room))
        return text;
    if (ellipsisWidth > room)
        return wxString();
    size_t shown = measured;
    // E.g. room 100, characters 10 wide, ellipsis 10 and fifteen characters: nine remain, since 90
    // + 10 fits and 100 + 10 does not.
    while (shown > 0 && prefix[shown - 1] + ellipsisWidth > room)
        --shown;
    return head.Left(shown) + Ellipsis();
}

wxString FittedText::Cut(wxDC& dc, const wxString& text, int room)
{
    const size_t mostChars = static_cast<size_t>(std::max(0, dc.LogicalToDeviceXRel(room))) + 1;
    const PrefixWidths widths = [&dc](const wxString& head) {
        wxArrayInt extents;
        if (!dc.GetPartialTextExtents(head, extents))
            extents.clear();
        return extents;
    };
    return Cut(text, room, mostChars, widths, dc.GetTextExtent(Ellipsis()).x);
}
