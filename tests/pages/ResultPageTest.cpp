// The Result page: what ShowResult hands the chart (series, event amounts,
// marks, colours, names, labels) and that a refill neither runs twice over
// itself nor lets a command run inside it.
#include "HeaderPagesSupport.h"

#include "BasePanel.h"
#include "ButtonPanel.h"
#include "MyChartCtrl.h"
#include "Project.h"
#include "ResultPanel.h"
#include "TestSupport.h"
#include "vandelorFrame.h"

#include <dlfcn.h>
#include <set>
#include <vector>

namespace
{
// Each test starts with the sales project loaded; Page gives the Result page from the notebook.
class ResultPage : public HeaderPages
{
protected:
    void SetUp() override
    {
        HeaderPages::SetUp();
        LoadSalesProject();
    }

    CResultPanel* Page() const { return Notebook()->m_resultPanel; }

    // Indices of the marked chart points, collected in a set so that they can be compared with an
    // expected set regardless of order.
    static std::set<size_t> Marked(const ArrayOfCChartPoints& points)
    {
        std::set<size_t> marked;
        for (size_t i = 0; i < points.GetCount(); ++i)
            if (points[i].m_marked)
                marked.insert(i);
        return marked;
    }

    // Indices of the calculated lines that carry an event amount.
    std::set<size_t> LinesWithAmounts() const
    {
        // A line counts only if its amount is exactly non-zero.
        std::set<size_t> lines;
        for (size_t i = 0; i < Project().Calculated.GetCount(); ++i)
            if (Project().Calculated[i].EventAmount != 0.0)
                lines.insert(i);
        return lines;
    }
};

TEST_F(ResultPage, ForecastPointsCarryTheEventAmountsOnce)
{
    const std::set<size_t> withAmounts = LinesWithAmounts();
    ASSERT_EQ(withAmounts, (std::set<size_t>{35})) << "only December 2026 is a forecast December";
    const double plain = Project().Calculated[35].Value;
    const double amount = Project().Calculated[35].EventAmount;
    EXPECT_NEAR(amount, plain * 0.2, 1e-9) << "+20 %";

    // Two refills in a row: if the amount were added into the project, the second pass would show
    // it twice.
    for (int refill = 0; refill < 2; ++refill)
    {
        Page()->ShowResult();
        const ArrayOfCChartPoints& trend = Chart()->m_series[1];
        ASSERT_EQ(trend.GetCount(), 37u);
        EXPECT_DOUBLE_EQ(trend[35].m_value, plain + amount) << "refill " << refill;
        EXPECT_DOUBLE_EQ(trend[34].m_value, Project().Calculated[34].Value);
        EXPECT_DOUBLE_EQ(Project().Calculated[35].Value, plain) << "the project keeps the value without amount";
    }
}

// One mark mode with the show flags it runs with; the name also names the instance.
struct MarkCase
{
    int markItems;
    bool showValues;
    bool showEvents;
    const char* name;
};

class ResultMarks : public ResultPage, public ::testing::WithParamInterface<MarkCase>
{
};

// Expected marks: mode 1 marks the event's trend point 35 only when events are shown; mode 2 marks
// the base range on the trend series, and on the values series too when values are shown. Modes 0,
// 3 and 7 expect no marks in either series.
TEST_P(ResultMarks, PointsAreMarkedAsTheMarkModeAsks)
{
    const MarkCase& c = GetParam();
    Project().MarkItems = c.markItems;
    Project().ShowValues = c.showValues;
    Project().ShowEvents = c.showEvents;
    Page()->ShowResult();

    std::set<size_t> expectedTrend;
    std::set<size_t> expectedValues;
    if (c.markItems == 1 && c.showEvents)
        expectedTrend = {35};
    if (c.markItems == 2)
    {
        // Trend range 50 % of 24 values: the last 12 base values, and the
        // trend points at the same indices.
        for (size_t i = 12; i < 24; ++i)
            expectedTrend.insert(i);
        if (c.showValues)
            expectedValues = expectedTrend;
    }
    EXPECT_EQ(Marked(Chart()->m_series[1]), expectedTrend);
    EXPECT_EQ(Marked(Chart()->m_series[0]), expectedValues);
}

// Names use underscores because gtest accepts only letters, digits and underscores in instance
// names.
INSTANTIATE_TEST_SUITE_P(
    EachMode, ResultMarks,
    ::testing::Values(MarkCase{0, true, true, "none"}, MarkCase{1, true, true, "events"},
                      MarkCase{1, true, false, "events_hidden"}, MarkCase{2, true, true, "base_time"},
                      MarkCase{2, false, true, "base_time_values_hidden"}, MarkCase{3, true, true, "mark_items"},
                      MarkCase{7, true, true, "unknown"}),
    [](const ::testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.name); });

