// A file's title, unit and event reason in their one-line fields, worked
// with the real pointer and keyboard: whatever characters a file gives them,
// the fields show at most what they take, cut with "…", answer a click,
// Ctrl+A and a key at once, and the project keeps the whole text until the
// user changes that field. Runs alone (it drives the display's pointer and
// keyboard).
#include "HeaderPagesSupport.h"

#include "BasePanel.h"
#include "EventPanel.h"
#include "NewProjectPanel1.h"
#include "PastedRows.h"
#include "Project.h"
#include "ProjectLimits.h"
#include "RunStartingTexts.h"
#include "TestSupport.h"
#include "vandelorFrame.h"

#include <ostream>
#include <string>

#include <wx/grid.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

namespace
{
const wxUniChar kEllipsis(0x2026);
// Long enough for a busy machine; a field that lays out its text for
// minutes fails.
const int kAnswerMs = 60000;

// The start of a text and "…", as long as a field of length characters takes.
wxString CutTo(const wxString& text, size_t length)
{
    return text.Left(length - 1) + kEllipsis;
}

// One of the Project tab's text fields and the project text it shows.
struct HeaderField
{
    const char* name;
    wxString CProject::*text;
    wxTextCtrl* CNewProjectPanel1::*control;
    size_t length;
};

void PrintTo(const HeaderField& field, std::ostream* out)
{
    *out << field.name;
}

const HeaderField kTitle = {"Title", &CProject::Title, &CNewProjectPanel1::m_titleText,
                            ProjectLimits::kTitleFieldLength};
const HeaderField kUnit = {"Unit", &CProject::Unit, &CNewProjectPanel1::m_unitText, ProjectLimits::kUnitFieldLength};

class FileTextFieldsInputTest : public HeaderPages
{
protected:
    void SetUp() override
    {
        HeaderPages::SetUp();
        ShowSalesProject();
        m_file = Project();
        m_path = m_app.Home() + "/texts.vdr";
    }

    wxTextCtrl* Control(const HeaderField& field) const { return ProjectTab()->*field.control; }

    // The file of m_file with the kind's longest text put into a text by put.
    wxString Longest(const runstart::Kind& kind, void (*put)(CProject&, const wxString&))
    {
        return runstart::Longest(kind, m_file, put, m_path);
    }

    void Open()
    {
        ASSERT_TRUE(m_file.Save(m_path));
        wxString why;
        ASSERT_TRUE(m_frame->LoadProjectFile(m_path, &why)) << why;
    }

    void ClickInto(wxWindow* window)
    {
        const wxRect rect = window->GetScreenRect();
        m_sim.MouseMove(rect.GetLeft() + rect.GetWidth() / 2, rect.GetTop() + rect.GetHeight() / 2);
        testsupport::PumpEvents();
        m_sim.MouseClick();
        ASSERT_TRUE(testsupport::WaitFor([window] { return wxWindow::FindFocus() == window; }, kAnswerMs));
    }

    // Ctrl+A and a letter typed over everything the field shows.
    void TypeOverAll(wxTextCtrl* text)
    {
        m_sim.Char('a', wxMOD_CONTROL);
        m_sim.Char('x');
        ASSERT_TRUE(testsupport::WaitFor([text] { return text->GetValue() == "x"; }, kAnswerMs))
            << text->GetValue().length() << " characters";
    }

    // The page shown and its field clicked into; what the field showed.
    wxString ClickIntoField(const HeaderField& field)
    {
        Notebook()->SelectPage("CNewProjectPanel");
        wxTextCtrl* text = Control(field);
        EXPECT_TRUE(testsupport::WaitFor([text] { return text->IsShownOnScreen(); }, kAnswerMs));
        const wxString shown = text->GetValue();
        ClickInto(text);
        return shown;
    }

    wxGrid* EventsGrid() const { return Notebook()->m_eventPanel->m_eventsGrid; }

    // The first event's reason opened with F2; its editor's text control.
    wxTextCtrl* OpenReason()
    {
        Notebook()->SelectPage("CEventPanel");
        wxGrid* grid = EventsGrid();
        EXPECT_TRUE(testsupport::WaitFor([grid] { return grid->IsShownOnScreen(); }, kAnswerMs));
        grid->SetFocus();
        grid->GoToCell(0, COL_REASON);
        testsupport::PumpEvents();
        m_sim.Char(WXK_F2);
        EXPECT_TRUE(testsupport::WaitFor([grid] { return grid->IsCellEditControlShown(); }, kAnswerMs));
        wxGridCellEditor* editor = grid->GetCellEditor(0, COL_REASON);
        auto* text = wxDynamicCast(editor->GetControl(), wxTextCtrl);
        editor->DecRef();
        return text;
    }

    void CloseReason(int key)
    {
        wxGrid* grid = EventsGrid();
        m_sim.Char(key);
        ASSERT_TRUE(testsupport::WaitFor([grid] { return !grid->IsCellEditControlShown(); }, kAnswerMs));
    }

    void LeavePages()
    {
        Notebook()->SelectPage("CResultPanel");
        testsupport::PumpEvents();
    }

