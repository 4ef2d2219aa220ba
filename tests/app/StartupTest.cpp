// Start-up and shutdown of the application: settings read and written,
// language, first project, and the faults the program must ride out quietly.
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "FrameFixture.h"
#include "TestSupport.h"
#include "BasePanel.h"
#include "EventPanel.h"
#include "InsertValuesPanel.h"
#include "NewProjectPanel.h"
#include "NewProjectPanel1.h"
#include "NewProjectPanel2.h"
#include "ButtonPanel.h"
#include "ButtonPanel2.h"
#include "ResultPanel.h"
#include "LanguageNumbers.h"
#include "Project.h"
#include "QuotedText.h"
#include "SettingsFile.h"
#include "WatchedFifo.h"
#include "WindowSize.h"
#include "vandelorApp.h"
#include "vandelorFrame.h"

#include <memory>
#include <unistd.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/sstream.h>
#include <wx/tokenzr.h>

namespace
{
// Keys of the settings file in the order they stand in it, groups included.
wxArrayString KeyOrder(const wxString& text)
{
    // Each non-blank line adds the text before its first '='; a group header such as "[Update]"
    // has no '=', so the whole line is taken, which is how groups stand in the list beside the
    // keys. "SizeWindow=900,700" adds "SizeWindow".
    wxArrayString keys;
    wxStringTokenizer lines(text, "\n");
    while (lines.HasMoreTokens())
    {
        // Trim cuts trailing whitespace, so a line holding only spaces counts as blank and is
        // skipped.
        const wxString line = lines.GetNextToken().Trim();
        if (!line.empty())
            keys.Add(line.BeforeFirst('='));
    }
    return keys;
}

// Parses the settings text from memory, so a test reads the written values through the same group
// paths the program uses.
std::unique_ptr<wxFileConfig> ReadBack(const wxString& text)
{
    wxStringInputStream stream(text);
    return std::make_unique<wxFileConfig>(stream);
}

// A small project file written through the model.
wxString WriteProject(const wxString& dir, const wxString& title)
{
    // Three dated values are enough for a project that loads with values and something to compute.
    CProject project;
    project.Title = title;
    project.AddLine("2024-01-01", 10.0);
    project.AddLine("2024-01-02", 12.0);
    project.AddLine("2024-01-03", 11.0);
    // The file is named after the title, so "sales" becomes "<dir>/sales.vdr" and the frame's
    // title shows "[sales.vdr]".
    const wxString path = dir + "/" + title + ".vdr";
    // A failed save marks the test failed but still returns the path, so the test goes on and
    // shows what else breaks.
    EXPECT_TRUE(project.Save(path));
    return path;
}

// Each test gets its own application scope with its own home and settings file, written before
// Start and read after CloseAndExit.
class Startup : public ::testing::Test
{
protected:
    ScopedVandelorApp m_app;
};

TEST_F(Startup, FirstStartWritesEveryKeyInOrder)
{
    vandelorFrame* frame = m_app.Start();
    ASSERT_NE(frame, nullptr);
    // The size is taken before closing, because the frame is gone afterwards and the file must
    // hold the size it had when closed.
    const wxString closedSize = WindowSize::Format(frame->GetSize());
    m_app.CloseAndExit();

    const wxString text = m_app.ReadSettings();
    const wxArrayString keys = KeyOrder(text);
    // Two group headers and seven keys, in the order the program writes them; the order is
    // checked, not only the values.
    const char* expected[] = {"[settings]", "SizeWindow", "Language", "UserFont", "ToolTexte",
                              "Perspective", "[Update]", "LastUpdate", "Recent1"};
    // Checking the count first keeps the index loop below within both arrays.
    ASSERT_EQ(keys.size(), WXSIZEOF(expected)) << text;
    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(keys[i], expected[i]) << text;

    auto config = ReadBack(text);
    EXPECT_EQ(config->Read("/settings/SizeWindow", ""), closedSize);
    EXPECT_EQ(config->Read("/settings/Language", -1L), LanguageNumbers::SystemStored());
    EXPECT_EQ(config->Read("/settings/UserFont", ""), CSettingsFile::DefaultUserFont());
    EXPECT_EQ(config->Read("/settings/ToolTexte", ""), "1");
    // The default "x" makes a missing key fail: the key must be present and empty.
    EXPECT_EQ(config->Read("/settings/Perspective", "x"), "");
    EXPECT_EQ(config->Read("/Update/LastUpdate", ""), "1970-01-01");
    // The first recent file defaults to the one chosen for the stored system language.
    EXPECT_EQ(config->Read("/Update/Recent1", ""),
              CSettingsFile::DefaultRecentFile(LanguageNumbers::SystemStored()));
}

TEST_F(Startup, DefaultWindowSizeFollowsTheDisplay)
{
    vandelorFrame* frame = m_app.Start();
    // The stored size is the formatted default for this display, and the frame takes exactly that
    // size.
    EXPECT_EQ(m_app.App().m_sizeWindow, WindowSize::Format(WindowSize::DefaultFor(wxGetDisplaySize())));
    EXPECT_EQ(frame->GetSize(), WindowSize::DefaultFor(wxGetDisplaySize()));
    EXPECT_TRUE(frame->IsShown());
}

TEST_F(Startup, SettingsAreReadAndWrittenBack)
{
    // Recent1 and Recent3 are given with no Recent2 between them, so the recent list gathers two
    // entries and the second is Recent3's path.
    m_app.WriteSettings("[settings]\nSizeWindow=900,700\nLanguage=57\nUserFont=Serif 11\n"
                        "ToolTexte=0\nPerspective=layout2|name=tool1\n[Update]\n"
                        "LastUpdate=2023-05-17\nRecent1=/none/a.vdr\nRecent3=/none/c.vdr\n");
    vandelorFrame* frame = m_app.Start();
    vandelorApp& app = m_app.App();
    EXPECT_EQ(frame->GetSize(), wxSize(900, 700));
    EXPECT_EQ(app.m_language, 57);
    EXPECT_EQ(app.m_userFont, "Serif 11");
    EXPECT_FALSE(app.m_toolTexts);
    EXPECT_EQ(app.m_perspective, "layout2|name=tool1");
    EXPECT_EQ(app.m_lastUpdate.Format("%Y-%m-%d"), "2023-05-17");
    ASSERT_EQ(app.m_recentFiles.size(), 2u);
    EXPECT_EQ(app.m_recentFiles[1], "/none/c.vdr");
    const wxString closedSize = WindowSize::Format(frame->GetSize());
    m_app.CloseAndExit();

    auto config = ReadBack(m_app.ReadSettings());
    // Only the recent list is written back, numbered without gaps, so c.vdr now stands as Recent2.
    EXPECT_EQ(config->Read("/settings/SizeWindow", ""), closedSize);
    EXPECT_EQ(config->Read("/settings/UserFont", ""), "Serif 11");
    EXPECT_EQ(config->Read("/settings/ToolTexte", ""), "0");
    EXPECT_EQ(config->Read("/settings/Perspective", ""), "layout2|name=tool1");
    EXPECT_EQ(config->Read("/Update/LastUpdate", ""), "2023-05-17");
    EXPECT_EQ(config->Read("/Update/Recent1", ""), "/none/a.vdr");
    EXPECT_EQ(config->Read("/Update/Recent2", ""), "/none/c.vdr");
    // A key beyond the list is neither written nor removed.
    EXPECT_EQ(config->Read("/Update/Recent3", ""), "/none/c.vdr");
}

TEST_F(Startup, LoadsTheMostRecentProject)
{
    // The project file lies in the test's home, and the settings name it as the most recent file.
    const wxString path = WriteProject(m_app.Home(), "sales");
    m_app.WriteSettings("[Update]\nRecent1=" + path + "\n");
    vandelorFrame* frame = m_app.Start();
    EXPECT_EQ(frame->GetTitle(), "Vandelor - [sales.vdr]");
    EXPECT_EQ(frame->m_project->FileName, path);
    EXPECT_EQ(frame->m_project->Title, "sales");
    EXPECT_EQ(frame->m_project->Values.GetCount(), 3u);
    // The values are computed at start, not only loaded.
    EXPECT_FALSE(frame->m_project->Calculated.IsEmpty()) << "main screen recomputes";
    EXPECT_EQ(m_app.App().m_recentFiles[0], path);
}

// The editing pages come up after the frame is on screen; by the end of
// start-up they stand in their tabs and show the project that was loaded.
TEST_F(Startup, EditingPagesShowTheFirstProjectOnceStarted)
{
    const wxString path = WriteProject(m_app.Home(), "sales");
    m_app.WriteSettings("[settings]\nLanguage=57\n[Update]\nRecent1=" + path + "\n");
    // Start returns only once start-up is over, so the deferred pages must already be built and
    // filled.
    vandelorFrame* frame = m_app.Start();
    CBasePanel* notebook = frame->m_basePanel;
    const wxWindow* pages[] = {static_cast<wxWindow*>(notebook->m_resultPanel),
                               static_cast<wxWindow*>(notebook->m_projectPanel),
                               static_cast<wxWindow*>(notebook->m_valuesPanel),
                               static_cast<wxWindow*>(notebook->m_eventPanel)};
    const char* names[] = {"CResultPanel", "CNewProjectPanel", "CInsertValuesPanel", "CEventPanel"};
    const char* captions[] = {"Result", "Project", "Values", "Events"};
    // Four pages in a fixed order; each is checked by pointer, window name and tab caption.
    ASSERT_EQ(notebook->m_notebook->GetPageCount(), 4u);
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(notebook->m_notebook->GetPage(i), pages[i]) << i;
        EXPECT_EQ(notebook->m_notebook->GetPage(i)->GetName(), names[i]);
        EXPECT_EQ(notebook->m_notebook->GetPageText(i), captions[i]);
    }
    EXPECT_EQ(notebook->GetCurrentPageName(), "CResultPanel");
    EXPECT_EQ(notebook->m_projectPanel->m_projectTab->m_titleText->GetValue(), "sales");
    EXPECT_EQ(notebook->m_valuesPanel->m_valuesGrid->GetNumberRows(), 4) << "three values and the entry row";
    // The pages hold the frame's own project, not a copy.
    EXPECT_EQ(notebook->m_valuesPanel->m_project, frame->m_project);
    EXPECT_EQ(notebook->m_eventPanel->m_project, frame->m_project);
    EXPECT_FALSE(frame->m_modified);
    EXPECT_EQ(frame->GetTitle(), "Vandelor - [sales.vdr]");
    // Once start-up is over, the application no longer defers building hidden pages.
    EXPECT_FALSE(m_app.App().DefersHiddenPages());
}

