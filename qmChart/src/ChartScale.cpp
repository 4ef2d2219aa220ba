/*
 * Turns the point values into the value axis: a caller starts from EmptyRange, passes each value
 * to Widen, then calls Finish, which may round the top through RoundTop; BuildTitles then labels
 * the finished range, and ClampZoom bounds the zoom on its own.
 */
#include "ChartScale.h"

#include <algorithm>

#include "MyChartCtrl.h"
#include "NumberText.h"

namespace chartscale
{
AxisRange EmptyRange()
{
    // The start values lie beyond the opposite end, so the first value strictly between -10000000
    // and 10000000 replaces both of them.
    return AxisRange{10000000.0, -10000000.0};
}

void Widen(AxisRange& range, double value)
{
    if (value < range.min)
        range.min = value;
    if (value > range.max)
        range.max = value;
}

static bool HasRoundedAxis(int chartType, bool formatted)
{
    // The pie and the one value past it have no value axis to round.
    const bool pieLike = static_cast<unsigned>(chartType) - CHART_PIE <= 1u;
    return formatted && !pieLike;
}

void Finish(AxisRange& range, int chartType, bool formatted)
{
    // All values equal, e.g. all 5: the axis becomes 0..5, and all 0 becomes 0..1.
    if (range.min == range.max)
    {
        range.min = 0.0;
        if (range.max == 0.0)
            range.max = 1.0;
    }
    if (!HasRoundedAxis(chartType, formatted))
        return;
    // With formatted output and no values at all, the start values arrive here and end as 0..1.2.
    if (range.min > 0.0)
        range.min = 0.0;
    if (range.max < 1.0)
    {
        range.max = 1.2;
        return;
    }
    range.max = RoundTop(range.max);
}

double RoundTop(double max)
{
    // Keep the two leading characters of the six-decimal text and zero every
    // later digit; the separator sorts below "0", so maxima below 10 match
    // no row and stay as they are.
    wxString text = wxString::FromCDouble(max, 6);
    wxString tail = text.Mid(2);
    for (wxChar digit = '1'; digit <= '9'; ++digit)
        tail.Replace(wxString(digit), "0");
    const wxString prefix = text.Left(2);

    static const struct
    {
        const char* low;
        const char* high;
        const char* next;
    } rows[] = {
        {"10", "19", "20"}, {"20", "29", "30"}, {"30", "39", "40"},
        {"40", "49", "50"}, {"50", "59", "60"}, {"60", "69", "70"},
        {"70", "79", "80"}, {"80", "89", "90"}, {"90", "99", "120"},
    };
    // The first row whose two-character range holds the prefix wins. For example, 47.2 prints as
    // "47.200000", which gives tail ".000000" and prefix "47", so the result is "50.000000", that
    // is 50.
    for (const auto& row : rows)
    {
        if (prefix.compare(row.low) >= 0 && prefix.compare(row.high) <= 0)
        {
            double rounded = max;
            (wxString(row.next) + tail).ToCDouble(&rounded);
            return rounded;
        }
    }
    return max;
}

void BuildTitles(double min, double max, const wxString& unit, wxUniChar decimalSign,
                 wxString titles[kTitleCount])
{
    // E.g. min 0 and max 2000 give step 200 and titles -200, 0, 200 up to 2000, filling all
    // kTitleCount entries.
    const double step = (max - min) / 10.0;
    const auto title = [&](double value) { return numbertext::Fixed(value, 2, decimalSign) + " " + unit; };
    titles[0] = title(min - step);
    for (int k = 0; k <= 10; ++k)
        titles[k + 1] = title(min + k * step);
}

double ClampZoom(double zoom)
{
    return std::min(kMaxZoom, std::max(kMinZoom, zoom));
}
}
