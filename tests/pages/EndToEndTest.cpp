// A user's whole first session: a new project typed in through the pages,
// saved, and found again after a restart in the chart, the file and the data table.
#include "AppTestSupport.h"
#include "BasePanel.h"
#include "DataTable.h"
#include "EventPanel.h"
#include "EventsPageFixture.h"
#include "ExpectFileDialog.h"
#include "HeaderPagesSupport.h"
#include "InsertValuesPanel.h"
#include "MyChartCtrl.h"
#include "NewProjectPanel.h"
#include "NewProjectPanel1.h"
#include "Project.h"
#include "ResultPanel.h"
#include "TestSupport.h"
#include "vandelorFrame.h"

#include <gtest/gtest.h>
#include <wx/combobox.h>
#include <wx/ffile.h>
#include <wx/filedlg.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

namespace
{
// Twelve monthly values: one per row of the values grid and one per point of the chart's first
// series.
const double kSales[12] = {120, 118, 131, 140, 152, 160, 158, 149, 163, 170, 176, 210};

// Sends the menu command to the frame, as choosing it from the menu would.
void Command(vandelorFrame* frame, int id)
{
    wxCommandEvent event(wxEVT_MENU, id);
    frame->ProcessWindowEvent(event);
}

// Types into a grid cell through its own editor, as the user does.
void EditCell(wxGrid* grid, int row, int col, const wxString& text)
{
    // Moves the grid cursor to the cell and opens its editor. The assertion stops the test on a
    // read-only cell.
    grid->SetGridCursor(row, col);
    ASSERT_TRUE(grid->CanEnableCellControl()) << row << "," << col;
    grid->EnableCellEditControl();
    wxGridCellEditor* editor = grid->GetCellEditor(row, col);
    wxWindow* control = editor->GetControl();
    // GetCellEditor takes a reference on the editor. DecRef gives it back; the control stays with
    // the grid.
    editor->DecRef();
    if (auto* combo = dynamic_cast<wxComboBox*>(control))
    {
        // A combo box takes only a choice it lists, matched with case. Text that is not listed
        // fails the test.
        const int index = combo->FindString(text, true);
        ASSERT_NE(index, wxNOT_FOUND) << text;
        combo->SetSelection(index);
    }
    else
    {
        auto* entry = dynamic_cast<wxTextEntry*>(control);
        ASSERT_NE(entry, nullptr);
        // ChangeValue sets the text without a text event. Closing the editor on the next line
        // stores the text in the cell.
        entry->ChangeValue(text);
    }
    grid->DisableCellEditControl();
}

void EnterProject(vandelorFrame* frame)
{
    CBasePanel* notebook = frame->m_basePanel;
    notebook->SelectPage("CNewProjectPanel");
    CNewProjectPanel1* tab = notebook->m_projectPanel->m_projectTab;
    drive::TypeText(tab->m_titleText, "Garden centre sales");
    drive::TypeText(tab->m_unitText, "kEUR");
    drive::Select(tab->m_stepRangeRadio, STEP_MONTHLY);
    drive::EnterDate(tab->m_startDatePicker, wxDateTime(1, wxDateTime::Jan, 2030));
    // A forecast as long as the values: through December of the next year.
    drive::MoveSlider(tab->m_forecastLengthSlider, 100);

    notebook->SelectPage("CInsertValuesPanel");
    wxGrid* values = notebook->m_valuesPanel->m_valuesGrid;
    // Column 1 holds the values: the twelve months from the start date.
    for (int row = 0; row < 12; ++row)
        EditCell(values, row, 1, wxString::Format("%g", kSales[row]));

    notebook->SelectPage("CEventPanel");
    wxGrid* events = notebook->m_eventPanel->m_eventsGrid;
    // The user picks the event's dates in the date dialog behind the button cells.
    const struct
    {
        int col;
        wxDateTime day;
    } dates[] = {{1, wxDateTime(1, wxDateTime::Jan, 2031)}, {3, wxDateTime(31, wxDateTime::Dec, 2031)}};
    for (const auto& date : dates)
    {
        // A left click on a button cell opens the date dialog. DateDialogAnswer picks the day and
        // presses OK in it.
        wxGridEvent click(events->GetId(), wxEVT_GRID_CELL_LEFT_CLICK, events, 0, date.col);
        wxTEST_DIALOG(events->ProcessWindowEvent(click), DateDialogAnswer([&](CGetDateDlg* dialog) {
                          return PickDayAndPressOk(dialog, date.day);
                      }));
    }
    // Columns 7, 4, 5 and 6 hold reason, kind, slot and percentage. The kind goes in before the
    // slot: in the German test below, choosing a kind fills the slot cell.
    EditCell(events, 0, 7, "Christmas sale");
    EditCell(events, 0, 4, "every Month");
    EditCell(events, 0, 5, "December");
    EditCell(events, 0, 6, "20");
    // Ends on the result page, whose chart ExpectChartOf reads.
    notebook->SelectPage("CResultPanel");
}

// The chart shows the base values, and the trend with each event amount added.
void ExpectChartOf(vandelorFrame* frame)
{
    const CProject& project = *frame->m_project;
    const CMyChartCtrl* chart = frame->GetResultPanel()->m_chart;
    // Series 0 is the base values: twelve points, each equal to kSales.
    ASSERT_EQ(chart->m_series[0].GetCount(), 12u);
    for (size_t i = 0; i < 12; ++i)
        EXPECT_DOUBLE_EQ(chart->m_series[0][i].m_value, kSales[i]) << i;
    // Series 1 has one point per calculated line: its value plus its event amount.
    ASSERT_EQ(chart->m_series[1].GetCount(), project.Calculated.GetCount());
    ASSERT_GT(project.Calculated.GetCount(), 12u) << "the trend goes on into a forecast";
    int lifted = 0;
    for (size_t i = 0; i < project.Calculated.GetCount(); ++i)
    {
        const CProjectLines& line = project.Calculated[i];
        EXPECT_DOUBLE_EQ(chart->m_series[1][i].m_value, line.Value + line.EventAmount) << i;
        if (line.EventAmount != 0)
        {
            EXPECT_EQ(line.Date.GetMonth(), wxDateTime::Dec) << i;
            ++lifted;
        }
    }
    // The event runs from January to December 2031, so exactly one December line carries an
    // amount.
    EXPECT_EQ(lifted, 1) << "the event lies in the forecast's year: one December";
}
}

