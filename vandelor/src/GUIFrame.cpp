/*
 * Builds the main frame's menu bar and status bar, and the panels and dialogs laid out in code.
 * Most constructors create their controls in sizers, then wire their handlers through a
 * Connections() list naming source, event type, id and handler; the destructor builds that list
 * again for DisconnectAll. Both calls must therefore yield the same entries, so the controls and
 * menu positions Connections() reads have to stay as built from construction to destruction.
 * Helpers in the anonymous namespace build the repeated pieces: labels, radio boxes, slider and
 * show boxes, flex grids, grids and notebooks.
 */
#include "GUIFrame.h"

#include "MyChartCtrl.h"
#include "StockShortcut.h"

#include "images/layouts/print.xpm"
#include "images/layouts/zoom_in.xpm"
#include "images/layouts/zoom_out.xpm"

// In wx 3.2 a box-sizer item with wxEXPAND and an alignment flag asserts:
// such items keep wxEXPAND alone, the alignment would have no effect anyway.

namespace
{
// The source is the window whose events are caught, and sink is the object the member handler is
// called on; no user data is attached.
void ConnectAll(const LayoutConnections& connections, wxEvtHandler* sink)
{
    for (const LayoutConnection& c : connections)
        c.source->Connect(c.id, c.type, c.handler, nullptr, sink);
}

void DisconnectAll(const LayoutConnections& connections, wxEvtHandler* sink)
{
    for (const LayoutConnection& c : connections)
    {
        // Disconnect only removes an entry that matches id, type, handler and sink, so found is
        // false when Connections() now yields something never connected, such as an id read from a
        // menu item that has since moved. wxUnusedVar keeps builds that compile the assert out
        // from warning about the unused variable.
        const bool found = c.source->Disconnect(c.id, c.type, c.handler, nullptr, sink);
        wxASSERT_MSG(found, "a layout event connection was not undone");
        wxUnusedVar(found);
    }
}

// Appends one item; the accelerator follows the translated label untranslated.
void AppendItem(wxMenu* menu, int id, const wxString& label, const wxString& accelerator,
                const wxString& help, wxItemKind kind = wxITEM_NORMAL)
{
    // The accelerator joins after a tab, so "&Quit" with "Alt+F4" becomes "&Quit\tAlt+F4". An
    // empty accelerator adds no tab, and FrameMenuLabels then finds no shortcut to keep.
    wxString text = label;
    if (!accelerator.empty())
        text << wxS('\t') << accelerator;
    // The new item is given the menu as parent and is appended to it; the menu takes ownership.
    menu->Append(new wxMenuItem(menu, id, text, help, kind));
}

wxStaticText* CreateLabel(wxWindow* parent, const wxString& text)
{
    auto* label = new wxStaticText(parent, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, 0);
    // Wrap(-1) turns wrapping off, so the label stays on one line at its natural width.
    label->Wrap(-1);
    return label;
}

wxRadioBox* CreateRadioBox(wxWindow* parent, const wxString& caption, const wxArrayString& items)
{
    // With wxRA_SPECIFY_COLS and a count of 1, the choices are stacked in one column. The first
    // choice starts selected.
    auto* radio = new wxRadioBox(parent, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize, items,
                                 1, wxRA_SPECIFY_COLS);
    radio->SetSelection(0);
    return radio;
}

wxRadioBox* CreateForecastKindRadio(wxWindow* parent)
{
    wxArrayString items;
    // The radio box reports the chosen index in this order: 0 for average, 1 for movement.
    items.Add(_("By Average"));
    items.Add(_("By Movement"));
    return CreateRadioBox(parent, _("Forecast Kind"), items);
}

// A static box holding one slider 3..100 at 50 with its value labels.
wxStaticBoxSizer* CreateSliderBox(wxWindow* parent, const wxString& caption,
                                  const wxString& toolTip, int proportion, wxSlider*& slider)
{
    auto* box = new wxStaticBoxSizer(new wxStaticBox(parent, wxID_ANY, caption), wxVERTICAL);
    // The slider is a child of the static box window rather than the parent, so it sits inside the
    // box's frame. It runs from 3 to 100 and starts at 50.
    slider = new wxSlider(box->GetStaticBox(), wxID_ANY, 50, 3, 100, wxDefaultPosition,
                          wxDefaultSize, wxSL_HORIZONTAL | wxSL_LABELS);
    slider->SetToolTip(toolTip);
    // proportion is 1 for the trend-range box and 0 for the forecast-length box at every call
    // site. In this vertical sizer it decides whether the slider takes extra height.
    box->Add(slider, proportion, wxALL | wxEXPAND, 5);
    return box;
}

// The static box "Show" with the three show-flag check boxes.
wxStaticBoxSizer* CreateShowBox(wxWindow* parent, wxCheckBox*& values, wxCheckBox*& trend,
                                wxCheckBox*& events)
{
    auto* box = new wxStaticBoxSizer(new wxStaticBox(parent, wxID_ANY, _("Show")), wxVERTICAL);
    // The lambda holds box by value. Each check box is a child of the static box and is stacked in
    // call order: values, trend, events.
    auto addCheck = [box](const wxString& label) {
        auto* check = new wxCheckBox(box->GetStaticBox(), wxID_ANY, label, wxDefaultPosition,
                                     wxDefaultSize, 0);
        box->Add(check, 0, wxALL | wxEXPAND, 5);
        return check;
    };
    values = addCheck(_("Show Values"));
    trend = addCheck(_("Show Trend"));
    events = addCheck(_("Show Events"));
    return box;
}

// The column indices in growableCols share the spare width: {1} in a two-column grid lets the
// control column widen while the label column keeps its width. A rows count of 0 lets the grid add
// rows as items arrive.
wxFlexGridSizer* CreateFlexGrid(int rows, int cols, std::initializer_list<int> growableCols)
{
    auto* grid = new wxFlexGridSizer(rows, cols, 0, 0);
    for (int col : growableCols)
        grid->AddGrowableCol(col);
    grid->SetFlexibleDirection(wxBOTH);
    grid->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);
    return grid;
}

// One column of a grid made by CreateGrid; index in the list is the column index.
struct GridColumn
{
    wxString label;
    int width; // -1 keeps the grid's default width
};

wxGrid* CreateGrid(wxWindow* parent, const std::vector<GridColumn>& columns, int rowLabelWidth)
{
    auto* grid = new wxGrid(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0);
    // The grid starts with no rows and one column per entry. wxGridSelectCells lets the user
    // select single cells and blocks of cells.
    grid->CreateGrid(0, static_cast<int>(columns.size()), wxGrid::wxGridSelectCells);
    grid->EnableEditing(true);
    grid->EnableGridLines(true);
    grid->EnableDragGridSize(false);
    grid->SetMargins(0, 0);
    // A negative width keeps the grid's default; the events grid's last column, Event reason, is
    // made this way.
    for (size_t col = 0; col < columns.size(); ++col)
        if (columns[col].width >= 0)
            grid->SetColSize(static_cast<int>(col), columns[col].width);
    grid->EnableDragColMove(false);
    grid->EnableDragColSize(true);
    grid->SetColLabelSize(30);
    for (size_t col = 0; col < columns.size(); ++col)
        grid->SetColLabelValue(static_cast<int>(col), columns[col].label);
    grid->SetColLabelAlignment(wxALIGN_CENTER, wxALIGN_CENTER);
    grid->EnableDragRowSize(true);
    grid->SetRowLabelSize(rowLabelWidth);
    grid->SetRowLabelAlignment(wxALIGN_CENTER, wxALIGN_CENTER);
    grid->SetDefaultCellAlignment(wxALIGN_LEFT, wxALIGN_TOP);
    return grid;
}

