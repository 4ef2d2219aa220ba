#ifndef VANDELOR_TEXTDROPEVENT_H
#define VANDELOR_TEXTDROPEVENT_H

#include <wx/event.h>

class wxTextCtrl;

// The event a text field gets just before text dragged onto it goes in.
// The toolkit's own field takes such a drop by itself and wx says nothing
// of it but the text event that follows, which cannot tell a drop from a
// text the program set. Handlers of the field (its validator too) see it.
wxDECLARE_EVENT(EVT_TEXT_DROP, wxCommandEvent);

class CTextDropEvent
{
public:
    // From now on, field is sent EVT_TEXT_DROP before each drop it takes.
    static void Send(wxTextCtrl* field);
};

#endif
