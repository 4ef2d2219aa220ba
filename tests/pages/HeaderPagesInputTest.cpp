// Sliders and the start date worked with the real keyboard and mouse: every
// kind of slider move reaches the project and refills the chart; a start date
// is taken once the user has finished it. Runs alone (it drives the display's
// pointer and keyboard).
#include "HeaderPagesSupport.h"

#include "BasePanel.h"
#include "ButtonPanel2.h"
#include "ClipboardOwnerProcess.h"
#include "FieldDropSweep.h"
#include "MyChartCtrl.h"
#include "NewProjectPanel.h"
#include "NewProjectPanel1.h"
#include "Project.h"
#include "TestSupport.h"
#include "TextDragSource.h"
#include "WheelInput.h"
#include "vandelorFrame.h"
#include "MessageBoxKeys.h"
#include "ProjectLimits.h"

#include <dlfcn.h>
#include <functional>
#include <string>
#include <tuple>
#include <vector>
#include <wx/calctrl.h>
#include <wx/clipbrd.h>
#include <wx/combo.h>
#include <wx/datectrl.h>
#include <wx/msgdlg.h>
#include <wx/slider.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

namespace
{
class HeaderPagesInputTest : public HeaderPages
{
protected:
    void SetUp() override
    {
        HeaderPages::SetUp();
        ShowSalesProject();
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
        ASSERT_TRUE(testsupport::TurnWheel(testsupport::Wheel::Down));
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

// The start date picker of the Project tab, typed into and picked from with
// the real keyboard and mouse, in the sales project (monthly from 1 January
// 2024, with values and an event).
class StartDateInputTest : public HeaderPagesInputTest
{
protected:
    void SetUp() override
    {
        HeaderPagesInputTest::SetUp();
        Notebook()->SelectPage("CNewProjectPanel");
        ASSERT_NE(Field(), nullptr);
        // The page's controls find their places a little after it is shown.
        wxRect last;
        int steady = 0;
        ASSERT_TRUE(testsupport::WaitFor([&] {
            const wxRect now = Picker()->GetScreenRect();
            steady = now == last ? steady + 1 : 0;
            last = now;
            return steady >= 10;
        }));
        ASSERT_EQ(Field()->GetValue(), "01/01/2024");
    }

    wxDatePickerCtrl* Picker() const { return ProjectTab()->m_startDatePicker; }
    wxTextCtrl* Field() const { return DateText(Picker()); }

    bool FocusIsInPicker() const
    {
        for (wxWindow* window = wxWindow::FindFocus(); window; window = window->GetParent())
            if (window == Picker())
                return true;
        return false;
    }

    // A click at a place of a window's screen rectangle; then waits until
    // condition holds.
    void ClickAt(const wxRect& screenRect, double fx, double fy, const std::function<bool()>& condition)
    {
        const wxPoint target(screenRect.GetLeft() + static_cast<int>(screenRect.GetWidth() * fx),
                             screenRect.GetTop() + static_cast<int>(screenRect.GetHeight() * fy));
        m_sim.MouseMove(target);
        ASSERT_TRUE(testsupport::WaitFor([&] { return wxGetMousePosition() == target; }));
        testsupport::PumpEvents();
        m_sim.MouseClick();
        ASSERT_TRUE(testsupport::WaitFor(condition)) << "the click at " << target.x << ", " << target.y;
    }

    void EnterField()
    {
        ClickAt(Picker()->GetScreenRect(), 0.3, 0.5, [this] { return FocusIsInPicker(); });
    }

    // Selects the whole field and types text over it, key by key.
    void TypeOver(const wxString& text)
    {
        EnterField();
        m_sim.Char('a', wxMOD_CONTROL);
        ASSERT_TRUE(testsupport::WaitFor([this] { return Field()->GetStringSelection() == Field()->GetValue(); }));
        m_sim.Text(text.utf8_str());
        ASSERT_TRUE(testsupport::WaitFor([&] { return Field()->GetValue() == text; }))
            << "the field shows \"" << Field()->GetValue() << "\"";
    }

    // Clicks into the title, as the user leaves the field.
    void LeaveField()
    {
        wxTextCtrl* title = ProjectTab()->m_titleText;
        ClickAt(title->GetScreenRect(), 0.5, 0.5, [title] { return wxWindow::FindFocus() == title; });
        testsupport::PumpEvents();
    }

    void PressEnter()
    {
        m_sim.Char(WXK_RETURN);
        testsupport::PumpEvents();
    }

    // Finishes the entry; the one question it asks gets the answer. A second
    // question would fail the test.
    void FinishAnswering(const std::function<void()>& finish, int answer, const std::function<bool()>& answered)
    {
        wxTEST_DIALOG(
            {
                finish();
                ASSERT_TRUE(testsupport::WaitFor(answered));
                testsupport::PumpEvents();
            },
            wxExpectModal<wxMessageDialog>(answer));
    }

    std::function<bool()> StartIsNoLonger(const wxString& iso)
    {
        return [this, iso] { return Project().StartDate.FormatISODate() != iso; };
    }

    std::function<bool()> FieldShows(const wxString& text)
    {
        return [this, text] { return Field()->GetValue() == text; };
    }

    void ExpectNothingChanged()
    {
        EXPECT_EQ(Field()->GetValue(), "01/01/2024") << "the previous date, exactly";
        EXPECT_EQ(Project().StartDate.FormatISODate(), "2024-01-01");
        EXPECT_EQ(Project().Values.GetCount(), 24u);
        EXPECT_EQ(Project().Events.GetCount(), 1u);
        EXPECT_FALSE(m_frame->m_modified);
        EXPECT_FALSE(m_frame->GetTitle().EndsWith("*")) << m_frame->GetTitle();
    }
};

TEST_F(StartDateInputTest, TypedDateIsTakenOnLeavingWithOneQuestion)
{
    TypeOver("03/15/2026");
    // Every keystroke that formed a date went by: nothing rewrote the field
    // or reached the project.
    EXPECT_EQ(Project().StartDate.FormatISODate(), "2024-01-01");
    EXPECT_EQ(Project().Values.GetCount(), 24u);
    EXPECT_FALSE(m_frame->m_modified);

    FinishAnswering([this] { LeaveField(); }, wxYES, StartIsNoLonger("2024-01-01"));
    EXPECT_EQ(Project().StartDate.FormatISODate(), "2026-03-01") << "monthly: the first of the month";
    EXPECT_EQ(Field()->GetValue(), "03/01/2026");
    EXPECT_TRUE(Project().Values.IsEmpty());
    EXPECT_TRUE(Project().Events.IsEmpty());
    EXPECT_TRUE(m_frame->m_modified);
}

TEST_F(StartDateInputTest, EnterTakesTheTypedDate)
{
    TypeOver("01/01/2025");
    FinishAnswering([this] { PressEnter(); }, wxYES, StartIsNoLonger("2024-01-01"));
    EXPECT_EQ(Project().StartDate.FormatISODate(), "2025-01-01");
    EXPECT_TRUE(Project().Values.IsEmpty());
    // Taken once: leaving the field now asks nothing more.
    LeaveField();
    EXPECT_EQ(Project().StartDate.FormatISODate(), "2025-01-01");
}

TEST_F(StartDateInputTest, NoShowsThePreviousDateExactly)
{
    TypeOver("01/01/2025");
    FinishAnswering([this] { PressEnter(); }, wxNO, FieldShows("01/01/2024"));
    ExpectNothingChanged();
    LeaveField();
    ExpectNothingChanged();
}

TEST_F(StartDateInputTest, HalfTypedDateNeverReachesTheProject)
{
    // "05/20/2" reads as a date of the year 2.
    TypeOver("05/20/2");
    FinishAnswering([this] { LeaveField(); }, wxOK, FieldShows("01/01/2024"));
    ExpectNothingChanged();
}

TEST_F(StartDateInputTest, HalfTypedDateIsRefusedWithoutValuesToo)
{
    Project().Values.Clear();
    Project().Events.Clear();
    Notebook()->ReloadPages();
    TypeOver("05/20/2");
    FinishAnswering([this] { PressEnter(); }, wxOK, FieldShows("01/01/2024"));
    EXPECT_EQ(Project().StartDate.FormatISODate(), "2024-01-01");
    EXPECT_EQ(Field()->GetValue(), "01/01/2024");
    EXPECT_FALSE(m_frame->m_modified);
}

TEST_F(StartDateInputTest, FocusInAndOutWithoutChangeMarksNothing)
{
    EnterField();
    LeaveField();
    ExpectNothingChanged();
    Notebook()->SelectPage("CResultPanel");
    EXPECT_FALSE(m_frame->m_modified);
}

TEST_F(StartDateInputTest, DayPickedFromTheCalendarIsTakenAtOnce)
{
    // Daily steps: the picked day is the start as it is.
    Project().Steps = STEP_DAILY;
    Notebook()->ReloadPages();
    wxComboCtrl* dropDown = DateDropDown(Picker());
    ASSERT_NE(dropDown, nullptr);
    auto* calendar = dynamic_cast<wxCalendarCtrl*>(dropDown->GetPopupControl()->GetControl());
    ASSERT_NE(calendar, nullptr);

    EnterField();
    ClickAt(dropDown->GetScreenRect(), 0.97, 0.5, [&] { return dropDown->IsPopupShown(); });  // the button
    // A day in the middle of January's month grid, away from the 1st.
    FinishAnswering([&] { ClickAt(calendar->GetScreenRect(), 0.55, 0.6, StartIsNoLonger("2024-01-01")); },
                    wxYES, StartIsNoLonger("2024-01-01"));
    EXPECT_FALSE(dropDown->IsPopupShown()) << "a picked day closes the calendar";
    const wxDateTime picked = calendar->GetDate();
    EXPECT_NE(picked.FormatISODate(), "2024-01-01");
    EXPECT_EQ(Project().StartDate.FormatISODate(), picked.FormatISODate());
    EXPECT_EQ(Picker()->GetValue().FormatISODate(), picked.FormatISODate());
    EXPECT_TRUE(Project().Values.IsEmpty());
}

// The drop-down button and the calendar belong to the field: opening the
// calendar, moving the keyboard into it and closing it with Escape take
// nothing, not even the date typed before; leaving the field takes it.
TEST_F(StartDateInputTest, OpeningAndEscapingTheCalendarTakesNothing)
{
    TypeOver("03/15/2026");
    wxComboCtrl* dropDown = DateDropDown(Picker());
    ASSERT_NE(dropDown, nullptr);
    ClickAt(dropDown->GetScreenRect(), 0.97, 0.5, [&] { return dropDown->IsPopupShown(); });  // the button
    testsupport::PumpEvents();
    // Into the calendar's heading, beside the month's name: the keyboard
    // moves into the drop-down.
    wxWindow* calendar = dropDown->GetPopupControl()->GetControl();
    ClickAt(calendar->GetScreenRect(), 0.2, 0.06, [calendar] { return wxWindow::FindFocus() == calendar; });
    testsupport::PumpEvents();
    m_sim.Char(WXK_ESCAPE);
    ASSERT_TRUE(testsupport::WaitFor([&] { return !dropDown->IsPopupShown(); }));
    ASSERT_TRUE(testsupport::WaitFor([this] { return FocusIsInPicker(); })) << "the keyboard is back in the field";
    testsupport::PumpEvents();
    EXPECT_EQ(Project().StartDate.FormatISODate(), "2024-01-01");
    EXPECT_EQ(Project().Values.GetCount(), 24u);
    EXPECT_FALSE(m_frame->m_modified);

    FinishAnswering([this] { LeaveField(); }, wxYES, StartIsNoLonger("2024-01-01"));
    EXPECT_EQ(Project().StartDate.FormatISODate(), "2026-03-01") << "the typed date, monthly: the first";
}

TEST_F(StartDateInputTest, SteppingTheCalendarToAnotherMonthTakesNothing)
{
    wxComboCtrl* dropDown = DateDropDown(Picker());
    wxWindow* calendar = dropDown->GetPopupControl()->GetControl();
    EnterField();
    dropDown->ShowPopup();
    ASSERT_TRUE(testsupport::WaitFor([&] { return dropDown->IsPopupShown(); }));
    // What the calendar sends for its "next month" arrow: the page, then the
    // same day selected on it.
    const wxDateTime next(1, wxDateTime::Feb, 2024);
    for (wxEventType type : {wxEVT_CALENDAR_PAGE_CHANGED, wxEVT_CALENDAR_SEL_CHANGED})
    {
        wxCalendarEvent event(calendar, next, type);
        calendar->HandleWindowEvent(event);
    }
    testsupport::PumpEvents();
    EXPECT_TRUE(dropDown->IsPopupShown());
    EXPECT_EQ(Project().StartDate.FormatISODate(), "2024-01-01");
    EXPECT_FALSE(m_frame->m_modified);
    dropDown->Dismiss();
}

// Tab and Shift+Tab on the Project tab go from field to field in the order
// they are shown, and never leave the tab.
class ProjectTabOrderInputTest : public HeaderPagesInputTest
{
protected:
    void SetUp() override
    {
        HeaderPagesInputTest::SetUp();
        Notebook()->SelectPage("CNewProjectPanel");
        ASSERT_TRUE(testsupport::WaitFor([this] { return ProjectTab()->m_titleText->IsShownOnScreen(); }));
    }

    std::vector<wxWindow*> FieldsInOrder() const
    {
        CNewProjectPanel1* tab = ProjectTab();
        return {tab->m_titleText,        tab->m_unitText,          tab->m_startDatePicker,
                tab->m_trendRangeSlider, tab->m_forecastLengthSlider, tab->m_chartChoice,
                tab->m_stepRangeRadio,   tab->m_forecastKindRadio};
    }

    // The field that holds the keyboard, or a description of where it is.
    // Asked of the toolkit: a slider's keyboard goes to a part of it that
    // the framework does not report as focused.
    std::string FocusedField() const
    {
        using Widget = void*;
        static const auto focusOf = reinterpret_cast<Widget (*)(Widget)>(dlsym(RTLD_DEFAULT, "gtk_window_get_focus"));
        static const auto parentOf = reinterpret_cast<Widget (*)(Widget)>(dlsym(RTLD_DEFAULT, "gtk_widget_get_parent"));
        if (!focusOf || !parentOf)
            return "the toolkit's focus calls are not loaded";
        const std::vector<wxWindow*> fields = FieldsInOrder();
        for (Widget widget = focusOf(m_frame->GetHandle()); widget; widget = parentOf(widget))
        {
            for (size_t i = 0; i < fields.size(); ++i)
                if (widget == fields[i]->GetHandle())
                    return "field " + std::to_string(i);
            for (wxWindow* window = ProjectTab(); window; window = window->GetParent())
                if (widget == window->GetHandle())
                    return "outside the fields, in " + window->GetName().utf8_string();
        }
        return "outside the Project tab";
    }

    // Presses the key and waits until the keyboard is somewhere else.
    std::string Press(int modifiers)
    {
        const std::string before = FocusedField();
        m_sim.Char(WXK_TAB, modifiers);
        testsupport::WaitFor([this, &before] { return FocusedField() != before; });
        testsupport::PumpEvents();
        return FocusedField();
    }
};

TEST_F(ProjectTabOrderInputTest, TabAndShiftTabFollowTheFieldsAsShown)
{
    const int last = static_cast<int>(FieldsInOrder().size()) - 1;
    ProjectTab()->m_titleText->SetFocus();
    ASSERT_TRUE(testsupport::WaitFor([this] { return FocusedField() == "field 0"; }));
    for (int field = 1; field <= last; ++field)
        ASSERT_EQ(Press(wxMOD_NONE), "field " + std::to_string(field)) << "Tab from field " << field - 1;
    for (int field = last - 1; field >= 0; --field)
        ASSERT_EQ(Press(wxMOD_SHIFT), "field " + std::to_string(field)) << "Shift+Tab from field " << field + 1;
}

TEST_F(ProjectTabOrderInputTest, TextTypedAfterTabFromTheTitleGoesIntoTheUnit)
{
    wxTextCtrl* unit = ProjectTab()->m_unitText;
    const wxString before = unit->GetValue();
    ProjectTab()->m_titleText->SetFocus();
    ASSERT_TRUE(testsupport::WaitFor([this] { return FocusedField() == "field 0"; }));
    ASSERT_EQ(Press(wxMOD_NONE), "field 1");
    unit->SetInsertionPointEnd();
    m_sim.Text("s");
    EXPECT_TRUE(testsupport::WaitFor([&] { return unit->GetValue() == before + "s"; }))
        << "the unit reads \"" << unit->GetValue() << "\"";
}

// The title and unit fields of the Project tab with the real keyboard and
// clipboard: a file's texts are shown as they are, a paste beyond a field's
// bound or with a character a project file cannot carry keeps the old text
// and says why, and the project keeps what the fields show.
class ProjectFieldsClipboardInputTest : public HeaderPagesInputTest
{
protected:
    void SetUp() override
    {
        HeaderPagesInputTest::SetUp();
        Notebook()->SelectPage("CNewProjectPanel");
        testsupport::PumpEvents();
    }

    static void PutOnClipboard(const wxString& text)
    {
        wxClipboardLocker lock;
        ASSERT_TRUE(!!lock);
        wxTheClipboard->SetData(new wxTextDataObject(text));
    }

    void Focus(wxTextCtrl* field)
    {
        field->SetFocus();
        ASSERT_TRUE(testsupport::WaitFor([field] { return wxWindow::FindFocus() == field; }));
    }

    // Pastes with the key given and answers the message that must come.
    wxString PasteRefused(int key, int modifiers)
    {
        MessageBoxKeys answer(WXK_RETURN, wxMOD_NONE);
        m_sim.Char(key, modifiers);
        EXPECT_TRUE(testsupport::WaitFor([&] { return answer.Answered(); })) << "no word said";
        return answer.Message();
    }

    // Leaves the page, so that the tab stores what its fields show, and comes back.
    void LeaveAndReturn()
    {
        Notebook()->SelectPage("CResultPanel");
        testsupport::PumpEvents();
        Notebook()->SelectPage("CNewProjectPanel");
        testsupport::PumpEvents();
    }

    void ExpectSavedAndReopened()
    {
        const wxString path = m_app.Home() + "/fields.vdr";
        ASSERT_TRUE(Project().Save(path));
        CProject reopened;
        ASSERT_TRUE(reopened.Load(path)) << "the saved project does not open";
        EXPECT_EQ(reopened.Title, Project().Title);
        EXPECT_EQ(reopened.Unit, Project().Unit);
    }
};

// Text another program hands over by a drop or a middle click, with the
// focus elsewhere and before any key or click in the field: held as a paste.
class ProjectFieldsDropClipboardInputTest : public ProjectFieldsClipboardInputTest
{
protected:
    struct Case
    {
        bool title;
        wxString text;
        // The message after "The text was not changed: "; empty when the text is taken.
        wxString why;
    };

    static wxString TooLong(bool title, size_t length)
    {
        return wxString::Format("\"%s\" takes at most %d characters, and the change would make it %zu characters long.",
                                title ? "Title of Project" : "Unit",
                                title ? ProjectLimits::kTitleFieldLength : ProjectLimits::kUnitFieldLength, length);
    }

    // Brings the case's text into its field with bring, the focus on a
    // slider, and checks what the field, the frame and the project show.
    void Expect(const Case& c, const std::function<void(wxTextCtrl*)>& bring)
    {
        wxTextCtrl* field = c.title ? ProjectTab()->m_titleText : ProjectTab()->m_unitText;
        const wxString old = field->GetValue();
        const bool modified = m_frame->m_modified;
        const bool edited = field->IsModified();
        ProjectTab()->m_trendRangeSlider->SetFocus();
        // Nothing selected in it: the text goes in beside the field's own.
        field->SetInsertionPointEnd();
        testsupport::PumpEvents();
        {
            MessageBoxKeys answer(WXK_RETURN, wxMOD_NONE);
            bring(field);
            ExpectBroughtIn(field, old, c.text, c.why, answer);
            if (!c.why.empty())
            {
                EXPECT_EQ(field->IsModified(), edited) << "a refused text counts as an edit";
                EXPECT_EQ(m_frame->m_modified, modified);
                EXPECT_EQ(m_frame->GetTitle().EndsWith("*"), modified) << m_frame->GetTitle();
            }
        }
        const wxString shown = field->GetValue();
        LeaveAndReturn();
        EXPECT_EQ(c.title ? Project().Title : Project().Unit, shown);
        EXPECT_EQ(m_frame->m_modified, modified || c.why.empty());
        EXPECT_EQ(m_frame->GetTitle().EndsWith("*"), modified || c.why.empty()) << m_frame->GetTitle();
    }
};

TEST_F(ProjectFieldsDropClipboardInputTest, TextDroppedOntoTheTitleIsHeldAsAPaste)
{
    m_frame->SetModified(false);
    const size_t room = ProjectLimits::kTitleFieldLength - wxString("Garden centre sales").length();
    const Case cases[] = {
        {true, wxString("Coloured \x1b[31mred\x1b[0m text"),
         "a project file cannot carry the character U+001B in \"Title of Project\"."},
        {true, wxString('d', room + 1), TooLong(true, ProjectLimits::kTitleFieldLength + 1)},
        {true, wxString('d', room), ""},
        // One character more than a full field takes is said, as a paste is.
        {true, "d", TooLong(true, ProjectLimits::kTitleFieldLength + 1)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(wxString::Format("%zu characters", c.text.length()));
        TextDragSource source(c.text);
        Expect(c, [&](wxTextCtrl* field) { ASSERT_TRUE(source.DropOnto(field)); });
        EXPECT_TRUE(source.Dropped());
        EXPECT_EQ(source.ToldTaken(), c.why.empty()) << "the other window was told otherwise";
        EXPECT_FALSE(source.AskedToDelete());
    }
    ExpectSavedAndReopened();
}

// A move from another window that a field refuses takes nothing from that
// window; a move or a copy the field takes goes in as before.
TEST_F(ProjectFieldsDropClipboardInputTest, AMoveTheFieldRefusesLeavesTheOtherWindowItsText)
{
    m_frame->SetModified(false);
    const size_t unitRoom = ProjectLimits::kUnitFieldLength - wxString("kEUR").length();
    const struct
    {
        Case c;
        bool move;
    } cases[] = {
        {{false, wxString('m', unitRoom + 1), TooLong(false, ProjectLimits::kUnitFieldLength + 1)}, true},
        {{true, wxString("Coloured \x1b[31mred\x1b[0m text"),
          "a project file cannot carry the character U+001B in \"Title of Project\"."},
         true},
        {{true, " 2027", ""}, true},
        {{false, wxString('m', unitRoom), ""}, false},
    };
    for (const auto& moved : cases)
    {
        SCOPED_TRACE(wxString::Format("%s of %zu characters", moved.move ? "move" : "copy", moved.c.text.length()));
        TextDragSource source(moved.c.text);
        Expect(moved.c, [&](wxTextCtrl* field) { ASSERT_TRUE(source.DropOnto(field, moved.move)); });
        const bool taken = moved.c.why.empty() && moved.move;
        EXPECT_TRUE(testsupport::WaitFor([&] { return source.Text() == (taken ? "" : moved.c.text); }))
            << "the other window holds \"" << source.Text() << "\"";
        // A refused drop is answered as failed, not as taken without a delete.
        EXPECT_TRUE(source.Dropped());
        EXPECT_EQ(source.ToldTaken(), moved.c.why.empty());
        EXPECT_EQ(source.AskedToDelete(), taken);
    }
    ExpectSavedAndReopened();
}

// The whole title moved onto the unit with Shift held: the unit refuses it,
// and the title, the project and its saved file stay as they were.
TEST_F(ProjectFieldsDropClipboardInputTest, TheTitleMovedOntoTheUnitIsRefusedAndKept)
{
    const wxString before = m_app.Home() + "/before.vdr";
    const wxString after = m_app.Home() + "/after.vdr";
    ASSERT_TRUE(Project().Save(before));
    m_frame->SetModified(false);
    wxTextCtrl* title = ProjectTab()->m_titleText;
    wxTextCtrl* unit = ProjectTab()->m_unitText;
    Focus(title);
    title->SelectAll();
    testsupport::PumpEvents();
    {
        MessageBoxKeys answer(WXK_RETURN, wxMOD_NONE);
        ASSERT_TRUE(DragSelected(title, unit, true));
        ExpectBroughtIn(unit, "kEUR", "Garden centre sales", TooLong(false, 23), answer);
    }
    // A move deletes at its source only after the drop was answered.
    testsupport::PumpEvents();
    EXPECT_EQ(title->GetValue(), "Garden centre sales");
    EXPECT_FALSE(title->IsModified());
    EXPECT_FALSE(unit->IsModified());
    LeaveAndReturn();
    EXPECT_EQ(Project().Title, "Garden centre sales");
    EXPECT_EQ(Project().Unit, "kEUR");
    EXPECT_FALSE(m_frame->m_modified);
    EXPECT_FALSE(m_frame->GetTitle().EndsWith("*")) << m_frame->GetTitle();
    ASSERT_TRUE(Project().Save(after));
    EXPECT_EQ(testsupport::ReadFileBytes(after), testsupport::ReadFileBytes(before));
}

// Part of a full unit moved to its end: for a moment the unit holds the
// text twice, yet the move is taken whole and nothing is lost.
TEST_F(ProjectFieldsDropClipboardInputTest, TextMovedWithinAFullFieldIsTakenWhole)
{
    Project().Unit = "ABCDEFGHIJKLMNOPQRST";
    ASSERT_EQ(Project().Unit.length(), static_cast<size_t>(ProjectLimits::kUnitFieldLength));
    ProjectTab()->LoadFromProject();
    m_frame->SetModified(false);
    wxTextCtrl* unit = ProjectTab()->m_unitText;
    Focus(unit);
    unit->SetSelection(0, 5);
    testsupport::PumpEvents();
    ASSERT_TRUE(DragSelected(unit, unit, true));
    ASSERT_TRUE(testsupport::WaitFor([&] { return unit->GetValue() != "ABCDEFGHIJKLMNOPQRST"; }))
        << "the move was not taken";
    testsupport::PumpEvents();
    EXPECT_EQ(unit->GetValue(), "FGHIJKLMNOPQRSTABCDE");
    LeaveAndReturn();
    EXPECT_EQ(Project().Unit, "FGHIJKLMNOPQRSTABCDE");
    EXPECT_TRUE(m_frame->m_modified);
}

// Once a text moved within a full field, the field's bound and the
// characters a file can carry hold again at once: a paste beyond the bound
// or with a control character is refused.
TEST_F(ProjectFieldsDropClipboardInputTest, AfterAMoveWithinAFieldAPasteIsHeldAgain)
{
    for (const bool title : {true, false})
    {
        SCOPED_TRACE(title ? "title" : "unit");
        const int bound = title ? ProjectLimits::kTitleFieldLength : ProjectLimits::kUnitFieldLength;
        (title ? Project().Title : Project().Unit) = wxString('A', 5) + wxString('b', bound - 5);
        ProjectTab()->LoadFromProject();
        wxTextCtrl* field = title ? ProjectTab()->m_titleText : ProjectTab()->m_unitText;
        const wxString full = field->GetValue();
        Focus(field);
        field->SetSelection(0, 5);
        testsupport::PumpEvents();
        ASSERT_TRUE(DragSelected(field, field, true));
        ASSERT_TRUE(testsupport::WaitFor([&] { return field->GetValue() != full; })) << "the move was not taken";
        const wxString moved = field->GetValue();
        ASSERT_EQ(moved.length(), full.length());
        const struct
        {
            wxString pasted;
            wxString why;
        } pastes[] = {
            {"x", TooLong(title, bound + 1)},
            {wxString("\x01"),
             wxString::Format("a project file cannot carry the character U+0001 in \"%s\".",
                              title ? "Title of Project" : "Unit")},
        };
        for (const auto& paste : pastes)
        {
            field->SetInsertionPointEnd();
            PutOnClipboard(paste.pasted);
            EXPECT_EQ(PasteRefused('v', wxMOD_CONTROL), "The text was not changed: " + paste.why);
            EXPECT_EQ(field->GetValue(), moved);
        }
    }
    LeaveAndReturn();
    ExpectSavedAndReopened();
}

// A text from another program dropped across a full title or unit that
// holds a selection, copied and moved: what the field holds is what was
// judged, wherever the pointer lets go, and the other program is told so.
class ProjectFieldsDropSweepClipboardInputTest : public ProjectFieldsDropClipboardInputTest,
                                                 public ::testing::WithParamInterface<std::tuple<bool, bool>>
{
};

TEST_P(ProjectFieldsDropSweepClipboardInputTest, WhatTheFieldHoldsIsWhatWasJudged)
{
    const bool title = std::get<0>(GetParam());
    const int bound = title ? ProjectLimits::kTitleFieldLength : ProjectLimits::kUnitFieldLength;
    FieldDropSweep sweep;
    wxTextCtrl* field = title ? ProjectTab()->m_titleText : ProjectTab()->m_unitText;
    sweep.field = [field] { return field; };
    sweep.value = FieldDropSweep::Digits(bound);
    sweep.selFrom = 5;
    sweep.selTo = 10;
    sweep.dropped = "abcde";
    sweep.refusal = "The text was not changed: " + TooLong(title, bound + 5);
    sweep.Run(std::get<1>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Fields, ProjectFieldsDropSweepClipboardInputTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<bool, bool>>& info) {
                             return std::string(std::get<0>(info.param) ? "Title" : "Unit")
                                 + (std::get<1>(info.param) ? "Moved" : "Copied");
                         });

TEST_F(ProjectFieldsDropClipboardInputTest, AMiddleClickIntoAnUnfocusedFieldIsHeldAsAPaste)
{
    m_frame->SetModified(false);
    const size_t unitRoom = ProjectLimits::kUnitFieldLength - wxString("kEUR").length();
    const Case cases[] = {
        {true, wxString("Coloured \x1b[31mred\x1b[0m text"),
         "a project file cannot carry the character U+001B in \"Title of Project\"."},
        {false, wxString('m', unitRoom + 1), TooLong(false, ProjectLimits::kUnitFieldLength + 1)},
        {false, wxString("start\x01"), "a project file cannot carry the character U+0001 in \"Unit\"."},
        {false, wxString('m', unitRoom), ""},
        {false, "m", TooLong(false, ProjectLimits::kUnitFieldLength + 1)},
        {true, " 2027", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(wxString::Format("%s, %zu characters", c.title ? "title" : "unit", c.text.length()));
        // Another program's selection.
        ClipboardOwnerProcess selection(CLIPBOARD_OWNER, c.text.utf8_str(), "PRIMARY");
        ASSERT_TRUE(selection.Owns());
        Expect(c, &MiddleClickOnto);
    }
    ExpectSavedAndReopened();
}

TEST_F(ProjectFieldsClipboardInputTest, APasteBeyondAFieldsBoundKeepsItsTextAndSaysWhy)
{
    const struct
    {
        bool title;
        wxString pasted;
        bool taken;
    } cases[] = {
        {true, wxString('t', 256), false},
        {true, wxString('t', 300), false},
        {true, wxString('T', ProjectLimits::kTitleFieldLength), true},
        {false, "Euro je Kilowattstunde", false},
        {false, wxString('u', 21), false},
        {false, wxString('U', ProjectLimits::kUnitFieldLength), true},
    };
    int pasteKey = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(wxString::Format("%s of %zu characters", c.title ? "title" : "unit", c.pasted.length()));
        wxTextCtrl* field = c.title ? ProjectTab()->m_titleText : ProjectTab()->m_unitText;
        const wxString old = field->GetValue();
        const bool edited = field->IsModified();
        Focus(field);
        m_sim.Char('a', wxMOD_CONTROL);
        testsupport::PumpEvents();
        PutOnClipboard(c.pasted);
        // Ctrl+V and Shift+Insert in turn.
        const int key = pasteKey % 2 ? static_cast<int>(WXK_INSERT) : 'v';
        const int modifiers = pasteKey++ % 2 ? wxMOD_SHIFT : wxMOD_CONTROL;
        if (c.taken)
        {
            m_sim.Char(key, modifiers);
            ASSERT_TRUE(testsupport::WaitFor([&] { return field->GetValue() == c.pasted; })) << field->GetValue();
        }
        else
        {
            EXPECT_EQ(PasteRefused(key, modifiers),
                      wxString::Format("The text was not changed: \"%s\" takes at most %d characters, and the "
                                       "change would make it %zu characters long.",
                                       c.title ? "Title of Project" : "Unit",
                                       c.title ? ProjectLimits::kTitleFieldLength : ProjectLimits::kUnitFieldLength,
                                       c.pasted.length()));
            EXPECT_EQ(field->GetValue(), old);
            EXPECT_EQ(field->IsModified(), edited) << "a refused paste counts as an edit";
        }
        LeaveAndReturn();
        EXPECT_EQ(c.title ? Project().Title : Project().Unit, c.taken ? c.pasted : old);
    }
    ExpectSavedAndReopened();
}

TEST_F(ProjectFieldsClipboardInputTest, CharactersAFileCannotCarryNeverReachTheTitle)
{
    const wxString pasted[] = {wxString("Coloured \x1b[31mred\x1b[0m text"), wxString("start\x01"),
                               wxString("page\fbreak"), wxString(L"odd \xFFFE"), wxString(L"odd \xFFFF")};
    const wxString names[] = {"U+001B", "U+0001", "U+000C", "U+FFFE", "U+FFFF"};
    wxTextCtrl* title = ProjectTab()->m_titleText;
    for (size_t i = 0; i < WXSIZEOF(pasted); ++i)
    {
        SCOPED_TRACE(names[i]);
        Focus(title);
        title->SetInsertionPointEnd();
        PutOnClipboard(pasted[i]);
        EXPECT_EQ(i % 2 ? PasteRefused(WXK_INSERT, wxMOD_SHIFT) : PasteRefused('v', wxMOD_CONTROL),
                  "The text was not changed: a project file cannot carry the character " + names[i] +
                      " in \"Title of Project\".");
        EXPECT_EQ(title->GetValue(), "Garden centre sales");
    }
    LeaveAndReturn();
    EXPECT_EQ(Project().Title, "Garden centre sales");
    ExpectSavedAndReopened();
}

// A file's title and unit are shown as they are up to the length their
// field takes (a title of Hebrew letters and blanks, written one way only,
// too), and saved unchanged while untouched; one character longer,
// the field shows their start and "…", just as long as it takes, and the
// project keeps the whole text. A key at the end of a cut text adds nothing,
// the field being full; Backspace takes the "…" away, and what the field
// then shows is what the project holds.
TEST_F(ProjectFieldsClipboardInputTest, AFilesTitleAndUnitAreShownWholeUpToTheirFieldsLengthAndCutBeyond)
{
    const wxString ellipsis(wxUniChar(0x2026));
    wxString wholeTitle(wxUniChar(0x5D0));
    while (wholeTitle.length() < static_cast<size_t>(ProjectLimits::kTitleFieldLength))
        wholeTitle += wxString(" ") + wxUniChar(0x5D0);
    const wxString wholeUnit = "Euro je Kilowattstd!";
    ASSERT_EQ(wholeTitle.length(), static_cast<size_t>(ProjectLimits::kTitleFieldLength));
    ASSERT_EQ(wholeUnit.length(), static_cast<size_t>(ProjectLimits::kUnitFieldLength));
    const wxString path = m_app.Home() + "/long.vdr";
    Project().Title = wholeTitle;
    Project().Unit = wholeUnit;
    ASSERT_TRUE(Project().Save(path));
    ASSERT_TRUE(m_frame->LoadProjectFile(path));
    testsupport::PumpEvents();
    wxTextCtrl* titleField = ProjectTab()->m_titleText;
    wxTextCtrl* unitField = ProjectTab()->m_unitText;
    EXPECT_EQ(titleField->GetValue(), wholeTitle);
    EXPECT_EQ(unitField->GetValue(), wholeUnit);
    LeaveAndReturn();
    ExpectSavedAndReopened();
    EXPECT_EQ(Project().Title, wholeTitle);
    EXPECT_EQ(Project().Unit, wholeUnit);

    const wxString title = wxString('L', ProjectLimits::kTitleFieldLength) + "!";
    const wxString unit = "E" + wholeUnit;
    Project().Title = title;
    Project().Unit = unit;
    ASSERT_TRUE(Project().Save(path));
    ASSERT_TRUE(m_frame->LoadProjectFile(path));
    testsupport::PumpEvents();
    const wxString shownTitle = title.Left(ProjectLimits::kTitleFieldLength - 1) + ellipsis;
    EXPECT_EQ(titleField->GetValue(), shownTitle);
    EXPECT_EQ(unitField->GetValue(), unit.Left(ProjectLimits::kUnitFieldLength - 1) + ellipsis);

    Focus(titleField);
    m_sim.Char(WXK_END);
    m_sim.Char('x');
    testsupport::PumpEvents();
    EXPECT_EQ(titleField->GetValue(), shownTitle) << "a key at the bound adds nothing";
    m_sim.Char(WXK_BACK);
    const wxString edited = shownTitle.Left(shownTitle.length() - 1);
    ASSERT_TRUE(testsupport::WaitFor([&] { return titleField->GetValue() == edited; }));
    LeaveAndReturn();
    EXPECT_EQ(Project().Title, edited);
    EXPECT_EQ(Project().Unit, unit);
    ExpectSavedAndReopened();
}

// The same characters typed by their code (Ctrl+Shift+U, the code, a blank,
// as the toolkit takes any character) into either field; DEL, which a
// project file carries, is taken.
TEST_F(ProjectFieldsClipboardInputTest, CharactersAFileCannotCarryTypedByCodeNeverReachTheFields)
{
    const struct
    {
        const char* code;
        const char* name;
    } typed[] = {{"1", "U+0001"}, {"1b", "U+001B"}, {"c", "U+000C"}, {"fffe", "U+FFFE"}, {"ffff", "U+FFFF"}};
    for (const bool isTitle : {true, false})
    {
        wxTextCtrl* field = isTitle ? ProjectTab()->m_titleText : ProjectTab()->m_unitText;
        const wxString old = field->GetValue();
        for (const auto& t : typed)
        {
            SCOPED_TRACE(wxString(isTitle ? "title " : "unit ") + t.name);
            Focus(field);
            field->SetInsertionPointEnd();
            MessageBoxKeys answer(WXK_RETURN, wxMOD_NONE);
            m_sim.Char('u', wxMOD_CONTROL | wxMOD_SHIFT);
            m_sim.Text(t.code);
            m_sim.Char(' ');
            ASSERT_TRUE(testsupport::WaitFor([&] { return answer.Answered(); })) << "no word said";
            EXPECT_EQ(answer.Message(), wxString::Format("The text was not changed: a project file cannot carry the "
                                                         "character %s in \"%s\".",
                                                         t.name, isTitle ? "Title of Project" : "Unit"));
            EXPECT_EQ(field->GetValue(), old);
        }
        Focus(field);
        field->SetInsertionPointEnd();
        m_sim.Char('u', wxMOD_CONTROL | wxMOD_SHIFT);
        m_sim.Text("7f");
        m_sim.Char(' ');
        ASSERT_TRUE(testsupport::WaitFor([&] { return field->GetValue() == old + wxString("\x7f"); }));
    }
    LeaveAndReturn();
    EXPECT_EQ(Project().Title, wxString("Garden centre sales\x7f"));
    EXPECT_EQ(Project().Unit, wxString("kEUR\x7f"));
    ExpectSavedAndReopened();
}
}
