// What the title and unit fields show of a project's text: as it is up to
// the most tabs and line breaks the field lays out quickly, a blank for
// each beyond, a character for a character.
#include <gtest/gtest.h>

#include "FieldForm.h"

namespace
{
wxString Repeated(const wxString& piece, size_t times)
{
    wxString text;
    for (size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

TEST(FieldForm, TheMostBreaksAreShownAsTheyAre)
{
    const wxString text = "Sales" + Repeated("\t", FieldForm::kMostBreaks - 3) + "\n\r" + wxUniChar(0x2028);
    EXPECT_EQ(FieldForm::Shown(text), text);
    EXPECT_EQ(FieldForm::Shown(wxString('a', 100000)), wxString('a', 100000));
}

TEST(FieldForm, OneBreakMoreShowsABlankForEachBreak)
{
    const wxString text = "Sales" + Repeated("\t", FieldForm::kMostBreaks - 3) + "\n\r" + wxUniChar(0x2028) +
                          wxUniChar(0x2029) + wxString::FromUTF8("\xC3\xA9");
    const wxString shown = FieldForm::Shown(text);
    EXPECT_EQ(shown, "Sales" + wxString(' ', FieldForm::kMostBreaks + 1) + wxString::FromUTF8("\xC3\xA9"));
    EXPECT_EQ(shown.length(), text.length());
}
}