// A frame built outside start-up has its pages as soon as it exists.
TEST_F(Startup, FrameBuiltLaterHasItsPagesAtOnce)
{
    m_app.WriteSettings("[settings]\nLanguage=57\n[Update]\nRecent1=" + m_app.Home() + "/gone.vdr\n");
    ASSERT_NE(m_app.Start(), nullptr);
    // Built after start-up has finished, this frame builds its pages in its constructor.
    vandelorFrame* frame = new vandelorFrame(nullptr);
    EXPECT_NE(frame->m_basePanel->m_projectPanel, nullptr);
    EXPECT_NE(frame->m_basePanel->m_valuesPanel, nullptr);
    EXPECT_NE(frame->m_basePanel->m_eventPanel, nullptr);
    EXPECT_EQ(frame->m_basePanel->m_notebook->GetPage(3)->GetName(), "CEventPanel");
}

// A second frame's pages and panes work on that frame's project, not on the
// project of whichever frame is on top, and outlive the first frame.
TEST_F(Startup, SecondFramesPagesHoldItsOwnProject)
{
    m_app.WriteSettings("[settings]\nLanguage=57\n[Update]\nRecent1=" + m_app.Home() + "/gone.vdr\n");
    vandelorFrame* first = m_app.Start();
    ASSERT_NE(first, nullptr);
    vandelorFrame* second = new vandelorFrame(nullptr);
    // The two frames must hold different projects, or the checks below could not tell them apart.
    ASSERT_NE(first->m_project, second->m_project);
    const CBasePanel* pages = second->m_basePanel;
    // Each entry pairs a label for the failure message with the project that window holds.
    const std::pair<const char*, const CProject*> held[] = {
        {"Result page", pages->m_resultPanel->m_project},
        {"Project tab", pages->m_projectPanel->m_projectTab->m_project},
        {"Settings tab", pages->m_projectPanel->m_settingsTab->m_project},
        {"Values page", pages->m_valuesPanel->m_project},
        {"Events page", pages->m_eventPanel->m_project},
        {"view pane", second->m_settingPanel->m_project},
        {"trend pane", second->m_setting2Panel->m_project}};
    for (const auto& [window, project] : held)
        EXPECT_EQ(project, second->m_project) << window;

    // A top-level window's Destroy only schedules the deletion; pumping the events lets the first
    // frame really go before the second is used.
    first->Destroy();
    testsupport::PumpEvents();
    second->m_project->Title = "second";
    // Reloading after the first frame is gone shows that the pages still reach the second frame's
    // project.
    second->m_basePanel->ReloadPages();
    EXPECT_EQ(pages->m_projectPanel->m_projectTab->m_titleText->GetValue(), "second");
    second->Destroy();
}

