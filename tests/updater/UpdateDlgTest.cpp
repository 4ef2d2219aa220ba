// The update dialog: start-up check, both lists with states and colours,
// column sizing, "update complete", Quit and close with the clean-up.
#include "DialogFixture.h"

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/stopwatch.h>

#include "TestSupport.h"
#include "UpdaterSettings.h"

using namespace updatertest;

namespace
{
// Rows offered for update are green in both lists; the others are grey.
const wxColour kGreen("#00C000");
const wxColour kGrey("#A0A0A0");

// target and localState are read from the local list, source from the server list, and green
// applies to both rows.
struct Row
{
    const char* target;
    const char* localState;
    const char* source;
    bool green;
};

// Lists a and b: an up-to-date, an outdated, a missing and an undated file,
// a repeated source (first entry wins) and a source differing only in case.
class UpdateLists : public UpdaterDialogTest
{
protected:
    void SetUp() override
    {
        UpdaterDialogTest::SetUp();
        WriteLocalList({"a", "b"});
        // Each entry is source, target and server date; the date of nodate.txt is in a form that
        // does not parse.
        ServeList("a", {{"files/up.txt", "up.txt", "20240301"},
                        {"files/old.txt", "old.txt", "20240301"},
                        {"files/new.txt", "new.txt", "20240301"},
                        {"files/nodate.txt", "nodate.txt", "03/01/2024"}});
        // List b repeats "files/old.txt" for another target, which is dropped. "Files/Old.txt"
        // differs only in case and stays a separate row.
        ServeList("b", {{"files/old.txt", "other.txt", "20250101"}, {"Files/Old.txt", "case.txt", "20240301"}});
        // up.txt is dated later on the server's day and counts as up to date; old.txt is dated the
        // evening before and needs an update.
        Install("up.txt", "current", Day(2024, wxDateTime::Mar, 1, 10));
        Install("old.txt", "stale", Day(2024, wxDateTime::Feb, 29, 23));
    }

    // Both lists must hold exactly these rows in this order with three columns each. Every server
    // row reads "available" whatever its state, and each row's colour matches across the two
    // lists.
    void ExpectRows(const std::vector<Row>& rows)
    {
        ASSERT_EQ(static_cast<int>(rows.size()), m_dialog->m_localList->GetItemCount());
        ASSERT_EQ(static_cast<int>(rows.size()), m_dialog->m_updateList->GetItemCount());
        EXPECT_EQ(3, m_dialog->m_localList->GetColumnCount());
        EXPECT_EQ(3, m_dialog->m_updateList->GetColumnCount());
        for (size_t i = 0; i < rows.size(); ++i)
        {
            const long row = static_cast<long>(i);
            const wxColour colour = rows[i].green ? kGreen : kGrey;
            EXPECT_EQ(rows[i].target, Cell(m_dialog->m_localList, row, 0));
            EXPECT_EQ(rows[i].localState, Cell(m_dialog->m_localList, row, 2)) << rows[i].target;
            EXPECT_EQ(rows[i].source, Cell(m_dialog->m_updateList, row, 0));
            EXPECT_EQ("available", Cell(m_dialog->m_updateList, row, 2));
            EXPECT_EQ(colour, m_dialog->m_localList->GetItemTextColour(row)) << rows[i].target;
            EXPECT_EQ(colour, m_dialog->m_updateList->GetItemTextColour(row)) << rows[i].source;
        }
    }
};
}

// With no local list names, each step of the start-up check is logged once and ends at zero files.
// Start stays disabled while Quit and the update-all box stay usable.
TEST_F(UpdaterDialogTest, ConnectionTestPassesWithoutLocalLists)
{
    OpenDialog();
    for (const char* line : {"check for internet connection...", "connection ok", "Connection to Server...",
                             "didnt load Filelist", "Checking for Updates...", "0 Files available for Update"})
        EXPECT_EQ(1, LogLinesEndingWith(line)) << line;
    EXPECT_TRUE(m_dialog->m_quitButton->IsEnabled());
    EXPECT_FALSE(m_dialog->m_startButton->IsEnabled());
    EXPECT_TRUE(m_dialog->m_updateAllCheck->IsEnabled());
    EXPECT_EQ("Update Program", m_dialog->GetTitle());
}

