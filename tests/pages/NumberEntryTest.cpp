// Numbers entered by the user on every path (typed into the Values grid,
// pasted, imported from a CSV file, typed as an event's percentage), in both
// languages: only the whole text as the run's language writes it is a number.
// Anything else is refused with a message that names the decimal sign, a
// number beyond the bound with one that names the bound, and nothing is
// stored from either. A percentage is kept with one decimal.
#include "ValuesPageFixture.h"

#include "BasePanel.h"
#include "EventPanel.h"
#include "ExpectFileDialog.h"
#include "GridEditMenu.h"
#include "InsertValuesPanel.h"
#include "Project.h"
#include "ProjectNumbers.h"
#include "QuotedText.h"
#include "TestSupport.h"
#include "vandelorFrame.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/grid.h>

#include <functional>
#include <string>
#include <tuple>

namespace
{
enum EntryPath
{
    TYPED = 1,
    PASTED = 2,
    IMPORTED = 4,
    PERCENT = 8,
    EVERY_PATH = TYPED | PASTED | IMPORTED | PERCENT
};

struct EntryCase
{
    const char* language;  // stored language number
    std::string text;      // may hold a NUL
    bool accepted;
    double value;
    int paths;
    bool tooLarge = false;
};

// A NUL comes only from a file: the toolkit's text controls and clipboard
// end a text there.
const std::string kNul("12\0" "50", 5);
const std::string kOverflowing(400, '9');

const EntryCase kCases[] = {
    {"57", "1234.5", true, 1234.5, EVERY_PATH}, {"57", "-3.25", true, -3.25, EVERY_PATH},
    {"57", "1,234", false, 0, EVERY_PATH},      {"57", "2,500", false, 0, EVERY_PATH},
    {"57", "12,5", false, 0, EVERY_PATH},       {"57", kNul, false, 0, IMPORTED},
    {"88", "1,5", true, 1.5, EVERY_PATH},       {"88", "-3,25", true, -3.25, EVERY_PATH},
    {"88", "1.250", false, 0, EVERY_PATH},      {"88", "1.234,5", false, 0, EVERY_PATH},
    {"88", "12.5", false, 0, EVERY_PATH},       {"88", kNul, false, 0, IMPORTED},
    {"57", "1000000000000000", true, 1e15, EVERY_PATH},
    {"57", "1000000000000000.5", false, 0, EVERY_PATH, true},
    {"57", kOverflowing, false, 0, EVERY_PATH, true},
    {"88", "-1000000000000000,25", false, 0, EVERY_PATH, true},
    {"57", "5.25", true, 5.25, EVERY_PATH},     {"88", "5,25", true, 5.25, EVERY_PATH},
};

void PrintTo(const EntryCase& c, std::ostream* out)
{
    *out << "language " << c.language << ", text \"" << c.text << "\"";
}

std::vector<std::tuple<EntryCase, EntryPath>> AllEntries()
{
    std::vector<std::tuple<EntryCase, EntryPath>> entries;
    for (const EntryCase& c : kCases)
        for (EntryPath path : {TYPED, PASTED, IMPORTED, PERCENT})
            if (c.paths & path)
                entries.emplace_back(c, path);
    return entries;
}

// The name holds "Clipboard": the pasted cases use the display's one clipboard,
// so the suite never runs beside another that does.
class NumberEntryClipboard : public ValuesPageTest, public ::testing::WithParamInterface<std::tuple<EntryCase, EntryPath>>
{
protected:
    wxString Language() const override { return Case().language; }
    const EntryCase& Case() const { return std::get<0>(GetParam()); }
    EntryPath Path() const { return std::get<1>(GetParam()); }
    wxString Text() const { return wxString(Case().text.data(), wxConvUTF8, Case().text.size()); }

    // What the message says about the decimal sign or the bound, in the run's language.
    wxString Rule() const
    {
        const bool german = Case().language == std::string("88");
        if (Case().tooLarge)
            return german ? "zwischen -1000000000000000 und 1000000000000000" : "between -1000000000000000 and 1000000000000000";
        return german ? "\",\" als Dezimalzeichen" : "\".\" as decimal sign";
    }
    // A percentage is kept with the one decimal the project file keeps.
    double Kept() const
    {
        return Path() == PERCENT ? ProjectNumbers::RoundedPercent(Case().value) : Case().value;
    }