// The notebook goes into a vertical sizer with proportion 1, so it takes the panel's full height.
// Its 5-pixel border counts only when sizerFlags carries side flags such as wxALL.
wxAuiNotebook* CreateNotebookPanel(wxPanel* panel, long notebookStyle, int sizerFlags)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* notebook =
        new wxAuiNotebook(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, notebookStyle);
    sizer->Add(notebook, 1, sizerFlags, 5);
    panel->SetSizer(sizer);
    panel->Layout();
    return notebook;
}
}

// ---------------------------------------------------------------------------
// GUIFrame

GUIFrame::GUIFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                   const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style, wxFrameNameStr)
{
    // Default sizes set neither a minimum nor a maximum size for the frame.
    SetSizeHints(wxDefaultSize, wxDefaultSize);

    // The menus are appended in this order, which fixes their bar positions; FrameMenuLabels
    // retitles them by position, in the same order. SetMenuBar comes only after all of them are
    // filled.
    m_menubar = new wxMenuBar(0);
    CreateFileMenu();
    CreateEditMenu();
    CreateViewMenu();
    CreateSettingsMenu();
    CreateHelpMenu();
    SetMenuBar(m_menubar);

    m_statusBar = CreateStatusBar(2, wxSTB_SIZEGRIP, wxID_ANY);

    // Connections() reads items by position from the menus built above, so it can run only after
    // every Create*Menu call.
    ConnectAll(Connections(), this);
}

GUIFrame::~GUIFrame()
{
    // The list is built again with the same position lookups; the menus are still there because
    // the wxFrame base part is destroyed only after this body runs.
    DisconnectAll(Connections(), this);
}

void GUIFrame::CreateFileMenu()
{
    m_fileMenu = new wxMenu(0);
    AppendItem(m_fileMenu, wxID_NEW, _("&New Project"), "", _("Create new forecast sheet"));
    AppendItem(m_fileMenu, wxID_OPEN, _("&Open Project"), "", _("Open saved forecast sheet"));
    AppendItem(m_fileMenu, wxID_SAVE, _("&Save Project"), "", _("Save current forecast sheet"));
    m_fileMenu->AppendSeparator();
    AppendItem(m_fileMenu, ID_SAVE_IMAGE, _("Save Image"), "",
               _("Save current forecast sheet as bitmap"));
    AppendItem(m_fileMenu, wxID_PREVIEW, _("Pr&eview Sheet"), wxS("CTRL-E"),
               _("View forecast sheet as Print Preview"));
    m_fileMenu->AppendSeparator();
    AppendItem(m_fileMenu, ID_QUIT, _("&Quit"), wxS("Alt+F4"), _("Quit the application"));
    m_menubar->Append(m_fileMenu, _("&File"));
}

void GUIFrame::CreateEditMenu()
{
    m_editMenu = new wxMenu(0);
    AppendItem(m_editMenu, wxID_COPY, _("Copy"), "", _("copy selected"));
    AppendItem(m_editMenu, wxID_CUT, _("Cut"), "", _("copy and cut selected"));
    m_editMenu->AppendSeparator();
    // Paste has no shortcut: Ctrl+V belongs to Insert Values.
    StockShortcut::ClearPaste();
    AppendItem(m_editMenu, wxID_PASTE, _("Paste"), "", _("paste selected"));
    AppendItem(m_editMenu, wxID_UNDO, _("Undo"), "", _("Undo Changes"));
    m_menubar->Append(m_editMenu, _("&Edit"));
}

void GUIFrame::CreateViewMenu()
{
    m_viewMenu = new wxMenu(0);
    AppendItem(m_viewMenu, wxID_HOME, _("&Main Screen"), wxS("CTRL-M"),
               _("View the forecast result on screen"));
    AppendItem(m_viewMenu, ID_EDIT_PROJECT, _("Edit P&roject"), wxS("CTRL-R"),
               _("Edit forecast header"));
    AppendItem(m_viewMenu, wxID_EDIT, _("Insert &Values"), wxS("CTRL-V"),
               _("Insert base values for forecast"));
    AppendItem(m_viewMenu, ID_INSERT_EVENTS, _("Insert &Events"), wxS("CTRL-E"),
               _("Insert Events to recalculate forecast"));
    m_viewMenu->AppendSeparator();
    AppendItem(m_viewMenu, ID_VIEW_DATA, _("Vie&w Data"), wxS("CTRL-W"),
               _("view inserted and calculated datas"));

    // The Toolbars item gets m_toolbarsMenu as its submenu before that menu is filled. It is
    // appended to the View menu only at the end, after the separator and View Data, which puts it
    // at position 6 there.
    m_toolbarsMenu = new wxMenu(0);
    auto* toolbarsItem = new wxMenuItem(m_viewMenu, wxID_ANY, _("&Toolbars"), wxEmptyString,
                                        wxITEM_NORMAL, m_toolbarsMenu);
    AppendItem(m_toolbarsMenu, ID_VIEW_SETTINGS, _("Settings"), "", _("view setting pane"),
               wxITEM_CHECK);
    // Check works only once the item is in the menu, so each check follows its AppendItem; all
    // three toolbar items start checked.
    m_toolbarsMenu->Check(ID_VIEW_SETTINGS, true);
    AppendItem(m_toolbarsMenu, ID_VIEW_FILE_TOOLS, _("File Tools"), "", _("show Toolbar"),
               wxITEM_CHECK);
    m_toolbarsMenu->Check(ID_VIEW_FILE_TOOLS, true);
    AppendItem(m_toolbarsMenu, ID_VIEW_EDIT_TOOLS, _("Edit Tools"), "", _("show Toolbar"),
               wxITEM_CHECK);
    m_toolbarsMenu->Check(ID_VIEW_EDIT_TOOLS, true);
    m_toolbarsMenu->AppendSeparator();
    // With wxID_ANY, wx gives these two items ids of its own. Connections() reads them back from
    // positions 4 and 5, after the three check items and the separator.
    AppendItem(m_toolbarsMenu, wxID_ANY, _("Save Perspective"), "", _("save view"));
    AppendItem(m_toolbarsMenu, wxID_ANY, _("Restore Perspective"), "", _("load view"));
    m_viewMenu->Append(toolbarsItem);

    m_menubar->Append(m_viewMenu, _("&View"));
}

