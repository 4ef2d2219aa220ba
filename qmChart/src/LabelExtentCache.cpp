/*
 * Caches the widths of a chart's X labels. TextMeasureKey::Of captures what of a device context
 * changes a measurement. Use compares labels and key with its last call and resets the widths when
 * either differs. Extent, Widest and WidestBound then fill the cache lazily through the caller's
 * measure function. Use must come first, since the others index only the labels it took.
 */
#include "LabelExtentCache.h"

#include <algorithm>
#include <unordered_map>

#include <wx/dc.h>

TextMeasureKey TextMeasureKey::Of(const wxDC& dc)
{
    TextMeasureKey key;
    key.font = dc.GetFont();
    // wxFont's own comparison rounds the point size.
    key.fontDescription = key.font.IsOk() ? key.font.GetNativeFontInfoDesc() : wxString();
    key.fontSize = key.font.IsOk() ? key.font.GetFractionalPointSize() : 0;
    dc.GetUserScale(&key.userScale.x, &key.userScale.y);
    dc.GetLogicalScale(&key.logicalScale.x, &key.logicalScale.y);
    key.mapMode = dc.GetMapMode();
    key.ppi = dc.GetPPI();
    key.contentScale = dc.GetContentScaleFactor();
    // Keeps keys of different kinds of device context apart even when their scales match.
    key.dcClass = dc.GetImpl() ? dc.GetImpl()->GetClassInfo() : nullptr;
    return key;
}

bool TextMeasureKey::operator==(const TextMeasureKey& other) const
{
    return font == other.font && fontDescription == other.fontDescription && fontSize == other.fontSize &&
           userScale == other.userScale && logicalScale == other.logicalScale && mapMode == other.mapMode &&
           ppi == other.ppi && contentScale == other.contentScale && dcClass == other.dcClass;
}

void CLabelExtentCache::Use(const chartgeo::SeriesSet& series, unsigned count, const TextMeasureKey& key)
{
    // Each call rebuilds every label to compare it, so it costs one XLabelOf per index even when
    // nothing changed.
    const bool sameLabels = Holds(series, count);
    if (sameLabels && m_key && *m_key == key)
        return;
    if (!sameLabels)
    {
        m_labels.clear();
        m_labels.reserve(count);
        for (unsigned i = 0; i < count; ++i)
            m_labels.push_back(chartgeo::XLabelOf(series, i));
    }
    // When the labels stayed and only the key changed, the texts are kept and only the widths are
    // lost; m_measured keeps counting.
    m_extents.assign(count, wxSize(-1, -1));
    m_key = key;
    m_widest = -1;
    m_widestBound = -1;
}

bool CLabelExtentCache::Holds(const chartgeo::SeriesSet& series, unsigned count) const
{
    if (m_labels.size() != count)
        return false;
    for (unsigned i = 0; i < count; ++i)
    {
        if (m_labels[i] != chartgeo::XLabelOf(series, i))
            return false;
    }
    return true;
}

wxSize CLabelExtentCache::Extent(unsigned index, const chartgeo::TextMeasure& measure)
{
    wxSize& extent = m_extents[index];
    // A measure that gives a negative width is measured again on the next call.
    if (extent.x < 0)
    {
        extent = measure(m_labels[index]);
        ++m_measured;
    }
    return extent;
}

int CLabelExtentCache::Widest(const chartgeo::TextMeasure& measure)
{
    if (m_widest < 0)
    {
        m_widest = 0;
        for (unsigned i = 0; i < Count(); ++i)
            m_widest = std::max(m_widest, Extent(i, measure).x);
    }
    return m_widest;
}

int CLabelExtentCache::WidestBound(const chartgeo::TextMeasure& measure)
{
    if (m_widestBound >= 0)
        return m_widestBound;
    std::unordered_map<wxUniChar::value_type, int> charWidths;
    m_widestBound = 0;
    for (const wxString& label : m_labels)
    {
        int width = 0;
        for (const wxUniChar c : label)
        {
            auto found = charWidths.find(c.GetValue());
            if (found == charWidths.end())
                found = charWidths.emplace(c.GetValue(), measure(wxString(c)).x + 1).first;
            width += found->second;
        }
        m_widestBound = std::max(m_widestBound, width);
    }
    return m_widestBound;
}
