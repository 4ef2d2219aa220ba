// The bytes of a saved project file: exactly what the XML library writes for
// the project's tree with an indentation step of 2, whatever the texts hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <wx/dir.h>
#include <wx/wfstream.h>
#include <wx/xml/xml.h>

#include "ModelTestSupport.h"
#include "Project.h"
#include "TestSupport.h"

namespace
{
wxString DateText(const wxDateTime& date)
{
    return date.Format("%Y-%m-%d");
}

wxString IntText(int value)
{
    return wxString::Format("%d", value);
}

// The project's tree as the file format lays it out, built with the library's nodes.
wxXmlDocument ProjectTree(const CProject& project)
{
    wxXmlDocument doc;
    wxXmlNode* root = new wxXmlNode(wxXML_ELEMENT_NODE, "vandelor");
    doc.SetRoot(root);
    wxXmlNode* element = new wxXmlNode(wxXML_ELEMENT_NODE, "Project");
    root->AddChild(element);
    wxXmlNode* last = nullptr;  // AddChild would walk the whole list for every line
    element->AddAttribute("Title", project.Title);
    element->AddAttribute("Unit", project.Unit);
    element->AddAttribute("StartDate", DateText(project.StartDate));
    element->AddAttribute("Steps", IntText(project.Steps));
    element->AddAttribute("TrendLen", IntText(project.TrendLen));
    element->AddAttribute("TrendVal", IntText(project.TrendVal));
    element->AddAttribute("TrendKind", IntText(project.TrendKind));
    element->AddAttribute("ChartKind", IntText(project.ChartKind));
    element->AddAttribute("MarkItems", IntText(project.MarkItems));
    element->AddAttribute("TextFont", project.TextFont);
    element->AddAttribute("TextColor", project.TextColor);
    element->AddAttribute("ValueColor", project.ValueColor);
    element->AddAttribute("ValueLineColor", project.ValueLineColor);
    element->AddAttribute("CalculatedColor", project.CalculatedColor);
    element->AddAttribute("CalculatedLineColor", project.CalculatedLineColor);
    element->AddAttribute("VLineColor", project.VLineColor);
    element->AddAttribute("AktionColor", project.AktionColor);
    for (size_t i = 0; i < project.Values.GetCount(); ++i)
    {
        wxXmlNode* line = new wxXmlNode(wxXML_ELEMENT_NODE, "line");
        element->InsertChildAfter(line, last);
        last = line;
        line->AddAttribute("Date", DateText(project.Values[i].Date));
        line->AddAttribute("Value", wxString::FromCDouble(project.Values[i].Value, 2));
        line->AddAttribute("Inserted", project.Values[i].Inserted ? "1" : "0");
    }
    for (size_t i = 0; i < project.Events.GetCount(); ++i)
    {
        const CEventLines& event = project.Events[i];
        wxXmlNode* node = new wxXmlNode(wxXML_ELEMENT_NODE, "event");
        element->InsertChildAfter(node, last);
        last = node;
        node->AddAttribute("Start", DateText(event.Start));
        node->AddAttribute("End", DateText(event.End));
        node->AddAttribute("What", IntText(event.What));
        node->AddAttribute("When", IntText(event.When));
        node->AddAttribute("TrendBase", wxString::FromCDouble(event.TrendBase, 1));
        node->AddAttribute("Title", event.Title);
    }
    return doc;
}

// What the library writes for the tree. Through a buffered file: a memory
// stream grows by each write, which makes a large tree slow to write.
std::string LibraryBytes(const CProject& project, const wxString& path)
{
    {
        wxFileOutputStream file(path);
        wxBufferedOutputStream buffered(file, 64 * 1024);
        EXPECT_TRUE(ProjectTree(project).Save(buffered, 2));
    }
    return testsupport::ReadFileBytes(path);
}

// Every character the writer must escape or convert, and plain ones between.
wxString AwkwardText()
{
    return wxString::FromUTF8("A&B <c> \"q\" 'a' \t tab \n line \r cr ]]> "
                              "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F \xE2\x82\xAC \xE4\xB8\xAD "
                              "\xF0\x9F\x98\x80 &amp; &#x41;");
}

// Every character of the Basic Multilingual Plane that a project file can
// carry, and a few beyond.
wxString EveryCharacter()
{
    wxString text = "\t\n\r";
    for (wxUint32 code = 0x20; code <= 0xFFFD; ++code)
    {
        if (code < 0xD800 || code > 0xDFFF)
            text += wxUniChar(code);
    }
    for (wxUint32 code : {0x10000u, 0x1F600u, 0x10FFFFu})
        text += wxUniChar(code);
    return text;
}

struct TextsCase
{
    const char* name;
    wxString (*text)();
    int values;
    int events;
    // A third of the text each to the title, unit and font: three times
    // whole it would make the Project tag longer than a file may hold.
    bool shared = false;
};

wxString Plain()
{
    return "Sales";
}

wxString Empty()
{
    return wxString();
}

class SavedBytes : public ::testing::TestWithParam<TextsCase>
{
protected:
    // A project whose every free text holds the case's text, with the
    // case's number of values and events, dates across the years.
    CProject Filled() const
    {
        const wxString text = GetParam().text();
        CProject project;
        const size_t third = GetParam().shared ? text.length() / 3 : 0;
        project.Title = GetParam().shared ? text.Mid(0, third) : text;
        project.Unit = GetParam().shared ? text.Mid(third, third) : text;
        project.TextFont = GetParam().shared ? text.Mid(2 * third) : text;
        project.TextColor = text.Left(7);
        project.StartDate = Ymd(1969, 12, 31);
        project.Steps = STEP_WEEKLY;
        project.TrendLen = -7;
        project.TrendVal = 2147483647;
        project.MarkItems = -2147483647 - 1;
        wxDateTime date = Ymd(1899, 12, 25);
        for (int i = 0; i < GetParam().values; ++i)
        {
            project.AddLine(DateText(date), i * 1.005 - 3000.125);
            project.Values[i].Inserted = i % 3 == 0;
            date.Add(wxDateSpan::Days(11));
        }
        for (int i = 0; i < GetParam().events; ++i)
        {
            CEventLines event;
            event.Start = Ymd(1960 + i, 1 + i % 12, 1 + i % 28);
            event.End = Ymd(2040 + i, 12, 31);
            event.What = i % 4;
            event.When = 40 - i;
            event.TrendBase = i * 2.25 - 10.05;
            event.Title = i % 2 ? text : wxString("event") + text;
            project.Events.Add(event);
        }
        return project;
    }

