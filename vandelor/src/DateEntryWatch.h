#ifndef VANDELOR_DATEENTRYWATCH_H
#define VANDELOR_DATEENTRYWATCH_H

#include <wx/datetime.h>

#include <functional>
#include <utility>

class wxCalendarEvent;
class wxComboCtrl;
class wxDatePickerCtrl;
class wxFocusEvent;
class wxKeyEvent;
class wxTextCtrl;
class wxWindow;

// Tells when the user has finished entering a date in a date picker.
// On GTK the picker is a text field with a drop-down calendar, and it reports
// a change on every keystroke that happens to form a date ("01/01/2" is the
// year 2) and on every step through the calendar's months; neither is a date
// the user meant. Finished are: Enter in the field, leaving the field, and a
// day picked in the drop-down calendar, which then closes.
class CDateEntryWatch
{
public:
    CDateEntryWatch(wxDatePickerCtrl* picker, std::function<void()> finished);
    ~CDateEntryWatch();

    CDateEntryWatch(const CDateEntryWatch&) = delete;
    CDateEntryWatch& operator=(const CDateEntryWatch&) = delete;

    // The picker's text field with its drop-down button; null where the
    // toolkit's picker has none.
    static wxComboCtrl* DropDownOf(wxDatePickerCtrl* picker);
    // The picker's text field; null where the toolkit's picker has none.
    static wxTextCtrl* TextOf(wxDatePickerCtrl* picker);
    // Whether a date from a picker's field has a year of four digits: the
    // field reads "05/20/2" on the way to "05/20/2026" as the year 2, which
    // is never a date the user meant.
    static bool HasFourDigitYear(const wxDateTime& date);

private:
    void OnKeyDown(wxKeyEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnCalendarPage(wxCalendarEvent& event);
    void OnCalendarSelection(wxCalendarEvent& event);
    bool HasFocusInside() const;
    void FinishPick();
    void FinishIfLeft();

    wxDatePickerCtrl* m_picker;
    // The picker's drop-down and the calendar in it, or null.
    wxComboCtrl* m_dropDown;
    wxWindow* m_calendar;
    std::function<void()> m_finished;
    // Stepping the calendar to another month or year selects the same day
    // there: that selection follows with this date and is no pick.
    wxDateTime m_pagedTo;
};

#endif
