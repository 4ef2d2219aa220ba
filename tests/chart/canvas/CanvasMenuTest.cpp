// A right click on the canvas opens the control's context menu, where the
// pointer stands.
#include "ChartFixture.h"

#include <dlfcn.h>

#include <cstdlib>
#include <optional>

#include <wx/menu.h>
#include <wx/uiaction.h>

#include "TestSupport.h"

namespace
{
// Sends a key to the display: runs alone.
class CanvasMenuInputTest : public ChartFixture
{
};

TEST_F(CanvasMenuInputTest, RightClickOpensTheContextMenu)
{
    Fill(CHART_LINE, {1, 2, 3});
    wxString openedTitle;
    // The popup runs its own loop: close it with Escape once it is open.
    m_chart->Bind(wxEVT_MENU_OPEN, [&](wxMenuEvent& event) {
        if (event.GetMenu())
            openedTitle = event.GetMenu()->GetTitle();
        m_chart->CallAfter([] { wxUIActionSimulator().Char(WXK_ESCAPE); });
        event.Skip();
    });
    ASSERT_TRUE(testsupport::WaitFor([this] { return Canvas()->IsShownOnScreen(); }));
    // A synthetic press, so that windows of tests running beside this one cannot take the click.
    wxMouseEvent press(wxEVT_RIGHT_DOWN);
    press.SetEventObject(Canvas());
    press.SetPosition(wxPoint(120, 80));
    Canvas()->ProcessWindowEvent(press);
    EXPECT_TRUE(testsupport::WaitFor([&] { return !openedTitle.empty(); }));
    EXPECT_EQ("Configure Chart", openedTitle);
}

// Where a shown GTK menu's window stands on the screen. GTK's headers are
// not installed: the three calls are looked up by name.
class MenuWindowOrigin
{
public:
    MenuWindowOrigin()
        : m_toplevel(reinterpret_cast<Toplevel>(dlsym(RTLD_DEFAULT, "gtk_widget_get_toplevel"))),
          m_window(reinterpret_cast<Window>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"))),
          m_mapped(reinterpret_cast<Mapped>(dlsym(RTLD_DEFAULT, "gtk_widget_get_mapped"))),
          m_origin(reinterpret_cast<Origin>(dlsym(RTLD_DEFAULT, "gdk_window_get_origin")))
    {
    }

    bool IsLoaded() const { return m_toplevel && m_window && m_mapped && m_origin; }

    // The screen position of the window holding gtkMenu, once it is on screen.
    std::optional<wxPoint> Of(void* gtkMenu) const
    {
        void* toplevel = m_toplevel(gtkMenu);
        void* window = toplevel && m_mapped(toplevel) ? m_window(toplevel) : nullptr;
        if (!window)
            return std::nullopt;
        int x = 0, y = 0;
        m_origin(window, &x, &y);
        return wxPoint(x, y);
    }

private:
    using Toplevel = void* (*)(void*);
    using Window = void* (*)(void*);
    using Mapped = int (*)(void*);
    using Origin = int (*)(void*, int*, int*);
    Toplevel m_toplevel;
    Window m_window;
    Mapped m_mapped;
    Origin m_origin;
};

struct ScrolledClick
{
    const char* name;
    int zoomSteps;      // "Zoom in" steps before scrolling, "Zoom out" ones when negative
    double scrollPart;  // how far along the scroll range, 0 to 1
};

void PrintTo(const ScrolledClick& c, std::ostream* out)
{
    *out << c.name;
}

class CanvasMenuPlaceInputTest : public ChartFixture, public ::testing::WithParamInterface<ScrolledClick>
{
protected:
    void SetUp() override
    {
        ChartFixture::SetUp();
        // Half a year of daily values and a forecast: far wider than the control.
        Fill(CHART_LINE, std::vector<double>(180, 5.0), std::vector<double>(220, 6.0));
        // Away from the screen's origin, where a bare display puts a new
        // window: there a point in the window and on the screen are the same.
        const wxPoint away(kAway, kAway);
        m_frame->Move(away);
        ASSERT_TRUE(testsupport::WaitFor([&] {
            const wxPoint origin = m_chart->ClientToScreen(wxPoint(0, 0));
            return origin.x >= away.x && origin.y >= away.y;
        })) << "the frame did not move from the screen's origin";
        m_frame->Raise();
        m_chart->Bind(wxEVT_MENU_OPEN, &CanvasMenuPlaceInputTest::OnMenuOpen, this);
    }

