// The data table of View > View Data: its HTML for a small project, compared
// piece by piece with the page head, rows and tail; and the command that
// shows it in the help window.
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "DataTable.h"
#include "HelpWindowExpectation.h"
#include "Project.h"
#include "vandelorApp.h"
#include "vandelorFrame.h"

#include <wx/testing.h>

namespace
{
CProjectLines Line(const wxString& date, double value, double delta, double eventAmount = 0)
{
    CProjectLines line;
    line.Date.ParseFormat(date, "%Y-%m-%d");
    line.Value = value;
    line.Delta = delta;
    line.EventAmount = eventAmount;
    return line;
}

wxString Day(const wxString& date)
{
    wxDateTime day;
    day.ParseFormat(date, "%Y-%m-%d");
    return day.Format("%m/%d/%Y");  // the C locale's short form, four-digit year
}

const char* const kHeadBeforeTitle =
    "<html><head></head><body><br><div><font face='Arial' size='3'><b><i>List:&nbsp;";

wxString HeadAfterTitle(const wxString& date, const wxString& value, const wxString& calculated,
                        const wxString& events)
{
    return "</i></b></font></div><hr>"
           "<table width='100%'  border='0'  cellspacing='0'  cellpadding='2'> "
           "<tr><th align=center>" + date + "</th><th align=right>" + value +
           "</th><th align=right>Trend</th><th align=right>" + calculated +
           "</th><th align=right>Trend</th><th align=right>" + events +
           "</th></tr><tr><td>&nbsp;</td></tr>";
}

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
    CProject empty;
    empty.Title = "noname";
    EXPECT_EQ(CDataTable::Build(empty),
              kHeadBeforeTitle + wxString("noname") + HeadAfterTitle("Date", "Value", "Calculated", "Events") + kTail);
}

TEST_F(DataTable, BaseValuesShowBeforeARecalculation)
{
    m_project.Calculated.Clear();
    const wxString page = CDataTable::Build(m_project);
    EXPECT_TRUE(page.Contains(Row("2024-03-01", "</td><td align=right>11.00</td><td align=right>-1.00"
                                                "</td><td align=right></td><td align=right></td><td align=right>")))
        << page;
}

TEST(HtmlEscape, EveryMeaningfulCharacterBecomesAnEntity)
{
    EXPECT_EQ(CDataTable::EscapeHtml("a<b>&'\"c"), "a&lt;b&gt;&amp;&#39;&quot;c");
    EXPECT_EQ(CDataTable::EscapeHtml("Umsätze 2024"), "Umsätze 2024");
    EXPECT_EQ(CDataTable::EscapeHtml(""), "");
}

class ViewData : public ::testing::Test
{
protected:
    vandelorFrame* Start(int language)
    {
        m_app.WriteSettings(wxString::Format("[settings]\nLanguage=%d\n[Update]\nRecent1=", language) +
                            m_app.Home() + "/none.vdr\n");
        return m_app.Start();
    }

    ShownHelp ChooseViewData(vandelorFrame* frame)
    {
        ShownHelp shown;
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
    project.Title = "<script>alert(1)</script>";
    for (const char* date : {"2024-01-01", "2024-02-01", "2024-03-01", "2024-04-01"})
        project.AddLine(date, 100.0);
    project.Steps = STEP_MONTHLY;
    project.Calculate();

    const ShownHelp shown = ChooseViewData(frame);
    EXPECT_EQ(shown.title, "Program Help");
    EXPECT_EQ(shown.size, wxSize(600, 450));
    EXPECT_EQ(shown.fontSize, 10);
    EXPECT_EQ(shown.text, CDataTable::Build(project));
    EXPECT_TRUE(shown.text.Contains("List:&nbsp;&lt;script&gt;alert(1)&lt;/script&gt;</i>"));
    EXPECT_FALSE(shown.text.Contains("<script>"));
    // One row per calculated line, the last forecast line included.
    wxString rows = shown.text;
    EXPECT_EQ(rows.Replace("<tr><td align=center>", "", true), project.Calculated.GetCount());
}

TEST_F(ViewData, GermanHeadsAreTranslatedListAndTrendStay)
{
    vandelorFrame* frame = Start(88);
    frame->m_project->Title = "Umsatz";
    const ShownHelp shown = ChooseViewData(frame);
    EXPECT_EQ(shown.title, "Programmhilfe");
    EXPECT_EQ(shown.text, kHeadBeforeTitle + wxString("Umsatz") +
                              HeadAfterTitle(_("Date"), _("Value"), _("Calculated"), _("Events")) + kTail);
    EXPECT_EQ(_("Date"), "Datum");
    EXPECT_NE(_("Calculated"), "Calculated");
}
}
