// The real popup menu, opened as a right click opens it and answered from
// the keyboard.
#include "ChartCtrlFixture.h"

#include <cmath>

#include <wx/menu.h>
#include <wx/uiaction.h>

#include "MyChartWindow.h"

namespace
{
class ChartPopupInputTest : public ChartCtrlFixture
{
protected:
    void SetUp() override
    {
        ChartCtrlFixture::SetUp();
        m_chart->Bind(wxEVT_MENU_OPEN, &ChartPopupInputTest::OnMenuOpen, this);
    }

    // Opens the popup as a right click does and, once it is shown, types keys into it.
    void PopupAndType(const std::vector<int>& keys)
    {
        m_keys = keys;
        m_chart->DoPopupMenu(wxPoint(20, 20));
    }

    void OnMenuOpen(wxMenuEvent& event)
    {
        event.Skip();
        if (!event.IsPopup())
            return;
        m_shownTitle = event.GetMenu()->GetTitle();
        m_shownChecked = event.GetMenu()->IsChecked(wxID_PROPERTIES);
        const std::vector<int> keys = m_keys;
        m_chart->CallAfter([keys] {
            wxUIActionSimulator sim;
            for (int key : keys)
                sim.Char(key);
        });
    }

    std::vector<int> m_keys;
    wxString m_shownTitle;
    bool m_shownChecked = false;
};

TEST_F(ChartPopupInputTest, EscapeLeavesEverythingAsItWas)
{
    FillPoints(10);
    PopupAndType({WXK_ESCAPE});
    EXPECT_EQ("Configure Chart", m_shownTitle);
    EXPECT_TRUE(m_shownChecked);
    EXPECT_DOUBLE_EQ(0.37, m_chart->m_chartWindow->m_zoom);
    EXPECT_TRUE(m_chart->m_formatted);
}

TEST_F(ChartPopupInputTest, ChosenItemsReachTheirHandlers)
{
    FillPoints(10);
    const struct
    {
        int steps;
        double zoom;
        bool formatted;
    } cases[] = {
        {4, 0.37 * 1.1, true},       // Zoom in
        {3, 0.37 * 1.1 * 0.9, true}, // Zoom out
        {2, 0.37, true},             // Zoom 100, the separator is skipped
        {1, 0.37, false},            // Formatted Output
    };
    for (const auto& c : cases)
    {
        // Home picks the menu's title line wherever the pointer stands.
        std::vector<int> keys{WXK_HOME};
        keys.insert(keys.end(), c.steps, WXK_DOWN);
        keys.push_back(WXK_RETURN);
        PopupAndType(keys);
        EXPECT_TRUE(testsupport::WaitFor([&] {
            return std::abs(m_chart->m_chartWindow->m_zoom - c.zoom) < 1e-12 && m_chart->m_formatted == c.formatted;
        })) << c.steps << " steps down: zoom " << m_chart->m_chartWindow->m_zoom;
    }
    PopupAndType({WXK_ESCAPE});
    EXPECT_FALSE(m_shownChecked) << "the check mark follows the formatted flag";
}
}