    // Reads where the menu stands once its window is shown, then closes it.
    void OnMenuOpen(wxMenuEvent& event)
    {
        event.Skip();
        if (event.IsPopup() && event.GetMenu())
            ReadMenuPlace(event.GetMenu()->m_menu, 200);
    }

    void ReadMenuPlace(void* gtkMenu, int triesLeft)
    {
        m_chart->CallAfter([this, gtkMenu, triesLeft] {
            m_menuPlace = m_origin.Of(gtkMenu);
            if (!m_menuPlace && triesLeft > 0)
                return ReadMenuPlace(gtkMenu, triesLeft - 1);
            wxUIActionSimulator().Char(WXK_ESCAPE);
            m_closed = true;
        });
    }

    static constexpr int kAway = 200;
    MenuWindowOrigin m_origin;
    std::optional<wxPoint> m_menuPlace;
    bool m_closed = false;
};

TEST_P(CanvasMenuPlaceInputTest, MenuOpensAtThePointer)
{
    ASSERT_TRUE(m_origin.IsLoaded());
    const ScrolledClick& c = GetParam();
    for (int step = 0; step < std::abs(c.zoomSteps); ++step)
    {
        wxCommandEvent zoom(wxEVT_MENU, c.zoomSteps > 0 ? wxID_ZOOM_IN : wxID_ZOOM_OUT);
        m_chart->ProcessWindowEvent(zoom);
    }
    const wxSize shown = m_chart->GetClientSize();
    const wxSize range = Canvas()->GetVirtualSize() - shown;
    ASSERT_GT(range.x, shown.x);
    m_chart->Scroll(static_cast<int>(c.scrollPart * range.x), static_cast<int>(c.scrollPart * std::max(0, range.y)));
    ASSERT_TRUE(testsupport::WaitFor([&] { return Canvas()->IsShownOnScreen(); }));
    if (c.scrollPart > 0)
    {
        ASSERT_GT(m_chart->GetViewStart().x, 0);
    }

    const wxPoint pointer = m_chart->ClientToScreen(wxPoint(shown.x / 3, shown.y / 2));
    wxUIActionSimulator sim;
    sim.MouseMove(pointer);
    ASSERT_TRUE(testsupport::WaitFor([&] { return wxGetMousePosition() == pointer; }));
    testsupport::PumpEvents();
    sim.MouseClick(wxMOUSE_BTN_RIGHT);
    ASSERT_TRUE(testsupport::WaitFor([&] { return m_closed; })) << "no menu opened";
    ASSERT_TRUE(m_menuPlace.has_value()) << "the menu's window never showed";
    // The menu's top left corner at the pointer, but for the toolkit's frame
    // of a pixel or two around its items.
    EXPECT_NEAR(pointer.x, m_menuPlace->x, 3) << "scrolled to " << m_chart->GetViewStart().x;
    EXPECT_NEAR(pointer.y, m_menuPlace->y, 3) << "scrolled to " << m_chart->GetViewStart().y;
}

INSTANTIATE_TEST_SUITE_P(ScrollAndZoom, CanvasMenuPlaceInputTest,
                         ::testing::Values(ScrolledClick{"Unscrolled", 0, 0}, ScrolledClick{"ScrolledAlong", 0, 0.3},
                                           ScrolledClick{"ScrolledToTheEnd", 0, 1},
                                           ScrolledClick{"ZoomedInAndScrolled", 2, 0.6},
                                           ScrolledClick{"ZoomedOutAndScrolled", -1, 0.5}),
                         [](const auto& info) { return std::string(info.param.name); });
}
