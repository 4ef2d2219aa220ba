// A shown frame holding one chart control, for the control's GUI tests.
#ifndef VANDELOR_CHARTCTRLFIXTURE_H
#define VANDELOR_CHARTCTRLFIXTURE_H

#include <gtest/gtest.h>

#include <wx/frame.h>

#include "MyChartCtrl.h"
#include "TestSupport.h"

// Each test gets its own 800 x 600 frame, shown, with one chart control of the same size inside
// it.
class ChartCtrlFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "chart", wxDefaultPosition, wxSize(800, 600));
        m_chart = new CMyChartCtrl(m_frame, wxID_ANY, CHART_BAR, wxDefaultPosition, wxSize(800, 600),
                                   wxHSCROLL | wxVSCROLL);
        m_frame->Show();
        // The ASSERT ends SetUp, and the test, if the frame never appears on screen.
        ASSERT_TRUE(testsupport::WaitFor([&] { return m_frame->IsShownOnScreen(); }));
    }

    void TearDown() override
    {
        // Destroy is deferred; pumping events lets the frame and the chart, its child, go before
        // the next test builds its own.
        m_frame->Destroy();
        testsupport::PumpEvents();
    }

    // Fills series 0 with count points valued 1, 2, 3 ... and recalculates.
    void FillPoints(unsigned count, int series = 0)
    {
        // Labels run P0, P1 ... and values 1, 2 ... count; the recalculation runs once, after the
        // last point.
        for (unsigned i = 0; i < count; ++i)
            m_chart->AddPoints(i + 1.0, wxString::Format("P%u", i), series);
        m_chart->RecalcChart();
    }

    wxFrame* m_frame = nullptr;
    CMyChartCtrl* m_chart = nullptr;
};

#endif
