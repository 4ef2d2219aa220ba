// The project record, its defaults and the two owning arrays.
#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/stdpaths.h>

#include "ModelTestSupport.h"
#include "Project.h"

namespace
{
// Silences framework assertions while a refused call is tested, as the
// program itself runs with assertions off.
class AssertsOff
{
public:
    // wxSetAssertHandler returns the handler it replaces. Passing null turns assertions off until
    // the destructor puts the old handler back, so only the object's scope is silenced.
    AssertsOff() : m_previous(wxSetAssertHandler(nullptr)) {}
    ~AssertsOff() { wxSetAssertHandler(m_previous); }

private:
    wxAssertHandler_t m_previous;
};

// Moves every field away from its default, adds two lines and one event, and runs Calculate so
// that Calculated is filled. SetDefaults then has something to reset in each field.
void FillProject(CProject& project)
{
    project.Title = "Sales";
    project.Unit = "Dollar";
    project.StartDate = Ymd(2001, 5, 7);
    project.Steps = STEP_YEARLY;
    project.TrendLen = 80;
    project.TrendVal = 7;
    project.TrendKind = FORECAST_BY_AVERAGE;
    project.ChartKind = 3;
    project.MarkItems = 2;
    project.ShowValues = project.ShowTrend = project.ShowEvents = false;
    project.ValueColor = "#123456";
    project.TextFont = "Sans 20";
    project.AddLine("2001-05-07", 1);
    project.AddLine("2002-05-07", 2);
    project.Calculate();
    project.Events.Add(CEventLines());
}
}

TEST(ProjectRecord, NewProjectHasTheDefaults)
{
    const CProject project;
    EXPECT_EQ("noname", project.Title);
    const wxFileName fileName(project.FileName);
    EXPECT_EQ("noname", fileName.GetFullName());
    // DirName and GetPath make both sides the same form of the documents folder, whether or not it
    // ends in a separator.
    EXPECT_EQ(wxFileName::DirName(wxStandardPaths::Get().GetDocumentsDir()).GetPath(),
              fileName.GetPath());
    EXPECT_EQ("Euro", project.Unit);
    // Today() is at midnight. Setting day 1 gives the first of the current month, with hour 0.
    EXPECT_EQ(wxDateTime::Today().SetDay(1), project.StartDate);
    EXPECT_EQ(0, project.StartDate.GetHour());
    EXPECT_EQ(STEP_DAILY, project.Steps);
    EXPECT_EQ(25, project.TrendLen);
    EXPECT_EQ(100, project.TrendVal);
    EXPECT_EQ(FORECAST_BY_MOVEMENT, project.TrendKind);
    EXPECT_EQ(0, project.ChartKind);
    EXPECT_EQ(0, project.MarkItems);
    EXPECT_TRUE(project.ShowValues && project.ShowTrend && project.ShowEvents);
    EXPECT_EQ("#000080", project.TextColor);
    EXPECT_EQ("#FF0000", project.ValueColor);
    EXPECT_EQ("#FFCCCC", project.ValueLineColor);
    EXPECT_EQ("#90A060", project.CalculatedLineColor);
    EXPECT_EQ("#60A000", project.CalculatedColor);
    EXPECT_EQ("#609060", project.VLineColor);
    EXPECT_EQ("#E0E0C0", project.AktionColor);
    EXPECT_FALSE(project.TextFont.empty());
    EXPECT_EQ(0u, project.Values.GetCount());
    EXPECT_EQ(0u, project.Calculated.GetCount());
    EXPECT_EQ(0u, project.Events.GetCount());
}

