#include "GridCellText.h"

#include "LanguageForm.h"
#include "ProjectNumbers.h"
#include "QuotedText.h"

#include <wx/intl.h>
#include <wx/tokenzr.h>

#include <charconv>
#include <cmath>
#include <string>

namespace GridCellText
{
wxString DateFormat()
{
    return LanguageForm::DateFormat();
}

wxString FormatDate(const wxDateTime& date)
{
    return FormatDate(date, DateFormat());
}

wxString FormatDate(const wxDateTime& date, const wxString& dateFormat)
{
    return date.IsValid() ? date.Format(dateFormat) : wxString();
}

namespace
{
// Whether the text holds the year as a run of exactly four digits: "%Y" also
// reads "20" as the year 20, which is never what a user means.
bool HasFourDigitYear(const wxString& text, int year)
{
    const wxString wanted = wxString::Format("%04d", year);
    wxString run;
    for (size_t i = 0; i <= text.length(); ++i)
    {
        if (i < text.length() && wxIsdigit(text[i]))
        {
            run += text[i];
            continue;
        }
        if (run == wanted)
            return true;
        run.clear();
    }
    return false;
}
}

bool ParseDate(const wxString& text, wxDateTime* date)
{
    const wxString trimmed = wxString(text).Trim(true).Trim(false);
    wxDateTime parsed;
    wxString::const_iterator end;
    if (!parsed.ParseFormat(trimmed, DateFormat(), wxDefaultDateTime, &end) || end != trimmed.end() ||
        !HasFourDigitYear(trimmed, parsed.GetYear()))
        return false;
    *date = parsed;
    return true;
}

wxString DecimalSign()
{
    return LanguageForm::DecimalSign();
}

wxString FormatNumber(double value, int decimals)
{
    // Written without any locale, then given the language's sign: the
    // framework's own locale-free writer still consults the runtime's locale.
    char digits[400]; // the largest double in fixed form, with room for the decimals
    const std::to_chars_result end =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
    if (end.ec != std::errc())
        return wxString();
    wxString text = wxString::FromAscii(digits, end.ptr - digits);
    text.Replace(".", DecimalSign());
    return text;
}

wxString FormatNumberExactly(double value, int minDecimals)
{
    const int kMostDecimals = 20;
    for (int decimals = minDecimals; decimals < kMostDecimals; ++decimals)
    {
        const wxString text = FormatNumber(value, decimals);
        double back = 0;
        if (ParseNumber(text, &back) && back == value)
            return text;
    }
    return FormatNumber(value, kMostDecimals);
}

namespace
{
// The text as a number for the locale-free reader (decimal point, no
// blanks); false when it is not one optional sign, digits and at most one
// decimal sign of the current locale. Counts the digits before that sign,
// leading zeros left out.
bool PlainNumber(const wxString& text, wxString* plain, int* integerDigits)
{
    const wxString number = wxString(text).Trim(true).Trim(false);
    const wxString sign = DecimalSign();
    int digits = 0;
    *integerDigits = 0;
    bool hasDecimalSign = false;
    for (size_t i = 0; i < number.length(); ++i)
    {
        const wxUniChar c = number[i];
        if (c >= '0' && c <= '9')
        {
            *plain += c;
            ++digits;
            if (!hasDecimalSign && (c != '0' || *integerDigits > 0))
                ++*integerDigits;
        }
        else if (i == 0 && (c == '+' || c == '-'))
            *plain += c;
        else if (!hasDecimalSign && number.compare(i, sign.length(), sign) == 0)
        {
            *plain += '.';
            hasDecimalSign = true;
            i += sign.length() - 1;
        }
        else
            return false;
    }
    return digits > 0;
}
}

bool ParseNumber(const wxString& text, double* value)
{
    wxString plain;
    int integerDigits = 0;
    double parsed = 0;
    if (!PlainNumber(text, &plain, &integerDigits) || !plain.ToCDouble(&parsed) || !std::isfinite(parsed))
        return false;
    *value = parsed;
    return true;
}

NumberFault ReadProjectNumber(const wxString& text, double* value)
{
    wxString plain;
    int integerDigits = 0;
    if (!PlainNumber(text, &plain, &integerDigits))
        return NUMBER_UNREADABLE;
    double parsed = 0;
    if (!ParseNumber(text, &parsed))
    {
        // In the right form only a number beyond a double's range fails:
        // too large with digits before the decimal sign, else too small.
        return integerDigits > 0 ? NUMBER_TOO_LARGE : NUMBER_UNREADABLE;
    }
    if (!ProjectNumbers::IsAllowed(parsed))
        return NUMBER_TOO_LARGE;
    *value = parsed;
    return NUMBER_OK;
}

wxString NumberRule()
{
    return wxString::Format(_("Numbers are written with \"%s\" as decimal sign and without thousands "
                              "separators, for example %s."),
                            DecimalSign(), FormatNumber(1234.5, 2));
}

wxString BoundRule()
{
    const wxString bound = FormatNumber(ProjectNumbers::kMaxMagnitude, 0);
    return wxString::Format(_("Numbers must lie between -%s and %s."), bound, bound);
}

wxString RuleFor(NumberFault fault)
{
    return fault == NUMBER_TOO_LARGE ? BoundRule() : NumberRule();
}

wxString Shown(const wxString& text)
{
    return QuotedText::Brief(text);
}

wxArrayString SplitLines(const wxString& text)
{
    wxArrayString lines;
    wxStringTokenizer tokens(text, "\n", wxTOKEN_STRTOK);
    while (tokens.HasMoreTokens())
    {
        wxString line = tokens.GetNextToken();
        line.Replace("\r", "");
        if (!line.empty())
            lines.Add(line);
    }
    return lines;
}

wxArrayString SplitFields(const wxString& line)
{
    return wxStringTokenize(line, "\t", wxTOKEN_STRTOK);
}

namespace
{
bool NeedsQuotes(const wxString& cell)
{
    return cell.StartsWith("\"") || cell.find_first_of("\t\n\r") != wxString::npos;
}

// A quoted cell starting at text[start]; false when no closing quote is
// followed by the cell's end, and the cell is then read as it stands.
bool ReadQuoted(const std::wstring& text, size_t start, wxString* cell, size_t* next)
{
    wxString content;
    size_t from = start + 1;
    for (;;)
    {
        const size_t quote = text.find(L'"', from);
        if (quote == std::wstring::npos)
            return false;
        content += wxString(text.substr(from, quote - from));
        if (quote + 1 < text.size() && text[quote + 1] == L'"')
        {
            content += '"';
            from = quote + 2;
            continue;
        }
        const size_t after = quote + 1;
        if (after < text.size() && text[after] != L'\t' && text[after] != L'\n' && text[after] != L'\r')
            return false;
        *cell = content;
        *next = after;
        return true;
    }
}
}

wxString JoinCells(const wxArrayString& cells)
{
    wxString line;
    for (size_t i = 0; i < cells.size(); ++i)
    {
        if (i > 0)
            line += '\t';
        if (!NeedsQuotes(cells[i]))
        {
            line += cells[i];
            continue;
        }
        wxString quoted = cells[i];
        quoted.Replace("\"", "\"\"");
        line += "\"" + quoted + "\"";
    }
    return line;
}

std::vector<wxArrayString> SplitRows(const wxString& text)
{
    const std::wstring chars = text.ToStdWstring();
    std::vector<wxArrayString> rows;
    wxArrayString row;
    wxString cell;
    bool atCellStart = true;
    const auto endRow = [&] {
        // A line without a tab and without text is an empty line.
        if (!row.empty() || !cell.empty())
        {
            row.Add(cell);
            rows.push_back(row);
        }
        row.clear();
        cell.clear();
    };
    size_t i = 0;
    while (i < chars.size())
    {
        const wchar_t c = chars[i];
        if (atCellStart && c == L'"' && ReadQuoted(chars, i, &cell, &i))
        {
            atCellStart = false;
            continue;
        }
        atCellStart = false;
        ++i;
        if (c == L'\t')
        {
            row.Add(cell);
            cell.clear();
            atCellStart = true;
        }
        else if (c == L'\n')
        {
            endRow();
            atCellStart = true;
        }
        else if (c != L'\r')
            cell += wxUniChar(c);
    }
    endRow();
    return rows;
}
}