TEST(EndToEnd, NewProjectTypedSavedAndReopenedAfterARestart)
{
    // A temporary folder, and a file name with a space in it.
    const wxString folder = testsupport::MakeTempDir("vandelor-e2e");
    const wxString path = folder + "/garden sales.vdr";
    {
        ScopedVandelorApp app;
        // The recent file points at none.vdr in the app's home.
        app.WriteSettings("[settings]\nLanguage=57\n[Update]\nRecent1=" + app.Home() + "/none.vdr\n");
        vandelorFrame* frame = app.Start();
        ASSERT_NE(frame, nullptr);
        // wxID_NEW starts the project that EnterProject types in.
        Command(frame, wxID_NEW);
        EnterProject(frame);
        ASSERT_EQ(frame->m_project->Values.GetCount(), 12u);
        ASSERT_EQ(frame->m_project->Events.GetCount(), 1u);
        EXPECT_TRUE(frame->m_modified);
        ExpectChartOf(frame);

        // The save dialog is answered with path. Saving clears the modified flag and puts the file
        // name into the title.
        wxTEST_DIALOG(Command(frame, wxID_SAVE), ExpectFileDialog(path));
        EXPECT_FALSE(frame->m_modified);
        EXPECT_EQ(frame->GetTitle(), "Vandelor - [garden sales.vdr]");
        // The first app ends before the file is read and a second app starts.
        app.CloseAndExit();
    }

    wxString saved;
    ASSERT_TRUE(wxFFile(path).ReadAll(&saved));
    EXPECT_TRUE(saved.Contains("Title=\"Garden centre sales\"")) << saved;
    // Twelve monthly values from January 2030 end on December 2030, written with all four digits
    // of the year.
    EXPECT_TRUE(saved.Contains("Date=\"2030-12-01\"")) << "the last value keeps its century";
    size_t lines = 0;
    // Counts each "<line " once by searching again from one past the last hit: one element per
    // value.
    for (size_t at = saved.find("<line "); at != wxString::npos; at = saved.find("<line ", at + 1))
        ++lines;
    EXPECT_EQ(lines, 12u);

    ScopedVandelorApp app;
    // The second app's recent file is the saved path, so Start opens it.
    app.WriteSettings("[settings]\nLanguage=57\n[Update]\nRecent1=" + path + "\n");
    vandelorFrame* frame = app.Start();
    ASSERT_NE(frame, nullptr);
    const CProject& project = *frame->m_project;
    EXPECT_EQ(project.Title, "Garden centre sales");
    EXPECT_EQ(project.Unit, "kEUR");
    ASSERT_EQ(project.Events.GetCount(), 1u);
    EXPECT_EQ(project.Events[0].Title, "Christmas sale");
    EXPECT_DOUBLE_EQ(project.Events[0].TrendBase, 20.0);
    EXPECT_FALSE(frame->m_modified);
    ExpectChartOf(frame);

    // The data table text shows US dates and values with two decimals.
    const wxString table = CDataTable::Build(project);
    EXPECT_TRUE(table.Contains("Garden centre sales"));
    EXPECT_TRUE(table.Contains("12/01/2030")) << "dates keep their century in the table";
    EXPECT_TRUE(table.Contains("210.00"));
    app.CloseAndExit();
    testsupport::RemoveDirTree(folder);
}
