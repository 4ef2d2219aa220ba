// The modified mark in the main frame's title follows the flag only while the
// frame is shown; a hidden frame changes the flag alone.
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "vandelorFrame.h"

TEST(HiddenMainFrame, ModifiedFlagLeavesTheTitleAlone)
{
    ScopedVandelorApp app;
    app.WriteSettings("[settings]\nLanguage=57\n[Update]\nRecent1=" + app.Home() + "/none.vdr\n");
    vandelorFrame* frame = app.Start();
    ASSERT_NE(frame, nullptr);
    const wxString title = frame->GetTitle();
    ASSERT_FALSE(title.Contains("*")) << title;

    frame->Hide();
    frame->SetModified(true);
    EXPECT_TRUE(frame->m_modified);
    EXPECT_EQ(frame->GetTitle(), title) << "a hidden frame keeps its title";
    frame->SetModified(false);
    EXPECT_FALSE(frame->m_modified);
    EXPECT_EQ(frame->GetTitle(), title);

    frame->Show();
    frame->SetModified(true);
    EXPECT_EQ(frame->GetTitle(), title + "*") << "shown again, the mark follows the flag";
    frame->SetModified(false);
    EXPECT_EQ(frame->GetTitle(), title);
}
