#include "ClipboardText.h"

#include <map>
#include <wx/clipbrd.h>

#ifdef __WXGTK__
#include <dlfcn.h>
#endif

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
// wait. wx links GTK but installs no GTK headers, so the two calls are
// looked up in the running program.
struct GtkClipboard;
using TextReceived = void (*)(GtkClipboard*, const char* text, void* data);
using ClipboardGet = GtkClipboard* (*)(GdkAtom selection);
using RequestText = void (*)(GtkClipboard*, TextReceived, void* data);

struct GtkTextRequest
{
    ClipboardGet clipboardGet = reinterpret_cast<ClipboardGet>(dlsym(RTLD_DEFAULT, "gtk_clipboard_get"));
    RequestText requestText = reinterpret_cast<RequestText>(dlsym(RTLD_DEFAULT, "gtk_clipboard_request_text"));
    bool Usable() const { return clipboardGet && requestText; }
};

const GtkTextRequest& Gtk()
{
    static const GtkTextRequest gtk;
    return gtk;
}
#endif
}

CClipboardText::~CClipboardText()
{
    Forget();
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
        Gtk().requestText(Gtk().clipboardGet(wxTheClipboard->GTKGetClipboardAtom()), received,
                          reinterpret_cast<void*>(m_question));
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
