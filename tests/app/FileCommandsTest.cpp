// File › New, Open, Save, Edit › Undo, closing and the recent-file entries,
// driven through the frame's commands with the dialogs answered.
#include "FrameFixture.h"

#include "BasePanel.h"
#include "ButtonPanel.h"
#include "ButtonPanel2.h"
#include "EventPanel.h"
#include "ExpectFileDialog.h"
#include "InsertValuesPanel.h"
#include "Project.h"
#include "QuotedText.h"
#include "TestSupport.h"
#include "WatchedFifo.h"
#include "vandelorApp.h"

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <functional>
#include <string>

#include <wx/ffile.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/grid.h>

namespace
{
// These tests drive the main frame's File and Edit commands through Command and answer each modal
// dialog with the expectations passed to wxTEST_DIALOG. They then check the project, the frame
// title, the modified flag, the current page, the grid rows and the recent-file list. The
// FileCommands fixture adds helpers on top of MainFrame. OpenAndEdit opens a written project and
// edits it so the save questions appear, ExpectEditedProjectKept checks that nothing replaced it,
// and SaveAside writes a file without the frame noticing. Parameterised suites repeat one test
// over unreadable files, files saved by another window, and paths spelled through links or dot
// folders. The dialogs expected by one wxTEST_DIALOG must appear in the order given.
const wxString kIsAFolder = "The system reports: " + wxSysErrorMsgStr(EISDIR) + ".";
// The tail of the message shown when a path names no file at all (ENOENT), shared by Undo and the
// recent entries.
const wxString kNoSuchFile = "The file cannot be read. The system reports: " + wxSysErrorMsgStr(ENOENT) + ".";

// Fixture for the plain tests here and base of the parameterised ones; the helpers act on m_frame
// and m_app as the base class provides them.
class FileCommands : public MainFrame
{
protected:
    // An opened project with one more value than its file, marked modified
    // as a page marks it after an edit.
    wxString OpenAndEdit(const wxString& name = "sales.vdr")
    {
        // Title "Q3" with three values; the open dialog is answered with the written path, and no
        // other dialog is expected, so the frame must be unmodified when this is called.
        const wxString path = WriteProject(name, "Q3", 3);
        wxTEST_DIALOG(Command(wxID_OPEN), ExpectFileDialog(path));
        // The fourth value is the edit that ExpectEditedProjectKept later counts.
        m_frame->m_project->AddLine("2024-01-04", 99.0);
        // The flag is set by hand, as a page does after an edit; every save question below depends
        // on it.
        m_frame->SetModified(true);
        return path;
    }

    // The edited project of OpenAndEdit is still there, still marked.
    void ExpectEditedProjectKept(const wxString& path)
    {
        // Three written values plus the one OpenAndEdit added.
        EXPECT_EQ(m_frame->m_project->Values.GetCount(), 4u);
        EXPECT_EQ(m_frame->m_project->FileName, path);
        EXPECT_TRUE(m_frame->m_modified);
        // The title shows the file's name only, and the trailing star follows the modified flag.
        EXPECT_EQ(m_frame->GetTitle(), "Vandelor - [" + wxFileName(path).GetFullName() + "]*");
    }

    size_t ValueRowsShown() const
    {
        // The grid always holds one entry row more than the values, so three values show as four
        // rows.
        return static_cast<size_t>(m_frame->m_basePanel->m_valuesPanel->m_valuesGrid->GetNumberRows());
    }

    // A path no write can reach, whoever runs the test: a folder stands there.
    wxString UnwritablePath()
    {
        // A folder at the target path makes any save there fail with EISDIR even for the
        // superuser, which permission bits would not.
        const wxString blocker = m_app.Home() + "/project.vdr";
        // The result is ignored: a folder already left at this path blocks writes just as well.
        wxFileName::Mkdir(blocker);
        return blocker;
    }

    bool FileHasTitle(const wxString& path, const wxString& title)
    {
        CProject stored;
        // A file that cannot be read counts as not holding the title.
        return ReadStored(path, stored) && stored.Title == title;
    }

    // Another window's save, which the running program does not notice.
    static bool SaveAside(CProject& project, const wxString& path)
    {
        // The host is cleared so the save goes unreported, then put back so the frame's later
        // saves report as before.
        CProjectHost* host = CProjectHost::Get();
        CProjectHost::Set(nullptr);
        const bool saved = project.Save(path);
        CProjectHost::Set(host);
        return saved;
    }

