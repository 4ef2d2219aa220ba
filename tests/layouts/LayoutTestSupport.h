#ifndef VANDELOR_LAYOUTTESTSUPPORT_H
#define VANDELOR_LAYOUTTESTSUPPORT_H

// Helpers for the layout tests: a shown parent frame, senders of real
// framework events, and handler overrides that record which handler ran.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "TestSupport.h"

using CallList = std::vector<std::string>;

// Overrides a layout handler with one that records its name and does not
// skip, so the event stops there as it does in the program's own classes.
#define RECORD_HANDLER(name, EventClass) \
    void name(EventClass&) override { calls.push_back(#name); }

// A layout class made to record its handler calls.
template <class Layout>
class Recording : public Layout
{
public:
    using Layout::Layout;
    CallList calls;
};

// Fires an event at a window the way the framework does for the window itself.
inline bool SendTo(wxWindow* source, wxEvent& event)
{
    event.SetEventObject(source);
    event.SetId(source->GetId());
    return source->ProcessWindowEvent(event);
}

inline bool SendCommand(wxWindow* source, wxEventType type)
{
    wxCommandEvent event(type);
    return SendTo(source, event);
}

inline bool SendMouse(wxWindow* source, wxEventType type)
{
    wxMouseEvent event(type);
    return SendTo(source, event);
}

inline bool SendKeyDown(wxWindow* source, int keyCode)
{
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = keyCode;
    return SendTo(source, event);
}

inline bool SendSize(wxWindow* source)
{
    wxSizeEvent event(source->GetSize());
    return SendTo(source, event);
}

inline bool SendScroll(wxWindow* source, wxEventType type)
{
    wxScrollEvent event(type, source->GetId(), 60, wxHORIZONTAL);
    return SendTo(source, event);
}

inline bool SendGridEvent(wxGrid* grid, wxEventType type)
{
    wxGridEvent event(grid->GetId(), type, grid, 0, 0);
    return SendTo(grid, event);
}

inline bool SendRangeSelect(wxGrid* grid)
{
    wxGridRangeSelectEvent event(grid->GetId(), wxEVT_GRID_RANGE_SELECT, grid,
                                 wxGridCellCoords(0, 0), wxGridCellCoords(0, 1));
    return SendTo(grid, event);
}

// One event and the one handler it must reach.
template <class Layout>
struct Route
{
    std::string handler;
    std::function<void(Recording<Layout>&)> fire;
};

template <class Layout>
void ExpectRoutes(Recording<Layout>& layout, const std::vector<Route<Layout>>& routes)
{
    for (const Route<Layout>& route : routes)
    {
        layout.calls.clear();
        route.fire(layout);
        EXPECT_EQ(CallList{route.handler}, layout.calls) << "expected " << route.handler;
    }
}

// A shown frame to hold the panel under test; destroyed after each test.
class LayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "layout test", wxDefaultPosition, wxSize(900, 700));
        m_frame->Show();
        testsupport::WaitFor([this] { return m_frame->IsShownOnScreen(); });
    }

    void TearDown() override
    {
        m_frame->Destroy();
        testsupport::PumpEvents();
    }

    // Makes the window the frame's only content, filling its client area.
    template <class Window>
    Window* Fill(Window* window)
    {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(window, 1, wxEXPAND);
        m_frame->SetSizer(sizer);
        m_frame->Layout();
        testsupport::PumpEvents();
        return window;
    }

    wxFrame* m_frame = nullptr;
};

// Moves the pointer to a screen point and waits until it is there.
inline void MoveMouseTo(wxUIActionSimulator& sim, const wxPoint& screenPoint)
{
    sim.MouseMove(screenPoint);
    ASSERT_TRUE(testsupport::WaitFor([&] { return wxGetMousePosition() == screenPoint; }));
}

// Puts the pointer over a window, so that with no window manager the
// display's keyboard goes to its top-level window.
inline void PointAt(wxWindow* window)
{
    wxUIActionSimulator sim;
    MoveMouseTo(sim, window->GetScreenRect().GetPosition() + window->GetSize() / 2);
}

// Tests that drive the display's pointer, keyboard or focus live in suites
// named ...InputTest: ctest runs each of those alone (InputLock.cmake).
using PanelInputTest = LayoutTest;

#endif
