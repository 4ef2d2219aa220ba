// The X labels' extents are measured once and measured again only when the
// labels, the font or the device context's scale or kind change.
#include <gtest/gtest.h>

#include <functional>

#include <wx/dcmemory.h>

#include "LabelExtentCache.h"
#include "MeasureStub.h"
#include "SeriesStub.h"

using namespace chartgeo;

namespace
{
// The fixture gives series 0 four points and series 1 two, so index 3 exists only in series 0. It
// also prepares a memory DC with the normal font and the LOMETRIC map mode. The font, the scale
// and the map mode are what the change cases alter to get a new key.
class LabelCache : public ::testing::Test
{
protected:
    LabelCache()
    {
        m_stub.Add(0, {1, 2, 3, 4}).Add(1, {5, 6});
        m_dc.SelectObject(m_bitmap);
        m_dc.SetFont(*wxNORMAL_FONT);
        m_dc.SetMapMode(wxMM_LOMETRIC);
    }

    // Uses the cache as a paint does and gives the widest label.
    int Paint()
    {
        // Use is given the label count, 4, and a key read from the DC as it is now, so any change
        // to the DC between two paints reaches the cache.
        m_cache.Use(m_stub.series, 4, TextMeasureKey::Of(m_dc));
        return m_cache.Widest(m_counting);
    }