    // What Save asks before it replaces a file another window saved meanwhile.
    static wxString ChangedElsewhereQuestion(const wxString& path)
    {
        // Must match the frame's question exactly, including the brief form of the path and the
        // line break.
        return "The file \"" + QuotedText::BriefPath(path) + "\" was changed by another program or window since it was opened or saved here.\n"
               "Do you want to replace it?";
    }
};

TEST_F(FileCommands, OpenKeepsTheStoredTitleShowsTheFileNameAndClearsTheFlag)
{
    // The last three numbers come back below as the two slider values and the radio selection.
    const wxString path = WriteProject("Sales.vdr", "Q3", 3, 30, 40, 0);
    wxTEST_DIALOG(Command(wxID_OPEN), ExpectFileDialog(path));

    // The stored title, not the file name, is kept in the project.
    EXPECT_EQ(m_frame->m_project->Title, "Q3") << "the title the user gave, which the next save keeps";
    EXPECT_EQ(m_frame->m_project->FileName, path);
    EXPECT_EQ(m_frame->GetTitle(), "Vandelor - [Sales.vdr]");
    EXPECT_FALSE(m_frame->m_modified);
    EXPECT_EQ(m_frame->m_basePanel->GetCurrentPageName(), "CResultPanel");
    // Three values plus the entry row.
    EXPECT_EQ(ValueRowsShown(), 4u) << "three values and the entry row";
    EXPECT_FALSE(m_frame->m_project->Calculated.IsEmpty()) << "recomputed for the main screen";
    EXPECT_EQ(m_app.App().m_recentFiles[0], path);
    EXPECT_EQ(m_frame->m_setting2Panel->m_trendRangeSlider->GetValue(), 30);
    EXPECT_EQ(m_frame->m_setting2Panel->m_forecastLengthSlider->GetValue(), 40);
    EXPECT_EQ(m_frame->m_settingPanel->m_forecastKindRadio->GetSelection(), 0);
    EXPECT_FALSE(IsEnabled(wxID_UNDO)) << "nothing to undo right after opening";
}

// An empty stored title is replaced by the file's name both on Open and on a recent entry.
TEST_F(FileCommands, AFileWithoutTitleGoesByItsNameWhicheverWayItIsOpened)
{
    const wxString path = WriteProject("Untitled.vdr", "", 2);
    wxTEST_DIALOG(Command(wxID_OPEN), ExpectFileDialog(path));
    EXPECT_EQ(m_frame->m_project->Title, "Untitled.vdr");
    // New in between, so the recent entry really reloads the file rather than finding it already
    // open.
    Command(wxID_NEW);
    // The first recent entry is the file just opened, the newest one.
    Command(ID_RECENT_FILE1);
    EXPECT_EQ(m_frame->m_project->FileName, path);
    EXPECT_EQ(m_frame->m_project->Title, "Untitled.vdr");
}

TEST_F(FileCommands, SidePanesShowTheProjectsOwnValuesAtStartAndAfterNew)
{
    // Compares the two sliders and the radio box with the fields of the current project;
    // SCOPED_TRACE names the moment in any failure.
    const auto expectPanesFromProject = [this](const char* when) {
        SCOPED_TRACE(when);
        const CProject& project = *m_frame->m_project;
        EXPECT_EQ(m_frame->m_setting2Panel->m_trendRangeSlider->GetValue(), project.TrendVal);
        EXPECT_EQ(m_frame->m_setting2Panel->m_forecastLengthSlider->GetValue(), project.TrendLen);
        EXPECT_EQ(m_frame->m_settingPanel->m_forecastKindRadio->GetSelection(), project.TrendKind);
    };
    // Start-up with a recent entry that could not be loaded: project defaults.
    EXPECT_EQ(m_frame->m_project->TrendVal, 100);
    expectPanesFromProject("start");

    const wxString path = WriteProject("narrow.vdr", "narrow", 3, 20, 60, 0);
    wxTEST_DIALOG(Command(wxID_OPEN), ExpectFileDialog(path));
    expectPanesFromProject("open");
    Command(wxID_NEW);
    // New brings the defaults back, so the panes must follow again after the narrow file's values.
    EXPECT_EQ(m_frame->m_project->TrendLen, 25);
    expectPanesFromProject("new");
}

// The file is only written, never opened, so the project is the unmodified one from start-up.
TEST_F(FileCommands, NewOnAnUnmodifiedProjectAsksNothing)
{
    WriteProject("a.vdr", "a", 2);
    // Called outside wxTEST_DIALOG, since nothing is expected to ask.
    Command(wxID_NEW);
    EXPECT_EQ(m_frame->GetTitle(), "Vandelor - [noname.vdr]");
    EXPECT_EQ(m_frame->m_basePanel->GetCurrentPageName(), "CNewProjectPanel");
    EXPECT_TRUE(m_frame->m_project->Values.IsEmpty());
    // No values, so the grid keeps just the entry row.
    EXPECT_EQ(ValueRowsShown(), 1u) << "only the entry row";
}

TEST_F(FileCommands, SaveQuestionCancelKeepsEverything)
{
    const wxString path = OpenAndEdit();
    wxString asked;
    // Cancel on the save question; the captured text is checked next.
    wxTEST_DIALOG(Command(wxID_NEW), ExpectMessage(wxCANCEL, &asked));
    EXPECT_EQ(asked, "Save Project \"Q3\"?");
    ExpectEditedProjectKept(path);
    EXPECT_EQ(m_frame->m_basePanel->GetCurrentPageName(), "CResultPanel");
    // The data view stays reachable, since no new project replaced the edited one.
    EXPECT_TRUE(IsEnabled(ID_VIEW_DATA));
}

// A title is quoted briefly, whatever the field or a file holds, so the
// question fits the screen and shows at once; a short one whole, its tabs as signs.
TEST_F(FileCommands, SaveQuestionQuotesALongTitleBriefly)
{
    // The tab shows as this arrow, and a cut title ends in this ellipsis.
    const wxString arrow(wxUniChar(0x2192));
    const wxString ellipsis(wxUniChar(0x2026));
    wxString arrows;
    // Thirty-nine arrows, the most a cut title keeps before the ellipsis.
    for (int i = 0; i < 39; ++i)
        arrows += arrow;
    // Forty characters pass whole; forty-one become thirty-nine plus the ellipsis. For "Q3", a tab
    // and 252 x's, the kept part is Q3, an arrow and 36 x's: 39 characters, then the ellipsis.
    const struct
    {
        wxString title;
        wxString quoted;
    } cases[] = {
        {"Q3\tnorth", "Q3" + arrow + "north"},
        {wxString('x', 40), wxString('x', 40)},
        {wxString('x', 41), wxString('x', 39) + ellipsis},
        {"Q3\t" + wxString('x', 252), "Q3" + arrow + wxString('x', 36) + ellipsis},
        {wxString('\t', 255), arrows + ellipsis},
        {wxString('x', 256), wxString('x', 39) + ellipsis},
        {wxString('\t', 79936), arrows + ellipsis},
    };
    OpenAndEdit();
    for (const auto& c : cases)
    {
        // Traced by length, since several titles print as tabs or long runs.
        SCOPED_TRACE(c.title.length());
        m_frame->m_project->Title = c.title;
        wxString asked;
        wxTEST_DIALOG(Command(wxID_NEW), ExpectMessage(wxCANCEL, &asked));
        EXPECT_EQ(asked, "Save Project \"" + c.quoted + "\"?");
        // Cancel leaves title and flag as they were, so each case starts from the same edited
        // project.
        EXPECT_EQ(m_frame->m_project->Title, c.title);
        EXPECT_TRUE(m_frame->m_modified);
    }
}

TEST_F(FileCommands, SaveQuestionNoDropsTheChanges)
{
    OpenAndEdit();
    wxString asked;
    wxTEST_DIALOG(Command(wxID_NEW), ExpectMessage(wxNO, &asked));
    // No discards the edit and New goes ahead with an empty project.
    EXPECT_TRUE(m_frame->m_project->Values.IsEmpty());
    EXPECT_FALSE(m_frame->m_modified);
    EXPECT_EQ(m_frame->GetTitle(), "Vandelor - [noname.vdr]");
}

TEST_F(FileCommands, SaveQuestionYesSavesThenGoesOn)
{
    const wxString path = OpenAndEdit();
    wxString asked;
    // Yes opens the save dialog, answered with the opened path; only after the write does New
    // replace the project.
    wxTEST_DIALOG(Command(wxID_NEW), ExpectMessage(wxYES, &asked), ExpectFileDialog(path));
    CProject stored;
    ASSERT_TRUE(ReadStored(path, stored));
    EXPECT_EQ(stored.Values.GetCount(), 4u) << "the edit was saved";
    EXPECT_TRUE(m_frame->m_project->Values.IsEmpty()) << "then the new project came";
    EXPECT_FALSE(m_frame->m_modified);
}

// Yes then Cancel in the Save dialog, or No then Cancel in the Open dialog:
// nothing replaced the project, so its changes stay and stay marked.
TEST_F(FileCommands, ACancelledFileDialogAfterTheQuestionKeepsTheChanges)
{
    const wxString path = OpenAndEdit();
    wxString asked;
    // Yes, then Cancel in the save dialog: nothing is written and New does not go on.
    wxTEST_DIALOG(Command(wxID_NEW), ExpectMessage(wxYES, &asked),
                  ExpectFileDialog(path, wxID_CANCEL));
    ExpectEditedProjectKept(path);
    CProject stored;
    ASSERT_TRUE(ReadStored(path, stored));
    // The file still holds the three values written by OpenAndEdit.
    EXPECT_EQ(stored.Values.GetCount(), 3u) << "nothing written";

    // No drops the save, then Cancel in the open dialog leaves the edited project in place.
    wxTEST_DIALOG(Command(wxID_OPEN), ExpectMessage(wxNO, &asked),
                  ExpectFileDialog(path, wxID_CANCEL));
    ExpectEditedProjectKept(path);
}

TEST_F(FileCommands, SaveQuestionYesWithAFailedSaveActsAsCancelAndSaysSo)
{
    const wxString path = OpenAndEdit();
    // A copy, compared after the failed save to show the list untouched.
    const wxArrayString recentBefore = m_app.App().m_recentFiles;
    const wxString target = UnwritablePath();
    wxString asked, error;
    // Four dialogs in this order: the question, the save dialog aimed at the folder, and the error
    // closed with OK.
    wxTEST_DIALOG(Command(wxID_OPEN), ExpectMessage(wxYES, &asked), ExpectFileDialog(target),
                  ExpectMessage(wxOK, &error));
    EXPECT_EQ(error, "The project could not be saved as \"" + QuotedText::BriefPath(target) + "\".\n" + kIsAFolder);
    ExpectEditedProjectKept(path);
    EXPECT_EQ(m_app.App().m_recentFiles, recentBefore) << "a failed write is no recent file";
    // FileExists is false for the folder, so this shows no file was created in its place.
    EXPECT_FALSE(wxFileName::FileExists(target));
}

TEST_F(FileCommands, CloseWithCancelKeepsTheWindowAndNoClosesIt)
{
    OpenAndEdit();
    wxString asked;
    // A close that may be vetoed asks; Cancel vetoes it.
    wxTEST_DIALOG(m_frame->Close(), ExpectMessage(wxCANCEL, &asked));
    // Pending events run first, so a deferred destruction would already have happened before the
    // checks.
    testsupport::PumpEvents();
    ASSERT_EQ(m_app.App().GetMainFrame(), m_frame);
    EXPECT_TRUE(m_frame->IsShown());
    EXPECT_TRUE(m_frame->m_modified);

    // No closes without saving; WaitFor polls until the last top-level window is gone.
    wxTEST_DIALOG(Command(ID_QUIT), ExpectMessage(wxNO, &asked));
    EXPECT_TRUE(testsupport::WaitFor([] { return wxTopLevelWindows.empty(); }));
}

TEST_F(FileCommands, ACloseThatCannotBeRefusedAsksNothing)
{
    OpenAndEdit();
    {
        // No dialog expected: any question fails the test.
        wxTestingModalHook noDialog(__FILE__, __LINE__, "ACloseThatCannotBeRefusedAsksNothing");
        // As when the session ends.
        m_frame->Close(true);
    }
    EXPECT_TRUE(testsupport::WaitFor([] { return wxTopLevelWindows.empty(); }));
}

TEST_F(FileCommands, SaveWritesExactlyTheConfirmedPath)
{
    const wxString folder = m_app.Home() + "/my data";
    ASSERT_TRUE(wxFileName::Mkdir(folder));
    // The extension is added unless the name already ends in it, matched without regard to case
    // and written in lower case: "plan.txt" becomes "plan.txt.vdr", "upper.VDR" becomes
    // "upper.vdr".
    struct Case
    {
        const char* chosen;
        const char* written;
    } cases[] = {{"first try.vdr", "first try.vdr"}, {"plan", "plan.vdr"}, {"plan.txt", "plan.txt.vdr"},
                 {"upper.VDR", "upper.vdr"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.chosen);
        // Each case saves under its own title, so FileHasTitle tells which write reached which
        // file.
        m_frame->m_project->Title = c.chosen;
        m_frame->SetModified(true);
        wxTEST_DIALOG(Command(wxID_SAVE), ExpectFileDialog(folder + "/" + c.chosen));
        const wxString written = folder + "/" + c.written;
        EXPECT_TRUE(FileHasTitle(written, c.chosen));
        EXPECT_EQ(m_frame->m_project->FileName, written);
        EXPECT_EQ(m_frame->GetTitle(), wxString("Vandelor - [") + c.written + "]");
        EXPECT_FALSE(m_frame->m_modified);
        // The written file, under the name actually written, moves to the top of the recent list.
        EXPECT_EQ(m_app.App().m_recentFiles[0], written);
    }
}

// The replace question is asked for the name with the extension added, not for the name typed.
TEST_F(FileCommands, SaveAsksBeforeReplacingTheFileWithTheAddedExtension)
{
    const wxString existing = WriteProject("plan.vdr", "old", 1);
    m_frame->m_project->Title = "new";
    m_frame->SetModified(true);
    wxString asked;
    // The dialog answer has no extension; only after it becomes plan.vdr does the existing file
    // come into play.
    wxTEST_DIALOG(Command(wxID_SAVE), ExpectFileDialog(m_app.Home() + "/plan"),
                  ExpectMessage(wxNO, &asked));
    EXPECT_EQ(asked, "The file \"" + QuotedText::BriefPath(existing) + "\" already exists.\nDo you want to replace it?");
    // No leaves the old file as it was and the project still modified.
    EXPECT_TRUE(FileHasTitle(existing, "old"));
    EXPECT_TRUE(m_frame->m_modified);

    wxTEST_DIALOG(Command(wxID_SAVE), ExpectFileDialog(m_app.Home() + "/plan"),
                  ExpectMessage(wxYES, &asked));
    // Yes overwrites it and clears the flag.
    EXPECT_TRUE(FileHasTitle(existing, "new"));
    EXPECT_FALSE(m_frame->m_modified);
}

// Starts from the fixture's project, so its file name is whatever start-up gave it.
TEST_F(FileCommands, FailedSaveKeepsNameFlagAndRecentList)
{
    m_frame->SetModified(true);
    const wxString fileName = m_frame->m_project->FileName;
    const wxArrayString recentBefore = m_app.App().m_recentFiles;
    const wxString target = UnwritablePath();
    wxString error;
    wxTEST_DIALOG(Command(wxID_SAVE), ExpectFileDialog(target), ExpectMessage(wxOK, &error));
    EXPECT_EQ(error, "The project could not be saved as \"" + QuotedText::BriefPath(target) + "\".\n" + kIsAFolder);
    EXPECT_EQ(m_frame->m_project->FileName, fileName);
    EXPECT_TRUE(m_frame->m_modified);
    EXPECT_EQ(m_app.App().m_recentFiles, recentBefore);
    // Position 7 of the File menu is the first recent entry, which must still show the old top
    // path.
    EXPECT_EQ(m_frame->m_fileMenu->FindItemByPosition(7)->GetItemLabelText(), recentBefore[0]);
}

// A reason with a character the file cannot carry (ESC, as a coloured
// terminal's text holds it) is refused with its reason; the file stays.
TEST_F(FileCommands, SaveOfATextTheFileCannotCarryKeepsTheFileAndSaysWhy)
{
    const wxString path = OpenAndEdit();
    const std::string before = testsupport::ReadFileBytes(path);
    CEventLines event;
    event.Start = wxDateTime(1, wxDateTime::Jan, 2024);
    event.End = wxDateTime(1, wxDateTime::Feb, 2024);
    // The two ESC characters (0x1B) are what make the save refuse; the message names the event by
    // its 1-based number.
    event.Title = wxString("Coloured ") + wxUniChar(0x1B) + "[31mred" + wxUniChar(0x1B) + "[0m text";
    m_frame->m_project->Events.Add(event);
    const wxArrayString recentBefore = m_app.App().m_recentFiles;
    wxString error;
    wxTEST_DIALOG(Command(wxID_SAVE), ExpectFileDialog(path), ExpectMessage(wxOK, &error));
    EXPECT_EQ(error, "The project could not be saved as \"" + QuotedText::BriefPath(path) + "\".\n"
                     "The reason of event 1 holds the character U+001B, which a project file cannot hold.");
    // Compared with == inside EXPECT_TRUE, so a failure prints only the note and not the file's
    // bytes.
    EXPECT_TRUE(before == testsupport::ReadFileBytes(path)) << "the file was replaced";
    EXPECT_EQ(m_app.App().m_recentFiles, recentBefore);
    EXPECT_EQ(m_frame->m_project->Values.GetCount(), 4u);
    EXPECT_TRUE(m_frame->m_modified);
}

// A project file its owner made read-only is kept as it is, even for the
// superuser, whom the system lets write it; the edits stay unsaved and the
// message names the file and the reason, as a save into a read-only folder does.
TEST_F(FileCommands, SaveOverAReadOnlyFileKeepsItAndSaysWhy)
{
    const wxString path = OpenAndEdit();
    // Read-only for everyone; the save must refuse even when the process could write.
    ASSERT_EQ(chmod(path.fn_str(), 0444), 0);
    const std::string before = testsupport::ReadFileBytes(path);
    const wxArrayString recentBefore = m_app.App().m_recentFiles;
    wxString error;
    wxTEST_DIALOG(Command(wxID_SAVE), ExpectFileDialog(path), ExpectMessage(wxOK, &error));
    EXPECT_EQ(error, "The project could not be saved as \"" + QuotedText::BriefPath(path) + "\".\nThe system reports: " +
                         wxSysErrorMsgStr(EACCES) + ".");
    EXPECT_EQ(testsupport::ReadFileBytes(path), before);
    struct stat info;
    ASSERT_EQ(stat(path.fn_str(), &info), 0);
    // The mask keeps the permission and special bits, so any change the save made to them shows.
    EXPECT_EQ(info.st_mode & 07777, 0444u);
    ExpectEditedProjectKept(path);
    EXPECT_EQ(m_app.App().m_recentFiles, recentBefore);
}

// A grid's table that counts how often the grid was emptied to be filled anew.
class FillCountingTable : public wxGridStringTable
{
public:
    // The new table starts with the same number of rows and columns as the grid's current one.
    explicit FillCountingTable(const wxGrid& grid) : wxGridStringTable(grid.GetNumberRows(), grid.GetNumberCols()) {}

