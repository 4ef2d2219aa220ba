// The canvas drawn into a bitmap, one chart type at a time: the pixels show
// the right colour where the geometry places a shape.
#include "ChartFixture.h"

#include <algorithm>

#include <wx/dcmemory.h>

#include "AxesGeometry.h"
#include "BarChartGeometry.h"
#include "LineChartGeometry.h"
#include "PieChartGeometry.h"

using namespace chartgeo;

namespace
{
// Pixel size of most renderings; the pie tests render at the control's size instead.
const wxSize kPicture(1200, 800);
// Series 0 has five points and series 1 seven, so counts per series and the total of 12 bars tell
// the series apart.
const std::vector<double> kValues = {120, 80, 150, 60, 90};
const std::vector<double> kTrend = {100, 105, 110, 115, 120, 125, 130};
// The colour Render clears the bitmap to, so an exact match means nothing was drawn there.
const wxColour kWhite(255, 255, 255);

// Integer halving in logical units: a rectangle at x 10 and width 5 gives x 12.
wxPoint Centre(const wxRect& rect)
{
    return wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2);
}

// The size check comes first, so std::equal reads b's data only when it holds the same 3 x width x
// height RGB bytes; alpha is not compared.
bool SamePixels(const wxImage& a, const wxImage& b)
{
    return a.GetSize() == b.GetSize() &&
           std::equal(a.GetData(), a.GetData() + 3 * a.GetWidth() * a.GetHeight(), b.GetData());
}

class CanvasRender : public ChartFixture
{
protected:
    IndexRange AllPoints() const { return IndexRange{0, m_chart->GetMaxX()}; }

    // The strip above the plot's right half, where the legend box stands.
    wxRect LegendStrip() const
    {
        // The strip runs from the plot's horizontal middle to its right edge and from the top down
        // to the plot: a plot at (200, 150) that is 800 wide gives (600, 0, 400, 150).
        const wxRect& plot = Canvas()->GetPlotRect();
        return wxRect(plot.x + plot.width / 2, 0, plot.width / 2, plot.y);
    }
};

TEST_F(CanvasRender, LineChartSquaresLinesAxesAndLegend)
{
    Fill(CHART_LINE, kValues, kTrend);
    const RenderedChart chart = Render(kPicture);
    Keep(chart, "line");
    // The geometry is computed separately from the same inputs, giving the places where each shape
    // should appear in the rendering.
    const LineChartShapes shapes = ComputeLineChart(Canvas()->GetPlotRect(), AllPoints(), m_chart->m_series,
                                                    m_chart->m_min, m_chart->m_max, 0.999, false);
    for (int s = 0; s < 2; ++s)
    {
        const LineSeriesShapes& series = shapes.series[s];
        // Series 0 must have 5 squares and series 1 must have 7, one for each point.
        ASSERT_EQ(s == 0 ? kValues.size() : kTrend.size(), series.squares.size());
        for (const wxRect& square : series.squares)
            EXPECT_TRUE(IsNear(chart.At(Centre(square)), m_chart->m_seriesOutlineColour[s]))
                << "series " << s << " square at " << square.x;
        // The second segment of each series is sampled at its midpoint, halfway between its two
        // ends.
        const Segment& line = series.lines[1];
        const wxPoint middle((line.from.x + line.to.x) / 2, (line.from.y + line.to.y) / 2);
        EXPECT_TRUE(IsNear(chart.At(middle), m_chart->m_seriesColour[s])) << "series " << s;
    }
    // The X axis, a grid line and the legend strokes.
    const wxRect& plot = Canvas()->GetPlotRect();
    const int bottom = plot.GetBottom();
    // A band 20 units tall around the plot's bottom edge must hold grid-coloured pixels within a
    // tolerance of 60.
    EXPECT_GT(chart.CountNear(wxRect(plot.x, bottom - 10, plot.width, 20), m_chart->m_gridColour, 60), 0);
    EXPECT_GT(chart.CountNear(LegendStrip(), m_chart->m_seriesColour[0], 10), 0);
    EXPECT_GT(chart.CountNear(LegendStrip(), m_chart->m_seriesColour[1], 10), 0);
    // Only two series are filled, so no legend stroke may be drawn in the third series colour.
    EXPECT_EQ(0, chart.CountNear(LegendStrip(), m_chart->m_seriesColour[2], 10));
}

