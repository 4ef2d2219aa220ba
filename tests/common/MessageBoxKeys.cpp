/*
 * Answers the toolkit's message boxes with a key press. Each Driver is a modal dialog hook. In
 * Enter, the oldest driver still waiting claims a box, as long as no other box is being answered.
 * A timer then polls the toolkit until the box is on screen. It brings the box forward when it
 * lacks the keyboard, then presses the key, retrying every kRetryMs and recording the box's size
 * and buttons. Exit marks the answer once the claimed box closes. s_answering is shared with
 * IsAnswering, so the test main's catch-all hook lets the claimed box be shown for real.
 */
#include "MessageBoxKeys.h"

#include "GtkLookup.h"

#include <gtest/gtest.h>

#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/stopwatch.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <vector>

namespace
{
// The box being answered now, if any; only one at a time, and the catch-all hook lets exactly this
// dialog through.
const wxDialog* s_answering = nullptr;
using namespace answering;
}

class MessageBoxKeys::Driver : public wxModalDialogHook
{
public:
    Driver(int key, int modifiers) : m_key(key), m_modifiers(modifiers)
    {
        m_tick.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Tick(); });
        Register();
        // Drivers() keeps creation order, which NextWaiting relies on to hand out boxes first
        // made, first served.
        Drivers().push_back(this);
    }

    ~Driver() override
    {
        Unregister();
        // Clears s_answering if this driver still holds a box, so a driver destroyed while
        // answering leaves no claimed dialog behind.
        Finish();
        Drivers().erase(std::find(Drivers().begin(), Drivers().end(), this));
    }

    bool m_answered = false;
    wxString m_message;
    Shape m_shape;

protected:
    int Enter(wxDialog* dialog) override
    {
        auto* box = dynamic_cast<wxMessageDialog*>(dialog);
        // A driver that already has a box or an answer is skipped, so each driver answers at most
        // one box; returning wxID_NONE lets the dialog run for real.
        if (!box || s_answering || NextWaiting() != this)
            return wxID_NONE;
        if (!GtkLookup::Get().IsLoaded())
        {
            ADD_FAILURE() << "the message box can only be answered on GTK";
            return wxID_NONE;
        }
        m_box = box;
        m_message = box->GetMessage();
        s_answering = box;
        m_clock.Start();
        m_tick.Start(kTickMs);
        return wxID_NONE;
    }

    void Exit(wxDialog* dialog) override
    {
        if (dialog != m_box)
            return;
        // A box that closed before any key was pressed counts as unanswered.
        m_answered = m_pressed;
        Finish();
    }

private:
    // Every driver alive, in the order they were made.
    static std::vector<Driver*>& Drivers()
    {
        static std::vector<Driver*> drivers;
        return drivers;
    }

    static Driver* NextWaiting()
    {
        for (Driver* driver : Drivers())
            if (!driver->m_box && !driver->m_answered)
                return driver;
        return nullptr;
    }

    void Finish()
    {
        m_tick.Stop();
        if (s_answering == m_box)
            s_answering = nullptr;
        m_box = nullptr;
    }

    void Tick()
    {
        const GtkLookup& gtk = GtkLookup::Get();
        void* question = gtk.ShownQuestion();
        // On timeout the failure is reported, Escape is sent if the box is up, and the clock
        // restarts, so a still-stuck box is reported again kTimeoutMs later.
        if (m_clock.Time() > kTimeoutMs)
        {
            ADD_FAILURE() << "the message box did not take the key: shown " << (question != nullptr);
            if (question)
                wxUIActionSimulator().Char(WXK_ESCAPE);
            m_clock.Start();
            return;
        }
        if (!question)
            return;
        // Only the first tick that saw the box sets this, timed from Enter.
        if (m_shape.shownAfterMs < 0)
            m_shape.shownAfterMs = m_clock.Time();
        // The display has no window manager to give a new window the keyboard;
        // as long as the box stays, the key is pressed again.
        if (!gtk.IsActive(question))
        {
            if (m_clock.Time() - m_lastPresentAt >= kRetryMs)
            {
                m_lastPresentAt = m_clock.Time();
                gtk.Present(question);
            }
            return;
        }
        // Presses at most once per kRetryMs, e.g. at 0, 500 and 1000 ms while the box stays
        // active.
        if (m_clock.Time() - m_lastPressAt < kRetryMs)
            return;
        m_lastPressAt = m_clock.Time();
        m_shape.size = gtk.WindowSize(question);
        m_shape.buttons = gtk.ButtonsIn(question);
        m_pressed = true;
        wxUIActionSimulator().Char(m_key, m_modifiers);
    }

    int m_key;
    int m_modifiers;
    wxMessageDialog* m_box = nullptr;
    bool m_pressed = false;
    // Starting at -kRetryMs lets the first present and press happen at once: at clock 0, 0 -
    // (-500) = 500 meets the gap.
    long m_lastPresentAt = -kRetryMs;
    long m_lastPressAt = -kRetryMs;
    wxStopWatch m_clock;
    wxTimer m_tick;
};

MessageBoxKeys::MessageBoxKeys(int key, int modifiers) : m_driver(new Driver(key, modifiers)) {}

MessageBoxKeys::~MessageBoxKeys() = default;

bool MessageBoxKeys::Answered() const { return m_driver->m_answered; }
const wxString& MessageBoxKeys::Message() const { return m_driver->m_message; }
const MessageBoxKeys::Shape& MessageBoxKeys::ShownShape() const { return m_driver->m_shape; }

bool MessageBoxKeys::IsAnswering(const wxDialog* dialog)
{
    return dialog && dialog == s_answering;
}
