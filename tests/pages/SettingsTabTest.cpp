// The Settings tab of the Project page: font, colours, marks and show flags
// mark the project modified and reach the project and the chart when the
// page is left.
#include "HeaderPagesSupport.h"

#include "BasePanel.h"
#include "ButtonPanel.h"
#include "MyChartCtrl.h"
#include "NewProjectPanel.h"
#include "NewProjectPanel1.h"
#include "NewProjectPanel2.h"
#include "Project.h"
#include "vandelorFrame.h"

#include <wx/checkbox.h>
#include <wx/clrpicker.h>
#include <wx/fontpicker.h>
#include <wx/radiobox.h>
#include <wx/textctrl.h>

namespace
{
// One Settings tab control as a case. Unlike the Project tab's fields, every setting here reaches
// the project only when the page is left.
struct SettingCase
{
    const char* name;
    std::function<void(CNewProjectPanel2*)> edit;
    std::function<bool(const CProject&)> stored;
};

std::ostream& operator<<(std::ostream& out, const SettingCase& c)
{
    return out << c.name;
}

// The colour every colour case picks; the stored string is compared upper-cased as "#123456", so
// the case of the hex digits does not matter.
const wxColour kPicked(0x12, 0x34, 0x56);

// Builds a colour case from a member pointer to the tab's picker and one to the project's string
// field; both are captured by value in the lambdas.
SettingCase ColourCase(const char* name, wxColourPickerCtrl* NewProjectPanel2::*picker,
                       wxString CProject::*field)
{
    return {name, [picker](CNewProjectPanel2* tab) { drive::PickColour(tab->*picker, kPicked); },
            [field](const CProject& p) { return (p.*field).Upper() == "#123456"; }};
}

const SettingCase kSettingCases[] = {
    ColourCase("font colour", &NewProjectPanel2::m_textColourPicker, &CProject::TextColor),
    ColourCase("grid colour", &NewProjectPanel2::m_gridColourPicker, &CProject::VLineColor),
    ColourCase("value colour", &NewProjectPanel2::m_valueColourPicker, &CProject::ValueColor),
    ColourCase("value line colour", &NewProjectPanel2::m_valueLineColourPicker, &CProject::ValueLineColor),
    ColourCase("trend colour", &NewProjectPanel2::m_trendColourPicker, &CProject::CalculatedColor),
    ColourCase("trend line colour", &NewProjectPanel2::m_trendLineColourPicker, &CProject::CalculatedLineColor),
    ColourCase("event colour", &NewProjectPanel2::m_eventColourPicker, &CProject::AktionColor),
    {"font",
     [](CNewProjectPanel2* tab) {
         // A bold 17-point font, so that both the size and the weight differ from what the project
         // holds.
         drive::PickFont(tab->m_fontPicker, wxFont(wxFontInfo(17).Family(wxFONTFAMILY_SWISS).Bold()));
     },
     [](const CProject& p) {
         // The stored description is parsed back into a wxFont so that size and weight can be
         // checked.
         const wxFont font(p.TextFont);
         return font.GetPointSize() == 17 && font.GetWeight() == wxFONTWEIGHT_BOLD;
     }},
    {"mark items", [](CNewProjectPanel2* tab) { drive::Select(tab->m_markItemsRadio, 2); },
     [](const CProject& p) { return p.MarkItems == 2; }},
    {"show values", [](CNewProjectPanel2* tab) { drive::Check(tab->m_showValuesCheck, false); },
     [](const CProject& p) { return !p.ShowValues; }},
    {"show trend", [](CNewProjectPanel2* tab) { drive::Check(tab->m_showTrendCheck, false); },
     [](const CProject& p) { return !p.ShowTrend; }},
    {"show events", [](CNewProjectPanel2* tab) { drive::Check(tab->m_showEventsCheck, false); },
     [](const CProject& p) { return !p.ShowEvents; }},
};

// Fixture that adds a SettingCase parameter to the HeaderPages setup.
class SettingsTabField : public HeaderPages, public ::testing::WithParamInterface<SettingCase>
{
};

// A setting edit must mark the frame modified at once but reach the project only when the Project
// page is left.
TEST_P(SettingsTabField, EditMarksModifiedAndReachesTheProjectOnLeaving)
{
    const SettingCase& setting = GetParam();
    ASSERT_FALSE(setting.stored(Project()));
    Notebook()->SelectPage("CNewProjectPanel");
    setting.edit(SettingsTab());
    EXPECT_TRUE(m_frame->m_modified);
    EXPECT_TRUE(m_frame->GetTitle().EndsWith("*"));
    EXPECT_FALSE(setting.stored(Project())) << "stored only when the page is left";

    Notebook()->SelectPage("CResultPanel");
    EXPECT_TRUE(setting.stored(Project()));
    EXPECT_TRUE(m_frame->m_modified);
    EXPECT_TRUE(m_frame->GetTitle().EndsWith("*"));
}

INSTANTIATE_TEST_SUITE_P(EachSetting, SettingsTabField, ::testing::ValuesIn(kSettingCases));

using SettingsTabPage = HeaderPages;

// Stored show flags must reach the side pane's checks and the chart: with values unchecked, series
// 0 is empty; the trend line colour becomes the colour of series 1.
TEST_F(SettingsTabPage, StoredShowFlagsReachThePaneAndTheChart)
{
    LoadSalesProject();
    EnterAndLeaveProjectPage([this] {
        drive::Check(SettingsTab()->m_showValuesCheck, false);
        drive::PickColour(SettingsTab()->m_trendLineColourPicker, *wxBLUE);
    });
    EXPECT_FALSE(m_frame->m_settingPanel->m_showValuesCheck->GetValue());
    EXPECT_TRUE(m_frame->m_settingPanel->m_showTrendCheck->GetValue());
    EXPECT_TRUE(Chart()->m_series[0].IsEmpty());
    EXPECT_EQ(Chart()->m_seriesColour[1], *wxBLUE);
}

// Edits on both tabs in one visit are both stored, the Settings tab's change flag is cleared, and
// the chart shows the new title and colour.
TEST_F(SettingsTabPage, BothTabsChangedAreBothStored)
{
    LoadSalesProject();
    EnterAndLeaveProjectPage([this] {
        drive::TypeText(ProjectTab()->m_titleText, "Both tabs");
        drive::PickColour(SettingsTab()->m_trendLineColourPicker, kPicked);
    });
    EXPECT_EQ(Project().Title, "Both tabs");
    EXPECT_EQ(Project().CalculatedLineColor.Upper(), "#123456");
    EXPECT_FALSE(SettingsTab()->m_modified);
    EXPECT_EQ(Chart()->m_title, "Both tabs");
    EXPECT_EQ(Chart()->m_seriesColour[1], kPicked);
}

// The pane's show-trend check is cleared while the page is shown; storing the changed value colour
// must leave ShowTrend false.
TEST_F(SettingsTabPage, StoringKeepsShowFlagsChangedInThePane)
{
    LoadSalesProject();
    EnterAndLeaveProjectPage([this] {
        drive::PickColour(SettingsTab()->m_valueColourPicker, kPicked);
        drive::Check(m_frame->m_settingPanel->m_showTrendCheck, false);
    });
    EXPECT_FALSE(Project().ShowTrend) << "the tab's unchanged check must not write its old value back";
    EXPECT_EQ(Project().ValueColor.Upper(), "#123456");
    EXPECT_FALSE(m_frame->m_settingPanel->m_showTrendCheck->GetValue());
}

// The rebuild destroys the tabs, which store the changed colour and font; the new tab must show
// the stored colour.
TEST_F(SettingsTabPage, ColoursAndFontSurviveAPageRebuild)
{
    drive::PickColour(SettingsTab()->m_eventColourPicker, kPicked);
    drive::PickFont(SettingsTab()->m_fontPicker, wxFont(wxFontInfo(15)));
    Notebook()->RebuildPages();
    EXPECT_EQ(Project().AktionColor.Upper(), "#123456");
    EXPECT_EQ(wxFont(Project().TextFont).GetPointSize(), 15);
    EXPECT_EQ(SettingsTab()->m_eventColourPicker->GetColour(), kPicked);
}

// The description is set directly and ReloadPages makes the tabs show it. With only the mark mode
// edited, storing must leave the string exactly as it was, not rewritten from the font picker.
TEST_F(SettingsTabPage, UntouchedFontDescriptionIsKeptAsTheFileHadIt)
{
    Project().TextFont = "0;-13;0;0;0;400;0;0;0;0;3;2;1;34;Arial";
    Notebook()->ReloadPages();
    EnterAndLeaveProjectPage([this] { drive::Select(SettingsTab()->m_markItemsRadio, 1); });
    EXPECT_EQ(Project().TextFont, "0;-13;0;0;0;400;0;0;0;0;3;2;1;34;Arial");
    EXPECT_EQ(Project().MarkItems, 1);
}
}
