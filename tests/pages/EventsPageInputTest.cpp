// The Events page under the real pointer and keyboard: a click on a date
// button, row-label clicks and the Delete key.
#include "EventsPageFixture.h"

#include "BasePanel.h"
#include "ClipboardOwnerProcess.h"
#include "FieldDropSweep.h"
#include "MessageBoxKeys.h"
#include "PastedRows.h"
#include "ProjectLimits.h"
#include "TestSupport.h"
#include "TextDragSource.h"
#include "vandelorFrame.h"

#include <memory>
#include <string>
#include <vector>

#include <wx/arrstr.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

namespace
{
const wxUniChar kEllipsis(0x2026);

class EventsPageInputTest : public EventsPage
{
protected:
    void SetUp() override
    {
        EventsPage::SetUp();
        for (int i = 0; i < 4; ++i)
            AddEvent(Day(1, wxDateTime::Jan, 2031), Day(31, wxDateTime::Dec, 2032), EVERY_MONTH, i, 5,
                     wxString::Format("event %d", i));
        Reload();
        m_frame->SetSize(wxRect(0, 0, 1100, 650));
        m_frame->Show();
        m_frame->Raise();
        ASSERT_TRUE(testsupport::WaitFor([&] { return m_grid->IsShownOnScreen(); }));
        testsupport::PumpEvents();
        m_frame->SetModified(false);
    }

    wxPoint CellCentre(int row, int col) const
    {
        const wxRect rect = m_grid->CellToRect(row, col);
        wxPoint centre = m_grid->CalcScrolledPosition(rect.GetPosition() + wxSize(rect.width / 2, rect.height / 2));
        return m_grid->GetGridWindow()->ClientToScreen(centre);
    }

    wxPoint RowLabelCentre(int row) const
    {
        const wxRect rect = m_grid->CellToRect(row, 0);
        const wxPoint inside(m_grid->GetRowLabelSize() / 2,
                             m_grid->CalcScrolledPosition(wxPoint(0, rect.y + rect.height / 2)).y);
        return m_grid->GetGridRowLabelWindow()->ClientToScreen(inside);
    }

    void Click(const wxPoint& at, int modifiers = wxMOD_NONE)
    {
        m_mouse.MouseMove(at);
        testsupport::PumpEvents();
        if (modifiers & wxMOD_CONTROL)
            m_mouse.KeyDown(WXK_CONTROL);
        m_mouse.MouseClick();
        if (modifiers & wxMOD_CONTROL)
            m_mouse.KeyUp(WXK_CONTROL);
        testsupport::PumpEvents();
    }

