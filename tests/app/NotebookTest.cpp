// The page notebook's leave and enter handling and the Edit-menu routing by
// page, driven through page switches and the frame's Edit commands.
#include "FrameFixture.h"

#include "BasePanel.h"
#include "ClipboardAnswer.h"
#include "EventPanel.h"
#include "InsertValuesPanel.h"
#include "MyChartCtrl.h"
#include "NewProjectPanel.h"
#include "NewProjectPanel1.h"
#include "Project.h"
#include "ResultPanel.h"
#include "TestSupport.h"

#include <dlfcn.h>
#include <functional>
#include <wx/clipbrd.h>
#include <wx/grid.h>

namespace
{
// A marker put on the clipboard before Copy. If it is still there afterwards, nothing was copied.
const char kNothingCopied[] = "nothing copied";

void SetClipboardText(const wxString& text)
{
    wxClipboardLocker lock;
    // Asserts only this helper's own step. The calling test goes on even when the clipboard could
    // not be opened.
    ASSERT_TRUE(!!lock);
    wxTheClipboard->SetData(new wxTextDataObject(text));
}

wxString ClipboardText()
{
    wxClipboardLocker lock;
    wxTextDataObject data;
    // Returns an empty string if the clipboard cannot be opened, holds no text, or the read fails.
    if (!lock || !wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || !wxTheClipboard->GetData(data))
        return wxString();
    return data.GetText();
}

class Notebook : public MainFrame
{
protected:
    void SetUp() override
    {
        MainFrame::SetUp();
        // The frame's base panel. Its own m_notebook member is the notebook control.
        m_notebook = m_frame->m_basePanel;
    }

    // Values 123.25, 124.25, 125.25 and one event titled "EventMarker".
    void FillProject()
    {
        CProject& project = *m_frame->m_project;
        // Each value is 123.25 plus the count so far, giving 123.25, 124.25 and 125.25.
        for (const char* date : {"2024-01-01", "2024-01-02", "2024-01-03"})
            project.AddLine(date, 123.25 + static_cast<double>(project.Values.GetCount()));
        CEventLines event;
        event.Title = "EventMarker";
        event.Start = wxDateTime(1, wxDateTime::Jan, 2024);
        event.End = wxDateTime(31, wxDateTime::Dec, 2024);
        event.TrendBase = 10.0;
        project.Events.Add(event);
        // Reloads the pages so they show the lines and the event added behind their backs.
        m_notebook->ReloadPages();
    }

    // The count of points in the chart's first series.
    size_t ChartValues() const { return m_notebook->m_resultPanel->m_chart->m_series[0].GetCount(); }

