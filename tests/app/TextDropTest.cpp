// What a field holds once a dropped text went in: where the pointer let go,
// over its selection or beside it, brought from elsewhere or dragged from
// the field's own selection; and where the caret goes.
#include "TextDropEvent.h"

#include <gtest/gtest.h>

#include <ostream>

namespace
{
// One drop: the field's value and selection, the position where the pointer let go, the dropped
// text, whether it was dragged from the field's own selection, whether it moves rather than
// copies, and the expected text and caret.
struct DropCase
{
    const char* name;
    const char* value;
    long selFrom;
    long selTo;
    long position;
    const char* dropped;
    bool fromItself;
    bool move;
    // Null when the drop changes nothing.
    const char* after;
    long caret;
};

// Lets the test framework print a case by its name in failure output instead of listing its
// fields.
void PrintTo(const DropCase& c, std::ostream* os)
{
    *os << c.name;
}

class TextDrop : public ::testing::TestWithParam<DropCase>
{
};

TEST_P(TextDrop, LeavesTheTextAndCaretDecided)
{
    const DropCase& c = GetParam();
    const wxString value = wxString::FromUTF8(c.value);
    // Decide works on plain values with no window, so every case runs without a display.
    const CTextDropEvent::Change change = CTextDropEvent::Decide(value, c.selFrom, c.selTo, c.position,
                                                                 wxString::FromUTF8(c.dropped), c.fromItself, c.move);
    // The change flag must agree with whether the case expects a result; a case that changes
    // nothing stops here.
    ASSERT_EQ(change.changes, c.after != nullptr);
    if (!c.after)
        return;
    EXPECT_EQ(change.AppliedTo(value), wxString::FromUTF8(c.after));
    EXPECT_EQ(change.caret, c.caret);
}

// In "MovedJustBeforeItself", "DE" leaves 3 to 5 and goes in at 2: "AB" + "DE" + "C" + "FGH" gives
// "ABDECFGH", with the caret at 4, right after the moved text. A position beyond the end, 9 in
// "kEUR", drops at the end.
const DropCase kDrops[] = {
    {"AtTheStart", "kEUR", 0, 0, 0, "x", false, false, "xkEUR", 1},
    {"InTheMiddle", "kEUR", 2, 2, 2, "x", false, false, "kExUR", 3},
    {"AtTheEnd", "kEUR", 0, 0, 4, "xy", false, false, "kEURxy", 6},
    {"BeyondTheEndAtTheEnd", "kEUR", 0, 0, 9, "xy", false, false, "kEURxy", 6},
    {"MovedFromElsewhereAsCopied", "kEUR", 0, 0, 1, "xy", false, true, "kxyEUR", 3},
    {"AtTheSelectionsStartReplacesIt", "ABCDEFGH", 2, 5, 2, "x", false, false, "ABxFGH", 3},
    {"InsideTheSelectionReplacesIt", "ABCDEFGH", 2, 5, 3, "xyz", false, true, "ABxyzFGH", 5},
    {"AtTheSelectionsEndReplacesIt", "ABCDEFGH", 2, 5, 5, "x", false, false, "ABxFGH", 3},
    {"JustBeforeTheSelectionKeepsIt", "ABCDEFGH", 2, 5, 1, "x", false, false, "AxBCDEFGH", 2},
    {"JustAfterTheSelectionKeepsIt", "ABCDEFGH", 2, 5, 6, "x", false, false, "ABCDEFxGH", 7},
    {"MovedToTheEnd", "ABCDEFGH", 0, 5, 8, "ABCDE", true, true, "FGHABCDE", 8},
    {"MovedToTheStart", "ABCDEFGH", 3, 5, 0, "DE", true, true, "DEABCFGH", 2},
    {"MovedJustBehindItself", "ABCDEFGH", 3, 5, 6, "DE", true, true, "ABCFDEGH", 6},
    {"MovedJustBeforeItself", "ABCDEFGH", 3, 5, 2, "DE", true, true, "ABDECFGH", 4},
    {"CopiedWithinTheField", "ABCDEFGH", 3, 5, 7, "DE", true, false, "ABCDEFGDEH", 9},
    {"MovedOntoItsOwnStart", "ABCDEFGH", 3, 5, 3, "DE", true, true, nullptr, 0},
    {"MovedIntoItself", "ABCDEFGH", 3, 5, 4, "DE", true, true, nullptr, 0},
    {"MovedOntoItsOwnEnd", "ABCDEFGH", 3, 5, 5, "DE", true, true, nullptr, 0},
    {"CopiedOntoItself", "ABCDEFGH", 3, 5, 4, "DE", true, false, nullptr, 0},
    {"NothingDropped", "ABCDEFGH", 3, 5, 4, "", false, false, nullptr, 0},
    {"NonAsciiCountsInCharacters", "\xc3\xa4\xc3\xb6\xc3\xbc", 1, 1, 1, "\xe2\x82\xac", false, false,
     "\xc3\xa4\xe2\x82\xac\xc3\xb6\xc3\xbc", 2},
};

// The lambda names each instance after its case, so a failure shows which drop went wrong.
INSTANTIATE_TEST_SUITE_P(Drops, TextDrop, ::testing::ValuesIn(kDrops),
                         [](const ::testing::TestParamInfo<DropCase>& info) { return info.param.name; });
}