    TempFolder m_folder;
    const wxString m_path = m_folder.Path() + wxFILE_SEP_PATH + "bytes.vdr";
};

TEST_P(SavedBytes, AreWhatTheLibraryWritesForTheTree)
{
    const CProject project = Filled();
    const std::string expected = LibraryBytes(project, m_folder.Path() + "/library.xml");

    CProject saving = project;
    ASSERT_TRUE(saving.Save(m_path));

    const std::string written = testsupport::ReadFileBytes(m_path);
    ASSERT_EQ(expected.size(), written.size());
    EXPECT_TRUE(expected == written) << "first difference at byte "
                                     << std::mismatch(expected.begin(), expected.end(),
                                                      written.begin())
                                            .first -
                                            expected.begin();
}

INSTANTIATE_TEST_SUITE_P(
    Model, SavedBytes,
    ::testing::Values(TextsCase{"EmptyProject", Plain, 0, 0},
                      TextsCase{"OnlyValues", Plain, 5, 0},
                      TextsCase{"OnlyEvents", Plain, 0, 3},
                      TextsCase{"EmptyTexts", Empty, 2, 2},
                      TextsCase{"AwkwardTexts", AwkwardText, 4, 4},
                      TextsCase{"EveryCharacter", EveryCharacter, 1, 2, true},
                      // Over a megabyte.
                      TextsCase{"LargeProject", AwkwardText, 25000, 20}),
    [](const ::testing::TestParamInfo<TextsCase>& info) { return info.param.name; });

// A text that UTF-8 cannot hold (here half a surrogate pair) fails the save
// and keeps the file it would have replaced; the library's writer would
// drop the attribute's rest and report a broken file as written.
TEST(SavedBytesRefused, ATextWithoutUtf8FormFailsAndKeepsTheOldFile)
{
    TempFolder folder;
    const wxString path = folder.Path() + wxFILE_SEP_PATH + "kept.vdr";
    CProject project;
    project.AddLine("2020-01-01", 1);
    ASSERT_TRUE(project.Save(path));
    const std::string before = testsupport::ReadFileBytes(path);

    for (wxString* text : {&project.Title, &project.TextFont})
    {
        const wxString kept = *text;
        *text = wxString("half ") + wxUniChar(0xD800) + " pair";
        EXPECT_FALSE(project.Save(path));
        *text = kept;
    }
    CEventLines event;
    event.Title = wxString("half ") + wxUniChar(0xDFFF) + " pair";
    project.Events.Add(event);
    EXPECT_FALSE(project.Save(path));

    EXPECT_EQ(before, testsupport::ReadFileBytes(path));
    wxArrayString files;
    EXPECT_EQ(1u, wxDir::GetAllFiles(folder.Path(), &files)) << "a temporary file was left behind";
}
}
