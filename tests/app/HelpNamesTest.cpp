// The help pages name only what the program shows. Every name a page sets in
// bold (<b>) is either a label of the built frame, in the page's language, or
// a menu path "Menu > Item > Item" that the menu bar holds; emphasis uses
// <strong>, keys <kbd>.
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "BasePanel.h"
#include "EventPanel.h"
#include "GetDateDlg.h"
#include "InsertValuesPanel.h"
#include "MyChartCtrl.h"
#include "PastedRows.h"
#include "Project.h"
#include "ResultPanel.h"
#include "TestSupport.h"
#include "vandelorFrame.h"

#include <wx/aui/auibar.h>
#include <wx/aui/auibook.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/html/htmlpars.h>
#include <wx/menu.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/statbox.h>
#include <wx/stockitem.h>

#include <memory>
#include <ostream>
#include <set>
#include <vector>

namespace
{
// Runs of white space as one blank, none at the ends.
wxString Collapsed(const wxString& text)
{
    // The blank flag is raised only once something has been kept, so leading white space is
    // dropped. A blank is written only before the next visible character, so trailing white space
    // never is. For example, "  File \n New  " becomes "File New".
    wxString collapsed;
    bool blank = false;
    for (wxUniChar c : text)
    {
        if (wxIsspace(c))
        {
            blank = !collapsed.empty();
            continue;
        }
        if (blank)
            collapsed += ' ';
        collapsed += c;
        blank = false;
    }
    return collapsed;
}

// The texts between <b> and </b>, entities decoded.
std::vector<wxString> BoldNames(const wxString& html)
{
    std::vector<wxString> names;
    // Decodes entities such as &gt; to ">", so a bold "File &gt; New" can match the menu paths,
    // which are built with " > ".
    wxHtmlEntitiesParser entities;
    // Tags are found in a lowered copy, so <B> counts as well. The text itself is cut from the
    // original html at the same offsets, so names keep their case.
    const wxString lower = html.Lower();
    // The search goes on from open + 1, so a <b> inside a bold run starts another name, and that
    // name ends at the same </b>.
    for (size_t open = lower.find("<b>"); open != wxString::npos; open = lower.find("<b>", open + 1))
    {
        const size_t start = open + 3;
        const size_t close = lower.find("</b>", start);
        // An unclosed <b> ends the scan, and no bold text after it is read.
        if (close == wxString::npos)
            break;
        // Entities are decoded before the text is collapsed, so a page that wraps a name across
        // lines still yields one name with single blanks.
        names.push_back(Collapsed(entities.Parse(html.Mid(start, close - start))));
    }
    return names;
}

// Reads the custom items a tool bar adds to its overflow menu, which the
// tool bar keeps to itself.
struct OverflowItems : wxAuiToolBar
{
    // The pointer names the protected member through this derived class. Its type is a pointer to
    // a wxAuiToolBar member, so it can be applied to any tool bar object without casting that
    // object.
    static constexpr wxAuiToolBarItemArray wxAuiToolBar::*kAppended = &OverflowItems::m_customOverflowAppend;
};

// Everything a user can read on the program's controls, in the language in force.
class ProgramLabels
{
public:
    // The order matters: the placeholder replacement runs before the window walk, so the labels
    // read are the ones it leaves.
    explicit ProgramLabels(vandelorFrame& frame)
    {
        frame.m_basePanel->ReplacePlaceholders();
        AddWindow(&frame);
        AddMenuBar(*frame.GetMenuBar());
        // Both tool bars are read, including the tools' labels and the items they append to their
        // overflow menus.
        for (wxAuiToolBar* toolBar : {frame.m_fileToolBar, frame.m_editToolBar})
            AddToolBar(*toolBar);
        const wxAuiPaneInfoArray& panes = frame.m_auiManager.GetAllPanes();
        // Pane captions are shown on the frame but do not belong to any child window, so they are
        // added one by one.
        for (size_t i = 0; i < panes.GetCount(); ++i)
            Add(panes[i].caption);
        AddContextMenus(*frame.m_basePanel);
        AddEventTexts(*frame.m_project);
        // The date dialog is built only so its controls can be read. It is a local and goes away
        // when the constructor returns.
        CGetDateDlg dateDialog(&frame, wxDateTime::Today());
        AddWindow(&dateDialog);
        // The standard button labels in the language in force, as a message box shows them. Add
        // strips any mnemonic.
        for (int id : {wxID_OK, wxID_CANCEL, wxID_YES, wxID_NO})
            Add(wxGetStockLabel(id, wxSTOCK_NOFLAGS));
    }

