// The main frame's layout: menus, items, accelerators, status bar, and the
// routing of every menu, update-UI, close and size event to its handler.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include <wx/app.h>
#include <wx/uiaction.h>

#include "GUIFrame.h"
#include "LayoutTestSupport.h"

namespace
{
class RecordingFrame : public GUIFrame
{
public:
    using GUIFrame::GUIFrame;
    // The frame keeps its own list, because it derives from GUIFrame directly rather than through
    // Recording.
    CallList calls;

protected:
    // Every override here records its name without skipping, so events dispatched to it count as
    // handled.
    RECORD_HANDLER(OnClose, wxCloseEvent)
    RECORD_HANDLER(OnSize, wxSizeEvent)
    RECORD_HANDLER(OnNewProject, wxCommandEvent)
    RECORD_HANDLER(OnOpenProject, wxCommandEvent)
    RECORD_HANDLER(OnSaveProject, wxCommandEvent)
    RECORD_HANDLER(OnSaveImage, wxCommandEvent)
    RECORD_HANDLER(OnUpdateSaveImage, wxUpdateUIEvent)
    RECORD_HANDLER(OnPreviewSheet, wxCommandEvent)
    RECORD_HANDLER(OnUpdatePreviewSheet, wxUpdateUIEvent)
    RECORD_HANDLER(OnQuit, wxCommandEvent)
    RECORD_HANDLER(OnCopy, wxCommandEvent)
    RECORD_HANDLER(OnCut, wxCommandEvent)
    RECORD_HANDLER(OnPaste, wxCommandEvent)
    RECORD_HANDLER(OnUndo, wxCommandEvent)
    RECORD_HANDLER(OnUpdateUndo, wxUpdateUIEvent)
    RECORD_HANDLER(OnMainScreen, wxCommandEvent)
    RECORD_HANDLER(OnEditProject, wxCommandEvent)
    RECORD_HANDLER(OnInsertValues, wxCommandEvent)
    RECORD_HANDLER(OnInsertEvents, wxCommandEvent)
    RECORD_HANDLER(OnViewData, wxCommandEvent)
    RECORD_HANDLER(OnUpdateViewData, wxUpdateUIEvent)
    RECORD_HANDLER(OnViewSettings, wxCommandEvent)
    RECORD_HANDLER(OnUpdateViewSettings, wxUpdateUIEvent)
    RECORD_HANDLER(OnViewFileTools, wxCommandEvent)
    RECORD_HANDLER(OnUpdateViewFileTools, wxUpdateUIEvent)
    RECORD_HANDLER(OnViewEditTools, wxCommandEvent)
    RECORD_HANDLER(OnUpdateViewEditTools, wxUpdateUIEvent)
    RECORD_HANDLER(OnSavePerspective, wxCommandEvent)
    RECORD_HANDLER(OnRestorePerspective, wxCommandEvent)
    RECORD_HANDLER(OnUpdateRestorePerspective, wxUpdateUIEvent)
    RECORD_HANDLER(OnLanguageGerman, wxCommandEvent)
    RECORD_HANDLER(OnUpdateLanguageGerman, wxUpdateUIEvent)
    RECORD_HANDLER(OnLanguageEnglish, wxCommandEvent)
    RECORD_HANDLER(OnUpdateLanguageEnglish, wxUpdateUIEvent)
    RECORD_HANDLER(OnFont, wxCommandEvent)
    RECORD_HANDLER(OnHelp, wxCommandEvent)
    RECORD_HANDLER(OnAbout, wxCommandEvent)
};

// Toolbars and Language are submenus, not menu-bar entries; the bar holds the other five.
enum class Menu
{
    File,
    Edit,
    View,
    Toolbars,
    Settings,
    Language,
    Help
};

wxMenu* MenuOf(const GUIFrame& frame, Menu menu)
{
    // Returns nullptr only for a value outside the seven enumerators.
    switch (menu)
    {
    case Menu::File: return frame.m_fileMenu;
    case Menu::Edit: return frame.m_editMenu;
    case Menu::View: return frame.m_viewMenu;
    case Menu::Toolbars: return frame.m_toolbarsMenu;
    case Menu::Settings: return frame.m_settingsMenu;
    case Menu::Language: return frame.m_languageMenu;
    case Menu::Help: return frame.m_helpMenu;
    }
    return nullptr;
}

const int kAutoId = 0; // an id the framework chooses

struct ItemCase
{
    Menu menu;
    // Positions count separators and submenu items too, so rows skip numbers: File 3 and 6 are
    // separators, and View 6 is the Toolbars submenu.
    int position;
    int id;
    const char* label;
    const char* accelerator;
    const char* help;
    wxItemKind kind;
    const char* handler;       // menu command handler, "" for none
    const char* updateHandler; // update-UI handler, "" for none
};

// One row per command item; each test loops over these rows. CTRL-E appears twice, on Preview
// Sheet and Insert Events.
const ItemCase kItems[] = {
    {Menu::File, 0, 5002, "&New Project", "", "Create new forecast sheet", wxITEM_NORMAL,
     "OnNewProject", ""},
    {Menu::File, 1, 5000, "&Open Project", "", "Open saved forecast sheet", wxITEM_NORMAL,
     "OnOpenProject", ""},
    {Menu::File, 2, 5003, "&Save Project", "", "Save current forecast sheet", wxITEM_NORMAL,
     "OnSaveProject", ""},
    {Menu::File, 4, 1000, "Save Image", "", "Save current forecast sheet as bitmap", wxITEM_NORMAL,
     "OnSaveImage", "OnUpdateSaveImage"},
    {Menu::File, 5, 5013, "Pr&eview Sheet", "CTRL-E", "View forecast sheet as Print Preview",
     wxITEM_NORMAL, "OnPreviewSheet", "OnUpdatePreviewSheet"},
    {Menu::File, 7, 1001, "&Quit", "Alt+F4", "Quit the application", wxITEM_NORMAL, "OnQuit", ""},
    {Menu::Edit, 0, 5032, "Copy", "", "copy selected", wxITEM_NORMAL, "OnCopy", ""},
    {Menu::Edit, 1, 5031, "Cut", "", "copy and cut selected", wxITEM_NORMAL, "OnCut", ""},
    {Menu::Edit, 3, 5033, "Paste", "", "paste selected", wxITEM_NORMAL, "OnPaste", ""},
    {Menu::Edit, 4, 5007, "Undo", "", "Undo Changes", wxITEM_NORMAL, "OnUndo", "OnUpdateUndo"},
    {Menu::View, 0, 5122, "&Main Screen", "CTRL-M", "View the forecast result on screen",
     wxITEM_NORMAL, "OnMainScreen", ""},
    {Menu::View, 1, 1002, "Edit P&roject", "CTRL-R", "Edit forecast header", wxITEM_NORMAL,
     "OnEditProject", ""},
    {Menu::View, 2, 5030, "Insert &Values", "CTRL-V", "Insert base values for forecast",
     wxITEM_NORMAL, "OnInsertValues", ""},
    {Menu::View, 3, 1003, "Insert &Events", "CTRL-E", "Insert Events to recalculate forecast",
     wxITEM_NORMAL, "OnInsertEvents", ""},
    {Menu::View, 5, 1004, "Vie&w Data", "CTRL-W", "view inserted and calculated datas",
     wxITEM_NORMAL, "OnViewData", "OnUpdateViewData"},
    {Menu::Toolbars, 0, 1005, "Settings", "", "view setting pane", wxITEM_CHECK, "OnViewSettings",
     "OnUpdateViewSettings"},
    {Menu::Toolbars, 1, 1006, "File Tools", "", "show Toolbar", wxITEM_CHECK, "OnViewFileTools",
     "OnUpdateViewFileTools"},
    {Menu::Toolbars, 2, 1007, "Edit Tools", "", "show Toolbar", wxITEM_CHECK, "OnViewEditTools",
     "OnUpdateViewEditTools"},
    {Menu::Toolbars, 4, kAutoId, "Save Perspective", "", "save view", wxITEM_NORMAL,
     "OnSavePerspective", ""},
    {Menu::Toolbars, 5, kAutoId, "Restore Perspective", "", "load view", wxITEM_NORMAL,
     "OnRestorePerspective", "OnUpdateRestorePerspective"},
    {Menu::Language, 0, kAutoId, "German", "", "", wxITEM_RADIO, "OnLanguageGerman",
     "OnUpdateLanguageGerman"},
    {Menu::Language, 1, kAutoId, "English", "", "", wxITEM_RADIO, "OnLanguageEnglish",
     "OnUpdateLanguageEnglish"},
    {Menu::Settings, 1, kAutoId, "&Font", "", "select window font", wxITEM_NORMAL, "OnFont", ""},
    {Menu::Help, 0, 5009, "&Help", "F1", "Help tp Vandelor Program", wxITEM_NORMAL, "OnHelp", ""},
    {Menu::Help, 1, 1008, "A&bout", "CTRL-B", "Show info about this application", wxITEM_NORMAL,
     "OnAbout", ""},
};

class GUIFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new RecordingFrame(nullptr);
        m_frame->Show();
        // Events are handled only while the frame is shown on screen, so SetUp waits for it.
        testsupport::WaitFor([this] { return m_frame->IsShownOnScreen(); });
        // Showing the frame can already call recorded handlers, such as OnSize, so calls is
        // emptied before each test begins.
        m_frame->calls.clear();
    }

    void TearDown() override
    {
        m_frame->Destroy();
        // Destroy on a top-level window is deferred, so pending events are run here to let it
        // happen before the next test builds its frame.
        testsupport::PumpEvents();
    }

    wxMenuItem* ItemOf(const ItemCase& c) const
    {
        return MenuOf(*m_frame, c.menu)->FindItemByPosition(c.position);
    }

    RecordingFrame* m_frame = nullptr;
};

