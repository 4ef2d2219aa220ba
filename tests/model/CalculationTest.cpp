// Trend and forecast calculation, trend-range marks and adding base values.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <random>

#include "ModelTestSupport.h"
#include "Project.h"

namespace
{
// Dates start at 2020-01-01 and advance one calendar day per value. They pass through AddLine as
// "%Y-%m-%d" text, so every fixture also goes through AddLine's date parsing.
void AddDailyValues(CProject& project, const std::vector<double>& values)
{
    wxDateTime date = Ymd(2020, 1, 1);
    for (double value : values)
    {
        project.AddLine(date.Format("%Y-%m-%d"), value);
        date.Add(wxDateSpan::Days(1));
    }
}

// Copies only the Value of each calculated line, in order, so the series can be compared with a
// plain vector.
std::vector<double> CalculatedValues(const CProject& project)
{
    std::vector<double> values;
    for (size_t i = 0; i < project.Calculated.GetCount(); ++i)
        values.push_back(project.Calculated[i].Value);
    return values;
}

// One trend configuration and its expected calculated series. The series is the base values
// followed by the forecast lines, and each expected entry is checked to within 5e-5.
struct SeriesCase
{
    const char* what;
    std::vector<double> values;
    int trendKind, trendVal, trendLen;
    std::vector<double> expected;
    std::vector<double> deltas;  // empty: not checked
};

class Series : public ::testing::TestWithParam<SeriesCase>
{
};

// Worked case "by movement over 3" on 10, 12, 11, 15. Position 1 takes the step 2. Position 2
// changes direction, so it takes the mean 11 of the window 10, 12, 11 minus 12, which is -1.
// Position 3 takes mean(12, 11, 15) minus 11, which is 1.66667. Each forecast line then adds the
// mean of the previous three calculated deltas: (2 - 1 + 1.66667) / 3 = 0.88889, giving 13.55556.
TEST_P(Series, CalculatesTrendAndForecast)
{
    const SeriesCase& c = GetParam();
    CProject project;
    AddDailyValues(project, c.values);
    project.TrendKind = c.trendKind;
    project.TrendVal = c.trendVal;
    project.TrendLen = c.trendLen;

    project.Calculate();

    ASSERT_EQ(c.expected.size(), project.Calculated.GetCount()) << c.what;
    for (size_t i = 0; i < c.expected.size(); ++i)
    {
        EXPECT_NEAR(c.expected[i], project.Calculated[i].Value, 5e-5) << c.what << " line " << i;
        if (!c.deltas.empty())
        {
            EXPECT_NEAR(c.deltas[i], project.Calculated[i].Delta, 5e-5) << c.what << " line " << i;
        }
        // No calculated line may come out marked, whatever the trend settings.
        EXPECT_FALSE(project.Calculated[i].Marked);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Model, Series,
    ::testing::Values(
        SeriesCase{"by average",
                   {10, 12, 11, 15},
                   FORECAST_BY_AVERAGE,
                   100,
                   25,
                   {10, 11, 11, 12, 12.66667, 13.33333},
                   {1.0, 1, 0, 1, 0.66667, 0.66667}},
        SeriesCase{"by movement over 3",
                   {10, 12, 11, 15},
                   FORECAST_BY_MOVEMENT,
                   3,
                   25,
                   {10, 12, 11, 12.66667, 13.55556, 14.07407},
                   {1.0, 2, -1, 1.66667, 0.88889, 0.51852}},
        SeriesCase{"by movement over 100",
                   {10, 12, 11, 15},
                   FORECAST_BY_MOVEMENT,
                   100,
                   25,
                   {10, 12, 11, 12, 12.66667, 13.33333},
                   {}},
        SeriesCase{"trend range beyond the bound acts as the bound",
                   {10, 12, 11, 15},
                   FORECAST_BY_MOVEMENT,
                   INT_MAX,
                   25,
                   {10, 12, 11, 12, 12.66667, 13.33333},
                   {}},
        SeriesCase{"two values", {100, 110}, FORECAST_BY_AVERAGE, 100, 25, {100, 105, 110, 115}, {}},
        SeriesCase{"equal values", {7, 7, 7}, FORECAST_BY_MOVEMENT, 100, 25, {7, 7, 7, 7, 7}, {}},
        // Two steps of 0 go the same way: the trend keeps the step 0 instead
        // of restarting at the mean (which would give 12 at position 3).
        SeriesCase{"two zero steps keep the direction", {10, 12, 12, 12}, FORECAST_BY_MOVEMENT, 3, 25,
                   {10, 12, 11.33333, 11.33333, 11.77778, 11.70370},
                   {1.0, 2, -0.66667, 0, 0.44444, -0.07407}},
        SeriesCase{"empty movement windows give 0",
                   {10, 12, 11, 15},
                   FORECAST_BY_MOVEMENT,
                   0,
                   25,
                   {10, 12, 12, 12, 12, 12},
                   {1.0, 2, 0, 0, 0, 0}},
        SeriesCase{"windows past the position",
                   {10, 12, 11, 15},
                   FORECAST_BY_MOVEMENT,
                   -3,
                   25,
                   {10, 12, 0, 0, 0, 0},
                   {1.0, 2, -12, 0, 0, 0}},
        SeriesCase{"the most negative trend range",
                   {10, 12, 11, 15},
                   FORECAST_BY_MOVEMENT,
                   INT_MIN,
                   25,
                   {10, 12, 0, 0, 0, 0},
                   {}},
        SeriesCase{"unknown kind follows the mean and forecasts no slope",
                   {10, 12, 11, 15},
                   2,
                   100,
                   25,
                   {10, 11, 11, 12, 12, 12},
                   {1.0, 1, 0, 1, 0, 0}}));

struct CountCase
{
    // Number of equal base values, the forecast length percentage, and the expected count of
    // calculated lines.
    int values, trendLen;
    size_t lines;
};

class ForecastCount : public ::testing::TestWithParam<CountCase>
{
};

TEST_P(ForecastCount, BoundsTheSeries)
{
    CProject project;
    AddDailyValues(project, std::vector<double>(GetParam().values, 3.0));
    project.TrendLen = GetParam().trendLen;
    project.Calculate();
    EXPECT_EQ(GetParam().lines, project.Calculated.GetCount());
}

// The count is n + f + 1 with f = (int)(len * n / 100 + 0.5). For 10 values and len -50, f =
// (int)(-4.5) = -4, giving 7 lines plus 1, which is 8. A result below zero gives no lines. With 10
// values and len 1000 or 5000 there are 111 lines, and with 1000 values there are 11001. So the
// forecast stops at ten times the number of values.
INSTANTIATE_TEST_SUITE_P(Model, ForecastCount,
                         ::testing::Values(CountCase{4, 25, 6}, CountCase{2, 25, 4},
                                           CountCase{4, 0, 6}, CountCase{4, 10, 6},
                                           CountCase{10, 100, 21}, CountCase{10, -50, 8},
                                           CountCase{10, -1000, 0}, CountCase{10, INT_MIN, 0},
                                           CountCase{10, 1000, 111}, CountCase{10, 5000, 111},
                                           CountCase{1000, INT_MAX, 11001}, CountCase{1, 25, 0},
                                           CountCase{0, 25, 0}));

// Calculate rewrites each base value's Delta as the difference from the previous value, and leaves
// the first one alone.
TEST(Calculate, WritesTheBaseValuesDeltasButNotTheFirst)
{
    CProject project;
    AddDailyValues(project, {10, 12, 11, 15});
    // A value that Calculate would never produce, so the test can show that the first Delta is not
    // touched.
    project.Values[0].Delta = 99;
    project.Calculate();
    EXPECT_EQ(99.0, project.Values[0].Delta);
    EXPECT_EQ(2.0, project.Values[1].Delta);
    EXPECT_EQ(-1.0, project.Values[2].Delta);
    EXPECT_EQ(4.0, project.Values[3].Delta);
}

// Monthly steps from the 31st show how the calendar clamps the day. Also shows that an event's
// share is recorded beside the forecast value and not added to it.
TEST(Calculate, ForecastLinesStepTheCalendarAndCarryEventAmounts)
{
    CProject project;
    project.Steps = STEP_MONTHLY;
    project.AddLine("2020-10-31", 10);
    project.AddLine("2020-11-30", 12);
    project.AddLine("2020-12-31", 11);
    project.AddLine("2021-01-31", 15);
    project.TrendKind = FORECAST_BY_AVERAGE;
    CEventLines event;
    event.Start = Ymd(2021, 1, 1);
    event.End = Ymd(2021, 12, 31);
    event.What = EVERY_MONTH;
    // The event also covers the base line dated 2021-01-31, but January does not match the slot,
    // so every base line keeps a zero EventAmount.
    event.When = 1;  // February
    event.TrendBase = 10;
    project.Events.Add(event);

    project.Calculate();

    ASSERT_EQ(6u, project.Calculated.GetCount());
    // Stepping a month from January 31 clamps the day to February 28. The next step keeps the
    // 28th, giving March 28.
    EXPECT_EQ(Ymd(2021, 2, 28), project.Calculated[4].Date);
    EXPECT_EQ(Ymd(2021, 3, 28), project.Calculated[5].Date);
    // 10 percent of the forecast 12.666667 gives 1.266667. The Value stays at the plain average
    // forecast.
    EXPECT_NEAR(1.266667, project.Calculated[4].EventAmount, 1e-6);
    EXPECT_NEAR(12.666667, project.Calculated[4].Value, 1e-6);
    EXPECT_EQ(0.0, project.Calculated[5].EventAmount);
    EXPECT_NEAR(13.333333, project.Calculated[5].Value, 1e-6);
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(project.Values[i].Date, project.Calculated[i].Date);
        EXPECT_EQ(0.0, project.Calculated[i].EventAmount);
    }
}

// A second Calculate with too few values must clear the lines left from the first one, not keep
// them.
TEST(Calculate, OneValueLeavesTheSeriesEmpty)
{
    CProject project;
    AddDailyValues(project, {10, 12});
    project.Calculate();
    ASSERT_GT(project.Calculated.GetCount(), 0u);
    project.Values.RemoveAt(1);
    project.Calculate();
    EXPECT_EQ(0u, project.Calculated.GetCount());
}

// Infinities and NaN among the five values still give 5 + round(5 * 25 / 100) + 1 = 7 lines for
// both trend kinds.
TEST(Calculate, NonFiniteValuesStayContained)
{
    CProject project;
    AddDailyValues(project, {1, HUGE_VAL, -HUGE_VAL, std::nan(""), 5});
    for (int kind : {FORECAST_BY_AVERAGE, FORECAST_BY_MOVEMENT})
    {
        project.TrendKind = kind;
        project.Calculate();
        EXPECT_EQ(7u, project.Calculated.GetCount());
    }
}

// Before Calculate runs, the series has no calculated lines, so AverageSlope has nothing to use
// and returns 0.
TEST(TrendOperations, PositionsOutsideTheSeriesGiveZero)
{
    CProject project;
    AddDailyValues(project, {10, 12, 11, 15});
    project.TrendVal = 3;
    for (int i : {INT_MIN, -1, 0, 4, 5, INT_MAX})
    {
        EXPECT_EQ(0.0, project.MovementValue(i)) << i;
        EXPECT_EQ(0.0, project.MovementSlope(i)) << i;
    }
    EXPECT_EQ(0.0, project.AverageValue(-1));
    EXPECT_EQ(0.0, project.AverageValue(4));
    EXPECT_EQ(0.0, project.AverageSlope());
    // SameDirection holds at position 1 without comparing anything, as in the plain-loop version.
    // Position 0 and positions past the last value give false.
    EXPECT_FALSE(CProject::SameDirection(0, project.Values));
    EXPECT_TRUE(CProject::SameDirection(1, project.Values));
    EXPECT_FALSE(CProject::SameDirection(4, project.Values));
}

// The calculation as plain loops that re-sum every window, for comparison.
std::vector<double> ReferenceSeries(const std::vector<double>& v, int kind, int range, int len)
{
    // Differences of neighbouring values. The first entry is 1.0 because there is no earlier
    // value.
    const int n = static_cast<int>(v.size());
    std::vector<double> delta(n, 1.0), c, cDelta;
    for (int i = 1; i < n; ++i)
        delta[i] = v[i] - v[i - 1];
    // Forecast length as a rounded percentage of the value count. The int cast truncates toward
    // zero, so negative results round up.
    const int f = static_cast<int>(len * static_cast<double>(n) / 100.0 + 0.5);
    // For f <= 0 the bound gains one, so the loop below still emits n + f + 1 lines.
    const int b = f > 0 ? n + f : n + f + 1;
    // Number of latest calculated lines the average slope spans. It is at least 2 and at most n.
    int k = static_cast<int>(n / 100.0 * range + 0.5);
    k = k <= 1 ? 2 : std::min(k, n);
    double value = 0, d = 1.0;
    for (int i = 0; i <= b; ++i)
    {
        if (i == 0)
            value = v[0];
        else if (i < n)
        {
            double t;
            // Two steps of 0 count as the same direction, as do two rising or two falling steps.
            const bool same = i == 1 || (delta[i - 1] > 0 && delta[i] > 0) ||
                              (delta[i - 1] < 0 && delta[i] < 0) ||
                              (delta[i - 1] == 0 && delta[i] == 0);
            if (kind == 1 && same)
                t = delta[i];
            else if (kind == 1)
            {
                const int start = std::max(0, i - range + 1);
                double sum = 0;
                for (int j = start; j <= i; ++j)
                    sum += v[j];
                // The window is the last range values ending at i. The trend becomes that window's
                // mean minus the previous calculated value.
                t = sum / (i + 1 - start) - c[i - 1];
            }
            else
            {
                double sum = 0;
                for (int j = 0; j <= i; ++j)
                    sum += v[j];
                t = sum / (i + 1);
            }
            d = t;
            // The average kind replaces the value with the running mean. The movement kind
            // accumulates t as a step.
            if (kind == 0)
            {
                value = t;
                d = t - c[i - 1];
            }
            else
                value += t;
        }
        else
        {
            double s;
            // Average forecasts repeat the mean slope over the last k lines. Movement forecasts
            // average the previous range deltas, never including delta 0.
            if (kind == 0)
                s = (c[n - 1] - c[n - k]) / (k - 1);
            else
            {
                const int start = i - range > 0 ? i - range : 1;
                double sum = 0;
                for (int j = start; j < i; ++j)
                    sum += cDelta[j];
                s = sum / (i - start);
            }
            d = s;
            value += s;
        }
        // Delta 0 stays at 1.0, so position 0 contributes that value to forecast windows that
        // reach back to it.
        c.push_back(value);
        cDelta.push_back(d);
    }
    return c;
}

struct IdentityCase
{
    int kind, range, len;
};

class SameAsPlainLoops : public ::testing::TestWithParam<IdentityCase>
{
};

// A fixed seed gives the same 3000 cent-rounded values on every run. This makes an exact ASSERT_EQ
// comparison meaningful.
TEST_P(SameAsPlainLoops, BitForBit)
{
    std::mt19937 random(17);
    std::uniform_real_distribution<double> spread(-1000.0, 1000.0);
    std::vector<double> values(3000);
    for (double& value : values)
        value = std::round(spread(random) * 100) / 100;
    CProject project;
    AddDailyValues(project, values);
    project.TrendKind = GetParam().kind;
    project.TrendVal = GetParam().range;
    project.TrendLen = GetParam().len;

    project.Calculate();

    const std::vector<double> expected =
        ReferenceSeries(values, GetParam().kind, GetParam().range, GetParam().len);
    const std::vector<double> actual = CalculatedValues(project);
    ASSERT_EQ(expected.size(), actual.size());
    for (size_t i = 0; i < expected.size(); ++i)
        ASSERT_EQ(expected[i], actual[i]) << "line " << i;
}

// Only ranges of 3 or more and forecast lengths that stay within ten times the values count, where
// both computations are defined.
INSTANTIATE_TEST_SUITE_P(Model, SameAsPlainLoops,
                         ::testing::Values(IdentityCase{0, 100, 100}, IdentityCase{0, 7, 50},
                                           IdentityCase{1, 3, 100}, IdentityCase{1, 37, 25},
                                           IdentityCase{1, 100, 100}, IdentityCase{1, 1000, 100}));

// The events' effects as a walk over every event in its order, for comparison.
double ReferenceEventAmount(const CProjectLines& line, const ArrayOfCEventLines& events)
{
    // An event whose End lies before its Start fails one of the two span tests, so it is skipped.
    double amount = 0;
    for (size_t i = 0; i < events.GetCount(); ++i)
    {
        const CEventLines& event = events[i];
        if (event.Start.IsLaterThan(line.Date) || event.End.IsEarlierThan(line.Date))
            continue;
        // EVERY_YEAR matches when the year equals When plus 2015. The other kinds use CProject's
        // matchers.
        const bool matches =
            (event.What == EVERY_DAY && CProject::MatchWeekday(line.Date, event.When)) ||
            (event.What == EVERY_WEEK && CProject::MatchWeekOfYear(line.Date, event.When)) ||
            (event.What == EVERY_MONTH && CProject::MatchMonth(line.Date, event.When)) ||
            (event.What == EVERY_YEAR && line.Date.GetYear() == event.When + 2015LL);
        // The share is value * TrendBase / 100, added one event at a time in array order.
        // Floating-point addition is not associative, so the order decides the bits.
        if (matches)
            amount = amount + line.Value * event.TrendBase / 100;
    }
    return amount;
}

class EventAmounts : public ::testing::TestWithParam<int>
{
};

// Many events of every kind, slot and span, some of kinds or slots that act
// on nothing, some ending before they start, and percentages whose sum
// depends on the order of adding: every forecast line gets, bit for bit, the
// amount a walk over all events in their order gives.
TEST_P(EventAmounts, AreTheSumOverEveryEventInItsOrder)
{
    // Steps is the step kind passed to Steps and DateAfterStep, and it also varies the seed.
    const int steps = GetParam();
    std::mt19937 random(41 + steps);
    auto below = [&random](int bound) { return static_cast<int>(random() % static_cast<unsigned>(bound)); };
    CProject project;
    project.Steps = steps;
    project.TrendLen = 100;
    std::vector<double> values(400);
    for (double& value : values)
        value = below(100000) / 100.0 + 0.01;
    wxDateTime date = Ymd(2015, 1, 1);
    for (double value : values)
    {
        project.AddLine(date.Format("%Y-%m-%d"), value);
        date = project.DateAfterStep(date);
    }
    for (int i = 0; i < 600; ++i)
    {
        CEventLines event;
        // Kinds from -1 to 4, so some are outside the four handled ones and act on nothing.
        event.What = below(6) - 1;
        // One time in three the slot is 0 to 6; otherwise it is -3 to 56, which includes slots no
        // date matches.
        event.When = below(3) == 0 ? below(7) : below(60) - 3;
        // Around the first forecast date, which is the last value's date.
        event.Start = project.Values.Last().Date - wxDateSpan::Days(below(3000));
        // Spans run from 300 days before the start to about 110 years after, so some end before
        // they begin.
        event.End = event.Start + wxDateSpan::Days(below(40000) - 300);
        // Percentages run from -100.0 to 100.0 in steps of 0.1.
        event.TrendBase = (below(2001) - 1000) / 10.0;
        project.Events.Add(event);
    }

    project.Calculate();

    int acted = 0;
    // Only forecast lines are compared; the 400 base lines come first.
    for (size_t i = values.size(); i < project.Calculated.GetCount(); ++i)
    {
        const CProjectLines& line = project.Calculated[i];
        ASSERT_EQ(ReferenceEventAmount(line, project.Events), line.EventAmount) << "line " << i;
        acted += line.EventAmount != 0;
    }
    // A run where almost no event matched would make the equality trivial.
    EXPECT_GT(acted, 10) << "the events must act on the forecast for the comparison to show anything";
}

// Daily to yearly, and a step kind that leaves every date as it is.
INSTANTIATE_TEST_SUITE_P(Model, EventAmounts, ::testing::Values(0, 1, 2, 3, 4, 7));

struct MarkCase
{
    // Number of values, trend range percentage, and how many of the latest values should end up
    // marked.
    int values, trendVal, marked;
};

class TrendRangeMarks : public ::testing::TestWithParam<MarkCase>
{
};

// All values start marked, so the test also shows that MarkTrendRange clears earlier marks.
TEST_P(TrendRangeMarks, MarkTheLatestValuesOnly)
{
    CProject project;
    AddDailyValues(project, std::vector<double>(GetParam().values, 1.0));
    for (size_t i = 0; i < project.Values.GetCount(); ++i)
        project.Values[i].Marked = true;
    project.TrendVal = GetParam().trendVal;

    project.MarkTrendRange();

    const int first = GetParam().values - GetParam().marked;
    for (int i = 0; i < GetParam().values; ++i)
        EXPECT_EQ(i >= first, project.Values[i].Marked) << "value " << i;
}

// Count = round(values * trendVal / 100), raised to at least 2 and capped at the value count. For
// example, 10 values at 10 percent gives 1, raised to 2; 150 percent gives 15, capped at 10. A
// single value gives 1, and no values give 0.
INSTANTIATE_TEST_SUITE_P(Model, TrendRangeMarks,
                         ::testing::Values(MarkCase{10, 50, 5}, MarkCase{10, 10, 2},
                                           MarkCase{10, 150, 10}, MarkCase{1, 100, 1},
                                           MarkCase{4, 25, 2}, MarkCase{10, 0, 2},
                                           MarkCase{10, -5, 2}, MarkCase{10, INT_MAX, 10},
                                           MarkCase{10, INT_MIN, 2}, MarkCase{0, 100, 0}));

TEST(TrendRangeMarks, ClearMarksLeavesTheCalculatedLines)
{
    CProject project;
    AddDailyValues(project, {1, 2, 3});
    project.Calculate();
    project.MarkTrendRange();
    // A mark set by hand on a calculated line shows whether ClearMarks touches that array.
    project.Calculated[0].Marked = true;
    project.ClearMarks();
    for (size_t i = 0; i < project.Values.GetCount(); ++i)
        EXPECT_FALSE(project.Values[i].Marked);
    EXPECT_TRUE(project.Calculated[0].Marked);
}

struct AddLineCase
{
    // Date text passed to AddLine, and the date it should produce.
    const char* text;
    wxDateTime date;
};

class AddLineDate : public ::testing::TestWithParam<AddLineCase>
{
};

TEST_P(AddLineDate, ReadsTheFixedFormOrFallsBackToToday)
{
    CProject project;
    project.AddLine("2019-01-01", 1);
    // After the first line, the new line is expected to carry Delta 1.0 whatever the third
    // argument is.
    project.AddLine(GetParam().text, 2.5, 99);
    ASSERT_EQ(2u, project.Values.GetCount());
    const CProjectLines& line = project.Values.Last();
    EXPECT_EQ(GetParam().date, line.Date) << GetParam().text;
    EXPECT_EQ(2.5, line.Value);
    EXPECT_EQ(1.0, line.Delta);
    EXPECT_FALSE(line.Inserted);
    // AddLine only stores the value; the calculated series stays empty until Calculate runs.
    EXPECT_EQ(0u, project.Calculated.GetCount());
}

// Year-month-day with one- or two-digit fields is read, and text after the day is ignored.
// Impossible dates such as 2019-02-29 or month 13, empty text and other formats all give today.
INSTANTIATE_TEST_SUITE_P(Model, AddLineDate,
                         ::testing::Values(AddLineCase{"2020-02-29", Ymd(2020, 2, 29)},
                                           AddLineCase{"2019-02-29", wxDateTime::Today()},
                                           AddLineCase{"2020-13-01", wxDateTime::Today()},
                                           AddLineCase{"2020-1-5", Ymd(2020, 1, 5)},
                                           AddLineCase{"0999-12-31", Ymd(999, 12, 31)},
                                           AddLineCase{"2020-03-01 10:30", Ymd(2020, 3, 1)},
                                           AddLineCase{"", wxDateTime::Today()},
                                           AddLineCase{"garbage", wxDateTime::Today()},
                                           AddLineCase{"01.03.2020", wxDateTime::Today()}));

TEST(RefreshResultView, AsksTheApplicationOnlyWhenOneIsThere)
{
    // Called before any RecordingHost exists, it must return without effect.
    CProject::RefreshResultView();
    RecordingHost host;
    CProject project;
    project.RefreshResultView();
    // Exactly one refresh is recorded, with no recent-file entry and no reload.
    EXPECT_EQ(1, host.refreshes);
    EXPECT_TRUE(host.recentFiles.empty());
    EXPECT_EQ(0, host.reloads);
}
}  // namespace
