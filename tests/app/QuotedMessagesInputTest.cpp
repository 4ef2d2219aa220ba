// Every message that quotes a text of the project or of a file, brought up
// through the running program with each of the widest texts a title, a path
// or a typed text can be: the toolkit's box is on screen at once, fits a
// 1280x1024 screen and has its buttons on it. The cases share one program
// window and each text is built once, so the binary runs as one test.
#include "AppTestSupport.h"

#include "BasePanel.h"
#include "DateEntryWatch.h"
#include "EventPanel.h"
#include "ExpectFileDialog.h"
#include "GetDateDlg.h"
#include "HelpDialog.h"
#include "InsertValuesPanel.h"
#include "MessageBoxKeys.h"
#include "PastedRows.h"
#include "Project.h"
#include "ProjectHost.h"
#include "TestSupport.h"
#include "vandelorApp.h"
#include "vandelorFrame.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

#include <wx/combo.h>
#include <wx/datectrl.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/grid.h>
#include <wx/modalhook.h>

namespace
{
const wxSize kScreen(1280, 1024);
// A box laid out in a blink takes a few hundred milliseconds on a loaded
// machine under the sanitizers; one laying out a long text takes minutes.
const long kHangGuardMs = 5000;

enum TextKind
{
    W_255,
    TABS_255,
    LINE_FEEDS_255,
    TABS_79936,
    HEBREW_LATIN_30000,
    PATH_4000
};

// Each text is built once for all the cases that quote it.
const wxString& TextOf(TextKind kind)
{
    static std::map<TextKind, wxString> built;
    auto found = built.find(kind);
    if (found != built.end())
        return found->second;
    wxString text;
    switch (kind)
    {
    case W_255: text = wxString('W', 255); break;
    case TABS_255: text = wxString('\t', 255); break;
    case LINE_FEEDS_255: text = wxString('\n', 255); break;
    case TABS_79936: text = wxString('\t', 79936); break;
    case HEBREW_LATIN_30000: text = testsupport::Repeated(wxString(wxUniChar(0x05D0)) + "a", 15000); break;
    case PATH_4000: text = testsupport::Repeated("/" + wxString('W', 249), 16); break;
    }
    return built[kind] = text;
}

std::string NameOf(TextKind kind)
{
    switch (kind)
    {
    case W_255: return "W255";
    case TABS_255: return "Tabs255";
    case LINE_FEEDS_255: return "LineFeeds255";
    case TABS_79936: return "Tabs79936";
    case HEBREW_LATIN_30000: return "HebrewLatin30000";
    case PATH_4000: return "Path4000";
    }
    return "?";
}

// Answers every file dialog with one path while it lives, and lets the
// message boxes that follow come up for real.
class FileDialogAnswer : public wxModalDialogHook
{
public:
    explicit FileDialogAnswer(const wxString& path) : m_path(path) { Register(); }
    ~FileDialogAnswer() override { Unregister(); }

protected:
    int Enter(wxDialog* dialog) override
    {
        auto* chooser = dynamic_cast<wxFileDialog*>(dialog);
        if (!chooser)
            return wxID_NONE;
        return ExpectFileDialog::Hold(chooser, m_path) ? wxID_OK : wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}

private:
    wxString m_path;
};

// The one program window the cases share, and the folder of their files.
struct Program
{
    std::unique_ptr<ScopedVandelorApp> app;
    vandelorFrame* frame = nullptr;
    wxString folder;
    wxString plan;  // a project the program opens before each case

    void Start(const wxString& recent)
    {
        frame = nullptr;
        app.reset();
        app.reset(new ScopedVandelorApp);
        // As the settings file writes a value.
        wxString value = recent;
        value.Replace("\\", "\\\\");
        value.Replace("\t", "\\t");
        value.Replace("\n", "\\n");
        app->WriteSettings("[settings]\nLanguage=57\n[Update]\nRecent1=" + value + "\n");
        frame = app->Start();
    }

    void Command(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
    }

    bool IsEnabled(int id)
    {
        frame->GetMenuBar()->UpdateMenus();
        return frame->GetMenuBar()->FindItem(id)->IsEnabled();
    }

    // The plan opened, unchanged, its result shown.
    void OpenPlan()
    {
        ASSERT_TRUE(frame->LoadProjectFile(plan));
        frame->ShowMainScreen();
    }

    void Changed(const wxString& title)
    {
        frame->m_project->Title = title;
        frame->SetModified(true);
    }

    void Open(const wxString& path)
    {
        FileDialogAnswer answer(path);
        Command(wxID_OPEN);
    }

    void Save(const wxString& path)
    {
        FileDialogAnswer answer(path);
        Command(wxID_SAVE);
    }

    static void Click(wxButton* button)
    {
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
    }

    CInsertValuesPanel* ValuesPage()
    {
        frame->ShowValuesPage();
        return frame->m_basePanel->m_valuesPanel;
    }

