#include "DataTable.h"

#include "GridCellText.h"

#include "Project.h"

#include <algorithm>
#include <wx/intl.h>

wxString CDataTable::Build(const CProject& project)
{
    wxString page = Head(project.Title);
    // One row per line of the longer series: every calculated line, the last
    // forecast line included, and every base value even before a recalculation.
    const size_t rows = std::max(project.Values.GetCount(), project.Calculated.GetCount());
    for (size_t i = 0; i < rows; ++i)
        page << Row(project, i);
    page << "</table></body></html>";
    return page;
}

wxString CDataTable::Head(const wxString& title)
{
    wxString head;
    head << "<html><head></head><body><br>"
         << "<div><font face='Arial' size='3'>"
         << "<b><i>List:&nbsp;" << EscapeHtml(title) << "</i></b></font></div>"
         << "<hr>"
         << "<table width='100%'  border='0'  cellspacing='0'  cellpadding='2'> "
         << "<tr><th align=center>" << _("Date")
         << "</th><th align=right>" << _("Value")
         << "</th><th align=right>Trend"
         << "</th><th align=right>" << _("Calculated")
         << "</th><th align=right>Trend</th><th align=right>" << _("Events")
         << "</th></tr><tr><td>&nbsp;</td></tr>";
    return head;
}

wxString CDataTable::Row(const CProject& project, size_t i)
{
    const size_t baseCount = project.Values.GetCount();
    const size_t calculatedCount = project.Calculated.GetCount();
    const bool hasBase = i < baseCount;
    const bool hasCalculated = i < calculatedCount;
    const wxDateTime& date = hasCalculated ? project.Calculated[i].Date : project.Values[i].Date;

    wxString row;
    row << "<tr><td align=center>" << GridCellText::FormatDate(date);
    row << "</td><td align=right>";
    if (hasBase)
        row << Amount(project.Values[i].Value);
    row << "</td><td align=right>";
    if (hasBase && i > 0)
        row << Amount(project.Values[i].Delta);
    row << "</td><td align=right>";
    if (hasCalculated)
        row << Amount(project.Calculated[i].Value);
    row << "</td><td align=right>";
    if (hasCalculated && i > 0)
        row << Amount(project.Calculated[i].Delta);
    row << "</td><td align=right>";
    if (hasCalculated && i > 0 && project.Calculated[i].EventAmount != 0)
        row << Amount(project.Calculated[i].EventAmount);
    row << "</td></tr>";
    return row;
}

wxString CDataTable::Amount(double value)
{
    return GridCellText::FormatNumber(value, 2);
}

wxString CDataTable::EscapeHtml(const wxString& text)
{
    wxString escaped;
    escaped.reserve(text.length());
    for (wxUniChar c : text)
    {
        switch (c.GetValue())
        {
        case '&': escaped << "&amp;"; break;
        case '<': escaped << "&lt;"; break;
        case '>': escaped << "&gt;"; break;
        case '"': escaped << "&quot;"; break;
        case '\'': escaped << "&#39;"; break;
        default: escaped << c;
        }
    }
    return escaped;
}