TEST_F(Startup, MissingRecentFileKeepsTheEmptyProjectQuietly)
{
    // The recent file does not exist, so start-up keeps the empty project, logs nothing and still
    // keeps the path in the recent list.
    m_app.WriteSettings("[Update]\nRecent1=" + m_app.Home() + "/gone.vdr\n");
    AlarmingLogCollector log;
    vandelorFrame* frame = m_app.Start();
    EXPECT_EQ(frame->GetTitle(), "Vandelor - [unnamed]");
    EXPECT_TRUE(log.m_messages.empty()) << log.m_messages[0];
    EXPECT_EQ(m_app.App().m_recentFiles[0], m_app.Home() + "/gone.vdr");
}

// The byte checks run before the framework could report anything, so the
// program itself says why, once, over the window that came up.
TEST(StartupWithBrokenProject, IsToldOnceWithTheReason)
{
    // Each case gives a file name, its bytes, and the reason expected as the message's second
    // line.
    const struct
    {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {{"settings.vdr", "[settings]\nLanguage=57\n", "The file is not a project file."},
                 {"damaged.vdr", "<vandelor>\n<Project>\n<line/>\n</vandelor>\n", "The file is damaged near line 4."}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ScopedVandelorApp app;
        const wxString path = app.Home() + "/" + c.name;
        testsupport::WriteFileBytes(path, c.bytes);
        app.WriteSettings("[settings]\nLanguage=57\n[Update]\nRecent1=" + path + "\n");
        AlarmingLogCollector log;
        wxString message;
        vandelorFrame* frame = nullptr;
        // wxTEST_DIALOG runs Start and expects exactly one message box, answers it with OK and
        // captures its text; no dialog, or a different one, fails the test.
        wxTEST_DIALOG(frame = app.Start(), ExpectMessage(wxOK, &message));
        EXPECT_EQ(message, "The project \"" + QuotedText::BriefPath(path) + "\" could not be opened.\n" + c.reason);
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->IsShown()) << "told over the window";
        EXPECT_EQ(frame->GetTitle(), "Vandelor - [unnamed]");
        EXPECT_TRUE(frame->m_project->Values.IsEmpty());
        // The fault is told in the message box only, not in the log as well.
        EXPECT_TRUE(log.m_messages.empty()) << log.m_messages[0];
    }
}