    // Enters the text on this case's path; the message shown, if any.
    wxString Enter()
    {
        auto seen = std::make_shared<ExpectMessage::Seen>();
        std::function<void()> enter;
        wxString file;
        switch (Path())
        {
        case TYPED:
            enter = [this] { Type(1, 1, Text()); };
            break;
        case PASTED:
            EXPECT_TRUE(GridEditMenu::PutClipboardText(Text()));
            enter = [this] { m_page->PasteFromClipboard(); };
            break;
        case IMPORTED:
            file = m_dir + "/in.csv";
            testsupport::WriteFileBytes(file, "\"Date\";\"Value\";\n\"x\";\"" + Case().text + "\";\n");
            enter = [this] { Click(m_page->m_importButton); };
            break;
        default:
            enter = [this] { TypeInto(m_frame->m_basePanel->m_eventPanel->m_eventsGrid, 0, 6, Text()); };
            break;
        }
        if (Case().accepted && file.empty())
            enter();
        else if (Case().accepted)
        {
            wxTEST_DIALOG(enter(), ExpectFileDialog(file));
        }
        else if (file.empty())
        {
            wxTEST_DIALOG(enter(), ExpectMessage(wxID_OK, seen));
        }
        else
        {
            wxTEST_DIALOG(enter(), ExpectFileDialog(file), ExpectMessage(wxID_OK, seen));
        }
        return seen->message;
    }

    void SetUp() override
    {
        ValuesPageTest::SetUp();
        m_dir = testsupport::MakeTempDir("vandelor-number-entry");
        ASSERT_TRUE(testsupport::LocaleAsTheRunAsks());
    }
    void TearDown() override { testsupport::RemoveDirTree(m_dir); }

    wxString m_dir;
};

TEST_P(NumberEntryClipboard, OnlyTheLanguagesFormIsStored)
{
    Fill(STEP_MONTHLY, wxDateTime(1, wxDateTime::Jan, 2031), {10});
    CEventLines fair;
    fair.Start = wxDateTime(1, wxDateTime::Jan, 2031);
    fair.End = wxDateTime(31, wxDateTime::Dec, 2031);
    fair.What = EVERY_MONTH;
    fair.TrendBase = 4;
    m_project->Events.Add(fair);
    m_frame->m_basePanel->ReloadPages();
    m_frame->SetModified(false);

    const wxString message = Enter();
    const double stored = Path() == PERCENT ? m_project->Events[0].TrendBase
                                            : (m_project->Values.GetCount() > 1 ? m_project->Values[1].Value : 0);
    if (Case().accepted)
    {
        EXPECT_EQ(message, "");
        EXPECT_EQ(stored, Kept());
        EXPECT_TRUE(m_frame->m_modified);
        return;
    }
    EXPECT_TRUE(message.Contains(Rule())) << message;
    if (Path() != PASTED)  // a paste counts its refused lines instead
    {
        // A long text is quoted by its start only.
        EXPECT_TRUE(message.Contains(Text().BeforeFirst('\0').Left(QuotedText::kMaxLength - 1))) << message;
        EXPECT_LT(message.length(), 300u) << message;
    }
    EXPECT_FALSE(message.Contains(wxString('\0'))) << "a NUL would cut the message short";
    EXPECT_EQ(m_project->Values.GetCount(), 1u) << "nothing stored";
    EXPECT_DOUBLE_EQ(m_project->Events[0].TrendBase, 4);
    EXPECT_FALSE(m_frame->m_modified);
}

std::string EntryName(const ::testing::TestParamInfo<std::tuple<EntryCase, EntryPath>>& info)
{
    const EntryCase& c = std::get<0>(info.param);
    const char* path = "Percent";
    switch (std::get<1>(info.param))
    {
    case TYPED: path = "Typed"; break;
    case PASTED: path = "Pasted"; break;
    case IMPORTED: path = "Imported"; break;
    default: break;
    }
    return std::string(c.language == std::string("88") ? "German" : "English") + path + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Table, NumberEntryClipboard, ::testing::ValuesIn(AllEntries()), EntryName);
}
