// The data table of View > View Data: its HTML for a small project, compared
// piece by piece with the page head, rows and tail; a long table page by
// page; and the command that shows it in the help window, whose links lead
// through the pages.
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "DataTable.h"
#include "HelpWindowExpectation.h"
#include "Project.h"
#include "TestSupport.h"
#include "vandelorApp.h"
#include "vandelorFrame.h"

#include <functional>
#include <vector>

#include <wx/html/htmlcell.h>
#include <wx/html/htmlwin.h>
#include <wx/testing.h>
#include <wx/uiaction.h>

namespace
{
// Builds one table line from an ISO date such as "2024-02-01", with value and delta and an event
// amount that defaults to 0, so fixtures can list lines in a single call.
CProjectLines Line(const wxString& date, double value, double delta, double eventAmount = 0)
{
    CProjectLines line;
    line.Date.ParseFormat(date, "%Y-%m-%d");
    line.Value = value;
    line.Delta = delta;
    line.EventAmount = eventAmount;
    return line;
}

wxString Day(const wxDateTime& day)
{
    // For example, 2024-03-01 gives "03/01/2024". The expected rows are compared as exact strings,
    // so this must match the date form the table writes.
    return day.Format("%m/%d/%Y");  // the C locale's short form, four-digit year
}

wxString Day(const wxString& date)
{
    // Parses an ISO date and hands it to the wxDateTime overload, so expectations can be written
    // with ISO dates and still match the table's date form.
    wxDateTime day;
    day.ParseFormat(date, "%Y-%m-%d");
    return Day(day);
}

const char* const kHeadBeforeTitle =
    "<html><head></head><body><br><div><font face='Arial' size='3'><b><i>List:&nbsp;";

const char* const kTitleEnd = "</i></b></font></div><hr>";

// Takes the four translatable captions as parameters, so the German test can pass translated ones.
// Both "Trend" captions stay fixed. The double spaces in the table attributes must stay, because
// pages are compared byte for byte.
wxString ColumnHeads(const wxString& date, const wxString& value, const wxString& calculated,
                     const wxString& events)
{
    return "<table width='100%'  border='0'  cellspacing='0'  cellpadding='2'> "
           "<tr><th align=center>" + date + "</th><th align=right>" + value +
           "</th><th align=right>Trend</th><th align=right>" + calculated +
           "</th><th align=right>Trend</th><th align=right>" + events +
           "</th></tr><tr><td>&nbsp;</td></tr>";
}

wxString HeadAfterTitle(const wxString& date, const wxString& value, const wxString& calculated,
                        const wxString& events)
{
    return kTitleEnd + ColumnHeads(date, value, calculated, events);
}

// The cells argument opens by closing the date cell and leaves its last cell open, and this
// function closes it. For example, Row("2024-01-01", "</td><td align=right>10.00") gives "<tr><td
// align=center>01/01/2024</td><td align=right>10.00</td></tr>".
wxString Row(const wxString& date, const wxString& cells)
{
    return "<tr><td align=center>" + Day(date) + cells + "</td></tr>";
}

const char* const kTail = "</table></body></html>";

// Three monthly base values 10, 12, 11 and four calculated lines, the last a
// forecast line carrying an event amount.
class DataTable : public ::testing::Test
{
protected:
    // The title holds each character that must become an entity. Calculated has one line more than
    // Values (April), so the last row has no base value and no base trend.
    void SetUp() override
    {
        m_project.Title = "Q1 <b>sales</b> & \"more\"";
        m_project.Values.Add(Line("2024-01-01", 10, 0));
        m_project.Values.Add(Line("2024-02-01", 12, 2));
        m_project.Values.Add(Line("2024-03-01", 11, -1));
        m_project.Calculated.Add(Line("2024-01-01", 10, 0));
        m_project.Calculated.Add(Line("2024-02-01", 11, 1));
        m_project.Calculated.Add(Line("2024-03-01", 11, 0));
        m_project.Calculated.Add(Line("2024-04-01", 11.5, 0.5, 1.25));
    }