    // A bold name passes if it is either a plain label or a whole menu path such as "View >
    // Toolbars > Save Perspective".
    bool Knows(const wxString& name) const
    {
        return m_labels.count(name) > 0 || m_menuPaths.count(name) > 0;
    }

private:
    void Add(const wxString& label)
    {
        // Strips mnemonics and any accelerator after a tab, then collapses blanks. "&Undo\tCtrl+Z"
        // is stored as "Undo".
        const wxString text = Collapsed(wxStripMenuCodes(label));
        // Empty labels are kept out, so an empty bold name is always reported as unknown.
        if (!text.empty())
            m_labels.insert(text);
    }

    // Walks the window and all its descendants. One window can match more than one of the casts,
    // and each match adds its texts.
    void AddWindow(wxWindow* window)
    {
        if (auto* notebook = dynamic_cast<wxAuiNotebook*>(window))
            for (size_t page = 0; page < notebook->GetPageCount(); ++page)
                Add(notebook->GetPageText(page));
        if (auto* radioBox = dynamic_cast<wxRadioBox*>(window))
            for (unsigned item = 0; item < radioBox->GetCount(); ++item)
                Add(radioBox->GetString(item));
        if (auto* choice = dynamic_cast<wxChoice*>(window))
            for (unsigned item = 0; item < choice->GetCount(); ++item)
                Add(choice->GetString(item));
        if (auto* grid = dynamic_cast<wxGrid*>(window))
            for (int col = 0; col < grid->GetNumberCols(); ++col)
                Add(grid->GetColLabelValue(col));
        // Buttons, check boxes, static texts and boxes give their label. Text fields are left out,
        // so what a field holds never counts as a name the program shows.
        if (dynamic_cast<wxControl*>(window) && !dynamic_cast<wxTextCtrl*>(window))
            Add(window->GetLabel());
        for (wxWindow* child : window->GetChildren())
            AddWindow(child);
    }

    void AddMenuBar(const wxMenuBar& menuBar)
    {
        for (size_t menu = 0; menu < menuBar.GetMenuCount(); ++menu)
        {
            // The title is collapsed once and used as the root of every path below it. "&File"
            // gives "File", and its item "New Project" gives "File > New Project".
            const wxString title = Collapsed(menuBar.GetMenuLabelText(menu));
            Add(title);
            AddMenu(*menuBar.GetMenu(menu), title);
        }
    }

    // Each item is added both as a bare label and as a full path. Submenus extend the path one
    // level per step, which is how "View > Toolbars > Save Perspective" arises.
    void AddMenu(const wxMenu& menu, const wxString& path)
    {
        for (const wxMenuItem* item : menu.GetMenuItems())
        {
            // Separators have no label to add.
            if (item->IsSeparator())
                continue;
            const wxString label = Collapsed(item->GetItemLabelText());
            Add(label);
            m_menuPaths.insert(path + " > " + label);
            if (item->GetSubMenu())
                AddMenu(*item->GetSubMenu(), path + " > " + label);
        }
    }

    void AddToolBar(const wxAuiToolBar& toolBar)
    {
        for (size_t tool = 0; tool < toolBar.GetToolCount(); ++tool)
            Add(const_cast<wxAuiToolBar&>(toolBar).FindToolByIndex(static_cast<int>(tool))->GetLabel());
        // Reads the protected overflow array through the member pointer defined above.
        const wxAuiToolBarItemArray& overflow = toolBar.*OverflowItems::kAppended;
        for (size_t item = 0; item < overflow.GetCount(); ++item)
            Add(overflow[item].GetLabel());
    }

