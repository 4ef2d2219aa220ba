// The Values page under the real pointer and keyboard: a click on a row label
// selects the row, Delete asks and removes it, typing into the entry row adds
// a value. Runs alone (InputTest).
#include "ValuesPageFixture.h"

#include "GridEditMenu.h"
#include "InsertValuesPanel.h"
#include "Project.h"
#include "TestSupport.h"
#include "vandelorFrame.h"

#include <wx/grid.h>
#include <wx/uiaction.h>

namespace
{
// Adds real input to the Values page fixture: the OS input simulator moves the pointer and presses
// keys at screen positions. Those events arrive later, through the event loop, so each step waits
// for its effect before going on.
class ValuesPageInputTest : public ValuesPageTest
{
protected:
    void SetUp() override
    {
        ValuesPageTest::SetUp();
        // The simulated pointer hits whatever window lies at the screen point, so the frame is
        // raised and the test waits until the grid is really on screen before any position is
        // computed.
        m_frame->Raise();
        testsupport::WaitFor([this] { return m_grid->IsShownOnScreen(); });
    }

    // Gets the screen point in the middle of a row's label. The row's top and height come from the
    // cell in column 0. CalcScrolledPosition turns that unscrolled top into the visible one. The x
    // is half the label width, taken in the label window's own coordinates. For example, row 1
    // with 22-pixel rows and no scrolling gives the point (labelWidth/2, 33) in the label window.
    wxPoint RowLabelCentre(int row) const
    {
        wxWindow* labels = m_grid->GetGridRowLabelWindow();
        const wxRect cell = m_grid->CellToRect(row, 0);
        int x = 0, y = 0;
        m_grid->CalcScrolledPosition(0, cell.y, &x, &y);
        return labels->ClientToScreen(wxPoint(m_grid->GetRowLabelSize() / 2, y + cell.height / 2));
    }

    // The same as RowLabelCentre, but for the middle of a cell: both corners go through the scroll
    // offset, and the point is taken in the grid window.
    wxPoint CellCentre(int row, int col) const
    {
        const wxRect cell = m_grid->CellToRect(row, col);
        int x = 0, y = 0;
        m_grid->CalcScrolledPosition(cell.x, cell.y, &x, &y);
        return m_grid->GetGridWindow()->ClientToScreen(wxPoint(x + cell.width / 2, y + cell.height / 2));
    }

    // Feeds the system's input queue, so events reach the program only when it pumps its loop.
    wxUIActionSimulator m_sim;
};

// With three monthly values, a click on the label of row 1 selects it. Delete asks, and OK removes
// value 2. The remaining dates are counted again from the start, so value 3 moves to February.
TEST_F(ValuesPageInputTest, LabelClickAndDeleteKeyRemoveTheRow)
{
    Fill(STEP_MONTHLY, wxDateTime(1, wxDateTime::Jan, 2031), {1, 2, 3});
    m_sim.MouseMove(RowLabelCentre(1));
    m_sim.MouseClick();
    // Both the grid's selection and the page's own flag must be set before Delete is sent.
    // Otherwise the key would reach a page that believes nothing is selected.
    ASSERT_TRUE(testsupport::WaitFor([this] { return m_grid->IsInSelection(1, 0) && m_page->m_hasSelection; }));
    // The question must be shown inside the block. The wait keeps pumping events until the project
    // has lost a value, so the delayed key press and its message box both happen there.
    wxTEST_DIALOG(
        {
            m_sim.Char(WXK_DELETE);
            testsupport::WaitFor([this] { return m_project->Values.GetCount() == 2; });
        },
        ExpectMessage(wxID_OK));
    EXPECT_EQ(ProjectValues(), (std::vector<double>{1, 3}));
    EXPECT_EQ(ProjectDates(), (std::vector<wxString>{"2031-01-01", "2031-02-01"}));
}

// Row 1 is the entry row below the single daily value. After the click, the typed text and Return
// store 42.5. The cell shows it with two decimals, and a new entry row appears dated the next day,
// January 3 (dates are month first).
TEST_F(ValuesPageInputTest, TypingIntoTheEntryRowAddsAValue)
{
    Fill(STEP_DAILY, wxDateTime(1, wxDateTime::Jan, 2031), {1});
    m_sim.MouseMove(CellCentre(1, 1));
    m_sim.MouseClick();
    // The text is only typed once the cursor is on the entry row, so the keys reach that cell's
    // editor.
    ASSERT_TRUE(testsupport::WaitFor([this] { return m_grid->GetGridCursorRow() == 1; }));
    m_sim.Text("42.5");
    m_sim.Char(WXK_RETURN);
    ASSERT_TRUE(testsupport::WaitFor([this] { return m_project->Values.GetCount() == 2; }));
    EXPECT_EQ(ProjectValues(), (std::vector<double>{1, 42.5}));
    EXPECT_EQ(m_grid->GetCellValue(1, 1), "42.50");
    EXPECT_EQ(m_grid->GetCellValue(2, 0), "01/03/2031");
}
}

