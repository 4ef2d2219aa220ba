// The pie's centre, radius, slices, label boxes and texts.
#include <gtest/gtest.h>

#include <cmath>

#include "MeasureStub.h"
#include "PieChartGeometry.h"
#include "SeriesStub.h"

using namespace chartgeo;

namespace
{
// Plot area x 100 .. 2099, y 300 .. 1299, from which every worked number below follows: the centre
// is (100 + 2000/2, 300 + 1000/2) = (1100, 800) and the radius is half the shorter side, 1000/2 =
// 500.
const wxRect kPlot(100, 300, 2000, 1000);
// Colour every test expects on the last slice, whatever place it would have in the palette.
const wxColour kLast(200, 200, 100);

// Builds series 0 from values, labelled Q1, Q2 ... by SeriesStub, and lays it out with the default
// stub (10 pixels a character, 40 high) and a point as decimal sign.
PieShapes Pie(const std::vector<double>& values, const wxRect& plot = kPlot)
{
    SeriesStub stub;
    stub.Add(0, values);
    return ComputePie(plot, stub.series[0], MeasureStub{}, '.');
}

// Allows one pixel either way, since points on the arc and anchors come from rounded sines and
// cosines.
void ExpectNear(const wxPoint& expected, const wxPoint& actual)
{
    EXPECT_NEAR(expected.x, actual.x, 1) << "x of " << actual.x << "," << actual.y;
    EXPECT_NEAR(expected.y, actual.y, 1) << "y of " << actual.x << "," << actual.y;
}

TEST(PieChartGeometry, CircleOfTheWorkedExample)
{
    const PieShapes pie = Pie({10, 20, 30});
    EXPECT_EQ(wxPoint(1100, 800), pie.centre);
    EXPECT_EQ(500, pie.radius);
    EXPECT_EQ(wxRect(600, 300, 1000, 1000), pie.circle);
}

// One expected slice of the 10, 20, 30 pie: angles in radians, the two arc ends, the label anchor
// and the label's two lines.
struct SliceCase
{
    float start, end;
    wxColour colour;
    wxPoint arcStart, arcEnd;
    wxRealPoint anchor;
    const char* text;
};

class WorkedSlices : public ::testing::TestWithParam<int>
{
};

// Shares 10/60, 20/60 and 30/60 end at pi/3, pi and 2 pi. Arc points are the centre plus 500 x
// (sin a, cos a): pi/3 gives (1100 + 433, 800 + 250) = (1533, 1050). Anchors lie 600 from the
// centre at the middle angle: pi/6 gives (1100 + 300, 800 + 520) = (1400, 1320), and 3 pi/2 gives
// (500, 800).
const SliceCase kWorkedSlices[] = {
    {0.0f, 1.0472f, wxColour(255, 0, 160), wxPoint(1100, 1300), wxPoint(1533, 1050), wxRealPoint(1400, 1320),
     "Q1\n16.7%"},
    {1.0472f, 3.1416f, wxColour(0, 255, 0), wxPoint(1533, 1050), wxPoint(1100, 300), wxRealPoint(1620, 500),
     "Q2\n33.3%"},
    {3.1416f, 6.2832f, kLast, wxPoint(1100, 300), wxPoint(1100, 1300), wxRealPoint(500, 800), "Q3\n50.0%"},
};

TEST_P(WorkedSlices, SliceAndLabel)
{
    const SliceCase& c = kWorkedSlices[GetParam()];
    const PieShapes pie = Pie({10, 20, 30});
    // Both counts are asserted first because GetParam indexes slices and labels directly.
    ASSERT_EQ(3u, pie.slices.size());
    ASSERT_EQ(3u, pie.labels.size());
    const PieSlice& slice = pie.slices[GetParam()];
    EXPECT_NEAR(c.start, slice.startAngle, 1e-4);
    EXPECT_NEAR(c.end, slice.endAngle, 1e-4);
    EXPECT_EQ(c.colour, slice.colour);
    ExpectNear(c.arcStart, slice.arcStart);
    ExpectNear(c.arcEnd, slice.arcEnd);

    const PieLabel& label = pie.labels[GetParam()];
    EXPECT_NEAR(c.anchor.x, label.anchor.x, 1);
    EXPECT_NEAR(c.anchor.y, label.anchor.y, 1);
    EXPECT_EQ(c.colour, label.colour);
    EXPECT_EQ(c.text, label.text);
    // "Q1XX" (40) is narrower than "999.9 %" (70): the box takes the latter's size, two lines high.
    EXPECT_EQ(70, label.box.width);
    EXPECT_EQ(80, label.box.height);
    EXPECT_NEAR(c.anchor.x - 35, label.box.x, 1);   // its middle at the anchor
    EXPECT_NEAR(c.anchor.y, label.box.y, 1);        // its top at the anchor
}

INSTANTIATE_TEST_SUITE_P(Slices, WorkedSlices, ::testing::Values(0, 1, 2));

TEST(PieChartGeometry, FirstSliceStartsExactlyBelowTheCentre)
{
    const PieShapes pie = Pie({10, 20, 30});
    // Angle 0 is straight down: centre y 800 plus the radius 500.
    EXPECT_EQ(wxPoint(1100, 1300), pie.slices[0].arcStart);
    // The anchor y is 800 + 600 cos(pi/6) = 1319.6, with the box top at 1319; its x 1365 is the
    // anchor's 1400 less half the 70-pixel width.
    EXPECT_EQ(wxRect(1365, 1319, 70, 80), pie.labels[0].box);
}

TEST(PieChartGeometry, OnePointIsTheWholeCircle)
{
    // A single point runs from 0 to 2 pi, so its arc starts and ends on the same point, and as the
    // last slice it takes kLast rather than the first palette colour.
    const PieShapes pie = Pie({42});
    ASSERT_EQ(1u, pie.slices.size());
    EXPECT_EQ(kLast, pie.slices[0].colour);
    EXPECT_EQ(pie.slices[0].arcStart, pie.slices[0].arcEnd);
    EXPECT_NEAR(2 * M_PI, pie.slices[0].endAngle, 1e-5);
    EXPECT_EQ("Q1\n100.0%", pie.labels[0].text);
}

TEST(PieChartGeometry, PointOfNoughtGetsNoSliceAndKeepsItsColour)
{
    // Point 1, worth 0, is skipped: slices and labels hold points 0, 2 and 3 only, and the sum
    // stays 60.
    const PieShapes pie = Pie({10, 0, 30, 20});
    ASSERT_EQ(3u, pie.slices.size());
    ASSERT_EQ(3u, pie.labels.size());
    EXPECT_EQ(0u, pie.slices[0].point);
    EXPECT_EQ(2u, pie.slices[1].point);
    // The second slice, though built from point 2, takes the second palette colour.
    EXPECT_EQ(wxColour(0, 255, 0), pie.slices[1].colour);
    EXPECT_EQ(kLast, pie.slices[2].colour);
    EXPECT_EQ("Q3\n50.0%", pie.labels[1].text);
}

// A number of equal points and the colours expected on their slices and labels, in order.
struct PaletteCase
{
    int points;
    std::vector<wxColour> colours;
};

class PaletteTest : public ::testing::TestWithParam<PaletteCase>
{
};

TEST_P(PaletteTest, ColoursInTurnAndTheLastApart)
{
    const PaletteCase c = GetParam();
    const PieShapes pie = Pie(std::vector<double>(c.points, 1.0));
    ASSERT_EQ(c.colours.size(), pie.slices.size());
    for (size_t i = 0; i < c.colours.size(); ++i)
    {
        EXPECT_EQ(c.colours[i], pie.slices[i].colour) << "slice " << i;
        EXPECT_EQ(c.colours[i], pie.labels[i].colour) << "label " << i;
    }
}

// Eight palette colours in turn; the 9-point case uses all eight before kLast, while the 10-point
// case wraps back to the first for its ninth slice.
const wxColour kPalette[] = {wxColour(255, 0, 160), wxColour(0, 255, 0),   wxColour(160, 0, 255),
                             wxColour(255, 255, 0), wxColour(255, 0, 255), wxColour(160, 0, 0),
                             wxColour(0, 255, 255), wxColour(160, 160, 160)};

INSTANTIATE_TEST_SUITE_P(
    Palettes, PaletteTest,
    ::testing::Values(PaletteCase{9, {kPalette[0], kPalette[1], kPalette[2], kPalette[3], kPalette[4], kPalette[5],
                                      kPalette[6], kPalette[7], kLast}},
                      PaletteCase{10, {kPalette[0], kPalette[1], kPalette[2], kPalette[3], kPalette[4], kPalette[5],
                                       kPalette[6], kPalette[7], kPalette[0], kLast}}));

TEST(PieChartGeometry, WideLabelSizesItsBox)
{
    SeriesStub stub;
    stub.Add(0, {1, 1});
    stub.series[0][0].m_label = "Longer label";   // 12 + 2 characters: 140 wide
    const PieShapes pie = ComputePie(kPlot, stub.series[0], MeasureStub{}, '.');
    // 140 is wider than the 70 of "999.9 %", so here the label sets the box width; the height is
    // still two lines of 40.
    EXPECT_EQ(140, pie.labels[0].box.width);
    EXPECT_EQ(80, pie.labels[0].box.height);
    EXPECT_EQ(wxString("Longer label\n50.0%"), pie.labels[0].text);
}

TEST(PieChartGeometry, LabelNearTheTopStartsThreeXHeightsDown)
{
    // The middle slice of 1, 2, 1 points straight up: its anchor lies above the top.
    const PieShapes pie = Pie({1, 2, 1}, wxRect(0, 0, 1000, 400));
    ASSERT_EQ(3u, pie.labels.size());
    EXPECT_LT(pie.labels[1].anchor.y, 120);
    // The box top is held at 120, three times the stub's 40-pixel text height.
    EXPECT_EQ(120, pie.labels[1].box.y);
}

TEST(PieChartGeometry, LabelNearTheBottomStaysOnTheSurface)
{
    // The first of 1, 2, 1 points down and right: anchor at 800 + cos(pi/4) x 600 = 1224.
    SeriesStub stub;
    stub.Add(0, {1, 2, 1});
    // Without a bottom limit the box top sits on the anchor, 1224, and the box reaches 1304.
    const PieShapes cut = ComputePie(kPlot, stub.series[0], MeasureStub{}, '.');
    EXPECT_NEAR(1224, cut.labels[0].box.y, 1);
    // Given 1250 as the bottom, the 80-pixel box is moved up so that it ends at 1250.
    const PieShapes kept = ComputePie(kPlot, stub.series[0], MeasureStub{}, '.', 1250);
    EXPECT_EQ(1250 - 80, kept.labels[0].box.y);
    EXPECT_EQ(kept.labels[1].box, cut.labels[1].box);   // labels higher up stay where they were
}

TEST(PieChartGeometry, ValuesSummingToNoughtDrawCircleOnly)
{
    // A sum of zero, from zeros, from values that cancel, or from no values at all, leaves only
    // the circle.
    for (const std::vector<double>& values : {std::vector<double>{0, 0}, std::vector<double>{5, -5},
                                              std::vector<double>{}})
    {
        const PieShapes pie = Pie(values);
        EXPECT_EQ(wxRect(600, 300, 1000, 1000), pie.circle);
        EXPECT_TRUE(pie.slices.empty());
        EXPECT_TRUE(pie.labels.empty());
    }
}

TEST(PieChartGeometry, NegativeValueTurnsTheAngleBack)
{
    // The sum is 20, so -10 is a share of -50%, and its slice's end angle lies before its start.
    const PieShapes pie = Pie({30, -10});
    ASSERT_EQ(2u, pie.slices.size());
    EXPECT_LT(pie.slices[1].endAngle, pie.slices[1].startAngle);
    EXPECT_EQ("Q2\n-50.0%", pie.labels[1].text);
}

struct SignedShareCase
{
    wxUniChar sign;
    std::vector<const char*> texts;
};

// Prints the sign so that gtest names the failing parameter.
std::ostream& operator<<(std::ostream& out, const SignedShareCase& c)
{
    return out << "sign " << static_cast<char>(c.sign.GetValue());
}

class SignedShares : public ::testing::TestWithParam<SignedShareCase>
{
};

TEST_P(SignedShares, WrittenWithTheOwnersDecimalSign)
{
    const SignedShareCase& c = GetParam();
    SeriesStub stub;
    // The sum is 45: 10/45 = 22.2%, 20/45 = 44.4%, 30/45 = 66.7% and -15/45 = -33.3%; the two
    // cases differ only in the decimal sign.
    stub.Add(0, {10, 20, 30, -15});
    const PieShapes pie = ComputePie(kPlot, stub.series[0], MeasureStub{}, c.sign);
    ASSERT_EQ(c.texts.size(), pie.labels.size());
    for (size_t i = 0; i < c.texts.size(); ++i)
        EXPECT_EQ(wxString(c.texts[i]), pie.labels[i].text) << "label " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Signs, SignedShares,
    ::testing::Values(SignedShareCase{'.', {"Q1\n22.2%", "Q2\n44.4%", "Q3\n66.7%", "Q4\n-33.3%"}},
                      SignedShareCase{',', {"Q1\n22,2%", "Q2\n44,4%", "Q3\n66,7%", "Q4\n-33,3%"}}));

TEST(PieChartGeometry, PrintedPieIsThreeQuartersOfThePageHigh)
{
    // The height 2250 is three quarters of the 3000-pixel page height; the plot's origin is kept.
    EXPECT_EQ(wxRect(100, 300, 3701, 2250), PiePrintPlot(kPlot, 4000, 3000));
}
}