    bool DeleteRows(size_t pos, size_t numRows) override
    {
        // Only a deletion of every row from row 0 counts as an emptying; smaller deletions do not.
        if (pos == 0 && numRows == static_cast<size_t>(GetNumberRows()))
            ++m_emptied;
        return wxGridStringTable::DeleteRows(pos, numRows);
    }

    int Emptied() const { return m_emptied; }

private:
    int m_emptied = 0;
};

FillCountingTable* CountFills(wxGrid* grid)
{
    // The grid is given ownership and deletes the table itself, so the returned pointer lives only
    // as long as the grid keeps this table.
    auto* table = new FillCountingTable(*grid);
    grid->SetTable(table, true);
    return table;
}

// Each step must clear and refill each grid exactly once. Open loads "second" (5 values). Undo
// after one added line reloads it (5). Entry 2 of the list [second, first] then reopens "first"
// (3).
TEST_F(FileCommands, OpenUndoAndARecentEntryFillEachGridOnce)
{
    const wxString first = WriteProject("first.vdr", "first", 3);
    const wxString second = WriteProject("second.vdr", "second", 5);
    wxTEST_DIALOG(Command(wxID_OPEN), ExpectFileDialog(first));
    const struct
    {
        const char* command;
        std::function<void()> run;
        int values;
    } steps[] = {
        {"Open", [&] { wxTEST_DIALOG(Command(wxID_OPEN), ExpectFileDialog(second)); }, 5},
        {"Undo",
         [&] {
             // An edit made here, so that Undo has something to return from and asks.
             m_frame->m_project->AddLine("2024-02-01", 1.0);
             m_frame->SetModified(true);
             wxString asked;
             wxTEST_DIALOG(Command(wxID_UNDO), ExpectMessage(wxYES, &asked));
         },
         5},
        {"recent entry", [&] { Command(ID_RECENT_FILE1 + 1); }, 3},
    };
    CBasePanel& pages = *m_frame->m_basePanel;
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.command);
        // New counting tables each step, so the counts cover only that step's command.
        const FillCountingTable* values = CountFills(pages.m_valuesPanel->m_valuesGrid);
        const FillCountingTable* events = CountFills(pages.m_eventPanel->m_eventsGrid);
        step.run();
        // One emptying per grid; two would mean the grid was filled twice.
        EXPECT_EQ(values->Emptied(), 1);
        EXPECT_EQ(events->Emptied(), 1);
        // Values of the loaded file plus the entry row.
        EXPECT_EQ(ValueRowsShown(), static_cast<size_t>(step.values) + 1) << "the values and the entry row";
    }
}