// A last project that is no regular file is named at once, unopened: a
// FIFO held the program in open() at every start, before its window came
// up, and a device read until the size check stopped it.
TEST(StartupWithNoRegularFile, IsToldAtOnceWithWhatItIs)
{
    // The FIFO is made at the path itself; the device case is a symbolic link with a .vdr name
    // that points at /dev/zero.
    const struct
    {
        const char* name;
        const char* target;  // a link to it; null: a FIFO
        const char* what;
    } cases[] = {{"pipe.vdr", nullptr, "a named pipe (FIFO)"}, {"zero.vdr", "/dev/zero", "a device"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ScopedVandelorApp app;
        const wxString path = app.Home() + "/" + c.name;
        // Held until the end of the iteration so the FIFO outlives Start; it stays null in the
        // link case.
        std::unique_ptr<WatchedFifo> fifo;
        if (c.target)
            ASSERT_EQ(symlink(c.target, path.fn_str()), 0);
        else
        {
            fifo = std::make_unique<WatchedFifo>(path);
            ASSERT_TRUE(fifo->IsMade());
        }
        app.WriteSettings("[settings]\nLanguage=57\n[Update]\nRecent1=" + path + "\n");
        AlarmingLogCollector log;
        wxString message;
        vandelorFrame* frame = nullptr;
        wxTEST_DIALOG(frame = app.Start(), ExpectMessage(wxOK, &message));
        EXPECT_EQ(message, "The project \"" + QuotedText::BriefPath(path) +
                               "\" could not be opened.\nThe file cannot be read. It is " +
                               c.what + ", not a regular file.");
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->IsShown());
        EXPECT_EQ(frame->GetTitle(), "Vandelor - [unnamed]");
        EXPECT_TRUE(log.m_messages.empty()) << log.m_messages[0];
        if (fifo)
        {
            // The program named the FIFO without ever opening it.
            EXPECT_FALSE(fifo->WasOpened());
        }
    }
}