void GUIFrame::CreateSettingsMenu()
{
    m_settingsMenu = new wxMenu(0);
    // Language ends up at position 0 and Font at position 1 of the Settings menu, and German and
    // English at positions 0 and 1 of the language submenu. Connections() and FrameMenuLabels both
    // find them at these places.
    m_languageMenu = new wxMenu(0);
    auto* languageItem = new wxMenuItem(m_settingsMenu, wxID_ANY, _("Language"), wxEmptyString,
                                        wxITEM_NORMAL, m_languageMenu);
    // Radio items appended in a row form one group, so checking one unchecks the other; the first
    // of the group, German, starts checked.
    AppendItem(m_languageMenu, wxID_ANY, _("German"), "", wxEmptyString, wxITEM_RADIO);
    AppendItem(m_languageMenu, wxID_ANY, _("English"), "", wxEmptyString, wxITEM_RADIO);
    m_settingsMenu->Append(languageItem);
    AppendItem(m_settingsMenu, wxID_ANY, _("&Font"), "", _("select window font"));
    m_menubar->Append(m_settingsMenu, _("&Settings"));
}

void GUIFrame::CreateHelpMenu()
{
    m_helpMenu = new wxMenu(0);
    AppendItem(m_helpMenu, wxID_HELP, _("&Help"), wxS("F1"), _("Help tp Vandelor Program"));
    AppendItem(m_helpMenu, ID_ABOUT, _("A&bout"), wxS("CTRL-B"),
               _("Show info about this application"));
    m_menubar->Append(m_helpMenu, _("&Help"));
}

LayoutConnections GUIFrame::Connections()
{
    // Items without a fixed id are found at the places the menus were built with.
    const int savePerspective = m_toolbarsMenu->FindItemByPosition(4)->GetId();
    // Restore Perspective sits right after Save Perspective, at position 5 of the Toolbars menu.
    const int restorePerspective = m_toolbarsMenu->FindItemByPosition(5)->GetId();
    const int german = m_languageMenu->FindItemByPosition(0)->GetId();
    const int english = m_languageMenu->FindItemByPosition(1)->GetId();
    // Font comes after the Language submenu item, which is at position 0 of the Settings menu.
    const int font = m_settingsMenu->FindItemByPosition(1)->GetId();
    const wxEventType menu = wxEVT_MENU;
    const wxEventType update = wxEVT_UPDATE_UI;
    // Every source here is the frame itself, since menu and update-UI events travel up to it. The
    // id picks the item each handler answers; close and size use wxID_ANY. Update-UI entries let a
    // handler enable or check an item whenever wx refreshes the interface. Of the two perspective
    // items, only Restore has one.
    return {
        {this, wxEVT_CLOSE_WINDOW, wxID_ANY, wxCloseEventHandler(GUIFrame::OnClose)},
        {this, wxEVT_SIZE, wxID_ANY, wxSizeEventHandler(GUIFrame::OnSize)},
        {this, menu, wxID_NEW, wxCommandEventHandler(GUIFrame::OnNewProject)},
        {this, menu, wxID_OPEN, wxCommandEventHandler(GUIFrame::OnOpenProject)},
        {this, menu, wxID_SAVE, wxCommandEventHandler(GUIFrame::OnSaveProject)},
        {this, menu, ID_SAVE_IMAGE, wxCommandEventHandler(GUIFrame::OnSaveImage)},
        {this, update, ID_SAVE_IMAGE, wxUpdateUIEventHandler(GUIFrame::OnUpdateSaveImage)},
        {this, menu, wxID_PREVIEW, wxCommandEventHandler(GUIFrame::OnPreviewSheet)},
        {this, update, wxID_PREVIEW, wxUpdateUIEventHandler(GUIFrame::OnUpdatePreviewSheet)},
        {this, menu, ID_QUIT, wxCommandEventHandler(GUIFrame::OnQuit)},
        {this, menu, wxID_COPY, wxCommandEventHandler(GUIFrame::OnCopy)},
        {this, menu, wxID_CUT, wxCommandEventHandler(GUIFrame::OnCut)},
        {this, menu, wxID_PASTE, wxCommandEventHandler(GUIFrame::OnPaste)},
        {this, menu, wxID_UNDO, wxCommandEventHandler(GUIFrame::OnUndo)},
        {this, update, wxID_UNDO, wxUpdateUIEventHandler(GUIFrame::OnUpdateUndo)},
        {this, menu, wxID_HOME, wxCommandEventHandler(GUIFrame::OnMainScreen)},
        {this, menu, ID_EDIT_PROJECT, wxCommandEventHandler(GUIFrame::OnEditProject)},
        {this, menu, wxID_EDIT, wxCommandEventHandler(GUIFrame::OnInsertValues)},
        {this, menu, ID_INSERT_EVENTS, wxCommandEventHandler(GUIFrame::OnInsertEvents)},
        {this, menu, ID_VIEW_DATA, wxCommandEventHandler(GUIFrame::OnViewData)},
        {this, update, ID_VIEW_DATA, wxUpdateUIEventHandler(GUIFrame::OnUpdateViewData)},
        {this, menu, ID_VIEW_SETTINGS, wxCommandEventHandler(GUIFrame::OnViewSettings)},
        {this, update, ID_VIEW_SETTINGS, wxUpdateUIEventHandler(GUIFrame::OnUpdateViewSettings)},
        {this, menu, ID_VIEW_FILE_TOOLS, wxCommandEventHandler(GUIFrame::OnViewFileTools)},
        {this, update, ID_VIEW_FILE_TOOLS,
         wxUpdateUIEventHandler(GUIFrame::OnUpdateViewFileTools)},
        {this, menu, ID_VIEW_EDIT_TOOLS, wxCommandEventHandler(GUIFrame::OnViewEditTools)},
        {this, update, ID_VIEW_EDIT_TOOLS,
         wxUpdateUIEventHandler(GUIFrame::OnUpdateViewEditTools)},
        {this, menu, savePerspective, wxCommandEventHandler(GUIFrame::OnSavePerspective)},
        {this, menu, restorePerspective, wxCommandEventHandler(GUIFrame::OnRestorePerspective)},
        {this, update, restorePerspective,
         wxUpdateUIEventHandler(GUIFrame::OnUpdateRestorePerspective)},
        {this, menu, german, wxCommandEventHandler(GUIFrame::OnLanguageGerman)},
        {this, update, german, wxUpdateUIEventHandler(GUIFrame::OnUpdateLanguageGerman)},
        {this, menu, english, wxCommandEventHandler(GUIFrame::OnLanguageEnglish)},
        {this, update, english, wxUpdateUIEventHandler(GUIFrame::OnUpdateLanguageEnglish)},
        {this, menu, font, wxCommandEventHandler(GUIFrame::OnFont)},
        {this, menu, wxID_HELP, wxCommandEventHandler(GUIFrame::OnHelp)},
        {this, menu, ID_ABOUT, wxCommandEventHandler(GUIFrame::OnAbout)},
    };
}

