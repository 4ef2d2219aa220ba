#ifndef VANDELOR_CLIPBOARDTEXT_H
#define VANDELOR_CLIPBOARDTEXT_H

#include <cstdint>
#include <functional>
#include <wx/string.h>

// The system clipboard's plain text, read two ways: at once for Paste, which
// the user asked for, or as a question answered later, so that deciding
// whether to offer Paste never holds the window while the program that owns
// the clipboard is slow or hung. It also tells when the clipboard takes new
// content, so that the offer can follow it.
class CClipboardText
{
public:
    // Receives the clipboard's text, or null when it offers none.
    using Answer = std::function<void(const wxString* text)>;

    CClipboardText() = default;
    CClipboardText(const CClipboardText&) = delete;
    CClipboardText& operator=(const CClipboardText&) = delete;
    // An answer still to come is dropped, and changes are no longer told.
    ~CClipboardText();

    // Waits for the text; false (and text untouched) when the clipboard
    // cannot be opened or offers no text.
    static bool ReadNow(wxString* text);

    // Asks for the text and returns at once; the answer comes later on the
    // GUI thread, unless this object is gone or asked again first.
    void Ask(Answer answer);
    bool Waiting() const { return m_question != 0; }
    // Drops the answer still to come.
    void Forget();

    // Calls changed on the GUI thread whenever the clipboard gets new
    // content, from this program or another one; an empty function stops it.
    void WatchChanges(std::function<void()> changed);

private:
    static void Deliver(std::uintptr_t question, const wxString* text);

    std::uintptr_t m_question = 0;
    Answer m_answer;
    std::function<void()> m_changed;
    void* m_watched = nullptr;
    unsigned long m_watch = 0;
};

#endif
