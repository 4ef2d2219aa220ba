// The date dialog's handlers: what each way of ending it leaves in m_date.
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "EventsPageFixture.h"
#include "GetDateDlg.h"

#include <wx/calctrl.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>

namespace
{
class DateDialog : public ::testing::Test
{
protected:
    ScopedVandelorApp m_app;
    const wxDateTime m_given = Day(10, wxDateTime::Jun, 2026);
};

TEST_F(DateDialog, ShowsTheGivenDateInCalendarAndPicker)
{
    CGetDateDlg dialog(nullptr, m_given);
    EXPECT_EQ(dialog.GetTitle(), "select date");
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

TEST_F(DateDialog, PickerMovesTheCalendarButNotTheOtherWayRound)
{
    CGetDateDlg dialog(nullptr, m_given);
    const wxDateTime picked = Day(3, wxDateTime::May, 2027);
    dialog.m_datePicker->SetValue(picked);
    wxDateEvent changed(dialog.m_datePicker, picked, wxEVT_DATE_CHANGED);
    dialog.m_datePicker->ProcessWindowEvent(changed);
    EXPECT_EQ(dialog.m_calendar->GetDate().GetDateOnly(), picked);

    dialog.m_calendar->SetDate(Day(20, wxDateTime::Jun, 2027));
    wxCalendarEvent selected(dialog.m_calendar, Day(20, wxDateTime::Jun, 2027),
                             wxEVT_CALENDAR_SEL_CHANGED);
    dialog.m_calendar->ProcessWindowEvent(selected);
    EXPECT_EQ(dialog.m_datePicker->GetValue().GetDateOnly(), picked);

    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    ok.SetEventObject(dialog.m_okButton);
    dialog.m_okButton->ProcessWindowEvent(ok);
    EXPECT_EQ(dialog.m_date.GetDateOnly(), Day(20, wxDateTime::Jun, 2027));
}

TEST_F(DateDialog, DoubleClickTakesTheDayAndEndsWithFour)
{
    CGetDateDlg dialog(nullptr, m_given);
    dialog.m_calendar->SetDate(Day(21, wxDateTime::Jun, 2026));
    wxMouseEvent click(wxEVT_LEFT_DCLICK);
    click.SetEventObject(dialog.m_calendar);
    dialog.m_calendar->ProcessWindowEvent(click);
    EXPECT_EQ(dialog.GetReturnCode(), 4);
    EXPECT_EQ(dialog.m_date.GetDateOnly(), Day(21, wxDateTime::Jun, 2026));
}

TEST_F(DateDialog, CancelKeepsTheGivenDate)
{
    CGetDateDlg dialog(nullptr, m_given);
    dialog.m_calendar->SetDate(Day(1, wxDateTime::Jan, 2030));
    wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
    cancel.SetEventObject(dialog.m_cancelButton);
    dialog.m_cancelButton->ProcessWindowEvent(cancel);
    EXPECT_EQ(dialog.m_date, m_given);
}
}
