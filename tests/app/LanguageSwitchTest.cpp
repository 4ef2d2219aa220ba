// Settings › Language at run time: every menu, tool, pane and editing page
// in the new language, shortcuts kept, numbers and dates in its form, and back.
#include "FrameFixture.h"

#include "BasePanel.h"
#include "ButtonPanel.h"
#include "DataTable.h"
#include "InsertValuesPanel.h"
#include "MyChartCtrl.h"
#include "MyChartWindow.h"
#include "NewProjectPanel.h"
#include "NewProjectPanel1.h"
#include "PreviewFrameLookup.h"
#include "Project.h"
#include "ResultPanel.h"
#include "TestSupport.h"
#include "vandelorApp.h"

#include <memory>
#include <wx/accel.h>
#include <wx/aui/aui.h>
#include <wx/fontdlg.h>
#include <wx/grid.h>
#include <wx/statusbr.h>
#include <wx/translation.h>
#include <wx/uiaction.h>

namespace
{
// One relabelled menu item, together with the texts and the shortcut it must show after each
// switch.
struct LabelCase
{
    // Otherwise an index into the menu bar, in the order of kMenuTitles.
    int menu;              // -1: the Toolbars submenu
    // Items without a fixed id, such as the Toolbars submenu or the perspective items, are found
    // by their position instead.
    int id;                // wxID_ANY: by position
    size_t position;
    // Also the catalogue key passed to wxGetTranslation.
    const char* english;   // as the relabel sets it
    // nullptr where only the catalogue lookup is checked.
    const char* german;    // from the catalogue, written out
    // The shortcut in its English form. An empty string means the item must have no accelerator.
    const char* shortcut;
};

// The View menu's item at position 6 is the Toolbars submenu. Positions 4 and 5 of that submenu
// are the Save and Restore Perspective items.
const LabelCase kLabels[] = {
    {0, wxID_NEW, 0, "&New Project", "&Neues Projekt", ""},
    {0, wxID_OPEN, 0, "&Open Project", nullptr, ""},
    {0, wxID_SAVE, 0, "&Save Project", nullptr, ""},
    {0, ID_SAVE_IMAGE, 0, "Save Image", nullptr, ""},
    {0, wxID_PREVIEW, 0, "Pr&eview Sheet", nullptr, "Ctrl+E"},
    {0, ID_QUIT, 0, "&Quit", nullptr, "Alt+F4"},
    {1, wxID_COPY, 0, "Copy", nullptr, ""},
    {1, wxID_CUT, 0, "Cut", nullptr, ""},
    {1, wxID_PASTE, 0, "Paste", nullptr, ""},
    {1, wxID_UNDO, 0, "&Undo", "&Rückgängig", ""},
    {2, wxID_HOME, 0, "&Main Screen", "&Hauptansicht", "Ctrl+M"},
    {2, ID_EDIT_PROJECT, 0, "Edit P&roject", nullptr, "Ctrl+R"},
    {2, wxID_EDIT, 0, "Insert &Values", nullptr, "Ctrl+V"},
    {2, ID_INSERT_EVENTS, 0, "Insert &Events", nullptr, "Ctrl+E"},
    {2, ID_VIEW_DATA, 0, "Vie&w Data", nullptr, "Ctrl+W"},
    {2, wxID_ANY, 6, "&Toolbars", "&Werkzeugleisten", ""},
    {-1, ID_VIEW_SETTINGS, 0, "Settings", "Einstellungen", ""},
    {-1, ID_VIEW_FILE_TOOLS, 0, "File Tools", "Dateiwerkzeuge", ""},
    {-1, ID_VIEW_EDIT_TOOLS, 0, "Edit Tools", nullptr, ""},
    {-1, wxID_ANY, 4, "Save Perspective", "Ansicht speichern", ""},
    {-1, wxID_ANY, 5, "Restore Perspective", nullptr, ""},
    {3, wxID_ANY, 0, "Language", "Sprache", ""},
    {3, wxID_ANY, 1, "&Font", "&Schriftart", ""},
    {4, wxID_HELP, 0, "&Help", nullptr, "F1"},
    {4, ID_ABOUT, 0, "A&bout", nullptr, "Ctrl+B"},
};

const char* const kMenuTitles[] = {"&File", "&Edit", "&View", "&Settings", "&Help"};

class LanguageSwitch : public MainFrame
{
protected:
    wxMenuItem* Find(const LabelCase& c) const
    {
        // A negative menu index selects the Toolbars submenu, which is not a top-level menu of the
        // bar.
        wxMenu* menu = c.menu < 0 ? m_frame->m_toolbarsMenu : m_frame->m_menubar->GetMenu(c.menu);
        // FindChildItem looks only in this menu, so an id that exists only in another menu is not
        // found here.
        return c.id == wxID_ANY ? menu->FindItemByPosition(c.position) : menu->FindChildItem(c.id);
    }

