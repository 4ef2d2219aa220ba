// The date dialog's handlers: what each way of ending it leaves in m_date.
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "DateEntryWatch.h"
#include "EventsPageFixture.h"
#include "GetDateDlg.h"

#include <wx/calctrl.h>
#include <wx/combo.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/uiaction.h>

#include "TestSupport.h"

namespace
{
// Each test gets its own app and a fixed date to open the dialog with.
class DateDialog : public ::testing::Test
{
protected:
    ScopedVandelorApp m_app;
    // Tests compare controls with GetDateOnly() in case they carry a time of day. m_date is
    // compared directly where the dialog must keep the given value untouched.
    const wxDateTime m_given = Day(10, wxDateTime::Jun, 2026);
};

TEST_F(DateDialog, ShowsTheGivenDateInCalendarAndPicker)
{
    // No parent window: the dialog stands alone.
    CGetDateDlg dialog(nullptr, m_given);
    EXPECT_EQ(dialog.GetTitle(), "select date");
    // The constructor puts the given date into both the calendar and the picker.
    EXPECT_EQ(dialog.m_calendar->GetDate().GetDateOnly(), m_given);
    EXPECT_EQ(dialog.m_datePicker->GetValue().GetDateOnly(), m_given);
    EXPECT_EQ(dialog.m_date, m_given);
}

TEST_F(DateDialog, OkTakesTheCalendarsDay)
{
    CGetDateDlg dialog(nullptr, m_given);
    PickDayAndPressOk(&dialog, Day(14, wxDateTime::Jun, 2026));
    EXPECT_EQ(dialog.m_date.GetDateOnly(), Day(14, wxDateTime::Jun, 2026));
}

TEST_F(DateDialog, PickerAndCalendarFollowEachOther)
{
    CGetDateDlg dialog(nullptr, m_given);
    const wxDateTime picked = Day(3, wxDateTime::May, 2027);
    // SetValue on a wxDatePickerCtrl sends no wxEVT_DATE_CHANGED, so the test sends one itself to
    // reach the dialog's handler.
    dialog.m_datePicker->SetValue(picked);
    wxDateEvent changed(dialog.m_datePicker, picked, wxEVT_DATE_CHANGED);
    dialog.m_datePicker->ProcessWindowEvent(changed);
    EXPECT_EQ(dialog.m_calendar->GetDate().GetDateOnly(), picked);

    const wxDateTime clicked = Day(20, wxDateTime::Jun, 2027);
    // SetDate on the calendar sends no selection event either. The wxEVT_CALENDAR_SEL_CHANGED
    // below is what the dialog reacts to.
    dialog.m_calendar->SetDate(clicked);
    wxCalendarEvent selected(dialog.m_calendar, clicked, wxEVT_CALENDAR_SEL_CHANGED);
    dialog.m_calendar->ProcessWindowEvent(selected);
    EXPECT_EQ(dialog.m_datePicker->GetValue().GetDateOnly(), clicked) << "the Selected Date field shows the day";

    // The OK event goes through the button, as a click would send it. m_date then takes the day
    // last selected in the calendar.
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    ok.SetEventObject(dialog.m_okButton);
    dialog.m_okButton->ProcessWindowEvent(ok);
    EXPECT_EQ(dialog.m_date.GetDateOnly(), clicked);
}

TEST_F(DateDialog, DoubleClickTakesTheDayAndEndsWithFour)
{
    CGetDateDlg dialog(nullptr, m_given);
    // The double click carries no position. The handler takes the calendar's current date, set
    // just before.
    dialog.m_calendar->SetDate(Day(21, wxDateTime::Jun, 2026));
    wxMouseEvent click(wxEVT_LEFT_DCLICK);
    click.SetEventObject(dialog.m_calendar);
    dialog.m_calendar->ProcessWindowEvent(click);
    // The test pins the return code 4 that the double-click handler ends the dialog with.
    EXPECT_EQ(dialog.GetReturnCode(), 4);
    EXPECT_EQ(dialog.m_date.GetDateOnly(), Day(21, wxDateTime::Jun, 2026));
}

TEST_F(DateDialog, CancelKeepsTheGivenDate)
{
    CGetDateDlg dialog(nullptr, m_given);
    // The calendar is moved, but Cancel must leave m_date at the date the dialog was given.
    dialog.m_calendar->SetDate(Day(1, wxDateTime::Jan, 2030));
    wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
    cancel.SetEventObject(dialog.m_cancelButton);
    dialog.m_cancelButton->ProcessWindowEvent(cancel);
    EXPECT_EQ(dialog.m_date, m_given);
}
}

