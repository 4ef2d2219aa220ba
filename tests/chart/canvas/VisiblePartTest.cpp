// What the painters leave out: indices whose shapes lie wholly beside the
// visible part of the device context, and nothing that meets it.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "AxesGeometry.h"
#include "BarChartGeometry.h"
#include "LineChartGeometry.h"
#include "MeasureStub.h"
#include "SeriesStub.h"

using namespace chartgeo;

namespace
{
struct VisibleCase
{
    int left, right;            // the span
    // How far each place is widened to the left and to the right before it is tested against the
    // span.
    int reachLeft, reachRight;
    // A half-open range, from inclusive and to exclusive.
    unsigned from, to;          // expected indices; an empty range starts at 0
};

// Places at 1100, 1200, ... 2000 for the indices 0 .. 9 (plot x 1000, cell 100).
class VisibleIndicesCases : public ::testing::TestWithParam<VisibleCase>
{
};

TEST_P(VisibleIndicesCases, KeepsTheIndicesWhosePlaceWithItsReachMeetsTheSpan)
{
    const VisibleCase c = GetParam();
    // A place p is kept when p - reachLeft <= right and p + reachRight >= left, both inclusive:
    // for 1101 .. 1199 with reachLeft 1, 1200 - 1 = 1199 meets the span and keeps index 1.
    const IndexRange visible = VisibleIndices(1000, 100, IndexRange{0, 10}, VisibleSpan{c.left, c.right},
                                              c.reachLeft, c.reachRight);
    EXPECT_EQ(c.from, visible.from);
    EXPECT_EQ(c.to, visible.to);
}

INSTANTIATE_TEST_SUITE_P(
    Spans, VisibleIndicesCases,
    ::testing::Values(VisibleCase{1100, 1100, 0, 0, 0, 1},         // exactly on the first place
                      VisibleCase{1101, 1199, 0, 0, 0, 0},         // between two places: none
                      VisibleCase{1101, 1199, 1, 0, 1, 2},         // the next place reaches back to 1199
                      VisibleCase{1101, 1199, 0, 1, 0, 1},         // the place before reaches to 1101
                      VisibleCase{1350, 1650, 0, 0, 3, 6},         // 1400, 1500, 1600
                      VisibleCase{1350, 1650, 60, 60, 2, 7},       // 1300 and 1700 reach in
                      VisibleCase{0, 900, 0, 0, 0, 0},             // left of the plot
                      VisibleCase{0, 900, 200, 0, 0, 1},           // 1100 reaches left to 900
                      VisibleCase{2001, 5000, 0, 0, 0, 0},         // right of the last place
                      VisibleCase{1999, 5000, 0, 0, 9, 10},
                      VisibleCase{-1000000, 1000000, 0, 0, 0, 10}));

TEST(VisibleIndices, CountsFromTheStartOfTheRange)
{
    // Index 5 is the first of the range and stands at 1100.
    const IndexRange visible = VisibleIndices(1000, 100, IndexRange{5, 15}, VisibleSpan{1250, 1450}, 0, 0);
    // The places inside 1250 .. 1450 are 1300 and 1400, indices 7 and 8; the exclusive end is 9.
    EXPECT_EQ(7u, visible.from);
    EXPECT_EQ(9u, visible.to);
}

TEST(VisibleIndices, CellOfNoWidthKeepsAllOrNone)
{
    // With a cell of 0 every place is at 1000, so all three fall in the span or none does.
    EXPECT_EQ(3u, VisibleIndices(1000, 0, IndexRange{0, 3}, VisibleSpan{900, 1100}, 0, 0).Count());
    EXPECT_EQ(0u, VisibleIndices(1000, 0, IndexRange{0, 3}, VisibleSpan{1200, 1300}, 0, 0).Count());
}

// What reaches the device context of a long chart: a span 10,000,000 ..
// 10,003,000 has a near margin of its width, 3000, so 9,997,000 ..
// 10,006,000 is near.
struct NearCase
{
    // The input line, whether NearPart is expected to return one, and the part expected when it
    // does.
    Segment segment;
    bool kept;
    Segment part;
};

class NearSegments : public ::testing::TestWithParam<NearCase>
{
};

TEST_P(NearSegments, CutsLongHorizontalLinesToTheNearPartOnWholeDashPeriods)
{
    const NearCase c = GetParam();
    const VisibleSpan span{10000000, 10003000};
    // 2100 is the dash period: a cut start moves only by whole multiples of it, as in 270 + 4760 x
    // 2100 = 9,996,270, while a cut end lands on the near edge itself.
    const std::optional<Segment> part = NearPart(c.segment, span, 2100);
    ASSERT_EQ(c.kept, part.has_value());
    if (!part)
        return;
    EXPECT_EQ(c.part.from, part->from);
    EXPECT_EQ(c.part.to, part->to);
}

INSTANTIATE_TEST_SUITE_P(
    Spans, NearSegments,
    ::testing::Values(
        // A grid line over the whole chart: its start moves by whole periods of 2100 to
        // 9,996,270 (the last start at or left of 9,997,000), its end to 10,006,000.
        NearCase{{wxPoint(270, 500), wxPoint(30000000, 500)}, true, {wxPoint(9996270, 500), wxPoint(10006000, 500)}},
        // Inside the near part: unchanged.
        NearCase{{wxPoint(9998000, 7), wxPoint(10005000, 7)}, true, {wxPoint(9998000, 7), wxPoint(10005000, 7)}},
        // Wholly beside it: left out.
        NearCase{{wxPoint(300, 500), wxPoint(9996999, 500)}, false, {}},
        // Ending exactly at the near part's left edge: kept, its start moved to 9,996,300.
        NearCase{{wxPoint(300, 500), wxPoint(9997000, 500)}, true, {wxPoint(9996300, 500), wxPoint(9997000, 500)}},
        NearCase{{wxPoint(9997000, 10), wxPoint(9997000, 900)}, true, {wxPoint(9997000, 10), wxPoint(9997000, 900)}},
        NearCase{{wxPoint(9996999, 10), wxPoint(9996999, 900)}, false, {}},
        NearCase{{wxPoint(10006001, 500), wxPoint(30000000, 500)}, false, {}},
        // A slanting or vertical line is kept whole when near, left out when not.
        NearCase{{wxPoint(9996000, 10), wxPoint(9998000, 900)}, true, {wxPoint(9996000, 10), wxPoint(9998000, 900)}},
        NearCase{{wxPoint(300, 10), wxPoint(300, 900)}, false, {}}));

TEST(NearPart, RectanglesAreCutAndLeftOutLikeLines)
{
    const VisibleSpan span{10000000, 10003000};
    // Cut to 9,997,000 .. 10,006,000 with both ends included, hence the width 9001; rectangles
    // take no period, so the left edge lands exactly on the near edge.
    EXPECT_EQ(wxRect(9997000, 4, 9001, 8), *NearPart(wxRect(0, 4, 30000000, 8), span));
    EXPECT_EQ(wxRect(10001000, 4, 20, 20), *NearPart(wxRect(10001000, 4, 20, 20), span));
    // Lies wholly left of 9,997,000.
    EXPECT_FALSE(NearPart(wxRect(9000000, 4, 20, 20), span));
    // Its right edge on the near part's left edge, and one short of it.
    EXPECT_EQ(wxRect(9997000, 4, 1, 8), *NearPart(wxRect(9000000, 4, 997001, 8), span));
    EXPECT_FALSE(NearPart(wxRect(9000000, 4, 997000, 8), span));
}

TEST(NearPart, AnUnboundedSpanKeepsEverythingAsItIs)
{
    const Segment line{wxPoint(-5, 3), wxPoint(400000000, 3)};
    // A default VisibleSpan leaves the line's far end where it was.
    EXPECT_EQ(line.to, NearPart(line, VisibleSpan(), 2100)->to);
    EXPECT_EQ(wxRect(-5, 0, 400000000, 9), *NearPart(wxRect(-5, 0, 400000000, 9), VisibleSpan()));
}

TEST(NearPart, ANarrowSpanStillReachesItsLeastMargin)
{
    const VisibleSpan strip{5000, 5010};
    // A width of 10 gives a margin below kMinNearMargin, so the least margin applies.
    EXPECT_EQ(kMinNearMargin, strip.NearMargin());
    // Near counts both edges of the near part as inside.
    EXPECT_TRUE(strip.Near(5010 + kMinNearMargin, 9000));
    EXPECT_FALSE(strip.Near(5011 + kMinNearMargin, 9000));
    EXPECT_TRUE(strip.Near(0, 5000 - kMinNearMargin));
    EXPECT_FALSE(strip.Near(0, 4999 - kMinNearMargin));
}

TEST(XLabelOf, FirstNonEmptyLabelOfTheThreeSeriesElseXVal)
{
    SeriesStub stub;
    // Series 0 has 2 points, series 1 has 3 and series 2 has 4, so index 3 exists only in series 2
    // and index 4 in none.
    stub.Add(0, {1, 2}).Add(1, {1, 2, 3}).Add(2, {1, 2, 3, 4});
    stub.series[0][1].m_label = "";
    stub.series[1][1].m_label = "";
    stub.series[2][3].m_label = "";
    EXPECT_EQ("Q1", XLabelOf(stub.series, 0));
    EXPECT_EQ("Q2", XLabelOf(stub.series, 1));   // series 2's
    EXPECT_EQ("Q3", XLabelOf(stub.series, 2));   // series 1's
    EXPECT_EQ("X-val", XLabelOf(stub.series, 3));
    EXPECT_EQ("X-val", XLabelOf(stub.series, 4));
}

// A long chart: 200 points, cells of 100 units from x 300.
class LongChart : public ::testing::Test
{
protected:
    LongChart()
    {
        std::vector<double> values, trend;
        for (int i = 0; i < 200; ++i)
        {
            // Values run through 10 .. 59 in steps of 37 modulo 50, so that neighbours differ; the
            // trend rises 0.2 a point.
            values.push_back(10 + (i * 37) % 50);
            trend.push_back(10 + i * 0.2);
        }
        // Marks point 50 of series 0 and point 120 of series 1, giving the two mark bands.
        m_stub.Add(0, values).Add(1, trend).Mark(0, 50).Mark(1, 120);
        for (int k = 0; k < 12; ++k)
            m_titles[k] = wxString::Format("T%d", k);
    }

