// A project file whose text fits only while its quotes or '>' stand raw,
// opened through the toolkit's chooser: the message names the text, the
// user answers it with a key, and the file stays as it was. A project whose
// text the model carries, saved with the keyboard, is refused the same way
// and the file it would replace is kept.
#include "FrameFixture.h"

#include "BasePanel.h"
#include "EscapedSampleTexts.h"
#include "FileChooserTyping.h"
#include "MessageBoxKeys.h"
#include "NewProjectPanel.h"
#include "NewProjectPanel1.h"
#include "Project.h"
#include "QuotedText.h"
#include "TestSupport.h"

#include <string>
#include <wx/uiaction.h>

namespace
{
class EscapedOpenInputTest : public MainFrame, public ::testing::WithParamInterface<escapedsample::Case>
{
};

TEST_P(EscapedOpenInputTest, IsRefusedNamingTheTextAndTheFileStays)
{
    // A project of 3 lines titled "plan" is opened first. The end of the test checks that it is
    // still the open project after the refusal.
    ASSERT_TRUE(m_frame->LoadProjectFile(WriteProject("plan.vdr", "plan", 3)));
    const wxString path = m_app.Home() + "/escaped.vdr";
    const std::string before = GetParam().source();
    testsupport::WriteFileBytes(path, before);

    // FileChooserTyping types the path into the open chooser, and MessageBoxKeys answers the
    // message box with Enter. Both are set up before the command that opens them.
    FileChooserTyping typing(path);
    MessageBoxKeys enter(WXK_RETURN, wxMOD_NONE);
    Command(wxID_OPEN);

    ASSERT_TRUE(typing.Answered());
    ASSERT_TRUE(enter.Answered());
    EXPECT_EQ(enter.Message(), "The project \"" + QuotedText::BriefPath(path) + "\" could not be opened.\n" + GetParam().reason);
    EXPECT_TRUE(testsupport::ReadFileBytes(path) == before) << "the file was changed";
    EXPECT_EQ(m_frame->m_project->Title, "plan");
    EXPECT_EQ(m_frame->m_project->Values.GetCount(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Sample, EscapedOpenInputTest,
                         ::testing::ValuesIn(escapedsample::Cases(), escapedsample::Cases() + escapedsample::kCases),
                         [](const ::testing::TestParamInfo<escapedsample::Case>& info) { return info.param.name; });

class EscapedSaveInputTest : public MainFrame
{
};

TEST_F(EscapedSaveInputTest, CtrlSIsRefusedNamingTheTextAndTheFileStays)
{
    const wxString path = m_app.Home() + "/sales.vdr";
    const std::string before = escapedsample::SampleBytes();
    testsupport::WriteFileBytes(path, before);
    ASSERT_TRUE(m_frame->LoadProjectFile(path));
    const escapedsample::Case& unit = escapedsample::Cases()[0];
    // The first case's setter puts text into the open model, and ReloadPages brings the panels up
    // to date with it.
    unit.set(*m_frame->m_project);
    m_frame->m_basePanel->ReloadPages();

    m_frame->m_basePanel->SelectPage("CNewProjectPanel");
    m_frame->Raise();
    wxTextCtrl* title = m_frame->m_basePanel->m_projectPanel->m_projectTab->m_titleText;
    ASSERT_TRUE(testsupport::WaitFor([title] { return title->IsShownOnScreen(); }));
    title->SetFocus();
    ASSERT_TRUE(testsupport::WaitFor([title] { return wxWindow::FindFocus() == title; }));
    title->SetInsertionPointEnd();
    wxUIActionSimulator keys;
    // Typing one character into the title marks the project as changed through the keyboard, as a
    // user would.
    keys.Text("x");
    ASSERT_TRUE(testsupport::WaitFor([title] { return title->GetValue().EndsWith("x"); }));

    FileChooserTyping typing;
    MessageBoxKeys enter(WXK_RETURN, wxMOD_NONE);
    keys.Char('s', wxMOD_CONTROL);
    // Both the chooser and the message box must be answered. The wait allows up to 30000 for the
    // save to get that far.
    ASSERT_TRUE(testsupport::WaitFor([&] { return typing.Answered() && enter.Answered(); }, 30000));

    // The chooser asked whether to replace the existing file. The replacement is then refused, and
    // the file's bytes stay as they were.
    EXPECT_TRUE(typing.AskedToReplace());
    EXPECT_EQ(enter.Message(), "The project could not be saved as \"" + QuotedText::BriefPath(path) + "\".\n" + unit.reason);
    EXPECT_TRUE(testsupport::ReadFileBytes(path) == before) << "the file that opens was replaced";
    EXPECT_EQ(m_frame->m_project->Title, "Monthly sales, north branchx");
    // The refused save leaves the typed title in place and the project still marked as modified.
    EXPECT_TRUE(m_frame->m_modified);
}
}
