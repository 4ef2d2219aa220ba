#ifndef VANDELOR_TEXTDRAGSOURCE_H
#define VANDELOR_TEXTDRAGSOURCE_H

#include <string>
#include <sys/types.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class MessageBoxKeys;
class wxTextCtrl;
class wxWindow;

// A text offered in the window of another program, which the real pointer
// drags onto a control and drops there; the program tells what the drop's
// target answered it. The pointer belongs to the one display, so tests
// using it belong to a suite named ...InputTest.
class TextDragSource
{
public:
    explicit TextDragSource(const wxString& text);
    ~TextDragSource();
    TextDragSource(const TextDragSource&) = delete;
    TextDragSource& operator=(const TextDragSource&) = delete;

    // The text to drag next, as if the user had selected another; false if
    // the program did not show it.
    bool Offer(const wxString& text);
    // Drags the text onto the middle of target as DragSelected does and
    // waits until the other program saw the drag end; false if the drag
    // never reached target or never ended.
    bool DropOnto(wxWindow* target, bool move = false);
    // The same, let go at the screen point at.
    bool DropAt(wxWindow* target, const wxPoint& at, bool move = false);
    // The text the other program holds now: nothing once it was asked to
    // delete a moved text.
    wxString Text() const { return m_text; }

    // What the target answered the last drop: whether it was a drop at all
    // (the drag did not end without one), whether the target said it took
    // the text, and whether it asked the other program to delete it.
    bool Dropped() const { return m_dropped; }
    bool ToldTaken() const { return m_toldTaken; }
    bool AskedToDelete() const { return m_askedToDelete; }

private:
    // The next line the other program writes, waiting for it while events are pumped.
    bool ReadLine(std::string* line, int timeoutMs);

    pid_t m_pid = -1;
    int m_input = -1;
    int m_output = -1;
    std::string m_read;
    wxString m_text;
    wxPoint m_press;
    int m_drags = 0;
    bool m_dropped = false;
    bool m_toldTaken = false;
    bool m_askedToDelete = false;
};

// Presses on the text selected in from, moves in small steps onto the
// middle of target and, once the toolkit saw the drag over it, releases;
// false if the drag never reached it. With move, Shift is held on the way,
// as a user moves text instead of copying it.
bool DragSelected(wxTextCtrl* from, wxWindow* target, bool move = false);

// The screen point over field at the left (side -1) or right (side 1) end
// of the stretch where the field puts a drop in the gap before the
// character at gap, one pixel inside it: the field takes the gap nearest to
// the pointer counted from its own left edge, not from where its text
// starts, plus how far its text is scrolled, and shows its drop caret there.
wxPoint GapPoint(wxTextCtrl* field, long gap, int side);

// A middle click with the real pointer on the middle of target: the toolkit
// pastes the text selected on the display (the PRIMARY selection) there.
void MiddleClickOnto(wxWindow* target);

// What a drop or a middle click of text into field, which held old, did:
// with why empty it was taken, the text went in whole; otherwise field still
// holds old and answer took the message "The text was not changed: " + why.
void ExpectBroughtIn(wxTextCtrl* field, const wxString& old, const wxString& text, const wxString& why,
                     const MessageBoxKeys& answer);

#endif
