#include "TextDragSource.h"

#include "ChildProgram.h"
#include "GtkLookup.h"
#include "MessageBoxKeys.h"
#include "TestSupport.h"

#include <algorithm>
#include <cstdio>
#include <csignal>
#include <dlfcn.h>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

namespace
{
// A drag within the program goes in small steps; one from the other
// program's window needs only enough to start it and be seen on the way.
constexpr int kStepsWithin = 20;
constexpr int kStepsFromOutside = 6;
constexpr int kNudges = 6;
constexpr int kAside = 10;
constexpr int kPresses = 3;
constexpr int kBeginMs = 5000;
constexpr int kFirstNudgeMs = 250;
// Generous: a loaded machine needs seconds to start a program.
constexpr int kAnswerMs = 20000;
constexpr int kPangoScale = 1024;

template <class Function>
Function Find(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

// Where the text starts inside a text field, in its own pixels.
void TextOffsets(wxTextCtrl* text, int* x, int* y)
{
    using LayoutOffsets = void (*)(void* entry, int* x, int* y);
    static const auto offsets = Find<LayoutOffsets>("gtk_entry_get_layout_offsets");
    ASSERT_TRUE(offsets);
    offsets(text->GetHandle(), x, y);
}

wxPoint Centre(const wxRect& rect)
{
    return {rect.GetLeft() + rect.GetWidth() / 2, rect.GetTop() + rect.GetHeight() / 2};
}

// Moves the pointer and waits until the display has it there.
bool MoveTo(wxUIActionSimulator& sim, const wxPoint& to)
{
    sim.MouseMove(to);
    return testsupport::WaitFor([&] { return wxGetMousePosition() == to; });
}

// The drag over a control as the toolkit reports it to the control, in the
// control's own pixels, while it lives.
class MotionWatch
{
public:
    explicit MotionWatch(wxWindow* target) : m_target(target)
    {
        using Connect = unsigned long (*)(void*, const char*, int (*)(void*, void*, int, int, unsigned, void*), void*,
                                          void*, int);
        static const auto connect = Find<Connect>("g_signal_connect_data");
        m_id = connect(target->GetHandle(), "drag-motion", &OnMotion, this, nullptr, 0);
    }
    ~MotionWatch() { GtkLookup::Get().Disconnect(m_target->GetHandle(), m_id); }

    // Across only: a drag within one field reports its height otherwise.
    bool SeenAt(const wxPoint& at) const { return m_seen && m_last.x == at.x; }

private:
    // 0: the control still handles the motion itself.
    static int OnMotion(void*, void*, int x, int y, unsigned, void* data)
    {
        auto* watch = static_cast<MotionWatch*>(data);
        watch->m_seen = true;
        watch->m_last = wxPoint(x, y);
        return 0;
    }

    wxWindow* m_target;
    unsigned long m_id = 0;
    bool m_seen = false;
    wxPoint m_last;
};

enum class DragEnd
{
    NotStarted,
    Missed,
    Released
};

// Presses at start, moves in small steps to the screen point to over
// target and releases there once the toolkit has told target of the drag
// at that very point, so that the drop lands where the pointer is. With
// started, the drag is given up at its first step unless started() says the
// source began it.
DragEnd Drag(const wxPoint& start, wxWindow* target, const wxPoint& to, bool move, int steps,
             const std::function<bool()>& started = {})
{
    const MotionWatch motion(target);
    const wxPoint inTarget = to - target->GetScreenPosition();
    wxUIActionSimulator sim;
    bool reached = MoveTo(sim, start);
    sim.MouseDown();
    testsupport::PumpEvents();
    for (int step = 1; step <= steps && reached; ++step)
    {
        reached = MoveTo(sim, start + (to - start) * step / steps);
        if (step == 1 && started && !started())
        {
            sim.MouseUp();
            testsupport::PumpEvents();
            return DragEnd::NotStarted;
        }
        // Not at the press: Shift and a press on selected text extend the selection.
        if (move && step == 2)
            sim.KeyDown(WXK_SHIFT);
    }
    // Until the toolkit told the target of the drag at the point's own x,
    // small moves up and down there, one at a time and ever longer apart: a
    // move that comes while the drag's source still waits for the answer to
    // the last is passed over.
    bool there = false;
    for (int nudge = 0; nudge <= kNudges && reached && !there; ++nudge)
    {
        reached = nudge == 0 || MoveTo(sim, to + wxSize(0, nudge % 2));
        there = reached && testsupport::WaitFor([&] { return motion.SeenAt(inTarget); }, kFirstNudgeMs << nudge);
    }
    sim.MouseUp();
    if (move)
        sim.KeyUp(WXK_SHIFT);
    testsupport::PumpEvents();
    return there ? DragEnd::Released : DragEnd::Missed;
}

wxString ProgramPath()
{
    return TEXT_DRAG_SOURCE;
}
}

TextDragSource::TextDragSource(const wxString& text)
{
    // Right of the program's window on the tests' screen, clear of it.
    const std::string path = ProgramPath().ToStdString();
    const std::string x = std::to_string(wxGetDisplaySize().GetWidth() - 440);
    char* argv[] = {const_cast<char*>(path.c_str()), const_cast<char*>(x.c_str()), const_cast<char*>("20"), nullptr};
    m_pid = childprogram::Start(path.c_str(), argv, &m_input, &m_output);
    if (m_output >= 0)
        fcntl(m_output, F_SETFL, O_NONBLOCK);
    // A write to a program that has ended fails instead of ending the tests.
    signal(SIGPIPE, SIG_IGN);
    EXPECT_TRUE(m_pid > 0 && Offer(text)) << "the other program did not show its text";
}

TextDragSource::~TextDragSource()
{
    if (m_input >= 0)
        close(m_input);
    if (m_output >= 0)
        close(m_output);
    if (m_pid > 0)
        waitpid(m_pid, nullptr, 0);
}

bool TextDragSource::Offer(const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    const std::string line = std::string(utf8.data(), utf8.length()) + "\n";
    if (m_input < 0 || write(m_input, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
        return false;
    std::string answer;
    int x = 0;
    int y = 0;
    if (!ReadLine(&answer, kAnswerMs) || std::sscanf(answer.c_str(), "ready %d %d", &x, &y) != 2)
        return false;
    m_text = text;
    m_press = wxPoint(x, y);
    return true;
}

bool TextDragSource::DropOnto(wxWindow* target, bool move)
{
    return DropAt(target, Centre(target->GetScreenRect()), move);
}

bool TextDragSource::DropAt(wxWindow* target, const wxPoint& at, bool move)
{
    m_dropped = m_toldTaken = m_askedToDelete = false;
    // The other program's toolkit now and then passes over a press that
    // comes soon after its last drag ended: the user presses again.
    DragEnd end = DragEnd::NotStarted;
    for (int press = 0; press < kPresses && end == DragEnd::NotStarted; ++press)
    {
        // Beside the last press by more than the toolkit's double-click
        // distance: a second quick press on one spot is a double click.
        const wxSize aside(m_drags++ % 2 ? kAside : -kAside, 0);
        end = Drag(m_press + aside, target, at, move, kStepsFromOutside, [this] {
            std::string line;
            return ReadLine(&line, kBeginMs) && line == "begin";
        });
    }
    std::string answer;
    int taken = 0;
    int deleted = 0;
    int failed = 0;
    if (end == DragEnd::NotStarted || !ReadLine(&answer, kAnswerMs)
        || std::sscanf(answer.c_str(), "end %d %d %d", &taken, &deleted, &failed) != 3)
        return false;
    m_dropped = failed == 0;
    m_toldTaken = taken != 0;
    m_askedToDelete = deleted != 0;
    if (m_askedToDelete)
        m_text.clear();
    return end == DragEnd::Released;
}

bool TextDragSource::ReadLine(std::string* line, int timeoutMs)
{
    const auto complete = [&] {
        char buffer[256];
        ssize_t got = 0;
        while ((got = read(m_output, buffer, sizeof buffer)) > 0)
            m_read.append(buffer, static_cast<size_t>(got));
        return m_read.find('\n') != std::string::npos;
    };
    if (m_output < 0 || !testsupport::WaitFor(complete, timeoutMs))
        return false;
    const size_t end = m_read.find('\n');
    *line = m_read.substr(0, end);
    m_read.erase(0, end + 1);
    return true;
}

bool DragSelected(wxTextCtrl* from, wxWindow* target, bool move)
{
    // On the middle of the selected text, wherever the toolkit's padding
    // and the font put it.
    long first = 0;
    long last = 0;
    from->GetSelection(&first, &last);
    const wxRect field = from->GetScreenRect();
    int textLeft = 0;
    int textTop = 0;
    TextOffsets(from, &textLeft, &textTop);
    const wxString value = from->GetValue();
    const int shown = field.GetWidth() - 2 * textLeft;
    const int left = std::min(from->GetTextExtent(value.Left(first)).x, shown);
    const int right = std::min(from->GetTextExtent(value.Left(last)).x, shown);
    const int middle = (left + right) / 2;
    const wxPoint start(field.GetLeft() + textLeft + middle, Centre(field).y);
    return Drag(start, target, Centre(target->GetScreenRect()), move, kStepsWithin) == DragEnd::Released;
}

wxPoint GapPoint(wxTextCtrl* field, long gap, int side)
{
    struct Rectangle
    {
        int x, y, width, height;
    };
    static const auto layout = Find<void* (*)(void*)>("gtk_entry_get_layout");
    static const auto layoutIndex = Find<int (*)(void*, int)>("gtk_entry_text_index_to_layout_index");
    static const auto indexToPos = Find<void (*)(void*, int, Rectangle*)>("pango_layout_index_to_pos");
    static const auto textArea = Find<void (*)(void*, Rectangle*)>("gtk_entry_get_text_area");
    EXPECT_TRUE(layout && layoutIndex && indexToPos && textArea);
    if (!layout || !layoutIndex || !indexToPos || !textArea)
        return wxDefaultPosition;
    void* entry = field->GetHandle();
    const wxString value = field->GetValue();
    const auto character = [&](long index) {
        Rectangle at{};
        indexToPos(layout(entry), layoutIndex(entry, static_cast<int>(value.Left(index).utf8_str().length())), &at);
        return at;
    };
    // The gap takes what falls between the middles of the characters beside it.
    const Rectangle beside = character(side < 0 ? gap - 1 : gap);
    const int middle = beside.x + beside.width / 2;
    Rectangle area{};
    textArea(entry, &area);
    int textLeft = 0;
    int textTop = 0;
    TextOffsets(field, &textLeft, &textTop);
    const int scrolled = area.x - textLeft;
    const int inLayout = side < 0 ? middle / kPangoScale + 1 : (middle + kPangoScale - 1) / kPangoScale - 1;
    const int x = inLayout - scrolled;
    return field->GetScreenPosition() + wxPoint(x, field->GetSize().GetHeight() / 2);
}

void MiddleClickOnto(wxWindow* target)
{
    // Beside the last click by more than the toolkit's double-click
    // distance: two quick clicks on one spot are a double click, which pastes nothing.
    static int clicks = 0;
    const wxSize aside(clicks++ % 2 ? 8 : -8, 0);
    wxUIActionSimulator sim;
    MoveTo(sim, Centre(target->GetScreenRect()) + aside);
    testsupport::PumpEvents();
    sim.MouseClick(wxMOUSE_BTN_MIDDLE);
}

void ExpectBroughtIn(wxTextCtrl* field, const wxString& old, const wxString& text, const wxString& why,
                     const MessageBoxKeys& answer)
{
    if (why.empty())
    {
        ASSERT_TRUE(testsupport::WaitFor([&] { return field->GetValue() != old; })) << "nothing taken";
        EXPECT_EQ(field->GetValue().length(), old.length() + text.length());
        EXPECT_TRUE(field->GetValue().Contains(text));
        return;
    }
    ASSERT_TRUE(testsupport::WaitFor([&] { return answer.Answered(); })) << "no word said";
    EXPECT_EQ(answer.Message(), "The text was not changed: " + why);
    EXPECT_EQ(field->GetValue(), old);
}