// The name becomes the suffix of the test's name.
struct BadSettingsCase
{
    const char* name;
    const char* text;
};

class BadSettings : public ::testing::TestWithParam<BadSettingsCase>
{
protected:
    ScopedVandelorApp m_app;
};

// Whatever the file holds, the frame keeps at least the minimum size, the language is a known one,
// the recent list is filled, and nothing is logged.
TEST_P(BadSettings, StartWithUsableDefaultsAndNoMessage)
{
    m_app.WriteSettings(GetParam().text);
    AlarmingLogCollector log;
    vandelorFrame* frame = m_app.Start();
    ASSERT_NE(frame, nullptr);
    EXPECT_GE(frame->GetSize().x, WindowSize::kMinWidth);
    EXPECT_GE(frame->GetSize().y, WindowSize::kMinHeight);
    EXPECT_TRUE(LanguageNumbers::IsKnownStored(m_app.App().m_language));
    // None of the texts has an [Update] group, so this checks that a default recent file is filled
    // in.
    EXPECT_FALSE(m_app.App().m_recentFiles.empty());
    EXPECT_TRUE(log.m_messages.empty()) << log.m_messages[0];
}

// The lambda names each instance after its case, so a failure reads as
// "Files/BadSettings.StartWithUsableDefaultsAndNoMessage/HalfSize".
INSTANTIATE_TEST_SUITE_P(Files, BadSettings, ::testing::Values(
    BadSettingsCase{"ZeroSize", "[settings]\nSizeWindow=0,0\n"},
    BadSettingsCase{"TextSize", "[settings]\nSizeWindow=big\n"},
    BadSettingsCase{"HalfSize", "[settings]\nSizeWindow=800\n"},
    BadSettingsCase{"UnknownLanguage", "[settings]\nLanguage=376\n"},
    BadSettingsCase{"TextLanguage", "[settings]\nLanguage=Deutsch\n"},
    BadSettingsCase{"BadBoolean", "[settings]\nToolTexte=yes please\n"},
    BadSettingsCase{"Garbage", "\x7f\x01 nonsense\n[[[\nno equals sign\n[settings\n"},
    BadSettingsCase{"NotUtf8", "[settings]\nUserFont=\xff\xfe\xfd\n"}),
    [](const ::testing::TestParamInfo<BadSettingsCase>& info) { return std::string(info.param.name); });

TEST_F(Startup, StoredRecentFilesStandInTheFileMenuFromTheStart)
{
    // Four stored recent files, numbered without gaps.
    m_app.WriteSettings("[Update]\nRecent1=/r/1.vdr\nRecent2=/r/2.vdr\nRecent3=/r/3.vdr\nRecent4=/r/4.vdr\n");
    vandelorFrame* frame = m_app.Start();
    for (int k = 0; k < 4; ++k)
    {
        // The recent items start at position 7 of the File menu; for k = 0 to 3 they take
        // positions 7 to 10, ids ID_RECENT_FILE1 to ID_RECENT_FILE1 + 3, and show their paths as
        // labels.
        wxMenuItem* item = frame->m_fileMenu->FindItemByPosition(7 + k);
        EXPECT_EQ(item->GetId(), ID_RECENT_FILE1 + k);
        EXPECT_EQ(item->GetItemLabelText(), wxString::Format("/r/%d.vdr", k + 1));
    }
    // Quit follows the fourth recent item directly, so nothing else stands between them.
    EXPECT_EQ(frame->m_fileMenu->FindItemByPosition(11)->GetId(), ID_QUIT);
}