// Files that are no project: cut short, nested deeper than the stack bears
// when the tree is freed, larger than any project.
struct UnreadableCase
{
    // Used as the test's name suffix.
    const char* name;
    // A function, so the large contents are built only when their case runs.
    std::string (*content)();
    // The line the error message must end with.
    const char* reason;
};

class FileCommandsUnreadable : public FileCommands, public ::testing::WithParamInterface<UnreadableCase>
{
};

TEST_P(FileCommandsUnreadable, OpenFailsKeepsTheCurrentProjectAndSaysSo)
{
    const wxString good = WriteProject("good.vdr", "good", 3);
    wxTEST_DIALOG(Command(wxID_OPEN), ExpectFileDialog(good));
    const wxString broken = m_app.Home() + "/broken.vdr";
    // Written raw, byte for byte, bypassing the project writer.
    testsupport::WriteFileBytes(broken, GetParam().content());
    const wxArrayString recentBefore = m_app.App().m_recentFiles;

    wxString error;
    // The current project is unmodified, so no save question comes before the open dialog.
    wxTEST_DIALOG(Command(wxID_OPEN), ExpectFileDialog(broken), ExpectMessage(wxOK, &error));
    EXPECT_EQ(error, "The project \"" + QuotedText::BriefPath(broken) + "\" could not be opened.\n" + GetParam().reason);
    EXPECT_EQ(m_frame->m_project->Values.GetCount(), 3u);
    EXPECT_EQ(m_frame->m_project->FileName, good);
    EXPECT_EQ(m_frame->GetTitle(), "Vandelor - [good.vdr]");
    EXPECT_EQ(ValueRowsShown(), 4u);
    // A file that failed to open is not added to the recent list.
    EXPECT_EQ(m_app.App().m_recentFiles, recentBefore);
}