TEST_F(GUIFrameTest, FrameHasTitleSizeAndStyleOfTheLayout)
{
    EXPECT_EQ("Vandelor", m_frame->GetTitle());
    EXPECT_EQ(wxSize(481, 466), m_frame->GetSize());
    EXPECT_TRUE(m_frame->HasFlag(wxTAB_TRAVERSAL));
    EXPECT_TRUE(m_frame->HasFlag(wxRESIZE_BORDER));
    EXPECT_EQ(m_frame->m_menubar, m_frame->GetMenuBar());
}

TEST_F(GUIFrameTest, MenuBarHasFiveMenusInOrder)
{
    wxMenuBar* bar = m_frame->m_menubar;
    ASSERT_EQ(5u, bar->GetMenuCount());
    const char* titles[] = {"&File", "&Edit", "&View", "&Settings", "&Help"};
    wxMenu* menus[] = {m_frame->m_fileMenu, m_frame->m_editMenu, m_frame->m_viewMenu,
                       m_frame->m_settingsMenu, m_frame->m_helpMenu};
    for (size_t i = 0; i < 5; ++i)
    {
        // Menu-bar labels keep their & mnemonics.
        EXPECT_EQ(titles[i], bar->GetMenuLabel(i));
        EXPECT_EQ(menus[i], bar->GetMenu(i));
    }
}

