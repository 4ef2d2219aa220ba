#include "TextDragSource.h"

#include "GtkLookup.h"
#include "MessageBoxKeys.h"
#include "TestSupport.h"

#include <algorithm>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

namespace
{
constexpr int kSteps = 20;

int CountMotion(void* count)
{
    ++*static_cast<int*>(count);
    return 0;
}

// Where the text starts inside a text field, in its own pixels.
void TextOffsets(wxTextCtrl* text, int* x, int* y)
{
    using LayoutOffsets = void (*)(void* entry, int* x, int* y);
    static const auto offsets = reinterpret_cast<LayoutOffsets>(dlsym(RTLD_DEFAULT, "gtk_entry_get_layout_offsets"));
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
}

TextDragSource::TextDragSource(const wxString& text)
    : m_frame(new wxFrame(nullptr, wxID_ANY, "Source", wxDefaultPosition, wxSize(420, 80))),
      m_text(new wxTextCtrl(m_frame, wxID_ANY, text))
{
    // Right of the program's window on the tests' screen, clear of it.
    m_frame->SetPosition(wxPoint(wxGetDisplaySize().GetWidth() - 440, 20));
    m_frame->Show();
    testsupport::WaitFor([this] { return m_text->IsShownOnScreen(); });
    testsupport::PumpEvents();
}

TextDragSource::~TextDragSource()
{
    m_frame->Destroy();
    testsupport::PumpEvents();
}

bool TextDragSource::DropOnto(wxWindow* target, bool move)
{
    m_text->SelectAll();
    testsupport::PumpEvents();
    return DragSelected(m_text, target, move);
}

wxString TextDragSource::Text() const
{
    return m_text->GetValue();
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
    const wxPoint to = Centre(target->GetScreenRect());
    int motions = 0;
    const GtkLookup& gtk = GtkLookup::Get();
    const unsigned long watch = gtk.Watch(target->GetHandle(), "drag-motion", &CountMotion, &motions);
    wxUIActionSimulator sim;
    bool reached = MoveTo(sim, start);
    sim.MouseDown();
    testsupport::PumpEvents();
    for (int step = 1; step <= kSteps && reached; ++step)
    {
        reached = MoveTo(sim, start + (to - start) * step / kSteps);
        // Not at the press: Shift and a press on selected text extend the selection.
        if (move && step == 2)
            sim.KeyDown(WXK_SHIFT);
    }
    // A last small move over the target, for the drag to be seen there.
    reached = reached && MoveTo(sim, to + wxSize(1, 0)) && testsupport::WaitFor([&] { return motions > 0; });
    sim.MouseUp();
    if (move)
        sim.KeyUp(WXK_SHIFT);
    testsupport::PumpEvents();
    gtk.Disconnect(target->GetHandle(), watch);
    return reached;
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
