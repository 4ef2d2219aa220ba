// Save of a project whose texts hold a character the file cannot carry:
// refused with the field and the character before the file is touched, so
// the file already there stays as it was. Every other character, the
// awkward ones included, is written and read back as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <wx/dir.h>

#include "ModelTestSupport.h"
#include "Project.h"
#include "TestSupport.h"

namespace
{
enum class Field
{
    TITLE,
    UNIT,
    SECOND_REASON,
    LAST_REASON,
    TEXT_FONT,
    EVENT_COLOUR
};

// Returns a reference, so assigning to the result changes the project itself. The two event fields
// need a project with events: with Sample's three, Events[1] is event 2 and Last() is event 3.
wxString& TextOf(CProject& project, Field field)
{
    switch (field)
    {
    case Field::TITLE: return project.Title;
    case Field::UNIT: return project.Unit;
    case Field::SECOND_REASON: return project.Events[1].Title;
    case Field::LAST_REASON: return project.Events.Last().Title;
    case Field::TEXT_FONT: return project.TextFont;
    case Field::EVENT_COLOUR: return project.AktionColor;
    }
    // Reached only for a value outside the enum. It gives the function a return on every path.
    return project.Title;
}

// A saved project with values and three events.
CProject Sample()
{
    CProject project;
    project.Title = "Sales";
    project.Unit = "EUR";
    project.AddLine("2020-01-01", 1);
    project.AddLine("2020-01-02", 2);
    // The three events are titled "event 1" to "event 3". The messages number events from 1, so
    // Events[1] is reported as event 2.
    for (int i = 0; i < 3; ++i)
    {
        CEventLines event;
        event.Start = Ymd(2020, 1, 1 + i);
        event.End = Ymd(2020, 2, 1);
        event.Title = wxString::Format("event %d", i + 1);
        project.Events.Add(event);
    }
    return project;
}

struct UncarriedCase
{
    const char* name;
    Field field;
    // The character put into field, and the exact reason Save must give for it.
    wxUint32 code;
    const char* reason;
};

class UncarriedText : public ::testing::TestWithParam<UncarriedCase>
{
protected:
    wxArrayString Files() const
    {
        wxArrayString files;
        // wxDIR_HIDDEN also counts a hidden temporary file that a failed save left behind.
        wxDir::GetAllFiles(m_folder.Path(), &files, wxString(), wxDIR_FILES | wxDIR_HIDDEN);
        return files;
    }

