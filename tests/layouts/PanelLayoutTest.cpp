// The notebook, result, side-pane and project-header layouts: their controls
// as built, and the routing of each control event to its handler.
#include <gtest/gtest.h>

#include <wx/statbox.h>
#include <wx/tooltip.h>
#include <wx/uiaction.h>

#include "GUIFrame.h"
#include "LayoutTestSupport.h"
#include "MyChartCtrl.h"

using testsupport::WaitFor;

namespace
{
// Records each notebook page event and does not skip it, so a page change or close stops at the
// panel.
class RecordingBasePanel : public Recording<BasePanel>
{
public:
    using Recording::Recording;

protected:
    RECORD_HANDLER(OnPageChanged, wxAuiNotebookEvent)
    RECORD_HANDLER(OnPageChanging, wxAuiNotebookEvent)
    RECORD_HANDLER(OnPageClose, wxAuiNotebookEvent)
};

// Unlike the other recorders, both overrides skip, so the chart still paints and resizes while
// each call is logged.
class RecordingResultPanel : public Recording<ResultPanel>
{
public:
    using Recording::Recording;

protected:
    void OnPaint(wxPaintEvent& event) override { Record(event, "OnPaint"); }
    void OnSize(wxSizeEvent& event) override { Record(event, "OnSize"); }

private:
    // Like the program's result page, the chart keeps its own handling.
    void Record(wxEvent& event, const char* name)
    {
        calls.push_back(name);
        event.Skip();
    }
};

class RecordingButtonPanel : public Recording<ButtonPanel>
{
public:
    using Recording::Recording;

protected:
    RECORD_HANDLER(OnShowValues, wxCommandEvent)
    RECORD_HANDLER(OnShowTrend, wxCommandEvent)
    RECORD_HANDLER(OnShowEvents, wxCommandEvent)
    RECORD_HANDLER(OnForecastKind, wxCommandEvent)
};

// Overrides only the two slider handlers; the tests below show that only thumb release reaches
// them.
class RecordingButtonPanel2 : public Recording<ButtonPanel2>
{
public:
    using Recording::Recording;

protected:
    RECORD_HANDLER(OnTrendRange, wxScrollEvent)
    RECORD_HANDLER(OnForecastLength, wxScrollEvent)
};

// Records the project page handlers; only the kill-focus override skips, all the others stop the
// event.
class RecordingNewProjectPanel1 : public Recording<NewProjectPanel1>
{
public:
    using Recording::Recording;

protected:
    RECORD_HANDLER(OnTitleChanged, wxCommandEvent)
    RECORD_HANDLER(OnUnitChanged, wxCommandEvent)
    RECORD_HANDLER(OnStartDateChanged, wxDateEvent)
    void OnStartKillFocus(wxFocusEvent& event) override
    {
        calls.push_back("OnStartKillFocus");
        event.Skip(); // focus handling must go on
    }
    RECORD_HANDLER(OnSliderChanged, wxScrollEvent)
    RECORD_HANDLER(OnChartKind, wxCommandEvent)
    RECORD_HANDLER(OnStepRange, wxCommandEvent)
    RECORD_HANDLER(OnForecastKind, wxCommandEvent)
};

// Records the settings page handlers; each override stops its event there.
class RecordingNewProjectPanel2 : public Recording<NewProjectPanel2>
{
public:
    using Recording::Recording;

protected:
    RECORD_HANDLER(OnFontChanged, wxFontPickerEvent)
    RECORD_HANDLER(OnColourChanged, wxColourPickerEvent)
    RECORD_HANDLER(OnMarkItems, wxCommandEvent)
    RECORD_HANDLER(OnShowValues, wxCommandEvent)
    RECORD_HANDLER(OnShowTrend, wxCommandEvent)
    RECORD_HANDLER(OnShowEvents, wxCommandEvent)
};

// Returns every item string of a choice or radio box, ready to compare with Strings().
wxArrayString ItemsOf(const wxItemContainerImmutable& control)
{
    return control.GetStrings();
}

// Builds a wxArrayString from literals, so expected item lists compare with == against ItemsOf.
wxArrayString Strings(std::initializer_list<const char*> texts)
{
    wxArrayString result;
    for (const char* text : texts)
        result.Add(text);
    return result;
}

// The caption of the static box a control sits in.
wxString BoxCaptionOf(wxWindow* control)
{
    // wxDynamicCast yields nullptr when the parent is no static box; the placeholder text then
    // matches no expected caption and the failure message shows why.
    auto* box = wxDynamicCast(control->GetParent(), wxStaticBox);
    return box ? box->GetLabel() : wxString("(not in a static box)");
}

// Every slider checked here starts at 50 in a range of 3 to 100, horizontal and with value labels
// shown.
void ExpectSlider(wxSlider* slider, const char* boxCaption, const char* toolTip)
{
    EXPECT_EQ(50, slider->GetValue());
    EXPECT_EQ(3, slider->GetMin());
    EXPECT_EQ(100, slider->GetMax());
    EXPECT_TRUE(slider->HasFlag(wxSL_HORIZONTAL));
    EXPECT_TRUE(slider->HasFlag(wxSL_LABELS));
    EXPECT_EQ(boxCaption, BoxCaptionOf(slider));
    // ASSERT stops here when the slider has no tooltip, so the next line never reads through a
    // null pointer.
    ASSERT_NE(nullptr, slider->GetToolTip());
    EXPECT_EQ(toolTip, slider->GetToolTip()->GetTip());
}

void ExpectShowChecks(wxCheckBox* values, wxCheckBox* trend, wxCheckBox* events)
{
    // All three check boxes start unchecked and sit in a static box captioned "Show".
    const std::pair<wxCheckBox*, const char*> checks[] = {
        {values, "Show Values"}, {trend, "Show Trend"}, {events, "Show Events"}};
    for (const auto& [check, label] : checks)
    {
        EXPECT_EQ(label, check->GetLabel());
        EXPECT_FALSE(check->GetValue()) << label;
        EXPECT_EQ("Show", BoxCaptionOf(check)) << label;
    }
}

void ExpectForecastKindRadio(wxRadioBox* radio)
{
    EXPECT_EQ("Forecast Kind", radio->GetLabel());
    // Two choices, with the first one, "By Average", selected.
    EXPECT_EQ(Strings({"By Average", "By Movement"}), ItemsOf(*radio));
    EXPECT_EQ(0, radio->GetSelection());
}

// The notebook's own style bits: tab side, close buttons, moving, splitting.
long NotebookStyleOf(wxAuiNotebook* notebook)
{
    // The comparisons with wxAUI_NB_TOP and wxAUI_NB_BOTTOM are exact, so any other notebook bit
    // left set would fail them.
    const long auiNotebookBits = 0x3FFF;
    return notebook->GetWindowStyleFlag() & auiNotebookBits;
}

using PanelLayoutTest = LayoutTest;

// --- BasePanel and NewProjectPanel ----------------------------------------

TEST_F(PanelLayoutTest, BasePanelHoldsAnEmptyTopTabNotebookFillingIt)
{
    auto* panel = Fill(new BasePanel(m_frame));
    // A second panel, kept out of the sizer, shows the 500x300 size the layout gives itself before
    // Fill stretches it.
    EXPECT_EQ(wxSize(500, 300), (new BasePanel(m_frame))->GetSize());
    EXPECT_EQ(0u, panel->m_notebook->GetPageCount());
    EXPECT_EQ(wxAUI_NB_TOP, NotebookStyleOf(panel->m_notebook));
    // Unlike the project notebook below, this one fills the panel with no border.
    EXPECT_EQ(panel->GetClientSize(), panel->m_notebook->GetSize());
}

TEST_F(PanelLayoutTest, BasePanelPageEventsReachTheirHandlers)
{
    auto* panel = Fill(new RecordingBasePanel(m_frame));
    panel->m_notebook->AddPage(new wxPanel(panel->m_notebook), "one");
    panel->m_notebook->AddPage(new wxPanel(panel->m_notebook), "two");
    panel->calls.clear();
    // Changing the selection must raise the changing event first and then the changed event, each
    // reaching its handler once.
    panel->m_notebook->SetSelection(1);
    EXPECT_EQ((CallList{"OnPageChanging", "OnPageChanged"}), panel->calls);

    panel->calls.clear();
    // The close event is built by hand for page 0 and sent to the notebook, so only its routing is
    // tested.
    wxAuiNotebookEvent close(wxEVT_AUINOTEBOOK_PAGE_CLOSE, panel->m_notebook->GetId());
    close.SetSelection(0);
    SendTo(panel->m_notebook, close);
    EXPECT_EQ(CallList{"OnPageClose"}, panel->calls);
}

TEST_F(PanelLayoutTest, BasePanelDefaultsLetPageChangesProceed)
{
    auto* panel = Fill(new BasePanel(m_frame));
    panel->m_notebook->AddPage(new wxPanel(panel->m_notebook), "one");
    panel->m_notebook->AddPage(new wxPanel(panel->m_notebook), "two");
    // Without overrides nothing vetoes the change, so the selection really moves to page 1.
    panel->m_notebook->SetSelection(1);
    EXPECT_EQ(1, panel->m_notebook->GetSelection());
}

TEST_F(PanelLayoutTest, NewProjectPanelHoldsABottomTabNotebook)
{
    auto* panel = Fill(new NewProjectPanel(m_frame));
    EXPECT_EQ(wxAUI_NB_BOTTOM, NotebookStyleOf(panel->m_notebook));
    // A 5-pixel border on every side, as with the result chart.
    EXPECT_EQ(wxRect(wxPoint(5, 5), panel->GetClientSize() - wxSize(10, 10)),
              panel->m_notebook->GetRect());
    // The two project pages can be added as the notebook's pages.
    panel->m_notebook->AddPage(new NewProjectPanel1(panel->m_notebook), "Project");
    panel->m_notebook->AddPage(new NewProjectPanel2(panel->m_notebook), "Settings");
    EXPECT_EQ(2u, panel->m_notebook->GetPageCount());
}

// --- ResultPanel ------------------------------------------------------------

TEST_F(PanelLayoutTest, ResultPanelChartFillsItLessABorder)
{
    auto* panel = Fill(new ResultPanel(m_frame));
    ASSERT_NE(nullptr, panel->m_chart);
    // The chart is a direct child of the panel, not of some inner window.
    EXPECT_EQ(panel, panel->m_chart->GetParent());
    EXPECT_EQ(CHART_LINE, panel->m_chart->m_chartType);
    EXPECT_TRUE(panel->m_chart->HasFlag(wxBORDER_NONE));
    // The chart fills the panel less 5 pixels on every side.
    EXPECT_EQ(wxRect(wxPoint(5, 5), panel->GetClientSize() - wxSize(10, 10)),
              panel->m_chart->GetRect());

    m_frame->SetClientSize(640, 480);
    // 640x480 less the border gives 630x470; the resize is asynchronous, hence the wait.
    EXPECT_TRUE(WaitFor([&] { return panel->m_chart->GetSize() == wxSize(630, 470); }));
}

TEST_F(PanelLayoutTest, ResultPanelChartPaintAndSizeReachHandlersAndTheChart)
{
    auto* panel = Fill(new RecordingResultPanel(m_frame));
    panel->calls.clear();
    m_frame->SetClientSize(700, 500);
    // Both must hold together: OnSize ran and, because it skips, the chart still took its new size
    // of 700x500 less the border.
    EXPECT_TRUE(WaitFor([&] {
        return std::count(panel->calls.begin(), panel->calls.end(), "OnSize") > 0 &&
               panel->m_chart->GetSize() == wxSize(690, 490);
    }));
    // Refresh alone only queues a repaint; Update makes it happen now.
    panel->m_chart->Refresh();
    panel->m_chart->Update();
    EXPECT_TRUE(WaitFor([&] {
        return std::count(panel->calls.begin(), panel->calls.end(), "OnPaint") > 0;
    }));
}

// --- ButtonPanel ------------------------------------------------------------

TEST_F(PanelLayoutTest, ButtonPanelStartsWithAverageAndClearChecks)
{
    auto* panel = Fill(new ButtonPanel(m_frame));
    ExpectForecastKindRadio(panel->m_forecastKindRadio);
    EXPECT_TRUE(panel->m_forecastKindRadio->HasFlag(wxRA_SPECIFY_COLS));
    ExpectShowChecks(panel->m_showValuesCheck, panel->m_showTrendCheck, panel->m_showEventsCheck);
    // A panel outside the sizer keeps its built size of 152x228.
    EXPECT_EQ(wxSize(152, 228), (new ButtonPanel(m_frame))->GetSize());
}

TEST_F(PanelLayoutTest, ButtonPanelEventsReachTheirHandlers)
{
    auto* panel = Fill(new RecordingButtonPanel(m_frame));
    ExpectRoutes<ButtonPanel>(
        *panel,
        {{"OnShowValues", [](auto& p) { SendCommand(p.m_showValuesCheck, wxEVT_CHECKBOX); }},
         {"OnShowTrend", [](auto& p) { SendCommand(p.m_showTrendCheck, wxEVT_CHECKBOX); }},
         {"OnShowEvents", [](auto& p) { SendCommand(p.m_showEventsCheck, wxEVT_CHECKBOX); }},
         {"OnForecastKind", [](auto& p) { SendCommand(p.m_forecastKindRadio, wxEVT_RADIOBOX); }}});
}

// A real click through the display, not a hand-built event.
TEST_F(PanelInputTest, ButtonPanelCheckBoxClickReachesItsHandler)
{
    auto* panel = Fill(new RecordingButtonPanel(m_frame));
    wxCheckBox* check = panel->m_showTrendCheck;
    wxUIActionSimulator sim;
    // Aims 8 pixels in from the left edge at half the control's height.
    MoveMouseTo(sim, check->GetScreenRect().GetLeftTop() + wxPoint(8, check->GetSize().y / 2));
    sim.MouseClick();
    EXPECT_TRUE(WaitFor([&] { return !panel->calls.empty(); }));
    // Once anything was recorded it must be just the trend handler, exactly once.
    EXPECT_EQ(CallList{"OnShowTrend"}, panel->calls);
    // The handler stops the event, yet the check box has still toggled.
    EXPECT_TRUE(check->GetValue());
}

// --- ButtonPanel2 -----------------------------------------------------------

TEST_F(PanelLayoutTest, ButtonPanel2SlidersStartAt50Of3To100)
{
    auto* panel = Fill(new ButtonPanel2(m_frame));
    // Both sliders carry the same range and start value; only their box captions and tooltips
    // differ.
    ExpectSlider(panel->m_trendRangeSlider, "eval last datas in %", "Trend Range");
    ExpectSlider(panel->m_forecastLengthSlider, "Forecast length", "Calculate");
    // A panel outside the sizer keeps its built size of 166x208.
    EXPECT_EQ(wxSize(166, 208), (new ButtonPanel2(m_frame))->GetSize());
}

TEST_F(PanelLayoutTest, ButtonPanel2OnlyThumbReleaseReachesHandlers)
{
    auto* panel = Fill(new RecordingButtonPanel2(m_frame));
    ExpectRoutes<ButtonPanel2>(*panel, {{"OnTrendRange",
                                         [](auto& p) {
                                             SendScroll(p.m_trendRangeSlider,
                                                        wxEVT_SCROLL_THUMBRELEASE);
                                         }},
                                        {"OnForecastLength", [](auto& p) {
                                             SendScroll(p.m_forecastLengthSlider,
                                                        wxEVT_SCROLL_THUMBRELEASE);
                                         }}});
    panel->calls.clear();
    // Every other way of moving either slider, including a direct SetValue, must reach no handler,
    // since only thumb release is connected.
    for (wxSlider* slider : {panel->m_trendRangeSlider, panel->m_forecastLengthSlider})
    {
        SendScroll(slider, wxEVT_SCROLL_CHANGED);
        SendScroll(slider, wxEVT_SCROLL_THUMBTRACK);
        SendCommand(slider, wxEVT_SLIDER);
        slider->SetValue(70);
    }
    EXPECT_EQ(CallList{}, panel->calls);
}

TEST_F(PanelInputTest, ButtonPanel2KeyboardChangeCallsNoHandler)
{
    auto* panel = Fill(new RecordingButtonPanel2(m_frame));
    wxSlider* slider = panel->m_trendRangeSlider;
    PointAt(slider);
    slider->SetFocus();
    ASSERT_TRUE(WaitFor([&] { return slider->HasFocus(); }));
    wxUIActionSimulator sim;
    sim.Char(WXK_RIGHT);
    // The arrow key moves the value off 50 without a thumb release, so nothing may be recorded.
    EXPECT_TRUE(WaitFor([&] { return slider->GetValue() != 50; }));
    EXPECT_EQ(CallList{}, panel->calls);
}

// --- NewProjectPanel1 -------------------------------------------------------

TEST_F(PanelLayoutTest, NewProjectPanel1ControlsAsBuilt)
{
    auto* panel = Fill(new NewProjectPanel1(m_frame));
    EXPECT_EQ("", panel->m_blankText->GetLabel());
    // Pins each label's text exactly as built.
    const std::pair<wxStaticText*, const char*> labels[] = {
        {panel->m_titleLabel, "Title of Project"},  {panel->m_unitLabel, "Unit"},
        {panel->m_startLabel, "Start"},             {panel->m_trendRangeLabel, "Calculate"},
        {panel->m_forecastLengthLabel, "Trend Range"}, {panel->m_chartLabel, "Chart"},
        {panel->m_stepRangeLabel, "Calculate"},     {panel->m_forecastKindLabel, "Step Range"}};
    for (const auto& [label, text] : labels)
        EXPECT_EQ(text, label->GetLabel());

    EXPECT_EQ("", panel->m_titleText->GetValue());
    EXPECT_EQ("", panel->m_unitText->GetValue());
    // Compared by date only, since the picker's value may carry a time of day.
    EXPECT_EQ(wxDateTime::Today(), panel->m_startDatePicker->GetValue().GetDateOnly());
    // The date picker's minimum height is 25 pixels.
    EXPECT_EQ(25, panel->m_startDatePicker->GetMinSize().y);
    ExpectSlider(panel->m_trendRangeSlider, "eval last datas in %", "Trend Range");
    ExpectSlider(panel->m_forecastLengthSlider, "Forecast length", "Calculate");
    // Five chart kinds, with the first one selected.
    EXPECT_EQ(Strings({"Line Chart", "Line Chart Percent", "Bar Chart", "3D Bar Chart",
                       "Pie Chart"}),
              ItemsOf(*panel->m_chartChoice));
    EXPECT_EQ(0, panel->m_chartChoice->GetSelection());
    EXPECT_EQ("Time Range", panel->m_stepRangeRadio->GetLabel());
    EXPECT_EQ(Strings({"Daily", "Weekly", "Monthly", "Quarter", "Yearly"}),
              ItemsOf(*panel->m_stepRangeRadio));
    EXPECT_EQ(0, panel->m_stepRangeRadio->GetSelection());
    ExpectForecastKindRadio(panel->m_forecastKindRadio);
}

TEST_F(PanelLayoutTest, NewProjectPanel1LabelsStandBesideTheirControls)
{
    auto* panel = Fill(new NewProjectPanel1(m_frame));
    // The trend-range label sits in the row of the slider box, left of it.
    const wxRect label = panel->m_forecastLengthLabel->GetRect();
    // The slider's parent is its static box, the same parent BoxCaptionOf relies on.
    const wxRect box = panel->m_forecastLengthSlider->GetParent()->GetRect();
    // The label ends left of the box and lies within its vertical extent.
    EXPECT_LT(label.GetRight(), box.GetLeft());
    EXPECT_GE(label.GetTop(), box.GetTop());
    EXPECT_LE(label.GetBottom(), box.GetBottom());
    // Rows 7 and 8 keep their labels at the top of the radio boxes.
    EXPECT_EQ(panel->m_forecastKindRadio->GetRect().GetTop(),
              panel->m_forecastKindLabel->GetRect().GetTop());
    // The label shares the top edge of its radio box rather than being centred beside it.
    EXPECT_EQ(panel->m_stepRangeRadio->GetRect().GetTop(),
              panel->m_stepRangeLabel->GetRect().GetTop());
}

TEST_F(PanelInputTest, NewProjectPanel1TextFieldsRefuseTooLongInput)
{
    auto* panel = Fill(new RecordingNewProjectPanel1(m_frame));
    PointAt(panel->m_unitText);
    panel->m_unitText->SetFocus();
    ASSERT_TRUE(WaitFor([&] { return panel->m_unitText->HasFocus(); }));
    wxUIActionSimulator sim;
    // Types 25 letters into a field that holds at most 20.
    sim.Text("abcdefghijklmnopqrstuvwxy");
    ASSERT_TRUE(WaitFor([&] { return panel->m_unitText->GetValue().length() == 20; }));
    // Home arrives after all the letters: once it moved the caret, every
    // letter has been offered to the control.
    sim.Char(WXK_HOME);
    // Home reaching the caret means every letter before it has been handled.
    EXPECT_TRUE(WaitFor([&] { return panel->m_unitText->GetInsertionPoint() == 0; }));
    EXPECT_EQ("abcdefghijklmnopqrst", panel->m_unitText->GetValue());
    // Only the 20 accepted letters raised a change; the five refused ones recorded nothing.
    EXPECT_EQ(CallList(20, "OnUnitChanged"), panel->calls);

    // 255 characters is taken here as the title field's full length.
    const wxString full('x', 255);
    // ChangeValue raises no text event, so filling the field records nothing.
    panel->m_titleText->ChangeValue(full);
    panel->m_titleText->SetFocus();
    panel->m_titleText->SetInsertionPointEnd();
    ASSERT_TRUE(WaitFor([&] { return panel->m_titleText->HasFocus(); }));
    panel->calls.clear();
    // The caret must sit at the very end, so the typed letters would be appended.
    ASSERT_EQ(255, panel->m_titleText->GetInsertionPoint());
    sim.Char('z');
    sim.Char('y');
    sim.Char(WXK_HOME);
    EXPECT_TRUE(WaitFor([&] { return panel->m_titleText->GetInsertionPoint() == 0; }));
    // Both typed letters were refused; the text is unchanged.
    EXPECT_EQ(full, panel->m_titleText->GetValue());
}

TEST_F(PanelLayoutTest, NewProjectPanel1EventsReachTheirHandlers)
{
    auto* panel = Fill(new RecordingNewProjectPanel1(m_frame));
    // SetValue, unlike ChangeValue, raises the text event. Both sliders share OnSliderChanged, and
    // the date event is built by hand with an arbitrary date.
    ExpectRoutes<NewProjectPanel1>(
        *panel,
        {{"OnTitleChanged", [](auto& p) { p.m_titleText->SetValue("a"); }},
         {"OnUnitChanged", [](auto& p) { p.m_unitText->SetValue("kg"); }},
         {"OnStartDateChanged",
          [](auto& p) {
              wxDateEvent event(p.m_startDatePicker, wxDateTime(1, wxDateTime::Mar, 2020),
                                wxEVT_DATE_CHANGED);
              SendTo(p.m_startDatePicker, event);
          }},
         {"OnSliderChanged",
          [](auto& p) { SendScroll(p.m_trendRangeSlider, wxEVT_SCROLL_THUMBRELEASE); }},
         {"OnSliderChanged",
          [](auto& p) { SendScroll(p.m_forecastLengthSlider, wxEVT_SCROLL_THUMBRELEASE); }},
         {"OnChartKind", [](auto& p) { SendCommand(p.m_chartChoice, wxEVT_CHOICE); }},
         {"OnStepRange", [](auto& p) { SendCommand(p.m_stepRangeRadio, wxEVT_RADIOBOX); }},
         {"OnForecastKind", [](auto& p) { SendCommand(p.m_forecastKindRadio, wxEVT_RADIOBOX); }}});
}

TEST_F(PanelInputTest, NewProjectPanel1LeavingTheDatePickerCallsKillFocus)
{
    auto* panel = Fill(new RecordingNewProjectPanel1(m_frame));
    PointAt(panel->m_startDatePicker);
    panel->m_startDatePicker->SetFocus();
    // Depending on how the platform builds the picker, focus may land on the picker itself, on a
    // child or on a grandchild.
    ASSERT_TRUE(WaitFor([&] {
        wxWindow* focus = wxWindow::FindFocus();
        return focus && (focus == panel->m_startDatePicker ||
                         focus->GetParent() == panel->m_startDatePicker ||
                         focus->GetParent()->GetParent() == panel->m_startDatePicker);
    }));
    panel->calls.clear();
    // Moving focus to another control makes the picker lose it.
    panel->m_titleText->SetFocus();
    EXPECT_TRUE(WaitFor([&] {
        return std::count(panel->calls.begin(), panel->calls.end(), "OnStartKillFocus") == 1;
    }));
    // Only the kill-focus handler may have run, exactly once.
    EXPECT_EQ(CallList{"OnStartKillFocus"}, panel->calls);
}

// --- NewProjectPanel2 -------------------------------------------------------

TEST_F(PanelLayoutTest, NewProjectPanel2ControlsAsBuilt)
{
    auto* panel = Fill(new NewProjectPanel2(m_frame));
    // The label keeps its leading spaces exactly as built.
    EXPECT_EQ("                     Font", panel->m_fontLabel->GetLabel());
    EXPECT_EQ("Change Screen Settings", BoxCaptionOf(panel->m_fontPicker));
    // The font picker offers point sizes up to 100.
    EXPECT_EQ(100u, panel->m_fontPicker->GetMaxPointSize());
    EXPECT_TRUE(panel->m_separatorLine->HasFlag(wxLI_HORIZONTAL));

    // Seven colour pairs; each picker starts black inside the "Change Screen Settings" box.
    const std::tuple<wxStaticText*, wxColourPickerCtrl*, const char*> colours[] = {
        {panel->m_textColourLabel, panel->m_textColourPicker, "FontColor"},
        {panel->m_gridColourLabel, panel->m_gridColourPicker, "Grid Color"},
        {panel->m_valueColourLabel, panel->m_valueColourPicker, "Value Color"},
        {panel->m_valueLineColourLabel, panel->m_valueLineColourPicker, "Value Line Color"},
        {panel->m_trendColourLabel, panel->m_trendColourPicker, "Trend Color"},
        {panel->m_trendLineColourLabel, panel->m_trendLineColourPicker, "Trend Line Color"},
        {panel->m_eventColourLabel, panel->m_eventColourPicker, "Event Color"}};
    for (const auto& [label, picker, text] : colours)
    {
        EXPECT_EQ(text, label->GetLabel());
        EXPECT_EQ(*wxBLACK, picker->GetColour()) << text;
        EXPECT_EQ("Change Screen Settings", BoxCaptionOf(picker)) << text;
        // Each label stands left of its picker on the same row.
        EXPECT_LT(label->GetRect().GetRight(), picker->GetRect().GetLeft()) << text;
    }
    // Two pairs per row: "Grid Color" is on the row of "FontColor".
    EXPECT_EQ(panel->m_textColourPicker->GetRect().GetTop(),
              panel->m_gridColourPicker->GetRect().GetTop());
    // The value colour pair sits on a lower row than the first two.
    EXPECT_LT(panel->m_gridColourPicker->GetRect().GetTop(),
              panel->m_valueColourPicker->GetRect().GetTop());

    EXPECT_EQ("mark Items", panel->m_markItemsRadio->GetLabel());
    EXPECT_EQ(Strings({"no marked Items", "mark Events", "mark base time"}),
              ItemsOf(*panel->m_markItemsRadio));
    // The first marking choice, "no marked Items", is selected.
    EXPECT_EQ(0, panel->m_markItemsRadio->GetSelection());
    ExpectShowChecks(panel->m_showValuesCheck, panel->m_showTrendCheck, panel->m_showEventsCheck);
}

TEST_F(PanelLayoutTest, NewProjectPanel2EventsReachTheirHandlers)
{
    auto* panel = Fill(new RecordingNewProjectPanel2(m_frame));
    // The route list starts with the font picker; all seven colour pickers are then added, each
    // expected to reach OnColourChanged.
    std::vector<Route<NewProjectPanel2>> routes = {
        {"OnFontChanged", [](auto& p) {
             wxFontPickerEvent event(p.m_fontPicker, p.m_fontPicker->GetId(), *wxNORMAL_FONT);
             SendTo(p.m_fontPicker, event);
         }}};
    for (auto member : {&NewProjectPanel2::m_textColourPicker, &NewProjectPanel2::m_gridColourPicker,
                        &NewProjectPanel2::m_valueColourPicker,
                        &NewProjectPanel2::m_valueLineColourPicker,
                        &NewProjectPanel2::m_trendColourPicker,
                        &NewProjectPanel2::m_trendLineColourPicker,
                        &NewProjectPanel2::m_eventColourPicker})
        routes.push_back({"OnColourChanged", [member](auto& p) {
                              // Picks this route's picker out of the panel through the stored
                              // member pointer.
                              wxColourPickerCtrl* picker = p.*member;
                              // Any colour serves; the test checks routing, not the value.
                              wxColourPickerEvent event(picker, picker->GetId(), *wxRED);
                              SendTo(picker, event);
                          }});
    routes.push_back(
        {"OnMarkItems", [](auto& p) { SendCommand(p.m_markItemsRadio, wxEVT_RADIOBOX); }});
    routes.push_back(
        {"OnShowValues", [](auto& p) { SendCommand(p.m_showValuesCheck, wxEVT_CHECKBOX); }});
    routes.push_back(
        {"OnShowTrend", [](auto& p) { SendCommand(p.m_showTrendCheck, wxEVT_CHECKBOX); }});
    routes.push_back(
        {"OnShowEvents", [](auto& p) { SendCommand(p.m_showEventsCheck, wxEVT_CHECKBOX); }});
    ExpectRoutes<NewProjectPanel2>(*panel, routes);
}

TEST_F(PanelLayoutTest, DefaultHandlersLetControlEventsTravelOn)
{
    // Without an override the event is skipped and reaches the parent frame.
    auto* panel = Fill(new ButtonPanel(m_frame));
    int seenByFrame = 0;
    m_frame->Bind(wxEVT_CHECKBOX, [&](wxCommandEvent&) { ++seenByFrame; });
    m_frame->Bind(wxEVT_RADIOBOX, [&](wxCommandEvent&) { ++seenByFrame; });
    // Both events are skipped by the panel's default handlers and reach the frame, counting 2.
    SendCommand(panel->m_showValuesCheck, wxEVT_CHECKBOX);
    SendCommand(panel->m_forecastKindRadio, wxEVT_RADIOBOX);
    EXPECT_EQ(2, seenByFrame);

    // This panel sits outside the sizer but is still a child of the frame; its overrides stop the
    // event, so the frame's count stays at 2.
    auto* recording = new RecordingButtonPanel(m_frame);
    SendCommand(recording->m_showValuesCheck, wxEVT_CHECKBOX);
    EXPECT_EQ(2, seenByFrame);
}
}