    CProject m_project;
};

TEST_F(DataTable, SmallProjectGivesTheWholePage)
{
    // The first row's trend cells are blank even though its deltas are 0, while March's calculated
    // delta of 0 shows "0.00". So the blank comes from being the first line, not from a zero
    // delta. Event amounts of 0 also leave their cell blank, and only April shows 1.25.
    const wxString expected =
        kHeadBeforeTitle + wxString("Q1 &lt;b&gt;sales&lt;/b&gt; &amp; &quot;more&quot;") +
        HeadAfterTitle("Date", "Value", "Calculated", "Events") +
        Row("2024-01-01", "</td><td align=right>10.00</td><td align=right></td><td align=right>10.00"
                          "</td><td align=right></td><td align=right>") +
        Row("2024-02-01", "</td><td align=right>12.00</td><td align=right>2.00</td><td align=right>11.00"
                          "</td><td align=right>1.00</td><td align=right>") +
        Row("2024-03-01", "</td><td align=right>11.00</td><td align=right>-1.00</td><td align=right>11.00"
                          "</td><td align=right>0.00</td><td align=right>") +
        Row("2024-04-01", "</td><td align=right></td><td align=right></td><td align=right>11.50"
                          "</td><td align=right>0.50</td><td align=right>1.25") +
        kTail;
    EXPECT_EQ(CDataTable::Build(m_project), expected);
}

TEST_F(DataTable, EmptyProjectGivesHeadAndSpacerOnly)
{
    // A project with no lines still gets the title, the column heads and the spacer row, and then
    // the tail. No data row is written.
    CProject empty;
    empty.Title = "noname";
    EXPECT_EQ(CDataTable::Build(empty),
              kHeadBeforeTitle + wxString("noname") + HeadAfterTitle("Date", "Value", "Calculated", "Events") + kTail);
}

TEST_F(DataTable, BaseValuesShowBeforeARecalculation)
{
    // With no calculated lines, rows come from Values alone, so the calculated column and its
    // trend column stay empty.
    m_project.Calculated.Clear();
    const wxString page = CDataTable::Build(m_project);
    EXPECT_TRUE(page.Contains(Row("2024-03-01", "</td><td align=right>11.00</td><td align=right>-1.00"
                                                "</td><td align=right></td><td align=right></td><td align=right>")))
        << page;
}

TEST(HtmlEscape, EveryMeaningfulCharacterBecomesAnEntity)
{
    // Each of < > & ' " becomes an entity, a non-ASCII letter passes unchanged, and an empty text
    // stays empty.
    EXPECT_EQ(CDataTable::EscapeHtml("a<b>&'\"c"), "a&lt;b&gt;&amp;&#39;&quot;c");
    EXPECT_EQ(CDataTable::EscapeHtml("Umsätze 2024"), "Umsätze 2024");
    EXPECT_EQ(CDataTable::EscapeHtml(""), "");
}

class ViewData : public ::testing::Test
{
protected:
    vandelorFrame* Start(int language)
    {
        // Writes the settings file before the app starts, so the chosen language and the
        // recent-file entry are in place when it reads them.
        m_app.WriteSettings(wxString::Format("[settings]\nLanguage=%d\n[Update]\nRecent1=", language) +
                            m_app.Home() + "/none.vdr\n");
        return m_app.Start();
    }

    ShownHelp ChooseViewData(vandelorFrame* frame)
    {
        ShownHelp shown;
        // Sends the View Data menu command to the frame. wxTEST_DIALOG fails the test unless this
        // opens the help window, and ExpectHelpWindow records the window's title, size, font size
        // and text.
        wxCommandEvent command(wxEVT_MENU, ID_VIEW_DATA);
        wxTEST_DIALOG(frame->ProcessWindowEvent(command), ExpectHelpWindow(&shown));
        return shown;
    }