    // Every relabelled text in the language now in force: the catalogue's
    // translation, and where the case writes the German out, that text.
    void ExpectLabels(bool german)
    {
        for (size_t i = 0; i < WXSIZEOF(kMenuTitles); ++i)
            EXPECT_EQ(m_frame->m_menubar->GetMenuLabel(i), wxGetTranslation(kMenuTitles[i]));
        if (german)
        {
            // Written out because, with no catalogue loaded, wxGetTranslation returns the key. The
            // check above would then pass in German with English labels.
            EXPECT_EQ(m_frame->m_menubar->GetMenuLabel(0), wxString::FromUTF8("&Datei"));
        }
        for (const LabelCase& c : kLabels)
        {
            SCOPED_TRACE(c.english);
            wxMenuItem* item = Find(c);
            ASSERT_NE(item, nullptr);
            // The text after the tab is the accelerator, which is checked on its own below.
            const wxString label = item->GetItemLabel().BeforeFirst('\t');
            EXPECT_EQ(label, wxGetTranslation(c.english));
            if (german && c.german)
            {
                EXPECT_EQ(label, wxString::FromUTF8(c.german));
            }
            if (!german)
            {
                // In English the label must be the key exactly, not just its translation.
                EXPECT_EQ(label, c.english);
            }
            // GetAccel hands back a copy that the caller owns, or null when the item has no
            // accelerator. That null case compares as an empty string.
            std::unique_ptr<wxAcceleratorEntry> accel(item->GetAccel());
            // The key stays; the toolkit names its modifier in the language in force.
            wxString shortcut(c.shortcut);
            if (german)
                shortcut.Replace("Ctrl+", "Strg+");
            EXPECT_EQ(accel ? accel->ToString() : wxString(), shortcut);
        }
    }
};

TEST_F(LanguageSwitch, GermanRelabelsEverythingAndEnglishBringsItBack)
{
    // The fixture starts in the language stored as 57.
    ASSERT_EQ(m_app.App().m_language, 57);
    // German, then English, then German again: this checks that the switch back restores every
    // text and that a second switch works too.
    for (bool german : {true, false, true})
    {
        SCOPED_TRACE(german ? "German" : "English");
        // The Values page is selected before each switch. The later check of the current page
        // shows which page the switch leaves selected.
        m_frame->m_basePanel->SelectPage("CInsertValuesPanel");
        // Position 0 of the Language menu switches to German and position 1 to English.
        Command(german ? m_frame->m_languageMenu->FindItemByPosition(0)->GetId()
                       : m_frame->m_languageMenu->FindItemByPosition(1)->GetId());
        EXPECT_EQ(m_app.App().m_language, german ? 88 : 57);
        // A probe of the catalogue itself, separate from the relabelled controls.
        EXPECT_EQ(wxGetTranslation("Project"), german ? "Projekt" : "Project");
        ExpectLabels(german);
        EXPECT_EQ(m_frame->m_fileToolBar->FindTool(wxID_NEW)->GetLabel(), wxGetTranslation("New Project"));
        EXPECT_EQ(m_frame->m_fileToolBar->FindTool(ID_QUIT)->GetShortHelp(),
                  wxGetTranslation("Quit the application"));
        EXPECT_EQ(m_frame->m_editToolBar->FindTool(wxID_HOME)->GetLabel(), wxGetTranslation("Main Screen"));
        wxAuiManager& aui = m_frame->m_auiManager;
        EXPECT_EQ(aui.GetPane("SettingPanel").caption, wxGetTranslation("Settings"));
        EXPECT_EQ(aui.GetPane("Setting2Panel").caption, wxGetTranslation("View"));
        EXPECT_EQ(aui.GetPane("tool1").caption, wxGetTranslation("File Tools"));
        EXPECT_EQ(aui.GetPane("tool2").caption, wxGetTranslation("Edit Tools"));
        if (german)
        {
            EXPECT_EQ(aui.GetPane("tool2").caption, "Bearbeitungswerkzeuge");
        }
        const char* const tabs[] = {"Result", "Project", "Values", "Events"};
        for (size_t page = 0; page < WXSIZEOF(tabs); ++page)
            EXPECT_EQ(m_frame->m_basePanel->m_notebook->GetPageText(page), wxGetTranslation(tabs[page]));
        EXPECT_EQ(m_frame->m_basePanel->m_notebook->GetPageText(0), german ? "Ergebnis" : "Result");
        // The switch leaves the Result page selected, even though Values was selected before it.
        EXPECT_EQ(m_frame->m_basePanel->GetCurrentPageName(), "CResultPanel");
        // Runs the menus' update handlers, so the check marks show the language now in force.
        m_frame->GetMenuBar()->UpdateMenus();
        EXPECT_EQ(m_frame->m_languageMenu->FindItemByPosition(0)->IsChecked(), german);
        EXPECT_EQ(m_frame->m_languageMenu->FindItemByPosition(1)->IsChecked(), !german);
    }
}

TEST_F(LanguageSwitch, ProjectPageEditsAreStoredBeforeThePageIsRebuilt)
{
    m_frame->m_basePanel->SelectPage("CNewProjectPanel");
    CNewProjectPanel1* tab = m_frame->m_basePanel->m_projectPanel->m_projectTab;
    tab->m_titleText->SetValue("renamed");
    // The tab is marked modified, so its edits count as unsaved when the switch rebuilds the page.
    tab->m_modified = true;
    Command(m_frame->m_languageMenu->FindItemByPosition(0)->GetId());
    // The title reached the project before the rebuild, and the rebuilt tab shows it again.
    EXPECT_EQ(m_frame->m_project->Title, "renamed");
    EXPECT_EQ(m_frame->m_basePanel->m_projectPanel->m_projectTab->m_titleText->GetValue(), "renamed");
}

TEST_F(LanguageSwitch, RestorePerspectiveKeepsTheCaptionsOfTheLanguageInForce)
{
    // The perspective items have no fixed id, so their ids are read from their positions.
    const int save = m_frame->m_toolbarsMenu->FindItemByPosition(4)->GetId();
    const int restore = m_frame->m_toolbarsMenu->FindItemByPosition(5)->GetId();
    // The perspective is saved with English captions, and restored after the switch to German.
    Command(save);
    Command(m_frame->m_languageMenu->FindItemByPosition(0)->GetId());
    Command(restore);
    wxAuiManager& aui = m_frame->m_auiManager;
    // The restore keeps the German captions and does not bring back the English ones that were
    // saved.
    EXPECT_EQ(aui.GetPane("SettingPanel").caption, "Einstellungen");
    EXPECT_EQ(aui.GetPane("Setting2Panel").caption, "Ansicht");
    EXPECT_EQ(aui.GetPane("BasePanel").caption, "Basis");
}

TEST_F(LanguageSwitch, TheLanguageIsWrittenAtExit)
{
    Command(m_frame->m_languageMenu->FindItemByPosition(0)->GetId());
    // The settings file is read only after the app has closed and exited, which is when the
    // language is written.
    m_app.CloseAndExit();
    EXPECT_TRUE(m_app.ReadSettings().Contains("Language=88"));
}
}

