#ifndef VANDELOR_CONTROLSELECTION_H
#define VANDELOR_CONTROLSELECTION_H

#include <wx/ctrlsub.h>

// Selects the entry at index in a radio box or choice; an index a project
// file brought in that the control does not have leaves the selection as it is.
inline void SelectIfValid(wxItemContainerImmutable* control, int index)
{
    if (index >= 0 && index < static_cast<int>(control->GetCount()))
        control->SetSelection(index);
}

#endif