// nodate.txt is never installed, yet it shows up to date because its server date did not parse;
// only the three green rows count as available.
TEST_F(UpdateLists, ShowsBothSidesWithStatesAndColours)
{
    OpenDialog();
    ExpectRows({{"up.txt", "up to date", "files/up.txt", false},
                {"old.txt", "need update", "files/old.txt", true},
                {"new.txt", "missing", "files/new.txt", true},
                {"nodate.txt", "up to date", "files/nodate.txt", false},
                {"case.txt", "missing", "Files/Old.txt", true}});
    // Dates are compared by day and shown in the locale's "%x" form.
    const wxString serverDay = Day(2024, wxDateTime::Mar, 1, 0).Format("%x");
    EXPECT_EQ(Day(2024, wxDateTime::Mar, 1, 10).Format("%x"), Cell(m_dialog->m_localList, 0, 1));
    EXPECT_EQ(serverDay, Cell(m_dialog->m_updateList, 0, 1));
    EXPECT_EQ("", Cell(m_dialog->m_localList, 2, 1));   // missing: no local date
    EXPECT_EQ("", Cell(m_dialog->m_localList, 3, 1));
    EXPECT_EQ("", Cell(m_dialog->m_updateList, 3, 1));  // the server date did not parse
    EXPECT_EQ(1, LogLinesEndingWith("Loading Filelist..."));
    EXPECT_EQ(1, LogLinesEndingWith("loading Tavrosel.xml"));
    EXPECT_EQ(1, LogLinesEndingWith("loading Tavrosel_a.xml"));
    EXPECT_EQ(1, LogLinesEndingWith("3 Files available for Update"));
    EXPECT_EQ(3, m_dialog->m_availableCount);
    EXPECT_TRUE(m_dialog->m_startButton->IsEnabled());
    EXPECT_TRUE(m_dialog->m_quitButton->IsEnabled());
    // Each downloaded list is stored in the program folder.
    EXPECT_TRUE(wxFileExists(m_programDir + "Tavrosel_a.xml"));
    EXPECT_TRUE(wxFileExists(m_programDir + "Tavrosel_b.xml"));
}

// Local columns share the width less 10: (190-10)/3 = 60 and (130-10)/3 = 40. Server columns take
// 40% and 30% each of the width less 20: 520-20 = 500 gives 200, 150 and 150.
TEST_F(UpdateLists, ColumnsFillTheLists)
{
    OpenDialog();
    testsupport::PumpEvents();
    wxListCtrl* local = m_dialog->m_localList;
    for (int column = 0; column < 3; ++column)
        local->SetColumnWidth(column, 50);
    for (const auto& [width, expected] : {std::pair<int, int>{190, 60}, {130, 40}})
    {
        // The list keeps its real size, so the handler must take the width from the event.
        wxSizeEvent event(wxSize(width, 100), local->GetId());
        event.SetEventObject(local);
        local->GetEventHandler()->ProcessEvent(event);
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(expected, local->GetColumnWidth(column)) << width;
    }

    wxListCtrl* server = m_dialog->m_updateList;
    // The server list is resized for real, and the event carries that new size.
    server->SetSize(520, server->GetSize().GetHeight());
    wxSizeEvent event(server->GetSize(), server->GetId());
    event.SetEventObject(server);
    server->GetEventHandler()->ProcessEvent(event);
    EXPECT_EQ(200, server->GetColumnWidth(0));
    EXPECT_EQ(150, server->GetColumnWidth(1));
    EXPECT_EQ(150, server->GetColumnWidth(2));
}

