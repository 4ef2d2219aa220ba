// Settings › Language at run time: every menu, tool, pane and editing page
// in the new language, shortcuts kept, and back.
#include "FrameFixture.h"

#include "BasePanel.h"
#include "ButtonPanel.h"
#include "NewProjectPanel.h"
#include "NewProjectPanel1.h"
#include "Project.h"
#include "vandelorApp.h"

#include <memory>
#include <wx/accel.h>
#include <wx/aui/aui.h>
#include <wx/fontdlg.h>
#include <wx/translation.h>

namespace
{
struct LabelCase
{
    int menu;              // -1: the Toolbars submenu
    int id;                // wxID_ANY: by position
    size_t position;
    const char* english;   // as the relabel sets it
    const char* german;    // from the catalogue, written out
    const char* shortcut;
};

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
        wxMenu* menu = c.menu < 0 ? m_frame->m_toolbarsMenu : m_frame->m_menubar->GetMenu(c.menu);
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
            EXPECT_EQ(m_frame->m_menubar->GetMenuLabel(0), wxString::FromUTF8("&Datei"));
        }
        for (const LabelCase& c : kLabels)
        {
            SCOPED_TRACE(c.english);
            wxMenuItem* item = Find(c);
            ASSERT_NE(item, nullptr);
            const wxString label = item->GetItemLabel().BeforeFirst('\t');
            EXPECT_EQ(label, wxGetTranslation(c.english));
            if (german && c.german)
            {
                EXPECT_EQ(label, wxString::FromUTF8(c.german));
            }
            if (!german)
            {
                EXPECT_EQ(label, c.english);
            }
            std::unique_ptr<wxAcceleratorEntry> accel(item->GetAccel());
            EXPECT_EQ(accel ? accel->ToString() : wxString(), c.shortcut);
        }
    }
};

TEST_F(LanguageSwitch, GermanRelabelsEverythingAndEnglishBringsItBack)
{
    ASSERT_EQ(m_app.App().m_language, 57);
    for (bool german : {true, false, true})
    {
        SCOPED_TRACE(german ? "German" : "English");
        m_frame->m_basePanel->SelectPage("CInsertValuesPanel");
        Command(german ? m_frame->m_languageMenu->FindItemByPosition(0)->GetId()
                       : m_frame->m_languageMenu->FindItemByPosition(1)->GetId());
        EXPECT_EQ(m_app.App().m_language, german ? 88 : 57);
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
        EXPECT_EQ(m_frame->m_basePanel->GetCurrentPageName(), "CResultPanel");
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
    tab->m_modified = true;
    Command(m_frame->m_languageMenu->FindItemByPosition(0)->GetId());
    EXPECT_EQ(m_frame->m_project->Title, "renamed");
    EXPECT_EQ(m_frame->m_basePanel->m_projectPanel->m_projectTab->m_titleText->GetValue(), "renamed");
}

TEST_F(LanguageSwitch, RestorePerspectiveKeepsTheCaptionsOfTheLanguageInForce)
{
    const int save = m_frame->m_toolbarsMenu->FindItemByPosition(4)->GetId();
    const int restore = m_frame->m_toolbarsMenu->FindItemByPosition(5)->GetId();
    Command(save);
    Command(m_frame->m_languageMenu->FindItemByPosition(0)->GetId());
    Command(restore);
    wxAuiManager& aui = m_frame->m_auiManager;
    EXPECT_EQ(aui.GetPane("SettingPanel").caption, "Einstellungen");
    EXPECT_EQ(aui.GetPane("Setting2Panel").caption, "Ansicht");
    EXPECT_EQ(aui.GetPane("BasePanel").caption, "Basis");
}

TEST_F(LanguageSwitch, TheLanguageIsWrittenAtExit)
{
    Command(m_frame->m_languageMenu->FindItemByPosition(0)->GetId());
    m_app.CloseAndExit();
    EXPECT_TRUE(m_app.ReadSettings().Contains("Language=88"));
}
}

namespace
{
TEST_F(LanguageSwitch, HiddenPanesAndToolBarsStayHiddenAndTheirItemsFollow)
{
    Command(ID_VIEW_SETTINGS);
    Command(ID_VIEW_FILE_TOOLS);
    Command(m_frame->m_languageMenu->FindItemByPosition(0)->GetId());
    EXPECT_FALSE(m_frame->m_auiManager.GetPane("SettingPanel").IsShown());
    EXPECT_FALSE(m_frame->m_settingPanel->IsShown());
    EXPECT_FALSE(m_frame->m_fileToolBar->IsShown());
    EXPECT_TRUE(m_frame->m_editToolBar->IsShown());
    EXPECT_FALSE(IsChecked(ID_VIEW_SETTINGS));
    EXPECT_FALSE(IsChecked(ID_VIEW_FILE_TOOLS));
    EXPECT_TRUE(IsChecked(ID_VIEW_EDIT_TOOLS));

    Command(ID_VIEW_SETTINGS);
    Command(ID_VIEW_FILE_TOOLS);
    EXPECT_TRUE(m_frame->m_settingPanel->IsShown());
    EXPECT_TRUE(m_frame->m_fileToolBar->IsShown());
    EXPECT_EQ(m_frame->m_auiManager.GetPane("tool1").caption, wxString::FromUTF8("Dateiwerkzeuge"));
}

class CancelFontDialog : public wxExpectModalBase<wxFontDialog>
{
protected:
    int OnInvoked(wxFontDialog*) const override { return wxID_CANCEL; }
};

TEST_F(LanguageSwitch, ACancelledFontDialogChangesNothing)
{
    const wxString font = m_app.App().m_userFont;
    wxWindow* projectPage = static_cast<wxWindow*>(m_frame->m_basePanel->m_projectPanel);
    wxWindow* settingPane = static_cast<wxWindow*>(m_frame->m_settingPanel);
    const int fontItem = m_frame->m_settingsMenu->FindItemByPosition(1)->GetId();
    wxTEST_DIALOG(Command(fontItem), CancelFontDialog());
    EXPECT_EQ(m_app.App().m_userFont, font);
    EXPECT_EQ(static_cast<wxWindow*>(m_frame->m_basePanel->m_projectPanel), projectPage) << "not rebuilt";
    EXPECT_EQ(static_cast<wxWindow*>(m_frame->m_settingPanel), settingPane);
}
}
