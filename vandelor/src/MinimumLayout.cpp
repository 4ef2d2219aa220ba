/*
 * Lays the sizer over the client area, widened per axis to its minimum.
 */
#include "MinimumLayout.h"

#include <wx/sizer.h>
#include <wx/window.h>

#include <algorithm>

namespace MinimumLayout
{
bool Apply(wxWindow* window)
{
    wxSizer* sizer = window->GetSizer();
    if (!sizer)
        return false;
    const wxSize client = window->GetClientSize();
    const wxSize minimum = sizer->GetMinSize();
    // A client of 300x80 with a minimum of 200x120 is laid out at 300x120.
    sizer->SetDimension(wxPoint(0, 0), wxSize(std::max(client.x, minimum.x), std::max(client.y, minimum.y)));
    return true;
}
}
