// The Project tab of the Project page: each edit marks the project modified
// and reaches it when the page is left; a new start date or step range asks
// before it empties values and events.
#include "HeaderPagesSupport.h"

#include "BasePanel.h"
#include "ButtonPanel2.h"
#include "EventPanel.h"
#include "InsertValuesPanel.h"
#include "MyChartCtrl.h"
#include "NewProjectPanel.h"
#include "NewProjectPanel1.h"
#include "Project.h"
#include "TestSupport.h"
#include "vandelorFrame.h"

#include <wx/datectrl.h>
#include <wx/grid.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

namespace
{
// One control of the Project tab as a parameterised case: how to drive it like a user, how to
// recognise the edited value in the project, and whether that value must already be in the project
// straight after the edit or only after the page is left.
struct FieldCase
{
    const char* name;
    // Must set a value that the freshly set up project does not hold; the test asserts this before
    // editing, so a case whose edit equals the default fails early instead of passing vacuously.
    std::function<void(CNewProjectPanel1*)> edit;
    std::function<bool(const CProject&)> stored;
    bool storedAtOnce;  // start date and step range act on the project at once
};

// gtest prints a parameter with this operator in failure messages; printing the name keeps the two
// std::function members out of the output.
std::ostream& operator<<(std::ostream& out, const FieldCase& c)
{
    return out << c.name;
}

// These edits run on the project the fixture starts with and are not wrapped in wxTEST_DIALOG, so
// none of them may open a modal question. The start date case expects 10 June 2027 unchanged in
// the project, so the step range in force at that point must keep the picked day.
const FieldCase kFieldCases[] = {
    {"title", [](CNewProjectPanel1* tab) { drive::TypeText(tab->m_titleText, "Spring sales"); },
     [](const CProject& p) { return p.Title == "Spring sales"; }, false},
    {"unit", [](CNewProjectPanel1* tab) { drive::TypeText(tab->m_unitText, "kg"); },
     [](const CProject& p) { return p.Unit == "kg"; }, false},
    {"start date",
     [](CNewProjectPanel1* tab) { drive::EnterDate(tab->m_startDatePicker, wxDateTime(10, wxDateTime::Jun, 2027)); },
     [](const CProject& p) { return p.StartDate == wxDateTime(10, wxDateTime::Jun, 2027); }, true},
    {"step range", [](CNewProjectPanel1* tab) { drive::Select(tab->m_stepRangeRadio, STEP_WEEKLY); },
     [](const CProject& p) { return p.Steps == STEP_WEEKLY; }, true},
    {"trend range", [](CNewProjectPanel1* tab) { drive::MoveSlider(tab->m_trendRangeSlider, 70); },
     [](const CProject& p) { return p.TrendVal == 70; }, false},
    {"forecast length", [](CNewProjectPanel1* tab) { drive::DragSlider(tab->m_forecastLengthSlider, 40); },
     [](const CProject& p) { return p.TrendLen == 40; }, false},
    {"forecast kind", [](CNewProjectPanel1* tab) { drive::Select(tab->m_forecastKindRadio, FORECAST_BY_AVERAGE); },
     [](const CProject& p) { return p.TrendKind == FORECAST_BY_AVERAGE; }, false},
    {"chart kind", [](CNewProjectPanel1* tab) { drive::Select(tab->m_chartChoice, 3); },
     [](const CProject& p) { return p.ChartKind == 3; }, false},
};

// Fixture that adds a FieldCase parameter to the HeaderPages setup; it has no members of its own.
class ProjectTabField : public HeaderPages, public ::testing::WithParamInterface<FieldCase>
{
};

// Walks one edit through its whole life: an unmodified project, the edit on the shown Project
// page, the modified mark, then leaving the page as the moment the value must be in the project.
TEST_P(ProjectTabField, EditMarksModifiedAndReachesTheProjectOnLeaving)
{
    const FieldCase& field = GetParam();
    // Starting unmodified is required, or the later check of m_modified could pass without the
    // edit doing anything.
    ASSERT_FALSE(m_frame->m_modified);
    ASSERT_FALSE(field.stored(Project())) << "the default differs from the edit";

    // The tab must be the current page; only then does switching to another page count as leaving
    // it and make it store.
    Notebook()->SelectPage("CNewProjectPanel");
    field.edit(ProjectTab());
    EXPECT_EQ(Notebook()->GetCurrentPageName(), "CNewProjectPanel") << "an edit keeps the page";
    EXPECT_TRUE(m_frame->m_modified);
    EXPECT_TRUE(m_frame->GetTitle().EndsWith("*")) << m_frame->GetTitle();
    // Only the start date and step range cases expect true here; every other field must still be
    // absent from the project until the page is left.
    EXPECT_EQ(field.stored(Project()), field.storedAtOnce);

    // Selecting the Result page is what leaves the Project page and makes it store its changed
    // fields.
    Notebook()->SelectPage("CResultPanel");
    EXPECT_TRUE(field.stored(Project()));
    EXPECT_TRUE(m_frame->m_modified);
    EXPECT_TRUE(m_frame->GetTitle().EndsWith("*")) << m_frame->GetTitle();
    // After storing, the tab's own change flag is cleared while the frame keeps its modified mark,
    // so a second leave would store nothing again.
    EXPECT_FALSE(ProjectTab()->m_modified);
}

// No name generator is given, so the instances are numbered in the order of kFieldCases.
INSTANTIATE_TEST_SUITE_P(EachField, ProjectTabField, ::testing::ValuesIn(kFieldCases));

using ProjectTabPage = HeaderPages;

// Storing must write only the fields edited on the tab, not every control's shown value.
TEST_F(ProjectTabPage, LeavingWithoutAChangeStoresNothing)
{
    // Changed behind the tab's back; if storing wrote all controls, the tab's shown value would
    // replace 33.
    Project().TrendVal = 33;  // not shown on the tab yet
    // StoreToProject reports whether it wrote anything; with no edit it must return false.
    EXPECT_FALSE(Notebook()->m_projectPanel->StoreToProject());
    EnterAndLeaveProjectPage([] {});
    EXPECT_EQ(Project().TrendVal, 33);
    EXPECT_FALSE(m_frame->m_modified);
}

// The frame's title is rebuilt when the title field is stored: it changes from the unnamed text to
// the one built from the file name, and the star of the earlier change must survive the rebuild.
TEST_F(ProjectTabPage, TitleEditKeepsTheModifiedMarkOfAnEarlierChange)
{
    m_frame->SetModified(true);
    ASSERT_EQ(m_frame->GetTitle(), "Vandelor - [unnamed]*");
    EnterAndLeaveProjectPage([this] { drive::TypeText(ProjectTab()->m_titleText, "Shop"); });
    EXPECT_EQ(m_frame->GetTitle(), "Vandelor - [noname]*") << "rebuilt from the file name, mark kept";
    EXPECT_EQ(Project().Title, "Shop");
}

// An edit is counted even when the text ends up equal to the old title, so typing "other" and then
// the old text back still leaves the star in the frame's title.
TEST_F(ProjectTabPage, RestoredTitleStillCountsAsAChange)
{
    const wxString old = Project().Title;
    EnterAndLeaveProjectPage([&] {
        drive::TypeText(ProjectTab()->m_titleText, "other");
        drive::TypeText(ProjectTab()->m_titleText, old);
    });
    EXPECT_EQ(Project().Title, old);
    EXPECT_EQ(m_frame->GetTitle(), "Vandelor - [noname]*");
}

// The side pane's sliders are moved while the Project page is shown, and only the title is edited
// on the tab. Storing must write the title and leave the pane's slider values in the project.
TEST_F(ProjectTabPage, StoringKeepsSidePaneChangesMadeMeanwhile)
{
    LoadSalesProject();
    EnterAndLeaveProjectPage([this] {
        drive::TypeText(ProjectTab()->m_titleText, "Renamed");
        drive::MoveSlider(m_frame->m_setting2Panel->m_trendRangeSlider, 30);
        drive::MoveSlider(m_frame->m_setting2Panel->m_forecastLengthSlider, 80);
    });
    EXPECT_EQ(Project().Title, "Renamed");
    EXPECT_EQ(Project().TrendVal, 30) << "the tab's unchanged slider must not write its old value back";
    EXPECT_EQ(Project().TrendLen, 80);
    EXPECT_EQ(m_frame->m_setting2Panel->m_trendRangeSlider->GetValue(), 30);

    // Rebuilding the pages destroys the tab, which writes what it changed only.
    drive::MoveSlider(m_frame->m_setting2Panel->m_trendRangeSlider, 20);
    // The rebuild destroys the old tab and builds a new one; the new tab's slider is expected to
    // show the value the pane set.
    Notebook()->RebuildPages();
    EXPECT_EQ(Project().TrendVal, 20);
    EXPECT_EQ(Project().Title, "Renamed");
    EXPECT_EQ(ProjectTab()->m_trendRangeSlider->GetValue(), 20) << "the new tab shows the project";
}

// The stored unit must reach the Values page's grid, in column 2, for every row.
TEST_F(ProjectTabPage, StoredUnitShowsOnEveryValueRow)
{
    LoadSalesProject();
    EnterAndLeaveProjectPage([this] { drive::TypeText(ProjectTab()->m_unitText, "kg"); });
    wxGrid* grid = Notebook()->m_valuesPanel->m_valuesGrid;
    // 25 rows: the 24 values of the sales project plus one empty entry row at the end.
    ASSERT_EQ(grid->GetNumberRows(), 25);
    // Checks the first value row, the last value row (23) and the entry row (24), which must show
    // the unit as well.
    for (int row : {0, 23, 24})
        EXPECT_EQ(grid->GetCellValue(row, 2), "kg") << "row " << row << (row == 24 ? ", the entry row" : "");
}

// MoveSlider changes the slider without a thumb-release event; the value must still count as an
// edit and be stored on leaving.
TEST_F(ProjectTabPage, TabSliderMovedWithoutThumbReleaseIsStored)
{
    EnterAndLeaveProjectPage([this] { drive::MoveSlider(ProjectTab()->m_forecastLengthSlider, 12); });
    EXPECT_EQ(Project().TrendLen, 12);
}

// A kill-focus event is built by hand and sent to the picker, then pending events are pumped so
// that any queued handler runs. With no new date, nothing may be marked modified and the picker's
// text must not be reformatted.
TEST_F(ProjectTabPage, LeavingTheStartPickerUnchangedMarksNothing)
{
    const wxString shown = DateText(ProjectTab()->m_startDatePicker)->GetValue();
    wxFocusEvent lost(wxEVT_KILL_FOCUS, ProjectTab()->m_startDatePicker->GetId());
    lost.SetEventObject(ProjectTab()->m_startDatePicker);
    ProjectTab()->m_startDatePicker->HandleWindowEvent(lost);
    testsupport::PumpEvents();
    EXPECT_FALSE(m_frame->m_modified);
    EXPECT_FALSE(ProjectTab()->m_modified);
    EXPECT_EQ(DateText(ProjectTab()->m_startDatePicker)->GetValue(), shown);
}

// 15 March 2026 picked with each step kind.
struct NormalisationCase
{
    // The step kind selected before the date is entered; 15 March 2026 is then expected to become
    // the given day and month of 2026.
    int steps;
    wxDateTime::wxDateTime_t day;
    wxDateTime::Month month;
};

// Fixture that adds a NormalisationCase parameter to the HeaderPages setup.
class StartDateNormalisation : public HeaderPages, public ::testing::WithParamInterface<NormalisationCase>
{
};

// The step is selected first, then 15 March 2026 is entered. The picker and the project must both
// hold the date moved to the start of its step, and the project counts as modified.
TEST_P(StartDateNormalisation, PickedDateStartsTheStep)
{
    const NormalisationCase& c = GetParam();
    CNewProjectPanel1* tab = ProjectTab();
    drive::Select(tab->m_stepRangeRadio, c.steps);
    drive::EnterDate(tab->m_startDatePicker, wxDateTime(15, wxDateTime::Mar, 2026));
    const wxDateTime expected(c.day, c.month, 2026);
    // Compared as ISO date text, so only the date part counts and any time of day in the
    // wxDateTime values is ignored.
    EXPECT_EQ(tab->m_startDatePicker->GetValue().FormatISODate(), expected.FormatISODate());
    EXPECT_EQ(Project().StartDate.FormatISODate(), expected.FormatISODate());
    EXPECT_EQ(Project().Steps, c.steps);
    EXPECT_TRUE(m_frame->m_modified);
}

// Daily and weekly keep 15 March; monthly moves it to 1 March; quarterly and yearly move it to 1
// January.
INSTANTIATE_TEST_SUITE_P(EachStep, StartDateNormalisation,
                         ::testing::Values(NormalisationCase{STEP_DAILY, 15, wxDateTime::Mar},
                                           NormalisationCase{STEP_WEEKLY, 15, wxDateTime::Mar},
                                           NormalisationCase{STEP_MONTHLY, 1, wxDateTime::Mar},
                                           NormalisationCase{STEP_QUARTERLY, 1, wxDateTime::Jan},
                                           NormalisationCase{STEP_YEARLY, 1, wxDateTime::Jan}));

// The date is entered first and the step changed afterwards; the change of step must move the date
// already shown, so 15 May 2026 with yearly steps becomes 2026-01-01 in both the picker and the
// project.
TEST_F(ProjectTabPage, NewStepRangeNormalisesThePickedDateAtOnce)
{
    CNewProjectPanel1* tab = ProjectTab();
    drive::EnterDate(tab->m_startDatePicker, wxDateTime(15, wxDateTime::May, 2026));
    drive::Select(tab->m_stepRangeRadio, STEP_YEARLY);
    EXPECT_EQ(tab->m_startDatePicker->GetValue().FormatISODate(), "2026-01-01");
    EXPECT_EQ(Project().StartDate.FormatISODate(), "2026-01-01");
}

// The sales project starts on 2024-01-01 with monthly steps. The entered 20 January 2024 is moved
// to 1 January 2024, which is the start the project already has, so no question is asked (there is
// no wxTEST_DIALOG) and all 24 values stay.
TEST_F(ProjectTabPage, SameStartAndStepAgainEmptiesNothing)
{
    LoadSalesProject();
    // 20 January 2024 with monthly steps is the start the project has.
    drive::EnterDate(ProjectTab()->m_startDatePicker, wxDateTime(20, wxDateTime::Jan, 2024));
    EXPECT_EQ(Project().Values.GetCount(), 24u);
    EXPECT_EQ(ProjectTab()->m_startDatePicker->GetValue().FormatISODate(), "2024-01-01");
}

// wxTEST_DIALOG expects the edit to open one modal wxMessageDialog and answers it with Yes; the
// test fails if that dialog is not shown.
TEST_F(ProjectTabPage, NewStartDateAsksAndYesEmptiesValuesAndEvents)
{
    LoadSalesProject();
    ASSERT_FALSE(Chart()->m_series[0].IsEmpty());
    wxTEST_DIALOG(drive::EnterDate(ProjectTab()->m_startDatePicker, wxDateTime(15, wxDateTime::Mar, 2026)),
                  wxExpectModal<wxMessageDialog>(wxYES));
    EXPECT_TRUE(Project().Values.IsEmpty());
    EXPECT_TRUE(Project().Events.IsEmpty());
    EXPECT_TRUE(Project().Calculated.IsEmpty()) << "the calculated series follows the data";
    // 15 March 2026 with the sales project's monthly steps is moved to 2026-03-01.
    EXPECT_EQ(Project().StartDate.FormatISODate(), "2026-03-01");
    // The values grid and the events grid each keep only their empty entry row.
    EXPECT_EQ(Notebook()->m_valuesPanel->m_valuesGrid->GetNumberRows(), 1) << "only the entry row";
    EXPECT_EQ(Notebook()->m_eventPanel->m_eventsGrid->GetNumberRows(), 1) << "only the entry row";
    EXPECT_TRUE(Chart()->m_series[0].IsEmpty());
    EXPECT_TRUE(Chart()->m_series[1].IsEmpty());
    EXPECT_TRUE(m_frame->m_modified);
}

// Yes on a new step range empties the data, and lines added afterwards are labelled by the new
// step on the chart.
TEST_F(ProjectTabPage, NewStepRangeWithYesChangesTheStepOfDataAndChart)
{
    LoadSalesProject();
    wxTEST_DIALOG(drive::Select(ProjectTab()->m_stepRangeRadio, STEP_YEARLY),
                  wxExpectModal<wxMessageDialog>(wxYES));
    EXPECT_EQ(Project().Steps, STEP_YEARLY);
    EXPECT_TRUE(Project().Values.IsEmpty());
    EXPECT_EQ(Notebook()->m_valuesPanel->m_valuesGrid->GetNumberRows(), 1);

    // Two lines one year apart are added, calculated, and the result view is refreshed through the
    // static CProject call, so the chart shows the two points.
    Project().AddLine("2024-01-01", 10.0);
    Project().AddLine("2025-01-01", 12.0);
    Project().Calculate();
    CProject::RefreshResultView();
    ASSERT_EQ(Chart()->m_series[0].GetCount(), 2u);
    EXPECT_EQ(Chart()->m_series[0][1].m_label, "2025") << "yearly labels";
}

// A start or step edit whose question is answered No; the name also names the test instance.
struct RefusedChange
{
    const char* name;
    std::function<void(CNewProjectPanel1*)> edit;
};

class RefusedStartChange : public HeaderPages, public ::testing::WithParamInterface<RefusedChange>
{
};

// After No, every part of the sales project stays: 24 values, one event, the calculated count, the
// start 2024-01-01, monthly steps, the picker and the radio, the 25 grid rows, and no modified
// mark.
TEST_P(RefusedStartChange, NoKeepsEverything)
{
    LoadSalesProject();
    const size_t calculated = Project().Calculated.GetCount();
    wxTEST_DIALOG(GetParam().edit(ProjectTab()), wxExpectModal<wxMessageDialog>(wxNO));
    EXPECT_EQ(Project().Values.GetCount(), 24u);
    EXPECT_EQ(Project().Events.GetCount(), 1u);
    EXPECT_EQ(Project().Calculated.GetCount(), calculated);
    EXPECT_EQ(Project().StartDate.FormatISODate(), "2024-01-01");
    EXPECT_EQ(Project().Steps, STEP_MONTHLY);
    EXPECT_EQ(ProjectTab()->m_startDatePicker->GetValue().FormatISODate(), "2024-01-01");
    EXPECT_EQ(ProjectTab()->m_stepRangeRadio->GetSelection(), STEP_MONTHLY);
    EXPECT_EQ(Notebook()->m_valuesPanel->m_valuesGrid->GetNumberRows(), 25);
    EXPECT_FALSE(m_frame->m_modified);

    // Destroying the tab makes it store its changed fields, so the refused edit must not still be
    // held as a change.
    Notebook()->RebuildPages();
    EXPECT_EQ(Project().Steps, STEP_MONTHLY) << "the refused step is not written later either";
    EXPECT_EQ(Project().StartDate.FormatISODate(), "2024-01-01");
}

// Named instances ("date", "step"); gtest needs the names to be valid identifiers.
INSTANTIATE_TEST_SUITE_P(
    DateOrStep, RefusedStartChange,
    ::testing::Values(
        RefusedChange{"date",
                      [](CNewProjectPanel1* tab) {
                          drive::EnterDate(tab->m_startDatePicker, wxDateTime(15, wxDateTime::Mar, 2026));
                      }},
        RefusedChange{"step", [](CNewProjectPanel1* tab) { drive::Select(tab->m_stepRangeRadio, STEP_DAILY); }}),
    [](const ::testing::TestParamInfo<RefusedChange>& info) { return std::string(info.param.name); });
}
