/*
 * Starts the program for each page test, offers shortcuts to its project, notebook pages and
 * chart, and builds a two-year monthly sales project. SetUp must run first, since every accessor
 * goes through m_frame. The drive helpers first set a control's value themselves, then hand the
 * matching event straight to that control's handlers, so page code reacts as it would to the user.
 */
#include "HeaderPagesSupport.h"

#include "BasePanel.h"
#include "DateEntryWatch.h"
#include "NewProjectPanel.h"
#include "Project.h"
#include "ResultPanel.h"
#include "TestSupport.h"
#include "vandelorFrame.h"

#include <cmath>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/combo.h>
#include <wx/datectrl.h>
#include <wx/fontpicker.h>
#include <wx/radiobox.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

void HeaderPages::SetUp()
{
    // The settings file is written before Start so the program reads it on start-up, with one
    // recent-file entry under the test's home.
    m_app.WriteSettings("[settings]\nLanguage=57\n[Update]\nRecent1=" + m_app.Home() + "/none.vdr\n");
    m_frame = m_app.Start();
    // A failed ASSERT in SetUp ends the test before any body runs, so tests never touch a null
    // m_frame.
    ASSERT_NE(m_frame, nullptr);
    m_frame->SetSize(1100, 800);
}

CProject& HeaderPages::Project() const
{
    return *m_frame->m_project;
}

CBasePanel* HeaderPages::Notebook() const
{
    return m_frame->m_basePanel;
}

CNewProjectPanel1* HeaderPages::ProjectTab() const
{
    return Notebook()->m_projectPanel->m_projectTab;
}

CNewProjectPanel2* HeaderPages::SettingsTab() const
{
    return Notebook()->m_projectPanel->m_settingsTab;
}

CMyChartCtrl* HeaderPages::Chart() const
{
    return Notebook()->m_resultPanel->m_chart;
}

void HeaderPages::LoadSalesProject()
{
    CProject& project = Project();
    project.Title = "Garden centre sales";
    project.Unit = "kEUR";
    project.Steps = STEP_MONTHLY;
    project.StartDate = wxDateTime(1, wxDateTime::Jan, 2024);
    project.TrendLen = 50;
    project.TrendVal = 50;
    project.TrendKind = FORECAST_BY_AVERAGE;
    project.MarkItems = 1;
    // Spring and summer are strong, winter is weak; the business grows.
    const double season[] = {42, 45, 61, 78, 95, 104, 99, 92, 74, 60, 48, 70};
    wxDateTime date = project.StartDate;
    for (int month = 0; month < 24; ++month)
    {
        // Integer division makes the factor 1.0 for months 0 to 11 and 1.06 for 12 to 23; for
        // month 14, 61 × 1.06 = 64.66, ×10 = 646.6, rounded 647, so 64.7 is stored.
        const double growth = 1.0 + 0.06 * (month / 12);
        project.AddLine(date.FormatISODate(), std::round(season[month % 12] * growth * 10) / 10);
        // The next date comes from the project, so it follows the monthly Steps set above.
        date = project.DateAfterStep(date);
    }
    CEventLines sale;
    sale.Title = "December sale";
    sale.Start = wxDateTime(1, wxDateTime::Jan, 2024);
    sale.End = wxDateTime(31, wxDateTime::Dec, 2030);
    sale.What = 2;   // every month ...
    sale.When = 11;  // ... December
    sale.TrendBase = 20.0;
    project.Events.Add(sale);
    project.MarkTrendRange();
    project.Calculate();
    // Reloading after Calculate lets the pages and setting panes show the project that was just
    // changed.
    Notebook()->ReloadPages();
    m_frame->SyncSettingPanes();
}

void HeaderPages::ShowSalesProject()
{
    LoadSalesProject();
    m_frame->Raise();
    // WaitFor returns false on timeout, and the ASSERT then stops the test instead of sending
    // input to a hidden frame.
    ASSERT_TRUE(testsupport::WaitFor([this] { return m_frame->IsShownOnScreen(); }));
    testsupport::PumpEvents();
}