TEST_F(GUIFrameTest, MenusHaveTheirItemCountsAndSeparators)
{
    // The counts include separators and submenu items. Example: File holds six rows of kItems plus
    // separators at 3 and 6, giving 8; View holds five rows, one separator and the Toolbars
    // submenu, giving 7.
    EXPECT_EQ(8u, m_frame->m_fileMenu->GetMenuItemCount());
    EXPECT_EQ(5u, m_frame->m_editMenu->GetMenuItemCount());
    EXPECT_EQ(7u, m_frame->m_viewMenu->GetMenuItemCount());
    EXPECT_EQ(6u, m_frame->m_toolbarsMenu->GetMenuItemCount());
    EXPECT_EQ(2u, m_frame->m_settingsMenu->GetMenuItemCount());
    EXPECT_EQ(2u, m_frame->m_languageMenu->GetMenuItemCount());
    EXPECT_EQ(2u, m_frame->m_helpMenu->GetMenuItemCount());
    const std::pair<wxMenu*, int> separators[] = {{m_frame->m_fileMenu, 3},
                                                   {m_frame->m_fileMenu, 6},
                                                   {m_frame->m_editMenu, 2},
                                                   {m_frame->m_viewMenu, 4},
                                                   {m_frame->m_toolbarsMenu, 3}};
    for (const auto& [menu, position] : separators)
        EXPECT_TRUE(menu->FindItemByPosition(position)->IsSeparator()) << position;
}

TEST_F(GUIFrameTest, SubmenusStandAtTheirPlaces)
{
    wxMenuItem* toolbars = m_frame->m_viewMenu->FindItemByPosition(6);
    ASSERT_TRUE(toolbars->IsSubMenu());
    EXPECT_EQ(m_frame->m_toolbarsMenu, toolbars->GetSubMenu());
    EXPECT_EQ("&Toolbars", toolbars->GetItemLabel());
    EXPECT_EQ("", toolbars->GetHelp());

    wxMenuItem* language = m_frame->m_settingsMenu->FindItemByPosition(0);
    ASSERT_TRUE(language->IsSubMenu());
    EXPECT_EQ(m_frame->m_languageMenu, language->GetSubMenu());
    EXPECT_EQ("Language", language->GetItemLabel());
}

