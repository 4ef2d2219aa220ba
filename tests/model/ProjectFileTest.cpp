// The XML project file: its tree, defaults for what is missing, round trips,
// bad files and saves that must not destroy the file they replace.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <climits>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <string>

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/utils.h>
#include <wx/xml/xml.h>

#include "ModelTestSupport.h"
#include "TestSupport.h"
#include "Project.h"
#include "ProjectNumbers.h"

namespace
{
// Fixture for every test in this file: its TempFolder member gives a folder path, and all the
// helpers below write, read and list files only under that path.
class ProjectFile : public ::testing::Test
{
protected:
    // Joins the name with the platform separator; a name holding a slash, such as
    // "taken.vdr/inside.txt", is passed on as it stands, so helpers can reach into subfolders.
    wxString PathOf(const wxString& name) const { return m_dir + wxFILE_SEP_PATH + name; }

    // Writes the text as UTF-8 in binary mode, so no newline translation changes the bytes the
    // loader later reads; the path is returned so it can go straight into Load.
    wxString WriteFile(const wxString& name, const wxString& content) const
    {
        const wxString path = PathOf(name);
        wxFFile file(path, "wb");
        file.Write(content, wxConvUTF8);
        return path;
    }

    // Wraps hand-written markup in an XML declaration and a vandelor root, the same shape Save
    // produces; the name is fixed, so a second call in one test replaces the first file.
    wxString WriteProjectXml(const wxString& projectElement) const
    {
        return WriteFile("test.vdr", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vandelor>" +
                                         projectElement + "</vandelor>\n");
    }

    // Reads the whole file and decodes it as UTF-8, for comparing raw file text before and after a
    // save.
    static wxString ReadFile(const wxString& path)
    {
        wxString content;
        wxFFile(path, "rb").ReadAll(&content, wxConvUTF8);
        return content;
    }

    // wxDIR_FILES without wxDIR_DIRS lists plain files only and does not descend into subfolders,
    // so a folder made by a test is not counted, but a temporary file left beside a target is.
    wxArrayString FilesInFolder() const
    {
        wxArrayString files;
        wxDir::GetAllFiles(m_dir, &files, wxString(), wxDIR_FILES);
        return files;
    }

    // The project of the file example: one value and one event.
    static void FillExample(CProject& project)
    {
        project.Title = "Sales";
        project.Unit = "Euro";
        project.StartDate = Ymd(2020, 1, 1);
        // Written to the file as Steps=2 and TrendKind=1, the numbers the tree test expects.
        project.Steps = STEP_MONTHLY;
        project.TrendKind = FORECAST_BY_MOVEMENT;
        project.AddLine("2020-01-01", 1500.5);
        // Written as Inserted=1, yet the round trip test expects it to read back false.
        project.Values[0].Inserted = true;
        CEventLines event;
        event.Start = Ymd(2020, 3, 1);
        event.End = Ymd(2120, 3, 1);
        event.What = EVERY_MONTH;
        event.When = 11;
        event.TrendBase = 10;
        event.Title = "Year-end sale";
        project.Events.Add(event);
    }

    // The project starts with a title, a value, an event and a calculated line, so the checks can
    // tell a load that resets everything from one that leaves old data behind. A failed load must
    // also neither enter the path among the recent files nor request a reload.
    static void ExpectLoadFailsLeavingDefaults(const wxString& path)
    {
        // Created before the load, so whatever the load reports lands in its recentFiles and
        // reloads.
        RecordingHost host;
        CProject project;
        project.Title = "before";
        project.AddLine("2020-01-01", 1);
        project.Events.Add(CEventLines());
        project.Calculated.Add(CProjectLines());

        EXPECT_FALSE(project.Load(path));

        // After a failed load the title is "noname", while a file that loads without a Title
        // attribute gets "unnamed".
        EXPECT_EQ("noname", project.Title);
        EXPECT_EQ(0u, project.Values.GetCount());
        EXPECT_EQ(0u, project.Events.GetCount());
        EXPECT_EQ(0u, project.Calculated.GetCount());
        EXPECT_TRUE(host.recentFiles.empty());
        EXPECT_EQ(0, host.reloads);
    }