// Filling the lists sizes the columns without any size event; the local columns add up to the list
// width less 10, within rounding.
TEST_F(UpdateLists, ColumnsAreSizedWhenTheListsAreFilled)
{
    OpenDialog();
    wxListCtrl* server = m_dialog->m_updateList;
    const int available = server->GetSize().GetWidth() - 20;
    EXPECT_EQ(static_cast<int>(0.4 * available), server->GetColumnWidth(0));
    wxListCtrl* local = m_dialog->m_localList;
    const int sum = local->GetColumnWidth(0) + local->GetColumnWidth(1) + local->GetColumnWidth(2);
    EXPECT_NEAR(local->GetSize().GetWidth() - 10, sum, 3);
    EXPECT_NEAR(local->GetSize().GetWidth(), server->GetSize().GetWidth(), 5);  // the two halves
}

// A handled event that is not skipped never reaches the native list, so no row gets selected.
TEST_F(UpdateLists, ClicksAndKeysInTheListsAreSwallowed)
{
    OpenDialog();
    for (wxListCtrl* list : {m_dialog->m_localList, m_dialog->m_updateList})
    {
        wxMouseEvent click(wxEVT_LEFT_DOWN);
        click.SetEventObject(list);
        click.SetPosition(wxPoint(10, 30));
        EXPECT_TRUE(list->GetEventHandler()->ProcessEvent(click));
        EXPECT_FALSE(click.GetSkipped());
        for (int key : {WXK_DOWN, WXK_END, WXK_SPACE})
        {
            wxKeyEvent press(wxEVT_KEY_DOWN);
            press.SetEventObject(list);
            // Down, End and Space are keys that would move or toggle a selection in a native list.
            press.m_keyCode = key;
            EXPECT_TRUE(list->GetEventHandler()->ProcessEvent(press));
            EXPECT_FALSE(press.GetSkipped());
        }
        EXPECT_EQ(0, list->GetSelectedItemCount());
    }
}

// Checking update-all marks each present file "need update" and each absent one "missing", all
// green, with five available. Unchecking reloads and brings back the real states and grey rows.
TEST_F(UpdateLists, UpdateCompleteOffersEveryFileAndUncheckingShowsTheTruth)
{
    OpenDialog();
    Toggle(m_dialog->m_updateAllCheck);
    ASSERT_TRUE(m_dialog->m_updateAll);
    ExpectRows({{"up.txt", "need update", "files/up.txt", true},
                {"old.txt", "need update", "files/old.txt", true},
                {"new.txt", "missing", "files/new.txt", true},
                {"nodate.txt", "missing", "files/nodate.txt", true},
                {"case.txt", "missing", "Files/Old.txt", true}});
    EXPECT_EQ(1, LogLinesEndingWith("5 Files available for Update"));

    Toggle(m_dialog->m_updateAllCheck);
    ASSERT_FALSE(m_dialog->m_updateAll);
    ExpectRows({{"up.txt", "up to date", "files/up.txt", false},
                {"old.txt", "need update", "files/old.txt", true},
                {"new.txt", "missing", "files/new.txt", true},
                {"nodate.txt", "up to date", "files/nodate.txt", false},
                {"case.txt", "missing", "Files/Old.txt", true}});
    // Two lines: one from opening and one from the reload after unchecking.
    EXPECT_EQ(2, LogLinesEndingWith("3 Files available for Update"));
    EXPECT_TRUE(m_dialog->m_startButton->IsEnabled());
}

