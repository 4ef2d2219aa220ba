#ifndef VANDELOR_TEXTINSERTEVENT_H
#define VANDELOR_TEXTINSERTEVENT_H

#include <wx/event.h>

class wxTextCtrl;

// The event a text field gets before the toolkit puts text into it, by
// whatever route: a typed key or an input method's text, a paste by key,
// menu or middle click, a drop, a text the program sets. Its string is the
// text the field would then hold. The toolkit lays out what it holds at
// once, at a cost that grows with the square of the runs a text splits
// into; a handler that vetoes the event keeps the text out, so nothing of
// it is laid out. An insertion that replaces a selection comes after the
// toolkit has deleted the selection.
wxDECLARE_EVENT(EVT_TEXT_INSERT, wxNotifyEvent);

class CTextInsertEvent
{
public:
    // From now on, field gets EVT_TEXT_INSERT before every insertion.
    static void Install(wxTextCtrl* field);
};

#endif