    wxUIActionSimulator m_mouse;
};

TEST_F(EventsPageInputTest, ClickOnTheEndButtonOpensTheDialogOnTheEndDate)
{
    bool asked = false;
    wxDateTime offered;
    wxTEST_DIALOG(
        {
            Click(CellCentre(2, 3));
            testsupport::WaitFor([&] { return asked; });
        },
        DateDialogAnswer([&](CGetDateDlg* dialog) {
            asked = true;
            offered = dialog->m_date;
            return PickDayAndPressOk(dialog, Day(15, wxDateTime::Aug, 2032));
        }));
    ASSERT_TRUE(asked);
    EXPECT_EQ(offered, Day(31, wxDateTime::Dec, 2032));
    EXPECT_EQ(Project().Events[2].End, Day(15, wxDateTime::Aug, 2032));
    EXPECT_EQ(m_grid->GetCellValue(2, 2), Us(15, wxDateTime::Aug, 2032));
    EXPECT_TRUE(Modified());
}

TEST_F(EventsPageInputTest, LabelClicksAndDeleteRemoveTheClickedRows)
{
    Click(RowLabelCentre(3));
    Click(RowLabelCentre(1), wxMOD_CONTROL);
    ASSERT_TRUE(testsupport::WaitFor([&] { return m_grid->GetSelectedRows().GetCount() == 2; }));
    EXPECT_TRUE(m_page->m_hasSelection);
    std::vector<wxString> asked;
    wxTEST_DIALOG(
        {
            m_mouse.Char(WXK_DELETE);
            testsupport::WaitFor([&] { return !asked.empty(); });
        },
        MessageAnswer(wxID_OK, &asked));
    EXPECT_EQ(asked, std::vector<wxString>{"Question|delete selected lines?"});
    ASSERT_EQ(Project().Events.GetCount(), 2u);
    EXPECT_EQ(Project().Events[0].Title, "event 0");
    EXPECT_EQ(Project().Events[1].Title, "event 2");
    EXPECT_EQ(m_grid->GetNumberRows(), 3);
}

// At the most events a project holds, a kind chosen with the keyboard in
// the entry row makes no event, and the page says why, each time.
TEST_F(EventsPageInputTest, AKindChosenInTheEntryRowOfAFullProjectIsLeftOutAndSaid)
{
    for (size_t i = Project().Events.GetCount(); i < ProjectLimits::kMaxEvents; ++i)
        AddEvent(Day(1, wxDateTime::Jan, 2031), Day(31, wxDateTime::Dec, 2032), EVERY_MONTH, 0, 5, "fair");
    Reload();
    testsupport::PumpEvents();
    const int entry = m_grid->GetNumberRows() - 1;
    ASSERT_EQ(entry, static_cast<int>(ProjectLimits::kMaxEvents));
    m_grid->SetFocus();
    m_grid->GoToCell(entry, COL_REACT);
    testsupport::PumpEvents();

    for (int attempt = 0; attempt < 2; ++attempt)
    {
        MessageBoxKeys answer(WXK_RETURN, wxMOD_NONE);
        m_mouse.Char(WXK_F2);
        ASSERT_TRUE(testsupport::WaitFor([&] { return m_grid->IsCellEditControlShown(); })) << attempt;
        m_mouse.Char(WXK_DOWN);
        testsupport::PumpEvents();
        m_mouse.Char(WXK_RETURN);
        ASSERT_TRUE(testsupport::WaitFor([&] { return answer.Answered(); })) << "no word said " << attempt;
        EXPECT_EQ(answer.Message(), "1 event was not added: a project holds at most 1000 events.");
        EXPECT_EQ(Project().Events.GetCount(), ProjectLimits::kMaxEvents);
        EXPECT_EQ(m_grid->GetNumberRows(), entry + 1) << "the entry row stays the last row";
        EXPECT_EQ(m_grid->GetCellValue(entry, COL_REACT), "");
        EXPECT_EQ(m_grid->GetCellValue(entry, COL_EVERY), "");
        ASSERT_TRUE(testsupport::WaitFor([&] {
            return !m_grid->IsCellEditControlShown() && m_grid->GetGridCursorRow() == entry &&
                   m_grid->GetGridCursorCol() == COL_REACT;
        })) << attempt;
    }
    EXPECT_FALSE(Modified());
}

// Typed with real keys, a percentage is taken with the one decimal the
// project file keeps: the cell, the project, a copied row and a saved and
// reopened file all hold the same number.
class EventsPercentClipboardInputTest : public EventsPageInputTest
{
};

TEST_F(EventsPercentClipboardInputTest, TypedPercentageIsOneNumberShownCopiedAndSaved)
{
    Click(CellCentre(1, COL_PERCENT));
    ASSERT_TRUE(testsupport::WaitFor(
        [&] { return m_grid->GetGridCursorRow() == 1 && m_grid->GetGridCursorCol() == COL_PERCENT; }));
    m_mouse.Text("5.25");
    m_mouse.Char(WXK_RETURN);
    ASSERT_TRUE(testsupport::WaitFor([&] { return Project().Events[1].TrendBase != 5; }));
    EXPECT_EQ(m_grid->GetCellValue(1, COL_PERCENT), "5.2");
    EXPECT_EQ(Project().Events[1].TrendBase, 5.2);

    Click(RowLabelCentre(1));
    ASSERT_TRUE(testsupport::WaitFor([&] { return m_page->m_hasSelection; }));
    m_page->CopySelection();
    const wxArrayString copied = wxSplit(ClipboardText(), '\t', '\0');
    ASSERT_EQ(copied.size(), 8u) << ClipboardText();
    EXPECT_EQ(copied[COL_PERCENT], "5.2");

    const wxString path = m_app.Home() + "/percent.vdr";
    ASSERT_TRUE(Project().Save(path));
    CProject reopened;
    ASSERT_TRUE(reopened.Load(path));
    ASSERT_EQ(reopened.Events.GetCount(), 4u);
    EXPECT_EQ(reopened.Events[1].TrendBase, Project().Events[1].TrendBase);
}

// A reason typed into the page stops at the length the page takes: the
// clipboard's text pasted with Ctrl+V fills it, a key more adds nothing.
class EventsReasonClipboardInputTest : public EventsPageInputTest
{
};

TEST_F(EventsReasonClipboardInputTest, ATypedReasonStopsAtTheLengthThePageTakes)
{
    const wxString longest('"', ProjectLimits::kMaxReasonLength);
    SetClipboardText(longest);
    m_grid->SetFocus();
    m_grid->GoToCell(0, COL_REASON);
    testsupport::PumpEvents();
    m_mouse.Char(WXK_F2);
    ASSERT_TRUE(testsupport::WaitFor([&] { return m_grid->IsCellEditControlShown(); }));
    m_mouse.Char('a', wxMOD_CONTROL);
    m_mouse.Char('v', wxMOD_CONTROL);
    wxGridCellEditor* editor = m_grid->GetCellEditor(0, COL_REASON);
    auto* text = wxDynamicCast(editor->GetControl(), wxTextCtrl);
    editor->DecRef();
    ASSERT_TRUE(text);
    // The toolkit hands the clipboard's text over after the key.
    ASSERT_TRUE(testsupport::WaitFor([&] { return text->GetValue() == longest; })) << text->GetValue();
    m_mouse.Char('x');
    testsupport::PumpEvents();
    m_mouse.Char(WXK_RETURN);
    ASSERT_TRUE(testsupport::WaitFor([&] { return !m_grid->IsCellEditControlShown(); }));
    EXPECT_EQ(m_grid->GetCellValue(0, COL_REASON), longest);
    EXPECT_EQ(Project().Events[0].Title, longest);
}

// The keys that paste the clipboard's text into a text field.
struct PasteKey
{
    const char* name;
    int key;
    int modifiers;
};
const PasteKey kPasteKeys[] = {{"Ctrl+V", 'v', wxMOD_CONTROL}, {"Shift+Insert", WXK_INSERT, wxMOD_SHIFT}};

// Texts a project file cannot carry, each within an otherwise plain text; the
// terminal's colours as a coloured terminal copies them.
const wxString kUncarried[] = {wxString("Coloured \x1b[31mred\x1b[0m text"), wxString("start\x01"),
                               wxString("page\fbreak"), wxString(L"odd \xFFFE"), wxString(L"odd \xFFFF")};

// Reasons opened, pasted over and refused with the real keys and clipboard:
// a reason is never emptied nor given a text the project file cannot carry.
class EventsReasonFieldClipboardInputTest : public EventsPageInputTest
{
protected:
    // The reason cell of a row opened with F2; its editor's text control.
    wxTextCtrl* OpenReason(int row)
    {
        m_grid->SetFocus();
        m_grid->GoToCell(row, COL_REASON);
        testsupport::PumpEvents();
        m_mouse.Char(WXK_F2);
        EXPECT_TRUE(testsupport::WaitFor([&] { return m_grid->IsCellEditControlShown(); }));
        return Editor(row);
    }

