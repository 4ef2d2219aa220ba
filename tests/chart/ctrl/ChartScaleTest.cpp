// Value-axis range, rounding and titles of the chart control.
#include <gtest/gtest.h>

#include <vector>

#include "ChartScale.h"
#include "MyChartCtrl.h"

using chartscale::AxisRange;

namespace
{
// Builds a range the way the control does: EmptyRange, then Widen with each value in order, then
// Finish. With no values, Finish gets the untouched empty range, which the last worked case
// expects to come out raw as 10000000..-10000000.
AxisRange ScaleOf(const std::vector<double>& values, int chartType, bool formatted)
{
    AxisRange range = chartscale::EmptyRange();
    for (double value : values)
        chartscale::Widen(range, value);
    chartscale::Finish(range, chartType, formatted);
    return range;
}

// One worked example: the input values, the ends expected with formatting on, and the ends
// expected with it off.
struct ScaleCase
{
    std::vector<double> values;
    double formattedMin;
    double formattedMax;
    double rawMin;
    double rawMax;
};

// Lets a failing parameterised case print its input values instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const ScaleCase& c)
{
    out << "values";
    for (double v : c.values)
        out << ' ' << v;
    return out;
}

class AxisScaling : public ::testing::TestWithParam<ScaleCase>
{
};

// The same expectations must hold for each of the four line and bar types, so a type that scaled
// differently would fail with its number in the message.
TEST_P(AxisScaling, LineAndBarChartsRoundOnlyWhenFormatted)
{
    const ScaleCase& c = GetParam();
    for (int type : {CHART_LINE, CHART_LINE_PERCENT, CHART_BAR, CHART_BAR_3D})
    {
        const AxisRange formatted = ScaleOf(c.values, type, true);
        EXPECT_DOUBLE_EQ(c.formattedMin, formatted.min) << "type " << type;
        EXPECT_DOUBLE_EQ(c.formattedMax, formatted.max) << "type " << type;
        const AxisRange raw = ScaleOf(c.values, type, false);
        EXPECT_DOUBLE_EQ(c.rawMin, raw.min) << "type " << type;
        EXPECT_DOUBLE_EQ(c.rawMax, raw.max) << "type " << type;
    }
}

// Pie and the literal type 5 must return the raw ends whether or not formatting is requested.
TEST_P(AxisScaling, PieAndTypeFiveNeverRound)
{
    const ScaleCase& c = GetParam();
    for (int type : {int(CHART_PIE), 5})
    {
        for (bool formatted : {true, false})
        {
            const AxisRange range = ScaleOf(c.values, type, formatted);
            EXPECT_DOUBLE_EQ(c.rawMin, range.min) << "type " << type;
            EXPECT_DOUBLE_EQ(c.rawMax, range.max) << "type " << type;
        }
    }
}

// Traces: {3, 1234.5} formatted drops the minimum to 0 and raises the top to 2000, while raw keeps
// 3..1234.5. {-37.2, 95.3} keeps the negative minimum and tops at 120. The lone value {10} gives
// 0..10 raw and 0..20 formatted.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, AxisScaling,
    ::testing::Values(ScaleCase{{3, 1234.5}, 0, 2000, 3, 1234.5},
                      ScaleCase{{-37.2, 95.3}, -37.2, 120, -37.2, 95.3},
                      ScaleCase{{0.2, 0.8}, 0, 1.2, 0.2, 0.8},
                      ScaleCase{{2.5, 7.3}, 0, 7.3, 2.5, 7.3},
                      ScaleCase{{10}, 0, 20, 0, 10},
                      ScaleCase{{20}, 0, 30, 0, 20},
                      ScaleCase{{250}, 0, 300, 0, 250},
                      ScaleCase{{150, 950}, 0, 1200, 150, 950},
                      ScaleCase{{99.99}, 0, 120, 0, 99.99},
                      ScaleCase{{123456789}, 0, 200000000, 10000000, 123456789},
                      ScaleCase{{5, 5, 5}, 0, 5, 0, 5},
                      ScaleCase{{0, 0}, 0, 1, 0, 1},
                      ScaleCase{{-50, -10}, -50, 1.2, -50, -10},
                      ScaleCase{{-3, -3}, 0, 1.2, 0, -3},
                      ScaleCase{{4200}, 0, 5000, 0, 4200},
                      ScaleCase{{}, 0, 1.2, 10000000, -10000000}));

