// Every one-line entry of the program pasted into through the real X
// clipboard and the selection a middle click pastes, with the widest texts:
// tens of thousands of tabs, of letters changing writing direction, and
// plain letters at each entry's bound and one past it. A text the entry
// refuses is refused at once, before the toolkit lays it out, with the
// entry's message; the entry, its edited mark and the project keep what they
// had. A text within the bound is taken whole. The cases share one program
// window and each text is built once, so the binary runs as one test.
#include "AppTestSupport.h"

#include "BasePanel.h"
#include "ClipboardOwnerProcess.h"
#include "DateEntryWatch.h"
#include "EventPanel.h"
#include "GetDateDlg.h"
#include "InsertValuesPanel.h"
#include "MessageBoxKeys.h"
#include "NewProjectPanel.h"
#include "NewProjectPanel1.h"
#include "PastedRows.h"
#include "Project.h"
#include "ProjectLimits.h"
#include "TestSupport.h"
#include "TextDragSource.h"
#include "vandelorFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <dlfcn.h>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include <wx/calctrl.h>
#include <wx/datectrl.h>
#include <wx/grid.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

namespace
{
// A refusal laid out before it is said takes 24 to 82 seconds; said at once,
// well under a second, also on a loaded machine under the sanitizers.
const int kHangGuardMs = 5000;
const int kValueCol = 1;

// The most characters the toolkit's entry behind a field takes in at once
// while this lives: a text it took in, it has laid out.
class EntryInsertions
{
public:
    explicit EntryInsertions(wxTextCtrl* field)
    {
        const auto buffer = Find<void* (*)(void*)>("gtk_entry_get_buffer");
        const auto connect = Find<unsigned long (*)(void*, const char*, Inserted, void*, void*, int)>(
            "g_signal_connect_data");
        m_buffer = buffer && connect ? buffer(field->GetHandle()) : nullptr;
        if (m_buffer)
            m_id = connect(m_buffer, "inserted-text", &OnInserted, this, nullptr, 0);
    }
    ~EntryInsertions()
    {
        if (m_id)
            Find<void (*)(void*, unsigned long)>("g_signal_handler_disconnect")(m_buffer, m_id);
    }
    EntryInsertions(const EntryInsertions&) = delete;
    EntryInsertions& operator=(const EntryInsertions&) = delete;

    bool Watching() const { return m_id != 0; }
    size_t Most() const { return m_most; }

private:
    using Inserted = void (*)(void* buffer, unsigned position, const char* text, unsigned characters, void* self);

    template <class Function>
    static Function Find(const char* name)
    {
        return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
    }

    static void OnInserted(void*, unsigned, const char*, unsigned characters, void* self)
    {
        auto* watch = static_cast<EntryInsertions*>(self);
        watch->m_most = std::max<size_t>(watch->m_most, characters);
    }

    void* m_buffer = nullptr;
    unsigned long m_id = 0;
    size_t m_most = 0;
};

// The one program window the cases share.
struct Program
{
    std::unique_ptr<ScopedVandelorApp> app;
    vandelorFrame* frame = nullptr;
    std::unique_ptr<CGetDateDlg> dateDialog;
    // The other program texts are dragged from, offering one text after another.
    std::unique_ptr<TextDragSource> dragSource;

    CProject& Project() const { return *frame->m_project; }
    CNewProjectPanel1* ProjectTab() const { return frame->m_basePanel->m_projectPanel->m_projectTab; }

    void Start()
    {
        app = std::make_unique<ScopedVandelorApp>();
        app->WriteSettings("[settings]\nLanguage=57\n[Update]\nRecent1=" + app->Home() + "/none.vdr\n");
        frame = app->Start();
        ASSERT_NE(frame, nullptr);
        frame->SetSize(wxRect(40, 40, 1100, 800));
        CProject& project = Project();
        project.Title = "Garden centre sales";
        project.Unit = "kEUR";
        project.Steps = STEP_MONTHLY;
        project.StartDate = wxDateTime(1, wxDateTime::Jan, 2024);
        wxDateTime date = project.StartDate;
        for (int month = 0; month < 12; ++month)
        {
            project.AddLine(date.FormatISODate(), 40 + month);
            date = project.DateAfterStep(date);
        }
        CEventLines sale;
        sale.Title = "December sale";
        sale.Start = wxDateTime(1, wxDateTime::Jan, 2024);
        sale.End = wxDateTime(31, wxDateTime::Dec, 2030);
        sale.What = EVERY_MONTH;
        sale.When = 11;
        sale.TrendBase = 20.0;
        project.Events.Add(sale);
        project.MarkTrendRange();
        project.Calculate();
        frame->m_basePanel->ReloadPages();
        frame->Show();
        frame->Raise();
        ASSERT_TRUE(testsupport::WaitFor([this] { return frame->IsShownOnScreen(); }));
        frame->SetModified(false);
    }