    static bool HasSameRect(const std::vector<wxRect>& rects, const wxRect& rect)
    {
        return std::find(rects.begin(), rects.end(), rect) != rects.end();
    }

    // Runs from x 300 to 20400.
    const wxRect m_plot{300, 400, 20101, 1200};
    const IndexRange m_range{0, 200};
    SeriesStub m_stub;
    wxString m_titles[12];
    MeasureStub m_measure;
};

// Spans in the middle, at the plot's left edge, running past the last cell, wholly left of the
// plot, and one pixel wide.
const VisibleSpan kSpans[] = {{5000, 6000}, {300, 1234}, {20150, 30000}, {-500, 250}, {7777, 7778}};

TEST_F(LongChart, LineChartKeepsEveryLineAndSquareThatMeetsTheSpan)
{
    // The chart computed without a span is the reference for each partial one.
    const LineChartShapes all = ComputeLineChart(m_plot, m_range, m_stub.series, 0, 100, 1, false);
    for (const VisibleSpan& span : kSpans)
    {
        SCOPED_TRACE(span.left);
        const LineChartShapes part = ComputeLineChart(m_plot, m_range, m_stub.series, 0, 100, 1, false, span);
        const int pen = all.penWidth;
        for (int s = 0; s < 3; ++s)
        {
            size_t meeting = 0;
            for (const wxRect& square : all.series[s].squares)
            {
                // Each square is widened by the pen width on both sides before it is tested
                // against the span.
                if (span.Meets(square.x - pen, square.GetRight() + pen))
                {
                    ++meeting;
                    EXPECT_TRUE(HasSameRect(part.series[s].squares, square)) << square.x;
                }
            }
            for (const Segment& line : all.series[s].lines)
            {
                const bool found = std::any_of(part.series[s].lines.begin(), part.series[s].lines.end(),
                                               [&](const Segment& kept) { return kept.from == line.from && kept.to == line.to; });
                // Lines meeting the widened span must be kept with both ends unchanged; lines
                // elsewhere are not checked either way.
                if (span.Meets(line.from.x - pen, line.to.x + pen))
                {
                    EXPECT_TRUE(found) << line.from.x;
                }
            }
            // Nothing may appear that the full chart lacks.
            for (const wxRect& square : part.series[s].squares)
                EXPECT_TRUE(HasSameRect(all.series[s].squares, square));
            // Only what lies near the span is kept.
            EXPECT_LE(part.series[s].squares.size(), meeting + 4);
        }
    }
}

TEST_F(LongChart, PercentTextsKeepEveryPoint)
{
    // With the seventh argument true, the span leaves out nothing from series 0.
    const LineChartShapes part =
        ComputeLineChart(m_plot, m_range, m_stub.series, 0, 100, 1, true, VisibleSpan{5000, 6000});
    EXPECT_EQ(200u, part.series[0].percentTexts.size());
    EXPECT_EQ(200u, part.series[0].squares.size());
}

TEST_F(LongChart, BarsThatMeetTheSpanAreKept)
{
    for (bool depth : {false, true})
    {
        const std::vector<BarShape> all = ComputeBars(m_plot, m_range, m_stub.series, 0, 100, depth);
        for (const VisibleSpan& span : kSpans)
        {
            SCOPED_TRACE(span.left);
            const std::vector<BarShape> part = ComputeBars(m_plot, m_range, m_stub.series, 0, 100, depth, span);
            std::vector<wxRect> kept;
            for (const BarShape& bar : part)
                kept.push_back(bar.front);
            size_t meeting = 0;
            for (const BarShape& bar : all)
            {
                // With depth the bar reaches to its side face, else to the front's right edge; one
                // pixel of slack is added each side.
                const int right = bar.hasDepth ? bar.sideFace[1].x : bar.front.GetRight();
                if (span.Meets(bar.front.x - 1, right + 1))
                {
                    ++meeting;
                    EXPECT_TRUE(HasSameRect(kept, bar.front)) << bar.front.x;
                }
            }
            // Every bar meeting the span is kept, with at most 12 more kept because they lie near
            // it.
            EXPECT_GE(part.size(), meeting);
            EXPECT_LE(part.size(), meeting + 12);
        }
    }
}

TEST_F(LongChart, MarkBandsThatMeetTheSpanAreKept)
{
    const std::vector<wxRect> all = ComputeMarkBands(m_plot, m_range, m_stub.series);
    // One band for each marked point.
    ASSERT_EQ(2u, all.size());
    for (const VisibleSpan& span : kSpans)
    {
        SCOPED_TRACE(span.left);
        const std::vector<wxRect> part = ComputeMarkBands(m_plot, m_range, m_stub.series, span);
        for (const wxRect& band : all)
            EXPECT_EQ(span.Meets(band.x, band.GetRight()), HasSameRect(part, band)) << band.x;
    }
}

TEST_F(LongChart, AxesMeasureAndKeepOnlyTheLabelsNearTheSpan)
{
    const auto labelOf = [](unsigned i) { return wxString::Format("Label %u", i); };
    const AxesShapes all = ComputeAxes(m_plot, m_range, 1, m_titles, labelOf, m_measure);
    for (const VisibleSpan& span : kSpans)
    {
        SCOPED_TRACE(span.left);
        unsigned measured = 0;
        // Built from the text function, a measure function that counts its calls, and the widest
        // label's width, 90 for nine characters.
        const XLabels labels{labelOf,
                             [&](unsigned i) {
                                 ++measured;
                                 return m_measure(labelOf(i));
                             },
                             m_measure("Label 199").x};
        const AxesShapes part = ComputeAxes(m_plot, m_range, 1, m_titles, labels, m_measure, span);
        size_t meeting = 0;
        for (const LabelBox& label : all.xLabels)
        {
            const bool kept = std::any_of(part.xLabels.begin(), part.xLabels.end(), [&](const LabelBox& box) {
                return box.text == label.text && box.rect == label.rect;
            });
            // A label must be kept, with the same text and box, exactly when its box widened by
            // kDrawSlack meets the span.
            EXPECT_EQ(span.Meets(label.rect.x - kDrawSlack, label.rect.GetRight() + kDrawSlack), kept) << label.text;
            meeting += kept;
        }
        EXPECT_EQ(meeting, part.xLabels.size());
        EXPECT_LE(measured, meeting + 4);   // the rest was never measured
        for (const Segment& tick : all.ticks)
        {
            const bool kept = std::any_of(part.ticks.begin(), part.ticks.end(),
                                          [&](const Segment& t) { return t.from == tick.from; });
            // Ticks meeting the span widened by the pen width must be kept; others are not
            // checked.
            if (span.Meets(tick.from.x - all.penWidth, tick.from.x + all.penWidth))
            {
                EXPECT_TRUE(kept) << tick.from.x;
            }
        }
        // Grid and titles do not depend on the span.
        EXPECT_EQ(12u, part.gridLines.size());
        EXPECT_EQ(12u, part.valueTitles.size());
    }
}
}
