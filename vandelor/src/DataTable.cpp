/*
 * Builds the View Data pages as HTML strings. Build picks the rows of one page, then joins the
 * title, the navigation (only when there are several pages), the column heads, one row per index,
 * the same navigation again and the closing tags. LinkedPage turns a "page:N" link from those
 * navigations back into a Build call for page N-1. Rows come from the longer of the base values
 * and the calculated lines, and cells that the shorter series lacks stay empty.
 */
#include "DataTable.h"

#include "GridCellText.h"

#include "Project.h"

#include <algorithm>
#include <wx/intl.h>

namespace
{
const char* const kPageLink = "page:";
// The most any row takes in practice: six cells of short numbers and a date.
constexpr size_t kRowLength = 200;
}

size_t CDataTable::PageCount(const CProject& project)
{
    // Rounds up, with one page at least: 4001 rows give (4001 + 1999) / 2000 = 3 pages, and 0 rows
    // give 0, raised to 1, so an empty project still gets a page.
    return std::max<size_t>(1, (RowCount(project) + kRowsPerPage - 1) / kRowsPerPage);
}

wxString CDataTable::Build(const CProject& project)
{
    return Build(project, 0);
}

wxString CDataTable::Build(const CProject& project, size_t page)
{
    const size_t rows = RowCount(project);
    const size_t pages = PageCount(project);
    // PageCount is never 0, so pages - 1 cannot wrap; with 3 pages a request for page 7 becomes
    // page 2.
    page = std::min(page, pages - 1);
    const size_t first = page * kRowsPerPage;
    // Only the last page can be short: with 4001 rows, page 2 runs from index 4000 to the end at
    // 4001, which is one row.
    const size_t end = std::min(rows, first + kRowsPerPage);

    wxString text = Title(project.Title);
    // Only a reservation against repeated growth: about kRowLength per row, plus an allowance for
    // each page link in both navigation blocks. The text itself does not depend on it.
    text.reserve(text.length() + (end - first) * kRowLength + 2 * pages * 40);
    // Built once and placed above and below the table.
    const wxString navigation = pages > 1 ? Navigation(page, pages, rows) : wxString();
    text << navigation << ColumnHeads();
    for (size_t i = first; i < end; ++i)
        AppendRow(text, project, i);
    text << "</table>" << navigation << "</body></html>";
    return text;
}

bool CDataTable::LinkedPage(const CProject& project, const wxString& href, wxString& text)
{
    wxString number;
    unsigned long page = 0;
    // Links are 1-based, so "page:3" gives page 3 and then Build(project, 2). A link without the
    // prefix, an empty or non-digit number, 0, or a number beyond the page count is refused.
    if (!href.StartsWith(kPageLink, &number) || number.empty() || !number.IsNumber() ||
        !number.ToULong(&page) || page < 1 || page > PageCount(project))
        return false;
    text = Build(project, page - 1);
    return true;
}

// One row per line of the longer series: every calculated line, the last
// forecast line included, and every base value even before a recalculation.
size_t CDataTable::RowCount(const CProject& project)
{
    // With 10 base values and 14 calculated lines there are 14 rows.
    return std::max(project.Values.GetCount(), project.Calculated.GetCount());
}

wxString CDataTable::Title(const wxString& title)
{
    wxString head;
    // The project title is escaped because it goes into the markup as text.
    head << "<html><head></head><body><br>"
         << "<div><font face='Arial' size='3'>"
         << "<b><i>List:&nbsp;" << EscapeHtml(title) << "</i></b></font></div>"
         << "<hr>";
    return head;
}

wxString CDataTable::ColumnHeads()
{
    wxString head;
    head << "<table width='100%'  border='0'  cellspacing='0'  cellpadding='2'> "
         << "<tr><th align=center>" << _("Date")
         << "</th><th align=right>" << _("Value")
         << "</th><th align=right>Trend"
         << "</th><th align=right>" << _("Calculated")
         << "</th><th align=right>Trend</th><th align=right>" << _("Events")
         << "</th></tr><tr><td>&nbsp;</td></tr>";
    return head;
}

// Which rows the page holds, then links to the page before and after and to
// every page by its number, so that any row is two clicks away.
wxString CDataTable::Navigation(size_t page, size_t pages, size_t rows)
{
    const size_t first = page * kRowsPerPage + 1;
    // The row numbers shown are 1-based: with 4001 rows, page 1 shows rows 2001 to 4000 and page 2
    // shows 4001 to 4001.
    const size_t last = std::min(rows, first + kRowsPerPage - 1);
    wxString text = "<p>";
    text << wxString::Format(_("Rows %lu to %lu of %lu"), static_cast<unsigned long>(first),
                             static_cast<unsigned long>(last), static_cast<unsigned long>(rows))
         << "<br>";
    // On the first page "Previous" is plain text rather than a link, and "Next" works the same way
    // on the last page.
    text << (page > 0 ? PageLink(page - 1, _("Previous")) : _("Previous")) << "&nbsp;&nbsp; ";
    for (size_t other = 0; other < pages; ++other)
    {
        const wxString number = wxString::Format("%lu", static_cast<unsigned long>(other + 1));
        // The current page is shown in bold and is not linked.
        text << (other == page ? "<b>" + number + "</b>" : PageLink(other, number)) << " ";
    }
    text << "&nbsp; " << (page + 1 < pages ? PageLink(page + 1, _("Next")) : _("Next")) << "</p>";
    return text;
}

wxString CDataTable::PageLink(size_t page, const wxString& label)
{
    // The link carries the 1-based page number that LinkedPage reads back.
    return wxString::Format("<a href='%s%lu'>%s</a>", kPageLink, static_cast<unsigned long>(page + 1), label);
}

void CDataTable::AppendRow(wxString& page, const CProject& project, size_t i)
{
    const size_t baseCount = project.Values.GetCount();
    const size_t calculatedCount = project.Calculated.GetCount();
    const bool hasBase = i < baseCount;
    const bool hasCalculated = i < calculatedCount;
    // The date comes from the calculated line where one exists and from the base value past its
    // end.
    const wxDateTime& date = hasCalculated ? project.Calculated[i].Date : project.Values[i].Date;

    page << "<tr><td align=center>" << GridCellText::FormatDate(date);
    page << "</td><td align=right>";
    if (hasBase)
        page << Amount(project.Values[i].Value);
    page << "</td><td align=right>";
    // Row 0 leaves both trend cells empty.
    if (hasBase && i > 0)
        page << Amount(project.Values[i].Delta);
    page << "</td><td align=right>";
    if (hasCalculated)
        page << Amount(project.Calculated[i].Value);
    page << "</td><td align=right>";
    if (hasCalculated && i > 0)
        page << Amount(project.Calculated[i].Delta);
    page << "</td><td align=right>";
    // The events cell also stays empty when the amount is exactly 0.
    if (hasCalculated && i > 0 && project.Calculated[i].EventAmount != 0)
        page << Amount(project.Calculated[i].EventAmount);
    page << "</td></tr>";
}

wxString CDataTable::Amount(double value)
{
    return GridCellText::FormatNumber(value, 2);
}

wxString CDataTable::EscapeHtml(const wxString& text)
{
    wxString escaped;
    escaped.reserve(text.length());
    // Each character is copied unchanged except the five listed: "A&B" becomes "A&amp;B".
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