// ---------------------------------------------------------------------------
// BasePanel

BasePanel::BasePanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                     long style)
    : wxPanel(parent, id, pos, size, style, wxPanelNameStr)
{
    // Without a side flag the border has no effect: the notebook fills the panel.
    m_notebook = CreateNotebookPanel(this, wxAUI_NB_TOP, wxEXPAND);
    // Connections() names m_notebook, so it must come after the notebook is created.
    ConnectAll(Connections(), this);
}

BasePanel::~BasePanel()
{
    DisconnectAll(Connections(), this);
}

// PAGE_CHANGING arrives before a page switch and can be vetoed; PAGE_CHANGED arrives after it, and
// PAGE_CLOSE when a page's close button is used.
LayoutConnections BasePanel::Connections()
{
    return {
        {m_notebook, wxEVT_AUINOTEBOOK_PAGE_CHANGED, wxID_ANY,
         wxAuiNotebookEventHandler(BasePanel::OnPageChanged)},
        {m_notebook, wxEVT_AUINOTEBOOK_PAGE_CHANGING, wxID_ANY,
         wxAuiNotebookEventHandler(BasePanel::OnPageChanging)},
        {m_notebook, wxEVT_AUINOTEBOOK_PAGE_CLOSE, wxID_ANY,
         wxAuiNotebookEventHandler(BasePanel::OnPageClose)},
    };
}

// ---------------------------------------------------------------------------
// ButtonPanel

ButtonPanel::ButtonPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                         long style)
    : wxPanel(parent, id, pos, size, style, wxPanelNameStr)
{
    // column stacks the show box and the forecast-kind radio box. outer holds column at proportion
    // 0, so the column keeps its natural height at the top of the panel and fills its width.
    auto* outer = new wxBoxSizer(wxVERTICAL);
    auto* column = new wxBoxSizer(wxVERTICAL);

    wxStaticBoxSizer* showBox =
        CreateShowBox(this, m_showValuesCheck, m_showTrendCheck, m_showEventsCheck);
    column->Add(showBox, 1, wxALL | wxEXPAND, 5);

    auto* kindSizer = new wxBoxSizer(wxVERTICAL);
    m_forecastKindRadio = CreateForecastKindRadio(this);
    kindSizer->Add(m_forecastKindRadio, 1, wxALL | wxEXPAND, 5);
    column->Add(kindSizer, 1, wxEXPAND, 5);

    outer->Add(column, 0, wxEXPAND, 5);
    SetSizer(outer);
    Layout();

    // The three check boxes and the radio box exist by now; Connections() reads their pointers.
    ConnectAll(Connections(), this);
}

ButtonPanel::~ButtonPanel()
{
    DisconnectAll(Connections(), this);
}

LayoutConnections ButtonPanel::Connections()
{
    // Check boxes send wxEVT_CHECKBOX on every toggle, and the radio box sends wxEVT_RADIOBOX when
    // a new choice is made. The handlers run on the panel, with these controls as the sources.
    return {
        {m_showValuesCheck, wxEVT_CHECKBOX, wxID_ANY,
         wxCommandEventHandler(ButtonPanel::OnShowValues)},
        {m_showTrendCheck, wxEVT_CHECKBOX, wxID_ANY,
         wxCommandEventHandler(ButtonPanel::OnShowTrend)},
        {m_showEventsCheck, wxEVT_CHECKBOX, wxID_ANY,
         wxCommandEventHandler(ButtonPanel::OnShowEvents)},
        {m_forecastKindRadio, wxEVT_RADIOBOX, wxID_ANY,
         wxCommandEventHandler(ButtonPanel::OnForecastKind)},
    };
}

// ---------------------------------------------------------------------------
// ButtonPanel2

ButtonPanel2::ButtonPanel2(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                           const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style, wxPanelNameStr)
{
    auto* outer = new wxBoxSizer(wxVERTICAL);
    auto* column = new wxBoxSizer(wxVERTICAL);
    // The trend-range slider stretches in its box (proportion 1), while the forecast-length slider
    // keeps its natural height (0).
    column->Add(CreateSliderBox(this, _("eval last datas in %"), _("Trend Range"), 1,
                                m_trendRangeSlider),
                1, wxALL | wxEXPAND, 5);
    column->Add(CreateSliderBox(this, _("Forecast length"), _("Calculate"), 0,
                                m_forecastLengthSlider),
                1, wxALL | wxEXPAND, 5);
    outer->Add(column, 0, wxEXPAND, 5);
    SetSizer(outer);
    Layout();

    ConnectAll(Connections(), this);
}

ButtonPanel2::~ButtonPanel2()
{
    DisconnectAll(Connections(), this);
}

LayoutConnections ButtonPanel2::Connections()
{
    // Only THUMBRELEASE is caught, so the handlers run when the user lets go of the thumb, not
    // while dragging. Arrow keys and page clicks send other scroll events, which reach no handler
    // here.
    return {
        {m_trendRangeSlider, wxEVT_SCROLL_THUMBRELEASE, wxID_ANY,
         wxScrollEventHandler(ButtonPanel2::OnTrendRange)},
        {m_forecastLengthSlider, wxEVT_SCROLL_THUMBRELEASE, wxID_ANY,
         wxScrollEventHandler(ButtonPanel2::OnForecastLength)},
    };
}

// ---------------------------------------------------------------------------
// EventPanel

EventPanel::EventPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                       long style)
    : wxPanel(parent, id, pos, size, style, wxPanelNameStr)
{
    auto* outer = new wxBoxSizer(wxVERTICAL);
    // Eight columns, with widths in pixels: 80 for Begin and End, 22 for the two narrow columns
    // after each of them, 43 for React, 80 for Every and +/- %, and the default width for Event
    // reason. The row labels are 40 wide.
    m_eventsGrid = CreateGrid(this,
                              {{_("Begin"), 80},
                               {_(" "), 22},
                               {_("End"), 80},
                               {_(" "), 22},
                               {_("React"), 43},
                               {_("Every"), 80},
                               {_("+/- %"), 80},
                               {_("Event reason"), -1}},
                              40);
    // Proportion 1 gives the grid all of the panel's height, less the 5-pixel border.
    outer->Add(m_eventsGrid, 1, wxALL | wxEXPAND, 5);
    SetSizer(outer);
    Layout();

    ConnectAll(Connections(), this);
}

EventPanel::~EventPanel()
{
    DisconnectAll(Connections(), this);
}