TEST(ProjectRecord, SetDefaultsResetsEverythingButTheNameLists)
{
    CProject project;
    FillProject(project);
    // A name list changed before SetDefaults shows that the lists survive the reset.
    project.WeekdayNames[0] = "Lundi";
    ASSERT_GT(project.Calculated.GetCount(), 0u);

    project.SetDefaults();

    // A fresh project supplies the expected defaults, so the test does not spell each one out
    // again.
    const CProject fresh;
    EXPECT_EQ(fresh.Title, project.Title);
    EXPECT_EQ(fresh.Unit, project.Unit);
    EXPECT_EQ(fresh.StartDate, project.StartDate);
    EXPECT_EQ(fresh.Steps, project.Steps);
    EXPECT_EQ(fresh.TrendLen, project.TrendLen);
    EXPECT_EQ(fresh.TrendVal, project.TrendVal);
    EXPECT_EQ(fresh.TrendKind, project.TrendKind);
    EXPECT_EQ(fresh.ChartKind, project.ChartKind);
    EXPECT_EQ(fresh.MarkItems, project.MarkItems);
    EXPECT_TRUE(project.ShowValues && project.ShowTrend && project.ShowEvents);
    EXPECT_EQ(fresh.ValueColor, project.ValueColor);
    EXPECT_EQ(fresh.TextFont, project.TextFont);
    EXPECT_EQ(0u, project.Values.GetCount());
    EXPECT_EQ(0u, project.Calculated.GetCount());
    EXPECT_EQ(0u, project.Events.GetCount());
    EXPECT_EQ("Lundi", project.WeekdayNames[0]);
}

// The years run from 2015 to 2064: 2015 plus 49 is the fiftieth slot.
TEST(ProjectRecord, NameListsNameEverySlot)
{
    const CProject project;
    ASSERT_EQ(7u, project.WeekdayNames.GetCount());
    EXPECT_EQ("Monday", project.WeekdayNames[0]);
    EXPECT_EQ("Sunday", project.WeekdayNames[6]);
    ASSERT_EQ(52u, project.WeekNames.GetCount());
    EXPECT_EQ("Week 1", project.WeekNames[0]);
    EXPECT_EQ("Week 52", project.WeekNames[51]);
    ASSERT_EQ(12u, project.MonthNames.GetCount());
    EXPECT_EQ("January", project.MonthNames[0]);
    EXPECT_EQ("December", project.MonthNames[11]);
    ASSERT_EQ(50u, project.YearNames.GetCount());
    EXPECT_EQ("2015", project.YearNames[0]);
    EXPECT_EQ("2064", project.YearNames[49]);
}

TEST(ProjectRecord, NewEventActsEveryMondayForAHundredYears)
{
    const CEventLines event;
    EXPECT_EQ("new event", event.Title);
    EXPECT_EQ(wxDateTime::Today(), event.Start);
    // The end is today plus 100 calendar years, still at midnight.
    EXPECT_EQ(wxDateTime::Today().Add(wxDateSpan::Years(100)), event.End);
    EXPECT_EQ(0, event.End.GetHour());
    EXPECT_EQ(EVERY_DAY, event.What);
    EXPECT_EQ(0, event.When);
    EXPECT_DOUBLE_EQ(10.0, event.TrendBase);
}

TEST(ProjectRecord, NewLineHasTheDefaults)
{
    const CProjectLines line;
    EXPECT_EQ(wxDateTime::Today(), line.Date);
    EXPECT_EQ(0.0, line.Value);
    EXPECT_EQ(1.0, line.Delta);
    EXPECT_EQ(0.0, line.EventAmount);
    EXPECT_FALSE(line.Inserted);
    EXPECT_FALSE(line.Marked);
}

TEST(LineArrays, AddAppendsIndependentCopies)
{
    ArrayOfCProjectLines lines;
    CProjectLines line;
    line.Value = 5;
    // Add with a count appends that many copies, and a count of 0 appends none. Changing lines[1]
    // leaves its neighbours and the source line as they were, so the copies share nothing.
    lines.Add(line, 0);
    EXPECT_EQ(0u, lines.GetCount());
    lines.Add(line, 3);
    ASSERT_EQ(3u, lines.GetCount());
    lines[1].Value = 7;
    EXPECT_EQ(5.0, lines[0].Value);
    EXPECT_EQ(7.0, lines[1].Value);
    EXPECT_EQ(5.0, lines[2].Value);
    EXPECT_EQ(5.0, line.Value);
}

TEST(LineArrays, RemoveAtPastTheEndRemovesNothing)
{
    ArrayOfCEventLines events;
    CEventLines event;
    events.Add(event);
    event.Title = "second";
    events.Add(event);
    {
        AssertsOff quiet;
        // With two events, index 2 is past the end. The call is refused with an assertion, which
        // is silenced here, and the count stays at 2.
        events.RemoveAt(2);
    }
    ASSERT_EQ(2u, events.GetCount());
    // Removing index 0 moves "second" into slot 0.
    events.RemoveAt(0);
    ASSERT_EQ(1u, events.GetCount());
    EXPECT_EQ("second", events[0].Title);
}