TEST_F(CanvasRender, PercentLineChartWritesTextsBesideItsSquares)
{
    Fill(CHART_LINE_PERCENT, kValues, kTrend);
    // Index 2 exists in both series, which gives the two bands checked below.
    m_chart->MarkPoint(2, true);
    const RenderedChart chart = Render(kPicture);
    Keep(chart, "linepercent");
    const LineChartShapes shapes = ComputeLineChart(Canvas()->GetPlotRect(), AllPoints(), m_chart->m_series,
                                                    m_chart->m_min, m_chart->m_max, 0.999, true);
    ASSERT_EQ(kValues.size(), shapes.series[0].percentTexts.size());
    const PlacedText& text = shapes.series[0].percentTexts[1];
    // The text colour is looked for in a 150 x 60 area that starts 20 units right of the text's
    // position and 10 units below it.
    EXPECT_GT(chart.CountNear(wxRect(text.pos.x + 20, text.pos.y + 10, 150, 60),
                              m_chart->m_seriesOutlineColour[0], 50), 0);

    // The band of the marked index, in the plot's top band where nothing else is drawn.
    const std::vector<wxRect> bands = ComputeMarkBands(Canvas()->GetPlotRect(), AllPoints(), m_chart->m_series);
    ASSERT_EQ(2u, bands.size());   // marked in both series
    const wxRect& plot = Canvas()->GetPlotRect();
    // At 30 units inside the band's left edge the mark colour must be exact, and 30 units to the
    // left of that edge it must be the white background.
    EXPECT_EQ(m_chart->m_markColour, chart.At(wxPoint(bands[0].x + 30, plot.y + 30)));
    EXPECT_EQ(kWhite, chart.At(wxPoint(bands[0].x - 30, plot.y + 30)));
}

TEST_F(CanvasRender, BarChartFillsItsBars)
{
    Fill(CHART_BAR, kValues, kTrend);
    const RenderedChart chart = Render(kPicture);
    Keep(chart, "bar");
    const std::vector<BarShape> bars = ComputeBars(Canvas()->GetPlotRect(), AllPoints(), m_chart->m_series,
                                                   m_chart->m_min, m_chart->m_max, false);
    // There is one bar for each point of both series: 5 + 7 = 12.
    ASSERT_EQ(kValues.size() + kTrend.size(), bars.size());
    for (const BarShape& bar : bars)
    {
        EXPECT_EQ(m_chart->m_seriesColour[bar.series], chart.At(Centre(bar.front))) << "bar at " << bar.front.x;
        // Nothing above a flat bar.
        EXPECT_NE(m_chart->m_seriesColour[bar.series], chart.At(bar.front.GetPosition() + wxPoint(30, -15)));
    }
}

TEST_F(CanvasRender, Bar3DChartDrawsTopFaces)
{
    Fill(CHART_BAR_3D, kValues, kTrend);
    const RenderedChart chart = Render(kPicture);
    Keep(chart, "bar3d");
    const std::vector<BarShape> bars = ComputeBars(Canvas()->GetPlotRect(), AllPoints(), m_chart->m_series,
                                                   m_chart->m_min, m_chart->m_max, true);
    ASSERT_EQ(kValues.size() + kTrend.size(), bars.size());
    for (const BarShape& bar : bars)
    {
        // The top face is sampled at the midpoint of its corners 0 and 2.
        const wxPoint topFace((bar.topFace[0].x + bar.topFace[2].x) / 2, (bar.topFace[0].y + bar.topFace[2].y) / 2);
        EXPECT_EQ(m_chart->m_seriesColour[bar.series], chart.At(topFace)) << "bar at " << bar.front.x;
        EXPECT_EQ(m_chart->m_seriesColour[bar.series], chart.At(Centre(bar.front)));
    }
}

// Only the decimal sign differs between the renderings: any change shows that
// the pie's shares and the axis titles were written with the sign set.
TEST_F(CanvasRender, SharesAndTitlesShowTheDecimalSignSet)
{
    for (int type : {int(CHART_PIE), int(CHART_LINE)})
    {
        for (bool printing : {false, true})
        {
            SCOPED_TRACE(wxString::Format("type %d%s", type, printing ? ", printing" : ""));
            m_chart->SetDecimalSign('.');
            // The values have fractions, so both the shares and the axis titles carry a decimal
            // sign.
            Fill(type, {10.5, 20.25, 30});
            const wxImage point = Render(kPicture, printing).image;
            // A second rendering with the same sign must match pixel for pixel, so that any
            // difference after the switch comes from the sign alone.
            EXPECT_TRUE(SamePixels(point, Render(kPicture, printing).image)) << "renderings repeat exactly";
            m_chart->SetDecimalSign(',');
            // As Fill does after loading points, the chart is recalculated after the sign changes
            // and before the third rendering.
            m_chart->RecalcChart();
            EXPECT_FALSE(SamePixels(point, Render(kPicture, printing).image));
        }
    }
}