    TempFolder m_folder;
    const wxString m_path = m_folder.Path() + "/kept.vdr";
};

TEST_P(UncarriedText, IsRefusedWithItsFieldAndTheFileStaysAsItWas)
{
    CProject project = Sample();
    ASSERT_TRUE(project.Save(m_path));
    const std::string before = testsupport::ReadFileBytes(m_path);
    // A folder's modification time changes when an entry is created or removed in it. So even a
    // temporary file that was made and then deleted shows up as a change.
    const auto folderTime = std::filesystem::last_write_time(m_folder.Path().ToStdString());

    // The refused character sits in the middle of the text, between plain letters.
    TextOf(project, GetParam().field) = wxString("Coloured ") + wxUniChar(GetParam().code) + "[31mred";
    wxString why;
    EXPECT_FALSE(project.Save(m_path, why));
    EXPECT_EQ(why, GetParam().reason);
    wxString whyNew;
    // Saving to a path that does not exist yet must fail with the same reason. This shows the
    // check runs before any file is opened.
    EXPECT_FALSE(project.Save(m_folder.Path() + "/new.vdr", whyNew));
    EXPECT_EQ(whyNew, GetParam().reason);

    EXPECT_TRUE(before == testsupport::ReadFileBytes(m_path)) << "the file on disk was changed";
    EXPECT_EQ(Files().size(), 1u) << "a file was left behind";
    EXPECT_TRUE(folderTime == std::filesystem::last_write_time(m_folder.Path().ToStdString()))
        << "a file was created in the folder";
}

// C0 controls other than tab, LF and CR are refused, as are U+FFFE, U+FFFF and a lone surrogate.
// The message names the field: title, unit, "reason of event N" for an event's title, and "chart
// setting" with the attribute name for TextFont and AktionColor.
INSTANTIATE_TEST_SUITE_P(Model, UncarriedText, ::testing::Values(
    UncarriedCase{"ReasonU0001", Field::SECOND_REASON, 0x01,
                  "The reason of event 2 holds the character U+0001, which a project file cannot hold."},
    UncarriedCase{"ReasonEscape", Field::SECOND_REASON, 0x1B,
                  "The reason of event 2 holds the character U+001B, which a project file cannot hold."},
    UncarriedCase{"ReasonFormFeed", Field::SECOND_REASON, 0x0C,
                  "The reason of event 2 holds the character U+000C, which a project file cannot hold."},
    UncarriedCase{"ReasonFFFE", Field::SECOND_REASON, 0xFFFE,
                  "The reason of event 2 holds the character U+FFFE, which a project file cannot hold."},
    UncarriedCase{"ReasonFFFF", Field::SECOND_REASON, 0xFFFF,
                  "The reason of event 2 holds the character U+FFFF, which a project file cannot hold."},
    UncarriedCase{"ReasonLoneSurrogate", Field::SECOND_REASON, 0xDC00,
                  "The reason of event 2 holds the character U+DC00, which a project file cannot hold."},
    // Only the last event's reason holds one: every reason is checked.
    UncarriedCase{"LastReasonEscape", Field::LAST_REASON, 0x1B,
                  "The reason of event 3 holds the character U+001B, which a project file cannot hold."},
    UncarriedCase{"TitleU0001", Field::TITLE, 0x01,
                  "The title holds the character U+0001, which a project file cannot hold."},
    UncarriedCase{"TitleEscape", Field::TITLE, 0x1B,
                  "The title holds the character U+001B, which a project file cannot hold."},
    UncarriedCase{"TitleFFFF", Field::TITLE, 0xFFFF,
                  "The title holds the character U+FFFF, which a project file cannot hold."},
    UncarriedCase{"UnitU001F", Field::UNIT, 0x1F,
                  "The unit holds the character U+001F, which a project file cannot hold."},
    UncarriedCase{"TextFontU0008", Field::TEXT_FONT, 0x08,
                  "The chart setting TextFont holds the character U+0008, which a project file cannot hold."},
    UncarriedCase{"EventColourFFFE", Field::EVENT_COLOUR, 0xFFFE,
                  "The chart setting AktionColor holds the character U+FFFE, which a project file cannot hold."}),
    [](const ::testing::TestParamInfo<UncarriedCase>& info) { return info.param.name; });

// The characters next to the refused ones, and the markup a text may look
// like, are written and come back as they were.
struct CarriedCase
{
    const char* name;
    wxString text;
};

class CarriedText : public ::testing::TestWithParam<CarriedCase>
{
};

TEST_P(CarriedText, IsWrittenAndReadBackAsItWas)
{
    TempFolder folder;
    const wxString path = folder.Path() + "/carried.vdr";
    // The character is wrapped in other text, so it sits inside the value, not at either end.
    const wxString text = wxString("Coloured ") + GetParam().text + " red";
    CProject project = Sample();
    for (Field field : {Field::TITLE, Field::UNIT, Field::SECOND_REASON, Field::TEXT_FONT})
        TextOf(project, field) = text;
    wxString why;
    ASSERT_TRUE(project.Save(path, why)) << why;

    // A fresh project reads the file, so every compared text comes from disk.
    CProject loaded;
    ASSERT_TRUE(loaded.Load(path, why)) << why;
    for (Field field : {Field::TITLE, Field::UNIT, Field::SECOND_REASON, Field::TEXT_FONT})
        EXPECT_EQ(TextOf(loaded, field), text) << static_cast<int>(field);
}

// These lie next to the refused characters: DEL and U+0085 just past the C0 range, U+FFFD just
// below U+FFFE, and U+10000 just beyond the plane. CR LF and a lone CR must come back unchanged.
// "]]>" must survive as well.
INSTANTIATE_TEST_SUITE_P(Model, CarriedText, ::testing::Values(
    CarriedCase{"Tab", "\t"},
    CarriedCase{"LineFeed", "\n"},
    CarriedCase{"CarriageReturn", "\r"},
    CarriedCase{"CrLf", "\r\n"},
    CarriedCase{"Space", " "},
    CarriedCase{"Delete", wxString(wxUniChar(0x7F))},
    CarriedCase{"NextLine", wxString(wxUniChar(0x85))},
    CarriedCase{"CdataEnd", "]]>"},
    CarriedCase{"ReplacementCharacter", wxString(wxUniChar(0xFFFD))},
    CarriedCase{"BeyondThePlane", wxString(wxUniChar(0x10000))}),
    [](const ::testing::TestParamInfo<CarriedCase>& info) { return info.param.name; });
}