namespace
{
TEST_F(LanguageSwitch, HiddenPanesAndToolBarsStayHiddenAndTheirItemsFollow)
{
    // Each command toggles its item, so this hides the settings pane and the file tool bar before
    // the switch.
    Command(ID_VIEW_SETTINGS);
    Command(ID_VIEW_FILE_TOOLS);
    Command(m_frame->m_languageMenu->FindItemByPosition(0)->GetId());
    EXPECT_FALSE(m_frame->m_auiManager.GetPane("SettingPanel").IsShown());
    // The rebuilt panel and tool bar stay hidden too, not only the pane entry.
    EXPECT_FALSE(m_frame->m_settingPanel->IsShown());
    EXPECT_FALSE(m_frame->m_fileToolBar->IsShown());
    EXPECT_TRUE(m_frame->m_editToolBar->IsShown());
    EXPECT_FALSE(IsChecked(ID_VIEW_SETTINGS));
    EXPECT_FALSE(IsChecked(ID_VIEW_FILE_TOOLS));
    EXPECT_TRUE(IsChecked(ID_VIEW_EDIT_TOOLS));

    // Toggling again shows both, and the pane caption is the German one.
    Command(ID_VIEW_SETTINGS);
    Command(ID_VIEW_FILE_TOOLS);
    EXPECT_TRUE(m_frame->m_settingPanel->IsShown());
    EXPECT_TRUE(m_frame->m_fileToolBar->IsShown());
    EXPECT_EQ(m_frame->m_auiManager.GetPane("tool1").caption, wxString::FromUTF8("Dateiwerkzeuge"));
}

class CancelFontDialog : public wxExpectModalBase<wxFontDialog>
{
protected:
    // Cancels every font dialog it is given.
    int OnInvoked(wxFontDialog*) const override { return wxID_CANCEL; }
};

TEST_F(LanguageSwitch, ACancelledFontDialogChangesNothing)
{
    const wxString font = m_app.App().m_userFont;
    // Pointers are taken before the command. An unchanged pointer afterwards means the page was
    // not rebuilt.
    wxWindow* projectPage = static_cast<wxWindow*>(m_frame->m_basePanel->m_projectPanel);
    wxWindow* settingPane = static_cast<wxWindow*>(m_frame->m_settingPanel);
    // Position 1 of the Settings menu is the Font item, as kLabels lists it.
    const int fontItem = m_frame->m_settingsMenu->FindItemByPosition(1)->GetId();
    wxTEST_DIALOG(Command(fontItem), CancelFontDialog());
    EXPECT_EQ(m_app.App().m_userFont, font);
    EXPECT_EQ(static_cast<wxWindow*>(m_frame->m_basePanel->m_projectPanel), projectPage) << "not rebuilt";
    EXPECT_EQ(static_cast<wxWindow*>(m_frame->m_settingPanel), settingPane);
}
}