    // The text control of a row's reason editor.
    wxTextCtrl* Editor(int row)
    {
        wxGridCellEditor* editor = m_grid->GetCellEditor(row, COL_REASON);
        auto* text = wxDynamicCast(editor->GetControl(), wxTextCtrl);
        editor->DecRef();
        return text;
    }

    // Row 1 holds a reason a file gave, longer than the page takes.
    wxString GiveRowOneALongReason()
    {
        const wxString reason = wxString('r', 1199) + "!";
        Project().Events[1].Title = reason;
        Reload();
        testsupport::PumpEvents();
        m_frame->SetModified(false);
        return reason;
    }

    // Closes the editor with Return, if the message box has not closed it.
    void CloseEditor()
    {
        if (m_grid->IsCellEditControlShown())
            m_mouse.Char(WXK_RETURN);
        ASSERT_TRUE(testsupport::WaitFor([&] { return !m_grid->IsCellEditControlShown(); }));
    }

    // Pastes with a key and answers the message that must come.
    wxString PasteRefused(const PasteKey& paste)
    {
        MessageBoxKeys answer(WXK_RETURN, wxMOD_NONE);
        m_mouse.Char(paste.key, paste.modifiers);
        EXPECT_TRUE(testsupport::WaitFor([&] { return answer.Answered(); })) << "no word said";
        return answer.Message();
    }

