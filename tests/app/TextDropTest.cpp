// What a field holds once a dropped text went in: where the pointer let go,
// over its selection or beside it, copied in or moved within the field.
#include "TextDropEvent.h"

#include <gtest/gtest.h>

#include <ostream>

namespace
{
struct DropCase
{
    const char* name;
    const char* value;
    long selFrom;
    long selTo;
    long position;
    const char* dropped;
    bool moveWithin;
    const char* after;
};

void PrintTo(const DropCase& c, std::ostream* os)
{
    *os << c.name;
}

class TextDrop : public ::testing::TestWithParam<DropCase>
{
};

TEST_P(TextDrop, LeavesTheTextTheToolkitMakes)
{
    const DropCase& c = GetParam();
    const wxString after = CTextDropEvent::After(wxString::FromUTF8(c.value), c.selFrom, c.selTo, c.position,
                                                 wxString::FromUTF8(c.dropped), c.moveWithin);
    EXPECT_EQ(after, wxString::FromUTF8(c.after));
}

const DropCase kDrops[] = {
    {"AtTheStart", "kEUR", 0, 0, 0, "x", false, "xkEUR"},
    {"InTheMiddle", "kEUR", 2, 2, 2, "x", false, "kExUR"},
    {"AtTheEnd", "kEUR", 0, 0, 4, "xy", false, "kEURxy"},
    {"AtTheSelectionsStartReplacesIt", "ABCDEFGH", 2, 5, 2, "x", false, "ABxFGH"},
    {"AtTheSelectionsEndReplacesIt", "ABCDEFGH", 2, 5, 5, "x", false, "ABxFGH"},
    {"JustBeforeTheSelectionKeepsIt", "ABCDEFGH", 2, 5, 1, "x", false, "AxBCDEFGH"},
    {"JustAfterTheSelectionKeepsIt", "ABCDEFGH", 2, 5, 6, "x", false, "ABCDEFxGH"},
    {"MovedToTheEnd", "ABCDEFGH", 0, 5, 8, "ABCDE", true, "FGHABCDE"},
    {"MovedToTheStart", "ABCDEFGH", 3, 5, 0, "DE", true, "DEABCFGH"},
    {"MovedJustBehindItself", "ABCDEFGH", 3, 5, 6, "DE", true, "ABCFDEGH"},
    {"MovedJustBeforeItself", "ABCDEFGH", 3, 5, 2, "DE", true, "ABDECFGH"},
    {"NonAsciiCountsInCharacters", "\xc3\xa4\xc3\xb6\xc3\xbc", 1, 1, 1, "\xe2\x82\xac", false,
     "\xc3\xa4\xe2\x82\xac\xc3\xb6\xc3\xbc"},
};

INSTANTIATE_TEST_SUITE_P(Drops, TextDrop, ::testing::ValuesIn(kDrops),
                         [](const ::testing::TestParamInfo<DropCase>& info) { return info.param.name; });
}
