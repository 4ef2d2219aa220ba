#include "ProjectFileFields.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <string>

namespace
{
const char* const kDateFormat = "%Y-%m-%d";

// The attribute text as ISO-8859-1 bytes; a text that does not convert is empty.
// Converted by hand: the library's converter costs an allocation per value.
std::string NarrowText(const wxString& text)
{
    std::string narrow;
    narrow.reserve(text.length());
    for (const wxUniChar ch : text)
    {
        if (ch.GetValue() > 0xFF)
            return std::string();
        narrow += static_cast<char>(ch.GetValue());
    }
    return narrow;
}

bool IsSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

const char* SkipSpace(const char* p, const char* end)
{
    while (p < end && IsSpace(*p))
        ++p;
    return p;
}

// Reads as atoi does: leading space, one sign, the digits up to the first
// other character, saturated at the int range. Returns where the digits
// end, or null when there are none (value is then 0).
const char* ReadIntegerPrefix(const std::string& text, int& value)
{
    const char* p = SkipSpace(text.c_str(), text.c_str() + text.size());
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    const char* const digits = p;
    long long magnitude = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
        magnitude = std::min(magnitude * 10 + (*p - '0'), static_cast<long long>(INT_MAX) + 1);
    value = static_cast<int>(std::clamp<long long>(negative ? -magnitude : magnitude, INT_MIN, INT_MAX));
    return p == digits ? nullptr : p;
}

// True when the decimal number at p (digits, point, exponent) is larger in
// magnitude than one: for a number too far out for a double, that tells an
// overflow from an underflow, which only loses the digits of a tiny number.
bool IsLargerThanOne(const char* p, const char* end)
{
    long long lead = 0;  // decimal exponent of the first significant digit
    bool seen = false;
    bool afterPoint = false;
    for (; p < end && ((*p >= '0' && *p <= '9') || (*p == '.' && !afterPoint)); ++p)
    {
        if (*p == '.')
            afterPoint = true;
        else if (!seen && *p != '0')
        {
            seen = true;
            lead = afterPoint ? lead - 1 : 0;
        }
        else if (!seen && afterPoint)
            --lead;
        else if (seen && !afterPoint)
            ++lead;
    }
    if (p < end && (*p == 'e' || *p == 'E'))
    {
        ++p;
        const bool negative = p < end && *p == '-';
        if (p < end && (*p == '-' || *p == '+'))
            ++p;
        long long exponent = 0;
        for (; p < end && *p >= '0' && *p <= '9'; ++p)
            exponent = std::min(exponent * 10 + (*p - '0'), 1000000LL);
        lead += negative ? -exponent : exponent;
    }
    return seen && lead > 0;
}

// Reads a date exactly as the file writes it, "YYYY-MM-DD" and nothing
// after it, without the general parsers' cost; false for any other text.
// Gives the day as read, for the caller to know what it set.
bool ReadCanonicalDate(const wxString& text, wxDateTime& date, wxDateTime::Tm& asRead)
{
    if (text.length() != 10 || text[4] != '-' || text[7] != '-')
        return false;
    int fields[3] = {0, 0, 0};
    const int starts[3] = {0, 5, 8};
    const int lengths[3] = {4, 2, 2};
    for (int f = 0; f < 3; ++f)
    {
        for (int c = starts[f]; c < starts[f] + lengths[f]; ++c)
        {
            const wxUniChar ch = text[c];
            if (ch < '0' || ch > '9')
                return false;
            fields[f] = fields[f] * 10 + (ch.GetValue() - '0');
        }
    }
    const int year = fields[0], month = fields[1], day = fields[2];
    if (month < 1 || month > 12 || day < 1 ||
        day > wxDateTime::GetNumberOfDays(static_cast<wxDateTime::Month>(month - 1), year))
        return false;
    date.Set(static_cast<wxDateTime::wxDateTime_t>(day), static_cast<wxDateTime::Month>(month - 1),
             year);
    asRead.year = year;
    asRead.mon = static_cast<wxDateTime::Month>(month - 1);
    asRead.mday = static_cast<wxDateTime::wxDateTime_t>(day);
    return true;
}

bool ReadCanonicalDate(const wxString& text, wxDateTime& date)
{
    wxDateTime::Tm day;
    return ReadCanonicalDate(text, date, day);
}

bool IsFourDigitYear(int year)
{
    return year >= ProjectFileFields::kFirstYear && year <= ProjectFileFields::kLastYear;
}

// The date at 00:00 as GetDateOnly gives it, for a date set from day, and
// its year. GetDateOnly sets the date again from its own day, a local-time
// conversion that reads the zone file again where TZ is unset: where that
// is the day it was set from, the result is the date itself.
wxDateTime DateOnly(const wxDateTime& date, const wxDateTime::Tm& day, int& year)
{
    const wxDateTime::Tm own = date.GetTm();
    year = own.year;
    if (own.mday == day.mday && own.mon == day.mon && own.year == day.year)
        return date;
    const wxDateTime dateOnly = date.GetDateOnly();
    year = dateOnly.IsValid() ? dateOnly.GetYear() : 0;
    return dateOnly;
}

bool IsBlank(wxString::const_iterator from, wxString::const_iterator end)
{
    for (; from != end; ++from)
        if ((*from).GetValue() > 0x7F || !IsSpace(static_cast<char>((*from).GetValue())))
            return false;
    return true;
}

// True when the text holds the year as a run of exactly four digits. The
// free-form reader takes "today", a weekday or a day without a year as a
// day counted from the current date; such a text holds no such run.
bool NamesYear(const wxString& text, int year)
{
    int run = 0;
    int value = 0;
    for (size_t i = 0; i <= text.length(); ++i)
    {
        const bool digit = i < text.length() && text[i] >= '0' && text[i] <= '9';
        if (digit)
        {
            ++run;
            value = run <= 4 ? value * 10 + (text[i].GetValue() - '0') : 0;
            continue;
        }
        if (run == 4 && value == year)
            return true;
        run = 0;
        value = 0;
    }
    return false;
}

// The date and what follows it, with the date's year; false when the text
// does not begin with a date.
bool SplitValueDate(const wxString& text, wxDateTime& date, bool& textAfter, int& year)
{
    wxDateTime read;
    wxDateTime::Tm day;
    if (ReadCanonicalDate(text, read, day))
    {
        date = DateOnly(read, day, year);
        textAfter = false;
        return true;
    }
    wxString::const_iterator end = text.end();
    if (!read.ParseFormat(text, kDateFormat, &end))
        return false;
    date = read.GetDateOnly();
    year = date.IsValid() ? date.GetYear() : 0;
    textAfter = !IsBlank(end, text.end());
    return true;
}
}