    // The project saved and opened again holds the reasons the page shows.
    void ExpectSavedAndReopened()
    {
        const wxString path = m_app.Home() + "/reasons.vdr";
        ASSERT_TRUE(Project().Save(path));
        CProject reopened;
        ASSERT_TRUE(reopened.Load(path)) << "the saved project does not open";
        ASSERT_EQ(reopened.Events.GetCount(), Project().Events.GetCount());
        for (size_t i = 0; i < reopened.Events.GetCount(); ++i)
            EXPECT_EQ(reopened.Events[i].Title, m_grid->GetCellValue(static_cast<int>(i), COL_REASON));
    }
};

// F2, End and Return change nothing, however long the reason a file gave,
// in one cell after the other (the grid gives each the same editor): the
// editor shows a reason the page takes as it is, a longer one cut to as
// much with "…", also one longer than a text entry holds.
TEST_F(EventsReasonFieldClipboardInputTest, OpeningAReasonChangesNothingWhateverItsLength)
{
    const int lengths[] = {ProjectLimits::kMaxReasonLength, ProjectLimits::kMaxReasonLength + 1, 5000, 70000};
    for (int row = 0; row < 4; ++row)
        Project().Events[row].Title = wxString('r', static_cast<size_t>(lengths[row] - 1)) + "!";
    Reload();
    testsupport::PumpEvents();
    m_frame->SetModified(false);
    for (int row : {0, 1, 2, 3, 1})
    {
        SCOPED_TRACE(row);
        const wxString reason = Project().Events[row].Title;
        const wxString shown = row == 0 ? reason : reason.Left(ProjectLimits::kMaxReasonLength - 1) + kEllipsis;
        wxTextCtrl* text = OpenReason(row);
        ASSERT_TRUE(text);
        EXPECT_EQ(text->GetValue(), shown);
        m_mouse.Char(WXK_END);
        testsupport::PumpEvents();
        CloseEditor();
        EXPECT_EQ(m_grid->GetCellValue(row, COL_REASON), reason);
        EXPECT_EQ(Project().Events[row].Title, reason);
    }
    EXPECT_FALSE(Modified());
}

// A paste that would pass the bound keeps the old reason and says why,
// with either paste key; the project saved then still holds the old reason.
TEST_F(EventsReasonFieldClipboardInputTest, APasteBeyondTheBoundKeepsTheReasonAndSaysWhy)
{
    for (const PasteKey& paste : kPasteKeys)
        for (const size_t length : {static_cast<size_t>(ProjectLimits::kMaxReasonLength) + 1, size_t(1200)})
        {
            SCOPED_TRACE(wxString::Format("%s of %zu characters", paste.name, length));
            SetClipboardText(wxString('p', length));
            wxTextCtrl* text = OpenReason(0);
            ASSERT_TRUE(text);
            m_mouse.Char('a', wxMOD_CONTROL);
            testsupport::PumpEvents();
            EXPECT_EQ(PasteRefused(paste),
                      wxString::Format("The text was not changed: \"Event reason\" takes at most 1000 characters, "
                                       "and the change would make it %zu characters long.",
                                       length));
            EXPECT_EQ(text->GetValue(), "event 0");
            CloseEditor();
            EXPECT_EQ(m_grid->GetCellValue(0, COL_REASON), "event 0");
            EXPECT_EQ(Project().Events[0].Title, "event 0");
        }
    ExpectSavedAndReopened();
}

// Text copied from a terminal, or holding another character a project file
// cannot carry, never reaches a reason; DEL, which it carries, does.
TEST_F(EventsReasonFieldClipboardInputTest, CharactersAFileCannotCarryNeverReachTheReason)
{
    const wxString names[] = {"U+001B", "U+0001", "U+000C", "U+FFFE", "U+FFFF"};
    for (size_t i = 0; i < WXSIZEOF(kUncarried); ++i)
    {
        SCOPED_TRACE(names[i]);
        SetClipboardText(kUncarried[i]);
        wxTextCtrl* text = OpenReason(2);
        ASSERT_TRUE(text);
        m_mouse.Char(WXK_END);
        testsupport::PumpEvents();
        EXPECT_EQ(PasteRefused(kPasteKeys[i % 2]),
                  "The text was not changed: a project file cannot carry the character " + names[i] +
                      " in \"Event reason\".");
        EXPECT_EQ(text->GetValue(), "event 2");
        CloseEditor();
        EXPECT_EQ(Project().Events[2].Title, "event 2");
    }
    EXPECT_FALSE(Modified());

    SetClipboardText(wxString(" \x7f"));
    wxTextCtrl* text = OpenReason(2);
    ASSERT_TRUE(text);
    m_mouse.Char(WXK_END);
    m_mouse.Char('v', wxMOD_CONTROL);
    ASSERT_TRUE(testsupport::WaitFor([&] { return text->GetValue() == wxString("event 2 \x7f"); }))
        << text->GetValue();
    CloseEditor();
    EXPECT_EQ(Project().Events[2].Title, wxString("event 2 \x7f"));
    ExpectSavedAndReopened();
}

// Text brought into an open reason by a middle click (the text another
// program has selected) or dropped there from another window, before any key
// or click in it: held as a paste, said, and nothing marked changed.
TEST_F(EventsReasonFieldClipboardInputTest, AMiddleClickOrADropIntoAReasonIsHeldAsAPaste)
{
    const size_t room = ProjectLimits::kMaxReasonLength - wxString("event 2").length();
    const struct
    {
        bool drop;
        wxString text;
        wxString why;
    } cases[] = {
        {false, kUncarried[0], "a project file cannot carry the character U+001B in \"Event reason\"."},
        {true, kUncarried[0], "a project file cannot carry the character U+001B in \"Event reason\"."},
        {true, wxString('d', room + 1),
         "\"Event reason\" takes at most 1000 characters, and the change would make it 1001 characters long."},
        {false, wxString('m', room + 1),
         "\"Event reason\" takes at most 1000 characters, and the change would make it 1001 characters long."},
        {true, wxString('d', room), ""},
        {false, " spring", ""},
    };
    bool changed = false;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(wxString::Format("%s of %zu characters", c.drop ? "drop" : "middle click", c.text.length()));
        const int row = c.why.empty() ? (c.drop ? 3 : 1) : 2;
        const wxString old = m_grid->GetCellValue(row, COL_REASON);
        wxTextCtrl* text = OpenReason(row);
        ASSERT_TRUE(text);
        {
            // Another window's text, or another program's selection taken
            // once the editor has selected its own text.
            std::unique_ptr<TextDragSource> source;
            std::unique_ptr<ClipboardOwnerProcess> selection;
            MessageBoxKeys answer(WXK_RETURN, wxMOD_NONE);
            if (c.drop)
            {
                // Beside the reason's text, none of it selected.
                text->SetInsertionPointEnd();
                source = std::make_unique<TextDragSource>(c.text);
                ASSERT_TRUE(source->DropOnto(text));
                EXPECT_TRUE(source->Dropped());
                EXPECT_EQ(source->ToldTaken(), c.why.empty()) << "the other window was told otherwise";
                EXPECT_FALSE(source->AskedToDelete());
            }
            else
            {
                selection = std::make_unique<ClipboardOwnerProcess>(CLIPBOARD_OWNER, c.text.utf8_str(), "PRIMARY");
                ASSERT_TRUE(selection->Owns());
                MiddleClickOnto(text);
            }
            ExpectBroughtIn(text, old, c.text, c.why, answer);
        }
        const wxString shown = text->GetValue();
        CloseEditor();
        EXPECT_EQ(m_grid->GetCellValue(row, COL_REASON), shown);
        EXPECT_EQ(Project().Events[row].Title, shown);
        changed = changed || c.why.empty();
        EXPECT_EQ(Modified(), changed);
    }
    ExpectSavedAndReopened();
}