// The two strings with embedded NUL bytes get explicit lengths, since a C string would end at the
// first NUL. The number cases check both a non-finite value and one beyond the stated bound.
INSTANTIATE_TEST_SUITE_P(Files, FileCommandsUnreadable, ::testing::Values(
    UnreadableCase{"CutShort", [] { return std::string("<vandelor>\n<Project"); }, "The file is damaged near line 2."},
    UnreadableCase{"NotAProject", [] { return std::string("Date;Value\n"); }, "The file is not a project file."},
    UnreadableCase{"Utf16", [] { return std::string("\xff\xfe<\0v\0/\0>\0", 10); },
                   "The file is written in UTF-16; a project file is UTF-8."},
    UnreadableCase{"NulByte", [] { return std::string("<vandelor>\0</vandelor>", 22); },
                   "The file holds NUL bytes, which a project file never has."},
    UnreadableCase{"DocumentType", [] { return std::string("<!DOCTYPE v [<!ENTITY e \"x\">]><v><p>&e;</p></v>"); },
                   "The file holds a document type or entities, which a project file never has."},
    UnreadableCase{"NotFinite", [] { return std::string("<vandelor>\n<Project>\n<line Date=\"2020-01-01\" Value=\"inf\"/>\n</Project></vandelor>"); },
                   "Line 3 holds a number that is not finite: \"inf\"; values and percentages must lie between "
                   "-1000000000000000 and 1000000000000000."},
    UnreadableCase{"BeyondTheBound", [] { return std::string("<vandelor><Project><event Start=\"2020-01-01\" End=\"2021-01-01\" "
                                                             "TrendBase=\"-1e300\"/></Project></vandelor>"); },
                   "Line 1 holds the number -1e300; values and percentages must lie between -1000000000000000 and 1000000000000000."},
    UnreadableCase{"DeeplyNested", [] {
        std::string text = "<vandelor><Project>";
        // 140000 levels, far past the 32 the message states, deep enough that freeing the tree
        // recursively would strain the stack.
        for (int level = 0; level < 140000; ++level)
            text += "<g>";
        for (int level = 0; level < 140000; ++level)
            text += "</g>";
        return text + "</Project></vandelor>";
    }, "The file is nested too deeply: more than 32 levels."},
    UnreadableCase{"OverSized", [] {
        // 65 MiB of spaces, past the 64 MB limit in the expected message.
        return "<vandelor><Project Title=\"big\">" + std::string(65 * 1024 * 1024, ' ') + "</Project></vandelor>";
    }, "The file is larger than 64 MB, the most a project file may hold."}),
    [](const ::testing::TestParamInfo<UnreadableCase>& info) { return std::string(info.param.name); });

TEST_F(FileCommands, UndoReturnsToTheFileAndIsEnabledOnlyWithOne)
{
    EXPECT_FALSE(IsEnabled(wxID_UNDO));
    m_frame->SetModified(true);
    EXPECT_FALSE(IsEnabled(wxID_UNDO)) << "a project never saved has no file to return to";
    // Cleared again, because OpenAndEdit expects only the file dialog and a save question would
    // fail it.
    m_frame->SetModified(false);

    const wxString path = OpenAndEdit();
    EXPECT_TRUE(IsEnabled(wxID_UNDO));
    // Another page, to show below that Undo stays on it.
    m_frame->m_basePanel->SelectPage("CInsertValuesPanel");
    wxString asked;
    wxTEST_DIALOG(Command(wxID_UNDO), ExpectMessage(wxYES, &asked));
    EXPECT_EQ(asked, "Undo all changes to \"Q3\" and reload it from its file?");
    EXPECT_EQ(m_frame->m_project->Values.GetCount(), 3u);
    EXPECT_EQ(ValueRowsShown(), 4u);
    EXPECT_EQ(m_frame->m_project->FileName, path);
    EXPECT_FALSE(m_frame->m_modified);
    EXPECT_EQ(m_frame->GetTitle(), "Vandelor - [sales.vdr]");
    EXPECT_EQ(m_frame->m_basePanel->GetCurrentPageName(), "CInsertValuesPanel") << "Undo stays on the page";
    // Right after reloading nothing is modified, so Undo turns off again.
    EXPECT_FALSE(IsEnabled(wxID_UNDO));

    m_frame->m_project->AddLine("2024-01-04", 1.0);
    m_frame->SetModified(true);
    // With its file gone there is nothing to return to, so Undo is disabled even though the
    // project is modified.
    ASSERT_TRUE(wxRemoveFile(path));
    EXPECT_FALSE(IsEnabled(wxID_UNDO)) << "the file is gone";
}

TEST_F(FileCommands, UndoOnAVanishedFileKeepsTheProjectAndSaysSo)
{
    const wxString path = OpenAndEdit();
    ASSERT_TRUE(wxRemoveFile(path));
    wxString asked, error;
    // Called directly: once the file is gone the Undo command is disabled. The question is
    // answered Yes, then the error is closed with OK.
    wxTEST_DIALOG(m_frame->RevertProject(), ExpectMessage(wxYES, &asked), ExpectMessage(wxOK, &error));
    EXPECT_EQ(error, "The project could not be reloaded from \"" + QuotedText::BriefPath(path) + "\".\n" + kNoSuchFile);
    ExpectEditedProjectKept(path);
}

