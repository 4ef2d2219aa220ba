// Calendar stepping, event recurrence and the recurrence texts of the event grid.
#include <gtest/gtest.h>

#include <climits>

#include "ModelTestSupport.h"
#include "Project.h"

namespace
{
// One stepping case: the kind of step put into CProject::Steps, the date to start from, and the
// date expected after each step in turn. Besides the STEP_ kinds, the cases pass 7 and -1. For
// those, every expected date equals the start, so the date does not move.
struct StepCase
{
    int steps;
    wxDateTime start;
    std::vector<wxDateTime> expected;  // after one, two, ... steps
};

class CalendarStep : public ::testing::TestWithParam<StepCase>
{
};

// Each expected date is reached from the one before, not from the start. Monthly from 31 January
// 2021 gives 28 February and then 28 March, so the shortened day stays shortened. Each round
// checks that DateAfterStep returns the next date and leaves its argument alone. It then checks
// that NextStepDate returns the same date and also writes it into date, which becomes the start of
// the next round.
TEST_P(CalendarStep, EachStepStartsFromThePreviousResult)
{
    CProject project;
    project.Steps = GetParam().steps;
    wxDateTime date = GetParam().start;
    for (const wxDateTime& expected : GetParam().expected)
    {
        // Kept to prove DateAfterStep did not change its argument, and to name the starting day in
        // a failure message.
        const wxDateTime before = date;
        EXPECT_EQ(expected, project.DateAfterStep(date)) << before.FormatISODate();
        EXPECT_EQ(before, date) << "DateAfterStep changed its argument";
        EXPECT_EQ(expected, project.NextStepDate(date)) << before.FormatISODate();
        EXPECT_EQ(expected, date) << "NextStepDate steps in place";
        // A stepped date stays at midnight. This also holds for the daily case that runs through
        // 28 and 29 March 2021.
        EXPECT_EQ(0, date.GetHour());
    }
}

// Worked cases. Monthly: 31 January 2021 becomes 28 February, but in leap 2020 it becomes 29
// February and then 29 March. Quarterly: 30 November 2020 plus three months is 28 February 2021,
// and from 2019 it is 29 February 2020. Yearly: 29 February 2020 becomes 28 February 2021. Daily
// and weekly steps cross the month end of a leap February and the year end.
INSTANTIATE_TEST_SUITE_P(
    Model, CalendarStep,
    ::testing::Values(
        StepCase{STEP_MONTHLY, Ymd(2021, 1, 31), {Ymd(2021, 2, 28), Ymd(2021, 3, 28)}},
        StepCase{STEP_MONTHLY, Ymd(2020, 1, 31), {Ymd(2020, 2, 29), Ymd(2020, 3, 29)}},
        StepCase{STEP_QUARTERLY, Ymd(2020, 11, 30), {Ymd(2021, 2, 28), Ymd(2021, 5, 28)}},
        StepCase{STEP_QUARTERLY, Ymd(2019, 11, 30), {Ymd(2020, 2, 29)}},
        StepCase{STEP_YEARLY, Ymd(2020, 2, 29), {Ymd(2021, 2, 28), Ymd(2022, 2, 28)}},
        StepCase{STEP_DAILY, Ymd(2020, 2, 28), {Ymd(2020, 2, 29), Ymd(2020, 3, 1)}},
        StepCase{STEP_DAILY, Ymd(2020, 12, 31), {Ymd(2021, 1, 1)}},
        StepCase{STEP_DAILY, Ymd(2021, 3, 27), {Ymd(2021, 3, 28), Ymd(2021, 3, 29)}},
        StepCase{STEP_WEEKLY, Ymd(2020, 12, 28), {Ymd(2021, 1, 4), Ymd(2021, 1, 11)}},
        StepCase{7, Ymd(2020, 5, 5), {Ymd(2020, 5, 5), Ymd(2020, 5, 5)}},
        StepCase{-1, Ymd(2020, 5, 5), {Ymd(2020, 5, 5)}}));

// A default wxDateTime is invalid, so NextStepDate does not step from it. The result, 11 March, is
// one day after the last line's date (10 March), not after the first line's date. The argument is
// set to that result as well.
TEST(CalendarStepFallback, InvalidDateStartsFromTheLastValue)
{
    CProject project;
    project.AddLine("2020-03-01", 1);
    project.AddLine("2020-03-10", 2);
    wxDateTime date;
    EXPECT_EQ(Ymd(2020, 3, 11), project.NextStepDate(date));
    EXPECT_EQ(Ymd(2020, 3, 11), date);
}

// With neither a valid date nor any values, the day after wxDateTime::Today() is returned.
TEST(CalendarStepFallback, InvalidDateWithoutValuesGivesTomorrow)
{
    CProject project;
    wxDateTime date;
    EXPECT_EQ(wxDateTime::Today().Add(wxDateSpan::Days(1)), project.NextStepDate(date));
}

// One event-match case: the event's range, its React kind (What) and Every slot (When), the date
// of the line it is applied to, and whether it should count.
struct MatchCase
{
    // Printed with a failed expectation, to tell the cases apart.
    const char* what;
    wxDateTime start, end;
    int kind, slot;
    wxDateTime lineDate;
    bool matches;
};

class EventMatch : public ::testing::TestWithParam<MatchCase>
{
};

// A single event with TrendBase 10 is applied to a line of Value 50 whose EventAmount starts at 1.
// A match adds 10 % of 50, giving 1 + 5 = 6. No match leaves 1. Starting at 1 rather than 0 shows
// that the share is added, not assigned. Value itself is never changed.
TEST_P(EventMatch, AddsTheShareOfTheLineValueOnAMatch)
{
    const MatchCase& c = GetParam();
    CProject project;
    CEventLines event;
    event.Start = c.start;
    event.End = c.end;
    event.What = c.kind;
    event.When = c.slot;
    event.TrendBase = 10;
    project.Events.Add(event);
    CProjectLines line;
    line.Date = c.lineDate;
    line.Value = 50;
    line.EventAmount = 1;

    project.ApplyEvents(line);

    EXPECT_EQ(c.matches ? 6.0 : 1.0, line.EventAmount) << c.what;
    EXPECT_EQ(50.0, line.Value) << c.what;
}

// A range wide enough that, in the cases using it, only the kind and the slot decide the match.
const wxDateTime kLongAgo = Ymd(2000, 1, 1);
const wxDateTime kFarAhead = Ymd(2100, 1, 1);

// Start and End both count: an event starting and ending on the line's date matches. Day slots
// count from Monday, so Sunday 1 March 2020 is slot 6 and slot 7 matches no day. A week slot is
// the ISO week minus one. 31 December 2018 lies in week 1, which is slot 0. 1 January 2021 lies in
// week 53, which slot 0, slot 51 and INT_MAX all miss. A month slot is the month minus one, and a
// year slot counts from 2015 (slot 49 is 2064). Kind 4 matches nothing.
INSTANTIATE_TEST_SUITE_P(
    Model, EventMatch,
    ::testing::Values(
        MatchCase{"start and end on the line's date", Ymd(2020, 3, 2), Ymd(2020, 3, 2), EVERY_DAY,
                  0, Ymd(2020, 3, 2), true},
        MatchCase{"end a day before", Ymd(2020, 3, 1), Ymd(2020, 3, 1), EVERY_DAY, 0,
                  Ymd(2020, 3, 2), false},
        MatchCase{"start a day after", Ymd(2020, 3, 3), kFarAhead, EVERY_DAY, 0, Ymd(2020, 3, 2),
                  false},
        MatchCase{"Sunday is slot 6", kLongAgo, kFarAhead, EVERY_DAY, 6, Ymd(2020, 3, 1), true},
        MatchCase{"Monday is not slot 6", kLongAgo, kFarAhead, EVERY_DAY, 6, Ymd(2020, 3, 2),
                  false},
        MatchCase{"weekday slot 7", kLongAgo, kFarAhead, EVERY_DAY, 7, Ymd(2020, 3, 2), false},
        MatchCase{"31 Dec 2018 lies in ISO week 1", kLongAgo, kFarAhead, EVERY_WEEK, 0,
                  Ymd(2018, 12, 31), true},
        MatchCase{"1 Jan 2021 lies in week 53, not 52", kLongAgo, kFarAhead, EVERY_WEEK, 51,
                  Ymd(2021, 1, 1), false},
        MatchCase{"1 Jan 2021, slot 0", kLongAgo, kFarAhead, EVERY_WEEK, 0, Ymd(2021, 1, 1),
                  false},
        MatchCase{"week slot at the int limit", kLongAgo, kFarAhead, EVERY_WEEK, INT_MAX,
                  Ymd(2021, 1, 1), false},
        MatchCase{"March is slot 2", kLongAgo, kFarAhead, EVERY_MONTH, 2, Ymd(2020, 3, 31), true},
        MatchCase{"April is not slot 2", kLongAgo, kFarAhead, EVERY_MONTH, 2, Ymd(2020, 4, 1),
                  false},
        MatchCase{"month slot 12", kLongAgo, kFarAhead, EVERY_MONTH, 12, Ymd(2020, 1, 1), false},
        MatchCase{"year slot 0 is 2015", kLongAgo, kFarAhead, EVERY_YEAR, 0, Ymd(2015, 6, 1),
                  true},
        MatchCase{"year slot 0 is not 2016", kLongAgo, kFarAhead, EVERY_YEAR, 0, Ymd(2016, 1, 1),
                  false},
        MatchCase{"year slot 49 is 2064", kLongAgo, kFarAhead, EVERY_YEAR, 49, Ymd(2064, 12, 31),
                  true},
        MatchCase{"year slot at the int limit", kLongAgo, kFarAhead, EVERY_YEAR, INT_MAX,
                  Ymd(2064, 12, 31), false},
        MatchCase{"kind 4 never matches", kLongAgo, kFarAhead, 4, 0, Ymd(2015, 1, 1),
                  false}));

// Two events on May (slot 4) hold +10 % and -5 %. On a line of 200 their shares add up to 20 - 10
// = 10.
TEST(EventMatch, SeveralEventsAddUp)
{
    CProject project;
    CEventLines event;
    event.Start = Ymd(2020, 1, 1);
    event.End = Ymd(2020, 12, 31);
    event.What = EVERY_MONTH;
    event.When = 4;
    event.TrendBase = 10;
    project.Events.Add(event);
    event.TrendBase = -5;
    project.Events.Add(event);
    CProjectLines line;
    line.Date = Ymd(2020, 5, 20);
    line.Value = 200;
    project.ApplyEvents(line);
    EXPECT_DOUBLE_EQ(10.0, line.EventAmount);
}

// The React and Every texts expected for an event of the given What and When.
struct TextsCase
{
    int what, when;
    const char* react;
    const char* every;
};

class EventTexts : public ::testing::TestWithParam<TextsCase>
{
};

// Both texts start as "old", so a case where GetEventTexts writes nothing shows as "old".
TEST_P(EventTexts, ShowKindAndSlotName)
{
    const CProject project;
    CEventLines event;
    event.What = GetParam().what;
    event.When = GetParam().when;
    wxString react = "old", every = "old";
    project.GetEventTexts(&event, react, every);
    EXPECT_EQ(GetParam().react, react);
    EXPECT_EQ(GetParam().every, every);
}

// Week slot 51 reads "Week 52", and year slot 49 reads "2064". Kind 4 reads as "every Year", with
// slot 1 as "2016". Kinds 5 and -1 leave both texts alone. A slot outside its kind's list, such as
// month 60 or day -1, still writes the React text but leaves Every as it was.
INSTANTIATE_TEST_SUITE_P(Model, EventTexts,
                         ::testing::Values(TextsCase{0, 0, "every Day", "Monday"},
                                           TextsCase{1, 51, "every Week", "Week 52"},
                                           TextsCase{2, 11, "every Month", "December"},
                                           TextsCase{3, 49, "every Year", "2064"},
                                           TextsCase{4, 1, "every Year", "2016"},
                                           TextsCase{5, 0, "old", "old"},
                                           TextsCase{-1, 0, "old", "old"},
                                           TextsCase{2, 60, "every Month", "old"},
                                           TextsCase{0, -1, "every Day", "old"}));

// A null event is accepted and leaves both texts as they were.
TEST(EventTexts, NullEventWritesNothing)
{
    const CProject project;
    wxString react = "old", every = "old";
    project.GetEventTexts(nullptr, react, every);
    EXPECT_EQ("old", react);
    EXPECT_EQ("old", every);
}

struct FromTextsCase
{
    const char* react;
    const char* every;
    int what, when;
};

class EventFromTexts : public ::testing::TestWithParam<FromTextsCase>
{
};

// The event starts at What 1 and When 5, so any text that is not taken up shows as one of these
// values.
TEST_P(EventFromTexts, SetsKindAndSlotFromTheGridTexts)
{
    const CProject project;
    CEventLines event;
    event.What = 1;
    event.When = 5;
    project.SetEventFromTexts(&event, GetParam().react, GetParam().every);
    EXPECT_EQ(GetParam().what, event.What);
    EXPECT_EQ(GetParam().when, event.When);
}

// "Sunday" gives slot 6, and "Week 10" gives slot 9. A month kind with a text that names no month,
// or that names a weekday, sets What to 2 and keeps When at 5. "2020" gives slot 5, as 2015 is
// slot 0. "Every day" with a capital E is not taken and changes neither field, and neither do
// empty texts.
INSTANTIATE_TEST_SUITE_P(Model, EventFromTexts,
                         ::testing::Values(FromTextsCase{"every Day", "Sunday", 0, 6},
                                           FromTextsCase{"every Week", "Week 10", 1, 9},
                                           FromTextsCase{"every Month", "no month", 2, 5},
                                           FromTextsCase{"every Month", "Monday", 2, 5},
                                           FromTextsCase{"every Year", "2020", 3, 5},
                                           FromTextsCase{"Every day", "Monday", 1, 5},
                                           FromTextsCase{"", "", 1, 5}));

}  // namespace

// Checks every day from 20 December 1995 to 9 January 2041 against wxWidgets' Monday-first week
// number. Slot week - 1 must match. Slot week % 53 must not: for weeks 1 to 52 that is the next
// slot up, and for week 53 it is slot 0.
TEST(EventMatch, WeekSlotsFollowTheLibrarysIsoWeeks)
{
    int mismatches = 0;
    for (wxDateTime date = Ymd(1995, 12, 20); date < Ymd(2041, 1, 10); date.Add(wxDateSpan::Days(1)))
    {
        const int week = date.GetWeekOfYear(wxDateTime::Monday_First);
        if (!CProject::MatchWeekOfYear(date, week - 1) || CProject::MatchWeekOfYear(date, week % 53))
            ++mismatches;
    }
    EXPECT_EQ(0, mismatches);
}