// Text moved (Shift held) from another window into an open reason: one the
// reason refuses stays in that window, one it takes leaves it.
TEST_F(EventsReasonFieldClipboardInputTest, AMoveIntoAReasonTakesFromTheOtherWindowOnlyWhatTheReasonTakes)
{
    const size_t room = ProjectLimits::kMaxReasonLength - wxString("event 2").length();
    const struct
    {
        wxString text;
        wxString why;
    } cases[] = {
        {wxString('d', room + 1),
         "\"Event reason\" takes at most 1000 characters, and the change would make it 1001 characters long."},
        {kUncarried[0], "a project file cannot carry the character U+001B in \"Event reason\"."},
        {wxString('d', room), ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(wxString::Format("%zu characters", c.text.length()));
        const wxString old = m_grid->GetCellValue(2, COL_REASON);
        wxTextCtrl* text = OpenReason(2);
        ASSERT_TRUE(text);
        text->SetInsertionPointEnd();
        TextDragSource source(c.text);
        {
            MessageBoxKeys answer(WXK_RETURN, wxMOD_NONE);
            ASSERT_TRUE(source.DropOnto(text, true));
            ExpectBroughtIn(text, old, c.text, c.why, answer);
        }
        // A refused drop is answered as failed, not as taken without a delete.
        EXPECT_TRUE(source.Dropped());
        EXPECT_EQ(source.ToldTaken(), c.why.empty());
        EXPECT_EQ(source.AskedToDelete(), c.why.empty());
        EXPECT_TRUE(testsupport::WaitFor([&] { return source.Text() == (c.why.empty() ? "" : c.text); }))
            << "the other window holds \"" << source.Text() << "\"";
        const wxString shown = text->GetValue();
        CloseEditor();
        EXPECT_EQ(Project().Events[2].Title, shown);
        EXPECT_EQ(Modified(), c.why.empty());
    }
    ExpectSavedAndReopened();
}

// A text from another program dropped across a full reason that holds a
// selection, copied and moved: what the reason holds is what was judged,
// wherever the pointer lets go, and the other program is told so.
class EventsReasonDropSweepClipboardInputTest : public EventsReasonFieldClipboardInputTest,
                                               public ::testing::WithParamInterface<bool>
{
};

TEST_P(EventsReasonDropSweepClipboardInputTest, WhatTheReasonHoldsIsWhatWasJudged)
{
    FieldDropSweep sweep;
    sweep.value = FieldDropSweep::Digits(ProjectLimits::kMaxReasonLength);
    Project().Events[1].Title = sweep.value;
    Reload();
    testsupport::PumpEvents();
    sweep.field = [this] { return m_grid->IsCellEditControlShown() ? Editor(1) : OpenReason(1); };
    sweep.selFrom = 5;
    sweep.selTo = 10;
    sweep.dropped = "abcde";
    sweep.refusal = "The text was not changed: \"Event reason\" takes at most 1000 characters, and the change would "
                    "make it 1005 characters long.";
    sweep.Run(GetParam());
    CloseEditor();
    EXPECT_EQ(Project().Events[1].Title, m_grid->GetCellValue(1, COL_REASON));
    ExpectSavedAndReopened();
}

INSTANTIATE_TEST_SUITE_P(Reason, EventsReasonDropSweepClipboardInputTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Moved" : "Copied");
                         });

