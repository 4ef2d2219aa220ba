// Text extents for geometry tests: a fixed width per character and a fixed
// height, with chosen widths for some texts.
#ifndef VANDELOR_TESTS_MEASURESTUB_H
#define VANDELOR_TESTS_MEASURESTUB_H

#include <map>

#include <wx/gdicmn.h>
#include <wx/string.h>

struct MeasureStub
{
    int charWidth = 10;
    int height = 40;
    std::map<wxString, wxSize> fixed;

    wxSize operator()(const wxString& text) const
    {
        const auto found = fixed.find(text);
        if (found != fixed.end())
            return found->second;
        return wxSize(charWidth * static_cast<int>(text.length()), height);
    }
};

#endif
