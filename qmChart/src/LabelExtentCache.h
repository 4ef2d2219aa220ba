#ifndef QMCHART_LABELEXTENTCACHE_H
#define QMCHART_LABELEXTENTCACHE_H

#include <optional>
#include <vector>

#include <wx/font.h>

#include "ChartGeometry.h"

class wxClassInfo;
class wxDC;

// What a text extent depends on besides the text: the font and the scale,
// resolution and kind of the device context it is measured on.
struct TextMeasureKey
{
    wxFont font;
    wxString fontDescription;
    double fontSize = 0;
    wxRealPoint userScale;
    wxRealPoint logicalScale;
    int mapMode = 0;
    wxSize ppi;
    double contentScale = 1;
    const wxClassInfo* dcClass = nullptr;

    // The key of dc with the font it has selected.
    static TextMeasureKey Of(const wxDC& dc);
    bool operator==(const TextMeasureKey& other) const;
    bool operator!=(const TextMeasureKey& other) const { return !(*this == other); }
};

// The X labels of a chart with their text extents, measured once and kept
// while the labels and the key they were measured under stay the same: a
// long chart would otherwise measure every label on every paint.
class CLabelExtentCache
{
public:
    // Takes the labels of the indices 0 .. count-1 and the key they are to be
    // measured under; forgets the extents when either differs from before.
    void Use(const chartgeo::SeriesSet& series, unsigned count, const TextMeasureKey& key);

    unsigned Count() const { return static_cast<unsigned>(m_labels.size()); }
    const wxString& Label(unsigned index) const { return m_labels[index]; }
    // The extent of a label, measured on first use.
    wxSize Extent(unsigned index, const chartgeo::TextMeasure& measure);
    // The width of the widest label (0 without labels).
    int Widest(const chartgeo::TextMeasure& measure);
    // At least the width of the widest label: the widest sum of the widths of
    // a label's characters, each measured alone and one unit wider for
    // rounding. Only the characters are measured, a few dozen where a long
    // chart has hundreds of thousands of labels.
    int WidestBound(const chartgeo::TextMeasure& measure);
    // How many labels were measured since the cache was made.
    unsigned long Measured() const { return m_measured; }

private:
    bool Holds(const chartgeo::SeriesSet& series, unsigned count) const;

    std::vector<wxString> m_labels;
    std::vector<wxSize> m_extents;   // width -1: not measured yet
    std::optional<TextMeasureKey> m_key;
    int m_widest = -1;               // -1: not known yet
    int m_widestBound = -1;          // -1: not known yet
    unsigned long m_measured = 0;
};

#endif
