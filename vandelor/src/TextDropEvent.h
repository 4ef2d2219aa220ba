#ifndef VANDELOR_TEXTDROPEVENT_H
#define VANDELOR_TEXTDROPEVENT_H

#include <wx/event.h>

class wxTextCtrl;

// The event a text field gets just before text dragged onto it goes in.
// The toolkit's own field takes such a drop by itself and wx says nothing
// of it but the text event that follows, which cannot tell a drop from a
// text the program set. Handlers of the field (its validator too) see it;
// its string is the field's text as the drop would leave it, its int 1 when
// the text moves within the field (it goes in before it leaves). A handler that
// vetoes it refuses the drop as a drop: the field keeps its text and the
// source is told nothing was taken, so a move deletes nothing there.
wxDECLARE_EVENT(EVT_TEXT_DROP, wxNotifyEvent);

class CTextDropEvent
{
public:
    // From now on, field is sent EVT_TEXT_DROP before each drop it takes.
    static void Send(wxTextCtrl* field);

    // The text of a field holding value, selected from selFrom to selTo, once
    // dropped is put in at position: a drop inside the selection replaces it,
    // and a move within the field takes the selection away from where it was.
    static wxString After(const wxString& value, long selFrom, long selTo, long position, const wxString& dropped,
                          bool moveWithin);
};

#endif
