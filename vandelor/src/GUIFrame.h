/*
 * Declares thirteen window layouts, plus the command ids and connection record they share. Each
 * layout exposes its controls as public raw pointers, so a derived class or caller reaches a
 * widget directly. The windows themselves belong to the framework's parent–child tree, not to
 * these fields. Every layout except NewProjectPanel has a private Connections() that returns its
 * wiring as LayoutConnection records, with source, event type, id and handler kept together. The
 * header guard keeps a unit from compiling these declarations twice.
 */
#ifndef VANDELOR_GUIFRAME_H
#define VANDELOR_GUIFRAME_H

// Window layouts of the main program, written in the style of generated code:
// each class builds its window's controls, menus and sizers and routes every
// event of interest to a virtual On... handler whose default only skips.
// Behaviour lives in the derived classes, which override the handlers.

#include <vector>

#include <wx/aui/auibook.h>
#include <wx/button.h>
#include <wx/calctrl.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/dialog.h>
#include <wx/fontpicker.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/grid.h>
#include <wx/html/htmlwin.h>
#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

// Only a forward declaration, so ResultPanel can hold a pointer to the chart without its
// definition; any file that calls through m_chart must include the chart's own header.
class CMyChartCtrl;

// Fixed command ids of the main frame's menus and the help window's tools;
// the other commands use the framework's standard ids.
enum LayoutCommandId
{
    // The ids run contiguously from 1000 to 1011, twelve in all, below the framework's reserved
    // block from wxID_LOWEST to wxID_HIGHEST, so they cannot collide with standard ids such as
    // wxID_EXIT. A new command would take 1012. The help-window ids 1009 to 1011 differ from every
    // menu id, so one id always names one command.
    ID_SAVE_IMAGE = 1000,
    ID_QUIT = 1001,
    ID_EDIT_PROJECT = 1002,
    ID_INSERT_EVENTS = 1003,
    ID_VIEW_DATA = 1004,
    ID_VIEW_SETTINGS = 1005,
    ID_VIEW_FILE_TOOLS = 1006,
    ID_VIEW_EDIT_TOOLS = 1007,
    ID_ABOUT = 1008,
    ID_ZOOM_IN = 1009,
    ID_ZOOM_OUT = 1010,
    ID_PRINT = 1011
};

// One event connection of a layout: made by its constructor, undone by its destructor.
struct LayoutConnection
{
    // A raw pointer to the handler whose events are bound, so a record is meaningful only while
    // that window is alive.
    wxEvtHandler* source;
    wxEventType type;
    // The window id the binding matches; wxID_ANY matches every id that reaches source.
    int id;
    // A member-function pointer cast to the generic type. Disconnect finds a binding only when
    // source, type, id and handler all match the original Connect, which is why the record keeps
    // all four.
    wxObjectEventFunction handler;
};
using LayoutConnections = std::vector<LayoutConnection>;

// Layout of the main frame: menu bar with five menus and a two-field status bar.
class GUIFrame : public wxFrame
{
public:
    // The default title passes through _(), which is evaluated at each call, so the language
    // active when the frame is built decides its text; 481×466 is only the starting size.
    GUIFrame(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = _("Vandelor"),
             const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(481, 466),
             long style = wxDEFAULT_FRAME_STYLE | wxTAB_TRAVERSAL);
    ~GUIFrame() override;

