// A chart control in a shown frame, filled with points and rendered into a
// bitmap through the canvas's drawing entry, with logical-to-pixel mapping
// for reading back what was drawn where.
#ifndef VANDELOR_TESTS_CHARTFIXTURE_H
#define VANDELOR_TESTS_CHARTFIXTURE_H

#include <gtest/gtest.h>

#include <vector>

#include <wx/frame.h>
#include <wx/image.h>

#include "MyChartCtrl.h"
#include "MyChartWindow.h"

struct RenderedChart
{
    wxImage image;
    double scaleX = 1;   // pixels per logical unit
    double scaleY = 1;

    wxPoint ToPixel(const wxPoint& logical) const;
    wxColour At(const wxPoint& logical) const;
    // Pixels in the logical rectangle whose colour is within tolerance of colour.
    int CountNear(const wxRect& logical, const wxColour& colour, int tolerance = 40) const;
};

bool IsNear(const wxColour& actual, const wxColour& expected, int tolerance = 40);

class ChartFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Fills series 0 (and 1) with the values, labels "P0", "P1", ...
    void Fill(int chartType, const std::vector<double>& series0, const std::vector<double>& series1 = {});
    RenderedChart Render(const wxSize& pixels, bool printing = false);
    // Saves the bitmap as PNG when CHART_PNG_DIR is set, for looking at.
    void Keep(const RenderedChart& chart, const wxString& name) const;
    CMyChartWindow* Canvas() const { return m_chart->m_chartWindow; }

    wxFrame* m_frame = nullptr;
    CMyChartCtrl* m_chart = nullptr;
};

#endif
