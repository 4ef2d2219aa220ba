#include "GridCellText.h"

#include <wx/intl.h>
#include <wx/tokenzr.h>

#include <cmath>

namespace GridCellText
{
wxString DateFormat()
{
    wxString format = wxLocale::GetInfo(wxLOCALE_SHORT_DATE_FMT);
    if (format.empty())
        format = "%m/%d/%Y";
    format.Replace("%y", "%Y");
    return format;
}

wxString FormatDate(const wxDateTime& date)
{
    return FormatDate(date, DateFormat());
}

wxString FormatDate(const wxDateTime& date, const wxString& dateFormat)
{
    return date.IsValid() ? date.Format(dateFormat) : wxString();
}

bool ParseDate(const wxString& text, wxDateTime* date)
{
    const wxString trimmed = wxString(text).Trim(true).Trim(false);
    wxDateTime parsed;
    wxString::const_iterator end;
    if (!parsed.ParseFormat(trimmed, DateFormat(), wxDefaultDateTime, &end) || end != trimmed.end())
        return false;
    *date = parsed;
    return true;
}

wxString FormatNumber(double value, int decimals)
{
    return wxString::Format("%.*f", decimals, value);
}

bool ParseNumber(const wxString& text, double* value)
{
    wxString number = wxString(text).Trim(true).Trim(false);
    if (number.empty())
        return false;
    if (!number.Contains(".") && number.Freq(',') == 1)
        number.Replace(",", ".");
    double parsed = 0;
    if (!number.ToCDouble(&parsed) || !std::isfinite(parsed))
        return false;
    *value = parsed;
    return true;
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
}