TEST_F(GUIFrameTest, ItemsHaveIdsLabelsAcceleratorsHelpAndKinds)
{
    for (const ItemCase& c : kItems)
    {
        // Adds the item's label to every failure message inside this loop.
        SCOPED_TRACE(c.label);
        wxMenuItem* item = ItemOf(c);
        ASSERT_NE(nullptr, item);
        // Ids the framework chooses are not compared; AutomaticIdsAreUnique covers them instead.
        if (c.id != kAutoId)
        {
            EXPECT_EQ(c.id, item->GetId());
        }
        // The label returned keeps the accelerator after a tab. For example, "Pr&eview
        // Sheet\tCTRL-E" splits into "Pr&eview Sheet" and "CTRL-E". With no tab, BeforeFirst gives
        // the whole label and AfterFirst gives "", which matches the rows' empty accelerators.
        const wxString text = item->GetItemLabel();
        EXPECT_EQ(c.label, text.BeforeFirst('\t'));
        EXPECT_EQ(c.accelerator, text.AfterFirst('\t'));
        EXPECT_EQ(c.help, item->GetHelp());
        EXPECT_EQ(c.kind, item->GetKind());
        EXPECT_TRUE(item->IsEnabled());
    }
}

TEST_F(GUIFrameTest, AcceleratorsParseToTheirKeys)
{
    struct AccelCase
    {
        int id;
        int flags;
        int key;
    };
    const AccelCase cases[] = {{wxID_PREVIEW, wxACCEL_CTRL, 'E'},  {1001, wxACCEL_ALT, WXK_F4},
                               {wxID_HOME, wxACCEL_CTRL, 'M'},     {1002, wxACCEL_CTRL, 'R'},
                               {wxID_EDIT, wxACCEL_CTRL, 'V'},     {1003, wxACCEL_CTRL, 'E'},
                               {1004, wxACCEL_CTRL, 'W'},          {wxID_HELP, wxACCEL_NORMAL, WXK_F1},
                               {1008, wxACCEL_CTRL, 'B'}};
    for (const AccelCase& c : cases)
    {
        // FindItem searches every menu of the bar, submenus included, and returns the first item
        // with the id.
        wxMenuItem* item = m_frame->m_menubar->FindItem(c.id);
        ASSERT_NE(nullptr, item) << c.id;
        // GetAccel returns a new entry owned by the caller, or nullptr when the label has no
        // accelerator; unique_ptr frees the entry.
        std::unique_ptr<wxAcceleratorEntry> accel(item->GetAccel());
        ASSERT_NE(nullptr, accel) << c.id;
        EXPECT_EQ(c.flags, accel->GetFlags()) << c.id;
        EXPECT_EQ(c.key, accel->GetKeyCode()) << c.id;
    }
    // The paste item, found by its stock id, has no accelerator in its label, so no entry is
    // returned.
    std::unique_ptr<wxAcceleratorEntry> paste(m_frame->m_menubar->FindItem(wxID_PASTE)->GetAccel());
    EXPECT_EQ(nullptr, paste);
}

TEST_F(GUIFrameTest, CheckAndRadioItemsStartAsBuilt)
{
    for (int id : {1005, 1006, 1007})
        EXPECT_TRUE(m_frame->m_menubar->IsChecked(id)) << id;
    // Within the radio group only the first item starts checked.
    EXPECT_TRUE(m_frame->m_languageMenu->FindItemByPosition(0)->IsChecked());
    EXPECT_FALSE(m_frame->m_languageMenu->FindItemByPosition(1)->IsChecked());
}

TEST_F(GUIFrameTest, AutomaticIdsAreUnique)
{
    std::set<int> ids;
    size_t items = 0;
    for (const ItemCase& c : kItems)
    {
        ids.insert(ItemOf(c)->GetId());
        ++items;
    }
    // All 25 rows must yield distinct ids, including those the framework chose; a shared id would
    // make the set smaller than the count.
    EXPECT_EQ(items, ids.size());
}

TEST_F(GUIFrameTest, StatusBarHasTwoEmptyFields)
{
    ASSERT_EQ(m_frame->m_statusBar, m_frame->GetStatusBar());
    EXPECT_EQ(2, m_frame->m_statusBar->GetFieldsCount());
    EXPECT_EQ("", m_frame->m_statusBar->GetStatusText(0));
    EXPECT_EQ("", m_frame->m_statusBar->GetStatusText(1));
    EXPECT_TRUE(m_frame->m_statusBar->HasFlag(wxSTB_SIZEGRIP));
}