// The text the grid gives the next reason it opens is the file's, in the
// editor's form, even after the user typed into another reason.
TEST_F(EventsReasonFieldClipboardInputTest, AReasonOpenedAfterAnotherWasTypedIntoShowsTheFilesReason)
{
    const wxString reason = GiveRowOneALongReason();
    wxTextCtrl* text = OpenReason(0);
    ASSERT_TRUE(text);
    m_mouse.Char(WXK_END);
    m_mouse.Text(" A");
    ASSERT_TRUE(testsupport::WaitFor([&] { return text->GetValue() == "event 0 A"; })) << text->GetValue();
    CloseEditor();
    text = OpenReason(1);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetValue(), reason.Left(ProjectLimits::kMaxReasonLength - 1) + kEllipsis);
    CloseEditor();
    EXPECT_EQ(m_grid->GetCellValue(1, COL_REASON), reason);
    EXPECT_EQ(Project().Events[1].Title, reason);
    EXPECT_EQ(Project().Events[0].Title, "event 0 A");
}

// Escape gives back a reason from the file longer than the page takes, after
// a key shortened it: the grid puts the reason back into its editor.
TEST_F(EventsReasonFieldClipboardInputTest, EscapeGivesBackALongReasonAKeyShortened)
{
    const wxString reason = GiveRowOneALongReason();
    wxTextCtrl* text = OpenReason(1);
    ASSERT_TRUE(text);
    m_mouse.Char(WXK_END);
    m_mouse.Char(WXK_BACK);
    ASSERT_TRUE(testsupport::WaitFor(
        [&] { return text->GetValue() == reason.Left(ProjectLimits::kMaxReasonLength - 1); }));
    m_mouse.Char(WXK_ESCAPE);
    ASSERT_TRUE(testsupport::WaitFor([&] { return !m_grid->IsCellEditControlShown(); }));
    testsupport::PumpEvents();
    EXPECT_EQ(m_grid->GetCellValue(1, COL_REASON), reason);
    EXPECT_EQ(Project().Events[1].Title, reason);
    EXPECT_FALSE(Modified());
}