    CEventPanel* EventsPage()
    {
        frame->ShowEventsPage();
        return frame->m_basePanel->m_eventPanel;
    }

    static void Write(const wxString& path, const std::string& bytes) { testsupport::WriteFileBytes(path, bytes); }

    // Another program's save: a project the running program does not know of.
    static void SaveAside(const wxString& path, const wxString& title)
    {
        CProject other;
        other.Title = title;
        other.AddLine("2024-01-01", 5.0);
        CProjectHost* host = CProjectHost::Get();
        CProjectHost::Set(nullptr);
        EXPECT_TRUE(other.Save(path)) << path;
        CProjectHost::Set(host);
    }
};

Program& TheProgram()
{
    static Program program;
    return program;
}

// A message and how the program brings it up: open gets the text, or for a
// message that names a file, the path of one. Boxes before it are answered
// Yes; the message is answered with Escape, which keeps what the user has.
struct MessageCase
{
    const char* name;
    const char* startsWith;
    void (*open)(Program& program, const wxString& text);
    const char* extension = nullptr;
    int yesBefore = 0;
};

// The texts as titles.
const MessageCase kTitleMessages[] = {
    {"SaveQuestionAtNew", "Save Project \"",
     [](Program& p, const wxString& text) {
         p.Changed(text);
         p.Command(wxID_NEW);
     }},
    {"SaveQuestionAtOpen", "Save Project \"",
     [](Program& p, const wxString& text) {
         p.Changed(text);
         p.Command(wxID_OPEN);
     }},
    {"SaveQuestionAtRecentFile", "Save Project \"",
     [](Program& p, const wxString& text) {
         p.Changed(text);
         p.Command(ID_RECENT_FILE1);
     }},
    {"SaveQuestionAtClose", "Save Project \"",
     [](Program& p, const wxString& text) {
         p.Changed(text);
         p.frame->Close();
     }},
    {"UndoQuestion", "Undo all changes to \"",
     [](Program& p, const wxString& text) {
         p.Changed(text);
         ASSERT_TRUE(p.IsEnabled(wxID_UNDO));
         p.Command(wxID_UNDO);
     }},
};

// Paths of files that can be there: open gets one, with the case's extension.
const MessageCase kPathMessages[] = {
    {"OpenNoProject", "The project \"",
     [](Program& p, const wxString& path) {
         p.Write(path, "no project");
         p.Open(path);
     },
     ".vdr"},
    {"StartWithNoProject", "The project \"",
     [](Program& p, const wxString& path) {
         p.Write(path, "no project");
         p.Start(path);
     },
     ".vdr"},
    {"SaveOverTheFileTheExtensionNames", "The file \"",
     [](Program& p, const wxString& path) {
         p.SaveAside(path, "old");
         p.Save(path.BeforeLast('.'));
     },
     ".vdr"},
    {"SaveOverAFileChangedElsewhere", "The file \"",
     [](Program& p, const wxString& path) {
         p.SaveAside(path, "mine");
         ASSERT_TRUE(p.frame->LoadProjectFile(path));
         p.SaveAside(path, "another window's");
         p.Save(path);
     },
     ".vdr"},
    {"SaveWhereAFolderStands", "The project could not be saved as \"",
     [](Program& p, const wxString& path) {
         ASSERT_TRUE(wxFileName::Mkdir(path));
         p.Save(path);
     },
     ".vdr"},
    {"SaveThroughALinkToNothing", "The project could not be saved as \"",
     [](Program& p, const wxString& path) {
         const wxString gone = wxFileName(path).GetPath() + "/gone/" + wxFileName(path).GetFullName();
         ASSERT_EQ(symlink(gone.fn_str(), path.fn_str()), 0);
         p.Save(path);
     },
     ".vdr"},
    {"UndoWhenTheFileIsNoProjectAnyMore", "The project could not be reloaded from \"",
     [](Program& p, const wxString& path) {
         p.SaveAside(path, "mine");
         ASSERT_TRUE(p.frame->LoadProjectFile(path));
         p.frame->SetModified(true);
         p.Write(path, "no project");
         p.Command(wxID_UNDO);
     },
     ".vdr", 1},
    {"ExportWhereAFolderStands", "The data could not be saved as \"",
     [](Program& p, const wxString& path) {
         ASSERT_TRUE(wxFileName::Mkdir(path));
         FileDialogAnswer answer(path);
         p.Click(p.ValuesPage()->m_exportButton);
     },
     ".csv"},
    {"ExportDone", "File ",
     [](Program& p, const wxString& path) {
         FileDialogAnswer answer(path);
         p.Click(p.ValuesPage()->m_exportButton);
     },
     ".csv"},
    {"ExportOverTheFileTheExtensionNames", "The file \"",
     [](Program& p, const wxString& path) {
         p.Write(path, "\"Date\";\"Value\";\n");
         FileDialogAnswer answer(path.BeforeLast('.'));
         p.Click(p.ValuesPage()->m_exportButton);
     },
     ".csv"},
    {"ImportANamedPipe", "The data could not be read from \"",
     [](Program& p, const wxString& path) {
         ASSERT_EQ(mkfifo(path.fn_str(), 0600), 0);
         FileDialogAnswer answer(path);
         p.Click(p.ValuesPage()->m_importButton);
     },
     ".csv"},
    {"SaveImageOverTheFileTheExtensionNames", "The file \"",
     [](Program& p, const wxString& path) {
         p.Write(path, "old");
         FileDialogAnswer answer(path.BeforeLast('.'));
         p.Command(ID_SAVE_IMAGE);
     },
     ".jpg"},
    {"SaveImageWhereAFolderStands", "The image could not be saved as \"",
     [](Program& p, const wxString& path) {
         ASSERT_TRUE(wxFileName::Mkdir(path));
         FileDialogAnswer answer(path);
         p.Command(ID_SAVE_IMAGE);
     },
     ".jpg"},
};

// Texts as the program takes them from a list, a page or the user's keys,
// whatever they hold. A cell or a field that holds only blanks counts as
// empty, so the refused texts start with a letter.
const MessageCase kTextMessages[] = {
    {"RecentFileThatDoesNotOpen", "The project \"",
     [](Program& p, const wxString& text) {
         const wxArrayString before = wxGetApp().m_recentFiles;
         wxGetApp().m_recentFiles[0] = text;
         p.Command(ID_RECENT_FILE1);
         wxGetApp().m_recentFiles = before;
     }},
    {"HelpPageThatIsNotThere", "The help page ",
     [](Program& p, const wxString& text) {
         const wxString before = wxGetApp().m_programDir;
         wxGetApp().m_programDir = text;
         p.Command(wxID_HELP);
         wxGetApp().m_programDir = before;
     }},
    {"HelpLinkToNoPage", "The link ",
     [](Program& p, const wxString& text) {
         CHelpDialog dialog(p.frame, "<p>Help</p>");
         dialog.Show();
         dialog.m_htmlWindow->OnLinkClicked(wxHtmlLinkInfo(text));
     }},
    {"ValueThatIsNoNumber", "\"",
     [](Program& p, const wxString& text) {
         CInsertValuesPanel* page = p.ValuesPage();
         wxGrid* grid = page->m_valuesGrid;
         grid->SetCellValue(0, 1, "x" + text);
         wxGridEvent changed(grid->GetId(), wxEVT_GRID_CELL_CHANGED, grid, 0, 1);
         grid->ProcessWindowEvent(changed);
     }},
    {"PercentageThatIsNoNumber", "\"",
     [](Program& p, const wxString& text) {
         wxGrid* grid = p.EventsPage()->m_eventsGrid;
         const int row = grid->GetNumberRows() - 1;
         const wxString before = grid->GetCellValue(row, COL_PERCENT);
         grid->SetCellValue(row, COL_PERCENT, "x" + text);
         wxGridEvent changed(grid->GetId(), wxEVT_GRID_CELL_CHANGED, grid, row, COL_PERCENT);
         changed.SetString(before);
         grid->ProcessWindowEvent(changed);
     }},
    {"ImportStoppedAtAText", "0 values imported.",
     [](Program& p, const wxString& text) {
         const wxString path = p.folder + "/stops.csv";
         p.Write(path, "\"Date\";\"Value\";\n\"01/01/2031\";\"" + ("x" + text).utf8_string() + "\";\n");
         FileDialogAnswer answer(path);
         p.Click(p.ValuesPage()->m_importButton);
     }},
    {"OpenAFileHoldingTheTextAsAValue", "The project \"",
     [](Program& p, const wxString& text) {
         wxString escaped;
         for (const wxUniChar ch : "x" + text)
             escaped += ch == '\t' || ch == '\n' ? wxString::Format("&#%u;", unsigned(ch.GetValue())) : wxString(ch);
         const wxString path = p.folder + "/value.vdr";
         p.Write(path, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vandelor>\n  <Project Title=\"t\">\n"
                       "    <line Date=\"2020-01-01\" Value=\"" +
                           escaped.utf8_string() + "\"/>\n  </Project>\n</vandelor>\n");
         p.Open(path);
     }},
};

// Typed into a field of the toolkit's, which lays out tens of thousands of
// characters for a minute on its own before any message: the texts it takes
// at once. It starts with a letter too.
const MessageCase kTypedMessages[] = {
    {"TypedDateThatIsNoDate", "\"",
     [](Program& p, const wxString& text) {
         CGetDateDlg dialog(p.frame, wxDateTime(1, wxDateTime::Jan, 2031));
         dialog.Show();
         wxComboCtrl* field = CDateEntryWatch::DropDownOf(dialog.m_datePicker);
         ASSERT_NE(field, nullptr);
         field->SetValue("x" + text);
         p.Click(dialog.m_okButton);
     }},
};

// The path a message names: a file of the case's own in the test's folder,
// behind a folder whose name is the text, or, for the long path, behind as
// many folders as make the path 4,000 characters long.
wxString PathFor(const MessageCase& message, TextKind kind)
{
    const wxString name = wxString("/file") + message.extension;
    wxString folder = TheProgram().folder + "/" + message.name;
    const auto rest = [&] { return 4000 - folder.length() - name.length(); };
    if (kind != PATH_4000)
        folder += "/" + TextOf(kind);
    else
    {
        // The last folder gets at least one letter.
        while (rest() > 202)
            folder += "/" + wxString('W', 200);
        folder += "/" + wxString('W', rest() - 1);
    }
    EXPECT_TRUE(wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL)) << folder;
    return folder + name;
}