    void AddMenuItems(wxMenu* menu)
    {
        // The menu is built only to be read. The unique_ptr deletes it when the method returns,
        // including a menu with no items.
        std::unique_ptr<wxMenu> owned(menu);
        // An empty title is dropped by Add.
        Add(menu->GetTitle());
        for (const wxMenuItem* item : menu->GetMenuItems())
            if (!item->IsSeparator())
                Add(item->GetItemLabelText());
    }

    void AddContextMenus(const CBasePanel& pages)
    {
        // Each context menu is created on demand and then handed over to AddMenuItems, which
        // deletes it.
        AddMenuItems(pages.m_valuesPanel->NewContextMenu());
        AddMenuItems(CEventPanel::CreateContextMenu());
        auto* chartMenu = new wxMenu;
        // The chart fills a menu it does not create, so a fresh menu is made here for it and is
        // owned from the next line on.
        pages.m_resultPanel->m_chart->FillPopupMenu(*chartMenu);
        AddMenuItems(chartMenu);
    }

    // The choices of the Events page's React and Every cells.
    void AddEventTexts(const CProject& project)
    {
        // Adds the React text for every int from EVERY_DAY to EVERY_YEAR inclusive.
        for (int kind = EVERY_DAY; kind <= EVERY_YEAR; ++kind)
            Add(PastedRows::ReactText(project, kind));
        for (const wxArrayString* slots :
             {&project.WeekdayNames, &project.WeekNames, &project.MonthNames, &project.YearNames})
            for (const wxString& slot : *slots)
                Add(slot);
    }

    std::set<wxString> m_labels;
    std::set<wxString> m_menuPaths;
};

// Keeps the page's order. A name that repeats is reported once for each time it appears.
std::vector<wxString> UnknownNames(const wxString& html, const ProgramLabels& labels)
{
    std::vector<wxString> unknown;
    for (const wxString& name : BoldNames(html))
        if (!labels.Knows(name))
            unknown.push_back(name);
    return unknown;
}

// Puts each name on its own quoted line. This gives a readable failure message, and lets two lists
// be compared as one string.
wxString Joined(const std::vector<wxString>& names)
{
    wxString joined;
    for (const wxString& name : names)
        joined << "\n  \"" << name << "\"";
    return joined;
}

struct HelpLanguage
{
    // The Language value written into the settings before the start. The help pages in the folder
    // below are checked against this language.
    int storedLanguage;
    // The folder beside the binary that holds the pages in that language. It also names the test
    // instance.
    const char* folder;
};

// Lets gtest print the parameter as its folder name in messages.
void PrintTo(const HelpLanguage& language, std::ostream* out)
{
    *out << language.folder;
}

class HelpNamesCheck : public ::testing::Test
{
protected:
    vandelorFrame* Start(int storedLanguage)
    {
        // The settings are written before Start, so the app reads this language at start-up.
        m_app.WriteSettings(wxString::Format("[settings]\nLanguage=%d\n[Update]\nRecent1=", storedLanguage) +
                            m_app.Home() + "/none.vdr\n");
        return m_app.Start();
    }