namespace
{
// The dialog under the real pointer and keyboard: a click on a day of the
// calendar, a date typed into the Selected Date field.
class DateDialogInputTest : public DateDialog
{
protected:
    // A click into the Selected Date field, which then has the keyboard.
    void ClickIntoField(CGetDateDlg& dialog)
    {
        // The picker's first child is its text field. The click lands 10 pixels in from its left
        // edge, at half its height, on the text.
        const wxWindow* field = dialog.m_datePicker->GetChildren().front();
        m_sim.MouseMove(field->GetScreenRect().GetLeftTop() + wxPoint(10, field->GetSize().y / 2));
        m_sim.MouseClick();
        // Focus may go to the picker or to any window inside it, so the loop walks up from the
        // focused window through its parents.
        ASSERT_TRUE(testsupport::WaitFor([&] {
            for (wxWindow* focus = wxWindow::FindFocus(); focus; focus = focus->GetParent())
                if (focus == dialog.m_datePicker)
                    return true;
            return false;
        }));
    }

    // Types over the Selected Date field's text with real keys.
    void TypeDate(CGetDateDlg& dialog, const wxString& text)
    {
        // END and then 12 backspaces clear the field. A date such as "06/10/2026" has 10
        // characters, so 12 leave none.
        ClickIntoField(dialog);
        m_sim.Char(WXK_END);
        for (int i = 0; i < 12; ++i)
            m_sim.Char(WXK_BACK);
        m_sim.Text(text.utf8_str());
        // The picker handles typed keys through queued events. Pumping them lets the test see the
        // outcome.
        testsupport::PumpEvents();
    }

    void ClickOk(CGetDateDlg& dialog)
    {
        // Clicks the middle of the OK button on screen.
        m_sim.MouseMove(dialog.m_okButton->GetScreenRect().GetPosition() + dialog.m_okButton->GetSize() / 2);
        m_sim.MouseClick();
    }

    void ShowAndWait(CGetDateDlg& dialog)
    {
        // Show, not ShowModal, keeps control in the test. Raise puts the dialog above other
        // windows so the simulated pointer hits it.
        dialog.Show();
        dialog.Raise();
        ASSERT_TRUE(testsupport::WaitFor([&] { return dialog.m_calendar->IsShownOnScreen(); }));
        testsupport::PumpEvents();
    }

    wxUIActionSimulator m_sim;
};

TEST_F(DateDialogInputTest, TypedDateWithoutAFourDigitYearIsRefused)
{
    CGetDateDlg dialog(nullptr, m_given);
    ShowAndWait(dialog);
    // A two-digit year: the picker must not turn this into the year 20.
    TypeDate(dialog, "03/15/20");
    EXPECT_EQ(dialog.m_calendar->GetDate().GetDateOnly(), m_given) << "the calendar never shows the year 20";
    std::vector<wxString> shown;
    // The click runs inside wxTEST_DIALOG. MessageAnswer answers the message box with OK and
    // records it as "title|text" in shown.
    wxTEST_DIALOG(
        {
            ClickOk(dialog);
            testsupport::WaitFor([&] { return !shown.empty(); });
        },
        MessageAnswer(wxID_OK, &shown));
    // The example in the message is the given date in the field's format.
    EXPECT_EQ(shown, (std::vector<wxString>{"Error|The selected date needs a year of four digits, for example "
                                            "06/10/2026."}));
    EXPECT_TRUE(dialog.IsShown()) << "the dialog stays open";
    EXPECT_EQ(dialog.m_date, m_given);

    // A four-digit year is taken: the calendar follows the field at once and OK closes the dialog.
    TypeDate(dialog, "03/15/2031");
    EXPECT_EQ(dialog.m_calendar->GetDate().GetDateOnly(), Day(15, wxDateTime::Mar, 2031));
    ClickOk(dialog);
    // The simulated click reaches the dialog through the event loop, so the test waits for the
    // dialog to hide.
    ASSERT_TRUE(testsupport::WaitFor([&] { return !dialog.IsShown(); }));
    EXPECT_EQ(dialog.m_date.GetDateOnly(), Day(15, wxDateTime::Mar, 2031));
}

TEST_F(DateDialogInputTest, ClickedDayShowsInTheSelectedDateField)
{
    CGetDateDlg dialog(nullptr, m_given);
    ShowAndWait(dialog);

    // A day in the calendar's last rows: some day other than the 10th shown.
    const wxRect calendar = dialog.m_calendar->GetScreenRect();
    // Half the width and seven eighths of the height point into the calendar's last rows of days,
    // away from the 10th.
    m_sim.MouseMove(wxPoint(calendar.x + calendar.width / 2, calendar.y + calendar.height * 7 / 8));
    testsupport::PumpEvents();
    m_sim.MouseClick();
    // If the click selected nothing new, the test stops here, since the field check below would
    // mean nothing.
    ASSERT_TRUE(testsupport::WaitFor([&] { return dialog.m_calendar->GetDate().GetDateOnly() != m_given; }))
        << "the click selected no other day";
    const wxDateTime clicked = dialog.m_calendar->GetDate().GetDateOnly();
    EXPECT_TRUE(testsupport::WaitFor([&] { return dialog.m_datePicker->GetValue().GetDateOnly() == clicked; }))
        << "the field still shows " << dialog.m_datePicker->GetValue().FormatISODate() << ", the calendar "
        << clicked.FormatISODate();
    // The dialog was shown non-modally, so the test hides it before it is destroyed.
    dialog.Hide();
}
}