TEST_F(FileCommands, RecentEntryAsksToSaveFirst)
{
    const wxString other = WriteProject("other.vdr", "other", 2);
    OpenAndEdit();
    // Put at the top of the list, so ID_RECENT_FILE1 names it.
    m_app.App().AddRecentFile(other);
    wxString asked;
    wxTEST_DIALOG(Command(ID_RECENT_FILE1), ExpectMessage(wxCANCEL, &asked));
    EXPECT_EQ(asked, "Save Project \"Q3\"?");
    EXPECT_EQ(m_frame->m_project->Values.GetCount(), 4u) << "nothing replaced";

    // No drops the edit and the entry opens, with its two values.
    wxTEST_DIALOG(Command(ID_RECENT_FILE1), ExpectMessage(wxNO, &asked));
    EXPECT_EQ(m_frame->m_project->FileName, other);
    EXPECT_EQ(m_frame->m_project->Values.GetCount(), 2u);
    EXPECT_FALSE(m_frame->m_modified);
    EXPECT_EQ(m_frame->GetTitle(), "Vandelor - [other.vdr]");
}

TEST_F(FileCommands, FailedRecentEntryKeepsTheProjectAndCanBeRemoved)
{
    const wxString good = WriteProject("good.vdr", "good", 3);
    wxTEST_DIALOG(Command(wxID_OPEN), ExpectFileDialog(good));
    const wxString missing = m_app.Home() + "/none.vdr";
    // After opening good.vdr, the entry from the settings file is second.
    ASSERT_EQ(m_app.App().m_recentFiles[1], missing) << "the entry the settings file held";

    wxString asked;
    wxTEST_DIALOG(Command(ID_RECENT_FILE1 + 1), ExpectMessage(wxNO, &asked));
    EXPECT_EQ(asked, "The project \"" + QuotedText::BriefPath(missing) + "\" could not be opened.\n" + kNoSuchFile +
                         "\n\nRemove it from the list of recent files?");
    EXPECT_EQ(m_frame->m_project->FileName, good);
    EXPECT_EQ(m_frame->m_project->Values.GetCount(), 3u);
    EXPECT_EQ(m_frame->GetTitle(), "Vandelor - [good.vdr]");
    // Both entries are still listed.
    EXPECT_EQ(m_app.App().m_recentFiles.size(), 2u) << "No keeps the entry";

    wxTEST_DIALOG(Command(ID_RECENT_FILE1 + 1), ExpectMessage(wxYES, &asked));
    ASSERT_EQ(m_app.App().m_recentFiles.size(), 1u);
    EXPECT_EQ(m_app.App().m_recentFiles[0], good);
    // Yes removes the entry and its menu item, so Quit moves up to position 8, right after the one
    // remaining entry.
    EXPECT_EQ(Item(ID_RECENT_FILE1 + 1), nullptr);
    EXPECT_EQ(m_frame->m_fileMenu->FindItemByPosition(8)->GetId(), ID_QUIT);
}

// A recent entry, or the file Undo returns to, that has become a FIFO is
// named at once without being opened: opening it held the window until a
// writer came. The project stays as it was.
TEST_F(FileCommands, ARecentEntryOrUndoOfAFifoSaysWhatItIsWithoutOpeningIt)
{
    const wxString good = WriteProject("good.vdr", "good", 3);
    wxTEST_DIALOG(Command(wxID_OPEN), ExpectFileDialog(good));
    const wxString fifoPath = m_app.Home() + "/pipe.vdr";
    WatchedFifo fifo(fifoPath);
    ASSERT_TRUE(fifo.IsMade());
    const wxString reason = "The file cannot be read. It is a named pipe (FIFO), not a regular file.";
    // The FIFO's path goes to the top of the recent list.
    m_app.App().AddRecentFile(fifoPath);

    wxString asked;
    // The reason is given without the FIFO being opened; No keeps the entry.
    wxTEST_DIALOG(Command(ID_RECENT_FILE1), ExpectMessage(wxNO, &asked));
    EXPECT_EQ(asked, "The project \"" + QuotedText::BriefPath(fifoPath) + "\" could not be opened.\n" + reason +
                         "\n\nRemove it from the list of recent files?");
    EXPECT_EQ(m_frame->m_project->FileName, good);
    EXPECT_EQ(m_frame->m_project->Values.GetCount(), 3u);

    // The opened file replaced by a FIFO behind the program's back.
    ASSERT_TRUE(wxRemoveFile(good));
    // The FIFO takes the open project's own path, so Undo reads from it.
    ASSERT_TRUE(wxRenameFile(fifoPath, good));
    m_frame->SetModified(true);
    wxString told;
    // Yes to the reload question, then OK on the error naming the FIFO.
    wxTEST_DIALOG(Command(wxID_UNDO), ExpectMessage(wxYES, &asked), ExpectMessage(wxOK, &told));
    EXPECT_EQ(told, "The project could not be reloaded from \"" + QuotedText::BriefPath(good) + "\".\n" + reason);
    EXPECT_EQ(m_frame->m_project->Values.GetCount(), 3u);
    // Moved back to the path the watch was made for.
    ASSERT_TRUE(wxRenameFile(good, fifoPath)) << "the FIFO back where its watch releases it";
    // Neither the recent entry nor Undo opened the pipe.
    EXPECT_FALSE(fifo.WasOpened());
}

TEST_F(FileCommands, AFifthFileDropsTheOldestEntry)
{
    wxArrayString paths;
    for (const char* name : {"1.vdr", "2.vdr", "3.vdr", "4.vdr", "5.vdr"})
    {
        paths.Add(WriteProject(name, wxString("stored ") + name, 1));
        // Each opened file goes to the top of the recent list.
        wxTEST_DIALOG(Command(wxID_OPEN), ExpectFileDialog(paths.Last()));
    }
    const wxArrayString& recent = m_app.App().m_recentFiles;
    ASSERT_EQ(recent.size(), 4u);
    for (size_t k = 0; k < 4; ++k)
    {
        // The list keeps the four newest first: entry 0 is 5.vdr, entry 3 is 2.vdr; 1.vdr has
        // dropped out.
        EXPECT_EQ(recent[k], paths[4 - k]) << k;
        // Recent entries fill menu positions 7 to 10, with consecutive IDs from ID_RECENT_FILE1.
        wxMenuItem* item = m_frame->m_fileMenu->FindItemByPosition(7 + k);
        EXPECT_EQ(item->GetId(), ID_RECENT_FILE1 + static_cast<int>(k));
        EXPECT_EQ(item->GetItemLabelText(), paths[4 - k]);
    }
    EXPECT_EQ(m_frame->m_fileMenu->FindItemByPosition(11)->GetId(), ID_QUIT);

    // The third entry is 3.vdr; nothing is modified, so no question comes.
    Command(ID_RECENT_FILE1 + 2);
    EXPECT_EQ(m_frame->m_project->FileName, paths[2]);
    EXPECT_EQ(m_frame->m_project->Title, "stored 3.vdr") << "the title stored in the file";
    // 3.vdr moves to the top, and the others shift down behind it in their old order.
    EXPECT_EQ(recent[0], paths[2]);
    EXPECT_EQ(recent[1], paths[4]);
    EXPECT_EQ(recent[2], paths[3]);
    EXPECT_EQ(recent[3], paths[1]);
}
}

