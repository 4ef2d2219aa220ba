// What shows only on a desktop with a window manager. CTest runs every test
// of this file in a process of its own, through with_window_manager, on a
// display of its own with openbox (see tests/app/CMakeLists.txt).
#include "AppTestSupport.h"
#include "FrameFixture.h"
#include "GtkLookup.h"
#include "MyChartCtrl.h"
#include "PreviewFrameLookup.h"
#include "Project.h"
#include "ResultPanel.h"
#include "TestSupport.h"
#include "ToolkitLog.h"
#include "WindowSize.h"
#include "vandelorFrame.h"

#include <wx/aui/auibar.h>
#include <wx/display.h>
#include <wx/uiaction.h>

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

// File › Preview Sheet from the menu and the Print Sheet tool, the preview
// closed with Escape and with its Close button, one after the other.
class PreviewUnderWindowManagerInputTest : public MainFrame
{
protected:
    enum class Open
    {
        byMenu,
        byTool
    };
    enum class Close
    {
        byEscape,
        byButton
    };

    void SetUp() override
    {
        ++s_framesStarted;
        MainFrame::SetUp();
        m_frame->Bind(wxEVT_MENU_OPEN, [this](wxMenuEvent& event) {
            m_menuOpen = true;
            event.Skip();
        });
        m_frame->Bind(wxEVT_MENU_CLOSE, [this](wxMenuEvent& event) {
            m_menuOpen = false;
            event.Skip();
        });
    }

    void ClickAt(const wxWindow* window, const wxRect& rect)
    {
        m_sim.MouseMove(window->ClientToScreen(rect.GetPosition() + rect.GetSize() / 2));
        m_sim.MouseClick();
    }

    wxPreviewFrame* OpenPreview(Open how)
    {
        if (how == Open::byMenu)
        {
            if (!testsupport::WaitFor([this] { return OnScreenAndActive(m_frame); }))
                return nullptr;
            // File, then its item Preview Sheet, by their underlined letters.
            m_sim.Char('f', wxMOD_ALT);
            if (!testsupport::WaitFor([this] { return m_menuOpen; }))
                return nullptr;
            m_sim.Char('e');
        }
        else
        {
            if (!testsupport::WaitFor([this] { return m_frame->IsEnabled(); }))
                return nullptr;
            ClickAt(m_frame->m_fileToolBar, m_frame->m_fileToolBar->GetToolRect(wxID_PREVIEW));
        }
        wxPreviewFrame* preview = nullptr;
        testsupport::WaitFor([&preview] { return (preview = ShownPreviewFrame()) != nullptr; });
        return preview;
    }

    // 80 % of the chart's parent, or wider where the preview's control bar
    // needs it, centred on the chart.
    wxRect ExpectedPlace(const wxPreviewFrame* preview) const
    {
        const CMyChartCtrl* chart = m_frame->GetResultPanel()->m_chart;
        wxSize size = chart->GetParent()->GetSize() * 8 / 10;
        size.IncTo(preview->GetMinSize());
        return wxRect(size).CentreIn(chart->GetScreenRect());
    }

    void ClosePreview(wxPreviewFrame* preview, Close how)
    {
        if (how == Close::byEscape)
        {
            // Openbox leaves the keyboard with the main window: a user clicks
            // into the preview first, here beside the page.
            ClickAt(preview->GetControlBar()->GetPrintPreview()->GetCanvas(), wxRect(4, 4, 1, 1));
            ASSERT_TRUE(testsupport::WaitFor([preview] { return OnScreenAndActive(preview); }));
            m_sim.Char(WXK_ESCAPE);
        }
        else
        {
            const wxWindow* button = preview->GetControlBar()->FindWindow(wxID_PREVIEW_CLOSE);
            ASSERT_NE(button, nullptr);
            ClickAt(button, button->GetClientRect());
        }
        ASSERT_TRUE(testsupport::WaitFor([] { return ShownPreviewFrame() == nullptr; }));
    }

    wxUIActionSimulator m_sim;
    bool m_menuOpen = false;
};

TEST_F(PreviewUnderWindowManagerInputTest, EveryPreviewOpensAtItsSizeCentredOnTheChart)
{
    ASSERT_TRUE(UnderWindowManager());
    ToolkitLog toolkit;
    const struct
    {
        Open open;
        Close close;
    } steps[] = {{Open::byMenu, Close::byEscape},
                 {Open::byTool, Close::byButton},
                 {Open::byMenu, Close::byEscape},
                 {Open::byTool, Close::byEscape}};
    int opened = 0;
    for (const auto& step : steps)
    {
        SCOPED_TRACE(wxString::Format("preview %d", ++opened));
        wxPreviewFrame* preview = OpenPreview(step.open);
        ASSERT_NE(preview, nullptr) << "no preview came up";
        const wxRect expected = ExpectedPlace(preview);
        EXPECT_TRUE(testsupport::WaitFor([&] { return preview->GetRect() == expected; }))
            << Describe(preview->GetRect()) << " instead of " << Describe(expected);
        EXPECT_GE(preview->GetClientSize().x, preview->GetControlBar()->GetBestSize().x)
            << "the control bar is squeezed";
        ClosePreview(preview, step.close);
    }
    EXPECT_TRUE(toolkit.Messages().IsEmpty()) << wxJoin(toolkit.Messages(), '\n');
}
}
