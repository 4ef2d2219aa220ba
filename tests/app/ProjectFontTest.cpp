// The chart's label font of a loaded project: a description the toolkit
// cannot use (empty, no font at all, another platform's form, no size)
// gives way to the system's default GUI font after every load, without
// marking the project modified or touching the file; a usable one stays
// exactly as stored.
#include "FrameFixture.h"

#include "BasePanel.h"
#include "ExpectFileDialog.h"
#include "MyChartCtrl.h"
#include "Project.h"
#include "ProjectHost.h"
#include "ResultPanel.h"
#include "TestSupport.h"
#include "vandelorApp.h"

#include <wx/ffile.h>
#include <wx/filedlg.h>
#include <wx/settings.h>

#include <ostream>

namespace
{
// One stored label font description, and whether the toolkit can use it as it stands.
struct FontCase
{
    const char* stored;
    bool usable;
};

// Names the case in gtest's output by its description and its kind.
void PrintTo(const FontCase& fontCase, std::ostream* out)
{
    *out << '"' << fontCase.stored << '"' << (fontCase.usable ? " (usable)" : " (unusable)");
}

// The usable cases include a fractional size and a style word; each unusable one must be replaced
// after a load.
const FontCase kFontCases[] = {
    {"", false},
    {"garbage", false},
    {"0;-13;0;0;0;400;0;0;0;0;3;2;1;34;Arial", false},
    {"Arial 0", false},
    {"Bold", false},
    {"Arial 10", true},
    {"DejaVu Sans Bold 12", true},
    {"Liberation Serif Italic 9.5", true},
};

wxString GuiFontDescription()
{
    return wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetNativeFontInfoDesc();
}

wxString FileText(const wxString& path)
{
    wxString text;
    wxFFile(path, "rb").ReadAll(&text);
    return text;
}

// A project file of three values whose label font is the given description.
wxString WriteProjectWithFont(const wxString& folder, const wxString& font)
{
    // Three lines of 10, 20 and 30 on the first three days of January.
    CProject project;
    project.Title = "fonts";
    project.TextFont = font;
    for (int day = 1; day <= 3; ++day)
        project.AddLine(wxString::Format("2024-01-%02d", day), 10.0 * day);
    const wxString path = folder + "/fonts.vdr";
    // The host is detached for the save and put back after it, so that the running program's host
    // does not take part in writing the file.
    CProjectHost* host = CProjectHost::Get();
    CProjectHost::Set(nullptr);
    EXPECT_TRUE(project.Save(path)) << path;
    CProjectHost::Set(host);
    return path;
}

class ProjectFontOnLoad : public MainFrame, public ::testing::WithParamInterface<FontCase>
{
protected:
    // A usable description is expected unchanged; any other gives way to the GUI font's
    // description.
    wxString Expected() const { return GetParam().usable ? wxString(GetParam().stored) : GuiFontDescription(); }

    void ExpectFontShown(const char* after)
    {
        EXPECT_EQ(m_frame->m_project->TextFont, Expected()) << after;
        const wxFont& label = m_frame->m_basePanel->m_resultPanel->m_chart->m_labelFont;
        EXPECT_TRUE(label.IsOk()) << after;
        // Both sides go through wxFont, so that only the font itself is compared, not the way its
        // description is written.
        EXPECT_EQ(label.GetNativeFontInfoDesc(), wxFont(Expected()).GetNativeFontInfoDesc()) << after;
        EXPECT_FALSE(m_frame->m_modified) << after << ": the user changed nothing";
    }
};
}

TEST_P(ProjectFontOnLoad, OpenAndUndoGiveAUsableFont)
{
    const wxString path = WriteProjectWithFont(m_app.Home(), GetParam().stored);
    const wxString stored = FileText(path);
    // The file must hold the description exactly, so that the load reads the case's text and
    // nothing the save changed.
    ASSERT_TRUE(stored.Contains("TextFont=\"" + wxString(GetParam().stored) + "\"")) << stored;

    wxTEST_DIALOG(Command(wxID_OPEN), ExpectFileDialog(path));
    ASSERT_EQ(m_frame->m_project->FileName, path);
    ExpectFontShown("Open");

    // An added line and the modified mark enable Undo; the question it asks is answered Yes, and
    // Undo reloads the file.
    m_frame->m_project->AddLine("2024-01-04", 1.0);
    m_frame->SetModified(true);
    wxString asked;
    wxTEST_DIALOG(Command(wxID_UNDO), ExpectMessage(wxYES, &asked));
    // Three values again show that the project was read back from the file.
    ASSERT_EQ(m_frame->m_project->Values.GetCount(), 3u);
    ExpectFontShown("Undo");
    EXPECT_EQ(FileText(path), stored) << "the replacement is written only by the next save";
}

INSTANTIATE_TEST_SUITE_P(StoredDescriptions, ProjectFontOnLoad, ::testing::ValuesIn(kFontCases));

TEST(ProjectFontAtStart, TheFirstProjectLoadedGetsTheGuiFontForAnUnusableOne)
{
    ScopedVandelorApp app;
    const wxString path = WriteProjectWithFont(app.Home(), "garbage");
    app.WriteSettings("[settings]\nLanguage=57\n[Update]\nRecent1=" + path + "\n");
    vandelorFrame* frame = app.Start();
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->m_project->FileName, path);
    EXPECT_EQ(frame->m_project->TextFont, GuiFontDescription());
    EXPECT_TRUE(frame->m_basePanel->m_resultPanel->m_chart->m_labelFont.IsOk());
    EXPECT_FALSE(frame->m_modified);
    // The title carries no modified mark, although the font was replaced at start-up.
    EXPECT_EQ(frame->GetTitle(), "Vandelor - [fonts.vdr]") << "no modified mark";
}