namespace
{
// The number and date forms of the language chosen, whatever locale the
// system gives the C runtime: the same cases run with the German locale,
// with it hidden, and with it as the system's locale.
class LanguageForms : public LanguageSwitch
{
protected:
    void SetUp() override
    {
        LanguageSwitch::SetUp();
        // Sets the C runtime locale for this run's variant, so every case below runs under it.
        ASSERT_TRUE(testsupport::LocaleAsTheRunAsks());
    }
    void UseLanguage(bool german)
    {
        Command(m_frame->m_languageMenu->FindItemByPosition(german ? 0 : 1)->GetId());
        // Asserted here, so that no case goes on in the wrong language.
        ASSERT_EQ(m_app.App().m_language, german ? 88 : 57);
    }
    CProject& Project() const { return *m_frame->m_project; }
};

TEST_F(LanguageForms, ViewDataAndChartLabelsFollowTheLanguage)
{
    Project().Steps = STEP_MONTHLY;
    Project().Unit = "kg";
    // A monthly project with one value, 1234.5 kg, shown with two decimals.
    Project().AddLine("2031-01-31", 1234.5);
    for (bool german : {true, false, true})
    {
        SCOPED_TRACE(german ? "German" : "English");
        UseLanguage(german);
        const wxString table = CDataTable::Build(Project());
        // The same value with the decimal sign of each language: 1234,50 or 1234.50.
        EXPECT_TRUE(table.Contains(german ? "1234,50" : "1234.50")) << table;
        // 31 January 2031 in each language's date order: day first in German, month first in
        // English.
        EXPECT_TRUE(table.Contains(german ? "31.01.2031" : "01/31/2031")) << table;
        const wxString label = m_frame->GetResultPanel()->FormatDateLabel(wxDateTime(5, wxDateTime::Mar, 2026));
        // Month abbreviation and two-digit year. In English, 5 March 2026 gives "Mar 26".
        EXPECT_EQ(label, wxString::FromUTF8(german ? "M\xC3\xA4r 26" : "Mar 26"));
        // The switch refilled the chart: its value axis and its pie shares too.
        const CMyChartCtrl* chart = m_frame->GetResultPanel()->m_chart;
        // Axis titles at indexes 1 and 11 carry the unit and the decimal sign of the language in
        // force.
        EXPECT_EQ(chart->m_yTitles[1], wxString(german ? "0,00 kg" : "0.00 kg"));
        EXPECT_EQ(chart->m_yTitles[11], wxString(german ? "2000,00 kg" : "2000.00 kg"));
        EXPECT_EQ(chart->m_chartWindow->GetDecimalSign(), german ? ',' : '.');
    }
}

// The print preview is the toolkit's own window: its buttons and page text
// come from the toolkit's catalogue, which the language switch loads too.
TEST_F(LanguageForms, ThePrintPreviewSpeaksTheLanguageChosen)
{
    Project().Steps = STEP_MONTHLY;
    // Forty monthly values from 100 to 139, with dates that cycle through the twelve months of
    // 2030. The checks below expect two pages from them.
    for (int i = 0; i < 40; ++i)
        Project().AddLine(wxString::Format("2030-%02d-01", i % 12 + 1), 100.0 + i);
    const struct
    {
        bool german;
        const char* close;
        const char* print;
        const char* page;
    } steps[] = {{true, "Schlie\xC3\x9F" "en", "Drucken", "Seite 1 von %d"},
                 {false, "Close", "Print", "Page 1 of %d"},
                 {true, "Schlie\xC3\x9F" "en", "Drucken", "Seite 1 von %d"}};
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.german ? "German" : "English");
        UseLanguage(step.german);
        if (step.german)
        {
            // Without the toolkit's German catalogue the preview's own texts stay English, so the
            // cause is named before those checks fail.
            ASSERT_TRUE(wxTranslations::Get() && wxTranslations::Get()->IsLoaded("wxstd-3.2"))
                << "the toolkit's German catalogue wxstd-3.2 did not load; scripts/install-deps.sh installs it "
                   "(Debian package wx3.2-i18n)";
        }
        Command(wxID_PREVIEW);
        wxPreviewFrame* preview = nullptr;
        // The preview opens through the event loop, so the test polls until its frame is shown.
        ASSERT_TRUE(testsupport::WaitFor([&preview] { return (preview = ShownPreviewFrame()) != nullptr; }));
        const wxWindow* close = preview->GetControlBar()->FindWindow(wxID_PREVIEW_CLOSE);
        const wxWindow* print = preview->GetControlBar()->FindWindow(wxID_PREVIEW_PRINT);
        ASSERT_NE(close, nullptr);
        ASSERT_NE(print, nullptr);
        // The button label may carry a mnemonic, which is removed before comparing.
        EXPECT_EQ(wxControl::RemoveMnemonics(close->GetLabel()), wxString::FromUTF8(step.close));
        EXPECT_EQ(print->GetToolTipText(), step.print);
        // The page text is written when the preview renders its first page.
        const wxStatusBar* status = preview->GetStatusBar();
        ASSERT_NE(status, nullptr);
        // The status text is empty until the first page renders, so the test waits for it.
        EXPECT_TRUE(testsupport::WaitFor([status] { return !status->GetStatusText().empty(); }));
        const int pages = preview->GetControlBar()->GetPrintPreview()->GetMaxPage();
        EXPECT_EQ(pages, 2);
        // The page text is built from the preview's own page count: "Page 1 of 2" in English.
        EXPECT_EQ(status->GetStatusText(), wxString::Format(step.page, pages));
        // The test waits until the frame is gone, so the next step cannot find the old preview.
        preview->Close(true);
        ASSERT_TRUE(testsupport::WaitFor([] { return ShownPreviewFrame() == nullptr; }));
    }
}