    CBasePanel* m_notebook = nullptr;
};

TEST_F(Notebook, ADisabledNotebookNamesNoPageAndSelectsNone)
{
    m_notebook->SelectPage("CEventPanel");
    // While the notebook is disabled, no page is named current, and the selection below is not
    // carried out.
    m_notebook->m_notebook->Disable();
    EXPECT_EQ(m_notebook->GetCurrentPageName(), "");
    m_notebook->SelectPage("CNewProjectPanel");
    m_notebook->m_notebook->Enable();
    // Enabling the notebook shows the Events page again, since the disabled SelectPage changed
    // nothing.
    EXPECT_EQ(m_notebook->GetCurrentPageName(), "CEventPanel");

    m_notebook->ReloadPages();
    EXPECT_EQ(m_notebook->GetCurrentPageName(), "CEventPanel") << "a reload keeps the page";
    EXPECT_TRUE(m_notebook->m_notebook->IsEnabled());
}

TEST_F(Notebook, APageCanNeverBeClosed)
{
    wxAuiNotebookEvent close(wxEVT_AUINOTEBOOK_PAGE_CLOSE, m_notebook->m_notebook->GetId());
    close.SetEventObject(m_notebook->m_notebook);
    close.SetSelection(2);
    // The close event is sent straight to the notebook, as a page's close button would send it.
    m_notebook->m_notebook->GetEventHandler()->ProcessEvent(close);
    // The handler vetoes the close, so all four pages stay.
    EXPECT_FALSE(close.IsAllowed());
    EXPECT_EQ(m_notebook->m_notebook->GetPageCount(), 4u);
}

TEST_F(Notebook, LeavingTheProjectPageStoresItAndRefillsTheChart)
{
    m_notebook->SelectPage("CNewProjectPanel");
    CNewProjectPanel1* tab = m_notebook->m_projectPanel->m_projectTab;
    tab->m_titleText->SetValue("stored on leaving");
    // The tab is marked modified, so leaving the page stores the new title into the project.
    tab->m_modified = true;
    ASSERT_NE(m_frame->m_project->Title, "stored on leaving");

    m_notebook->SelectPage("CInsertValuesPanel");
    EXPECT_EQ(m_frame->m_project->Title, "stored on leaving");
    EXPECT_EQ(m_notebook->m_resultPanel->m_chart->m_title, "stored on leaving") << "chart refilled";
}

TEST_F(Notebook, OnlyLeavingAChangedPageOrEnteringTheResultPageRefillsTheChart)
{
    FillProject();
    // A refilled grid counts as changed until its page is left once.
    m_notebook->SelectPage("CInsertValuesPanel");
    // Leaving the Values page once clears its changed mark and refills the chart with three
    // values.
    m_frame->ShowMainScreen();
    ASSERT_EQ(ChartValues(), 3u);
    // A fourth value added directly to the project. Only a refill can make the chart show it.
    m_frame->m_project->AddLine("2024-01-04", 1.0);

    for (const char* page : {"CNewProjectPanel", "CInsertValuesPanel", "CEventPanel"})
    {
        m_notebook->SelectPage(page);
        // None of these pages changed, so leaving them leaves the chart at three values.
        EXPECT_EQ(ChartValues(), 3u) << "unchanged pages left, no refill: " << page;
    }
    m_notebook->SelectPage("CResultPanel");
    EXPECT_EQ(ChartValues(), 4u) << "entering the Result page refills";
    m_frame->m_project->AddLine("2024-01-05", 1.0);
    m_notebook->SelectPage("CResultPanel");
    // Selecting the page already shown raises no page change, so the fifth value is not shown.
    EXPECT_EQ(ChartValues(), 4u) << "selecting the current page raises nothing";
}

// Looks once at the project when the event loop next runs: the chart refill
// serves it between its stages (an idle source of the toolkit's main loop
// runs there).
class NextYieldLook
{
public:
    explicit NextYieldLook(std::function<void()> look) : m_look(std::move(look))
    {
        using IdleAdd = unsigned (*)(int (*)(void*), void*);
        // Looks up the GLib function at run time. Where it is not found, IsSet stays false and the
        // test asserts on that.
        const auto idleAdd = reinterpret_cast<IdleAdd>(dlsym(RTLD_DEFAULT, "g_idle_add"));
        if (idleAdd)
            m_source = idleAdd(&NextYieldLook::Idle, this);
    }
    // Removes the source if it never ran, so the callback cannot reach a destroyed object.
    ~NextYieldLook()
    {
        using SourceRemove = int (*)(unsigned);
        const auto sourceRemove = reinterpret_cast<SourceRemove>(dlsym(RTLD_DEFAULT, "g_source_remove"));
        if (m_source && sourceRemove)
            sourceRemove(m_source);
    }
    bool IsSet() const { return m_source != 0; }

private:
    static int Idle(void* data)
    {
        auto* look = static_cast<NextYieldLook*>(data);
        // Cleared before the call. Returning 0 makes GLib drop the source, and the destructor must
        // not remove it again.
        look->m_source = 0;
        look->m_look();
        return 0;  // once
    }

