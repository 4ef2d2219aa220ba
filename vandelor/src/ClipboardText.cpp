#include "ClipboardText.h"

#include <map>
#include <wx/clipbrd.h>

#include "GtkSymbol.h"

namespace
{
// Questions still waiting for their answer, by number; an answer whose
// number is gone belongs to a question dropped meanwhile.
std::map<std::uintptr_t, CClipboardText*>& OpenQuestions()
{
    static std::map<std::uintptr_t, CClipboardText*> questions;
    return questions;
}

#ifdef __WXGTK__
// The toolkit answers a text request when the owner does, without a nested
// wait, and signals each new owner. wx links GTK but installs no GTK
// headers, so these calls are looked up in the running program.
struct GtkClipboard;
using TextReceived = void (*)(GtkClipboard*, const char* text, void* data);
using ClipboardGet = GtkClipboard* (*)(GdkAtom selection);
using RequestText = void (*)(GtkClipboard*, TextReceived, void* data);
using OwnerChanged = void (*)(GtkClipboard*, void* event, void* data);
using SignalConnect = unsigned long (*)(void* instance, const char* signal, OwnerChanged handler, void* data,
                                        void* destroyData, int flags);
using SignalDisconnect = void (*)(void* instance, unsigned long handler);

struct GtkClipboardCalls
{
    ClipboardGet clipboardGet = GtkSymbol<ClipboardGet>("gtk_clipboard_get");
    RequestText requestText = GtkSymbol<RequestText>("gtk_clipboard_request_text");
    SignalConnect connect = GtkSymbol<SignalConnect>("g_signal_connect_data");
    SignalDisconnect disconnect = GtkSymbol<SignalDisconnect>("g_signal_handler_disconnect");
    bool Usable() const { return clipboardGet && requestText; }
    bool CanWatch() const { return clipboardGet && connect && disconnect; }
    GtkClipboard* Clipboard() const { return clipboardGet(wxTheClipboard->GTKGetClipboardAtom()); }
};

const GtkClipboardCalls& Gtk()
{
    static const GtkClipboardCalls gtk;
    return gtk;
}
#endif
}

CClipboardText::~CClipboardText()
{
    Forget();
    WatchChanges(nullptr);
}

void CClipboardText::Forget()
{
    if (m_question != 0)
        OpenQuestions().erase(m_question);
    m_question = 0;
}

bool CClipboardText::ReadNow(wxString* text)
{
    wxClipboardLocker lock;
    if (!lock || !wxTheClipboard->IsSupported(wxDF_UNICODETEXT))
        return false;
    wxTextDataObject data;
    if (!wxTheClipboard->GetData(data))
        return false;
    *text = data.GetText();
    return true;
}

void CClipboardText::Ask(Answer answer)
{
    static std::uintptr_t lastQuestion = 0;
    Forget();
    m_question = ++lastQuestion;
    m_answer = std::move(answer);
    OpenQuestions()[m_question] = this;
#ifdef __WXGTK__
    if (Gtk().Usable())
    {
        const auto received = [](GtkClipboard*, const char* utf8, void* data) {
            const wxString text = utf8 ? wxString::FromUTF8(utf8) : wxString();
            Deliver(reinterpret_cast<std::uintptr_t>(data), utf8 ? &text : nullptr);
        };
        Gtk().requestText(Gtk().Clipboard(), received, reinterpret_cast<void*>(m_question));
        return;
    }
#endif
    wxString text;
    const bool offered = ReadNow(&text);
    Deliver(m_question, offered ? &text : nullptr);
}

void CClipboardText::Deliver(std::uintptr_t question, const wxString* text)
{
    const auto open = OpenQuestions().find(question);
    if (open == OpenQuestions().end())
        return;
    CClipboardText* asker = open->second;
    OpenQuestions().erase(open);
    asker->m_question = 0;
    // The answer may ask again or end the asker: it runs from a copy.
    const Answer answer = asker->m_answer;
    answer(text);
}

// The toolkit signals every new owner of the clipboard, this program
// included: whatever was asked before says nothing about the new content.
void CClipboardText::WatchChanges(std::function<void()> changed)
{
    m_changed = std::move(changed);
#ifdef __WXGTK__
    if (!Gtk().CanWatch())
        return;
    if (m_changed && m_watch == 0)
    {
        const auto ownerChanged = [](GtkClipboard*, void*, void* data) {
            auto* watcher = static_cast<CClipboardText*>(data);
            // A copy: the call may stop the watch or end the watcher.
            const std::function<void()> changed = watcher->m_changed;
            if (changed)
                changed();
        };
        m_watched = Gtk().Clipboard();
        m_watch = Gtk().connect(m_watched, "owner-change", ownerChanged, this, nullptr, 0);
    }
    else if (!m_changed && m_watch != 0)
    {
        Gtk().disconnect(m_watched, m_watch);
        m_watch = 0;
    }
#endif
}
