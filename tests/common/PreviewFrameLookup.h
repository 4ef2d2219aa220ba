#ifndef VANDELOR_PREVIEWFRAMELOOKUP_H
#define VANDELOR_PREVIEWFRAMELOOKUP_H

#include <wx/print.h>
#include <wx/toplevel.h>

// The print preview frame on show, or null. wxPreviewFrame has no class
// information of its own: the C++ type is asked.
inline wxPreviewFrame* ShownPreviewFrame()
{
    for (wxWindow* window : wxTopLevelWindows)
    {
        if (auto* frame = dynamic_cast<wxPreviewFrame*>(window))
            if (frame->IsShown() && !frame->IsBeingDeleted())
                return frame;
    }
    return nullptr;
}

#endif