    ScopedVandelorApp m_app;
};

class HelpNames : public HelpNamesCheck, public ::testing::WithParamInterface<HelpLanguage>
{
};

TEST_P(HelpNames, EveryBoldNameIsOneTheProgramShows)
{
    vandelorFrame* frame = Start(GetParam().storedLanguage);
    ASSERT_NE(frame, nullptr);
    const ProgramLabels labels(*frame);
    // The pages read here are the ones beside the built binary, in the folder of the language
    // under test.
    const wxString folder = wxString(VANDELOR_BIN_DIR) + "/" + GetParam().folder;
    for (const char* page : {"Information.html", "Projektbeschreibung.html", "Werteingabe.html", "Vorkommnisse.html"})
    {
        const wxString html = wxString::FromUTF8(testsupport::ReadFileBytes(folder + "/" + page));
        ASSERT_FALSE(html.empty()) << page;
        // More than five bold names are required, so a page that lost its markup fails instead of
        // passing with nothing to check.
        EXPECT_GT(BoldNames(html).size(), 5u) << page;
        const std::vector<wxString> unknown = UnknownNames(html, labels);
        EXPECT_TRUE(unknown.empty()) << GetParam().folder << "/" << page << " names what the program lacks:"
                                     << Joined(unknown);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpNames,
                         ::testing::Values(HelpLanguage{57, "Help"}, HelpLanguage{88, "Hilfe"}),
                         [](const ::testing::TestParamInfo<HelpLanguage>& info) {
                             // Names the instances after their folders, so they appear as Help and
                             // Hilfe.
                             return std::string(info.param.folder);
                         });

// The check itself: names of menus, items, paths, pages and buttons the
// program has pass; a name or a path it has not is reported.
TEST_F(HelpNamesCheck, ReportsNamesAndMenuPathsTheProgramLacks)
{
    // The same stored language as the Help instance, so the English labels are in force.
    vandelorFrame* frame = Start(57);
    ASSERT_NE(frame, nullptr);
    const ProgramLabels labels(*frame);
    // The first paragraph holds names that pass: a path broken by a newline, nested tool-bar
    // paths, a page tab, labels of controls, items and events. The <strong> and <kbd> texts are
    // not read. The second paragraph holds a missing item, an item under the wrong menu, a missing
    // zoom, a missing name and a missing path.
    const wxString page =
        "<p><b>File &gt; New\n Project</b>, <b>View &gt; Toolbars &gt; Save Perspective</b>, <b>Result</b>, "
        "<b>Import Data</b>, <b>Buttontext...</b>, <b>Zoom 100</b>, <b>Select all</b>, <b>every Month</b>, "
        "<b>Selected Date</b>, <b>mark base time</b>, <b>Font</b>, <strong>Careful:</strong> <kbd>F1</kbd></p>"
        "<p><b>File &gt; Print All</b>, <b>Edit &gt; New Project</b>, <b>Zoom 200</b>, <b>Reports</b>, "
        "<b>View &gt; Toolbars &gt; Status Bar</b></p>";
    // The expected names are listed in page order, since UnknownNames keeps that order.
    EXPECT_EQ(Joined(UnknownNames(page, labels)),
              Joined({"File > Print All", "Edit > New Project", "Zoom 200", "Reports",
                      "View > Toolbars > Status Bar"}));
}

// Paste is offered only for a clipboard whose first line is a row of the
// page; the help says so where it promises a message for lines left out,
// since no message comes when Paste is not offered at all.
TEST(HelpPages, TellWhenPasteIsNotOffered)
{
    // The English sentence and the German sentence for each grid page. Both are written out in the
    // form the collapsed page must contain.
    const struct
    {
        const char* page;
        const char* says;
    } cases[] = {
        {"Help/Werteingabe.html", "Paste</b> is offered only while the first line of the clipboard is such a line"},
        {"Help/Vorkommnisse.html",
         "Paste</b> is offered only while the first line of the clipboard is such an event line"},
        {"Hilfe/Werteingabe.html",
         "Einfügen</b> wird nur angeboten, solange die erste Zeile der Zwischenablage eine solche Zeile ist"},
        {"Hilfe/Vorkommnisse.html",
         "Einfügen</b> wird nur angeboten, solange die erste Zeile der Zwischenablage eine solche Ereigniszeile ist"},
    };
    for (const auto& c : cases)
    {
        // These pages are read from the source tree, not from beside the binary.
        const wxString page = wxString::FromUTF8(
            testsupport::ReadFileBytes(wxString(VANDELOR_SOURCE_DIR) + "/vandelor/help/" + c.page));
        // The page is collapsed first, so the sentence is found even where the HTML wraps it
        // across lines.
        EXPECT_TRUE(Collapsed(page).Contains(wxString::FromUTF8(c.says))) << c.page;
    }
}
}
