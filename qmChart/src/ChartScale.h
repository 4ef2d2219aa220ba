// Value-axis arithmetic of the chart control, free of any window: the range
// of the axis from the point values, its rounding, its titles and the
// bounds of the screen zoom.
#ifndef QMCHART_CHARTSCALE_H
#define QMCHART_CHARTSCALE_H

#include <wx/string.h>

namespace chartscale
{
const int kTitleCount = 12;

struct AxisRange
{
    double min;
    double max;
};

// Start values of the scan: every real value narrows them.
AxisRange EmptyRange();
void Widen(AxisRange& range, double value);

// Gives equal ends room, rounds the axis of charts that have one while
// formatted output is on. The ends differ afterwards.
void Finish(AxisRange& range, int chartType, bool formatted);

// The rounded top of a maximum of 1 or more: the next step of its leading
// digit (1234.5 -> 2000, 95.3 -> 120); maxima below 10 stay.
double RoundTop(double max);

// The twelve value-axis titles: one step below the minimum, then the
// minimum up to the maximum in ten steps; two decimals, a space, the unit.
void BuildTitles(double min, double max, const wxString& unit, wxUniChar decimalSign,
                 wxString titles[kTitleCount]);

const double kDefaultZoom = 0.37;
const double kMinZoom = 0.15;
const double kMaxZoom = 1.5;

// A zoom factor kept where pen widths and the user scale stay usable.
double ClampZoom(double zoom);
}

#endif