    SeriesStub m_stub;
    wxBitmap m_bitmap{50, 50};
    wxMemoryDC m_dc;
    MeasureStub m_measure;
    unsigned m_calls = 0;
    // Every measurement passes through this wrapper, so m_calls counts how often the cache really
    // measured. m_measure gives 10 units per character unless a text is given a fixed size.
    TextMeasure m_counting = [this](const wxString& text) {
        ++m_calls;
        return m_measure(text);
    };
    CLabelExtentCache m_cache;
};

TEST_F(LabelCache, RepeatedPaintsMeasureEachLabelOnce)
{
    // The second paint measures nothing: still 4 calls. Extent(2) is answered from the cache
    // without a measurement.
    EXPECT_EQ(20, Paint());   // "Q1" .. "Q4", 10 units per character
    EXPECT_EQ(20, Paint());
    EXPECT_EQ(4u, m_calls);
    EXPECT_EQ(4ul, m_cache.Measured());
    EXPECT_EQ(wxSize(20, 40), m_cache.Extent(2, m_counting));
    EXPECT_EQ(4u, m_calls);
}

// The bound on the widest label: the widest sum of the label's characters,
// one unit wider each, with every character measured once and no label.
TEST_F(LabelCache, WidestBoundSumsTheCharactersOfALabel)
{
    // Only the characters are measured here: Q, 1, 2, 3 and 4, five calls. "Q22" gives (10 + 1) +
    // (14 + 1) + (14 + 1) = 41, which beats 22 for "Q1", "Q3" and "Q4".
    m_stub.series[0][1].m_label = "Q22";
    m_measure.fixed["2"] = wxSize(14, 40);
    m_measure.fixed["Q22"] = wxSize(20, 40);   // kerned far narrower than its characters
    m_cache.Use(m_stub.series, 4, TextMeasureKey::Of(m_dc));
    EXPECT_EQ(11 + 15 + 15, m_cache.WidestBound(m_counting));
    EXPECT_EQ(5u, m_calls) << "Q, 1, 2, 3 and 4";
    EXPECT_EQ(0ul, m_cache.Measured());
    EXPECT_EQ(41, m_cache.WidestBound(m_counting));
    EXPECT_EQ(5u, m_calls);
    // Widest measures the four whole labels here, which brings the count to 9.
    EXPECT_GE(m_cache.WidestBound(m_counting), m_cache.Widest(m_counting));

    // Measured again under another key.
    m_dc.SetUserScale(2, 2);
    // The new scale gives a new key, so the five characters are measured again: 9 + 5 = 14.
    m_cache.Use(m_stub.series, 4, TextMeasureKey::Of(m_dc));
    m_cache.WidestBound(m_counting);
    EXPECT_EQ(10u + 4, m_calls);
}

// The values change but the labels stay the same, so the second paint measures nothing.
TEST_F(LabelCache, RefillWithTheSameLabelsKeepsTheExtents)
{
    Paint();
    for (auto& series : m_stub.series)
        series.Clear();
    m_stub.Add(0, {9, 8, 7, 6}).Add(1, {5});
    Paint();
    EXPECT_EQ(4u, m_calls);
}

// name becomes the test's name. apply changes either the labels or the DC. widestAfter is the
// widest label expected from the next paint.
struct Change
{
    const char* name;
    std::function<void(SeriesStub&, wxMemoryDC&)> apply;
    int widestAfter;
};

class LabelCacheChange : public LabelCache, public ::testing::WithParamInterface<Change>
{
};

// The count is reset after the first paint, so exactly 4 calls afterwards means every label was
// measured again. Count 4 shows that no extent from the old key was kept beside the new ones.
TEST_P(LabelCacheChange, MeasuresAgain)
{
    Paint();
    m_calls = 0;
    GetParam().apply(m_stub, m_dc);
    EXPECT_EQ(GetParam().widestAfter, Paint());
    EXPECT_EQ(4u, m_calls);
    EXPECT_EQ(4u, m_cache.Count());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, LabelCacheChange,
    ::testing::Values(
        Change{"LabelChangedInPlace", [](SeriesStub& s, wxMemoryDC&) { s.series[0][1].m_label = "longer"; }, 60},
        Change{"LabelEmptiedFallsBackToTheNextSeries",
               [](SeriesStub& s, wxMemoryDC&) {
                   s.series[0][3].m_label = "";   // series 1 has no index 3: "X-val"
               },
               50},
        Change{"FontSize",
               [](SeriesStub&, wxMemoryDC& dc) {
                   // The size grows by only half a point, so even a fractional change of font size
                   // must change the key.
                   wxFont font(dc.GetFont());
                   font.SetFractionalPointSize(font.GetFractionalPointSize() + 0.5);
                   dc.SetFont(font);
               },
               20},
        Change{"FontFace",
               [](SeriesStub&, wxMemoryDC& dc) {
                   wxFont font(dc.GetFont());
                   font.MakeBold();
                   dc.SetFont(font);
               },
               20},
        Change{"Zoom", [](SeriesStub&, wxMemoryDC& dc) { dc.SetUserScale(1.1, 1.1); }, 20},
        Change{"MappingMode", [](SeriesStub&, wxMemoryDC& dc) { dc.SetMapMode(wxMM_TEXT); }, 20}),
    [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

TEST_F(LabelCache, AnotherKindOfDeviceContextMeasuresAgain)
{
    TextMeasureKey key = TextMeasureKey::Of(m_dc);
    m_cache.Use(m_stub.series, 4, key);
    m_cache.Widest(m_counting);
    // Clearing dcClass stands for another kind of DC without making one. The second Widest
    // measures all four labels again: 4 + 4 = 8.
    key.dcClass = nullptr;
    m_cache.Use(m_stub.series, 4, key);
    m_cache.Widest(m_counting);
    EXPECT_EQ(8u, m_calls);
}

// The two bitmaps differ in size, so the DC's size is not part of the key. A change of 0.01 in the
// y scale alone is enough to make the keys differ.
TEST(TextMeasureKey, EqualForTwoContextsOfOneKindAndScale)
{
    wxBitmap first(40, 40), second(80, 30);
    wxMemoryDC a(first), b(second);
    for (wxMemoryDC* dc : {&a, &b})
    {
        dc->SetFont(*wxSMALL_FONT);
        dc->SetMapMode(wxMM_LOMETRIC);
        dc->SetUserScale(0.9, 0.9);
    }
    EXPECT_EQ(TextMeasureKey::Of(a), TextMeasureKey::Of(b));
    b.SetUserScale(0.9, 0.91);
    EXPECT_NE(TextMeasureKey::Of(a), TextMeasureKey::Of(b));
}
}