namespace ProjectFileFields
{
int ReadInt(const wxString& text)
{
    const std::string narrow = NarrowText(text);
    int value = 0;
    ReadIntegerPrefix(narrow, value);
    return value;
}

bool ReadWholeNumber(const wxString& text, int& value)
{
    const std::string narrow = NarrowText(text);
    int read = 0;
    const char* const after = ReadIntegerPrefix(narrow, read);
    if (!after || SkipSpace(after, narrow.c_str() + narrow.size()) != narrow.c_str() + narrow.size())
        return false;
    value = read;
    return true;
}

NumberRead ReadNumber(const wxString& text, double& value)
{
    value = 0.0;
    std::string narrow = NarrowText(text);
    if (narrow.find('.') == std::string::npos)
    {
        const std::string::size_type comma = narrow.find(',');
        if (comma != std::string::npos)
            narrow[comma] = '.';
    }
    const char* const end = narrow.c_str() + narrow.size();
    const char* p = SkipSpace(narrow.c_str(), end);
    if (*p == '+' && p + 1 < end && p[1] != '-')
        ++p;
    double read = 0.0;
    const std::from_chars_result result = std::from_chars(p, end, read);
    if (result.ec == std::errc::invalid_argument || SkipSpace(result.ptr, end) != end)
        return NO_NUMBER;
    if (result.ec == std::errc::result_out_of_range)
        return IsLargerThanOne(*p == '-' ? p + 1 : p, end) ? NOT_FINITE : NUMBER;
    if (!std::isfinite(read))
        return NOT_FINITE;
    value = read;
    return NUMBER;
}

bool HasFourDigitYear(const wxDateTime& date)
{
    return date.IsValid() && IsFourDigitYear(date.GetYear());
}

bool ParseValueDate(const wxString& text, wxDateTime& date)
{
    bool textAfter = false;
    int year = 0;
    return SplitValueDate(text, date, textAfter, year);
}

DateRead ReadValueDate(const wxString& text, wxDateTime& date)
{
    wxDateTime read;
    bool textAfter = false;
    int year = 0;
    if (!SplitValueDate(text, read, textAfter, year) || !read.IsValid() || !IsFourDigitYear(year))
        return NO_DATE;
    if (textAfter)
        return TEXT_AFTER_DATE;
    date = read;
    return DATE;
}

// The free-form reader takes "0020-03-01" for another date: the file's own
// form is read first.
DateRead ReadEventDate(const wxString& text, wxDateTime& date)
{
    wxDateTime read;
    if (ReadCanonicalDate(text, read))
    {
        if (!HasFourDigitYear(read))
            return NO_DATE;
        date = read;
        return DATE;
    }
    wxString::const_iterator end = text.end();
    if (!read.ParseDate(text, &end) || !HasFourDigitYear(read))
        return NO_DATE;
    if (!NamesYear(text, read.GetYear()))
        return YEAR_NOT_NAMED;
    if (!IsBlank(end, text.end()))
        return TEXT_AFTER_DATE;
    date = read.GetDateOnly();
    return DATE;
}

void ReadFixedDate(const wxString& text, wxDateTime& date)
{
    wxDateTime parsed;
    if (parsed.ParseFormat(text, kDateFormat))
        date = parsed.GetDateOnly();
}
}
