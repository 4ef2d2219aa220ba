// The side panes: show checks refill the chart, the forecast kind and both
// sliders recalculate and refill at once; changes to stored fields mark the
// project modified.
#include "HeaderPagesSupport.h"

#include "BasePanel.h"
#include "ButtonPanel.h"
#include "ButtonPanel2.h"
#include "MyChartCtrl.h"
#include "NewProjectPanel.h"
#include "NewProjectPanel1.h"
#include "NewProjectPanel2.h"
#include "Project.h"
#include "vandelorFrame.h"

#include <vector>
#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/slider.h>

namespace
{
// The chart values of a series, in point order, for comparing whole series.
std::vector<double> ChartValues(const ArrayOfCChartPoints& points)
{
    std::vector<double> values;
    for (size_t i = 0; i < points.GetCount(); ++i)
        values.push_back(points[i].m_value);
    return values;
}

// What the trend series should show with events shown: each calculated value plus its event
// amount.
std::vector<double> CalculatedPlusAmounts(const CProject& project)
{
    std::vector<double> values;
    for (size_t i = 0; i < project.Calculated.GetCount(); ++i)
        values.push_back(project.Calculated[i].Value + project.Calculated[i].EventAmount);
    return values;
}

// Number of lines flagged Marked; the trend range marks the base values it covers.
size_t MarkedCount(const ArrayOfCProjectLines& lines)
{
    size_t marked = 0;
    for (size_t i = 0; i < lines.GetCount(); ++i)
        marked += lines[i].Marked ? 1 : 0;
    return marked;
}

// Each test starts with the sales project loaded and calculated, so the 37 lines checked in SetUp
// are the baseline that later counts differ from.
class SidePanes : public HeaderPages
{
protected:
    void SetUp() override
    {
        HeaderPages::SetUp();
        LoadSalesProject();
        ASSERT_EQ(Project().Calculated.GetCount(), 37u) << "24 trend lines, then the forecast to 12 steps on";
    }
    // The trend range slider of the second side pane.
    wxSlider* TrendRange() const { return m_frame->m_setting2Panel->m_trendRangeSlider; }
    // The forecast length slider of the second side pane.
    wxSlider* ForecastLength() const { return m_frame->m_setting2Panel->m_forecastLengthSlider; }
};

// One way of moving a slider, named for the instance.
struct SliderMove
{
    const char* name;
    std::function<void(wxSlider*, int)> move;
};

class SliderMoves : public SidePanes, public ::testing::WithParamInterface<SliderMove>
{
};

// A forecast length of 25 gives 31 calculated lines instead of 37, and the trend series must equal
// the new calculation with amounts at once, without leaving any page.
TEST_P(SliderMoves, ForecastLengthRecalculatesAndRefills)
{
    GetParam().move(ForecastLength(), 25);
    EXPECT_EQ(Project().TrendLen, 25);
    EXPECT_EQ(Project().Calculated.GetCount(), 31u) << "the forecast reaches 6 steps on";
    EXPECT_EQ(ChartValues(Chart()->m_series[1]), CalculatedPlusAmounts(Project()));
    EXPECT_TRUE(m_frame->m_modified);
    EXPECT_TRUE(m_frame->GetTitle().EndsWith("*"));
}

// A trend range of 25 % marks 6 of the 24 base values (24 × 0.25 = 6), changes the trend series
// and marks the project modified.
TEST_P(SliderMoves, TrendRangeMarksRecalculatesAndRefills)
{
    const std::vector<double> before = ChartValues(Chart()->m_series[1]);
    GetParam().move(TrendRange(), 25);
    EXPECT_EQ(Project().TrendVal, 25);
    EXPECT_EQ(MarkedCount(Project().Values), 6u) << "25 % of 24 base values";
    EXPECT_NE(ChartValues(Chart()->m_series[1]), before);
    EXPECT_EQ(ChartValues(Chart()->m_series[1]), CalculatedPlusAmounts(Project()));
    EXPECT_TRUE(m_frame->m_modified);
}

// Both ways of moving must act the same: MoveSlider without a thumb release, DragSlider with one.
INSTANTIATE_TEST_SUITE_P(
    KeyboardWheelTrackOrThumb, SliderMoves,
    ::testing::Values(SliderMove{"moved", drive::MoveSlider}, SliderMove{"dragged", drive::DragSlider}),
    [](const ::testing::TestParamInfo<SliderMove>& info) { return std::string(info.param.name); });

// The calculation is cleared and the slider released at its own value: the release must still
// recalculate, giving 37 lines again, but with no value changed nothing is marked modified.
TEST_F(SidePanes, SliderReleasedAtItsValueRecalculatesWithoutMarkingModified)
{
    Project().Calculated.Clear();
    drive::DragSlider(ForecastLength(), Project().TrendLen);
    EXPECT_EQ(Project().Calculated.GetCount(), 37u);
    EXPECT_EQ(Chart()->m_series[1].GetCount(), 37u);
    EXPECT_FALSE(m_frame->m_modified) << "nothing stored in the file changed";
}

// Switching the forecast kind to movement recalculates the trend series but keeps the project's 24
// values and single event.
TEST_F(SidePanes, ForecastKindRecalculatesKeepsEventsAndMarksModified)
{
    ASSERT_EQ(Project().TrendKind, FORECAST_BY_AVERAGE);
    const std::vector<double> before = ChartValues(Chart()->m_series[1]);
    drive::Select(m_frame->m_settingPanel->m_forecastKindRadio, FORECAST_BY_MOVEMENT);
    EXPECT_EQ(Project().TrendKind, FORECAST_BY_MOVEMENT);
    EXPECT_EQ(Project().Events.GetCount(), 1u);
    EXPECT_EQ(Project().Values.GetCount(), 24u);
    EXPECT_NE(ChartValues(Chart()->m_series[1]), before);
    EXPECT_EQ(ChartValues(Chart()->m_series[1]), CalculatedPlusAmounts(Project()));
    EXPECT_TRUE(m_frame->m_modified);
}

// A pane check, the project flag it drives, and the point counts of series 0 and 1 expected once
// it is cleared.
struct ShowCheck
{
    const char* name;
    wxCheckBox* ButtonPanel::*check;
    bool CProject::*flag;
    size_t series0;  // points expected once the check is cleared
    size_t series1;
};

class ShowChecks : public SidePanes, public ::testing::WithParamInterface<ShowCheck>
{
};

// Clearing a show check refills the chart without marking modified; checking it again brings back
// the 24 values and the trend with its amounts.
TEST_P(ShowChecks, ClearedCheckRefillsTheChartWithoutMarkingModified)
{
    const ShowCheck& c = GetParam();
    drive::Check(m_frame->m_settingPanel->*c.check, false);
    EXPECT_FALSE(Project().*c.flag);
    EXPECT_EQ(Chart()->m_series[0].GetCount(), c.series0);
    EXPECT_EQ(Chart()->m_series[1].GetCount(), c.series1);
    EXPECT_FALSE(m_frame->m_modified) << "show flags are not kept in the file";

    drive::Check(m_frame->m_settingPanel->*c.check, true);
    EXPECT_TRUE(Project().*c.flag);
    EXPECT_EQ(Chart()->m_series[0].GetCount(), 24u);
    EXPECT_EQ(ChartValues(Chart()->m_series[1]), CalculatedPlusAmounts(Project()));
}

// Values off gives 0 and 37 points; trend off gives 24 and 0; events off keeps both counts and
// only leaves the amounts out, which the next test checks.
INSTANTIATE_TEST_SUITE_P(
    EachCheck, ShowChecks,
    ::testing::Values(ShowCheck{"values", &ButtonPanel::m_showValuesCheck, &CProject::ShowValues, 0, 37},
                      ShowCheck{"trend", &ButtonPanel::m_showTrendCheck, &CProject::ShowTrend, 24, 0},
                      ShowCheck{"events", &ButtonPanel::m_showEventsCheck, &CProject::ShowEvents, 24, 37}),
    [](const ::testing::TestParamInfo<ShowCheck>& info) { return std::string(info.param.name); });

// With events off, the trend points must equal the plain calculated values without amounts.
TEST_F(SidePanes, ShowEventsOffLeavesTheAmountsOut)
{
    drive::Check(m_frame->m_settingPanel->m_showEventsCheck, false);
    std::vector<double> plain;
    for (size_t i = 0; i < Project().Calculated.GetCount(); ++i)
        plain.push_back(Project().Calculated[i].Value);
    EXPECT_EQ(ChartValues(Chart()->m_series[1]), plain);
}

// Changes made in the panes while the Project page is shown must appear on its tabs, yet count as
// shown and not as the page's own edits.
TEST_F(SidePanes, TheProjectPageShowsWhatThePanesChanged)
{
    Notebook()->SelectPage("CNewProjectPanel");
    drive::MoveSlider(TrendRange(), 30);
    drive::DragSlider(ForecastLength(), 80);
    drive::Select(m_frame->m_settingPanel->m_forecastKindRadio, FORECAST_BY_MOVEMENT);
    drive::Check(m_frame->m_settingPanel->m_showTrendCheck, false);
    EXPECT_EQ(ProjectTab()->m_trendRangeSlider->GetValue(), 30);
    EXPECT_EQ(ProjectTab()->m_forecastLengthSlider->GetValue(), 80);
    EXPECT_EQ(ProjectTab()->m_forecastKindRadio->GetSelection(), FORECAST_BY_MOVEMENT);
    EXPECT_FALSE(SettingsTab()->m_showTrendCheck->GetValue());

    // Shown, not changed on the page: leaving it stores nothing of its own.
    m_frame->SetModified(false);
    EXPECT_FALSE(Notebook()->m_projectPanel->StoreToProject());
    EXPECT_EQ(Project().TrendVal, 30);
    EXPECT_FALSE(Project().ShowTrend);
    EXPECT_FALSE(m_frame->m_modified);
}

// The tab's own forecast length edit (40) must outlive the pane's later move to 90, while the
// pane's trend range (20), untouched on the tab, is shown there and kept.
TEST_F(SidePanes, AChangeOnTheProjectPageStaysWhenThePanesChangeAnother)
{
    Notebook()->SelectPage("CNewProjectPanel");
    drive::MoveSlider(ProjectTab()->m_forecastLengthSlider, 40);
    drive::MoveSlider(TrendRange(), 20);
    drive::MoveSlider(ForecastLength(), 90);
    EXPECT_EQ(ProjectTab()->m_trendRangeSlider->GetValue(), 20);
    EXPECT_EQ(ProjectTab()->m_forecastLengthSlider->GetValue(), 40) << "the page's own change is kept";
    Notebook()->SelectPage("CResultPanel");
    EXPECT_EQ(Project().TrendVal, 20);
    EXPECT_EQ(Project().TrendLen, 40);
}

// With the panes' project pointer cleared, moving their controls must leave the project at its
// loaded values (trend range 50, forecast by average, values shown) and mark nothing.
TEST_F(SidePanes, PanesWithoutAProjectChangeNothing)
{
    m_frame->m_settingPanel->m_project = nullptr;
    m_frame->m_setting2Panel->m_project = nullptr;
    drive::MoveSlider(TrendRange(), 10);
    drive::Select(m_frame->m_settingPanel->m_forecastKindRadio, FORECAST_BY_MOVEMENT);
    drive::Check(m_frame->m_settingPanel->m_showValuesCheck, false);
    EXPECT_EQ(Project().TrendVal, 50);
    EXPECT_EQ(Project().TrendKind, FORECAST_BY_AVERAGE);
    EXPECT_TRUE(Project().ShowValues);
    EXPECT_FALSE(m_frame->m_modified);
}
}
