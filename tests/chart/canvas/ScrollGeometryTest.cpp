// Where a wheel turn or a key takes the chart's scroll area: a time line
// wider than the part shown, reached to its end and never beyond.
#include <gtest/gtest.h>

#include <functional>

#include "ScrollGeometry.h"

using namespace chartgeo;

namespace
{
// A chart 10000 x 900 pixels seen through 1000 x 600 from (2000, 100):
// a line is 50 pixels across and 30 down.
const ScrollView kTall{wxPoint(2000, 100), wxSize(1000, 600), wxSize(10000, 900)};
// The same, all its height shown.
const ScrollView kFlat{wxPoint(2000, 0), wxSize(1000, 600), wxSize(10000, 600)};

using Scrolling = std::function<std::optional<wxPoint>(const ScrollView&)>;

// Captures a WheelTurn by value; every field not set here, delta among them, keeps WheelTurn's
// default.
Scrolling Wheel(int rotation, bool horizontalWheel = false, bool shift = false)
{
    WheelTurn turn;
    turn.rotation = rotation;
    turn.horizontalWheel = horizontalWheel;
    turn.shift = shift;
    return [turn](const ScrollView& view) { return WheelScrollStart(view, turn); };
}

// Wraps KeyScrollStart in the same Scrolling type, so wheel and key cases share one parameter
// list.
Scrolling Key(int keyCode, bool control = false)
{
    return [keyCode, control](const ScrollView& view) { return KeyScrollStart(view, keyCode, control); };
}

struct ScrollCase
{
    // Becomes the test's name, so it must be a valid identifier.
    const char* name;
    ScrollView view;
    Scrolling scroll;
    wxPoint expected;
};

class ScrollCases : public ::testing::TestWithParam<ScrollCase>
{
};

TEST_P(ScrollCases, StartAfterwards)
{
    const ScrollCase& c = GetParam();
    // Every case in this list expects a position; nullopt is left to the keys tested further down.
    const std::optional<wxPoint> start = c.scroll(c.view);
    ASSERT_TRUE(start.has_value());
    EXPECT_EQ(c.expected, *start);
}

// A notch of 120 moves 3 lines: kTall goes 3 x 30 = 90 down, to y 190, while kFlat, with no height
// to scroll, goes 3 x 50 = 150 sideways. Half a notch on the horizontal wheel is 1.5 lines, 75.
// Page keys move the page width less a line, 1000 - 50 = 950. Results are held between 0 and
// LastScrollStart, so a chart smaller than its view stays at (0, 0).
INSTANTIATE_TEST_SUITE_P(
    WheelAndKeys, ScrollCases,
    ::testing::Values(
        ScrollCase{"wheel_down_scrolls_down", kTall, Wheel(-120), wxPoint(2000, 190)},
        ScrollCase{"wheel_up_scrolls_up", kTall, Wheel(120), wxPoint(2000, 10)},
        ScrollCase{"two_notches_up_stop_at_the_top", kTall, Wheel(240), wxPoint(2000, 0)},
        ScrollCase{"wheel_down_goes_right_when_all_the_height_shows", kFlat, Wheel(-120), wxPoint(2150, 0)},
        ScrollCase{"wheel_up_goes_left_when_all_the_height_shows", kFlat, Wheel(120), wxPoint(1850, 0)},
        ScrollCase{"shift_goes_sideways", kTall, Wheel(-120, false, true), wxPoint(2150, 100)},
        ScrollCase{"horizontal_wheel_right", kTall, Wheel(120, true), wxPoint(2150, 100)},
        ScrollCase{"horizontal_wheel_left", kTall, Wheel(-120, true), wxPoint(1850, 100)},
        ScrollCase{"half_a_notch_of_a_smooth_wheel", kTall, Wheel(-60, true), wxPoint(1925, 100)},
        ScrollCase{"no_rotation", kTall, Wheel(0), wxPoint(2000, 100)},
        ScrollCase{"a_huge_turn_stops_at_the_end", kFlat, Wheel(-120000000), wxPoint(9000, 0)},
        ScrollCase{"right", kTall, Key(WXK_RIGHT), wxPoint(2050, 100)},
        ScrollCase{"left", kTall, Key(WXK_LEFT), wxPoint(1950, 100)},
        ScrollCase{"down", kTall, Key(WXK_DOWN), wxPoint(2000, 130)},
        ScrollCase{"up", kTall, Key(WXK_UP), wxPoint(2000, 70)},
        ScrollCase{"page_down_is_a_page_right_less_a_line", kTall, Key(WXK_PAGEDOWN), wxPoint(2950, 100)},
        ScrollCase{"page_up", kTall, Key(WXK_PAGEUP), wxPoint(1050, 100)},
        ScrollCase{"end_is_the_right_end", kTall, Key(WXK_END), wxPoint(9000, 100)},
        ScrollCase{"home_is_the_start", kTall, Key(WXK_HOME), wxPoint(0, 100)},
        ScrollCase{"ctrl_end_is_the_bottom_right", kTall, Key(WXK_END, true), wxPoint(9000, 300)},
        ScrollCase{"ctrl_home_is_the_top_left", kTall, Key(WXK_HOME, true), wxPoint(0, 0)},
        ScrollCase{"page_down_stops_at_the_end", {wxPoint(8990, 100), wxSize(1000, 600), wxSize(10000, 900)},
                   Key(WXK_PAGEDOWN), wxPoint(9000, 100)},
        ScrollCase{"left_stops_at_the_start", {wxPoint(10, 100), wxSize(1000, 600), wxSize(10000, 900)},
                   Key(WXK_LEFT), wxPoint(0, 100)},
        ScrollCase{"nothing_to_scroll", {wxPoint(0, 0), wxSize(1000, 600), wxSize(500, 400)}, Key(WXK_END, true),
                   wxPoint(0, 0)}),
    [](const ::testing::TestParamInfo<ScrollCase>& info) { return std::string(info.param.name); });

TEST(ScrollGeometry, LastStartShowsTheEndOfTheWholeChart)
{
    // The last start is the virtual size less the client size: 10000 - 1000 = 9000 across and 900
    // - 600 = 300 down, or 0 when the whole height shows.
    EXPECT_EQ(wxPoint(9000, 300), LastScrollStart(kTall));
    EXPECT_EQ(wxPoint(9000, 0), LastScrollStart(kFlat));
    // A line is a twentieth of the extent, and at least 1: 1000 gives 50, 600 gives 30, 5 gives 1.
    EXPECT_EQ(50, ScrollLine(1000));
    EXPECT_EQ(1, ScrollLine(5));
}

TEST(ScrollGeometry, AWheelWithoutANotchSizeDoesNotMove)
{
    WheelTurn turn;
    turn.rotation = -120;
    // With a notch size of 0 the turn yields the unchanged start, not nullopt.
    turn.delta = 0;
    EXPECT_EQ(kTall.start, WheelScrollStart(kTall, turn));
}

TEST(ScrollGeometry, OtherKeysDoNotScroll)
{
    for (int key : {static_cast<int>('a'), static_cast<int>(WXK_RETURN), static_cast<int>(WXK_TAB)})
        EXPECT_FALSE(KeyScrollStart(kTall, key, false).has_value()) << key;
}
}
