// What the title and unit fields show of a project's text: as it is up to
// the most tabs and line breaks, or changes of writing direction, that the
// field lays out quickly; beyond, a blank for each tab and line break, and
// the text only up to the change of direction beyond the most.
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

const wxString kAlef(wxUniChar(0x5D0));
const wxString kEllipsis(wxUniChar(0x2026));

TEST(FieldForm, TheMostBreaksAreShownAsTheyAre)
{
    const wxString text = "Sales" + Repeated("\t", FieldForm::kMost - 3) + "\n\r" + wxUniChar(0x2028);
    EXPECT_EQ(FieldForm::Shown(text), text);
    EXPECT_EQ(FieldForm::Shown(wxString('a', 100000)), wxString('a', 100000));
}

TEST(FieldForm, OneBreakMoreShowsABlankForEachBreak)
{
    const wxString text = "Sales" + Repeated("\t", FieldForm::kMost - 3) + "\n\r" + wxUniChar(0x2028) +
                          wxUniChar(0x2029) + wxString::FromUTF8("\xC3\xA9");
    const wxString shown = FieldForm::Shown(text);
    EXPECT_EQ(shown, "Sales" + wxString(' ', FieldForm::kMost + 1) + wxString::FromUTF8("\xC3\xA9"));
    EXPECT_EQ(shown.length(), text.length());
}

// Blanks between the two directions change nothing.
TEST(FieldForm, TheMostChangesOfDirectionAreShownAsTheyAre)
{
    const wxString text = Repeated("ab " + kAlef + " ", FieldForm::kMost / 2) + "a";
    EXPECT_EQ(FieldForm::Shown(text), text);
}

TEST(FieldForm, OneChangeMoreIsShownUpToItAndCut)
{
    const wxString kept = Repeated("ab " + kAlef + " ", FieldForm::kMost / 2) + "a";
    EXPECT_EQ(FieldForm::Shown(kept + "\t" + kAlef + "b"), kept + " " + kEllipsis);
}
}
