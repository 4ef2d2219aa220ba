// What the title, unit and reason fields show of a project's text: as it
// is while the field takes it, else its start and "…", as long as the field
// takes, whatever the characters.
#include <gtest/gtest.h>

#include "FieldForm.h"
#include "Project.h"
#include "ProjectLimits.h"
#include "RunStartingTexts.h"

namespace
{
const wxUniChar kEllipsis(0x2026);

const size_t kFieldLengths[] = {ProjectLimits::kTitleFieldLength, ProjectLimits::kUnitFieldLength,
                                ProjectLimits::kMaxReasonLength};

class FieldFormKinds : public ::testing::TestWithParam<runstart::Kind>
{
};

// At the field's length and one character below, the text is shown as it
// is; one character more, and as many as any tag of a file holds, and the
// field shows the start and "…", just as long as it takes.
TEST_P(FieldFormKinds, ATextIsShownWholeUpToTheFieldsLengthAndCutWithAnEllipsisBeyond)
{
    const wxString longest = runstart::Alternating(GetParam(), CProject::FileMarkup().tagBytes);
    for (const size_t length : kFieldLengths)
    {
        SCOPED_TRACE(length);
        for (const size_t whole : {length - 1, length})
            EXPECT_EQ(FieldForm::Shown(longest.Left(whole), length), longest.Left(whole));
        for (const size_t cut : {length + 1, longest.length()})
        {
            const wxString shown = FieldForm::Shown(longest.Left(cut), length);
            EXPECT_EQ(shown.length(), length);
            EXPECT_EQ(shown.Last(), kEllipsis);
            EXPECT_EQ(shown.Left(length - 1), longest.Left(length - 1));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRunStart, FieldFormKinds, ::testing::ValuesIn(runstart::Kinds()),
                         [](const ::testing::TestParamInfo<runstart::Kind>& info) { return info.param.name; });

// A text of plain letters far longer than the field is cut as well: the
// bound is on characters, not on what they are.
TEST(FieldForm, APlainTextLongerThanTheFieldIsCutToo)
{
    const wxString shown = FieldForm::Shown(wxString('a', 100000), ProjectLimits::kTitleFieldLength);
    EXPECT_EQ(shown, wxString('a', ProjectLimits::kTitleFieldLength - 1) + kEllipsis);
    EXPECT_EQ(FieldForm::Shown(wxString(), ProjectLimits::kUnitFieldLength), wxString());
}
}
