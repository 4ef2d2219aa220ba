#ifndef VANDELOR_HEADERPAGESSUPPORT_H
#define VANDELOR_HEADERPAGESSUPPORT_H

#include "AppTestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <wx/datetime.h>

class CBasePanel;
class CMyChartCtrl;
class CNewProjectPanel1;
class CNewProjectPanel2;
class CProject;
class vandelorFrame;
class wxCheckBox;
class wxChoice;
class wxColour;
class wxColourPickerCtrl;
class wxComboCtrl;
class wxDatePickerCtrl;
class wxFont;
class wxFontPickerCtrl;
class wxRadioBox;
class wxSlider;
class wxTextCtrl;

// The program started in English with an empty project: the frame, its
// pages and panes as the user finds them.
class HeaderPages : public ::testing::Test
{
protected:
    void SetUp() override;

    CProject& Project() const;
    CBasePanel* Notebook() const;
    CNewProjectPanel1* ProjectTab() const;
    CNewProjectPanel2* SettingsTab() const;
    CMyChartCtrl* Chart() const;

    // Two years of monthly sales from January 2024 with a December sale
    // (+20 % every December), calculated and shown on the pages.
    void LoadSalesProject();
    // The same, with the frame raised and on the display, for real input.
    void ShowSalesProject();
    // Leaves the Project page for the Result page as the user does.
    void EnterAndLeaveProjectPage(const std::function<void()>& edit);

    ScopedVandelorApp m_app;
    vandelorFrame* m_frame = nullptr;
};

// Each helper sets a control as the user would and sends the event the
// toolkit sends for that change.
namespace drive
{
// Typing: the text changes, counts as edited by the user, and the text event follows.
void TypeText(wxTextCtrl* text, const wxString& value);
void Select(wxRadioBox* radio, int item);
void Select(wxChoice* choice, int item);
void Check(wxCheckBox* check, bool value);
// A slider moved by keyboard, wheel or a click on its track: the toolkit
// sends the changed event only.
void MoveSlider(wxSlider* slider, int value);
// A slider's thumb dragged and released: thumb release, then changed.
void DragSlider(wxSlider* slider, int value);
// A date put into the picker's field and finished with Enter.
void EnterDate(wxDatePickerCtrl* picker, const wxDateTime& date);
void PickColour(wxColourPickerCtrl* picker, const wxColour& colour);
void PickFont(wxFontPickerCtrl* picker, const wxFont& font);
}

// The parts of the toolkit's date picker: its text field with the drop-down
// button, and the calendar that drops down.
wxComboCtrl* DateDropDown(wxDatePickerCtrl* picker);
wxTextCtrl* DateText(wxDatePickerCtrl* picker);

#endif
