/*
 * Gives the frame's menus their texts again through wxGetTranslation, from a table of untranslated
 * strings marked with wxTRANSLATE, so the lookup happens each time Relabel runs. Items with a
 * fixed id are looked up by id; items with wxID_ANY are found by their position in their menu, so
 * the table has to follow the order GUIFrame builds the menus in. The shortcut after the tab in
 * each item's label is carried over.
 */
#include "FrameMenuLabels.h"

#include "GUIFrame.h"

#include <wx/intl.h>
#include <wx/menu.h>

namespace
{
// Indices into the menus array built in Relabel; the order here has to match that array's order.
enum MenuIndex { FILE_MENU, EDIT_MENU, VIEW_MENU, TOOLBARS_MENU, SETTINGS_MENU, HELP_MENU };

struct ItemText
{
    MenuIndex menu;
    int id;        // wxID_ANY: found by position
    int position;
    const char* label;
    const char* help;  // null: the help text stays
};

const char* const kMenuTitles[] = {wxTRANSLATE("&File"), wxTRANSLATE("&Edit"), wxTRANSLATE("&View"),
                                   wxTRANSLATE("&Settings"), wxTRANSLATE("&Help")};

// Positions count separators. In the View menu, Main Screen, Edit Project, Insert Values, Insert
// Events, a separator and View Data come before Toolbars, which puts it at 6. In the Toolbars
// menu, three check items and a separator put Save Perspective at 4.
const ItemText kItems[] = {
    {FILE_MENU, wxID_NEW, 0, wxTRANSLATE("&New Project"), wxTRANSLATE("Create new forecast sheet")},
    {FILE_MENU, wxID_OPEN, 0, wxTRANSLATE("&Open Project"), wxTRANSLATE("Open saved forecast sheet")},
    {FILE_MENU, wxID_SAVE, 0, wxTRANSLATE("&Save Project"), wxTRANSLATE("Save current forecast sheet")},
    {FILE_MENU, ID_SAVE_IMAGE, 0, wxTRANSLATE("Save Image"), wxTRANSLATE("Save current forecast sheet as bitmap")},
    {FILE_MENU, wxID_PREVIEW, 0, wxTRANSLATE("Pr&eview Sheet"), wxTRANSLATE("View forecast sheet as Print Preview")},
    {FILE_MENU, ID_QUIT, 0, wxTRANSLATE("&Quit"), wxTRANSLATE("Quit the application")},
    {EDIT_MENU, wxID_COPY, 0, wxTRANSLATE("Copy"), wxTRANSLATE("copy selected")},
    {EDIT_MENU, wxID_CUT, 0, wxTRANSLATE("Cut"), wxTRANSLATE("copy and cut selected")},
    {EDIT_MENU, wxID_PASTE, 0, wxTRANSLATE("Paste"), wxTRANSLATE("paste selected")},
    {EDIT_MENU, wxID_UNDO, 0, wxTRANSLATE("&Undo"), wxTRANSLATE("Undo Changes")},
    {VIEW_MENU, wxID_HOME, 0, wxTRANSLATE("&Main Screen"), wxTRANSLATE("View the forecast result on screen")},
    {VIEW_MENU, ID_EDIT_PROJECT, 0, wxTRANSLATE("Edit P&roject"), wxTRANSLATE("Edit forecast header")},
    {VIEW_MENU, wxID_EDIT, 0, wxTRANSLATE("Insert &Values"), wxTRANSLATE("Insert base values for forecast")},
    {VIEW_MENU, ID_INSERT_EVENTS, 0, wxTRANSLATE("Insert &Events"), wxTRANSLATE("Insert Events to recalculate forecast")},
    {VIEW_MENU, ID_VIEW_DATA, 0, wxTRANSLATE("Vie&w Data"), wxTRANSLATE("view inserted and calculated datas")},
    {VIEW_MENU, wxID_ANY, 6, wxTRANSLATE("&Toolbars"), nullptr},
    {TOOLBARS_MENU, ID_VIEW_SETTINGS, 0, wxTRANSLATE("Settings"), wxTRANSLATE("view setting pane")},
    {TOOLBARS_MENU, ID_VIEW_FILE_TOOLS, 0, wxTRANSLATE("File Tools"), wxTRANSLATE("show Toolbar")},
    {TOOLBARS_MENU, ID_VIEW_EDIT_TOOLS, 0, wxTRANSLATE("Edit Tools"), wxTRANSLATE("show Toolbar")},
    {TOOLBARS_MENU, wxID_ANY, 4, wxTRANSLATE("Save Perspective"), nullptr},
    {TOOLBARS_MENU, wxID_ANY, 5, wxTRANSLATE("Restore Perspective"), nullptr},
    {SETTINGS_MENU, wxID_ANY, 0, wxTRANSLATE("Language"), nullptr},
    {SETTINGS_MENU, wxID_ANY, 1, wxTRANSLATE("&Font"), nullptr},
    {HELP_MENU, wxID_HELP, 0, wxTRANSLATE("&Help"), wxTRANSLATE("Help tp Vandelor Program")},
    {HELP_MENU, ID_ABOUT, 0, wxTRANSLATE("A&bout"), wxTRANSLATE("Show info about this application")},
};

// By id, FindChildItem searches only this menu's own items. By position, the bounds check returns
// null rather than pass an index past the end to FindItemByPosition.
wxMenuItem* FindItem(wxMenu* menu, const ItemText& text)
{
    if (text.id != wxID_ANY)
        return menu->FindChildItem(text.id);
    if (text.position < 0 || static_cast<size_t>(text.position) >= menu->GetMenuItemCount())
        return nullptr;
    return menu->FindItemByPosition(text.position);
}
}

namespace FrameMenuLabels
{
void SetLabelKeepingShortcut(wxMenuItem* item, const wxString& label)
{
    // AfterFirst gives an empty string when the label has no tab, so such an item gets the bare
    // label; "&Quit\tAlt+F4" keeps "\tAlt+F4" after its new label.
    const wxString shortcut = item->GetItemLabel().AfterFirst('\t');
    item->SetItemLabel(shortcut.empty() ? label : label + '\t' + shortcut);
}

void Relabel(GUIFrame& frame)
{
    // SetMenuLabel takes the bar position, so title i goes to the i-th menu GUIFrame appended to
    // the bar.
    for (size_t position = 0; position < WXSIZEOF(kMenuTitles); ++position)
        frame.m_menubar->SetMenuLabel(position, wxGetTranslation(kMenuTitles[position]));
    wxMenu* const menus[] = {frame.m_fileMenu, frame.m_editMenu, frame.m_viewMenu,
                             frame.m_toolbarsMenu, frame.m_settingsMenu, frame.m_helpMenu};
    for (const ItemText& text : kItems)
    {
        // An item that cannot be found is skipped, and the rest are still relabelled.
        wxMenuItem* item = FindItem(menus[text.menu], text);
        if (!item)
            continue;
        SetLabelKeepingShortcut(item, wxGetTranslation(text.label));
        if (text.help)
            item->SetHelp(wxGetTranslation(text.help));
    }
}
}