namespace
{
// One keyed case: the stored language number, the keys typed, whether the page must accept them,
// and the value expected when it does.
struct KeyedNumber
{
    const char* language;
    const char* keys;
    bool accepted;
    double value;
};

// Lets gtest print a case by language and keys in test names and failures, instead of as raw
// bytes.
void PrintTo(const KeyedNumber& c, std::ostream* out)
{
    *out << "language " << c.language << ", keys \"" << c.keys << "\"";
}

// Real keys typed into the entry row: only the run's own number form is stored.
class ValuesPageNumberInputTest : public ValuesPageInputTest, public ::testing::WithParamInterface<KeyedNumber>
{
protected:
    // The program starts in the case's language, so its number form decides what the page accepts.
    wxString Language() const override { return GetParam().language; }
    void SetUp() override
    {
        ValuesPageInputTest::SetUp();
        ASSERT_TRUE(testsupport::LocaleAsTheRunAsks());
    }
};

TEST_P(ValuesPageNumberInputTest, TypedNumberIsStoredOrRefused)
{
    const KeyedNumber& c = GetParam();
    Fill(STEP_DAILY, wxDateTime(1, wxDateTime::Jan, 2031), {1});
    m_sim.MouseMove(CellCentre(1, 1));
    m_sim.MouseClick();
    ASSERT_TRUE(testsupport::WaitFor([this] { return m_grid->GetGridCursorRow() == 1; }));
    if (c.accepted)
    {
        m_sim.Text(c.keys);
        m_sim.Char(WXK_RETURN);
        ASSERT_TRUE(testsupport::WaitFor([this] { return m_project->Values.GetCount() == 2; }));
        EXPECT_DOUBLE_EQ(m_project->Values[1].Value, c.value);
        // An accepted case ends here; everything below checks a refusal.
        return;
    }
    auto seen = std::make_shared<ExpectMessage::Seen>();
    wxTEST_DIALOG(
        {
            m_sim.Text(c.keys);
            m_sim.Char(WXK_RETURN);
            testsupport::WaitFor([&] { return !seen->message.empty(); });
        },
        ExpectMessage(wxID_OK, seen));
    EXPECT_TRUE(seen->message.Contains(c.keys)) << seen->message;
    EXPECT_EQ(ProjectValues(), std::vector<double>{1});
    EXPECT_EQ(m_grid->GetCellValue(1, 1), "");
}

// In "57", a comma grouping such as "1,234" is refused and a point decimal is stored. In "88",
// "1.250" is refused and the comma decimal "1,5" is stored as 1.5. The names run English0,
// English1, German2, German3.
INSTANTIATE_TEST_SUITE_P(Keys, ValuesPageNumberInputTest,
                         ::testing::Values(KeyedNumber{"57", "1,234", false, 0}, KeyedNumber{"57", "1234.5", true, 1234.5},
                                           KeyedNumber{"88", "1.250", false, 0}, KeyedNumber{"88", "1,5", true, 1.5}),
                         [](const auto& info) {
                             return (info.param.language == std::string("88") ? "German" : "English") +
                                    std::to_string(info.index);
                         });
}

namespace
{
// A column copied from another program, pasted with Ctrl+V into a value
// being edited: the refusal quotes the text briefly, its line breaks shown.
class ValuesClipboardInputTest : public ValuesPageInputTest
{
};

TEST_F(ValuesClipboardInputTest, AColumnPastedIntoAValueIsQuotedShortOnOneLine)
{
    Fill(STEP_DAILY, wxDateTime(1, wxDateTime::Jan, 2031), {1});
    // As long as the value's field takes: 96 of its 100 characters.
    wxString column;
    // The numbers run from 1300 to 1300 + 62 × 15 = 2230. Each line is four digits plus CR LF.
    for (int i = 0; i < 16; ++i)
        column += wxString::Format("%d\r\n", 1300 + 62 * i);
    ASSERT_TRUE(GridEditMenu::PutClipboardText(column));
    m_grid->SetFocus();
    m_grid->GoToCell(0, 1);
    // The cursor move is carried out before F2, so the editor opens on cell (0, 1).
    testsupport::PumpEvents();
    m_sim.Char(WXK_F2);
    ASSERT_TRUE(testsupport::WaitFor([&] { return m_grid->IsCellEditControlShown(); }));
    // Ctrl+A selects the "1.00" already in the editor, so the paste replaces it instead of adding
    // to it.
    m_sim.Char('a', wxMOD_CONTROL);
    m_sim.Char('v', wxMOD_CONTROL);
    // GetCellEditor hands out a counted reference, which DecRef gives back. The text control
    // itself stays with the grid.
    wxGridCellEditor* editor = m_grid->GetCellEditor(0, 1);
    auto* text = wxDynamicCast(editor->GetControl(), wxTextCtrl);
    editor->DecRef();
    ASSERT_TRUE(text);
    // The toolkit hands the clipboard's text over after the key.
    ASSERT_TRUE(testsupport::WaitFor([&] { return text->GetValue().Contains("2230"); })) << text->GetValue();

    auto seen = std::make_shared<ExpectMessage::Seen>();
    wxTEST_DIALOG(
        {
            m_sim.Char(WXK_RETURN);
            testsupport::WaitFor([&] { return !seen->message.empty(); });
        },
        ExpectMessage(wxID_OK, seen));
    // The quote keeps the first eight numbers, 1300 to 1734, with U+21B5 where each line break
    // stood, and ends with the ellipsis U+2026.
    const wxString arrow(wxUniChar(0x21B5));
    const wxString first = seen->message.BeforeFirst('\n');
    EXPECT_EQ(first, "\"1300" + arrow + "1362" + arrow + "1424" + arrow + "1486" + arrow + "1548" + arrow + "1610" +
                         arrow + "1672" + arrow + "1734" + wxUniChar(0x2026) +
                         "\" is not a number. Nothing was stored.");
    // The message must carry no carriage return and no U+FFFD replacement character, and it must
    // stay under 300 characters.
    EXPECT_FALSE(seen->message.Contains("\r")) << seen->message;
    EXPECT_FALSE(seen->message.Contains(wxUniChar(0xFFFD))) << seen->message;
    EXPECT_LT(seen->message.length(), 300u) << seen->message;
    EXPECT_EQ(ProjectValues(), std::vector<double>{1});
}
}