    ScopedVandelorApp m_app;
};

TEST_F(ViewData, ShowsTheProjectsTableInTheHelpWindow)
{
    vandelorFrame* frame = Start(57);
    CProject& project = *frame->m_project;
    // A script tag as title checks that escaping also holds on the way through the menu command
    // into the window.
    project.Title = "<script>alert(1)</script>";
    for (const char* date : {"2024-01-01", "2024-02-01", "2024-03-01", "2024-04-01"})
        project.AddLine(date, 100.0);
    project.Steps = STEP_MONTHLY;
    // Four monthly values of 100, then a calculation, give calculated lines that include forecast
    // lines.
    project.Calculate();

    const ShownHelp shown = ChooseViewData(frame);
    EXPECT_EQ(shown.title, "Program Help");
    EXPECT_EQ(shown.size, wxSize(600, 450));
    EXPECT_EQ(shown.fontSize, 10);
    // The window shows exactly what Build gives for the project's first page.
    EXPECT_EQ(shown.text, CDataTable::Build(project));
    EXPECT_TRUE(shown.text.Contains("List:&nbsp;&lt;script&gt;alert(1)&lt;/script&gt;</i>"));
    EXPECT_FALSE(shown.text.Contains("<script>"));
    // One row per calculated line, the last forecast line included.
    wxString rows = shown.text;
    // Replace returns how many row starts it removed. The head row uses th cells and the spacer
    // row has no centered cell, so neither is counted.
    EXPECT_EQ(rows.Replace("<tr><td align=center>", "", true), project.Calculated.GetCount());
}

TEST_F(ViewData, GermanHeadsAreTranslatedListAndTrendStay)
{
    // The German run checks that the captions passed through _() are translated, while "List:" in
    // kHeadBeforeTitle and the fixed "Trend" captions stay as they are.
    vandelorFrame* frame = Start(88);
    frame->m_project->Title = "Umsatz";
    const ShownHelp shown = ChooseViewData(frame);
    EXPECT_EQ(shown.title, "Programmhilfe");
    EXPECT_EQ(shown.text, kHeadBeforeTitle + wxString("Umsatz") +
                              HeadAfterTitle(_("Date"), _("Value"), _("Calculated"), _("Events")) + kTail);
    EXPECT_EQ(_("Date"), "Datum");
    EXPECT_NE(_("Calculated"), "Calculated");
}

// --- long tables, page by page ----------------------------------------------

const size_t kRowsPerPage = 2000;

// A date span of many days trips the framework's checks: a step at a time.
wxDateTime DayFrom2000(size_t days)
{
    wxDateTime day(1, wxDateTime::Jan, 2000);
    // Moves forward 28 days at a time, then adds the remainder. For example, 2000 days is 71 steps
    // of 28 (1988 days) plus 12.
    for (; days >= 28; days -= 28)
        day += wxDateSpan::Days(28);
    return day + wxDateSpan::Days(static_cast<int>(days));
}

// n daily base values from 2000-01-01 worth 1000 + i, not yet calculated:
// one row per value.
void FillDaily(CProject& project, size_t n)
{
    // Clears Calculated too, so every row comes from a base value. Value 1000 + i makes a row's
    // value give its index: row 2000 shows 3000.00.
    project.Values.Clear();
    project.Calculated.Clear();
    project.Values.Alloc(n);
    wxDateTime day(1, wxDateTime::Jan, 2000);
    for (size_t i = 0; i < n; ++i, day += wxDateSpan::Day())
    {
        CProjectLines line(day);
        line.Value = 1000.0 + static_cast<double>(i);
        line.Delta = i > 0 ? 1 : 0;
        project.Values.Add(line);
    }
}

size_t RowsIn(wxString text)
{
    return text.Replace("<tr><td align=center>", "", true);
}

// The page numbers the page's links name, in order.
std::vector<unsigned long> LinkedPages(const wxString& text)
{
    const wxString link = "<a href='page:";
    std::vector<unsigned long> pages;
    // Each search starts one character past the last match. The page number is read from the
    // digits up to the closing quote.
    for (size_t at = text.find(link); at != wxString::npos; at = text.find(link, at + 1))
    {
        unsigned long page = 0;
        const wxString rest = text.Mid(at + link.length());
        rest.BeforeFirst('\'').ToULong(&page);
        pages.push_back(page);
    }
    return pages;
}

wxString Amount(double value)
{
    // Two decimals, the form the table uses for values and trends.
    return wxString::Format("%.2f", value);
}

struct PagesCase
{
    size_t rows;
    size_t pages;
};

// Names each case by its row count in gtest's output.
void PrintTo(const PagesCase& c, std::ostream* out)
{
    *out << c.rows << " rows";
}

class DataTablePages : public ::testing::TestWithParam<PagesCase>
{
};

TEST_P(DataTablePages, EveryRowOnExactlyOnePageInOrderWithTheHeadOnEach)
{
    CProject project;
    project.Title = "long";
    FillDaily(project, GetParam().rows);
    const size_t pages = GetParam().pages;
    // The instantiation shows the rule: 0 rows still make 1 page, and the page count is the
    // ceiling of rows / 2000.
    ASSERT_EQ(CDataTable::PageCount(project), pages);
    size_t rowsSeen = 0;
    for (size_t page = 0; page < pages; ++page)
    {
        SCOPED_TRACE(page);
        // Pages passed to Build are zero-based.
        const wxString text = CDataTable::Build(project, page);
        EXPECT_TRUE(text.StartsWith(kHeadBeforeTitle + wxString("long") + kTitleEnd));
        EXPECT_TRUE(text.Contains(ColumnHeads("Date", "Value", "Calculated", "Events")));
        const size_t rows = RowsIn(text);
        // For example, 4001 rows give pages of 2000, 2000 and 1 rows.
        EXPECT_EQ(rows, std::min(kRowsPerPage, GetParam().rows - rowsSeen));
        if (rows > 0)
        {
            // The first row of a page carries date and value index rowsSeen. On the second page
            // that is day 2000 and 3000.00.
            const wxString first = "<tr><td align=center>" + Day(DayFrom2000(rowsSeen)) +
                                   "</td><td align=right>" + Amount(1000.0 + rowsSeen) + "</td>";
            EXPECT_TRUE(text.Contains(first)) << first;
        }
        rowsSeen += rows;
        // Links only where there is more than one page: to every other page by
        // its number and to the pages before and after.
        EXPECT_EQ(text.Contains("<a "), pages > 1);
        for (size_t other = 0; other < pages && pages > 1; ++other)
        {
            // Page links are one-based: zero-based page p is named and labelled p + 1. The current
            // page has no link to itself.
            EXPECT_EQ(text.Contains(wxString::Format("<a href='page:%zu'>%zu</a>", other + 1, other + 1)),
                      other != page) << other;
        }
        // Previous leads to one-based number page, that is zero-based page - 1. Next leads to page
        // + 2. Neither is shown where it would leave the range.
        EXPECT_EQ(text.Contains(wxString::Format("<a href='page:%zu'>Previous</a>", page)), page > 0);
        EXPECT_EQ(text.Contains(wxString::Format("<a href='page:%zu'>Next</a>", page + 2)), page + 1 < pages);
        // No link names a page beyond the last: there is no empty page to go to.
        for (unsigned long linked : LinkedPages(text))
        {
            EXPECT_GE(linked, 1u);
            EXPECT_LE(linked, pages);
        }
        if (pages == 1)
        {
            EXPECT_TRUE(text.EndsWith(kTail));
        }
        else
        {
            EXPECT_GT(rows, 0u);
            // For example, the third page of 4001 rows reads "Rows 4001 to 4001 of 4001".
            EXPECT_TRUE(text.Contains(wxString::Format("Rows %zu to %zu of %zu", rowsSeen - rows + 1, rowsSeen,
                                                       GetParam().rows)));
        }
    }
    EXPECT_EQ(rowsSeen, GetParam().rows);
    // A page index past the end builds the same text as the last page, and Build without a page
    // builds page 0.
    EXPECT_EQ(CDataTable::Build(project, pages), CDataTable::Build(project, pages - 1));
    EXPECT_EQ(CDataTable::Build(project), CDataTable::Build(project, 0));
}

TEST_P(DataTablePages, LinksLeadToTheirPagesOnly)
{
    CProject project;
    FillDaily(project, GetParam().rows);
    const size_t pages = GetParam().pages;
    for (size_t page = 1; page <= pages; ++page)
    {
        wxString text;
        // LinkedPage maps "page:N" for N from 1 to pages to Build(N - 1) and returns true.
        ASSERT_TRUE(CDataTable::LinkedPage(project, wxString::Format("page:%zu", page), text)) << page;
        EXPECT_EQ(text, CDataTable::Build(project, page - 1)) << page;
    }
    const wxString beyond = wxString::Format("page:%zu", pages + 1);
    // The refused hrefs cover zero, one past the last page, no digits, a non-digit, trailing
    // characters, a sign, another file, a fragment, and a number too large for unsigned long. On
    // refusal the text must stay as it was.
    for (const wxString& href : {wxString("page:0"), beyond, wxString("page:"), wxString("page:x"),
                                 wxString("page:1x"), wxString("page:-1"), wxString("Information.html"),
                                 wxString("#page:1"), wxString("page:99999999999999999999")})
    {
        wxString text = "untouched";
        EXPECT_FALSE(CDataTable::LinkedPage(project, href, text)) << href;
        EXPECT_EQ(text, "untouched") << href;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, DataTablePages, ::testing::Values(
    PagesCase{0, 1}, PagesCase{1, 1}, PagesCase{kRowsPerPage, 1}, PagesCase{kRowsPerPage + 1, 2},
    PagesCase{2 * kRowsPerPage, 2}, PagesCase{2 * kRowsPerPage + 1, 3}),
    [](const ::testing::TestParamInfo<PagesCase>& info) { return std::to_string(info.param.rows); });

// The words of the window's page that lead somewhere, with their links.
struct ShownLink
{
    // Points into the html window's cell tree.
    const wxHtmlCell* cell;
    wxString label;
    wxString href;
};

void CollectLinks(const wxHtmlCell* cell, std::vector<ShownLink>& links)
{
    // Walks each sibling chain and descends into any cell with children. Only leaf cells that
    // carry a link are collected, with their text as the label.
    for (; cell; cell = cell->GetNext())
    {
        if (const wxHtmlCell* child = cell->GetFirstChild())
            CollectLinks(child, links);
        else if (const wxHtmlLinkInfo* link = cell->GetLink())
            links.push_back({cell, cell->ConvertToText(nullptr), link->GetHref()});
    }
}

std::vector<ShownLink> LinksShown(wxHtmlWindow* html)
{
    std::vector<ShownLink> links;
    CollectLinks(html->GetInternalRepresentation(), links);
    return links;
}

// The first (or last) link shown with the label; fails the test when there is none.
ShownLink LinkShown(wxHtmlWindow* html, const wxString& label, bool lastOne = false)
{
    // found starts with a null cell. With lastOne set, each later match overwrites it, which gives
    // the last match. Otherwise only the first match is kept.
    ShownLink found = {nullptr, label, wxString()};
    for (const ShownLink& link : LinksShown(html))
        if (link.label == label && (!found.cell || lastOne))
            found = link;
    if (!found.cell)
        ADD_FAILURE() << "no link " << label;
    return found;
}

void FollowWithHandler(wxHtmlWindow* html, const wxString& label)
{
    const ShownLink link = LinkShown(html, label);
    if (link.cell)
        html->OnLinkClicked(*link.cell->GetLink());
}

// Works a help window while it is up, then closes it.
class WorkHelpWindow : public wxExpectModalBase<CHelpDialog, WorkHelpWindow>
{
public:
    explicit WorkHelpWindow(std::function<void(CHelpDialog&)> work) : m_work(std::move(work)) {}

protected:
    // Runs the test's work while the dialog is up. Returning wxID_OK ends the expected modal
    // dialog.
    int OnInvoked(CHelpDialog* dialog) const override
    {
        m_work(*dialog);
        return wxID_OK;
    }

private:
    std::function<void(CHelpDialog&)> m_work;
};

class ViewDataPages : public ViewData
{
protected:
    void Work(vandelorFrame* frame, std::function<void(CHelpDialog&)> work)
    {
        wxCommandEvent command(wxEVT_MENU, ID_VIEW_DATA);
        // Like ChooseViewData, but runs the test's work inside the open help window instead of
        // only recording it.
        wxTEST_DIALOG(frame->ProcessWindowEvent(command), WorkHelpWindow(std::move(work)));
    }

    // The largest project: 100,000 daily values and a forecast as long.
    vandelorFrame* StartWithLargestProject()
    {
        vandelorFrame* frame = Start(57);
        CProject& project = *frame->m_project;
        project.Title = "largest";
        project.Steps = STEP_DAILY;
        project.TrendLen = 100;
        FillDaily(project, 100000);
        project.Calculate();
        return frame;
    }

    // The row of the last calculated line: a forecast line with no base value.
    static wxString LastRow(const CProject& project)
    {
        // The last forecast line has no base value, so its value, trend and event cells are blank.
        // Its calculated value and trend come from the project.
        const CProjectLines& last = project.Calculated.Last();
        return "<tr><td align=center>" + Day(last.Date) +
               "</td><td align=right></td><td align=right></td><td align=right>" + Amount(last.Value) +
               "</td><td align=right>" + Amount(last.Delta) + "</td><td align=right></td></tr>";
    }
};

TEST_F(ViewDataPages, LargestProjectShowsItsFirstRowsAndLinksToTheLast)
{
    vandelorFrame* frame = StartWithLargestProject();
    const CProject& project = *frame->m_project;
    const size_t rows = project.Calculated.GetCount();
    ASSERT_GE(rows, 200000u);
    // Pages are the ceiling of rows / 2000. For example, 200000 rows give 100 pages and 200001
    // give 101.
    const size_t pages = (rows + kRowsPerPage - 1) / kRowsPerPage;
    Work(frame, [&](CHelpDialog& dialog) {
        wxHtmlWindow* html = dialog.m_htmlWindow;
        // The first row's calculated trend is blank, like its base trend, because it is the first
        // line.
        const wxString firstRow = "<tr><td align=center>01/01/2000</td><td align=right>1000.00"
                                  "</td><td align=right></td><td align=right>" +
                                  Amount(project.Calculated[0].Value) +
                                  "</td><td align=right></td><td align=right></td></tr>";
        EXPECT_TRUE(dialog.m_text.Contains(firstRow));
        EXPECT_EQ(RowsIn(dialog.m_text), kRowsPerPage);
        // ToText is the rendered text, so "&nbsp;" shows as a space in "List: largest".
        const wxString shown = html->ToText();
        EXPECT_TRUE(shown.Contains("List: largest")) << shown.Left(300);
        EXPECT_TRUE(shown.Contains(wxString::Format("Rows 1 to 2000 of %zu", rows))) << shown.Left(300);
        EXPECT_TRUE(shown.Contains("01/01/2000"));
        EXPECT_FALSE(shown.Contains(Day(project.Calculated.Last().Date)));
        // Every page is a link away.
        std::vector<wxString> hrefs;
        for (const ShownLink& link : LinksShown(html))
            hrefs.push_back(link.href);
        // Every page from 2 up is linked from the first page. Page 1 is the current page and has
        // no link.
        for (size_t page = 2; page <= pages; ++page)
            EXPECT_NE(std::find(hrefs.begin(), hrefs.end(), wxString::Format("page:%zu", page)), hrefs.end())
                << page;

        FollowWithHandler(html, wxString::Format("%zu", pages));
        EXPECT_TRUE(dialog.m_text.Contains(LastRow(project))) << LastRow(project);
        // The last page holds what the full pages leave over.
        EXPECT_EQ(RowsIn(dialog.m_text), rows - (pages - 1) * kRowsPerPage);
        EXPECT_TRUE(html->ToText().Contains(Day(project.Calculated.Last().Date)));
        EXPECT_EQ(dialog.m_fontSize, 10);

        FollowWithHandler(html, "Previous");
        // Previous from the last page leads to page pages - 1, which holds rows (pages - 2) * 2000
        // + 1 to (pages - 1) * 2000.
        EXPECT_TRUE(html->ToText().Contains(wxString::Format("Rows %zu to %zu of %zu", (pages - 2) * kRowsPerPage + 1,
                                                             (pages - 1) * kRowsPerPage, rows)));
    });
}

struct PageEdgeCase
{
    size_t rows;
    size_t pages;
};

void PrintTo(const PageEdgeCase& c, std::ostream* out)
{
    *out << c.rows << " rows";
}

// Combines the window-working fixture with a row-count parameter.
class ViewDataPageEdge : public ViewDataPages, public ::testing::WithParamInterface<PageEdgeCase>
{
};

TEST_P(ViewDataPageEdge, OnePageShowsNoLinksOneRowMoreShowsThem)
{
    const size_t rows = GetParam().rows;
    const size_t pages = GetParam().pages;
    const bool links = pages > 1;
    vandelorFrame* frame = Start(57);
    FillDaily(*frame->m_project, rows);
    Work(frame, [&](CHelpDialog& dialog) {
        wxHtmlWindow* html = dialog.m_htmlWindow;
        // Every case has at least 2000 rows, so the first page is always full.
        EXPECT_EQ(RowsIn(dialog.m_text), kRowsPerPage);
        EXPECT_EQ(LinksShown(html).empty(), !links);
        EXPECT_EQ(html->ToText().Contains("Next"), links);
        if (!links)
            return;
        FollowWithHandler(html, "Next");
        // For example, 2001 rows leave 1 row for the second page, and 4000 rows leave 2000.
        EXPECT_EQ(RowsIn(dialog.m_text), std::min(kRowsPerPage, rows - kRowsPerPage));
        const wxString shown = html->ToText();
        // ToText puts each cell on its own line. Row 2000 shows its date, 3000.00 and trend 1.00.
        EXPECT_TRUE(shown.Contains(Day(DayFrom2000(kRowsPerPage)) + "\n3000.00\n1.00")) << shown;
        EXPECT_TRUE(shown.Contains(wxString::Format("Rows 2001 to %zu of %zu", std::min(2 * kRowsPerPage, rows),
                                                    rows)))
            << shown;

        // The last page holds the last rows, and no link leads beyond it.
        if (pages > 2)
            FollowWithHandler(html, wxString::Format("%zu", pages));
        EXPECT_EQ(RowsIn(dialog.m_text), rows - (pages - 1) * kRowsPerPage);
        EXPECT_TRUE(html->ToText().Contains(wxString::Format("Rows %zu to %zu of %zu",
                                                             (pages - 1) * kRowsPerPage + 1, rows, rows)));
        // The last row has index rows - 1, so its value is 1000 + rows - 1, that is 999 + rows.
        EXPECT_TRUE(html->ToText().Contains(Day(DayFrom2000(rows - 1)) + "\n" + Amount(999.0 + rows)));
        for (const ShownLink& link : LinksShown(html))
        {
            EXPECT_NE(link.label, "Next");
            EXPECT_NE(link.label, wxString::Format("%zu", pages + 1));
            EXPECT_NE(link.href, wxString::Format("page:%zu", pages + 1));
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Rows, ViewDataPageEdge, ::testing::Values(
    PageEdgeCase{kRowsPerPage, 1}, PageEdgeCase{kRowsPerPage + 1, 2}, PageEdgeCase{2 * kRowsPerPage, 2},
    PageEdgeCase{2 * kRowsPerPage + 1, 3}),
    [](const ::testing::TestParamInfo<PageEdgeCase>& info) { return std::to_string(info.param.rows); });

TEST_F(ViewDataPages, GermanLinksAndRowsAreTranslated)
{
    vandelorFrame* frame = Start(88);
    FillDaily(*frame->m_project, kRowsPerPage + 1);
    Work(frame, [&](CHelpDialog& dialog) {
        wxHtmlWindow* html = dialog.m_htmlWindow;
        // The row range and the link words are translated along with the column heads.
        EXPECT_TRUE(html->ToText().Contains("Zeilen 1 bis 2000 von 2001"));
        EXPECT_TRUE(html->ToText().Contains("Zurück"));
        FollowWithHandler(html, "Weiter");
        EXPECT_TRUE(html->ToText().Contains("Zeilen 2001 bis 2001 von 2001"));
        // On the second page, the Previous link leads back to page 1.
        EXPECT_EQ(LinkShown(html, "Zurück").href, "page:1");
    });
}

// Real clicks on the links of the window on the display.
class ViewDataInputTest : public ViewDataPages
{
protected:
    void Click(wxHtmlWindow* html, const wxString& label, bool lastOne = false)
    {
        const ShownLink link = LinkShown(html, label, lastOne);
        ASSERT_NE(link.cell, nullptr);
        // Takes the centre of the link's cell: the cell's absolute position is turned into window
        // coordinates with the scroll offset, then half its width and height are added.
        const wxPoint inside = html->CalcScrolledPosition(link.cell->GetAbsPos()) +
                               wxSize(link.cell->GetWidth() / 2, link.cell->GetHeight() / 2);
        // A point outside the client area would click on something else. The ASSERT only leaves
        // this helper, so the caller goes on.
        ASSERT_TRUE(html->GetClientRect().Contains(inside)) << label;
        const wxPoint screen = html->ClientToScreen(inside);
        m_sim.MouseMove(screen);
        // Waits until the pointer has really reached the spot before clicking, so the click lands
        // on the link.
        ASSERT_TRUE(testsupport::WaitFor([&] { return wxGetMousePosition() == screen; }));
        m_sim.MouseClick();
    }

    wxUIActionSimulator m_sim;
};

TEST_F(ViewDataInputTest, ClickedPageNumberShowsTheLastLine)
{
    vandelorFrame* frame = StartWithLargestProject();
    const CProject& project = *frame->m_project;
    const size_t pages = (project.Calculated.GetCount() + kRowsPerPage - 1) / kRowsPerPage;
    Work(frame, [&](CHelpDialog& dialog) {
        // Shown from within the modal expectation, so the window is on the display and can take
        // real clicks.
        dialog.Show();
        ASSERT_TRUE(testsupport::WaitFor([&] { return dialog.m_htmlWindow->IsShownOnScreen(); }));
        // Pumps events after showing, so layout is done before link positions are read.
        testsupport::PumpEvents();
        Click(dialog.m_htmlWindow, wxString::Format("%zu", pages));
        EXPECT_TRUE(testsupport::WaitFor([&] { return dialog.m_text.Contains(LastRow(project)); }));
        EXPECT_TRUE(dialog.m_htmlWindow->ToText().Contains(Day(project.Calculated.Last().Date)));
        // The last page links every other page, so the label "1" is a link there.
        Click(dialog.m_htmlWindow, "1");
        EXPECT_TRUE(testsupport::WaitFor([&] { return dialog.m_htmlWindow->ToText().Contains("Rows 1 to 2000"); }));

        // The links below the rows, and the next page shows from its top.
        dialog.m_htmlWindow->Scroll(0, dialog.m_htmlWindow->GetVirtualSize().y);
        testsupport::PumpEvents();
        ASSERT_GT(dialog.m_htmlWindow->GetViewStart().y, 0);
        Click(dialog.m_htmlWindow, "Next", true);
        EXPECT_TRUE(testsupport::WaitFor([&] { return dialog.m_htmlWindow->ToText().Contains("Rows 2001 to 4000"); }));
        // After the click, the new page starts at its top, not at the scrolled position.
        EXPECT_EQ(dialog.m_htmlWindow->GetViewStart().y, 0);
        // Hidden again before the work returns and the modal run ends.
        dialog.Hide();
    });
}
}
