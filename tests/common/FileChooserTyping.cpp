#include "FileChooserTyping.h"

#include "GtkLookup.h"
#include "MessageBoxKeys.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>
#include <wx/filedlg.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/stopwatch.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

namespace
{
const wxDialog* s_answering = nullptr;
using namespace answering;
}

class FileChooserTyping::Driver : public wxModalDialogHook
{
public:
    explicit Driver(const wxString& typedPath) : m_typed(typedPath)
    {
        m_tick.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Tick(); });
        // The replace question runs its own loop, inside whatever handler the
        // toolkit is in when it comes up. A key simulator runs the event loop
        // (even to be made), so the tick makes one only to press keys, and
        // Enter comes from a timer of its own: the tick goes on meanwhile and
        // can answer the question.
        m_pressEnter.Bind(wxEVT_TIMER, [](wxTimerEvent&) { wxUIActionSimulator().Char(WXK_RETURN); });
        Register();
    }

    ~Driver() override
    {
        Unregister();
        Finish();
    }

    bool m_answered = false;
    bool m_askedToReplace = false;
    wxString m_offered;
    wxString m_shownFolder;
    wxArrayString m_messages;
    wxArrayString m_captions;

protected:
    int Enter(wxDialog* dialog) override
    {
        if (auto* chooser = dynamic_cast<wxFileDialog*>(dialog))
        {
            if (!m_chooser && m_step == Step::WaitForChooser)
                Start(chooser);
            if (chooser == m_chooser)
            {
                // Entered twice: by the file dialog's ShowModal and the dialog's.
                ++m_depth;
                return wxID_NONE;
            }
        }
        if (auto* box = dynamic_cast<wxMessageDialog*>(dialog))
        {
            m_messages.Add(box->GetMessage());
            m_captions.Add(box->GetTitle());
            // A box a MessageBoxKeys made later answers is shown for real.
            return MessageBoxKeys::IsAnswering(box) ? wxID_NONE : wxID_OK;
        }
        return wxID_NONE;
    }

    void Exit(wxDialog* dialog) override
    {
        if (dialog != m_chooser || --m_depth > 0)
            return;
        m_answered = m_step == Step::WaitForClose && dialog->GetReturnCode() == wxID_OK;
        // The chooser's folder stays the one it showed when a path is typed.
        m_shownFolder = m_chooser->GetDirectory();
        Finish();
    }