// Real keys in the Values page's entry row, the language switched in between.
class LanguageFormsInputTest : public LanguageForms
{
protected:
    void ShowValues()
    {
        // Raised so that the simulated mouse and keys reach this frame.
        m_frame->Raise();
        m_frame->m_basePanel->SelectPage("CInsertValuesPanel");
        m_grid = m_frame->m_basePanel->m_valuesPanel->m_valuesGrid;
        ASSERT_TRUE(testsupport::WaitFor([this] { return m_grid->IsShownOnScreen(); }));
    }
    // Clicks the entry row's Value cell, types the keys and Enter.
    void TypeIntoEntryRow(const char* keys)
    {
        // The last row is the entry row, and column 1 is its Value cell.
        const int row = m_grid->GetNumberRows() - 1;
        const wxRect cell = m_grid->CellToRect(row, 1);
        int x = 0, y = 0;
        // Turns the cell's logical position into window coordinates. The click then lands at the
        // cell's centre, in screen coordinates.
        m_grid->CalcScrolledPosition(cell.x, cell.y, &x, &y);
        m_sim.MouseMove(m_grid->GetGridWindow()->ClientToScreen(wxPoint(x + cell.width / 2, y + cell.height / 2)));
        m_sim.MouseClick();
        // Keys are typed only once the grid cursor has reached the cell, or they would go to
        // another cell.
        ASSERT_TRUE(testsupport::WaitFor(
            [&] { return m_grid->GetGridCursorRow() == row && m_grid->GetGridCursorCol() == 1; }));
        m_sim.Text(keys);
        m_sim.Char(WXK_RETURN);
    }

