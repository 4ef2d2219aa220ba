// The part of a text that shows in a room: whole, cut with an ellipsis, or
// nothing; measured no further than the room can show.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "FittedText.h"

namespace
{
const int kCharWidth = 10;
const int kEllipsisWidth = 12;

// Every character kCharWidth wide; notes the longest text it was asked to measure.
struct PrefixStub
{
    size_t* longest;
    wxArrayInt operator()(const wxString& text) const
    {
        *longest = std::max(*longest, text.length());
        wxArrayInt widths;
        for (size_t i = 1; i <= text.length(); ++i)
            widths.push_back(static_cast<int>(i) * kCharWidth);
        return widths;
    }
};

struct CutCase
{
    const char* text;
    int room;
    size_t mostChars;
    const char* shown;   // with "~" for the ellipsis
};

wxString WithEllipsis(const char* text)
{
    wxString shown(text);
    shown.Replace("~", FittedText::Ellipsis());
    return shown;
}

TEST(FittedText, CutsToTheRoomWithAnEllipsis)
{
    const CutCase cases[] = {
        {"Euro", 40, 100, "Euro"},               // exactly as wide as the room
        {"Euro", 39, 100, "Eu~"},                // one unit less: 2 chars + ellipsis = 32
        {"Euro", 42, 100, "Euro"},
        {"Kilowatt", 52, 100, "Kilo~"},          // 40 + 12 = 52 fits
        {"Kilowatt", 51, 100, "Kil~"},           // 52 does not
        {"Kilowatt", 12, 100, "~"},              // only the ellipsis
        {"Kilowatt", 11, 100, ""},               // not even that
        {"", 0, 100, ""},
        {"Euro\nper day", 200, 100, "Euro~"},    // the first line only
        {"Euro\rper day", 200, 100, "Euro~"},
        {"\nEuro", 200, 100, "~"},
        {"Kilowatt", 200, 8, "Kilowatt"},        // all of it within the characters looked at
        {"Kilowatt", 200, 7, "Kilowat~"},        // one more than could show
    };
    for (const CutCase& c : cases)
    {
        size_t longest = 0;
        const wxString shown = FittedText::Cut(c.text, c.room, c.mostChars, PrefixStub{&longest}, kEllipsisWidth);
        EXPECT_EQ(WithEllipsis(c.shown), shown) << c.text << " in " << c.room;
    }
}

// Measured in growing steps of 64, 128, 256 ... characters, never beyond
// mostChars, until a step is wider than the room.
TEST(FittedText, MeasuresNoMoreThanCanShow)
{
    struct Case
    {
        int room;
        size_t mostChars;
        size_t longest;
        size_t shown;   // characters before the ellipsis
    };
    const Case cases[] = {
        {300, 301, 64, 28},       // the first step is wider than the room
        {640, 1000, 128, 62},     // 64 characters are exactly as wide: one more step
        {639, 1000, 64, 62},
        {3000, 301, 301, 298},    // steps end at what can show
        {3000, 100000, 512, 298},
    };
    const wxString unit(wxUniChar('k'), 399000);
    for (const Case& c : cases)
    {
        size_t longest = 0;
        const wxString shown = FittedText::Cut(unit, c.room, c.mostChars, PrefixStub{&longest}, kEllipsisWidth);
        EXPECT_EQ(c.longest, longest) << c.room << ", " << c.mostChars;
        EXPECT_EQ(wxString(wxUniChar('k'), c.shown) + FittedText::Ellipsis(), shown) << c.room << ", " << c.mostChars;
    }
}

// On a real device context: whatever the font, what shows fits the room.
TEST(FittedText, WhatShowsOnADeviceContextFitsTheRoom)
{
    wxBitmap bitmap(400, 100);
    wxMemoryDC dc(bitmap);
    const wxString unit(wxUniChar('W'), 100000);
    for (int room : {1, 40, 150, 399})
    {
        const wxString shown = FittedText::Cut(dc, unit, room);
        EXPECT_LE(dc.GetTextExtent(shown).x, room) << room;
        EXPECT_LT(shown.length(), 400u) << room;
    }
    const wxString euro = "Euro";
    EXPECT_EQ(euro, FittedText::Cut(dc, euro, dc.GetTextExtent(euro).x));
}
}