// Edit › Paste of event rows refused for their reason:
// one such row is offered and refused with the reason, as two are; rows the
// project takes go in beside it, and the project saved then opens again.
class EventsRowsClipboardInputTest : public EventsPageInputTest
{
protected:
    static wxString Row(const wxString& every, const wxString& reason)
    {
        return Us(1, wxDateTime::Jan, 2033) + "\t \t" + Us(31, wxDateTime::Dec, 2033) + "\t \tevery Month\t" + every +
               "\t5.0\t" + reason;
    }

    // The rows on the clipboard; Edit › Paste once the menu offers it (the
    // menu item has no key: Ctrl+V is Insert Values).
    wxString PasteRows(const wxString& rows)
    {
        SetClipboardText(rows);
        EXPECT_TRUE(testsupport::WaitFor([&] {
            m_frame->GetMenuBar()->UpdateMenus();
            return !m_page->m_clipboardText.Waiting() && m_frame->GetMenuBar()->FindItem(wxID_PASTE)->IsEnabled();
        })) << "Paste is not offered";
        MessageBoxKeys answer(WXK_RETURN, wxMOD_NONE);
        wxCommandEvent paste(wxEVT_MENU, wxID_PASTE);
        m_frame->ProcessWindowEvent(paste);
        EXPECT_TRUE(testsupport::WaitFor([&] { return answer.Answered(); })) << "no word said";
        return answer.Message();
    }
};

TEST_F(EventsRowsClipboardInputTest, ARowRefusedForItsReasonIsOfferedAndSaysWhyAloneOrWithOthers)
{
    const struct
    {
        wxString reason;
        wxString why;
    } cases[] = {
        {wxString('x', ProjectLimits::kMaxReasonLength + 1), "a reason longer than 1000 characters."},
        {kUncarried[0], "a reason with a character that a project file cannot carry: U+001B."},
        {kUncarried[1], "a reason with a character that a project file cannot carry: U+0001."},
        {kUncarried[2], "a reason with a character that a project file cannot carry: U+000C."},
    };
    const wxString taken[] = {"June", "July", "August", "September"};
    size_t events = Project().Events.GetCount();
    for (size_t i = 0; i < WXSIZEOF(cases); ++i)
    {
        const auto& c = cases[i];
        SCOPED_TRACE(c.why);
        EXPECT_EQ(PasteRows(Row("May", c.reason)), "1 pasted line was not inserted:\n- 1 line has " + c.why);
        EXPECT_EQ(Project().Events.GetCount(), events) << "alone";
        EXPECT_EQ(PasteRows(Row("May", c.reason) + "\n" + Row(taken[i], wxString::Format("fair %zu", events))),
                  "1 pasted line was not inserted:\n- 1 line has " + c.why);
        ASSERT_EQ(Project().Events.GetCount(), ++events) << "with a row the project takes";
        EXPECT_EQ(Project().Events.Last().Title, wxString::Format("fair %zu", events - 1));
        Reload();
        testsupport::PumpEvents();
    }
    const wxString path = m_app.Home() + "/rows.vdr";
    ASSERT_TRUE(Project().Save(path));
    CProject reopened;
    ASSERT_TRUE(reopened.Load(path)) << "the saved project does not open";
    EXPECT_EQ(reopened.Events.GetCount(), events);
}
}