    void End()
    {
        dragSource.reset();
        dateDialog.reset();
        frame = nullptr;
        app.reset();
    }

    TextDragSource& Offering(const wxString& text)
    {
        if (!dragSource)
            dragSource = std::make_unique<TextDragSource>(text);
        else
            EXPECT_TRUE(dragSource->Offer(text)) << "the other program did not show its text";
        return *dragSource;
    }

    static wxTextCtrl* Focused(wxTextCtrl* field)
    {
        if (!field)
            return nullptr;
        field->SetFocus();
        // The date picker takes the focus of its text field as its own.
        EXPECT_TRUE(testsupport::WaitFor([field] {
            wxWindow* focus = wxWindow::FindFocus();
            return focus == field || (wxDynamicCast(focus, wxDatePickerCtrl) && focus->IsDescendant(field));
        }));
        return field;
    }

    wxTextCtrl* ProjectPageField(wxTextCtrl* (*of)(CNewProjectPanel1*))
    {
        frame->m_basePanel->SelectPage("CNewProjectPanel");
        testsupport::PumpEvents();
        return Focused(of(ProjectTab()));
    }

    // The Project page stores what its fields show when the user leaves it.
    void LeaveProjectPage()
    {
        frame->m_basePanel->SelectPage("CResultPanel");
        testsupport::PumpEvents();
    }

    // A grid cell's editor opened with F2, its own text selected.
    static wxTextCtrl* OpenCell(wxGrid* grid, int row, int col)
    {
        grid->SetFocus();
        grid->GoToCell(row, col);
        testsupport::PumpEvents();
        wxUIActionSimulator().Char(WXK_F2);
        EXPECT_TRUE(testsupport::WaitFor([grid] { return grid->IsCellEditControlShown(); }));
        wxGridCellEditor* editor = grid->GetCellEditor(row, col);
        auto* text = wxDynamicCast(editor->GetControl(), wxTextCtrl);
        editor->DecRef();
        return text;
    }

    // Escape leaves the cell as it was.
    static void CancelCell(wxGrid* grid)
    {
        if (grid->IsCellEditControlShown())
        {
            grid->GetGridWindow()->SetFocus();
            wxUIActionSimulator().Char(WXK_ESCAPE);
        }
        EXPECT_TRUE(testsupport::WaitFor([grid] { return !grid->IsCellEditControlShown(); }));
    }

    wxGrid* EventsGrid()
    {
        frame->ShowEventsPage();
        return frame->m_basePanel->m_eventPanel->m_eventsGrid;
    }

    wxGrid* ValuesGrid()
    {
        frame->ShowValuesPage();
        return frame->m_basePanel->m_valuesPanel->m_valuesGrid;
    }