    // Once the bar is set on the frame, the frame owns it and the bar owns its menus, so none of
    // these pointers may be deleted by hand.
    wxMenuBar* m_menubar;
    wxMenu* m_fileMenu;
    wxMenu* m_editMenu;
    wxMenu* m_viewMenu;
    wxMenu* m_toolbarsMenu;
    wxMenu* m_settingsMenu;
    wxMenu* m_languageMenu;
    wxMenu* m_helpMenu;
    wxStatusBar* m_statusBar;

protected:
    // Skipping lets the framework's default close processing run, and for a frame that destroys
    // the window; an override that neither skips nor destroys leaves the frame open.
    virtual void OnClose(wxCloseEvent& event) { event.Skip(); }
    // Skipping keeps the default size handling, which lays out the frame's sizer or its single
    // child; an override that consumes the event must redo that layout itself.
    virtual void OnSize(wxSizeEvent& event) { event.Skip(); }
    virtual void OnNewProject(wxCommandEvent& event) { event.Skip(); }
    virtual void OnOpenProject(wxCommandEvent& event) { event.Skip(); }
    virtual void OnSaveProject(wxCommandEvent& event) { event.Skip(); }
    virtual void OnSaveImage(wxCommandEvent& event) { event.Skip(); }
    // Update handlers run whenever the framework refreshes UI state, for example at idle time or
    // before a menu opens. Skipping changes nothing, so an override must call Enable or Check on
    // the event to grey out or tick its item.
    virtual void OnUpdateSaveImage(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void OnPreviewSheet(wxCommandEvent& event) { event.Skip(); }
    virtual void OnUpdatePreviewSheet(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void OnQuit(wxCommandEvent& event) { event.Skip(); }
    virtual void OnCopy(wxCommandEvent& event) { event.Skip(); }
    virtual void OnCut(wxCommandEvent& event) { event.Skip(); }
    virtual void OnPaste(wxCommandEvent& event) { event.Skip(); }
    virtual void OnUndo(wxCommandEvent& event) { event.Skip(); }
    virtual void OnUpdateUndo(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void OnMainScreen(wxCommandEvent& event) { event.Skip(); }
    virtual void OnEditProject(wxCommandEvent& event) { event.Skip(); }
    virtual void OnInsertValues(wxCommandEvent& event) { event.Skip(); }
    virtual void OnInsertEvents(wxCommandEvent& event) { event.Skip(); }
    virtual void OnViewData(wxCommandEvent& event) { event.Skip(); }
    virtual void OnUpdateViewData(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void OnViewSettings(wxCommandEvent& event) { event.Skip(); }
    virtual void OnUpdateViewSettings(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void OnViewFileTools(wxCommandEvent& event) { event.Skip(); }
    virtual void OnUpdateViewFileTools(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void OnViewEditTools(wxCommandEvent& event) { event.Skip(); }
    virtual void OnUpdateViewEditTools(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void OnSavePerspective(wxCommandEvent& event) { event.Skip(); }
    virtual void OnRestorePerspective(wxCommandEvent& event) { event.Skip(); }
    virtual void OnUpdateRestorePerspective(wxUpdateUIEvent& event) { event.Skip(); }
    // Each language command has its own update handler, so the ticked state can follow the current
    // language; the command handler and the update handler are separate events.
    virtual void OnLanguageGerman(wxCommandEvent& event) { event.Skip(); }
    virtual void OnUpdateLanguageGerman(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void OnLanguageEnglish(wxCommandEvent& event) { event.Skip(); }
    virtual void OnUpdateLanguageEnglish(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void OnFont(wxCommandEvent& event) { event.Skip(); }
    virtual void OnHelp(wxCommandEvent& event) { event.Skip(); }
    virtual void OnAbout(wxCommandEvent& event) { event.Skip(); }

private:
    // Each helper returns nothing, so its result is the menu it stores in the matching member
    // pointer.
    void CreateFileMenu();
    void CreateEditMenu();
    void CreateViewMenu();
    void CreateSettingsMenu();
    void CreateHelpMenu();
    // Returns the table by value, so each call builds it anew; because sources are raw window
    // pointers, the table is usable only after those windows exist.
    LayoutConnections Connections();
};

// Layout of the central page notebook.
class BasePanel : public wxPanel
{
public:
    BasePanel(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxSize(500, 300), long style = wxTAB_TRAVERSAL);
    ~BasePanel() override;

    wxAuiNotebook* m_notebook;

protected:
    // Page-changing fires before the switch and can be vetoed with event.Veto(); skipping lets the
    // switch go ahead, after which page-changed fires.
    virtual void OnPageChanged(wxAuiNotebookEvent& event) { event.Skip(); }
    virtual void OnPageChanging(wxAuiNotebookEvent& event) { event.Skip(); }
    // Vetoing a close keeps the page; skipping lets the notebook close and destroy it.
    virtual void OnPageClose(wxAuiNotebookEvent& event) { event.Skip(); }

private:
    LayoutConnections Connections();
};

// Layout of the Settings side pane: show flags and forecast kind.
class ButtonPanel : public wxPanel
{
public:
    ButtonPanel(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxSize(152, 228), long style = wxTAB_TRAVERSAL);
    ~ButtonPanel() override;

    // The radio box holds a zero-based selection index, so the first choice reads as 0.
    wxRadioBox* m_forecastKindRadio;
    wxCheckBox* m_showValuesCheck;
    wxCheckBox* m_showTrendCheck;
    wxCheckBox* m_showEventsCheck;

protected:
    // A checkbox event carries the new state in event.IsChecked(), so an override need not query
    // the box.
    virtual void OnShowValues(wxCommandEvent& event) { event.Skip(); }
    virtual void OnShowTrend(wxCommandEvent& event) { event.Skip(); }
    virtual void OnShowEvents(wxCommandEvent& event) { event.Skip(); }
    virtual void OnForecastKind(wxCommandEvent& event) { event.Skip(); }

private:
    LayoutConnections Connections();
};

// Layout of the View side pane: trend range and forecast length sliders.
class ButtonPanel2 : public wxPanel
{
public:
    ButtonPanel2(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxSize(166, 208), long style = wxTAB_TRAVERSAL);
    ~ButtonPanel2() override;

    wxSlider* m_trendRangeSlider;
    wxSlider* m_forecastLengthSlider;

protected:
    // event.GetPosition() gives the slider's new integer position within the range the slider was
    // created with.
    virtual void OnTrendRange(wxScrollEvent& event) { event.Skip(); }
    virtual void OnForecastLength(wxScrollEvent& event) { event.Skip(); }

private:
    LayoutConnections Connections();
};

// Layout of the Events page: the events grid.
class EventPanel : public wxPanel
{
public:
    // The 1×1 default is a placeholder until a parent sizer or notebook gives the panel its real
    // size.
    EventPanel(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxSize(1, 1), long style = wxTAB_TRAVERSAL);
    ~EventPanel() override;

    wxGrid* m_eventsGrid;

protected:
    // If these handlers are bound on the grid, an override that does not skip a key or mouse event
    // takes away the grid's own navigation and editing for that event.
    virtual void OnKeyDown(wxKeyEvent& event) { event.Skip(); }
    virtual void OnRightClick(wxMouseEvent& event) { event.Skip(); }
    virtual void OnSize(wxSizeEvent& event) { event.Skip(); }
    // Cell-changed fires after an edit is committed; GetRow() and GetCol() locate the cell, and
    // vetoing restores the old value.
    virtual void OnCellChanged(wxGridEvent& event) { event.Skip(); }
    virtual void OnCellLeftClick(wxGridEvent& event) { event.Skip(); }
    virtual void OnCellRightClick(wxGridEvent& event) { event.Skip(); }
    virtual void OnLabelLeftClick(wxGridEvent& event) { event.Skip(); }
    // The event reports a rectangle through GetTopRow(), GetBottomRow(), GetLeftCol() and
    // GetRightCol(), and Selecting() tells a new selection from a deselection.
    virtual void OnRangeSelect(wxGridRangeSelectEvent& event) { event.Skip(); }

private:
    LayoutConnections Connections();
};

// Layout of the date dialog: calendar, date picker, OK and Cancel.
class GetDateDlg : public wxDialog
{
public:
    // A height of -1 leaves the height to the framework, while 400 fixes only the starting width.
    GetDateDlg(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = _("select date"),
               const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, -1),
               long style = wxDEFAULT_DIALOG_STYLE);
    ~GetDateDlg() override;

    wxCalendarCtrl* m_calendar;
    wxStaticText* m_selectedDateText;
    wxDatePickerCtrl* m_datePicker;
    wxStaticLine* m_staticLine;
    // The standard button sizer places OK and Cancel in the platform's order; the buttons are
    // owned by the dialog as child windows, not by the sizer or these pointers.
    wxStdDialogButtonSizer* m_buttonSizer;
    wxButton* m_okButton;
    wxButton* m_cancelButton;

protected:
    virtual void OnCalendarSelChanged(wxCalendarEvent& event) { event.Skip(); }
    // A double-click arrives as a plain mouse event, so it carries a position, not a date; the
    // calendar's current date is what it points at.
    virtual void OnCalendarDoubleClick(wxMouseEvent& event) { event.Skip(); }
    virtual void OnDateChanged(wxDateEvent& event) { event.Skip(); }
    // Skipping lets the dialog's default OK processing run; for a button with id wxID_OK that
    // validates, transfers data and ends the modal loop with wxID_OK.
    virtual void OnOK(wxCommandEvent& event) { event.Skip(); }

private:
    LayoutConnections Connections();
};

// Layout of the help window: zoom and print tools above an HTML view.
class HelpDialog : public wxDialog
{
public:
    // wxRESIZE_BORDER is added to the default dialog style so the HTML view can be enlarged.
    HelpDialog(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = _("Program Help"),
               const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(600, 450),
               long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    ~HelpDialog() override;

    wxToolBar* m_toolBar;
    // Tool pointers belong to the toolbar and stay valid only while the tool remains on it.
    wxToolBarToolBase* m_zoomInTool;
    wxToolBarToolBase* m_zoomOutTool;
    wxToolBarToolBase* m_printTool;
    wxHtmlWindow* m_htmlWindow;

protected:
    virtual void OnZoomIn(wxCommandEvent& event) { event.Skip(); }
    virtual void OnZoomOut(wxCommandEvent& event) { event.Skip(); }
    virtual void OnPrint(wxCommandEvent& event) { event.Skip(); }
    // A skipped link event falls back to the HTML window's own link handling, which loads the
    // target; consuming it keeps the current page.
    virtual void OnLinkClicked(wxHtmlLinkEvent& event) { event.Skip(); }

private:
    LayoutConnections Connections();
};

// Layout of the Values page: caption, base-values grid, import and export buttons.
class InsertValuesPanel : public wxPanel
{
public:
    InsertValuesPanel(wxWindow* parent, wxWindowID id = wxID_ANY,
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(1, 1),
                      long style = wxTAB_TRAVERSAL);
    ~InsertValuesPanel() override;

    wxStaticText* m_captionText;
    wxGrid* m_valuesGrid;
    wxButton* m_importButton;
    wxButton* m_exportButton;

protected:
    virtual void OnKeyDown(wxKeyEvent& event) { event.Skip(); }
    virtual void OnRightClick(wxMouseEvent& event) { event.Skip(); }
    virtual void OnCellChanged(wxGridEvent& event) { event.Skip(); }
    virtual void OnCellLeftClick(wxGridEvent& event) { event.Skip(); }
    virtual void OnCellRightClick(wxGridEvent& event) { event.Skip(); }
    virtual void OnLabelLeftClick(wxGridEvent& event) { event.Skip(); }
    virtual void OnRangeSelect(wxGridRangeSelectEvent& event) { event.Skip(); }
    virtual void OnSize(wxSizeEvent& event) { event.Skip(); }
    virtual void OnImportData(wxCommandEvent& event) { event.Skip(); }
    virtual void OnExportData(wxCommandEvent& event) { event.Skip(); }

private:
    LayoutConnections Connections();
};

// Layout of the Project page: a notebook with its tabs at the bottom.
class NewProjectPanel : public wxPanel
{
public:
    // Declares no handlers and no Connections(), so this layout binds no events of its own.
    NewProjectPanel(wxWindow* parent, wxWindowID id = wxID_ANY,
                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(1, 1),
                    long style = wxTAB_TRAVERSAL);
    ~NewProjectPanel() override;

    wxAuiNotebook* m_notebook;
};

// Layout of the Project tab: the project header fields.
class NewProjectPanel1 : public wxPanel
{
public:
    NewProjectPanel1(wxWindow* parent, wxWindowID id = wxID_ANY,
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(428, 468),
                     long style = wxTAB_TRAVERSAL);
    ~NewProjectPanel1() override;

    wxStaticText* m_blankText;
    wxStaticText* m_titleLabel;
    wxTextCtrl* m_titleText;
    wxStaticText* m_unitLabel;
    wxTextCtrl* m_unitText;
    wxStaticText* m_startLabel;
    wxDatePickerCtrl* m_startDatePicker;
    wxStaticText* m_trendRangeLabel;
    wxSlider* m_trendRangeSlider;
    wxStaticText* m_forecastLengthLabel;
    wxSlider* m_forecastLengthSlider;
    wxStaticText* m_chartLabel;
    wxChoice* m_chartChoice;
    wxStaticText* m_stepRangeLabel;
    wxRadioBox* m_stepRangeRadio;
    wxStaticText* m_forecastKindLabel;
    wxRadioBox* m_forecastKindRadio;

protected:
    // Text-changed events also fire on programmatic SetValue, so a handler that writes back into
    // its field should use ChangeValue to avoid re-entering itself.
    virtual void OnTitleChanged(wxCommandEvent& event) { event.Skip(); }
    virtual void OnUnitChanged(wxCommandEvent& event) { event.Skip(); }
    virtual void OnStartDateChanged(wxDateEvent& event) { event.Skip(); }
    // Focus events should be skipped after handling; consuming a kill-focus event disturbs the
    // control's own focus processing.
    virtual void OnStartKillFocus(wxFocusEvent& event) { event.Skip(); }
    // One handler serves slider events while the tab has two sliders, so it tells them apart by
    // event.GetEventObject() or the event id.
    virtual void OnSliderChanged(wxScrollEvent& event) { event.Skip(); }
    virtual void OnChartKind(wxCommandEvent& event) { event.Skip(); }
    virtual void OnStepRange(wxCommandEvent& event) { event.Skip(); }
    virtual void OnForecastKind(wxCommandEvent& event) { event.Skip(); }

private:
    LayoutConnections Connections();
};

// Layout of the Settings tab: chart font, colours, point marking and show flags.
class NewProjectPanel2 : public wxPanel
{
public:
    NewProjectPanel2(wxWindow* parent, wxWindowID id = wxID_ANY,
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(510, 490),
                     long style = wxTAB_TRAVERSAL);
    ~NewProjectPanel2() override;

    wxStaticText* m_fontLabel;
    wxFontPickerCtrl* m_fontPicker;
    wxStaticLine* m_separatorLine;
    wxStaticText* m_textColourLabel;
    wxColourPickerCtrl* m_textColourPicker;
    wxStaticText* m_gridColourLabel;
    wxColourPickerCtrl* m_gridColourPicker;
    wxStaticText* m_valueColourLabel;
    wxColourPickerCtrl* m_valueColourPicker;
    wxStaticText* m_valueLineColourLabel;
    wxColourPickerCtrl* m_valueLineColourPicker;
    wxStaticText* m_trendColourLabel;
    wxColourPickerCtrl* m_trendColourPicker;
    wxStaticText* m_trendLineColourLabel;
    wxColourPickerCtrl* m_trendLineColourPicker;
    wxStaticText* m_eventColourLabel;
    wxColourPickerCtrl* m_eventColourPicker;
    wxRadioBox* m_markItemsRadio;
    wxCheckBox* m_showValuesCheck;
    wxCheckBox* m_showTrendCheck;
    wxCheckBox* m_showEventsCheck;

protected:
    virtual void OnFontChanged(wxFontPickerEvent& event) { event.Skip(); }
    // One colour handler likewise serves seven pickers: event.GetColour() gives the new colour and
    // GetEventObject() names the picker.
    virtual void OnColourChanged(wxColourPickerEvent& event) { event.Skip(); }
    virtual void OnMarkItems(wxCommandEvent& event) { event.Skip(); }
    virtual void OnShowValues(wxCommandEvent& event) { event.Skip(); }
    virtual void OnShowTrend(wxCommandEvent& event) { event.Skip(); }
    virtual void OnShowEvents(wxCommandEvent& event) { event.Skip(); }

private:
    // Each returns a sizer for the caller to add to its own; once added, the parent sizer owns and
    // deletes it.
    wxStaticBoxSizer* CreateFontBox();
    wxSizer* CreateMarkAndShowRow();
    LayoutConnections Connections();
};

// Layout of the Result page: the chart control filling the page.
class ResultPanel : public wxPanel
{
public:
    ResultPanel(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxSize(500, 300), long style = wxTAB_TRAVERSAL);
    ~ResultPanel() override;

    CMyChartCtrl* m_chart;

protected:
    // A paint handler that does not skip must still create a wxPaintDC even when it draws nothing,
    // or the platform keeps reissuing paint events.
    virtual void OnPaint(wxPaintEvent& event) { event.Skip(); }
    virtual void OnSize(wxSizeEvent& event) { event.Skip(); }

private:
    LayoutConnections Connections();
};

// Layout of the update-check dialog: status line, progress gauge, OK and Cancel.
class ChkUpdateDlg : public wxDialog
{
public:
    // wxSTAY_ON_TOP keeps the dialog above other windows, and wxRESIZE_BORDER lets the user resize
    // it.
    ChkUpdateDlg(wxWindow* parent, wxWindowID id = wxID_ANY,
                 const wxString& title = _("Check for Updates"),
                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(300, 300),
                 long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER |
                              wxSTAY_ON_TOP);
    ~ChkUpdateDlg() override;

    wxStaticText* m_blankText;
    wxStaticText* m_statusText;
    // The gauge's value must stay within the range it was created with.
    wxGauge* m_progressGauge;
    wxStdDialogButtonSizer* m_buttonSizer;
    wxButton* m_okButton;
    wxButton* m_cancelButton;
    wxPanel* m_panel;

protected:
    virtual void OnPaint(wxPaintEvent& event) { event.Skip(); }

private:
    LayoutConnections Connections();
};

#endif