TEST_F(CanvasRender, PieChartSlicesInPaletteColours)
{
    Fill(CHART_PIE, {10, 20, 30, 15});
    m_chart->RecalcChart();
    const RenderedChart chart = Render(m_chart->GetSize());
    Keep(chart, "pie");
    const PieShapes pie = ComputePie(
        Canvas()->GetPlotRect(), m_chart->m_series[0], [](const wxString&) { return wxSize(10, 10); }, '.');
    ASSERT_EQ(4u, pie.slices.size());
    const wxColour expected[] = {wxColour(255, 0, 160), wxColour(0, 255, 0), wxColour(160, 0, 255),
                                 wxColour(200, 200, 100)};
    for (size_t i = 0; i < pie.slices.size(); ++i)
    {
        // The sample lies at half the radius along each slice's middle angle; x follows the sine
        // and y the cosine, so an angle of 0 gives the point at (centre.x, centre.y + radius / 2).
        const float middle = (pie.slices[i].startAngle + pie.slices[i].endAngle) / 2;
        const wxPoint inside(pie.centre.x + static_cast<int>(pie.radius / 2 * std::sin(middle)),
                             pie.centre.y + static_cast<int>(pie.radius / 2 * std::cos(middle)));
        EXPECT_EQ(expected[i], chart.At(inside)) << "slice " << i;
    }
}

TEST_F(CanvasRender, PieOfNoughtsDrawsTheCircleAndTitleOnly)
{
    Fill(CHART_PIE, {0, 0, 0});
    const RenderedChart chart = Render(m_chart->GetSize());
    const wxRect& plot = Canvas()->GetPlotRect();
    const wxPoint centre(plot.x + plot.width / 2, plot.y + plot.height / 2);
    // All the values are zero, so no slice is filled and the centre stays white.
    EXPECT_EQ(kWhite, chart.At(centre));
    // The circle's thin outline in the DC's default pen: anything clearly darker than white.
    EXPECT_GT(chart.CountNear(wxRect(centre.x - 20, plot.y - 10, 40, 30), wxColour(0, 0, 0), 230), 0);
    // The title must show in the font colour somewhere in the band above the plot.
    EXPECT_GT(chart.CountNear(wxRect(plot.x, 0, 1000, plot.y), m_chart->m_fontColour, 60), 0);
}

class UnknownChartType : public CanvasRender, public ::testing::WithParamInterface<int>
{
};

TEST_P(UnknownChartType, ShowsANoticeInsteadOfAChart)
{
    Fill(GetParam(), kValues);
    const RenderedChart chart = Render(kPicture);
    const wxColour notice(160, 160, 144);
    const int middleX = kPicture.x / 2, middleY = kPicture.y / 2;
    int noticePixels = 0;
    // The band is scanned in pixels, not logical units: 600 x 80 pixels around the bitmap's
    // centre, with each pixel matched within 10 of the notice colour.
    for (int y = middleY - 40; y < middleY + 40; ++y)
        for (int x = middleX - 300; x < middleX + 300; ++x)
            noticePixels += IsNear(wxColour(chart.image.GetRed(x, y), chart.image.GetGreen(x, y),
                                            chart.image.GetBlue(x, y)), notice, 10);
    EXPECT_GT(noticePixels, 50);
    // The huge rectangle is clipped to the picture, so no pixel anywhere may show the first series
    // colour.
    EXPECT_EQ(0, chart.CountNear(wxRect(0, 0, 100000, 100000), m_chart->m_seriesColour[0], 10));
}

// The test runs once with each of the chart types 5 and -1.
INSTANTIATE_TEST_SUITE_P(Types, UnknownChartType, ::testing::Values(5, -1));

TEST_F(CanvasRender, DisabledControlDrawsNothingOnScreenButPrints)
{
    Fill(CHART_BAR, kValues);
    m_chart->Disable();
    const RenderedChart screen = Render(kPicture);
    // With a tolerance of 0, all 1200 x 800 = 960000 pixels must be exactly white.
    EXPECT_EQ(kPicture.x * kPicture.y, screen.CountNear(wxRect(0, 0, 100000, 100000), kWhite, 0));
    const RenderedChart page = Render(kPicture, true);
    // The printed page must differ from white in at least one pixel.
    EXPECT_LT(page.CountNear(wxRect(0, 0, 100000, 100000), kWhite, 0), kPicture.x * kPicture.y);
}