TEST_F(GUIFrameTest, EveryMenuCommandReachesItsHandler)
{
    for (const ItemCase& c : kItems)
    {
        m_frame->calls.clear();
        // The event is dispatched through the frame with the item's real id, so automatic ids are
        // routed as well.
        wxCommandEvent event(wxEVT_MENU, ItemOf(c)->GetId());
        event.SetEventObject(m_frame);
        // True here means a recording handler consumed the event without skipping.
        EXPECT_TRUE(m_frame->ProcessWindowEvent(event));
        // Exactly one name is expected, which shows that no second handler saw the command as
        // well.
        EXPECT_EQ(CallList{c.handler}, m_frame->calls) << c.label;
    }
}

TEST_F(GUIFrameTest, UpdateEventsReachTheirHandlers)
{
    for (const ItemCase& c : kItems)
    {
        m_frame->calls.clear();
        wxUpdateUIEvent event(ItemOf(c)->GetId());
        event.SetEventObject(m_frame);
        // The return value is not checked, because items without an update handler leave the event
        // unhandled.
        m_frame->ProcessWindowEvent(event);
        const CallList expected =
            *c.updateHandler ? CallList{c.updateHandler} : CallList{};
        EXPECT_EQ(expected, m_frame->calls) << c.label;
    }
}

TEST_F(GUIFrameTest, CloseAndSizeReachTheirHandlers)
{
    m_frame->Close();
    EXPECT_EQ(CallList{"OnClose"}, m_frame->calls);
    // The recording OnClose does not skip, so the framework's default close, which would schedule
    // the frame for deletion, never runs.
    EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(m_frame));

    m_frame->calls.clear();
    m_frame->SetSize(wxSize(600, 500));
    EXPECT_TRUE(testsupport::WaitFor([this] {
        // Other recorded handlers may run while the resize is processed, so the test only checks
        // that OnSize appears.
        return std::count(m_frame->calls.begin(), m_frame->calls.end(), "OnSize") > 0;
    }));
}

using GUIFrameInputTest = GUIFrameTest;

TEST_F(GUIFrameInputTest, AcceleratorKeyReachesItsHandler)
{
    PointAt(m_frame);
    // Raised and focused so that the simulated key press reaches this frame.
    m_frame->Raise();
    m_frame->SetFocus();
    wxUIActionSimulator sim;
    // Ctrl+W is View Data's accelerator, which kItems lists as CTRL-W.
    sim.KeyDown('W', wxMOD_CONTROL);
    sim.KeyUp('W', wxMOD_CONTROL);
    EXPECT_TRUE(testsupport::WaitFor(
        [this] { return !m_frame->calls.empty() && m_frame->calls.back() == "OnViewData"; }));
}

TEST(GUIFrameDefaults, DefaultHandlersSkip)
{
    // This is the plain GUIFrame without the fixture, so its own default handlers are the ones
    // under test.
    auto* frame = new GUIFrame(nullptr);
    frame->Show();
    for (const ItemCase& c : kItems)
    {
        wxCommandEvent event(wxEVT_MENU,
                             MenuOf(*frame, c.menu)->FindItemByPosition(c.position)->GetId());
        event.SetEventObject(frame);
        // False means every default handler skipped and nothing consumed the command.
        EXPECT_FALSE(frame->ProcessWindowEvent(event)) << c.label;
    }
    // Skipped, the close request gets the framework's default: the frame goes.
    EXPECT_TRUE(frame->Close());
    EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(frame));
    // Lets the deferred destruction that Close scheduled actually happen.
    testsupport::PumpEvents();
}

TEST(GUIFrameDefaults, CustomArgumentsReachTheFrame)
{
    auto* frame = new GUIFrame(nullptr, wxID_ANY, "Other", wxPoint(10, 20), wxSize(300, 200),
                               wxDEFAULT_FRAME_STYLE);
    EXPECT_EQ("Other", frame->GetTitle());
    EXPECT_EQ(wxSize(300, 200), frame->GetSize());
    // wxDEFAULT_FRAME_STYLE does not include wxTAB_TRAVERSAL, so its absence shows that the style
    // argument replaced the layout's own style.
    EXPECT_FALSE(frame->HasFlag(wxTAB_TRAVERSAL));
    frame->Destroy();
    testsupport::PumpEvents();
}
}