void HeaderPages::EnterAndLeaveProjectPage(const std::function<void()>& edit)
{
    Notebook()->SelectPage("CNewProjectPanel");
    // Checks that the switch really happened before edit runs, so a page that refused to change
    // fails here.
    ASSERT_EQ(Notebook()->GetCurrentPageName(), "CNewProjectPanel");
    edit();
    Notebook()->SelectPage("CResultPanel");
    ASSERT_EQ(Notebook()->GetCurrentPageName(), "CResultPanel");
}

namespace drive
{
namespace
{
void SendCommand(wxControl* control, wxEventType type, int selection)
{
    // Carrying the control's id and object lets handlers bound by id or reading GetEventObject
    // treat the event as the control's own.
    wxCommandEvent event(type, control->GetId());
    event.SetEventObject(control);
    event.SetInt(selection);
    control->HandleWindowEvent(event);
}

void SendScroll(wxSlider* slider, wxEventType type)
{
    // The event reports GetValue, so callers must set the value before sending.
    wxScrollEvent event(type, slider->GetId(), slider->GetValue(), wxHORIZONTAL);
    event.SetEventObject(slider);
    slider->HandleWindowEvent(event);
}
}

void TypeText(wxTextCtrl* text, const wxString& value)
{
    // ChangeValue sends no text event itself, so exactly one follows below; MarkDirty makes
    // IsModified true as typing would.
    text->ChangeValue(value);
    text->MarkDirty();
    wxCommandEvent event(wxEVT_TEXT, text->GetId());
    event.SetEventObject(text);
    event.SetString(value);
    text->HandleWindowEvent(event);
}

void Select(wxRadioBox* radio, int item)
{
    radio->SetSelection(item);
    SendCommand(radio, wxEVT_RADIOBOX, item);
}

void Select(wxChoice* choice, int item)
{
    choice->SetSelection(item);
    SendCommand(choice, wxEVT_CHOICE, item);
}

void Check(wxCheckBox* check, bool value)
{
    check->SetValue(value);
    SendCommand(check, wxEVT_CHECKBOX, value ? 1 : 0);
}

void MoveSlider(wxSlider* slider, int value)
{
    slider->SetValue(value);
    SendScroll(slider, wxEVT_SCROLL_CHANGED);
}

void DragSlider(wxSlider* slider, int value)
{
    slider->SetValue(value);
    // Sent in the order a drag ends: thumb release first, then changed.
    SendScroll(slider, wxEVT_SCROLL_THUMBRELEASE);
    SendScroll(slider, wxEVT_SCROLL_CHANGED);
}

void EnterDate(wxDatePickerCtrl* picker, const wxDateTime& date)
{
    picker->SetValue(date);
    // The Enter key-down goes to the picker itself, with the picker as the event's object.
    wxKeyEvent enter(wxEVT_KEY_DOWN);
    enter.m_keyCode = WXK_RETURN;
    enter.SetEventObject(picker);
    picker->HandleWindowEvent(enter);
}

void PickColour(wxColourPickerCtrl* picker, const wxColour& colour)
{
    picker->SetColour(colour);
    wxColourPickerEvent event(picker, picker->GetId(), colour);
    picker->HandleWindowEvent(event);
}

void PickFont(wxFontPickerCtrl* picker, const wxFont& font)
{
    picker->SetSelectedFont(font);
    wxFontPickerEvent event(picker, picker->GetId(), font);
    picker->HandleWindowEvent(event);
}
}

wxComboCtrl* DateDropDown(wxDatePickerCtrl* picker)
{
    return CDateEntryWatch::DropDownOf(picker);
}

wxTextCtrl* DateText(wxDatePickerCtrl* picker)
{
    wxComboCtrl* dropDown = DateDropDown(picker);
    // With no drop-down found this gives null rather than a text field.
    return dropDown ? dropDown->GetTextCtrl() : nullptr;
}
