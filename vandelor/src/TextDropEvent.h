#ifndef VANDELOR_TEXTDROPEVENT_H
#define VANDELOR_TEXTDROPEVENT_H

#include <wx/event.h>
#include <wx/string.h>

class wxTextCtrl;

// The event a text field gets when text is dropped onto it, before anything
// changes. The toolkit's own field would put a drop where its own rule says,
// which need not be where the program judged it; so the program takes such
// a drop itself, in one step: it works out the text the drop leaves (the
// event's string), sends this event, and then either makes that very text
// the field's text and tells the source the drop was taken — and, for a
// text moved from elsewhere, to delete it there — or, when a handler (the
// field's validator) vetoes it, leaves the field as it was and tells the
// source nothing was taken, so a move deletes nothing there.
wxDECLARE_EVENT(EVT_TEXT_DROP, wxNotifyEvent);

class CTextDropEvent
{
public:
    // From now on, the program takes every text dropped onto field itself
    // and sends field EVT_TEXT_DROP first.
    static void Install(wxTextCtrl* field);

    // What a drop does to a field's text: the characters from from to to
    // give way to inserted, and the caret goes to caret. A drop that changes
    // nothing is refused as a drop.
    struct Change
    {
        bool changes = false;
        long from = 0;
        long to = 0;
        wxString inserted;
        long caret = 0;

        wxString AppliedTo(const wxString& value) const;
    };

    // dropped put in at position of a field holding value, selected from
    // selFrom to selTo: a drop on the selection (its ends included) replaces
    // it, one beside it goes in there. A text dragged from the field's own
    // selection changes nothing dropped on it, and a move takes it away from
    // where it was.
    static Change Decide(const wxString& value, long selFrom, long selTo, long position, const wxString& dropped,
                         bool fromItself, bool move);
};

#endif
