// The window font on what the first frame shows: side panes, tool bars and the
// page notebook, for the toolkit's own font and for one the user chose, at
// start-up and after a change of font.
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "BasePanel.h"
#include "ButtonPanel.h"
#include "ButtonPanel2.h"
#include "vandelorApp.h"
#include "vandelorFrame.h"

#include <wx/settings.h>

namespace
{
struct FontCase
{
    const char* name;
    const char* stored; // "/settings/UserFont", empty for none
};

wxFont ExpectedFont(const wxString& stored)
{
    return stored.empty() ? wxSystemSettings::GetFont(wxSYS_DEVICE_DEFAULT_FONT) : wxFont(stored);
}

// Every window whose font the user sees before a page is picked.
std::vector<wxWindow*> FirstFrameWindows(vandelorFrame& frame)
{
    std::vector<wxWindow*> windows{frame.m_fileToolBar, frame.m_editToolBar,
                                   frame.m_basePanel->m_notebook};
    for (wxWindow* pane : {static_cast<wxWindow*>(frame.m_settingPanel),
                           static_cast<wxWindow*>(frame.m_setting2Panel)})
        for (wxWindow* child : pane->GetChildren())
        {
            windows.push_back(child);
            for (wxWindow* grandChild : child->GetChildren())
                windows.push_back(grandChild);
        }
    return windows;
}

void ExpectFont(vandelorFrame& frame, const wxFont& expected)
{
    for (wxWindow* window : FirstFrameWindows(frame))
        EXPECT_EQ(window->GetFont().GetNativeFontInfoDesc(), expected.GetNativeFontInfoDesc())
            << window->GetClassInfo()->GetClassName() << " " << window->GetLabel();
}

class WindowFont : public ::testing::TestWithParam<FontCase>
{
protected:
    ScopedVandelorApp m_app;
};

TEST_P(WindowFont, FirstFrameShowsTheWindowFont)
{
    const wxString stored = GetParam().stored;
    if (!stored.empty())
        m_app.WriteSettings("[settings]\nUserFont=" + stored + "\n");
    vandelorFrame* frame = m_app.Start();
    ASSERT_NE(frame, nullptr);
    ExpectFont(*frame, ExpectedFont(stored));
}

// A change of font relabels the windows that stay and rebuilds the panes: the
// toolkit's font after a chosen one must reach both.
TEST_P(WindowFont, AChangeOfFontReachesPanesToolBarsAndNotebook)
{
    const wxString stored = GetParam().stored;
    const wxString other = stored.empty() ? "Serif Bold 13" : "";
    if (!stored.empty())
        m_app.WriteSettings("[settings]\nUserFont=" + stored + "\n");
    vandelorFrame* frame = m_app.Start();
    ASSERT_NE(frame, nullptr);
    m_app.App().m_userFont = ExpectedFont(other).GetNativeFontInfoDesc();
    frame->UpdateLabels();
    ExpectFont(*frame, ExpectedFont(other));
}

INSTANTIATE_TEST_SUITE_P(Fonts, WindowFont,
                         ::testing::Values(FontCase{"ToolkitFont", ""},
                                           FontCase{"SerifThirteen", "Serif 13"},
                                           FontCase{"MonospaceItalic", "Monospace Italic 9"}),
                         [](const auto& info) { return std::string(info.param.name); });
}