    // Declared before m_dir: members are initialised in declaration order, so m_folder exists by
    // the time m_dir copies its path.
    TempFolder m_folder;
    const wxString m_dir = m_folder.Path();
};

// Renders each attribute as name=value in document order, so one joined string checks both the
// values and the order in which Save wrote them.
wxArrayString AttributeNames(const wxXmlNode* node)
{
    wxArrayString names;
    for (const wxXmlAttribute* attribute = node->GetAttributes(); attribute;
         attribute = attribute->GetNext())
        names.Add(attribute->GetName() + "=" + attribute->GetValue());
    return names;
}

// An escape character of 0 turns escaping off, so values that contain spaces, such as "Year-end
// sale", appear verbatim.
wxString Joined(const wxArrayString& texts)
{
    return wxJoin(texts, ' ', 0);
}

// Parses the saved file back with wxXmlDocument and checks the exact tree: a vandelor root with no
// attributes, one Project child, and then line elements before event elements, each with a fixed
// attribute order.
TEST_F(ProjectFile, WritesTheTreeWithAttributesInOrder)
{
    CProject project;
    FillExample(project);
    ASSERT_TRUE(project.Save(PathOf("example.vdr")));

    wxXmlDocument doc;
    ASSERT_TRUE(doc.Load(PathOf("example.vdr")));
    const wxXmlNode* root = doc.GetRoot();
    EXPECT_EQ("vandelor", root->GetName());
    EXPECT_EQ(nullptr, root->GetAttributes());
    const wxXmlNode* element = root->GetChildren();
    ASSERT_NE(nullptr, element);
    EXPECT_EQ(nullptr, element->GetNext());
    EXPECT_EQ("Project", element->GetName());
    // TrendLen, TrendVal, ChartKind, MarkItems and the colours are not set by FillExample, so
    // these are a fresh project's defaults; the font is taken from the project rather than spelled
    // out.
    EXPECT_EQ("Title=Sales Unit=Euro StartDate=2020-01-01 Steps=2 TrendLen=25 TrendVal=100 "
              "TrendKind=1 ChartKind=0 MarkItems=0 TextFont=" +
                  project.TextFont +
                  " TextColor=#000080 ValueColor=#FF0000 ValueLineColor=#FFCCCC "
                  "CalculatedColor=#60A000 CalculatedLineColor=#90A060 VLineColor=#609060 "
                  "AktionColor=#E0E0C0",
              Joined(AttributeNames(element)));
    const wxXmlNode* line = element->GetChildren();
    ASSERT_NE(nullptr, line);
    EXPECT_EQ("line", line->GetName());
    // 1500.5 is written with two decimals as 1500.50, and the bool as 1.
    EXPECT_EQ("Date=2020-01-01 Value=1500.50 Inserted=1", Joined(AttributeNames(line)));
    const wxXmlNode* event = line->GetNext();
    ASSERT_NE(nullptr, event);
    EXPECT_EQ("event", event->GetName());
    // The percentage keeps one decimal, so 10 is written as 10.0.
    EXPECT_EQ("Start=2020-03-01 End=2120-03-01 What=2 When=11 TrendBase=10.0 Title=Year-end sale",
              Joined(AttributeNames(event)));
    EXPECT_EQ(nullptr, event->GetNext());

    // The raw text covers what the parsed tree hides: the declaration and an indentation of two
    // spaces per nesting level.
    const wxString text = ReadFile(PathOf("example.vdr"));
    EXPECT_TRUE(text.StartsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << text;
    EXPECT_NE(wxNOT_FOUND, text.Find("\n  <Project ")) << text;
    EXPECT_NE(wxNOT_FOUND, text.Find("\n    <line ")) << text;
}

TEST_F(ProjectFile, RoundTripKeepsTheProjectToItsStoredPrecision)
{
    CProject saved;
    FillExample(saved);
    // The title holds markup characters and quotes, which the writer must escape and the reader
    // restore.
    saved.Title = "Umsatz <&> \"Q1\"";
    // The unit is given as UTF-8 bytes of a non-ASCII character, so the test checks that the
    // encoding survives the round trip.
    saved.Unit = wxString::FromUTF8("\xE2\x82\xAC");
    saved.TrendLen = 40;
    saved.TrendVal = 30;
    saved.ChartKind = 4;
    saved.MarkItems = 2;
    saved.TextFont = "Liberation Serif Bold 12";
    saved.ValueColor = "#0A0B0C";
    saved.AktionColor = "#FFFFFF";
    // Stored with two decimals, this value reloads as 1234.57.
    saved.AddLine("2020-02-01", 1234.567);
    // At two decimals this value rounds to zero, so it reloads as 0.0.
    saved.AddLine("2020-03-01", -0.004);
    // The hour is not kept: the reloaded date equals Ymd(2020, 2, 1).
    saved.Values[1].Date.SetHour(15);
    // The percentage keeps one decimal, so -12.34 reloads as -12.3.
    saved.Events[0].TrendBase = -12.34;
    CEventLines second;
    second.Start = Ymd(2021, 6, 30);
    second.End = Ymd(2022, 1, 31);
    second.What = EVERY_YEAR;
    second.When = 7;
    saved.Events.Add(second);
    ASSERT_TRUE(saved.Save(PathOf("round.vdr")));

    CProject loaded;
    ASSERT_TRUE(loaded.Load(PathOf("round.vdr")));
    EXPECT_EQ(saved.Title, loaded.Title);
    EXPECT_EQ(saved.Unit, loaded.Unit);
    EXPECT_EQ(saved.StartDate, loaded.StartDate);
    EXPECT_EQ(saved.Steps, loaded.Steps);
    EXPECT_EQ(40, loaded.TrendLen);
    EXPECT_EQ(30, loaded.TrendVal);
    EXPECT_EQ(saved.TrendKind, loaded.TrendKind);
    EXPECT_EQ(4, loaded.ChartKind);
    EXPECT_EQ(2, loaded.MarkItems);
    EXPECT_EQ(saved.TextFont, loaded.TextFont);
    EXPECT_EQ("#0A0B0C", loaded.ValueColor);
    EXPECT_EQ("#FFFFFF", loaded.AktionColor);
    EXPECT_EQ(saved.CalculatedLineColor, loaded.CalculatedLineColor);
    ASSERT_EQ(3u, loaded.Values.GetCount());
    EXPECT_EQ(1500.5, loaded.Values[0].Value);
    EXPECT_FALSE(loaded.Values[0].Inserted);
    EXPECT_EQ(1234.57, loaded.Values[1].Value);
    EXPECT_EQ(Ymd(2020, 2, 1), loaded.Values[1].Date);
    EXPECT_EQ(0.0, loaded.Values[2].Value);
    ASSERT_EQ(2u, loaded.Events.GetCount());
    EXPECT_EQ(-12.3, loaded.Events[0].TrendBase);
    EXPECT_EQ("Year-end sale", loaded.Events[0].Title);
    EXPECT_EQ(Ymd(2120, 3, 1), loaded.Events[0].End);
    EXPECT_EQ(Ymd(2021, 6, 30), loaded.Events[1].Start);
    EXPECT_EQ(Ymd(2022, 1, 31), loaded.Events[1].End);
    EXPECT_EQ(EVERY_YEAR, loaded.Events[1].What);
    EXPECT_EQ(7, loaded.Events[1].When);
    // Calculated lines are not stored in the file, so the loaded list is empty.
    EXPECT_EQ(0u, loaded.Calculated.GetCount());
}

TEST_F(ProjectFile, EmptyProjectWritesAProjectElementWithoutChildren)
{
    CProject project;
    ASSERT_TRUE(project.Save(PathOf("empty.vdr")));
    wxXmlDocument doc;
    ASSERT_TRUE(doc.Load(PathOf("empty.vdr")));
    // Root, then Project, then nothing: an empty project writes no line or event elements.
    EXPECT_EQ(nullptr, doc.GetRoot()->GetChildren()->GetChildren());
    // This value must be gone after the load, showing that Load replaces the lists instead of
    // appending to them.
    project.AddLine("2020-01-01", 1);
    ASSERT_TRUE(project.Load(PathOf("empty.vdr")));
    EXPECT_EQ(0u, project.Values.GetCount());
    EXPECT_EQ(0u, project.Events.GetCount());
}

// Pairs the path handed to Save with the path at which the file must end up.
struct ForcedPathCase
{
    const char* given;
    const char* written;
};

class SavePath : public ProjectFile, public ::testing::WithParamInterface<ForcedPathCase>
{
};

// Save replaces only the last extension with .vdr (so my.sales.csv becomes my.sales.vdr), writes
// exactly one file, and enters the written path once, before the file exists on disk.
TEST_P(SavePath, ForcesTheExtensionAndEntersThatPathFirst)
{
    RecordingHost host;
    CProject project;
    const wxString given = PathOf(GetParam().given);
    const wxString callersCopy = given;

    ASSERT_TRUE(project.Save(given));

    // The caller's string must be unchanged: the extension is forced on a separate value.
    EXPECT_EQ(callersCopy, given);
    const wxString written = PathOf(GetParam().written);
    EXPECT_TRUE(wxFileExists(written));
    EXPECT_EQ(1u, FilesInFolder().GetCount());
    ASSERT_EQ(1u, host.recentFiles.size());
    EXPECT_EQ(written, host.recentFiles[0]);
    EXPECT_FALSE(host.existedWhenEntered[0]) << "entered after the write";
    EXPECT_EQ(0, host.reloads);
    // Save leaves FileName at a fresh project's default.
    EXPECT_EQ(CProject().FileName, project.FileName);
}

INSTANTIATE_TEST_SUITE_P(Model, SavePath,
                         ::testing::Values(ForcedPathCase{"sales.txt", "sales.vdr"},
                                           ForcedPathCase{"sales", "sales.vdr"},
                                           ForcedPathCase{"sales.vdr", "sales.vdr"},
                                           ForcedPathCase{"my.sales.csv", "my.sales.vdr"}));

// The target folder does not exist, so the write fails, yet the forced .vdr path has already been
// entered, which fits entering before writing.
TEST_F(ProjectFile, FailedSaveStillEntersThePath)
{
    RecordingHost host;
    CProject project;
    EXPECT_FALSE(project.Save(PathOf("missing/folder/x.txt")));
    ASSERT_EQ(1u, host.recentFiles.size());
    EXPECT_EQ(PathOf("missing/folder/x.vdr"), host.recentFiles[0]);
}

// The target name is taken by a folder that is not empty. Save must fail without removing or
// replacing it, and it must leave no stray plain file in the test folder.
TEST_F(ProjectFile, SavingOverADirectoryFailsAndKeepsIt)
{
    ASSERT_TRUE(wxMkdir(PathOf("taken.vdr")));
    WriteFile("taken.vdr/inside.txt", "keep");
    CProject project;
    EXPECT_FALSE(project.Save(PathOf("taken.vdr")));
    EXPECT_TRUE(wxDirExists(PathOf("taken.vdr")));
    EXPECT_EQ("keep", ReadFile(PathOf("taken.vdr/inside.txt")));
    EXPECT_EQ(0u, FilesInFolder().GetCount()) << "a temporary file was left behind";
}

TEST_F(ProjectFile, FailedWriteKeepsThePreviousFile)
{
    CProject project;
    FillExample(project);
    ASSERT_TRUE(project.Save(PathOf("kept.vdr")));
    const wxString before = ReadFile(PathOf("kept.vdr"));
    // The 2000 extra lines make the new text much longer than the old file.
    for (int i = 0; i < 2000; ++i)
        project.AddLine("2021-01-01", i);

    bool saved;
    {
        // The size limit is just 100 bytes above the old file's length, so the larger new text
        // cannot be written in full; the scope lifts the limit before the checks and the final
        // save.
        testsupport::FileSizeLimit limit(before.length() + 100);
        saved = project.Save(PathOf("kept.vdr"));
    }

    EXPECT_FALSE(saved);
    // A failed save must not truncate or overwrite its target: the old bytes stay, and the target
    // is the only file left.
    EXPECT_EQ(before, ReadFile(PathOf("kept.vdr")));
    EXPECT_EQ(1u, FilesInFolder().GetCount()) << "a temporary file was left behind";
    // With the limit lifted, the same save succeeds and the file grows, which shows that the
    // earlier failure came from the limit.
    ASSERT_TRUE(project.Save(PathOf("kept.vdr")));
    EXPECT_GT(ReadFile(PathOf("kept.vdr")).length(), before.length());
}

// Takes the system's German locale, or builds one in a private folder when
// the system has only the sources.
bool UseGermanNumbers()
{
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        return true;
    // glibc also looks for locales under LOCPATH, so a locale built by an earlier run in this
    // folder is found without building it again.
    const wxString folder = wxFileName::GetTempDir() + "/vandelor-test-locale";
    wxSetEnv("LOCPATH", folder);
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        return true;
    wxMkdir(folder);
    // localedef compiles the de_DE sources with the UTF-8 charmap into the folder; its output is
    // discarded, and a non-zero exit means no locale can be had.
    const wxString command =
        "localedef -i de_DE -f UTF-8 " + folder + "/de_DE.UTF-8 >/dev/null 2>&1";
    if (std::system(command.utf8_str()) != 0)
        return false;
    return std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
}

TEST_F(ProjectFile, NumbersUseAPointUnderAGermanLocale)
{
    // The install script generates de_DE.UTF-8: a missing locale is a fault, not a skip.
    ASSERT_TRUE(UseGermanNumbers()) << "no German locale (de_DE.UTF-8) on this machine";
    // Confirms the switch took effect: printf-style formatting now writes a decimal comma, so a
    // writer that formatted numbers through the locale would be caught.
    ASSERT_EQ("1,50", wxString::Format("%.2f", 1.5)) << "locale has no decimal comma";
    CProject project;
    FillExample(project);
    const bool saved = project.Save(PathOf("de.vdr"));
    CProject loaded;
    const bool loadedOk = loaded.Load(PathOf("de.vdr"));
    // Reset before any ASSERT can return early, so a failing check does not leave later tests
    // running under the German locale.
    std::setlocale(LC_NUMERIC, "C");

    ASSERT_TRUE(saved && loadedOk);
    const wxString text = ReadFile(PathOf("de.vdr"));
    // The file must hold decimal points whatever the locale, and the reader must parse them back
    // to the same numbers.
    EXPECT_NE(wxNOT_FOUND, text.Find("Value=\"1500.50\"")) << text;
    EXPECT_NE(wxNOT_FOUND, text.Find("TrendBase=\"10.0\"")) << text;
    EXPECT_EQ(1500.5, loaded.Values[0].Value);
    EXPECT_EQ(10.0, loaded.Events[0].TrendBase);
}

TEST_F(ProjectFile, MissingAttributesTakeTheReadersDefaults)
{
    RecordingHost host;
    const wxString path = WriteProjectXml(
        "<Project><line Date=\"2020-01-02\" Value=\"3\"/><event Start=\"2020-01-01\" End=\"2020-12-31\"/></Project>");
    CProject project;
    // Values that differ from the defaults are set before the load; the reader must replace them
    // with its own defaults and not keep the earlier state.
    project.TrendKind = 1;
    project.TextColor = "#111111";

    ASSERT_TRUE(project.Load(path));

    const CProject fresh;
    // The reader's defaults: Title "unnamed", Unit "Euro", StartDate the first day of the current
    // month, and zero for Steps, TrendKind, ChartKind and MarkItems.
    EXPECT_EQ("unnamed", project.Title);
    EXPECT_EQ("Euro", project.Unit);
    EXPECT_EQ(wxDateTime::Today().SetDay(1), project.StartDate);
    EXPECT_EQ(0, project.Steps);
    EXPECT_EQ(25, project.TrendLen);
    EXPECT_EQ(100, project.TrendVal);
    EXPECT_EQ(0, project.TrendKind);
    EXPECT_EQ(0, project.ChartKind);
    EXPECT_EQ(0, project.MarkItems);
    EXPECT_EQ(fresh.TextFont, project.TextFont);
    EXPECT_EQ("#000080", project.TextColor);
    EXPECT_EQ(fresh.AktionColor, project.AktionColor);
    ASSERT_EQ(1u, project.Values.GetCount());
    EXPECT_FALSE(project.Values[0].Inserted);
    ASSERT_EQ(1u, project.Events.GetCount());
    EXPECT_EQ(0, project.Events[0].What);
    EXPECT_EQ(0, project.Events[0].When);
    EXPECT_EQ(0.0, project.Events[0].TrendBase);
    // An event without a Title reads as "new event", and its What, When and TrendBase read as
    // zero.
    EXPECT_EQ("new event", project.Events[0].Title);
    ASSERT_EQ(1u, host.recentFiles.size());
    EXPECT_EQ(path, host.recentFiles[0]);
    // A successful load enters the path once and requests one reload, unlike the failed loads in
    // ExpectLoadFailsLeavingDefaults.
    EXPECT_EQ(1, host.reloads);
}

// An attribute that is present but empty differs from a missing one: text reads as empty and
// TrendLen as 0, while an empty date or colour falls back to a fresh project's value.
TEST_F(ProjectFile, PresentButEmptyAttributesReadAsEmpty)
{
    const wxString path = WriteProjectXml(
        "<Project Title=\"\" TrendLen=\"\" StartDate=\"\" TextFont=\"\" ValueColor=\"\"/>");
    CProject project;
    ASSERT_TRUE(project.Load(path));
    const CProject fresh;
    EXPECT_EQ("", project.Title);
    EXPECT_EQ(0, project.TrendLen);
    EXPECT_EQ(fresh.StartDate, project.StartDate);
    EXPECT_EQ("", project.TextFont) << "the program, not the model, replaces an unusable font";
    EXPECT_EQ(fresh.ValueColor, project.ValueColor);
}

// Event dates are read in the file's own form and in the free forms other
// writers may use; each is the date it names.
TEST_F(ProjectFile, EventDatesLoadInTheirFormsAsTheDatesTheyName)
{
    // Covers the ISO form at years 9999 and 1000, English month names in either order, slashes, a
    // weekday prefix, padded or signed integers, and numeric day forms.
    const wxString path = WriteProjectXml(
        "<Project>"
        "<event Start=\"2020-03-01\" End=\"9999-12-31\" What=\"2\" When=\"4\" TrendBase=\"5.5\"/>"
        "<event Start=\"March 1, 2020\" End=\"1 June 2021\"/>"
        "<event Start=\"1000-01-01\" End=\"2020/03/01\"/>"
        "<event Start=\"Sunday, March 1, 2020\" End=\"2021-06-01 \" What=\" 3 \" When=\"+5\"/>"
        "<event Start=\"01/03/2020\" End=\"1 2 1000\"/>"
        "</Project>");
    CProject project;
    wxString why;
    ASSERT_TRUE(project.Load(path, why)) << why;
    ASSERT_EQ(5u, project.Events.GetCount());
    EXPECT_EQ(Ymd(2020, 3, 1), project.Events[0].Start);
    EXPECT_EQ(Ymd(9999, 12, 31), project.Events[0].End);
    EXPECT_EQ(5.5, project.Events[0].TrendBase);
    EXPECT_EQ(Ymd(2020, 3, 1), project.Events[1].Start);
    EXPECT_EQ(Ymd(2021, 6, 1), project.Events[1].End);
    EXPECT_EQ(0.0, project.Events[1].TrendBase);
    EXPECT_EQ(Ymd(1000, 1, 1), project.Events[2].Start);
    EXPECT_EQ(Ymd(2020, 3, 1), project.Events[2].End);
    // The slashed form yields midnight, so the hour is 0.
    EXPECT_EQ(0, project.Events[2].End.GetHour());
    EXPECT_EQ(Ymd(2020, 3, 1), project.Events[3].Start);
    EXPECT_EQ(Ymd(2021, 6, 1), project.Events[3].End);
    EXPECT_EQ(EVERY_YEAR, project.Events[3].What);
    EXPECT_EQ(5, project.Events[3].When);
    // "01/03/2020" puts the month first, giving 3 January; "1 2 1000" likewise gives 2 January
    // 1000.
    EXPECT_EQ(Ymd(2020, 1, 3), project.Events[4].Start) << "month first, as the library reads it";
    EXPECT_EQ(Ymd(1000, 1, 2), project.Events[4].End);
}

// Element names match case-sensitively, so Line, EVERY and note are skipped; lines and events each
// keep their own file order, even when the two are interleaved.
TEST_F(ProjectFile, InterleavedElementsLoadInTheirOwnOrders)
{
    const wxString path = WriteProjectXml(
        "<Project>"
        "<line Date=\"2020-01-01\" Value=\"1\"/><event Start=\"2020-01-01\" End=\"2021-01-01\" Title=\"a\"/>"
        "<line Date=\"2020-01-02\" Value=\"2\"/><Line Value=\"9\"/><EVENT Title=\"x\"/>"
        "<event Start=\"2020-01-01\" End=\"2021-01-01\" Title=\"b\"/><note/>"
        "<line Date=\"2020-01-03\" Value=\"3\"/>"
        "</Project>");
    CProject project;
    ASSERT_TRUE(project.Load(path));
    ASSERT_EQ(3u, project.Values.GetCount());
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(i + 1.0, project.Values[i].Value);
        EXPECT_EQ(Ymd(2020, 1, i + 1), project.Values[i].Date);
    }
    ASSERT_EQ(2u, project.Events.GetCount());
    EXPECT_EQ("a", project.Events[0].Title);
    EXPECT_EQ("b", project.Events[1].Title);
}

// The root's name is not compared; the project is its first element named
// Project, whatever a hand-edited file puts before it.
TEST_F(ProjectFile, TheProjectElementIsFoundByNameUnderAnyRoot)
{
    // A comment, a processing instruction and whitespace before Project are skipped, and the
    // second Project element is ignored.
    const wxString path = WriteFile(
        "other.vdr", "<forecast><!-- edited by hand --><?tool keep?>\n  <Project Title=\"T\">"
                     "<line Date=\"2020-01-01\" Value=\"4\"/></Project><Project Title=\"second\"/></forecast>");
    CProject project;
    wxString why;
    ASSERT_TRUE(project.Load(path, why)) << why;
    EXPECT_EQ("T", project.Title);
    EXPECT_EQ(1u, project.Values.GetCount());
}

struct BadFileCase
{
    const char* what;
    const char* content;  // null: the path is a folder; "-": the file is missing
};

class BadFile : public ProjectFile, public ::testing::WithParamInterface<BadFileCase>
{
};

// The content field selects the setup: a folder at the path, no file at all, or the given bytes
// written as UTF-8.
TEST_P(BadFile, LoadFailsAndLeavesTheDefaults)
{
    wxString path = PathOf("bad.vdr");
    const char* content = GetParam().content;
    if (!content)
        wxMkdir(path);
    else if (wxString(content) != "-")
        WriteFile("bad.vdr", wxString::FromUTF8(content));
    ExpectLoadFailsLeavingDefaults(path);
}

INSTANTIATE_TEST_SUITE_P(
    Model, BadFile,
    ::testing::Values(
        BadFileCase{"truncated", "<?xml version=\"1.0\"?>\n<vandelor>\n  <Project Title=\"x\">\n"
                                 "    <line Date=\"2020-01-01\" Val"},
        BadFileCase{"not XML", "Date;Value\n2020-01-01;5\n"},
        BadFileCase{"empty", ""},
        BadFileCase{"root without child", "<?xml version=\"1.0\"?>\n<vandelor/>\n"},
        BadFileCase{"root with blank text only", "<vandelor>\n   \n</vandelor>"},
        BadFileCase{"binary", "\x01\x02\xff\xfe"},
        BadFileCase{"a folder", nullptr},
        BadFileCase{"missing", "-"}));

// The shared head and tail of a well-formed project file; the out-of-bounds and large-file cases
// put their bodies between them.
const char* const kProjectStart = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vandelor>\n  <Project Title=\"x\">\n";
const char* const kProjectEnd = "  </Project>\n</vandelor>\n";

// Files no project reaches, refused before a tree is built: the deep one
// overflowed the stack while its tree was freed.
struct OutOfBoundsCase
{
    const char* name;
    // A function rather than a string, so each large content is built only when its own case runs,
    // not when the suite is instantiated.
    std::string (*content)();
};

class OutOfBoundsFile : public ProjectFile, public ::testing::WithParamInterface<OutOfBoundsCase>
{
};

TEST_P(OutOfBoundsFile, LoadFailsAndLeavesTheDefaults)
{
    const std::string content = GetParam().content();
    const wxString path = PathOf("hostile.vdr");
    // Written with an explicit byte count, so the content reaches the disk exactly as built,
    // without any conversion.
    ASSERT_TRUE(wxFFile(path, "wb").Write(content.data(), content.size()));
    ExpectLoadFailsLeavingDefaults(path);
}

// Each opened g is closed in reverse order, so the document is well-formed and only its nesting
// depth is out of bounds.
std::string DeeplyNested()
{
    std::string text = kProjectStart;
    for (int level = 0; level < 140000; ++level)
        text += "<g>";
    for (int level = 0; level < 140000; ++level)
        text += "</g>";
    return text + kProjectEnd;
}

// Well-formed, and flat, but larger than any project.
std::string OverSized()
{
    // 64 MiB of spaces inside Project: the file is well-formed and flat, so it must be refused for
    // its size alone.
    return kProjectStart + std::string(64 * 1024 * 1024, ' ') + kProjectEnd;
}

std::string WithDocumentType()
{
    // An internal DTD declares an entity that the Title uses; a file with a document type must
    // fail to load.
    return "<!DOCTYPE vandelor [<!ENTITY t \"x\">]>\n<vandelor><Project Title=\"&t;\"/></vandelor>\n";
}

// The name generator turns each case's name field into a readable test name.
INSTANTIATE_TEST_SUITE_P(Model, OutOfBoundsFile, ::testing::Values(
    OutOfBoundsCase{"DeeplyNested", DeeplyNested},
    OutOfBoundsCase{"OverSized", OverSized},
    OutOfBoundsCase{"WithDocumentType", WithDocumentType}),
    [](const ::testing::TestParamInfo<OutOfBoundsCase>& info) { return std::string(info.param.name); });

// Far more values than a user keeps, with what the byte check passes over.
TEST_F(ProjectFile, ALargeFlatFileWithCommentsAndInstructionsLoads)
{
    std::string text = kProjectStart;
    // Markup-like text inside a comment and a processing instruction must not be counted as
    // elements.
    text += "  <!-- <not><an><element> --><?note <also/> not?>\n";
    const int values = 100000;  // the most a project holds
    for (int i = 0; i < values; ++i)
        text += "    <line Date=\"2020-01-01\" Value=\"" + std::to_string(i) + ".50\" Inserted=\"0\"/>\n";
    // A > inside an attribute value is legal XML and must reach the title unchanged.
    text += "    <event Start=\"2020-01-01\" End=\"2120-01-01\" What=\"2\" When=\"1\" TrendBase=\"5.0\" Title=\"a > b\"/>\n";
    text += kProjectEnd;
    const wxString path = PathOf("large.vdr");
    ASSERT_TRUE(wxFFile(path, "wb").Write(text.data(), text.size()));

    CProject project;
    ASSERT_TRUE(project.Load(path));
    ASSERT_EQ(static_cast<size_t>(values), project.Values.GetCount());
    EXPECT_DOUBLE_EQ(values - 0.5, project.Values[values - 1].Value);
    ASSERT_EQ(1u, project.Events.GetCount());
    EXPECT_EQ("a > b", project.Events[0].Title);
}

struct NumberCase
{
    const char* text;
    double real;
};

class NumberText : public ProjectFile, public ::testing::WithParamInterface<NumberCase>
{
};

// Numbers of values and events, as this program and others write them.
TEST_P(NumberText, ReadsWithoutLocaleAndStaysFinite)
{
    // The same text is used both as a value and as a percentage; each must equal the expected real
    // number after the project's own rounding for that kind.
    const wxString text = GetParam().text;
    const wxString path = WriteProjectXml("<Project><line Date=\"2020-01-01\" Value=\"" + text +
                                          "\"/><event Start=\"2020-01-01\" End=\"2021-01-01\" TrendBase=\"" +
                                          text + "\"/></Project>");
    CProject project;
    wxString why;
    ASSERT_TRUE(project.Load(path, why)) << why;
    // Comparing against ProjectNumbers' rounding of the expected number keeps the test from
    // restating how many decimals each kind keeps.
    EXPECT_EQ(ProjectNumbers::RoundedValue(GetParam().real), project.Values[0].Value) << text;
    EXPECT_EQ(ProjectNumbers::RoundedPercent(GetParam().real), project.Events[0].TrendBase) << text;
}

// A decimal comma reads as a point, surrounding spaces and a plus sign are accepted, exponents are
// read, 1e-400 underflows to 0, and an eleven-digit number stays finite.
INSTANTIATE_TEST_SUITE_P(Model, NumberText,
                         ::testing::Values(NumberCase{"1500.50", 1500.5},
                                           NumberCase{"1500,50", 1500.5},
                                           NumberCase{" -3.25 ", -3.25},
                                           NumberCase{"+5", 5},
                                           NumberCase{"1e3", 1000},
                                           NumberCase{"1e-400", 0},
                                           NumberCase{"99999999999", 99999999999.0}));

struct IntegerCase
{
    const char* text;
    int integer;
};

class IntegerText : public ProjectFile, public ::testing::WithParamInterface<IntegerCase>
{
};

// Settings read as atoi reads them, saturated, and a forecast that stays bounded.
TEST_P(IntegerText, ReadsAsAtoiWithinTheIntRangeAndStaysBounded)
{
    // MarkItems and TrendVal take the same text, so both are checked against one expected integer.
    const wxString text = GetParam().text;
    const wxString path = WriteProjectXml("<Project MarkItems=\"" + text + "\" TrendVal=\"" + text +
                                          "\"><line Date=\"2020-01-01\" Value=\"1\"/></Project>");
    CProject project;
    wxString why;
    ASSERT_TRUE(project.Load(path, why)) << why;
    EXPECT_EQ(GetParam().integer, project.MarkItems) << text;
    EXPECT_EQ(GetParam().integer, project.TrendVal) << text;

    // A second value, then a forecast and trend marking under these extreme settings must finish
    // and produce a bounded number of calculated lines.
    project.AddLine("2020-01-02", 3);
    project.Calculate();
    project.MarkTrendRange();
    EXPECT_LE(project.Calculated.GetCount(), 23u);
}

// "+-5" gives 0, "12abc" stops at the letter, and "1e3" gives 1 because integers are read without
// exponents; eleven digits clamp to INT_MAX or INT_MIN.
INSTANTIATE_TEST_SUITE_P(Model, IntegerText,
                         ::testing::Values(IntegerCase{"1500", 1500}, IntegerCase{" -3", -3},
                                           IntegerCase{"+5", 5}, IntegerCase{"+-5", 0},
                                           IntegerCase{"12abc", 12}, IntegerCase{"1e3", 1},
                                           IntegerCase{"abc", 0}, IntegerCase{"", 0},
                                           IntegerCase{"99999999999", INT_MAX},
                                           IntegerCase{"-99999999999", INT_MIN}));

TEST_F(ProjectFile, ColourTextsThatAreNoColourKeepTheDefaults)
{
    // Only # followed by six hex digits is accepted: a colour name, five digits, non-hex digits
    // and seven digits all keep the defaults, while lowercase hex is kept in uppercase.
    const wxString path = WriteProjectXml(
        "<Project TextColor=\"red\" ValueColor=\"#12345\" ValueLineColor=\"#GGGGGG\" "
        "CalculatedColor=\"#a0b0c0\" VLineColor=\"#1234567\"/>");
    CProject project;
    ASSERT_TRUE(project.Load(path));
    const CProject fresh;
    EXPECT_EQ(fresh.TextColor, project.TextColor);
    EXPECT_EQ(fresh.ValueColor, project.ValueColor);
    EXPECT_EQ(fresh.ValueLineColor, project.ValueLineColor);
    EXPECT_EQ("#A0B0C0", project.CalculatedColor);
    EXPECT_EQ(fresh.VLineColor, project.VLineColor);
}

TEST_F(ProjectFile, LoadEntersThePathExactlyAsPassed)
{
    CProject project;
    // The host is created after the save, so only what the load reports is recorded.
    ASSERT_TRUE(project.Save(PathOf("exact.vdr")));
    RecordingHost host;
    const wxString unusual = m_dir + "/./exact.vdr";
    // The path is entered exactly as given, "/./" included, and not normalised.
    ASSERT_TRUE(project.Load(unusual));
    ASSERT_EQ(1u, host.recentFiles.size());
    EXPECT_EQ(unusual, host.recentFiles[0]);
    EXPECT_EQ(1, host.reloads);
}

struct RoundTripCase
{
    const char* name;
    const char* element;
};

class LoadedAndSaved : public ProjectFile, public ::testing::WithParamInterface<RoundTripCase>
{
};

// What a file loads as is what a save of it reloads as: numbers with more
// decimals than the file keeps are taken in the file's form, and an event
// date in the file's own form is never read as another date.
TEST_P(LoadedAndSaved, ReloadsAsTheSameProject)
{
    CProject loaded;
    ASSERT_TRUE(loaded.Load(WriteProjectXml(wxString::FromUTF8(GetParam().element))));
    ASSERT_TRUE(loaded.Save(PathOf("again.vdr")));
    CProject reloaded;
    ASSERT_TRUE(reloaded.Load(PathOf("again.vdr")));

    ASSERT_EQ(loaded.Values.GetCount(), reloaded.Values.GetCount());
    for (size_t i = 0; i < loaded.Values.GetCount(); ++i)
    {
        // Compared exactly: a number with more decimals than the file keeps is rounded to the
        // file's form at load time, so a save and reload cannot move it again.
        EXPECT_EQ(loaded.Values[i].Value, reloaded.Values[i].Value) << i;
        EXPECT_EQ(loaded.Values[i].Date, reloaded.Values[i].Date) << i;
    }
    ASSERT_EQ(loaded.Events.GetCount(), reloaded.Events.GetCount());
    for (size_t i = 0; i < loaded.Events.GetCount(); ++i)
    {
        EXPECT_EQ(loaded.Events[i].TrendBase, reloaded.Events[i].TrendBase) << i;
        // Dates are compared as ISO text, which means by day only.
        EXPECT_EQ(loaded.Events[i].Start.FormatISODate(), reloaded.Events[i].Start.FormatISODate()) << i;
        EXPECT_EQ(loaded.Events[i].End.FormatISODate(), reloaded.Events[i].End.FormatISODate()) << i;
    }
}

// A value and a percentage with more decimals than the file stores, and event dates given in a
// free form and at year 1000.
const RoundTripCase kRoundTrips[] = {
    {"ValueWithThreeDecimals", "<Project><line Date=\"2020-01-01\" Value=\"1.505\"/></Project>"},
    {"PercentWithTwoDecimals",
     "<Project><event Start=\"2020-01-01\" End=\"2021-01-01\" What=\"0\" When=\"0\" TrendBase=\"5.25\"/></Project>"},
    {"EventDatesInFreeForms",
     "<Project><event Start=\"March 1, 2020\" End=\"1000-01-01\" What=\"0\" When=\"0\" TrendBase=\"10\"/></Project>"},
};

INSTANTIATE_TEST_SUITE_P(Files, LoadedAndSaved, ::testing::ValuesIn(kRoundTrips),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
