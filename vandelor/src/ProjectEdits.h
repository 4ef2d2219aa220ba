#ifndef VANDELOR_PROJECTEDITS_H
#define VANDELOR_PROJECTEDITS_H

#include "vandelorApp.h"
#include "vandelorFrame.h"

// Helpers for the pages and panes that write the project's fields.

// Marks the main frame's project modified (the title gets its "*");
// nothing happens while there is no main frame.
inline void MarkProjectModified()
{
    if (vandelorFrame* frame = wxGetApp().GetMainFrame())
        frame->SetModified(true);
}

// A tab of the Project page holds a change that is not stored yet.
inline void MarkTabChanged(bool& tabModified)
{
    tabModified = true;
    MarkProjectModified();
}

// Writes a control's value into a project field only when the user changed
// it from what the control showed, so changes made elsewhere meanwhile stay.
template <typename T>
void WriteIfChanged(T& field, const T& now, const T& shown)
{
    if (now != shown)
        field = now;
}

#endif