// With the trend hidden, the trend series is empty and no value point is marked for the event in
// mode 1, while all 24 values are still shown.
TEST_F(ResultPage, HiddenTrendHidesAmountsAndEventMarks)
{
    Project().ShowTrend = false;
    Project().MarkItems = 1;
    Page()->ShowResult();
    EXPECT_TRUE(Chart()->m_series[1].IsEmpty());
    EXPECT_EQ(Chart()->m_series[0].GetCount(), 24u);
    EXPECT_TRUE(Marked(Chart()->m_series[0]).empty());
    EXPECT_FALSE(m_frame->m_settingPanel->m_showTrendCheck->GetValue()) << "the pane follows the project";
}

TEST_F(ResultPage, HiddenTrendMarksNoValuePointForAnEvent)
{
    // Values typed on the Values page reach the project at once and the
    // recalculation waits for the page to be left: the December sale's
    // forecast line (index 35) then has a base value at the same index.
    for (int month = 24; month < 40; ++month)
        Project().AddLine(wxEmptyString, 100.0);
    // AddLine makes 40 base values with indices 0 to 39, but Calculate is not called, so the
    // calculated lines and their single amount at 35 stay as loaded.
    ASSERT_EQ(LinesWithAmounts(), (std::set<size_t>{35}));
    Project().ShowTrend = false;
    Project().MarkItems = 1;
    Page()->ShowResult();
    ASSERT_EQ(Chart()->m_series[0].GetCount(), 40u);
    EXPECT_TRUE(Marked(Chart()->m_series[0]).empty());
    // The base value at index 35 stays the typed 100 without the event's amount.
    EXPECT_DOUBLE_EQ(Chart()->m_series[0][35].m_value, 100.0) << "no event amount on a base value";
}

// ShowResult must turn each "#rrggbb" string into the matching chart colour, for example "#010203"
// into wxColour(1, 2, 3). The event colour must not be used as any of the chart's colours; the
// font size, the series names, the title, the unit and the chart kind must be handed over as they
// are.
TEST_F(ResultPage, ChartTakesColoursNamesTitleUnitAndKind)
{
    CProject& project = Project();
    project.TextColor = "#010203";
    project.ValueColor = "#102030";
    project.ValueLineColor = "#112233";
    project.CalculatedColor = "#405060";
    project.CalculatedLineColor = "#445566";
    project.VLineColor = "#708090";
    project.AktionColor = "#ABCDEF";
    project.ChartKind = 7;
    project.TextFont = wxFont(wxFontInfo(13)).GetNativeFontInfoDesc();
    Page()->ShowResult();

    CMyChartCtrl* chart = Chart();
    EXPECT_EQ(chart->m_fontColour, wxColour(1, 2, 3));
    EXPECT_EQ(chart->m_seriesOutlineColour[0], wxColour(0x10, 0x20, 0x30));
    EXPECT_EQ(chart->m_seriesColour[0], wxColour(0x11, 0x22, 0x33));
    EXPECT_EQ(chart->m_seriesOutlineColour[1], wxColour(0x40, 0x50, 0x60));
    EXPECT_EQ(chart->m_seriesColour[1], wxColour(0x44, 0x55, 0x66));
    EXPECT_EQ(chart->m_gridColour, wxColour(0x70, 0x80, 0x90));
    // None of the six chart colours may equal the event colour #ABCDEF.
    for (const wxColour& colour : {chart->m_fontColour, chart->m_gridColour, chart->m_seriesColour[0],
                                   chart->m_seriesColour[1], chart->m_seriesOutlineColour[0],
                                   chart->m_seriesOutlineColour[1]})
        EXPECT_NE(colour, wxColour(0xAB, 0xCD, 0xEF)) << "the event colour is not the chart's";
    EXPECT_EQ(chart->m_labelFont.GetPointSize(), 13);
    EXPECT_EQ(chart->m_seriesName[0], "Values");
    EXPECT_EQ(chart->m_seriesName[1], "Trend");
    EXPECT_EQ(chart->m_title, "Garden centre sales");
    EXPECT_EQ(chart->m_unit, "kEUR");
    EXPECT_EQ(chart->m_chartType, 7) << "handed over unchanged";
    EXPECT_TRUE(chart->IsEnabled());
}

// A step kind and the x label expected for a point on 5 March 2026.
struct LabelCase
{
    int steps;
    const char* label;  // for 5 March 2026
};

class XLabels : public ResultPage, public ::testing::WithParamInterface<LabelCase>
{
};