private:
    enum class Step
    {
        WaitForChooser,
        TypePath,
        Confirm,
        WaitForClose,
        GiveUp,
        Done
    };

    void Start(wxFileDialog* chooser)
    {
        if (!GtkLookup::Get().IsLoaded())
        {
            ADD_FAILURE() << "the file chooser can only be answered on GTK";
            return;
        }
        m_chooser = chooser;
        // An open chooser takes a typed location only once it has looked for
        // it, a moment after the last key; a save chooser takes it at once.
        m_waitForLookup = !chooser->HasFlag(wxFD_SAVE);
        s_answering = chooser;
        m_clock.Start();
        m_tick.Start(kTickMs);
    }

    void Finish()
    {
        m_tick.Stop();
        m_pressEnter.Stop();
        for (auto& connection : m_connections)
            GtkLookup::Get().Disconnect(connection.first, connection.second);
        m_connections.clear();
        if (s_answering == m_chooser)
            s_answering = nullptr;
        m_step = Step::Done;
    }

    void Tick()
    {
        if (m_step != Step::GiveUp && m_step != Step::Done && m_clock.Time() > kTimeoutMs)
        {
            ReportStuck();
            m_step = Step::GiveUp;
        }
        const GtkLookup& gtk = GtkLookup::Get();
        void* window = m_chooser->GetHandle();
        switch (m_step)
        {
        case Step::WaitForChooser:
            if (!gtk.IsActive(window))
            {
                if (gtk.IsMapped(window))
                    GiveKeyboard(window);
                break;
            }
            if (m_typed.empty())
            {
                TakeOffer(window);
                break;
            }
            wxUIActionSimulator().Char('l', wxMOD_CONTROL);
            m_step = Step::TypePath;
            break;
        case Step::TypePath:
            if (void* entry = gtk.FocusedEntry(window))
            {
                Watch(entry, "changed", &Driver::OnEdited);
                Watch(window, "selection-changed", &Driver::OnLookedUp);
                wxUIActionSimulator keys;
                keys.Char('a', wxMOD_CONTROL);
                keys.Text(m_typed.utf8_str());
                m_step = Step::Confirm;
            }
            break;
        case Step::Confirm:
            if (HoldsTypedPath(window) && (!m_waitForLookup || m_lookedUpEdits == m_edits))
            {
                PressEnter();
                m_step = Step::WaitForClose;
            }
            break;
        case Step::WaitForClose:
            // The chooser and its question can drop a key that comes while
            // they are still busy with the one before; as long as they stay
            // as they were, the key is pressed again.
            if (void* question = gtk.ShownQuestion())
            {
                m_askedToReplace = true;
                if (!gtk.IsActive(question))
                    GiveKeyboard(question);
                else if (!m_answeredQuestion || IsRetryDue())
                    AnswerReplace();
            }
            else if (gtk.IsActive(window) && HoldsTypedPath(window) && IsRetryDue())
                PressEnter();
            break;
        case Step::GiveUp:
            if (void* question = gtk.ShownQuestion())
            {
                GiveKeyboard(question);
                wxUIActionSimulator().Char(WXK_ESCAPE);
            }
            else if (m_chooser->IsModal())
                m_chooser->EndModal(wxID_CANCEL);
            break;
        case Step::Done:
            break;
        }
    }

    // The name field has the keyboard and the offered name: Enter takes it.
    void TakeOffer(void* window)
    {
        void* entry = GtkLookup::Get().FocusedEntry(window);
        if (!entry || GtkLookup::Get().EntryText(entry).empty())
            return;
        m_typed = m_offered = GtkLookup::Get().EntryText(entry);
        m_step = Step::Confirm;
    }

    bool HoldsTypedPath(void* window) const
    {
        void* entry = GtkLookup::Get().FocusedEntry(window);
        return entry && GtkLookup::Get().EntryText(entry) == m_typed;
    }

    bool IsRetryDue() const { return m_clock.Time() - m_lastActionAt >= kRetryMs; }

    void PressEnter()
    {
        m_lastActionAt = m_clock.Time();
        m_pressEnter.StartOnce(1);
    }

    // The display has no window manager to give a new window the keyboard.
    void GiveKeyboard(void* window)
    {
        if (!IsRetryDue())
            return;
        m_lastActionAt = m_clock.Time();
        GtkLookup::Get().Present(window);
    }

    void AnswerReplace()
    {
        m_answeredQuestion = true;
        m_lastActionAt = m_clock.Time();
        wxUIActionSimulator().Char('r', wxMOD_ALT);
    }

    void ReportStuck() const
    {
        const GtkLookup& gtk = GtkLookup::Get();
        void* window = m_chooser->GetHandle();
        void* entry = gtk.FocusedEntry(window);
        ADD_FAILURE() << "the file chooser did not take \"" << m_typed << "\": step " << static_cast<int>(m_step)
                      << ", chooser active " << gtk.IsActive(window) << ", question shown "
                      << (gtk.ShownQuestion() != nullptr) << ", field " << (entry ? "\"" + gtk.EntryText(entry) + "\"" : "none")
                      << ", edits " << m_edits << ", looked up " << m_lookedUpEdits;
    }

    void Watch(void* instance, const char* signal, void (*handler)(void*, void*))
    {
        m_connections.emplace_back(instance, GtkLookup::Get().Connect(instance, signal, handler, this));
    }

    static void OnEdited(void*, void* driver) { ++static_cast<Driver*>(driver)->m_edits; }
    static void OnLookedUp(void*, void* driver)
    {
        auto* self = static_cast<Driver*>(driver);
        self->m_lookedUpEdits = self->m_edits;
    }

    wxString m_typed;
    wxFileDialog* m_chooser = nullptr;
    int m_depth = 0;
    Step m_step = Step::WaitForChooser;
    bool m_waitForLookup = false;
    bool m_answeredQuestion = false;
    int m_edits = 0;
    int m_lookedUpEdits = -1;
    long m_lastActionAt = -kRetryMs;
    std::vector<std::pair<void*, unsigned long>> m_connections;
    wxStopWatch m_clock;
    wxTimer m_tick;
    wxTimer m_pressEnter;
};

FileChooserTyping::FileChooserTyping(const wxString& typedPath) : m_driver(new Driver(typedPath)) {}

FileChooserTyping::FileChooserTyping() : m_driver(new Driver(wxString())) {}

FileChooserTyping::~FileChooserTyping() = default;

bool FileChooserTyping::Answered() const { return m_driver->m_answered; }
wxString FileChooserTyping::OfferedName() const { return m_driver->m_offered; }
wxString FileChooserTyping::ShownFolder() const { return m_driver->m_shownFolder; }
bool FileChooserTyping::AskedToReplace() const { return m_driver->m_askedToReplace; }
const wxArrayString& FileChooserTyping::Messages() const { return m_driver->m_messages; }
const wxArrayString& FileChooserTyping::Captions() const { return m_driver->m_captions; }

bool FileChooserTyping::IsAnswering(const wxDialog* dialog)
{
    return dialog && dialog == s_answering;
}