    std::function<void()> m_look;
    unsigned m_source = 0;
};

TEST_F(Notebook, LeavingAChangedEventsPageRefillsTheChartOnlyWithTheRecalculatedProject)
{
    FillProject();
    m_notebook->SelectPage("CEventPanel");
    testsupport::PumpEvents();
    // Marks the Events page changed, so leaving it triggers the recalculation and the refill.
    m_notebook->m_eventPanel->m_changed = true;
    // Until the page recalculates, the project has no trend: a refill before
    // that shows an empty trend.
    m_frame->m_project->Calculated.Clear();
    bool insideRefill = false;
    bool recalculated = false;
    {
        NextYieldLook look([&] {
            insideRefill = m_notebook->m_resultPanel->IsRefilling();
            recalculated = !m_frame->m_project->Calculated.IsEmpty();
        });
        ASSERT_TRUE(look.IsSet());
        // Leaving the page starts the refill. The look runs at the refill's first yield and
        // records what the project held at that moment.
        m_notebook->SelectPage("CInsertValuesPanel");
    }
    ASSERT_TRUE(insideRefill) << "the chart was refilled";
    EXPECT_TRUE(recalculated) << "the first refill showed the project before its recalculation";
    // The trend series shows the recalculated project: one point per calculated line.
    EXPECT_EQ(m_notebook->m_resultPanel->m_chart->m_series[1].GetCount(), m_frame->m_project->Calculated.GetCount());
}

// These tests own the display's one clipboard: suites named ...Clipboard never run side by side.
class NotebookClipboard : public Notebook
{
protected:
    // A click on a row's label, as the user selects a whole row.
    static void ClickRowLabel(wxGrid* grid, int row)
    {
        // A label click on the row, with no column. This is the event the grid sends when a row
        // label is clicked.
        wxGridEvent click(grid->GetId(), wxEVT_GRID_LABEL_LEFT_CLICK, grid, row, -1);
        // If no handler took the click, the row is selected the way the grid's own default
        // handling would select it.
        if (!grid->ProcessWindowEvent(click) || click.GetSkipped())
            grid->SelectRow(row);
    }
};

TEST_F(NotebookClipboard, EnteringAGridPageSetsPasteFromTheClipboardAndOtherPagesClearTheEditItems)
{
    FillProject();
    // Each page offers Paste for its own rows only: copy a row of each page first.
    ClickRowLabel(m_notebook->m_valuesPanel->m_valuesGrid, 0);
    m_notebook->m_valuesPanel->CopySelection();
    const wxString valueRow = ClipboardText();
    ClickRowLabel(m_notebook->m_eventPanel->m_eventsGrid, 0);
    m_notebook->m_eventPanel->CopySelection();
    const wxString eventRow = ClipboardText();
    // The two copied rows must differ, or Paste could not tell the pages apart.
    ASSERT_NE(valueRow, eventRow);

    const struct
    {
        const char* page;
        wxString offered;
        wxString refused;
    } cases[] = {{"CInsertValuesPanel", valueRow, "no values here"},
                 {"CEventPanel", eventRow, valueRow}};
    for (const auto& c : cases)
    {
        for (bool offered : {true, false})
        {
            SetClipboardText(offered ? c.offered : c.refused);
            m_notebook->SelectPage("CNewProjectPanel");
            // The Project page has no grid, so Paste is off before each grid page is entered.
            EXPECT_FALSE(Item(wxID_PASTE)->IsEnabled());
            m_notebook->SelectPage(c.page);
            // Both pages ask the clipboard asynchronously. The test waits for both answers before
            // reading Paste.
            ASSERT_TRUE(testsupport::ClipboardAnswered(m_notebook->m_valuesPanel));
            ASSERT_TRUE(testsupport::ClipboardAnswered(m_notebook->m_eventPanel));
            EXPECT_EQ(Item(wxID_PASTE)->IsEnabled(), offered) << c.page;
        }
    }
    m_notebook->SelectPage("CNewProjectPanel");
    // Leaving for the Project page turns off all four Edit items.
    for (int id : {wxID_COPY, wxID_PASTE, wxID_CUT, wxID_UNDO})
        EXPECT_FALSE(Item(id)->IsEnabled()) << id;
}

// An answer that reaches a page the user has left sets that page's state
// but leaves Paste alone on the page now shown.
TEST_F(NotebookClipboard, AnAnswerForAPageNotShownLeavesPasteAlone)
{
    FillProject();
    ClickRowLabel(m_notebook->m_valuesPanel->m_valuesGrid, 0);
    m_notebook->m_valuesPanel->CopySelection();
    m_notebook->SelectPage("CNewProjectPanel");
    // The answer reaches the Values page while the Project page is shown.
    ASSERT_TRUE(testsupport::AskClipboard(m_notebook->m_valuesPanel));
    // The page records that Paste is possible, but the Edit item stays off while another page is
    // shown.
    EXPECT_TRUE(m_notebook->m_valuesPanel->m_canPaste);
    EXPECT_FALSE(Item(wxID_PASTE)->IsEnabled());
    m_notebook->SelectPage("CInsertValuesPanel");
    // Entering the Values page asks again. Paste comes on once that answer is in.
    ASSERT_TRUE(testsupport::ClipboardAnswered(m_notebook->m_valuesPanel));
    EXPECT_TRUE(Item(wxID_PASTE)->IsEnabled());
}

TEST_F(NotebookClipboard, EditCopyReachesTheCurrentGridPageOnly)
{
    FillProject();
    ClickRowLabel(m_notebook->m_valuesPanel->m_valuesGrid, 0);
    // Both grids have a row selected, so a Copy routed to the wrong page would put that page's row
    // on the clipboard.
    ClickRowLabel(m_notebook->m_eventPanel->m_eventsGrid, 0);

    for (const char* page : {"CResultPanel", "CNewProjectPanel"})
    {
        m_notebook->SelectPage(page);
        SetClipboardText(kNothingCopied);
        Command(wxID_COPY);
        // Copy on a page without a grid leaves the clipboard as it was.
        EXPECT_EQ(ClipboardText(), kNothingCopied) << page;
    }

    m_notebook->SelectPage("CInsertValuesPanel");
    SetClipboardText(kNothingCopied);
    Command(wxID_COPY);
    EXPECT_TRUE(ClipboardText().Contains("123.25")) << "Edit › Copy reaches the Values page";
    EXPECT_FALSE(ClipboardText().Contains("EventMarker"));

    m_notebook->SelectPage("CEventPanel");
    SetClipboardText(kNothingCopied);
    Command(wxID_COPY);
    EXPECT_TRUE(ClipboardText().Contains("EventMarker")) << "the Events page's rows, not the Values page's";
    EXPECT_FALSE(ClipboardText().Contains("123.25"));
}
}
