#ifndef VANDELOR_PROJECTEDITS_H
#define VANDELOR_PROJECTEDITS_H

#include "BasePanel.h"
#include "vandelorApp.h"
#include "vandelorFrame.h"

// Helpers for the pages and panes that write the project's fields.

// Marks the project of the window's frame modified (the title gets its "*");
// nothing happens outside a frame.
inline void MarkProjectModified(const wxWindow* window)
{
    if (vandelorFrame* frame = vandelorFrame::Holding(window))
        frame->SetModified(true);
}

// A side pane wrote into the project: the pages that show those fields follow.
inline void ShowPaneChangeOnPages(const wxWindow* pane)
{
    vandelorFrame* frame = vandelorFrame::Holding(pane);
    if (frame && frame->m_basePanel)
        frame->m_basePanel->FollowProject();
}

// A tab of the Project page holds a change that is not stored yet.
inline void MarkTabChanged(const wxWindow* tab, bool& tabModified)
{
    tabModified = true;
    MarkProjectModified(tab);
}

// Writes a control's value into a project field only when the user changed
// it from what the control showed, so changes made elsewhere meanwhile stay.
template <typename T>
void WriteIfChanged(T& field, const T& now, const T& shown)
{
    if (now != shown)
        field = now;
}

// Sets a control that still shows what it was given to the project's value
// now; one the user changed keeps the user's value.
template <typename Control, typename T>
void FollowIfUnchanged(Control* control, T& shown, const T& value)
{
    if (control->GetValue() != shown)
        return;
    control->SetValue(value);
    shown = value;
}

#endif
