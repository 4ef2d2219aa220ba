/*
 * Sets the font on a window's children and grandchildren only; deeper windows keep theirs.
 */
#include "WindowFont.h"

#include <wx/window.h>

void SetFontOnChildren(wxWindow* window, const wxFont& font)
{
    for (wxWindow* child : window->GetChildren())
    {
        child->SetFont(font);
        for (wxWindow* grandChild : child->GetChildren())
            grandChild->SetFont(font);
    }
}
