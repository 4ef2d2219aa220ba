#ifndef VANDELOR_PROJECTFILEFIELDS_H
#define VANDELOR_PROJECTFILEFIELDS_H

#include <wx/datetime.h>
#include <wx/string.h>

// Reads the texts of a project file's attributes, whatever the process's
// locale: integers, numbers and dates, each telling a text that holds none.
namespace ProjectFileFields
{
// An integer read as atoi does (leading space, one sign, digits up to the
// first other character, none gives 0), saturated at the int range.
int ReadInt(const wxString& text);

// A whole number as the file writes it: digits with one sign at most and
// space around them, saturated at the int range. False for any other text.
bool ReadWholeNumber(const wxString& text, int& value);

enum NumberRead
{
    NUMBER,      // a number, maybe too small for a double and then 0
    NO_NUMBER,   // no number, or more than one, or text beside it
    NOT_FINITE   // "nan", "inf", or too large for a double
};

// A number as the file writes it, with a point; a comma stands for the
// point in files written under a German locale. Space around it and an
// exponent are allowed. value is 0 unless the result is NUMBER.
NumberRead ReadNumber(const wxString& text, double& value);

// The years a date of a project may lie in: the four digits every date
// form of the program writes.
constexpr int kFirstYear = 1000;
constexpr int kLastYear = 9999;
bool HasFourDigitYear(const wxDateTime& date);

enum DateRead
{
    DATE,
    NO_DATE,          // no date, or one outside the years above
    TEXT_AFTER_DATE,  // a date with more than space after it
    YEAR_NOT_NAMED    // a day counted from today, or in the current year
};

// A base value's date: "YYYY-MM-DD", with anything after the date ignored.
// False for a text that holds no date.
bool ParseValueDate(const wxString& text, wxDateTime& date);
// A base value's date in a project file: the same with nothing but space
// after it, and NO_DATE for a date outside the years above. The date is set
// only when the result is DATE.
DateRead ReadValueDate(const wxString& text, wxDateTime& date);

// An event's date: the file's own form first, then any form the library's
// free-form reader takes that names its year in four digits. The date is
// set only when the result is DATE.
DateRead ReadEventDate(const wxString& text, wxDateTime& date);

// A date in the file's own form; a text that is none leaves the date.
void ReadFixedDate(const wxString& text, wxDateTime& date);
}

#endif