// The queued unchecking event is dropped, not run later: once pumped, update-all is still on, with
// five files, three columns and five rows in each list.
TEST_F(UpdateLists, UpdateCompleteCannotStartAReloadDuringAnother)
{
    OpenDialog();
    wxCheckBox* check = m_dialog->m_updateAllCheck;
    // A second click waits in the queue and arrives while the first reload yields.
    check->SetValue(true);
    wxCommandEvent second(wxEVT_CHECKBOX, check->GetId());
    second.SetEventObject(check);
    second.SetInt(0);
    check->GetEventHandler()->AddPendingEvent(second);
    wxCommandEvent first(wxEVT_CHECKBOX, check->GetId());
    first.SetEventObject(check);
    first.SetInt(1);
    check->GetEventHandler()->ProcessEvent(first);
    testsupport::PumpEvents();

    EXPECT_TRUE(m_dialog->m_updateAll);
    EXPECT_TRUE(check->GetValue());
    EXPECT_EQ(5u, m_dialog->m_updateFiles.GetCount());
    EXPECT_EQ(3, m_dialog->m_localList->GetColumnCount());
    EXPECT_EQ(5, m_dialog->m_localList->GetItemCount());
    EXPECT_EQ(5, m_dialog->m_updateList->GetItemCount());
}

// Quit deletes every stored download list, including one from an earlier run, and keeps the main
// list and unrelated XML files.
TEST_F(UpdateLists, QuitRemovesTheDownloadedListsOnly)
{
    OpenDialog();
    WriteFile(m_programDir + "notes.xml", "kept");
    WriteFile(m_programDir + "Tavrosel_c.xml", "downloaded earlier");
    bool destroyed = false;
    // The dialog destroys itself on idle after Quit, so the test waits for its destroy event; Skip
    // lets the default handling go on.
    m_dialog->Bind(wxEVT_DESTROY, [&](wxWindowDestroyEvent& event) {
        if (event.GetEventObject() == m_dialog)
            destroyed = true;
        event.Skip();
    });
    Press(m_dialog->m_quitButton);
    ASSERT_TRUE(testsupport::WaitFor([&] {
        wxTheApp->ProcessIdle();
        return destroyed;
    }));
    // The dialog is gone, so the pointer no longer refers to a live window.
    m_dialog = nullptr;
    EXPECT_TRUE(wxFileExists(m_programDir + "Tavrosel.xml"));
    EXPECT_TRUE(wxFileExists(m_programDir + "notes.xml"));
    EXPECT_FALSE(wxFileExists(m_programDir + "Tavrosel_a.xml"));
    EXPECT_FALSE(wxFileExists(m_programDir + "Tavrosel_b.xml"));
    EXPECT_FALSE(wxFileExists(m_programDir + "Tavrosel_c.xml"));
}

// Close runs the same clean-up as Quit, calls the end-process hook once and sets m_closing.
TEST_F(UpdateLists, ClosingCleansUpAndEndsTheProcess)
{
    OpenDialog();
    m_dialog->Close();
    EXPECT_EQ(1, m_dialog->m_endProcessCalls);
    EXPECT_TRUE(m_dialog->m_closing);
    EXPECT_FALSE(wxFileExists(m_programDir + "Tavrosel_a.xml"));
    EXPECT_TRUE(wxFileExists(m_programDir + "Tavrosel.xml"));
    wxTheApp->ProcessIdle();  // the dialog destroyed itself
    m_dialog = nullptr;
}

// Disk full or folder read-only when a downloaded list is stored: the list on
// disk stays the one in force, and the dialog shows what it names.
class UnwritableList : public UpdaterDialogTest, public ::testing::WithParamInterface<WriteBarrier::Kind>
{
};