    wxUIActionSimulator m_sim;
    wxGrid* m_grid = nullptr;
};

TEST_F(LanguageFormsInputTest, TypedNumbersAndShownDatesFollowTheLanguageChosen)
{
    Project().Steps = STEP_DAILY;
    // Row 0's date cell shows this start date in each language's form.
    Project().StartDate = wxDateTime(30, wxDateTime::Jan, 2031);
    const struct
    {
        bool german;
        const char* own;
        const char* other;
        const char* shown;
        const char* start;
    } steps[] = {{false, "7.5", "7,5", "7.50", "01/30/2031"},
                 {true, "7,5", "7.5", "7,50", "30.01.2031"},
                 {false, "7.5", "7,5", "7.50", "01/30/2031"}};
    // Counts the values stored so far. Each accepted entry adds one, so the newest value and its
    // row are both at index count.
    size_t count = 0;
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.german ? "German" : "English");
        UseLanguage(step.german);
        ShowValues();
        EXPECT_EQ(m_grid->GetCellValue(0, 0), step.start);
        TypeIntoEntryRow(step.own);
        ASSERT_TRUE(testsupport::WaitFor([&] { return Project().Values.GetCount() == count + 1; })) << step.own;
        // The typed number, "7,5" in German or "7.5" in English, is stored as the same 7.5.
        EXPECT_DOUBLE_EQ(Project().Values[count].Value, 7.5);
        EXPECT_EQ(m_grid->GetCellValue(count, 1), step.shown);
        ++count;
        wxString message;
        // The other language's form is refused with a message box. The test waits until the
        // expected box has been answered and its text captured.
        wxTEST_DIALOG(
            {
                TypeIntoEntryRow(step.other);
                testsupport::WaitFor([&] { return !message.empty(); });
            },
            ExpectMessage(wxOK, &message));
        EXPECT_TRUE(message.Contains(step.other)) << message;
        // The refused entry adds no value.
        EXPECT_EQ(Project().Values.GetCount(), count) << step.other << " is refused";
    }
}
}