// Two lines on 5 and 6 March 2026 are calculated for the given step kind; the first point of both
// series must carry the expected label.
TEST_P(XLabels, FollowTheStepKind)
{
    Project().Steps = GetParam().steps;
    Project().Values.Clear();
    Project().AddLine("2026-03-05", 10.0);
    Project().AddLine("2026-03-06", 11.0);
    Project().Calculate();
    Page()->ShowResult();
    ASSERT_EQ(Chart()->m_series[0].GetCount(), 2u);
    EXPECT_EQ(Chart()->m_series[0][0].m_label, GetParam().label);
    EXPECT_EQ(Chart()->m_series[1][0].m_label, GetParam().label);
}

// Monthly and quarterly share the label "Mar 26"; the unknown step kind 9 gives an empty label.
INSTANTIATE_TEST_SUITE_P(EachStep, XLabels,
                         ::testing::Values(LabelCase{STEP_DAILY, "05.03."}, LabelCase{STEP_WEEKLY, "KW 09"},
                                           LabelCase{STEP_MONTHLY, "Mar 26"}, LabelCase{STEP_QUARTERLY, "Mar 26"},
                                           LabelCase{STEP_YEARLY, "2026"}, LabelCase{9, ""}));

// A refill asked for from inside a refill's yield (here by an idle source of
// the toolkit's main loop, which the yield serves).
struct NestedRefill
{
    // The Result page that the idle callback refills.
    CResultPanel* page = nullptr;
    // Set by the callback to what IsRefilling reported when it started.
    bool ranInsideRefill = false;
};

// A GLib idle callback. It records whether the outer refill was running and then starts a second
// refill from inside it.
int RefillFromIdle(void* data)
{
    auto* nested = static_cast<NestedRefill*>(data);
    nested->ranInsideRefill = nested->page->IsRefilling();
    nested->page->ShowResult();
    return 0;  // run once
}

// g_idle_add is looked up at run time with dlsym(RTLD_DEFAULT), so the test needs no GLib header
// or link; where the symbol is not found, the assertion stops the test.
TEST_F(ResultPage, RefillStartedInsideARefillAddsNothingTwice)
{
    using IdleAdd = unsigned (*)(int (*)(void*), void*);
    const auto idleAdd = reinterpret_cast<IdleAdd>(dlsym(RTLD_DEFAULT, "g_idle_add"));
    ASSERT_NE(idleAdd, nullptr);
    // Pending events are drained before the idle source is added, so this pump cannot run the
    // callback and the next main-loop iteration, the yield inside ShowResult, must serve it.
    testsupport::PumpEvents();

    NestedRefill nested;
    nested.page = Page();
    idleAdd(RefillFromIdle, &nested);
    Page()->ShowResult();
    // Without this, the counts below would only show two refills in sequence, not one nested in
    // the other.
    ASSERT_TRUE(nested.ranInsideRefill) << "the nested refill must have started inside the first";
    // After the nested refill the chart holds the same counts as after one refill: 24 values and
    // 37 trend points, with the event amount added once at point 35.
    EXPECT_EQ(Chart()->m_series[0].GetCount(), 24u);
    ASSERT_EQ(Chart()->m_series[1].GetCount(), 37u);
    EXPECT_DOUBLE_EQ(Chart()->m_series[1][35].m_value,
                     Project().Calculated[35].Value + Project().Calculated[35].EventAmount);
    EXPECT_FALSE(Page()->IsRefilling());
    EXPECT_TRUE(Chart()->IsEnabled());
}

// A menu command queued before a refill must not run in the refill's yield; it must run
// afterwards, when the refill is over.
TEST_F(ResultPage, NoCommandRunsInsideARefill)
{
    // A fresh id, so that only the handler bound here receives the command.
    const int commandId = wxWindow::NewControlId();
    int commandsRun = 0;
    bool ranInsideRefill = false;
    m_frame->Bind(wxEVT_MENU, [&](wxCommandEvent&) {
        ++commandsRun;
        ranInsideRefill = Page()->IsRefilling();
    }, commandId);
    // QueueEvent takes ownership of the heap-allocated event and delivers it from the event loop,
    // not at once.
    m_frame->GetEventHandler()->QueueEvent(new wxCommandEvent(wxEVT_MENU, commandId));

    Page()->ShowResult();
    EXPECT_EQ(commandsRun, 0) << "the command waits for the refill";
    // WaitFor is expected to pump events until the command has run once.
    ASSERT_TRUE(testsupport::WaitFor([&] { return commandsRun == 1; }));
    EXPECT_FALSE(ranInsideRefill);
}
}