LayoutConnections EventPanel::Connections()
{
    // Right presses and releases are caught on the panel and on the grid window alike, and all of
    // them go to OnRightClick. Right clicks on labels share OnCellRightClick with right clicks on
    // cells.
    return {
        {this, wxEVT_KEY_DOWN, wxID_ANY, wxKeyEventHandler(EventPanel::OnKeyDown)},
        {this, wxEVT_RIGHT_DOWN, wxID_ANY, wxMouseEventHandler(EventPanel::OnRightClick)},
        {this, wxEVT_RIGHT_UP, wxID_ANY, wxMouseEventHandler(EventPanel::OnRightClick)},
        {this, wxEVT_SIZE, wxID_ANY, wxSizeEventHandler(EventPanel::OnSize)},
        {m_eventsGrid, wxEVT_GRID_CELL_CHANGED, wxID_ANY,
         wxGridEventHandler(EventPanel::OnCellChanged)},
        {m_eventsGrid, wxEVT_GRID_CELL_LEFT_CLICK, wxID_ANY,
         wxGridEventHandler(EventPanel::OnCellLeftClick)},
        {m_eventsGrid, wxEVT_GRID_CELL_RIGHT_CLICK, wxID_ANY,
         wxGridEventHandler(EventPanel::OnCellRightClick)},
        {m_eventsGrid, wxEVT_GRID_LABEL_LEFT_CLICK, wxID_ANY,
         wxGridEventHandler(EventPanel::OnLabelLeftClick)},
        {m_eventsGrid, wxEVT_GRID_LABEL_RIGHT_CLICK, wxID_ANY,
         wxGridEventHandler(EventPanel::OnCellRightClick)},
        {m_eventsGrid, wxEVT_GRID_RANGE_SELECT, wxID_ANY,
         wxGridRangeSelectEventHandler(EventPanel::OnRangeSelect)},
        // Key presses in the grid reach the page too, so that Delete works
        // while the grid has the focus, as on the values page.
        {m_eventsGrid, wxEVT_KEY_DOWN, wxID_ANY, wxKeyEventHandler(EventPanel::OnKeyDown)},
        {m_eventsGrid, wxEVT_RIGHT_DOWN, wxID_ANY, wxMouseEventHandler(EventPanel::OnRightClick)},
        {m_eventsGrid, wxEVT_RIGHT_UP, wxID_ANY, wxMouseEventHandler(EventPanel::OnRightClick)},
    };
}

// ---------------------------------------------------------------------------
// GetDateDlg

GetDateDlg::GetDateDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                       const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style, wxDialogNameStr)
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);

    auto* top = new wxBoxSizer(wxVERTICAL);
    // Starting at wxDefaultDateTime, the calendar and the date picker both show the current date.
    m_calendar = new wxCalendarCtrl(this, wxID_ANY, wxDefaultDateTime, wxDefaultPosition,
                                    wxDefaultSize, wxCAL_SHOW_HOLIDAYS, wxS("CalendarCtrl"));
    top->Add(m_calendar, 1, wxALL | wxEXPAND, 5);

    auto* dateRow = new wxBoxSizer(wxHORIZONTAL);
    // Stretchable spacers on both sides centre the label and picker in the row.
    dateRow->Add(0, 0, 1, wxEXPAND, 5);
    m_selectedDateText = CreateLabel(this, _("Selected Date"));
    dateRow->Add(m_selectedDateText, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    m_datePicker = new wxDatePickerCtrl(this, wxID_ANY, wxDefaultDateTime, wxDefaultPosition,
                                        wxDefaultSize, wxDP_DEFAULT | wxDP_SHOWCENTURY);
    dateRow->Add(m_datePicker, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    dateRow->Add(0, 0, 1, wxEXPAND, 5);
    top->Add(dateRow, 0, wxEXPAND, 5);

    m_staticLine = new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                    wxLI_HORIZONTAL);
    top->Add(m_staticLine, 0, wxALL | wxEXPAND, 5);

    // Realize arranges OK and Cancel in the platform's order, so it has to follow both AddButton
    // calls.
    m_buttonSizer = new wxStdDialogButtonSizer();
    m_okButton = new wxButton(this, wxID_OK);
    m_buttonSizer->AddButton(m_okButton);
    m_cancelButton = new wxButton(this, wxID_CANCEL);
    m_buttonSizer->AddButton(m_cancelButton);
    m_buttonSizer->Realize();
    top->Add(m_buttonSizer, 0, wxEXPAND | wxRIGHT | wxTOP | wxBOTTOM, 10);

    SetSizer(top);
    Layout();

    ConnectAll(Connections(), this);
}

GetDateDlg::~GetDateDlg()
{
    DisconnectAll(Connections(), this);
}

LayoutConnections GetDateDlg::Connections()
{
    // The double click is a plain mouse event on the calendar window. OnOK is bound on the OK
    // button itself, so it runs there before the click travels up to the dialog.
    return {
        {m_calendar, wxEVT_CALENDAR_SEL_CHANGED, wxID_ANY,
         wxCalendarEventHandler(GetDateDlg::OnCalendarSelChanged)},
        {m_calendar, wxEVT_LEFT_DCLICK, wxID_ANY,
         wxMouseEventHandler(GetDateDlg::OnCalendarDoubleClick)},
        {m_datePicker, wxEVT_DATE_CHANGED, wxID_ANY, wxDateEventHandler(GetDateDlg::OnDateChanged)},
        {m_okButton, wxEVT_BUTTON, wxID_ANY, wxCommandEventHandler(GetDateDlg::OnOK)},
    };
}

// ---------------------------------------------------------------------------
// HelpDialog

HelpDialog::HelpDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                       const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style, wxDialogNameStr)
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);

    auto* top = new wxBoxSizer(wxVERTICAL);
    m_toolBar = new wxToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTB_HORIZONTAL,
                              wxToolBarNameStr);
    // The tools get the fixed ids ID_ZOOM_IN, ID_ZOOM_OUT and ID_PRINT, with bitmaps made from the
    // included XPM images. Their short and long help texts are empty.
    m_zoomInTool = m_toolBar->AddTool(ID_ZOOM_IN, _("tool"), wxBitmap(zoom_in_xpm), wxNullBitmap,
                                      wxITEM_NORMAL, wxEmptyString, wxEmptyString, nullptr);
    m_zoomOutTool =
        m_toolBar->AddTool(ID_ZOOM_OUT, _("tool"), wxBitmap(zoom_out_xpm), wxNullBitmap,
                           wxITEM_NORMAL, wxEmptyString, wxEmptyString, nullptr);
    m_toolBar->AddSeparator();
    m_printTool = m_toolBar->AddTool(ID_PRINT, _("tool"), wxBitmap(print_xpm), wxNullBitmap,
                                     wxITEM_NORMAL, wxEmptyString, wxEmptyString, nullptr);
    // Realize lays out the tools added above; the bar shows them only after this call.
    m_toolBar->Realize();
    top->Add(m_toolBar, 0, wxEXPAND, 5);

    m_htmlWindow = new wxHtmlWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                    wxHW_SCROLLBAR_AUTO, wxS("htmlWindow"));
    top->Add(m_htmlWindow, 1, wxALL | wxEXPAND, 5);

    SetSizer(top);
    Layout();

    ConnectAll(Connections(), this);
}

HelpDialog::~HelpDialog()
{
    DisconnectAll(Connections(), this);
}

