// The chart scrolled with the real mouse wheel and keyboard until its right
// end, where the forecast lies, is in view. Runs alone (it drives the
// display's pointer and keyboard).
#include "ChartFixture.h"

#include <wx/uiaction.h>

#include "TestSupport.h"
#include "WheelInput.h"

namespace
{
class ChartScrollInputTest : public ChartFixture
{
protected:
    void SetUp() override
    {
        ChartFixture::SetUp();
        // Half a year of daily values and a forecast: far wider than the control.
        Fill(CHART_LINE, std::vector<double>(180, 5.0), std::vector<double>(220, 6.0));
        m_frame->Raise();
        ASSERT_GT(Canvas()->GetVirtualSize().x, 4 * m_chart->GetClientSize().x);
        PointAtChart();
    }

    int ViewX() const { return m_chart->GetViewStart().x; }
    int LastX() const { return Canvas()->GetVirtualSize().x - m_chart->GetClientSize().x; }

    // The chart's right end, in the control's client area: in view when it
    // is not right of the part shown.
    bool RightEndInView() const
    {
        const int right = m_chart->CalcScrolledPosition(wxPoint(Canvas()->GetVirtualSize().x, 0)).x;
        return right <= m_chart->GetClientSize().x;
    }

    void PointAtChart()
    {
        const wxRect shown = m_chart->GetScreenRect();
        const wxPoint middle(shown.x + shown.width / 2, shown.y + shown.height / 2);
        m_sim.MouseMove(middle);
        ASSERT_TRUE(testsupport::WaitFor([&] { return wxGetMousePosition() == middle; }));
        testsupport::PumpEvents();
    }

    // Turns the wheel notch by notch until the view starts at x; each notch
    // must move it.
    void TurnUntil(testsupport::Wheel direction, int x)
    {
        for (int notch = 0; notch < 200 && ViewX() != x; ++notch)
        {
            const int before = ViewX();
            ASSERT_TRUE(testsupport::TurnWheel(direction));
            ASSERT_TRUE(testsupport::WaitFor([&] { return ViewX() != before; })) << "notch " << notch;
        }
    }

    void FocusChart()
    {
        m_sim.MouseClick();
        ASSERT_TRUE(testsupport::WaitFor([this] { return wxWindow::FindFocus() == Canvas(); }));
    }

    void Press(int key, int modifiers = wxMOD_NONE)
    {
        const wxPoint before = m_chart->GetViewStart();
        m_sim.Char(key, modifiers);
        testsupport::WaitFor([&] { return m_chart->GetViewStart() != before; }, 2000);
    }

    wxUIActionSimulator m_sim;
};

TEST_F(ChartScrollInputTest, WheelTurnedDownReachesTheRightEnd)
{
    ASSERT_FALSE(RightEndInView());
    ASSERT_TRUE(testsupport::TurnWheel(testsupport::Wheel::Down));
    ASSERT_TRUE(testsupport::WaitFor([&] { return ViewX() > 0; }));
    EXPECT_GE(ViewX(), m_chart->GetClientSize().x / 10) << "a notch moves a good part of the view";
    TurnUntil(testsupport::Wheel::Down, LastX());
    EXPECT_EQ(ViewX(), LastX());
    EXPECT_TRUE(RightEndInView());
    TurnUntil(testsupport::Wheel::Up, 0);
    EXPECT_EQ(ViewX(), 0) << "and back to the start";
}

TEST_F(ChartScrollInputTest, HorizontalWheelScrollsSideways)
{
    ASSERT_TRUE(testsupport::TurnWheel(testsupport::Wheel::Right));
    ASSERT_TRUE(testsupport::WaitFor([&] { return ViewX() > 0; }));
    const int right = ViewX();
    EXPECT_GE(right, m_chart->GetClientSize().x / 10) << "a notch moves a good part of the view";
    ASSERT_TRUE(testsupport::TurnWheel(testsupport::Wheel::Left));
    EXPECT_TRUE(testsupport::WaitFor([&] { return ViewX() < right; }));
}

TEST_F(ChartScrollInputTest, KeysReachTheRightEndAndBack)
{
    FocusChart();
    Press(WXK_RIGHT);
    const int line = ViewX();
    EXPECT_GT(line, 0);
    Press(WXK_PAGEDOWN);
    EXPECT_GE(ViewX() - line, m_chart->GetClientSize().x / 2) << "about a page";
    Press(WXK_END);
    EXPECT_EQ(ViewX(), LastX());
    EXPECT_TRUE(RightEndInView());
    Press(WXK_HOME);
    EXPECT_EQ(ViewX(), 0);
}
}