namespace
{
// Answers a file dialog with a path after noting what it offered.
class ExpectFileDialogOffering : public ExpectFileDialog
{
public:
    // Keeps pointers to the caller's strings, which must outlive the dialog's answer.
    ExpectFileDialogOffering(const wxString& answer, wxString* offeredName, wxString* offeredFolder)
        : ExpectFileDialog(answer), m_offeredName(offeredName), m_offeredFolder(offeredFolder)
    {
    }

protected:
    // Notes the offered name and folder, then answers as the base class does.
    int OnInvoked(wxFileDialog* dialog) const override
    {
        *m_offeredName = dialog->GetFilename();
        *m_offeredFolder = dialog->GetDirectory();
        return ExpectFileDialog::OnInvoked(dialog);
    }

private:
    wxString* m_offeredName;
    wxString* m_offeredFolder;
};

TEST_F(FileCommands, FileDialogsOfferTheProjectFolderAndTheProjectsName)
{
    Command(wxID_NEW);
    EXPECT_FALSE(m_frame->m_modified);
    const wxString path = m_app.Home() + "/offered.vdr";
    wxString name, folder;
    wxTEST_DIALOG(Command(wxID_SAVE), ExpectFileDialogOffering(path, &name, &folder));
    // A new project is offered by its bare name, without extension, in the data folder.
    EXPECT_EQ(name, "noname");
    EXPECT_TRUE(folder.EndsWith("/Vandelor")) << folder;

    wxTEST_DIALOG(Command(wxID_SAVE), ExpectFileDialogOffering(path, &name, &folder));
    // After a save the dialog offers the name and folder of the file just written.
    EXPECT_EQ(name, "offered.vdr") << "the name last written";
    EXPECT_EQ(folder, m_app.Home()) << "the folder of the file last written";
    wxTEST_DIALOG(Command(wxID_OPEN), ExpectFileDialogOffering(path, &name, &folder));
    // The open dialog offers the wildcard pattern as its name.
    EXPECT_EQ(name, "*.vdr");
}
}

namespace
{
TEST_F(FileCommands, SaveStartsBesideTheOpenedFileAndNewProjectsInTheDataFolder)
{
    const wxString elsewhere = m_app.Home() + "/elsewhere";
    ASSERT_TRUE(wxFileName::Mkdir(elsewhere));
    // The relative name is written under the home folder, here in its subfolder.
    const wxString path = OpenAndEdit("elsewhere/plan.vdr");
    wxString name, folder;
    wxTEST_DIALOG(Command(wxID_SAVE), ExpectFileDialogOffering(path, &name, &folder));
    // Saving an opened file starts beside it.
    EXPECT_EQ(folder, elsewhere);
    EXPECT_EQ(name, "plan.vdr");

    Command(wxID_NEW);
    wxTEST_DIALOG(Command(wxID_SAVE), ExpectFileDialogOffering(m_app.Home() + "/n.vdr", &name, &folder));
    // After New the data folder is offered again, not the folder of the previous file.
    EXPECT_TRUE(folder.EndsWith("/Vandelor")) << folder;
    EXPECT_EQ(name, "noname");
}

TEST_F(FileCommands, UndoAsksFirstAndNoKeepsEverything)
{
    const wxString path = OpenAndEdit();
    m_frame->m_basePanel->SelectPage("CInsertValuesPanel");
    // The page is reloaded, so its grid shows the edit before Undo is refused.
    m_frame->m_basePanel->ReloadPages();
    wxString asked;
    wxTEST_DIALOG(Command(wxID_UNDO), ExpectMessage(wxNO, &asked));
    EXPECT_EQ(asked, "Undo all changes to \"Q3\" and reload it from its file?");
    ExpectEditedProjectKept(path);
    // No leaves the page as reloaded: four values and the entry row.
    EXPECT_EQ(ValueRowsShown(), 5u) << "the page still shows the edit: four values and the entry row";
    EXPECT_EQ(m_frame->m_basePanel->GetCurrentPageName(), "CInsertValuesPanel");
}

// Another window saved the opened file meanwhile: in the size, only in the
// time, or (a coarse file system) only in the bytes.
struct ChangedCase
{
    // Used as the test's name suffix.
    const char* name;
    const char* title; // the title of the other save
    int values;        // values of the other save
    // True keeps the file's old time; false moves it two seconds on.
    bool sameTime;     // the other save keeps the file's time
};

// OtherSize adds two values, so the size differs. OnlyTheTime writes the same bytes but moves the
// time. SameSizeAndTime swaps "Q3" for "R4", which keeps the size, and restores the time, so only
// the bytes differ.
class ChangedElsewhere : public FileCommands, public ::testing::WithParamInterface<ChangedCase>
{
protected:
    // The opened file, saved over by another window as the case says.
    wxString OpenThenSaveElsewhere()
    {
        const wxString path = OpenAndEdit();
        namespace fs = std::filesystem;
        const fs::path native(std::string(path.fn_str()));
        // The time of the frame's own open, read before the other save changes it.
        const fs::file_time_type time = fs::last_write_time(native);
        CProject other;
        EXPECT_TRUE(ReadStored(path, other));
        other.Title = GetParam().title;
        // Pads the other save up to the case's value count.
        while (other.Values.GetCount() < static_cast<size_t>(GetParam().values))
            other.AddLine("2024-03-01", 5.0);
        EXPECT_TRUE(SaveAside(other, path));
        // The time is set after the write, either back to the open's time or two seconds later, a
        // gap coarse timestamps still show.
        fs::last_write_time(native, GetParam().sameTime ? time : time + std::chrono::seconds(2));
        // The other save's bytes, compared later to prove that No kept them.
        m_otherSave = testsupport::ReadFileBytes(path);
        return path;
    }