    wxTextCtrl* DateDialogField()
    {
        if (!dateDialog)
        {
            dateDialog = std::make_unique<CGetDateDlg>(frame, wxDateTime(1, wxDateTime::Jan, 2031));
            dateDialog->Show();
            EXPECT_TRUE(testsupport::WaitFor([this] { return dateDialog->IsShownOnScreen(); }));
        }
        dateDialog->Raise();
        return Focused(CDateEntryWatch::TextOf(dateDialog->m_datePicker));
    }
};

Program& TheProgram()
{
    static Program program;
    return program;
}

// An entry: how the user reaches it, its name in messages and its bound,
// how it is left without a change, and what the project holds of it.
struct Entry
{
    const char* name;
    const char* label;
    int bound;
    wxTextCtrl* (*open)(Program& p);
    void (*close)(Program& p);
    wxString (*stored)(Program& p);
};

const Entry kEntries[] = {
    {"Title", "Title of Project", ProjectLimits::kTitleFieldLength,
     [](Program& p) { return p.ProjectPageField([](CNewProjectPanel1* tab) { return tab->m_titleText; }); },
     [](Program& p) { p.LeaveProjectPage(); }, [](Program& p) { return p.Project().Title; }},
    {"Unit", "Unit", ProjectLimits::kUnitFieldLength,
     [](Program& p) { return p.ProjectPageField([](CNewProjectPanel1* tab) { return tab->m_unitText; }); },
     [](Program& p) { p.LeaveProjectPage(); }, [](Program& p) { return p.Project().Unit; }},
    {"StartDate", "Start", ProjectLimits::kValueFieldLength,
     [](Program& p) {
         return p.ProjectPageField(
             [](CNewProjectPanel1* tab) { return CDateEntryWatch::TextOf(tab->m_startDatePicker); });
     },
     [](Program& p) { p.LeaveProjectPage(); }, [](Program& p) { return p.Project().StartDate.FormatISODate(); }},
    {"Reason", "Event reason", ProjectLimits::kMaxReasonLength,
     [](Program& p) { return Program::OpenCell(p.EventsGrid(), 0, COL_REASON); },
     [](Program& p) { Program::CancelCell(p.EventsGrid()); }, [](Program& p) { return p.Project().Events[0].Title; }},
    {"Percent", "+/- %", ProjectLimits::kValueFieldLength,
     [](Program& p) { return Program::OpenCell(p.EventsGrid(), 0, COL_PERCENT); },
     [](Program& p) { Program::CancelCell(p.EventsGrid()); },
     [](Program& p) { return wxString::FromCDouble(p.Project().Events[0].TrendBase); }},
    {"Value", "Value", ProjectLimits::kValueFieldLength,
     [](Program& p) { return Program::OpenCell(p.ValuesGrid(), 0, kValueCol); },
     [](Program& p) { Program::CancelCell(p.ValuesGrid()); },
     [](Program& p) { return wxString::FromCDouble(p.Project().Values[0].Value); }},
    {"SelectedDate", "Selected Date", ProjectLimits::kValueFieldLength,
     [](Program& p) { return p.DateDialogField(); }, [](Program&) {},
     [](Program& p) { return p.dateDialog->m_calendar->GetDate().FormatISODate(); }},
};

enum Route
{
    CTRL_V,
    SHIFT_INSERT,
    // The entry's own menu, opened from the keyboard (Shift+F10): its Paste.
    CONTEXT_MENU,
    MIDDLE_CLICK,
    // Dragged from another program's window and dropped in the middle of the entry.
    DROP
};

// The menu the toolkit's entry behind a field opens of its own.
class EntryMenu
{
public:
    explicit EntryMenu(wxTextCtrl* field)
    {
        using Populate = void (*)(void* entry, void* popup, void* self);
        const auto connect = reinterpret_cast<unsigned long (*)(void*, const char*, Populate, void*, void*, int)>(
            dlsym(RTLD_DEFAULT, "g_signal_connect_data"));
        m_entry = field->GetHandle();
        m_id = connect(m_entry, "populate-popup", [](void*, void* popup, void* self) {
            static_cast<EntryMenu*>(self)->m_popup = popup;
        }, this, nullptr, 0);
    }
    ~EntryMenu()
    {
        reinterpret_cast<void (*)(void*, unsigned long)>(dlsym(RTLD_DEFAULT, "g_signal_handler_disconnect"))(m_entry,
                                                                                                            m_id);
    }
    bool IsOpen() const
    {
        static const auto mapped = reinterpret_cast<int (*)(void*)>(dlsym(RTLD_DEFAULT, "gtk_widget_get_mapped"));
        return m_popup && mapped(m_popup);
    }
    void* m_popup = nullptr;

private:
    void* m_entry;
    unsigned long m_id;
};

enum TextKind
{
    TABS_79936,
    HEBREW_LATIN_30000,
    W_255,
    // Plain letters that make the entry's text as long as its bound, and one more.
    W_BOUND,
    W_BOUND_PLUS_ONE
};

// The widest texts, built once for all the cases that paste them.
const wxString& Widest(TextKind kind)
{
    static const wxString tabs('\t', 79936);
    static const wxString hebrewLatin = testsupport::Repeated(wxString(wxUniChar(0x05D0)) + "a", 15000);
    static const wxString w255('W', 255);
    return kind == TABS_79936 ? tabs : kind == HEBREW_LATIN_30000 ? hebrewLatin : w255;
}

// A key pastes over the entry's own text, selected; a middle click adds to
// it where the pointer is, the selection having gone to another program.
wxString PastedText(TextKind kind, Route route, int bound, const wxString& old)
{
    const size_t room = route == MIDDLE_CLICK || route == DROP ? bound - old.length() : bound;
    if (kind == W_BOUND)
        return wxString('W', room);
    if (kind == W_BOUND_PLUS_ONE)
        return wxString('W', room + 1);
    return Widest(kind);
}

using Case = std::tuple<Entry, Route, TextKind>;

class FieldPasteClipboardInputTest : public ::testing::TestWithParam<Case>
{
protected:
    static void SetUpTestSuite() { TheProgram().Start(); }
    static void TearDownTestSuite() { TheProgram().End(); }
};

TEST_P(FieldPasteClipboardInputTest, ARefusedTextIsSaidAtOnceAndOneWithinTheBoundIsTakenWhole)
{
    const Entry& entry = std::get<0>(GetParam());
    const Route route = std::get<1>(GetParam());
    Program& program = TheProgram();
    ASSERT_NE(program.frame, nullptr);
    wxTextCtrl* field = entry.open(program);
    ASSERT_NE(field, nullptr);
    const wxString old = field->GetValue();
    const bool edited = field->IsModified();
    const bool modified = program.frame->m_modified;
    const wxString stored = entry.stored(program);
    const wxString text = PastedText(std::get<2>(GetParam()), route, entry.bound, old);
    const bool adds = route == MIDDLE_CLICK || route == DROP;
    const size_t after = (adds ? old.length() : 0) + text.length();
    const bool refused = after > static_cast<size_t>(entry.bound);

    std::unique_ptr<ClipboardOwnerProcess> owner;
    EntryInsertions insertions(field);
    ASSERT_TRUE(insertions.Watching());
    {
        MessageBoxKeys answer(WXK_RETURN, wxMOD_NONE);
        if (route == DROP)
        {
            // Beside the entry's text, none of it selected.
            field->SetInsertionPointEnd();
            TextDragSource& source = program.Offering(text);
            ASSERT_TRUE(source.DropOnto(field));
            EXPECT_EQ(source.ToldTaken(), !refused) << "the other window was told otherwise";
        }
        else if (route == MIDDLE_CLICK)
        {
            // Another program's selection: the entry's own goes.
            owner = std::make_unique<ClipboardOwnerProcess>(CLIPBOARD_OWNER, text.utf8_str(), "PRIMARY");
            ASSERT_TRUE(owner->Owns());
            ASSERT_TRUE(testsupport::WaitFor([field] { return !field->HasSelection(); }));
            MiddleClickOnto(field);
        }
        else
        {
            field->SelectAll();
            owner = std::make_unique<ClipboardOwnerProcess>(CLIPBOARD_OWNER, text.utf8_str());
            ASSERT_TRUE(owner->Owns());
            wxUIActionSimulator sim;
            if (route == CONTEXT_MENU)
            {
                EntryMenu menu(field);
                sim.Char(WXK_F10, wxMOD_SHIFT);
                ASSERT_TRUE(testsupport::WaitFor([&] { return menu.IsOpen(); })) << "no menu " << menu.m_popup;
                // Paste's mnemonic.
                sim.Char('p');
            }
            else if (route == CTRL_V)
                sim.Char('v', wxMOD_CONTROL);
            else
                sim.Char(WXK_INSERT, wxMOD_SHIFT);
        }
        if (refused)
        {
            ASSERT_TRUE(testsupport::WaitFor([&] { return answer.Answered(); }, kHangGuardMs)) << "nothing said in time";
            EXPECT_EQ(answer.Message(),
                      wxString::Format("The text was not changed: \"%s\" takes at most %d characters, and the "
                                       "change would make it %zu characters long.",
                                       entry.label, entry.bound, after));
            EXPECT_EQ(field->GetValue(), old);
            // Its own text may come back; nothing longer went in.
            EXPECT_LE(insertions.Most(), old.length()) << "the entry took the text in";
            EXPECT_EQ(field->IsModified(), edited) << "a refused paste counts as an edit";
            EXPECT_EQ(program.frame->m_modified, modified);
            if (!adds)
            {
                long from = 0;
                long to = 0;
                field->GetSelection(&from, &to);
                EXPECT_EQ(from, 0);
                EXPECT_EQ(to, static_cast<long>(old.length())) << "the selection was not given back";
            }
        }
        else
        {
            ASSERT_TRUE(testsupport::WaitFor([&] { return field->GetValue() != old; }, kHangGuardMs))
                << "nothing taken in time";
            EXPECT_EQ(field->GetValue().length(), after);
            EXPECT_TRUE(field->GetValue().Contains(text));
            // Left as it was, so that the next case finds the entry unchanged;
            // with a change event, from which a date picker reads its date.
            field->SetValue(old);
            field->SetModified(edited);
        }
    }
    entry.close(program);
    EXPECT_EQ(entry.stored(program), stored);
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    static const char* const routes[] = {"CtrlV", "ShiftInsert", "ContextMenu", "MiddleClick", "Drop"};
    static const char* const texts[] = {"Tabs79936", "HebrewLatin30000", "W255", "WBound", "WBoundPlusOne"};
    return std::string(std::get<0>(info.param).name) + "_" + routes[std::get<1>(info.param)] + "_"
         + texts[std::get<2>(info.param)];
}

const auto kTexts = ::testing::Values(TABS_79936, HEBREW_LATIN_30000, W_255, W_BOUND, W_BOUND_PLUS_ONE);

INSTANTIATE_TEST_SUITE_P(Entries, FieldPasteClipboardInputTest,
                         ::testing::Combine(::testing::ValuesIn(kEntries), ::testing::Values(CTRL_V, MIDDLE_CLICK, DROP),
                                            kTexts),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(OtherRoutes, FieldPasteClipboardInputTest,
                         ::testing::Combine(::testing::Values(kEntries[0]), ::testing::Values(SHIFT_INSERT, CONTEXT_MENU),
                                            kTexts),
                         CaseName);
}