LayoutConnections HelpDialog::Connections()
{
    // Tool clicks come from the toolbar as wxEVT_MENU and travel up to the dialog, so they are
    // caught on the dialog by each tool's id.
    return {
        {this, wxEVT_MENU, m_zoomInTool->GetId(), wxCommandEventHandler(HelpDialog::OnZoomIn)},
        {this, wxEVT_MENU, m_zoomOutTool->GetId(), wxCommandEventHandler(HelpDialog::OnZoomOut)},
        {this, wxEVT_MENU, m_printTool->GetId(), wxCommandEventHandler(HelpDialog::OnPrint)},
        {m_htmlWindow, wxEVT_HTML_LINK_CLICKED, wxID_ANY,
         wxHtmlLinkEventHandler(HelpDialog::OnLinkClicked)},
    };
}

// ---------------------------------------------------------------------------
// InsertValuesPanel

InsertValuesPanel::InsertValuesPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                     const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style, wxPanelNameStr)
{
    auto* outer = new wxBoxSizer(wxVERTICAL);
    // The caption is centred at its natural width, since a vertical box sizer honours horizontal
    // alignment.
    m_captionText = CreateLabel(this, _("MyLabel"));
    outer->Add(m_captionText, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);

    // Three columns, Date, Value and Type, at 72, 92 and 68 pixels; the row labels are 50 wide.
    m_valuesGrid =
        CreateGrid(this, {{_("Date"), 72}, {_("Value"), 92}, {_("Type"), 68}}, 50);
    outer->Add(m_valuesGrid, 1, wxALL | wxEXPAND, 5);

    auto* buttonRow = new wxBoxSizer(wxHORIZONTAL);
    m_importButton = new wxButton(this, wxID_ANY, _("Import Data"), wxDefaultPosition,
                                  wxDefaultSize, 0);
    // Both buttons take proportion 1 in a horizontal row, so they split its width evenly, each
    // with a 15-pixel border.
    buttonRow->Add(m_importButton, 1, wxALL, 15);
    m_exportButton = new wxButton(this, wxID_ANY, _("Export Data"), wxDefaultPosition,
                                  wxDefaultSize, 0);
    buttonRow->Add(m_exportButton, 1, wxALL, 15);
    outer->Add(buttonRow, 0, wxEXPAND, 5);

    SetSizer(outer);
    Layout();

    ConnectAll(Connections(), this);
}

InsertValuesPanel::~InsertValuesPanel()
{
    DisconnectAll(Connections(), this);
}

LayoutConnections InsertValuesPanel::Connections()
{
    // Unlike the events page, right clicks are caught on the press only. The grid's own size
    // events go to OnSize, not the panel's.
    return {
        {this, wxEVT_KEY_DOWN, wxID_ANY, wxKeyEventHandler(InsertValuesPanel::OnKeyDown)},
        {this, wxEVT_RIGHT_DOWN, wxID_ANY, wxMouseEventHandler(InsertValuesPanel::OnRightClick)},
        {m_valuesGrid, wxEVT_GRID_CELL_CHANGED, wxID_ANY,
         wxGridEventHandler(InsertValuesPanel::OnCellChanged)},
        {m_valuesGrid, wxEVT_GRID_CELL_LEFT_CLICK, wxID_ANY,
         wxGridEventHandler(InsertValuesPanel::OnCellLeftClick)},
        {m_valuesGrid, wxEVT_GRID_CELL_RIGHT_CLICK, wxID_ANY,
         wxGridEventHandler(InsertValuesPanel::OnCellRightClick)},
        {m_valuesGrid, wxEVT_GRID_LABEL_LEFT_CLICK, wxID_ANY,
         wxGridEventHandler(InsertValuesPanel::OnLabelLeftClick)},
        {m_valuesGrid, wxEVT_GRID_LABEL_RIGHT_CLICK, wxID_ANY,
         wxGridEventHandler(InsertValuesPanel::OnCellRightClick)},
        {m_valuesGrid, wxEVT_GRID_RANGE_SELECT, wxID_ANY,
         wxGridRangeSelectEventHandler(InsertValuesPanel::OnRangeSelect)},
        {m_valuesGrid, wxEVT_KEY_DOWN, wxID_ANY, wxKeyEventHandler(InsertValuesPanel::OnKeyDown)},
        {m_valuesGrid, wxEVT_RIGHT_DOWN, wxID_ANY,
         wxMouseEventHandler(InsertValuesPanel::OnRightClick)},
        {m_valuesGrid, wxEVT_SIZE, wxID_ANY, wxSizeEventHandler(InsertValuesPanel::OnSize)},
        {m_importButton, wxEVT_BUTTON, wxID_ANY,
         wxCommandEventHandler(InsertValuesPanel::OnImportData)},
        {m_exportButton, wxEVT_BUTTON, wxID_ANY,
         wxCommandEventHandler(InsertValuesPanel::OnExportData)},
    };
}

// ---------------------------------------------------------------------------
// NewProjectPanel

NewProjectPanel::NewProjectPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                 const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style, wxPanelNameStr)
{
    // wxALL | wxEXPAND gives this bottom-tabbed notebook a 5-pixel border, unlike BasePanel's. No
    // handlers are connected, so the destructor has nothing to undo.
    m_notebook = CreateNotebookPanel(this, wxAUI_NB_BOTTOM, wxALL | wxEXPAND);
}

NewProjectPanel::~NewProjectPanel() = default;

// ---------------------------------------------------------------------------
// NewProjectPanel1