    CProject m_file;
    wxString m_path;
    wxUIActionSimulator m_sim;
};

void PutTitle(CProject& project, const wxString& text)
{
    project.Title = text;
}

void PutReason(CProject& project, const wxString& text)
{
    project.Events[0].Title = text;
}

// For each kind of character that starts a run, a file whose title and
// first reason are the longest their tags hold and whose unit, beside the
// title in its tag, is 1,000 characters: each field shows its form and
// answers a click, Ctrl+A and a letter, and the letter is what the project
// then holds. The reason opened and closed without a change keeps its text.
class RunStartingTextsInputTest : public FileTextFieldsInputTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(RunStartingTextsInputTest, EveryFieldShowsItsFormAndAnswersAtOnce)
{
    for (const runstart::Kind& kind : runstart::Kinds())
    {
        if (wxString(kind.group) != GetParam())
            continue;
        SCOPED_TRACE(kind.name);
        const wxString unit = runstart::Alternating(kind, 1000);
        m_file.Unit = unit;
        const wxString title = Longest(kind, PutTitle);
        const wxString reason = Longest(kind, PutReason);
        ASSERT_GT(title.length(), 100000u);
        ASSERT_GT(reason.length(), 100000u);
        Open();
        EXPECT_EQ(ClickIntoField(kTitle), CutTo(title, kTitle.length));
        TypeOverAll(Control(kTitle));
        EXPECT_EQ(ClickIntoField(kUnit), CutTo(unit, kUnit.length));
        TypeOverAll(Control(kUnit));

        wxTextCtrl* reasonText = OpenReason();
        ASSERT_TRUE(reasonText);
        EXPECT_EQ(reasonText->GetValue(), CutTo(reason, ProjectLimits::kMaxReasonLength));
        CloseReason(WXK_RETURN);
        EXPECT_EQ(Project().Events[0].Title, reason) << "unchanged, the reason keeps its text";
        reasonText = OpenReason();
        ASSERT_TRUE(reasonText);
        TypeOverAll(reasonText);
        CloseReason(WXK_RETURN);
        EXPECT_EQ(Project().Events[0].Title, "x");
        LeavePages();
        EXPECT_EQ(Project().Title, "x");
        EXPECT_EQ(Project().Unit, "x");
    }
}

// The groups of kinds, each in a window of its own.
INSTANTIATE_TEST_SUITE_P(KindsAlike, RunStartingTextsInputTest, ::testing::ValuesIn(runstart::Groups()),
                         [](const ::testing::TestParamInfo<const char*>& info) { return info.param; });

class FileTabsInputTest : public FileTextFieldsInputTest, public ::testing::WithParamInterface<HeaderField>
{
};

// A title or unit of as many tabs as its tag holds (79,936 for a title):
// the field shows what it takes of them and "…". The project and the saved
// file keep every tab while the user changes the other field; what the
// user changes in this one is what it then holds.
TEST_P(FileTabsInputTest, AFilesTextOfManyTabsIsShownCutAndKeptInTheFile)
{
    const HeaderField& field = GetParam();
    const HeaderField& other = field.text == kTitle.text ? kUnit : kTitle;
    const runstart::Kind tabs = {"Tabs", "Breaks", "\t", "\t"};
    const wxString otherText = m_file.*other.text;
    const wxString typed = otherText + "s";
    // Room in the tag for the letter the user types into the other field.
    m_file.*other.text = typed;
    const wxString text = runstart::Longest(tabs, m_file, [&field](CProject& p, const wxString& t) { p.*field.text = t; },
                                            m_path);
    m_file.*other.text = otherText;
    ASSERT_GT(text.length(), 79000u);
    Open();
    const wxString shown = CutTo(text, field.length);
    EXPECT_EQ(ClickIntoField(other), otherText);
    EXPECT_EQ(Control(field)->GetValue(), shown);
    m_sim.Char(WXK_END);
    m_sim.Char('s');
    ASSERT_TRUE(testsupport::WaitFor([&] { return Control(other)->GetValue() == typed; }, kAnswerMs));
    LeavePages();
    EXPECT_EQ(Project().*other.text, typed);
    EXPECT_EQ(Project().*field.text, text);
    ASSERT_TRUE(Project().Save(m_path));
    CProject saved;
    ASSERT_TRUE(saved.Load(m_path));
    EXPECT_EQ(saved.*field.text, text);

    ClickIntoField(field);
    m_sim.Char(WXK_END);
    m_sim.Char(WXK_BACK);
    const wxString edited = shown.Left(shown.length() - 1);
    ASSERT_TRUE(testsupport::WaitFor([&] { return Control(field)->GetValue() == edited; }, kAnswerMs));
    LeavePages();
    EXPECT_EQ(Project().*field.text, edited);
}

INSTANTIATE_TEST_SUITE_P(HeaderFields, FileTabsInputTest, ::testing::Values(kTitle, kUnit),
                         [](const ::testing::TestParamInfo<HeaderField>& info) { return info.param.name; });
}