// Pairs of maximum and rounded top: 7.3 and 9.99 stay as they are, but 9.9999999 and 10 both reach
// 20, 19.5 gives 20 and 95.3 gives 120.
TEST(AxisRounding, TopsFollowTheLeadingDigit)
{
    const struct
    {
        double max;
        double top;
    } cases[] = {
        {1.0, 1.0},        {7.3, 7.3},         {9.99, 9.99},    {9.9999999, 20},
        {10, 20},          {19.9999999, 30},   {19.5, 20},      {95.3, 120},
        {950, 1200},       {1234.5, 2000},     {8999, 9000},    {50000.01, 60000},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(c.top, chartscale::RoundTop(c.max)) << "max " << c.max;
}

// 0.999 is lifted to 1.2, yet a maximum of exactly 1.0 is kept.
TEST(AxisRounding, MaximumJustBelowOneBecomesOnePointTwo)
{
    EXPECT_DOUBLE_EQ(1.2, ScaleOf({0.999}, CHART_LINE, true).max);
    EXPECT_DOUBLE_EQ(1.0, ScaleOf({0.5, 1.0}, CHART_LINE, true).max);
}

// Runs degenerate inputs (empty, a single zero, equal pairs and extremes) through every type from
// -1 to 6, including numbers outside the named ones, with both flags. It checks that the two ends
// never coincide.
TEST(AxisRounding, FormattedEndsAlwaysDiffer)
{
    for (const std::vector<double>& values :
         std::vector<std::vector<double>>{{}, {0}, {-1e9}, {1e9}, {-3, -3}, {7, 7}})
    {
        for (int type = -1; type <= 6; ++type)
        {
            for (bool formatted : {true, false})
            {
                const AxisRange range = ScaleOf(values, type, formatted);
                EXPECT_NE(range.min, range.max) << "type " << type;
            }
        }
    }
}

struct TitlesCase
{
    double min;
    double max;
    const char* unit;
    std::vector<const char*> titles;
};

TEST(AxisTitles, TwelveStepsFromOneBelowTheMinimum)
{
    const TitlesCase cases[] = {
        {0, 100, "",
         {"-10.00 ", "0.00 ", "10.00 ", "20.00 ", "30.00 ", "40.00 ", "50.00 ", "60.00 ",
          "70.00 ", "80.00 ", "90.00 ", "100.00 "}},
        {2.5, 7.5, "kg",
         {"2.00 kg", "2.50 kg", "3.00 kg", "3.50 kg", "4.00 kg", "4.50 kg", "5.00 kg", "5.50 kg",
          "6.00 kg", "6.50 kg", "7.00 kg", "7.50 kg"}},
        {-50, -10, "EUR",
         {"-54.00 EUR", "-50.00 EUR", "-46.00 EUR", "-42.00 EUR", "-38.00 EUR", "-34.00 EUR",
          "-30.00 EUR", "-26.00 EUR", "-22.00 EUR", "-18.00 EUR", "-14.00 EUR", "-10.00 EUR"}},
        {10000000, -10000000, "",
         {"12000000.00 ", "10000000.00 ", "8000000.00 ", "6000000.00 ", "4000000.00 ",
          "2000000.00 ", "0.00 ", "-2000000.00 ", "-4000000.00 ", "-6000000.00 ",
          "-8000000.00 ", "-10000000.00 "}},
    };
    for (const TitlesCase& c : cases)
    {
        wxString titles[chartscale::kTitleCount];
        chartscale::BuildTitles(c.min, c.max, c.unit, '.', titles);
        // Stops this case before indexing the expected list if it does not hold exactly
        // kTitleCount entries.
        ASSERT_EQ(size_t(chartscale::kTitleCount), c.titles.size());
        for (int k = 0; k < chartscale::kTitleCount; ++k)
            EXPECT_EQ(wxString(c.titles[k]), titles[k]) << "range " << c.min << ".." << c.max << " entry " << k;
    }
}

struct SignedTitlesCase
{
    wxUniChar sign;
    const char* below;     // entry 0, one step under the minimum
    const char* minimum;   // entry 1
    const char* middle;    // entry 6
    const char* maximum;   // entry 11
};

// Shows the decimal sign as a plain character in failure messages.
std::ostream& operator<<(std::ostream& out, const SignedTitlesCase& c)
{
    return out << "sign " << static_cast<char>(c.sign.GetValue());
}

class SignedTitles : public ::testing::TestWithParam<SignedTitlesCase>
{
};

// The owner's sign alone decides, whatever locale the C runtime runs in.
TEST_P(SignedTitles, TakeTheOwnersDecimalSign)
{
    const SignedTitlesCase& c = GetParam();
    wxString titles[chartscale::kTitleCount];
    // -12.5..1234.5 gives a step of 124.7, so entry 0 is -137.2 and entry 6 is -12.5 + 5 × 124.7 =
    // 611.
    chartscale::BuildTitles(-12.5, 1234.5, "kg", c.sign, titles);
    EXPECT_EQ(wxString(c.below), titles[0]);
    EXPECT_EQ(wxString(c.minimum), titles[1]);
    EXPECT_EQ(wxString(c.middle), titles[6]);
    EXPECT_EQ(wxString(c.maximum), titles[11]);
}

INSTANTIATE_TEST_SUITE_P(
    Signs, SignedTitles,
    ::testing::Values(SignedTitlesCase{'.', "-137.20 kg", "-12.50 kg", "611.00 kg", "1234.50 kg"},
                      SignedTitlesCase{',', "-137,20 kg", "-12,50 kg", "611,00 kg", "1234,50 kg"}));

// 0.37 passes unchanged, zero and negative factors go to kMinZoom and huge ones to kMaxZoom. The
// last two checks require that, from 0.37, one zoom-out by 0.9 and two zoom-ins by 1.1 still stay
// inside the bounds.
TEST(ZoomBounds, FactorsStayWithinTheUsableRange)
{
    EXPECT_DOUBLE_EQ(0.37, chartscale::ClampZoom(0.37));
    EXPECT_DOUBLE_EQ(chartscale::kMinZoom, chartscale::ClampZoom(0.0));
    EXPECT_DOUBLE_EQ(chartscale::kMinZoom, chartscale::ClampZoom(-1.0));
    EXPECT_DOUBLE_EQ(chartscale::kMaxZoom, chartscale::ClampZoom(1e9));
    EXPECT_LT(chartscale::kMinZoom, 0.37 * 0.9);
    EXPECT_GT(chartscale::kMaxZoom, 0.37 * 1.1 * 1.1);
}
}