namespace
{
// One language setting with a typed date that is no day, the message it must bring, a correction
// and the day in February 2025 that the correction gives.
struct NoDateCase
{
    const char* language;
    const char* typed;
    const char* message;
    const char* corrected;
    wxDateTime::wxDateTime_t day;
};

// Lets gtest print a case as its language and typed text, not as raw bytes.
void PrintTo(const NoDateCase& c, std::ostream* out)
{
    *out << "language " << c.language << ", typed \"" << c.typed << "\"";
}

// A typed date that does not exist is refused on OK and kept in the field for
// a correction; the dialog stays open and the date it started with stays.
class DateDialogNoDateInputTest : public DateDialogInputTest, public ::testing::WithParamInterface<NoDateCase>
{
protected:
    // Writes the language into the settings and points the recent-file entry at none.vdr in the
    // app's home before the app starts.
    void SetUp() override
    {
        m_app.WriteSettings(wxString("[settings]\nLanguage=") + GetParam().language + "\n[Update]\nRecent1=" +
                            m_app.Home() + "/none.vdr\n");
        ASSERT_NE(m_app.Start(), nullptr);
    }

    // Selects the Selected Date field's text and types over it, as a user who
    // replaces the whole date does.
    void TypeOver(CGetDateDlg& dialog, const wxString& text)
    {
        // The combo control inside the picker holds the text. The test reads it to see what the
        // field shows.
        wxComboCtrl* field = CDateEntryWatch::DropDownOf(dialog.m_datePicker);
        ASSERT_NE(field, nullptr);
        ClickIntoField(dialog);
        // Ctrl+A selects the whole text, so the typed text replaces it rather than adding to it.
        m_sim.Char('a', wxMOD_CONTROL);
        m_sim.Text(text.utf8_str());
        // Waits until the field shows exactly the typed text, so OK acts on it.
        ASSERT_TRUE(testsupport::WaitFor([&] { return field->GetValue() == text; }));
    }
};

TEST_P(DateDialogNoDateInputTest, TypedDateThatDoesNotExistIsRefusedAndKeptForACorrection)
{
    const NoDateCase& c = GetParam();
    CGetDateDlg dialog(nullptr, m_given);
    ShowAndWait(dialog);
    TypeOver(dialog, wxString::FromUTF8(c.typed));
    std::vector<wxString> shown;
    wxTEST_DIALOG(
        {
            ClickOk(dialog);
            testsupport::WaitFor([&] { return !shown.empty() || !dialog.IsShown(); });
        },
        MessageAnswer(wxID_OK, &shown));
    // Exactly one message, in the language of the case.
    EXPECT_EQ(shown, std::vector<wxString>{wxString::FromUTF8(c.message)});
    ASSERT_TRUE(dialog.IsShown()) << "the dialog stays open for a correction";
    EXPECT_EQ(dialog.m_date, m_given);
    // The refused text stays in the field, so the user corrects it instead of typing it again.
    EXPECT_EQ(CDateEntryWatch::DropDownOf(dialog.m_datePicker)->GetValue(), wxString::FromUTF8(c.typed))
        << "the field holds the text to correct";

    TypeOver(dialog, c.corrected);
    ClickOk(dialog);
    ASSERT_TRUE(testsupport::WaitFor([&] { return !dialog.IsShown(); }));
    // Each correction is a day in February 2025: 28 or 27.
    EXPECT_EQ(dialog.m_date.GetDateOnly(), Day(c.day, wxDateTime::Feb, 2025));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DateDialogNoDateInputTest,
    ::testing::Values(
        NoDateCase{"57", "02/30/2025", "Error|\"02/30/2025\" is no date. Type a date that exists, for example 06/10/2026.",
                   "02/28/2025", 28},
        NoDateCase{"57", "02/29/2025", "Error|\"02/29/2025\" is no date. Type a date that exists, for example 06/10/2026.",
                   "02/27/2025", 27},
        NoDateCase{"88", "30.02.2025",
                   "Fehler|\"30.02.2025\" ist kein Datum. Geben Sie ein Datum ein, das es gibt, zum Beispiel 10.06.2026.",
                   "28.02.2025", 28}),
    [](const auto& info) {
        // The lambda names cases by language and index: English0, English1 and German2.
        return (info.param.language == std::string("88") ? "German" : "English") + std::to_string(info.index);
    });
}
