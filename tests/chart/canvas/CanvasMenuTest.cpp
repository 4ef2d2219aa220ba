// A right click on the canvas opens the control's context menu.
#include "ChartFixture.h"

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
}