using Case = std::tuple<MessageCase, TextKind>;

class QuotedMessagesInputTest : public ::testing::TestWithParam<Case>
{
protected:
    static void SetUpTestSuite()
    {
        Program& program = TheProgram();
        program.folder = testsupport::MakeTempDir("vandelor-messages");
        program.plan = program.folder + "/plan.vdr";
        Program::SaveAside(program.plan, "plan");
        program.Start(program.plan);
    }

    static void TearDownTestSuite()
    {
        Program& program = TheProgram();
        program.frame = nullptr;
        program.app.reset();
        testsupport::RemoveDirTree(program.folder);
    }

    void SetUp() override
    {
        Program& program = TheProgram();
        ASSERT_NE(program.frame, nullptr);
        program.OpenPlan();
    }
};

TEST_P(QuotedMessagesInputTest, ShowsAtOnceAndFitsTheScreen)
{
    const MessageCase& message = std::get<0>(GetParam());
    const TextKind kind = std::get<1>(GetParam());
    Program& program = TheProgram();
    const wxString text = message.extension ? PathFor(message, kind) : TextOf(kind);
    if (kind == PATH_4000)
    {
        ASSERT_EQ(text.length(), 4000u);
    }

    std::vector<std::unique_ptr<MessageBoxKeys>> yes;
    for (int i = 0; i < message.yesBefore; ++i)
        yes.emplace_back(new MessageBoxKeys('y', wxMOD_ALT));
    MessageBoxKeys box(WXK_ESCAPE, wxMOD_NONE);
    {
        // What the framework logs the program shows in a box of the framework's own.
        AlarmingLogCollector log(wxLOG_Message);
        message.open(program, text);
        testsupport::PumpEvents();
        EXPECT_TRUE(log.m_messages.empty()) << log.m_messages[0];
    }

    ASSERT_TRUE(box.Answered());
    EXPECT_TRUE(box.Message().StartsWith(message.startsWith)) << box.Message();
    const MessageBoxKeys::Shape& shape = box.ShownShape();
    EXPECT_GE(shape.shownAfterMs, 0);
    EXPECT_LT(shape.shownAfterMs, kHangGuardMs);
    EXPECT_LE(shape.size.x, kScreen.x);
    EXPECT_LE(shape.size.y, kScreen.y);
    ASSERT_FALSE(shape.buttons.empty());
    for (const wxRect& button : shape.buttons)
        EXPECT_TRUE(wxRect(shape.size).Contains(button)) << "a button at " << button.x << "," << button.y << " "
                                                        << button.width << "x" << button.height << " of a box "
                                                        << shape.size.x << "x" << shape.size.y;
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    return std::string(std::get<0>(info.param).name) + "_" + NameOf(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Titles, QuotedMessagesInputTest,
                         ::testing::Combine(::testing::ValuesIn(kTitleMessages),
                                            ::testing::Values(W_255, TABS_255, LINE_FEEDS_255, TABS_79936,
                                                              HEBREW_LATIN_30000, PATH_4000)),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(Paths, QuotedMessagesInputTest,
                         ::testing::Combine(::testing::ValuesIn(kPathMessages),
                                            ::testing::Values(W_255, TABS_255, LINE_FEEDS_255, PATH_4000)),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(Typed, QuotedMessagesInputTest,
                         ::testing::Combine(::testing::ValuesIn(kTypedMessages),
                                            ::testing::Values(W_255, TABS_255, LINE_FEEDS_255, PATH_4000)),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(Texts, QuotedMessagesInputTest,
                         ::testing::Combine(::testing::ValuesIn(kTextMessages),
                                            ::testing::Values(W_255, TABS_255, LINE_FEEDS_255, TABS_79936,
                                                              HEBREW_LATIN_30000, PATH_4000)),
                         CaseName);
}