    std::string m_otherSave;
};

TEST_P(ChangedElsewhere, SaveAsksAndNoKeepsBothTheFileAndTheChanges)
{
    const wxString path = OpenThenSaveElsewhere();
    wxString asked;
    wxTEST_DIALOG(Command(wxID_SAVE), ExpectFileDialog(path), ExpectMessage(wxNO, &asked));
    EXPECT_EQ(asked, ChangedElsewhereQuestion(path));
    EXPECT_TRUE(testsupport::ReadFileBytes(path) == m_otherSave) << "the other save stays";
    ExpectEditedProjectKept(path);

    // Yes replaces the other save with this window's project.
    wxTEST_DIALOG(Command(wxID_SAVE), ExpectFileDialog(path), ExpectMessage(wxYES, &asked));
    EXPECT_TRUE(FileHasTitle(path, "Q3"));
    EXPECT_FALSE(m_frame->m_modified);
    // A further save asks nothing, since the file's state was recorded anew by this window's own
    // write.
    wxTEST_DIALOG(Command(wxID_SAVE), ExpectFileDialog(path));
    EXPECT_FALSE(m_frame->m_modified) << "after its own save the file is this window's again";
}

TEST_P(ChangedElsewhere, NoMarksEvenAnUnchangedProjectModified)
{
    const wxString path = OpenThenSaveElsewhere();
    // The project counts as unchanged before the save is refused.
    m_frame->SetModified(false);
    wxString asked;
    wxTEST_DIALOG(Command(wxID_SAVE), ExpectFileDialog(path), ExpectMessage(wxNO, &asked));
    // After No the window's version is not on disk, so it is marked modified even without an edit.
    EXPECT_TRUE(m_frame->m_modified);
}

INSTANTIATE_TEST_SUITE_P(Saves, ChangedElsewhere,
                         ::testing::Values(ChangedCase{"OtherSize", "Q3", 5, true},
                                           ChangedCase{"OnlyTheTime", "Q3", 3, false},
                                           ChangedCase{"SameSizeAndTime", "R4", 3, true}),
                         [](const ::testing::TestParamInfo<ChangedCase>& info) { return std::string(info.param.name); });

// The opened file saved under another spelling of its path, relative to the
// home folder: the file is data/sales.vdr, alias.vdr links to it and
// shortcut to its folder. The chooser gives a path without "." folders; a
// settings file written by hand may hold one in a recent entry.
struct SpellingCase
{
    // Used as the test's name suffix.
    const char* name;
    // Path opened, relative to the home folder.
    const char* opened;
    // Path saved to, relative to the home folder.
    const char* saved;
    // Opened through the recent list rather than the open dialog.
    bool openedFromTheRecentList;
};

class ChangedElsewhereSpelled : public FileCommands, public ::testing::WithParamInterface<SpellingCase>
{
};

TEST_P(ChangedElsewhereSpelled, SaveStillAsksAndNoKeepsTheOtherSave)
{
    namespace fs = std::filesystem;
    ASSERT_TRUE(wxFileName::Mkdir(m_app.Home() + "/data"));
    const wxString real = WriteProject("data/sales.vdr", "Q3", 3);
    // Link targets are relative and resolve from the home folder, where the links lie.
    fs::create_symlink("data/sales.vdr", std::string((m_app.Home() + "/alias.vdr").fn_str()));
    fs::create_symlink("data", std::string((m_app.Home() + "/shortcut").fn_str()));
    const wxString opened = m_app.Home() + "/" + GetParam().opened;
    const wxString saved = m_app.Home() + "/" + GetParam().saved;
    // A path with a "." folder can only arrive through a recent entry.
    if (GetParam().openedFromTheRecentList)
    {
        m_app.App().AddRecentFile(opened);
        Command(ID_RECENT_FILE1);
    }
    else
        wxTEST_DIALOG(Command(wxID_OPEN), ExpectFileDialog(opened));
    // The file name keeps the spelling it was opened with.
    ASSERT_EQ(m_frame->m_project->FileName, opened);
    m_frame->m_project->AddLine("2024-01-04", 99.0);
    m_frame->SetModified(true);

    CProject other;
    ASSERT_TRUE(ReadStored(real, other));
    other.AddLine("2024-03-01", 5.0);
    // Written through the real path, so only a check that resolves both spellings to one file can
    // see it.
    ASSERT_TRUE(SaveAside(other, real));
    const std::string otherSave = testsupport::ReadFileBytes(real);

    wxString asked;
    wxTEST_DIALOG(Command(wxID_SAVE), ExpectFileDialog(saved), ExpectMessage(wxNO, &asked));
    // The question quotes the path as saved, whatever spelling the file was opened under.
    EXPECT_EQ(asked, ChangedElsewhereQuestion(saved));
    EXPECT_TRUE(testsupport::ReadFileBytes(real) == otherSave) << "the other save stays";
    EXPECT_TRUE(m_frame->m_modified);
}

INSTANTIATE_TEST_SUITE_P(Saves, ChangedElsewhereSpelled,
                         ::testing::Values(
                             SpellingCase{"ThroughALinkToTheFile", "data/sales.vdr", "alias.vdr", false},
                             SpellingCase{"OpenedThroughALink", "alias.vdr", "data/sales.vdr", false},
                             SpellingCase{"ThroughALinkToTheFolder", "data/sales.vdr", "shortcut/sales.vdr", false},
                             SpellingCase{"OpenedWithADotFolder", "data/./sales.vdr", "data/sales.vdr", true}),
                         [](const ::testing::TestParamInfo<SpellingCase>& info) { return std::string(info.param.name); });

TEST_F(FileCommands, ASaveOfTheUnchangedFileAsksNothingMore)
{
    const wxString path = OpenAndEdit();
    // Saving its own unchanged file asks no replace question.
    wxTEST_DIALOG(Command(wxID_SAVE), ExpectFileDialog(path));
    EXPECT_FALSE(m_frame->m_modified);
    m_frame->SetModified(true);
    // Neither does the second save, right after the first.
    wxTEST_DIALOG(Command(wxID_SAVE), ExpectFileDialog(path));
    EXPECT_FALSE(m_frame->m_modified);
}

TEST_F(FileCommands, SaveThroughALinkKeepsTheLinkAndADanglingOneIsNamed)
{
    namespace fs = std::filesystem;
    const wxString real = WriteProject("real.vdr", "real", 2);
    const wxString link = m_app.Home() + "/link.vdr";
    // Relative link to real.vdr in the same folder.
    fs::create_symlink("real.vdr", std::string(link.fn_str()));
    wxTEST_DIALOG(Command(wxID_OPEN), ExpectFileDialog(link));
    m_frame->SetModified(true);
    wxTEST_DIALOG(Command(wxID_SAVE), ExpectFileDialog(link));
    EXPECT_FALSE(m_frame->m_modified);
    // The save wrote through the link and left the link itself in place.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(std::string(link.fn_str()))));
    EXPECT_EQ(m_frame->m_project->FileName, link);

    const wxString dangling = m_app.Home() + "/dangling.vdr";
    // A link whose target does not exist.
    fs::create_symlink("gone.vdr", std::string(dangling.fn_str()));
    m_frame->SetModified(true);
    wxString error;
    wxTEST_DIALOG(Command(wxID_SAVE), ExpectFileDialog(dangling), ExpectMessage(wxOK, &error));
    // The message names the link and the full path it points to.
    EXPECT_EQ(error, "The project could not be saved as \"" + QuotedText::BriefPath(dangling) + "\".\n\"" + QuotedText::BriefPath(dangling) +
                         "\" is a symbolic link to \"" + QuotedText::BriefPath(m_app.Home() + "/gone.vdr") +
                         "\", which does not exist.");
    EXPECT_TRUE(m_frame->m_modified);
    // The save did not create the link's target.
    EXPECT_FALSE(wxFileName::FileExists(m_app.Home() + "/gone.vdr"));
}
}