TEST_F(CanvasRender, RangeBeyondThePointsDrawsNothing)
{
    Fill(CHART_LINE, kValues);
    // The plot rectangle is kept to check that the drawing call leaves the layout unchanged.
    const wxRect before = Canvas()->GetPlotRect();
    wxBitmap bitmap(kPicture);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        // Indexes 10 to 20 lie beyond the five points filled.
        Canvas()->DrawChart(&dc, false, 10, 20);
    }
    const wxImage image = bitmap.ConvertToImage();
    int drawn = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            drawn += image.GetRed(x, y) != 255 || image.GetGreen(x, y) != 255 || image.GetBlue(x, y) != 255;
    EXPECT_EQ(0, drawn);
    EXPECT_EQ(before, Canvas()->GetPlotRect());
}

TEST_F(CanvasRender, SurfaceWithoutAreaDrawsNothing)
{
    Fill(CHART_LINE, kValues);
    const wxRect before = Canvas()->GetPlotRect();
    for (bool printing : {false, true})
    {
        wxMemoryDC dc;   // no bitmap: a size of 0 x 0
        ASSERT_EQ(wxSize(0, 0), dc.GetSize());
        // The drawing gets the full index range, on a DC that has no surface.
        Canvas()->DrawChart(&dc, printing, 0, 65535);
        EXPECT_EQ(before, Canvas()->GetPlotRect());
    }
}

// Where the labels stand depends on the fonts installed: the case is found by
// measuring, growing the series until one label crosses the picture's right edge.
TEST_F(CanvasRender, LabelCutByTheRightEdgeIsStillDrawn)
{
    // The lengths tried are 20, 27, and so on up to 398, which makes 55 tries.
    for (size_t count = 20; count <= 400; count += 7)
    {
        std::vector<double> values(count);
        for (size_t i = 0; i < values.size(); ++i)
            values[i] = 10.0 + i % 7;
        Fill(CHART_LINE, values);
        const RenderedChart chart = Render(kPicture);

        // The labels as the axes painter places them, measured in its font.
        wxBitmap scratch(10, 10);
        wxMemoryDC dc(scratch);
        dc.SetMapMode(wxMM_LOMETRIC);
        // The user scale makes one LOMETRIC unit as many pixels as in the rendering: scaleX
        // divided by the pixels for 1000 units at scale 1, times 1000.
        dc.SetUserScale(chart.scaleX / dc.LogicalToDeviceXRel(1000) * 1000,
                        chart.scaleY / dc.LogicalToDeviceYRel(1000) * 1000);
        wxFont font(m_chart->m_labelFont);
        font.SetPointSize(font.GetPointSize() * ResolutionScale(dc.GetPPI().x, 0.035));
        dc.SetFont(font);
        const AxesShapes axes = ComputeAxes(
            Canvas()->GetPlotRect(), AllPoints(), chart.scaleX, m_chart->m_yTitles,
            [this](unsigned i) { return m_chart->GetLabelX(static_cast<int>(i)); },
            [&dc](const wxString& text) { return dc.GetTextExtent(text); });

        // The picture's right edge is 1200 pixels, converted to logical units.
        const int rightEdge = static_cast<int>(kPicture.x / chart.scaleX);
        const auto cut = std::find_if(axes.xLabels.begin(), axes.xLabels.end(), [&](const LabelBox& label) {
            // A label counts only if it starts at least 10 units left of the edge and ends past
            // it: with the edge at 3000, a label spanning 2950 to 3040 counts, and one starting at
            // 2995 does not.
            return label.rect.x < rightEdge - 10 && label.rect.GetRight() > rightEdge;
        });
        // If no label crosses the edge, the next, longer series is tried.
        if (cut == axes.xLabels.end())
            continue;
        // The text colour is looked for in the label's visible part, which runs from its left side
        // to the edge, starting 30 units above its top and 80 units tall.
        const wxRect inside(cut->rect.x, cut->rect.y - 30, rightEdge - cut->rect.x, 80);
        EXPECT_GT(chart.CountNear(inside, m_chart->m_fontColour, 80), 0) << count << " points";
        // The first length that gives a crossing label settles the test.
        return;
    }
    FAIL() << "no series length puts a label across the right edge";
}
}
