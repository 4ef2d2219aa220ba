#ifndef VANDELOR_TEXTDRAGSOURCE_H
#define VANDELOR_TEXTDRAGSOURCE_H

#include <wx/string.h>

class MessageBoxKeys;
class wxFrame;
class wxTextCtrl;
class wxWindow;

// A text selected in a window of its own, as in another program, which the
// real pointer drags onto a control and drops there. The pointer belongs to
// the one display, so tests using it belong to a suite named ...InputTest.
class TextDragSource
{
public:
    explicit TextDragSource(const wxString& text);
    ~TextDragSource();
    TextDragSource(const TextDragSource&) = delete;
    TextDragSource& operator=(const TextDragSource&) = delete;

    // Drags the whole text onto target as DragSelected does.
    bool DropOnto(wxWindow* target, bool move = false);
    // The text the window holds now.
    wxString Text() const;

private:
    wxFrame* m_frame;
    wxTextCtrl* m_text;
};

// Presses on the text selected in from, moves in small steps onto the
// middle of target and, once the toolkit saw the drag over it, releases;
// false if the drag never reached it. With move, Shift is held on the way,
// as a user moves text instead of copying it.
bool DragSelected(wxTextCtrl* from, wxWindow* target, bool move = false);

// A middle click with the real pointer on the middle of target: the toolkit
// pastes the text selected on the display (the PRIMARY selection) there.
void MiddleClickOnto(wxWindow* target);

// What a drop or a middle click of text into field, which held old, did:
// with why empty it was taken, the text went in whole; otherwise field still
// holds old and answer took the message "The text was not changed: " + why.
void ExpectBroughtIn(wxTextCtrl* field, const wxString& old, const wxString& text, const wxString& why,
                     const MessageBoxKeys& answer);

#endif
