// The chart's context menu: its items and the commands that zoom and switch
// formatted output, sent to the control as the popup menu sends them.
#include "ChartCtrlFixture.h"

#include <wx/menu.h>

#include "ChartScale.h"
#include "MyChartWindow.h"

namespace
{
using ChartMenu = ChartCtrlFixture;

// Sends the command through the control's own event handling, as the popup menu would, so the
// control's bound handlers run for it.
void SendCommand(CMyChartCtrl* chart, int id)
{
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(chart);
    chart->ProcessWindowEvent(event);
}

TEST_F(ChartMenu, ItemsInOrderWithTheirHelp)
{
    wxMenu menu;
    m_chart->FillPopupMenu(menu);
    const struct
    {
        int id;
        const char* label;
        const char* help;
        wxItemKind kind;
    } expected[] = {
        {wxID_PROPERTIES, "&Formatted Output", "select output format", wxITEM_CHECK},
        {wxID_SEPARATOR, "", "", wxITEM_SEPARATOR},
        {wxID_ZOOM_100, "Zoom 100", "reset zoom", wxITEM_NORMAL},
        {wxID_ZOOM_OUT, "Zoom out", "change view size", wxITEM_NORMAL},
        {wxID_ZOOM_IN, "Zoom in", "change view size", wxITEM_NORMAL},
    };
    // The count is asserted first so that FindItemByPosition below never reads past the last item.
    ASSERT_EQ(WXSIZEOF(expected), menu.GetMenuItemCount());
    for (size_t i = 0; i < WXSIZEOF(expected); ++i)
    {
        const wxMenuItem* item = menu.FindItemByPosition(i);
        EXPECT_EQ(expected[i].kind, item->GetKind()) << "item " << i;
        // A separator has no label or help of its own, so only its kind is compared.
        if (expected[i].kind == wxITEM_SEPARATOR)
            continue;
        EXPECT_EQ(expected[i].id, item->GetId()) << "item " << i;
        EXPECT_EQ(expected[i].label, item->GetItemLabel()) << "item " << i;
        EXPECT_EQ(expected[i].help, item->GetHelp()) << "item " << i;
    }
    // Formatted output starts switched on, so a fresh menu shows its check mark.
    EXPECT_TRUE(menu.IsChecked(wxID_PROPERTIES));
}

// With values 3 and 1234.5, formatted output rounds the axis top up to 2000; switched off, the
// axis runs exactly from 3 to 1234.5.
TEST_F(ChartMenu, FormattedItemTogglesTheRoundedAxis)
{
    m_chart->AddPoints(3, "", 0);
    m_chart->AddPoints(1234.5, "", 0);
    m_chart->RecalcChart();
    EXPECT_EQ(2000.0, m_chart->m_max);

    SendCommand(m_chart, wxID_PROPERTIES);
    EXPECT_FALSE(m_chart->m_formatted);
    EXPECT_EQ(3.0, m_chart->m_min);
    EXPECT_EQ(1234.5, m_chart->m_max);
    // Title 11 carries the unrounded maximum, followed by a trailing space.
    EXPECT_EQ("1234.50 ", m_chart->m_yTitles[11]);
    wxMenu menu;
    m_chart->FillPopupMenu(menu);
    EXPECT_FALSE(menu.IsChecked(wxID_PROPERTIES));

    SendCommand(m_chart, wxID_PROPERTIES);
    EXPECT_TRUE(m_chart->m_formatted);
    EXPECT_EQ(2000.0, m_chart->m_max);
}

// Zoom starts at 0.37; each zoom in multiplies by 1.1 and each zoom out by 0.9, so two zooms in
// give 0.37 * 1.21 = 0.4477 and in then out gives 0.37 * 0.99, not 0.37.
TEST_F(ChartMenu, ZoomCommandsScaleTheCanvasFactor)
{
    FillPoints(20);
    const struct
    {
        std::vector<int> commands;
        double zoom;
    } cases[] = {
        {{wxID_ZOOM_IN}, 0.37 * 1.1},
        {{wxID_ZOOM_IN, wxID_ZOOM_IN}, 0.4477},
        {{wxID_ZOOM_OUT}, 0.37 * 0.9},
        {{wxID_ZOOM_IN, wxID_ZOOM_OUT}, 0.37 * 0.99},
        {{wxID_ZOOM_IN, wxID_ZOOM_IN, wxID_ZOOM_100}, 0.37},
    };
    for (const auto& c : cases)
    {
        // Each case starts from Zoom 100, so no case inherits the zoom of the one before.
        SendCommand(m_chart, wxID_ZOOM_100);
        for (int id : c.commands)
            SendCommand(m_chart, id);
        EXPECT_NEAR(c.zoom, m_chart->m_chartWindow->m_zoom, 1e-12) << "after " << c.commands.size() << " commands";
    }
}

TEST_F(ChartMenu, ZoomInGrowsTheScrollArea)
{
    FillPoints(20);
    const wxSize before = m_chart->m_chartWindow->GetChartSize();
    SendCommand(m_chart, wxID_ZOOM_IN);
    const wxSize after = m_chart->m_chartWindow->GetChartSize();
    EXPECT_GT(after.x, before.x);
    // The virtual size must cover the grown chart so scrolling can reach all of it.
    EXPECT_GE(m_chart->m_chartWindow->GetVirtualSize().x, after.x);
}

TEST_F(ChartMenu, ZoomStopsAtItsBounds)
{
    FillPoints(3);
    // 200 zoom-out steps are more than enough to reach the lower bound, where the factor is held.
    for (int i = 0; i < 200; ++i)
        SendCommand(m_chart, wxID_ZOOM_OUT);
    EXPECT_DOUBLE_EQ(chartscale::kMinZoom, m_chart->m_chartWindow->m_zoom);
    SendCommand(m_chart, wxID_ZOOM_IN);
    EXPECT_GT(m_chart->m_chartWindow->m_zoom, chartscale::kMinZoom);

    for (int i = 0; i < 200; ++i)
        SendCommand(m_chart, wxID_ZOOM_IN);
    EXPECT_DOUBLE_EQ(chartscale::kMaxZoom, m_chart->m_chartWindow->m_zoom);
    // Zoom 100 returns to 0.37 even from the upper bound.
    SendCommand(m_chart, wxID_ZOOM_100);
    EXPECT_DOUBLE_EQ(0.37, m_chart->m_chartWindow->m_zoom);
}
}