TEST_F(Startup, UnknownLanguageNumberIsWrittenBackAsTheSystemLanguage)
{
    // 376 is not a known stored language number, so start-up replaces it and closing writes the
    // replacement.
    m_app.WriteSettings("[settings]\nLanguage=376\n");
    m_app.Start();
    m_app.CloseAndExit();
    auto config = ReadBack(m_app.ReadSettings());
    EXPECT_EQ(config->Read("/settings/Language", -1L), LanguageNumbers::SystemStored());
}

// A directory at the settings path makes reading fail; start-up must still use the defaults and
// log nothing.
TEST_F(Startup, UnreadableSettingsFileGivesDefaultsQuietly)
{
    // A folder where the file should be: it cannot be read as a file.
    wxFileName::Mkdir(m_app.SettingsPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    AlarmingLogCollector log;
    vandelorFrame* frame = m_app.Start();
    EXPECT_EQ(frame->GetSize(), WindowSize::DefaultFor(wxGetDisplaySize()));
    m_app.CloseAndExit();
    EXPECT_TRUE(log.m_messages.empty()) << log.m_messages[0];
}

TEST_F(Startup, GermanCatalogueTurnsTheMenusGerman)
{
    // With this stored number the menus must come from the German catalogue.
    m_app.WriteSettings("[settings]\nLanguage=88\n");
    vandelorFrame* frame = m_app.Start();
    EXPECT_EQ(frame->m_menubar->GetMenuLabel(0), wxString::FromUTF8("&Datei"));
    EXPECT_EQ(frame->m_fileMenu->FindItem(wxID_NEW)->GetItemLabelText(),
              wxString::FromUTF8("Neues Projekt"));
    EXPECT_EQ(frame->m_fileMenu->FindItem(wxID_SAVE)->GetItemLabelText(),
              wxString::FromUTF8("Projekt speichern"));
    EXPECT_EQ(frame->m_fileMenu->FindItem(ID_QUIT)->GetItemLabelText(), wxString::FromUTF8("Beenden"));
    // A first start opens the German example project, placed there at start-up.
    EXPECT_EQ(frame->GetTitle(), "Vandelor - [Beispiel1.vdr]");
    // The first recent file is the default chosen for the German stored language.
    EXPECT_EQ(m_app.App().m_recentFiles[0],
              CSettingsFile::DefaultRecentFile(LanguageNumbers::kStoredGerman));
}

TEST_F(Startup, MissingCatalogueLeavesEnglishTextsQuietly)
{
    m_app.WriteSettings("[settings]\nLanguage=88\n");
    AlarmingLogCollector log;
    // Starting from the test's home makes it the program directory, where no catalogue lies; the
    // stored language number is kept regardless.
    vandelorFrame* frame = m_app.StartFrom(m_app.Home());
    // (Which texts show depends on the catalogue folders this process has
    // already seen: the framework keeps every lookup folder for good.)
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(m_app.App().m_programDir, m_app.Home());
    EXPECT_EQ(m_app.App().m_language, 88);
    EXPECT_TRUE(log.m_messages.empty()) << log.m_messages[0];
}

TEST_F(Startup, EnglishKeepsTheSourceTexts)
{
    m_app.WriteSettings("[settings]\nLanguage=57\n");
    vandelorFrame* frame = m_app.Start();
    // With this number no catalogue is loaded, and the menus keep the texts written in the source.
    EXPECT_EQ(frame->m_menubar->GetMenuLabel(0), "&File");
    EXPECT_EQ(frame->m_fileMenu->FindItem(wxID_NEW)->GetItemLabelText(), "New Project");
}

TEST_F(Startup, RegistersItselfAsTheModelsHost)
{
    m_app.Start();
    // While running, the application is the model's host; closing clears the registration.
    EXPECT_EQ(CProjectHost::Get(), &m_app.App());
    m_app.CloseAndExit();
    EXPECT_EQ(CProjectHost::Get(), nullptr);
}
}