TEST_P(UnwritableList, LeavesTheListOnDiskShown)
{
    WriteLocalList({"a"});
    // The list on disk names kept.txt and the served one names fresh.txt, so the rows show which
    // list was used.
    WriteList(m_programDir + "Tavrosel_a.xml", "File", {{"files/kept.txt", "kept.txt", "20240301"}});
    // Longer than a barrier lets a file grow.
    WriteFile(m_serverRoot + "/Updates/lists/a.xml",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Update>\n<!-- " +
                  wxString('x', 8192) + " -->\n  <File source=\"files/fresh.txt\" target=\"fresh.txt\" "
                  "date=\"20240301\"/>\n</Update>\n");
    {
        // The barrier holds only while the dialog opens and stores the downloaded list.
        const WriteBarrier barrier(m_programDir, GetParam());
        OpenDialog();
    }
    // The write error is logged once, with its cause after the colon.
    EXPECT_EQ(1, LogLinesContaining("Cannot write file Tavrosel_a.xml: ")) << LogText();
    ASSERT_EQ(1, m_dialog->m_localList->GetItemCount());
    EXPECT_EQ("kept.txt", Cell(m_dialog->m_localList, 0, 0));
    EXPECT_EQ("files/kept.txt", Cell(m_dialog->m_updateList, 0, 0));
    EXPECT_EQ(1, m_dialog->m_availableCount);
}

INSTANTIATE_TEST_SUITE_P(Barriers, UnwritableList,
                         ::testing::Values(WriteBarrier::ReadOnlyFolder, WriteBarrier::FileSizeLimit));

// Nothing listens on the chosen port, so each connection test fails. The retry question is
// answered yes and then no, which ends after two rounds.
TEST_F(UpdaterDialogTest, UnreachableServerAsksToRetry)
{
    UseServerPort(FreeLoopbackPort());
    WriteLocalList({"a"});
    std::vector<wxString> asked;
    CUpdaterSettings settings;
    // The dialog is built here with language 56 and shown under wxTEST_DIALOG, so the test can
    // answer the modal questions it asks.
    m_dialog = new TestableUpdateDlg(nullptr, settings, m_programDir, 56);
    const wxStopWatch trying;
    wxTEST_DIALOG(m_dialog->Show(), RetryAnswer(wxID_YES, &asked), RetryAnswer(wxID_NO, &asked));
    // Two rounds with one wait of 10 ms each: well below the 12 s that the
    // built-in wait of 6 s would take.
    EXPECT_LT(trying.Time(), 8000);

    const wxString question = "Question|Error: ***** Maybe FIREWALL not open ERROR?\n\nyou want to retry?";
    EXPECT_EQ((std::vector<wxString>{question, question}), asked);
    EXPECT_EQ(2, LogLinesEndingWith("cant open 127.0.0.1/Updates/Tavrosel*.xml"));
    EXPECT_EQ(2, LogLinesEndingWith("***** Maybe FIREWALL not open ERROR?"));
    EXPECT_EQ(0, LogLinesEndingWith("connection ok"));
    EXPECT_TRUE(m_dialog->m_quitButton->IsEnabled());
    EXPECT_FALSE(m_dialog->m_startButton->IsEnabled());
    // After the failed check no list is loaded or stored: neither columns nor rows.
    EXPECT_EQ(0, m_dialog->m_localList->GetItemCount());
    EXPECT_EQ(0, m_dialog->m_localList->GetColumnCount());
    EXPECT_FALSE(wxFileExists(m_programDir + "Tavrosel_a.xml"));
}

TEST_F(UpdaterDialogTest, AListNotLoadedStopsTheReadingOfLaterMatches)
{
    // Well-formed XML whose root is not the expected element counts as a list that did not load.
    WriteFile(m_programDir + "Tavrosel.xml", "<?xml version=\"1.0\"?><Other/>");
    OpenDialog();
    EXPECT_EQ(1, LogLinesEndingWith("loading Tavrosel.xml"));
    EXPECT_EQ(1, LogLinesEndingWith("didnt load Filelist"));
    CloseDialog();

    // Malformed XML logs the parse error with the file name, and no later "not found" message
    // follows.
    WriteFile(m_programDir + "Tavrosel.xml", "broken");
    OpenDialog();
    EXPECT_EQ(1, LogLinesEndingWith("Tavrosel.xml: The list is not well-formed XML."));
    EXPECT_EQ(0, LogLinesContaining("not found")) << LogText();
}