NewProjectPanel1::NewProjectPanel1(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                   const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style, wxPanelNameStr)
{
    auto* outer = new wxBoxSizer(wxVERTICAL);
    // An empty label with a 5-pixel border, which leaves a gap above the grid.
    m_blankText = CreateLabel(this, wxEmptyString);
    outer->Add(m_blankText, 0, wxALL, 5);

    // Eight rows, each pairing a label with a control; only column 1, the controls, takes spare
    // width.
    wxFlexGridSizer* grid = CreateFlexGrid(8, 2, {1});
    // The flex grid fills row by row, so each label added here must be followed by exactly one
    // control added to the grid.
    auto addLabel = [this, grid](const wxString& text, int flags) {
        wxStaticText* label = CreateLabel(this, text);
        grid->Add(label, 0, flags, 5);
        return label;
    };
    const int labelFlags = wxALL | wxALIGN_CENTER_VERTICAL;

    m_titleLabel = addLabel(_("Title of Project"), labelFlags);
    m_titleText = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0);
    // The text controls refuse typed input past 255 characters for the title and 20 for the unit.
    m_titleText->SetMaxLength(255);
    grid->Add(m_titleText, 1, wxALL | wxEXPAND | wxALIGN_CENTER_VERTICAL, 5);

    m_unitLabel = addLabel(_("Unit"), labelFlags);
    m_unitText = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0);
    m_unitText->SetMaxLength(20);
    grid->Add(m_unitText, 0, wxALL | wxEXPAND | wxALIGN_CENTER_VERTICAL, 5);

    m_startLabel = addLabel(_("Start"), labelFlags);
    m_startDatePicker = new wxDatePickerCtrl(this, wxID_ANY, wxDefaultDateTime, wxDefaultPosition,
                                             wxSize(150, -1), wxDP_DEFAULT | wxDP_SHOWCENTURY);
    // The picker starts 150 pixels wide, and its minimum height is raised to 25 pixels.
    m_startDatePicker->SetMinSize(wxSize(-1, 25));
    grid->Add(m_startDatePicker, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);

    m_trendRangeLabel = addLabel(_("Calculate"), labelFlags);
    grid->Add(CreateSliderBox(this, _("eval last datas in %"), _("Trend Range"), 1,
                              m_trendRangeSlider),
              1, wxEXPAND, 5);

    m_forecastLengthLabel = addLabel(_("Trend Range"), labelFlags);
    grid->Add(CreateSliderBox(this, _("Forecast length"), _("Calculate"), 0,
                              m_forecastLengthSlider),
              1, wxEXPAND, 5);

    m_chartLabel = addLabel(_("Chart"), labelFlags);
    wxArrayString chartKinds;
    chartKinds.Add(_("Line Chart"));
    chartKinds.Add(_("Line Chart Percent"));
    chartKinds.Add(_("Bar Chart"));
    chartKinds.Add(_("3D Bar Chart"));
    chartKinds.Add(_("Pie Chart"));
    // The choice reports indices in this order, from 0 for a line chart to 4 for a pie chart; the
    // first starts selected.
    m_chartChoice =
        new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, chartKinds, 0);
    m_chartChoice->SetSelection(0);
    grid->Add(m_chartChoice, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);

    // This label and the one for forecast kind use wxALL without vertical centring, so they sit at
    // the top of the taller radio box rows.
    m_stepRangeLabel = addLabel(_("Calculate"), wxALL);
    wxArrayString steps;
    steps.Add(_("Daily"));
    steps.Add(_("Weekly"));
    steps.Add(_("Monthly"));
    steps.Add(_("Quarter"));
    steps.Add(_("Yearly"));
    // Steps run from 0 for daily to 4 for yearly; daily starts selected.
    m_stepRangeRadio = CreateRadioBox(this, _("Time Range"), steps);
    grid->Add(m_stepRangeRadio, 0, wxALL | wxEXPAND, 5);

    m_forecastKindLabel = addLabel(_("Step Range"), wxALL);
    m_forecastKindRadio = CreateForecastKindRadio(this);
    grid->Add(m_forecastKindRadio, 0, wxALL | wxEXPAND, 5);

    // The grid keeps its natural height, and the stretch spacer after it takes the remaining
    // height, so the controls stay at the top.
    outer->Add(grid, 0, wxEXPAND, 5);
    outer->Add(0, 0, 1, wxEXPAND, 5);
    SetSizer(outer);
    Layout();

    ConnectAll(Connections(), this);
}

NewProjectPanel1::~NewProjectPanel1()
{
    DisconnectAll(Connections(), this);
}

LayoutConnections NewProjectPanel1::Connections()
{
    // Both sliders share OnSliderChanged, so that handler has to tell them apart from its event.
    // wxEVT_TEXT fires on each keystroke and also on a SetValue from code.
    return {
        {m_titleText, wxEVT_TEXT, wxID_ANY, wxCommandEventHandler(NewProjectPanel1::OnTitleChanged)},
        {m_unitText, wxEVT_TEXT, wxID_ANY, wxCommandEventHandler(NewProjectPanel1::OnUnitChanged)},
        {m_startDatePicker, wxEVT_DATE_CHANGED, wxID_ANY,
         wxDateEventHandler(NewProjectPanel1::OnStartDateChanged)},
        {m_startDatePicker, wxEVT_KILL_FOCUS, wxID_ANY,
         wxFocusEventHandler(NewProjectPanel1::OnStartKillFocus)},
        {m_trendRangeSlider, wxEVT_SCROLL_THUMBRELEASE, wxID_ANY,
         wxScrollEventHandler(NewProjectPanel1::OnSliderChanged)},
        {m_forecastLengthSlider, wxEVT_SCROLL_THUMBRELEASE, wxID_ANY,
         wxScrollEventHandler(NewProjectPanel1::OnSliderChanged)},
        {m_chartChoice, wxEVT_CHOICE, wxID_ANY, wxCommandEventHandler(NewProjectPanel1::OnChartKind)},
        {m_stepRangeRadio, wxEVT_RADIOBOX, wxID_ANY,
         wxCommandEventHandler(NewProjectPanel1::OnStepRange)},
        {m_forecastKindRadio, wxEVT_RADIOBOX, wxID_ANY,
         wxCommandEventHandler(NewProjectPanel1::OnForecastKind)},
    };
}

// ---------------------------------------------------------------------------
// NewProjectPanel2

NewProjectPanel2::NewProjectPanel2(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                   const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style, wxPanelNameStr)
{
    auto* outer = new wxBoxSizer(wxVERTICAL);
    // The font box, the mark-and-show row and the spacer each have proportion 1, so the three
    // split the spare height evenly.
    outer->Add(CreateFontBox(), 1, wxALL | wxEXPAND, 5);
    outer->Add(CreateMarkAndShowRow(), 1, wxEXPAND, 5);
    outer->Add(0, 0, 1, wxEXPAND, 5);
    SetSizer(outer);
    Layout();

    // The pickers, radio box and check boxes that Connections() names are created by the two
    // Create calls above.
    ConnectAll(Connections(), this);
}

NewProjectPanel2::~NewProjectPanel2()
{
    DisconnectAll(Connections(), this);
}

