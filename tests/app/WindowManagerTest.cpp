// What shows only on a desktop with a window manager. CTest runs every test
// of this file in a process of its own, through with_window_manager, on a
// display of its own with openbox (see tests/app/CMakeLists.txt).
#include "AppTestSupport.h"
#include "GtkLookup.h"
#include "Project.h"
#include "TestSupport.h"
#include "ToolkitLog.h"
#include "WindowSize.h"
#include "vandelorFrame.h"

#include <wx/display.h>

namespace
{
// wxGTK shows the first window of a kind differently from later ones: a
// test of a first show must show the first window of its process.
int s_framesStarted = 0;

::testing::AssertionResult UnderWindowManager()
{
    const GtkLookup& gtk = GtkLookup::Get();
    if (!gtk.IsLoaded())
        return ::testing::AssertionFailure() << "the toolkit's calls cannot be looked up";
    const wxString name = gtk.WindowManagerName();
    if (name.IsSameAs("unknown", false))
        return ::testing::AssertionFailure() << "no window manager: run through with_window_manager";
    return ::testing::AssertionSuccess() << name;
}

bool OnScreenAndActive(wxWindow* window)
{
    return window && GtkLookup::Get().IsMapped(window->GetHandle()) && GtkLookup::Get().IsActive(window->GetHandle());
}

// Where wx's Centre puts a window of this size on the display it is on.
wxPoint CentredOnDisplay(const wxWindow* window, const wxSize& size)
{
    const wxRect area = wxDisplay(window).GetClientArea();
    return wxPoint(area.x + (area.width - size.x) / 2, area.y + (area.height - size.y) / 2);
}

wxString Describe(const wxRect& rect)
{
    return wxString::Format("%dx%d at %d,%d", rect.width, rect.height, rect.x, rect.y);
}

// The first start: no settings, so the example project opens in a window
// of the default size, centred.
TEST(WindowManagerStart, TheWindowOpensWholeWhereStartUpPutsIt)
{
    ASSERT_EQ(s_framesStarted++, 0) << "run alone, as the first window of its process";
    ASSERT_TRUE(UnderWindowManager());
    ToolkitLog toolkit;
    ScopedVandelorApp app;
    vandelorFrame* frame = app.Start();
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->m_project->Values.IsEmpty()) << "the example project is open";
    ASSERT_TRUE(testsupport::WaitFor([frame] { return OnScreenAndActive(frame); }));

    const wxSize size = WindowSize::DefaultFor(wxGetDisplaySize());
    const wxRect expected(CentredOnDisplay(frame, size), size);
    EXPECT_TRUE(testsupport::WaitFor([&] { return frame->GetRect() == expected; }))
        << Describe(frame->GetRect()) << " instead of " << Describe(expected);
    EXPECT_TRUE(toolkit.Messages().IsEmpty()) << wxJoin(toolkit.Messages(), '\n');
}
}
