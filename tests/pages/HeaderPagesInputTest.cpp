// Sliders worked with the real keyboard and mouse: every kind of move
// reaches the project and refills the chart. Runs alone (it drives the
// display's pointer and keyboard).
#include "HeaderPagesSupport.h"

#include "BasePanel.h"
#include "ButtonPanel2.h"
#include "MyChartCtrl.h"
#include "NewProjectPanel.h"
#include "NewProjectPanel1.h"
#include "Project.h"
#include "TestSupport.h"
#include "vandelorFrame.h"

#include <dlfcn.h>
#include <wx/slider.h>
#include <wx/uiaction.h>

namespace
{
// The mouse wheel, which the action simulator lacks: buttons 4 (up) and 5
// (down) of the X test extension that the simulator itself uses.
bool TurnWheel(bool down)
{
    using OpenDisplay = void* (*)(const char*);
    using FakeButton = int (*)(void*, unsigned, int, unsigned long);
    using Flush = int (*)(void*);
    const auto openDisplay = reinterpret_cast<OpenDisplay>(dlsym(RTLD_DEFAULT, "XOpenDisplay"));
    const auto fakeButton = reinterpret_cast<FakeButton>(dlsym(RTLD_DEFAULT, "XTestFakeButtonEvent"));
    const auto flush = reinterpret_cast<Flush>(dlsym(RTLD_DEFAULT, "XFlush"));
    if (!openDisplay || !fakeButton || !flush)
        return false;
    static void* display = openDisplay(nullptr);
    if (!display)
        return false;
    const unsigned button = down ? 5 : 4;
    fakeButton(display, button, 1, 0);
    fakeButton(display, button, 0, 0);
    flush(display);
    return true;
}

class HeaderPagesInputTest : public HeaderPages
{
protected:
    void SetUp() override
    {
        HeaderPages::SetUp();
        LoadSalesProject();
        m_frame->Raise();
        ASSERT_TRUE(testsupport::WaitFor([this] { return m_frame->IsShownOnScreen(); }));
        testsupport::PumpEvents();
    }

    wxSlider* ForecastLength() const { return m_frame->m_setting2Panel->m_forecastLengthSlider; }

    void PointAt(wxSlider* slider, double fraction)
    {
        const wxRect rect = slider->GetScreenRect();
        m_sim.MouseMove(rect.GetLeft() + static_cast<int>(rect.GetWidth() * fraction),
                        rect.GetTop() + rect.GetHeight() / 2);
        testsupport::PumpEvents();
    }

    // The project and the chart follow the slider once it moved off start.
    void ExpectProjectFollows(int start)
    {
        ASSERT_TRUE(testsupport::WaitFor([&] { return ForecastLength()->GetValue() != start; }))
            << "the slider did not move";
        ASSERT_TRUE(testsupport::WaitFor([&] { return Project().TrendLen == ForecastLength()->GetValue(); }))
            << "slider " << ForecastLength()->GetValue() << ", project " << Project().TrendLen;
        EXPECT_EQ(Chart()->m_series[1].GetCount(), Project().Calculated.GetCount());
        EXPECT_TRUE(m_frame->m_modified);
    }

    wxUIActionSimulator m_sim;
};

TEST_F(HeaderPagesInputTest, KeyboardMovesTheSliderAndTheProject)
{
    ForecastLength()->SetFocus();
    ASSERT_TRUE(testsupport::WaitFor([this] { return wxWindow::FindFocus() == ForecastLength(); }));
    const int start = ForecastLength()->GetValue();
    for (int i = 0; i < 4; ++i)
        m_sim.Char(WXK_RIGHT);
    ExpectProjectFollows(start);
}

TEST_F(HeaderPagesInputTest, WheelMovesTheSliderAndTheProject)
{
    PointAt(ForecastLength(), 0.5);
    const int start = ForecastLength()->GetValue();
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(TurnWheel(true));
    ExpectProjectFollows(start);
}

TEST_F(HeaderPagesInputTest, ClickOnTheTrackMovesTheSliderAndTheProject)
{
    const int start = ForecastLength()->GetValue();
    PointAt(ForecastLength(), 0.9);
    m_sim.MouseClick();
    ExpectProjectFollows(start);
}

TEST_F(HeaderPagesInputTest, DraggedThumbMovesTheSliderAndTheProject)
{
    wxSlider* slider = ForecastLength();
    const int start = slider->GetValue();
    const wxRect rect = slider->GetScreenRect();
    const double thumb = (start - slider->GetMin()) / double(slider->GetMax() - slider->GetMin());
    const int y = rect.GetTop() + rect.GetHeight() / 2;
    const int fromX = rect.GetLeft() + static_cast<int>(rect.GetWidth() * thumb);
    m_sim.MouseMove(fromX, y);
    testsupport::PumpEvents();
    m_sim.MouseDown();
    testsupport::PumpEvents();
    for (int step = 1; step <= 5; ++step)
    {
        m_sim.MouseMove(fromX - step * rect.GetWidth() / 12, y);
        testsupport::PumpEvents();
    }
    m_sim.MouseUp();
    ExpectProjectFollows(start);
}

TEST_F(HeaderPagesInputTest, TypedTitleIsStoredAndTheWindowTitleKeepsItsMark)
{
    m_frame->SetModified(true);
    Notebook()->SelectPage("CNewProjectPanel");
    wxTextCtrl* title = ProjectTab()->m_titleText;
    title->SetFocus();
    ASSERT_TRUE(testsupport::WaitFor([title] { return wxWindow::FindFocus() == title; }));
    title->SetInsertionPointEnd();
    m_sim.Text(" 2026");
    ASSERT_TRUE(testsupport::WaitFor([title] { return title->GetValue().EndsWith(" 2026"); }));
    Notebook()->SelectPage("CResultPanel");
    EXPECT_EQ(Project().Title, "Garden centre sales 2026");
    EXPECT_EQ(m_frame->GetTitle(), "Vandelor - [noname]*");
    EXPECT_EQ(Chart()->m_title, "Garden centre sales 2026");
}

TEST_F(HeaderPagesInputTest, ProjectTabSliderMovedByKeyboardIsStored)
{
    Notebook()->SelectPage("CNewProjectPanel");
    wxSlider* slider = ProjectTab()->m_trendRangeSlider;
    slider->SetFocus();
    ASSERT_TRUE(testsupport::WaitFor([slider] { return wxWindow::FindFocus() == slider; }));
    const int start = slider->GetValue();
    m_sim.Char(WXK_LEFT);
    ASSERT_TRUE(testsupport::WaitFor([&] { return slider->GetValue() != start; }));
    testsupport::PumpEvents();
    EXPECT_TRUE(m_frame->m_modified);
    Notebook()->SelectPage("CResultPanel");
    EXPECT_EQ(Project().TrendVal, slider->GetValue());
}
}
