// The chart label font a new project starts with, read back through the
// toolkit's own font description: 10-point Arial (13 pixels high at 96 dpi),
// normal weight, upright, neither underlined nor struck out.
#include <gtest/gtest.h>

#include "Project.h"

#include <wx/font.h>
#include <wx/fontutil.h>

TEST(ProjectDefaults, LabelFontIsTenPointArialOfNormalWeight)
{
    const CProject project;
    wxNativeFontInfo info;
    ASSERT_TRUE(info.FromString(project.TextFont)) << project.TextFont;
    // The face is checked in the text: the toolkit swaps a face its font list
    // does not name (fontconfig serves Arial through an alias) for its default.
    EXPECT_TRUE(project.TextFont.StartsWith("Arial ")) << project.TextFont;
    EXPECT_EQ(info.GetPointSize(), 10);
    EXPECT_EQ(info.GetWeight(), wxFONTWEIGHT_NORMAL);
    EXPECT_EQ(info.GetStyle(), wxFONTSTYLE_NORMAL);
    EXPECT_FALSE(info.GetUnderlined());
    EXPECT_FALSE(info.GetStrikethrough());
}