// The box "Change Screen Settings": font row, a line, then the colour pairs.
wxStaticBoxSizer* NewProjectPanel2::CreateFontBox()
{
    auto* box = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, _("Change Screen Settings")),
                                     wxVERTICAL);
    wxWindow* boxWindow = box->GetStaticBox();

    wxFlexGridSizer* fontGrid = CreateFlexGrid(3, 2, {1});
    m_fontLabel = CreateLabel(boxWindow, _("                     Font"));
    fontGrid->Add(m_fontLabel, 0, wxALL | wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT, 5);
    m_fontPicker = new wxFontPickerCtrl(boxWindow, wxID_ANY, wxNullFont, wxDefaultPosition,
                                        wxDefaultSize, wxFNTP_DEFAULT_STYLE);
    // The font picker offers sizes up to 100 points.
    m_fontPicker->SetMaxPointSize(100);
    fontGrid->Add(m_fontPicker, 0, wxALL | wxEXPAND | wxALIGN_CENTER_VERTICAL, 5);
    box->Add(fontGrid, 0, wxEXPAND, 5);

    m_separatorLine = new wxStaticLine(boxWindow, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                       wxLI_HORIZONTAL);
    box->Add(m_separatorLine, 0, wxALL | wxEXPAND, 5);

    // With 0 rows and 4 columns, each row holds two label and picker pairs: the seven colours fill
    // four rows, the last holding one pair. Columns 1 and 3, the pickers, take spare width.
    wxFlexGridSizer* colourGrid = CreateFlexGrid(0, 4, {1, 3});
    // Adds a right-aligned label and a picker that starts black. The label is written through the
    // reference into its member, and the picker is returned to the caller for its member.
    auto addColour = [boxWindow, colourGrid](wxStaticText*& label, const wxString& text) {
        label = CreateLabel(boxWindow, text);
        colourGrid->Add(label, 0, wxALL | wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT, 5);
        auto* picker = new wxColourPickerCtrl(boxWindow, wxID_ANY, *wxBLACK, wxDefaultPosition,
                                              wxDefaultSize, wxCLRP_DEFAULT_STYLE);
        colourGrid->Add(picker, 0, wxALL | wxEXPAND | wxALIGN_CENTER_VERTICAL, 5);
        return picker;
    };
    m_textColourPicker = addColour(m_textColourLabel, _("FontColor"));
    m_gridColourPicker = addColour(m_gridColourLabel, _("Grid Color"));
    m_valueColourPicker = addColour(m_valueColourLabel, _("Value Color"));
    m_valueLineColourPicker = addColour(m_valueLineColourLabel, _("Value Line Color"));
    m_trendColourPicker = addColour(m_trendColourLabel, _("Trend Color"));
    m_trendLineColourPicker = addColour(m_trendLineColourLabel, _("Trend Line Color"));
    m_eventColourPicker = addColour(m_eventColourLabel, _("Event Color"));
    box->Add(colourGrid, 0, wxEXPAND, 5);
    return box;
}

// The mark-items radio box beside the static box "Show".
wxSizer* NewProjectPanel2::CreateMarkAndShowRow()
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    wxArrayString marks;
    marks.Add(_("no marked Items"));
    marks.Add(_("mark Events"));
    marks.Add(_("mark base time"));
    // Choices 0 for none, 1 for events and 2 for base time; none starts selected.
    m_markItemsRadio = CreateRadioBox(this, _("mark Items"), marks);
    row->Add(m_markItemsRadio, 1, wxALL | wxEXPAND, 5);
    // This panel has its own three show check boxes, separate from ButtonPanel's.
    row->Add(CreateShowBox(this, m_showValuesCheck, m_showTrendCheck, m_showEventsCheck), 1,
             wxEXPAND, 5);
    return row;
}

LayoutConnections NewProjectPanel2::Connections()
{
    // The font picker comes first, then one entry per colour picker, all sharing OnColourChanged,
    // then the radio box and check boxes. The destructor's call yields the same list.
    LayoutConnections connections = {{m_fontPicker, wxEVT_FONTPICKER_CHANGED, wxID_ANY,
                                      wxFontPickerEventHandler(NewProjectPanel2::OnFontChanged)}};
    for (wxColourPickerCtrl* picker :
         {m_textColourPicker, m_gridColourPicker, m_valueColourPicker, m_valueLineColourPicker,
          m_trendColourPicker, m_trendLineColourPicker, m_eventColourPicker})
        connections.push_back({picker, wxEVT_COLOURPICKER_CHANGED, wxID_ANY,
                               wxColourPickerEventHandler(NewProjectPanel2::OnColourChanged)});
    connections.insert(
        connections.end(),
        {{m_markItemsRadio, wxEVT_RADIOBOX, wxID_ANY,
          wxCommandEventHandler(NewProjectPanel2::OnMarkItems)},
         {m_showValuesCheck, wxEVT_CHECKBOX, wxID_ANY,
          wxCommandEventHandler(NewProjectPanel2::OnShowValues)},
         {m_showTrendCheck, wxEVT_CHECKBOX, wxID_ANY,
          wxCommandEventHandler(NewProjectPanel2::OnShowTrend)},
         {m_showEventsCheck, wxEVT_CHECKBOX, wxID_ANY,
          wxCommandEventHandler(NewProjectPanel2::OnShowEvents)}});
    return connections;
}

// ---------------------------------------------------------------------------
// ResultPanel

ResultPanel::ResultPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                         long style)
    : wxPanel(parent, id, pos, size, style, wxPanelNameStr)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // The chart starts as CHART_LINE and has no border.
    m_chart = new CMyChartCtrl(this, wxID_ANY, CHART_LINE, wxDefaultPosition, wxDefaultSize,
                               wxBORDER_NONE);
    sizer->Add(m_chart, 1, wxALL | wxEXPAND, 5);
    SetSizer(sizer);
    Layout();

    ConnectAll(Connections(), this);
}

ResultPanel::~ResultPanel()
{
    DisconnectAll(Connections(), this);
}

LayoutConnections ResultPanel::Connections()
{
    // The chart window's paint and size events are caught with the panel as sink, so the panel's
    // handlers run for the chart, not for the panel itself.
    return {
        {m_chart, wxEVT_PAINT, wxID_ANY, wxPaintEventHandler(ResultPanel::OnPaint)},
        {m_chart, wxEVT_SIZE, wxID_ANY, wxSizeEventHandler(ResultPanel::OnSize)},
    };
}

// ---------------------------------------------------------------------------
// ChkUpdateDlg

ChkUpdateDlg::ChkUpdateDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                           const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style, wxDialogNameStr)
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);

    auto* top = new wxBoxSizer(wxVERTICAL);
    m_blankText = CreateLabel(this, wxEmptyString);
    top->Add(m_blankText, 0, wxALL, 5);
    m_statusText = CreateLabel(this, _("Checking for Updates..."));
    top->Add(m_statusText, 0, wxALL | wxEXPAND, 5);
    // The gauge has a range of 100 and starts empty.
    m_progressGauge = new wxGauge(this, wxID_ANY, 100, wxDefaultPosition, wxDefaultSize,
                                  wxGA_HORIZONTAL);
    m_progressGauge->SetValue(0);
    top->Add(m_progressGauge, 0, wxALL | wxEXPAND, 5);

    m_buttonSizer = new wxStdDialogButtonSizer();
    m_okButton = new wxButton(this, wxID_OK);
    m_buttonSizer->AddButton(m_okButton);
    m_cancelButton = new wxButton(this, wxID_CANCEL);
    m_buttonSizer->AddButton(m_cancelButton);
    m_buttonSizer->Realize();
    top->Add(m_buttonSizer, 0, wxALL | wxEXPAND, 5);

    // An empty panel at the bottom takes the spare height (proportion 1); its paint event is the
    // dialog's only connection.
    m_panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    top->Add(m_panel, 1, wxALL | wxEXPAND, 5);

    SetSizer(top);
    Layout();

    ConnectAll(Connections(), this);
}

ChkUpdateDlg::~ChkUpdateDlg()
{
    DisconnectAll(Connections(), this);
}

LayoutConnections ChkUpdateDlg::Connections()
{
    return {
        {m_panel, wxEVT_PAINT, wxID_ANY, wxPaintEventHandler(ChkUpdateDlg::OnPaint)},
    };
}
