// Why a project file is refused, in the words the user reads; the byte
// limit; the percentage as the file keeps it; saves through symbolic links;
// and the stamp that tells a file another program saved meanwhile.
#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <wx/ffile.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/log.h>

#include "EscapedSampleTexts.h"
#include "FileStamp.h"
#include "ModelTestSupport.h"
#include "Project.h"
#include "ProjectLimits.h"
#include "ProjectNumbers.h"
#include "QuotedText.h"
#include "WatchedFifo.h"

namespace
{
namespace fs = std::filesystem;

// Written in binary mode, so NUL bytes and bytes that are not UTF-8 reach the file unchanged.
void WriteBytes(const wxString& path, const std::string& bytes)
{
    wxFFile file(path, "wb");
    file.Write(bytes.data(), bytes.size());
}

const char kHead[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vandelor>\n  <Project Title=\"t\">\n";
const char kTail[] = "  </Project>\n</vandelor>\n";

// A project file whose fourth line is the given element.
std::string WithLine(const std::string& element)
{
    return kHead + ("    " + element + "\n") + kTail;
}

// The vandelor and Project elements are two levels, and depth - 2 g elements are nested below
// them. Nested(33) is one level over the 32 allowed, and Nested(32) is exactly at the bound.
std::string Nested(int depth)
{
    std::string text = "<vandelor><Project>";
    for (int level = 2; level < depth; ++level)
        text += "<g>";
    for (int level = 2; level < depth; ++level)
        text += "</g>";
    return text + "</Project></vandelor>";
}

// The sentence the program builds around the system's message for an errno code.
wxString SystemSays(int code)
{
    return "The system reports: " + wxSysErrorMsgStr(code) + ".";
}

// One refused file: the bytes written, and the reason Load must give.
struct RefusedCase
{
    const char* name;
    std::string bytes;
    wxString reason;
};

class RefusedFile : public ::testing::TestWithParam<RefusedCase>
{
protected:
    TempFolder m_folder;
};

// The title is set before loading, yet a refused load leaves "noname" and empty value and event
// lists. So a failed Load resets the project rather than keeping what it held.
TEST_P(RefusedFile, NamesTheReasonAndKeepsTheDefaults)
{
    const wxString path = m_folder.Path() + "/refused.vdr";
    WriteBytes(path, GetParam().bytes);
    CProject project;
    project.Title = "before";
    wxString why;
    EXPECT_FALSE(project.Load(path, why));
    EXPECT_EQ(why, GetParam().reason);
    EXPECT_EQ(project.Title, "noname");
    EXPECT_TRUE(project.Values.IsEmpty());
    EXPECT_TRUE(project.Events.IsEmpty());
}

// The end of every reason about a number out of range: the bound is 1e15 either way.
const wxString kBoundRule = "; values and percentages must lie between -1000000000000000 and 1000000000000000.";
// Valid event dates, so that only the attribute added after them can be refused.
const std::string kEventDates = "Start=\"2020-01-01\" End=\"2021-01-01\"";

// A value line with the given attributes after its date.
std::string ValueWith(const std::string& attributes)
{
    return WithLine("<line Date=\"2020-01-01\" " + attributes + "/>");
}

// An event line with the given attributes after its dates.
std::string EventWith(const std::string& attributes)
{
    return WithLine("<event " + kEventDates + " " + attributes + "/>");
}

std::string DatedValue(const std::string& date)
{
    return WithLine("<line Date=\"" + date + "\" Value=\"1\"/>");
}

std::string DatedEvent(const std::string& start)
{
    return WithLine("<event Start=\"" + start + "\" End=\"2030-01-01\"/>");
}

// The reason for a What or When that is not a whole number, quoting the text as the file holds it.
wxString NoWholeNumber(const wxString& attribute, const wxString& text)
{
    return "Line 4 holds \"" + text + "\" as " + attribute + ", which is not a whole number.";
}

wxString TextAfterDate(const wxString& attribute, const wxString& text)
{
    return "Line 4 holds \"" + text + "\" as " + attribute +
           ": a date with more text after it, where a project file holds the date alone.";
}

// The reason for an event date that gives no four-digit year, such as "today" or "March 1".
wxString YearNotNamed(const wxString& text)
{
    return "Line 4 holds \"" + text + "\" as Start, which does not name its year in four digits: the day it "
           "means would change with the day the file is opened.";
}

INSTANTIATE_TEST_SUITE_P(Model, RefusedFile, ::testing::Values(
    RefusedCase{"Text", "Date;Value\n2024-01-01;3\n", "The file is not a project file."},
    RefusedCase{"Empty", "", "The file is not a project file."},
    RefusedCase{"RootWithoutProject", "<vandelor/>", "The file is not a project file."},
    RefusedCase{"WebPage", "<html><head><title>Sales</title></head><body><p>1500</p></body></html>",
                "Line 1 holds text between the tags, which a project file never has."},
    RefusedCase{"ProjectOfAnotherName", "<vandelor><Settings Title=\"T\"><line Date=\"2020-01-01\" Value=\"1\"/>"
                                        "</Settings></vandelor>", "The file is not a project file."},
    RefusedCase{"CutShort", std::string(kHead) + "    <line Value=\"1\"/>\n", "The file is damaged near line 5."},
    RefusedCase{"BadTag", WithLine("<line Value=\"1\"></event>"), "The file is damaged near line 4."},
    RefusedCase{"NestedTooDeeply", Nested(33), "The file is nested too deeply: more than 32 levels."},
    RefusedCase{"NestedToTheBound", Nested(32) + "x", "The file is damaged near line 1."},
    RefusedCase{"DocumentType", "<!DOCTYPE vandelor [<!ENTITY e \"x\">]><vandelor><Project Title=\"&e;\"/></vandelor>",
                "The file holds a document type or entities, which a project file never has."},
    RefusedCase{"Utf16", std::string("\xff\xfe<\0v\0/\0>\0", 10), "The file is written in UTF-16; a project file is UTF-8."},
    RefusedCase{"NulByte", std::string("<vandelor><Project Title=\"a\0b\"/></vandelor>", 41),
                "The file holds NUL bytes, which a project file never has."},
    RefusedCase{"NanValue", ValueWith("Value=\"nan\""),
                "Line 4 holds a number that is not finite: \"nan\"" + kBoundRule},
    RefusedCase{"InfiniteValue", ValueWith("Value=\"-inf\""),
                "Line 4 holds a number that is not finite: \"-inf\"" + kBoundRule},
    RefusedCase{"ValueTooLargeForADouble", ValueWith("Value=\"1e309\""),
                "Line 4 holds a number that is not finite: \"1e309\"" + kBoundRule},
    RefusedCase{"LongDigitsTooLargeForADouble", ValueWith("Value=\"" + std::string(400, '9') + ".5\""),
                wxString("Line 4 holds a number that is not finite: \"") + std::string(39, '9') +
                    wxUniChar(0x2026) + "\"" + kBoundRule},
    RefusedCase{"NanPercentage", EventWith("TrendBase=\"NaN\""),
                "Line 4 holds a number that is not finite: \"NaN\"" + kBoundRule},
    RefusedCase{"ValueBeyondTheBound", ValueWith("Value=\"1000000000000000.5\""),
                "Line 4 holds the number 1000000000000000.5" + kBoundRule},
    RefusedCase{"NegativeValueBeyondTheBound", ValueWith("Value=\"-2e15\""),
                "Line 4 holds the number -2e15" + kBoundRule},
    RefusedCase{"PercentageBeyondTheBound", EventWith("TrendBase=\"1e16\""),
                "Line 4 holds the number 1e16" + kBoundRule},
    // Numbers that are none; before, each loaded as 0 or as the number in front.
    RefusedCase{"ValueThatIsText", ValueWith("Value=\"abc\""), "Line 4 holds \"abc\" as Value, which is not a number."},
    RefusedCase{"ValueWithTwoSigns", ValueWith("Value=\"--5\""), "Line 4 holds \"--5\" as Value, which is not a number."},
    RefusedCase{"ValueInHexadecimal", ValueWith("Value=\"0x1p1024\""),
                "Line 4 holds \"0x1p1024\" as Value, which is not a number."},
    RefusedCase{"ValueWithTextAfterIt", ValueWith("Value=\"12abc\""),
                "Line 4 holds \"12abc\" as Value, which is not a number."},
    RefusedCase{"ValueWithPointAndComma", ValueWith("Value=\"1.500,50\""),
                "Line 4 holds \"1.500,50\" as Value, which is not a number."},
    RefusedCase{"EmptyValue", ValueWith("Value=\"\""), "Line 4 holds \"\" as Value, which is not a number."},
    RefusedCase{"MissingValue", ValueWith(""), "Line 4 holds no Value."},
    RefusedCase{"BareLine", WithLine("<line/>"), "Line 4 holds no Date."},
    RefusedCase{"PercentageThatIsText", EventWith("TrendBase=\"ten\""),
                "Line 4 holds \"ten\" as TrendBase, which is not a number."},
    // Dates that are none; before, a value took today's date.
    RefusedCase{"DayBeyondTheMonth", DatedValue("2025-02-30"),
                "Line 4 holds \"2025-02-30\" as Date, which is not a date between the years 1000 and 9999."},
    RefusedCase{"FiveDigitYear", DatedValue("99999-12-01"),
                "Line 4 holds \"99999-12-01\" as Date, which is not a date between the years 1000 and 9999."},
    RefusedCase{"YearBefore1000", DatedValue("0999-12-31"),
                "Line 4 holds \"0999-12-31\" as Date, which is not a date between the years 1000 and 9999."},
    RefusedCase{"MissingDate", WithLine("<line Value=\"1\"/>"), "Line 4 holds no Date."},
    // Event dates; before, a date that did not parse took the one of the event before.
    RefusedCase{"EventStartThatIsNoDate", WithLine("<event Start=\"no date\" End=\"2021-01-01\"/>"),
                "Line 4 holds \"no date\" as Start, which is not a date between the years 1000 and 9999."},
    RefusedCase{"EventEndBeyondTheMonth", WithLine("<event Start=\"2020-01-01\" End=\"2025-02-30\"/>"),
                "Line 4 holds \"2025-02-30\" as End, which is not a date between the years 1000 and 9999."},
    RefusedCase{"EventStartWithFiveDigitYear", WithLine("<event Start=\"99999-12-01\" End=\"2021-01-01\"/>"),
                "Line 4 holds \"99999-12-01\" as Start, which is not a date between the years 1000 and 9999."},
    RefusedCase{"EventEndInTheYear20", WithLine("<event Start=\"2020-01-01\" End=\"0020-03-01\"/>"),
                "Line 4 holds \"0020-03-01\" as End, which is not a date between the years 1000 and 9999."},
    RefusedCase{"EventWithoutStart", WithLine("<event End=\"2021-01-01\"/>"), "Line 4 holds no Start."},
    RefusedCase{"EventWithoutEnd", WithLine("<event Start=\"2021-01-01\"/>"), "Line 4 holds no End."},
    // Kinds and slots outside the grid's lists; before, they loaded as shown.
    RefusedCase{"ReactKindSeven", EventWith("What=\"7\""),
                "Line 4 holds the React kind \"7\"; an event reacts every day (0), week (1), month (2) or year (3)."},
    RefusedCase{"ReactKindBelowZero", EventWith("What=\"-1\""),
                "Line 4 holds the React kind \"-1\"; an event reacts every day (0), week (1), month (2) or year (3)."},
    RefusedCase{"ReactKindFour", EventWith("What=\"4\""),
                "Line 4 holds the React kind \"4\"; an event reacts every day (0), week (1), month (2) or year (3)."},
    RefusedCase{"EightDaysAWeek", EventWith("What=\"0\" When=\"7\""),
                "Line 4 holds the Every slot \"7\"; for its React kind the slots are 0 to 6."},
    RefusedCase{"WeekFiftyThree", EventWith("What=\"1\" When=\"52\""),
                "Line 4 holds the Every slot \"52\"; for its React kind the slots are 0 to 51."},
    RefusedCase{"MonthThirteen", EventWith("What=\"2\" When=\"12\""),
                "Line 4 holds the Every slot \"12\"; for its React kind the slots are 0 to 11."},
    RefusedCase{"YearAfterTheList", EventWith("What=\"3\" When=\"50\""),
                "Line 4 holds the Every slot \"50\"; for its React kind the slots are 0 to 49."},
    RefusedCase{"SlotBelowZero", EventWith("What=\"2\" When=\"-1\""),
                "Line 4 holds the Every slot \"-1\"; for its React kind the slots are 0 to 11."},
    // Kinds and slots that are no whole number; before, each loaded as 0 or
    // as its leading digits, or was refused naming the other field.
    RefusedCase{"ReactKindThatIsText", EventWith("What=\"abc\" When=\"3\""), NoWholeNumber("What", "abc")},
    RefusedCase{"ReactKindThatIsTextBeforeSlotEleven", EventWith("What=\"abc\" When=\"11\""),
                NoWholeNumber("What", "abc")},
    RefusedCase{"ReactKindWithTextAfterIt", EventWith("What=\"2abc\""), NoWholeNumber("What", "2abc")},
    RefusedCase{"ReactKindWithDecimals", EventWith("What=\"2.5\""), NoWholeNumber("What", "2.5")},
    RefusedCase{"ReactKindWithTwoSigns", EventWith("What=\"+-2\""), NoWholeNumber("What", "+-2")},
    RefusedCase{"EmptyReactKind", EventWith("What=\"\""), NoWholeNumber("What", "")},
    RefusedCase{"SlotThatIsText", EventWith("What=\"2\" When=\"x\""), NoWholeNumber("When", "x")},
    // A slot that is no number is named before a kind outside the list.
    RefusedCase{"SlotThatIsTextBesideReactKindSeven", EventWith("What=\"7\" When=\"x\""), NoWholeNumber("When", "x")},
    RefusedCase{"SlotWithExponent", EventWith("What=\"2\" When=\"1e1\""), NoWholeNumber("When", "1e1")},
    RefusedCase{"EmptySlot", EventWith("When=\" \""), NoWholeNumber("When", " ")},
    // Dates with more after them; before, each loaded as the date.
    RefusedCase{"ValueDateWithTextAfterIt", DatedValue("2025-01-01xyz"), TextAfterDate("Date", "2025-01-01xyz")},
    RefusedCase{"ValueDateWithATime", DatedValue("2025-01-01T10:00:00"),
                TextAfterDate("Date", "2025-01-01T10:00:00")},
    // A character beyond ASCII whose low byte is a blank is still text.
    RefusedCase{"ValueDateWithALetterBeyondAscii", DatedValue("2025-01-01\xC4\xA0"),
                TextAfterDate("Date", wxString::FromUTF8("2025-01-01\xC4\xA0"))},
    RefusedCase{"EventDateWithALetterBeyondAscii", DatedEvent("2025-01-01\xC4\xA0"),
                TextAfterDate("Start", wxString::FromUTF8("2025-01-01\xC4\xA0"))},
    RefusedCase{"EventDateWithTextAfterIt", DatedEvent("2025-01-01xyz"), TextAfterDate("Start", "2025-01-01xyz")},
    // A long field is quoted by its start, as every other reason quotes one.
    RefusedCase{"ValueDateWithALongTextAfterIt", DatedValue("2025-01-01" + std::string(200, 'x')),
                TextAfterDate("Date", "2025-01-01" + wxString('x', 29) + wxString::FromUTF8("\xE2\x80\xA6"))},
    RefusedCase{"EventDateWithATime", DatedEvent("2020/03/01 10:00"), TextAfterDate("Start", "2020/03/01 10:00")},
    // Event dates counted from the day the file is opened; before, each
    // loaded as a day that changed with it.
    RefusedCase{"EventOnToday", DatedEvent("today"), YearNotNamed("today")},
    RefusedCase{"EventOnTomorrow", DatedEvent("Tomorrow"), YearNotNamed("Tomorrow")},
    RefusedCase{"EventOnYesterday", DatedEvent("yesterday"), YearNotNamed("yesterday")},
    RefusedCase{"EventOnAWeekday", DatedEvent("Monday"), YearNotNamed("Monday")},
    RefusedCase{"EventOnADayWithoutYear", DatedEvent("March 1"), YearNotNamed("March 1")},
    RefusedCase{"EventOnDayAndMonthInFigures", DatedEvent("12/31"), YearNotNamed("12/31")},
    RefusedCase{"EventOnADayInFourDigits", DatedEvent("0031 March"), YearNotNamed("0031 March")},
    RefusedCase{"EventOnTodayBeforeAYear", DatedEvent("today 2020"), YearNotNamed("today 2020")},
    RefusedCase{"EventWithAnOrdinalDay", DatedEvent("March 1st, 2020"), YearNotNamed("March 1st, 2020")}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// The sample with a text that keeps the file's bounds only while its quotes
// or '>' stand raw: written back escaped, as Save writes it, it would not
// open, so the file is refused naming the text (not a line of its own).
std::vector<RefusedCase> EscapedSampleCases()
{
    // Turns each shared escaped-sample case into a RefusedCase, with its source bytes and its
    // reason, so the same test runs on them.
    std::vector<RefusedCase> cases;
    for (size_t i = 0; i < escapedsample::kCases; ++i)
    {
        const escapedsample::Case& c = escapedsample::Cases()[i];
        cases.push_back(RefusedCase{c.name, c.source(), c.reason});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EscapedSample, RefusedFile, ::testing::ValuesIn(EscapedSampleCases()),
                         [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// A missing file adds the system's message for ENOENT. A folder is named as such, without a system
// message.
TEST(RefusedFiles, ThatCannotBeReadSayWhatTheSystemSays)
{
    TempFolder folder;
    CProject project;
    wxString why;
    EXPECT_FALSE(project.Load(folder.Path() + "/missing.vdr", why));
    EXPECT_EQ(why, "The file cannot be read. " + SystemSays(ENOENT));
    EXPECT_FALSE(project.Load(folder.Path(), why));
    EXPECT_EQ(why, "The file cannot be read. It is a folder, not a regular file.");
}

// A socket bound at the path, as a program serving it leaves it.
bool MakeSocket(const wxString& path)
{
    // The name must leave room in sun_path for its ending NUL; the address is zeroed, so the
    // copied bytes stay terminated. A name too long gives false. The socket is closed right after
    // bind, which leaves the socket file at the path.
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const wxCharBuffer name = path.fn_str();
    if (name.length() >= sizeof address.sun_path)
        return false;
    std::copy(name.data(), name.data() + name.length(), address.sun_path);
    const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = server >= 0 && ::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (server >= 0)
        ::close(server);
    return bound;
}

// Refused before they are opened, with what they are: opening a FIFO waits
// for a writer, for ever if none comes, and a device reads without end.
TEST(RefusedFiles, ThatAreNoRegularFileAreNamedWithoutBeingOpened)
{
    // The FIFO is watched, so the end of the test can show that Load never opened it. Links to the
    // pipe and to /dev/zero are named by the kind of file they lead to.
    TempFolder folder;
    const wxString fifo = folder.Path() + "/pipe.vdr";
    WatchedFifo watched(fifo);
    ASSERT_TRUE(watched.IsMade());
    ASSERT_TRUE(MakeSocket(folder.Path() + "/socket.vdr"));
    fs::create_symlink(std::string(fifo.fn_str()), std::string((folder.Path() + "/to-pipe.vdr").fn_str()));
    fs::create_symlink("/dev/zero", std::string((folder.Path() + "/zero.vdr").fn_str()));
    const struct
    {
        wxString path;
        const char* what;
    } cases[] = {{fifo, "a named pipe (FIFO)"},
                 {folder.Path() + "/to-pipe.vdr", "a named pipe (FIFO)"},
                 {folder.Path() + "/zero.vdr", "a device"},
                 {"/dev/null", "a device"},
                 {folder.Path() + "/socket.vdr", "a socket"},
                 {folder.Path(), "a folder"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path);
        CProject project;
        wxString why;
        EXPECT_FALSE(project.Load(c.path, why));
        EXPECT_EQ(why, wxString::Format("The file cannot be read. It is %s, not a regular file.", c.what));
    }
    // No case opened the pipe: it was refused by its kind alone.
    EXPECT_FALSE(watched.WasOpened());
}

// A block device of the system, else one made in the folder: it needs no
// disk behind it, as it is never opened.
wxString BlockDevice(const wxString& folder, wxString& why)
{
    // Takes the first block file under /dev. The search stops at the first error while reading the
    // folder.
    std::error_code error;
    for (fs::directory_iterator entry("/dev", error), end; !error && entry != end; entry.increment(error))
    {
        if (entry->is_block_file(error))
            return wxString(entry->path().string());
    }
    const wxString made = folder + "/disk.vdr";
    // Otherwise a block device node is made in the test folder. It is never opened, so no disk has
    // to answer to it.
    if (::mknod(made.fn_str(), S_IFBLK | 0600, makedev(7, 0)) == 0)
        return made;
    // With neither found nor made, an empty path and this reason make the test skip.
    why = "no block device under /dev, and mknod says: " + wxSysErrorMsgStr(errno);
    return wxString();
}

// The device and a link to it are both named as a device.
TEST(RefusedFiles, ABlockDeviceIsNamedAsADevice)
{
    TempFolder folder;
    wxString why;
    const wxString device = BlockDevice(folder.Path(), why);
    if (device.empty())
        GTEST_SKIP() << why;
    const wxString link = folder.Path() + "/to-disk.vdr";
    fs::create_symlink(std::string(device.fn_str()), std::string(link.fn_str()));
    for (const wxString& path : {device, link})
    {
        SCOPED_TRACE(path);
        CProject project;
        EXPECT_FALSE(project.Load(path, why));
        EXPECT_EQ(why, "The file cannot be read. It is a device, not a regular file.");
    }
}

// The bound is inclusive: -1e15 as a value and 1e15 as a percentage both load. 1e-400 is too small
// for a double and loads as 0 rather than being refused as not finite.
TEST(ProjectNumbersInFiles, AtTheBoundAndTinyNumbersLoad)
{
    TempFolder folder;
    const wxString path = folder.Path() + "/edge.vdr";
    WriteBytes(path, std::string(kHead) + "    <line Date=\"2020-01-01\" Value=\"-1e15\"/>\n"
                         "    <line Date=\"2020-01-02\" Value=\"1e-400\"/>\n"
                         "    <event " + kEventDates + " TrendBase=\"1e15\"/>\n" + kTail);
    CProject project;
    wxString why;
    ASSERT_TRUE(project.Load(path, why)) << why;
    EXPECT_EQ(project.Values[0].Value, -ProjectNumbers::kMaxMagnitude);
    EXPECT_EQ(project.Values[1].Value, 0.0);
    EXPECT_EQ(project.Events[0].TrendBase, ProjectNumbers::kMaxMagnitude);
}

// The file keeps a percentage to one decimal; one with more is taken as the
// program shows it, so load, save and reload give one number.
TEST(ProjectNumbersInFiles, APercentageIsTakenAsTheFileKeepsIt)
{
    // 5.26 is taken as 5.3, so saving and reloading give the same number as the first load.
    TempFolder folder;
    const wxString path = folder.Path() + "/percent.vdr";
    WriteBytes(path, EventWith("TrendBase=\"5.26\""));
    CProject project;
    ASSERT_TRUE(project.Load(path));
    EXPECT_EQ(project.Events[0].TrendBase, 5.3);
    ASSERT_TRUE(project.Save(path));
    CProject reloaded;
    ASSERT_TRUE(reloaded.Load(path));
    EXPECT_EQ(reloaded.Events[0].TrendBase, project.Events[0].TrendBase);
}

// The largest file read is read, one byte more is not: spaces between the
// elements make up the size.
TEST(ProjectFileLimit, AFileOfExactlyTheLimitLoadsAndOneByteMoreIsRefused)
{
    // Spaces between the tags fill the file to exactly MaxFileBytes, and it loads. One more space,
    // inserted after the head, makes it one byte over and it is refused.
    TempFolder folder;
    const wxString path = folder.Path() + "/limit.vdr";
    const std::string head = "<vandelor><Project Title=\"limit\">";
    const std::string tail = "</Project></vandelor>";
    std::string bytes = head + std::string(CProject::MaxFileBytes() - head.size() - tail.size(), ' ') + tail;
    ASSERT_EQ(bytes.size(), CProject::MaxFileBytes());
    WriteBytes(path, bytes);
    CProject project;
    wxString why;
    EXPECT_TRUE(project.Load(path, why)) << why;
    EXPECT_EQ(project.Title, "limit");

    bytes.insert(head.size(), " ");
    WriteBytes(path, bytes);
    EXPECT_FALSE(project.Load(path, why));
    EXPECT_EQ(why, "The file is larger than 64 MB, the most a project file may hold.");
}

// A project file with the given numbers of values and events and forecast length.
std::string SizedProject(int values, int events, int trendLen)
{
    // Each value has the same date and each event has only kEventDates, so only the counts and
    // TrendLen differ between cases.
    std::string text = "<vandelor><Project Title=\"sized\" TrendLen=\"" + std::to_string(trendLen) + "\">\n";
    for (int i = 0; i < values; ++i)
        text += "<line Date=\"2020-01-01\" Value=\"1\"/>\n";
    for (int i = 0; i < events; ++i)
        text += "<event " + kEventDates + "/>\n";
    return text + "</Project></vandelor>";
}

struct SizeCase
{
    const char* name;
    int values, events, trendLen;
    // An empty reason means the project loads.
    wxString reason;  // empty: the project loads
};

class ProjectSize : public ::testing::TestWithParam<SizeCase>
{
};

// Every project within the limits loads; one beyond them is refused with
// its size and the limit, before a value is read.
TEST_P(ProjectSize, WithinTheLimitsLoadsAndBeyondIsRefused)
{
    TempFolder folder;
    const wxString path = folder.Path() + "/sized.vdr";
    const SizeCase& size = GetParam();
    WriteBytes(path, SizedProject(size.values, size.events, size.trendLen));
    CProject project;
    wxString why;
    EXPECT_EQ(project.Load(path, why), size.reason.empty());
    EXPECT_EQ(why, size.reason);
    EXPECT_EQ(project.Values.GetCount(), size.reason.empty() ? static_cast<size_t>(size.values) : 0u);
    EXPECT_EQ(project.Events.GetCount(), size.reason.empty() ? static_cast<size_t>(size.events) : 0u);
}

// The forecast is TrendLen % of the value count. 500 % of 20000 is 100000 lines, exactly the
// limit, so it loads; 501 % is 100200 and is refused. 100 % of 100000 values is also 100000.
// INT_MAX % of one value gives 21474836 lines, INT_MAX divided by 100 with the rest dropped, and
// is refused.
INSTANTIATE_TEST_SUITE_P(Model, ProjectSize, ::testing::Values(
    SizeCase{"MostValuesAtTheLongestSlider", 100000, 0, 100, ""},
    SizeCase{"OneValueTooMany", 100001, 0, 25, "The project holds 100001 values; the program takes at most 100000."},
    SizeCase{"MostEvents", 2, 1000, 25, ""},
    SizeCase{"OneEventTooMany", 2, 1001, 25, "The project holds 1001 events; the program takes at most 1000."},
    SizeCase{"LongestForecast", 20000, 0, 500, ""},
    SizeCase{"ForecastTooLong", 20000, 0, 501,
             "The project asks for a forecast of 100200 lines (501 % of its 20000 values); "
             "the program calculates at most 100000."},
    SizeCase{"ForecastOfTheLargestPercentage", 1, 0, INT_MAX,
             "The project asks for a forecast of 21474836 lines (2147483647 % of its 1 values); "
             "the program calculates at most 100000."}),
    [](const ::testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

// The limits as the help and the README state them, in each one's own
// number form.
TEST(ProjectLimitsText, HelpAndReadmeStateTheLimits)
{
    // Groups digits in threes from the right: 100000 with ',' is "100,000", and with '.' it is
    // "100.000". The loop stops before index 0, so no separator leads.
    const auto grouped = [](size_t number, char separator) {
        std::string digits = std::to_string(number);
        for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
            digits.insert(static_cast<size_t>(at), 1, separator);
        return wxString(digits);
    };
    // For each file, its thousands separator and the phrases, with %s where the grouped limit
    // stands. Both English files group with commas and the German help with dots.
    const struct
    {
        const char* file;
        char separator;
        const char* values;
        const char* events;
        const char* forecast;
        // The shape of the file: bytes of a tag, attributes, elements, lines.
        const char* bytes;
        const char* attributes;
        const char* elements;
        const char* lines;
        const char* reason;
    } texts[] = {{"vandelor/help/Help/Information.html", ',', "%s base values", "%s events", "forecast length of %s",
                  "%s bytes", "%s attributes", "%s elements", "%s lines", "reason holds at most %s characters"},
                 {"README.md", ',', "%s base values", "%s events", "forecast length of %s", "%s bytes",
                  "%s attributes", "%s elements", "%s lines", "reason holds at most %s characters"},
                 {"vandelor/help/Hilfe/Information.html", '.', "%s Basiswerte", "%s Ereignisse",
                  "Prognoselänge von %s", "%s Bytes", "%s Attributen", "%s Elementen", "%s Zeilen",
                  "%s Zeichen, damit"}};
    const CXmlBounds::Markup& markup = CProject::FileMarkup();
    for (const auto& text : texts)
    {
        wxString content;
        wxFFile file(wxString(VANDELOR_SOURCE_DIR) + "/" + text.file);
        ASSERT_TRUE(file.IsOpened() && file.ReadAll(&content, wxConvUTF8)) << text.file;
        // Line breaks become spaces and runs of spaces shrink to one. A phrase wrapped across
        // lines in a file still matches this way.
        content.Replace("\n", " ");
        while (content.Replace("  ", " ") > 0)
        {
        }
        const auto states = [&](const char* form, size_t limit) {
            return content.Contains(wxString::Format(form, grouped(limit, text.separator)));
        };
        EXPECT_TRUE(states(text.values, ProjectLimits::kMaxValues)) << text.file;
        EXPECT_TRUE(states(text.events, ProjectLimits::kMaxEvents)) << text.file;
        EXPECT_TRUE(states(text.forecast, static_cast<size_t>(ProjectLimits::kMaxForecastLines))) << text.file;
        // The same "%s bytes" phrase must appear with each of the three tag byte bounds.
        EXPECT_TRUE(states(text.bytes, markup.tagBytes)) << text.file;
        EXPECT_TRUE(states(text.bytes, markup.longTagBytes)) << text.file;
        EXPECT_TRUE(states(text.bytes, markup.allLongTagBytes)) << text.file;
        EXPECT_TRUE(states(text.attributes, static_cast<size_t>(markup.attributes))) << text.file;
        EXPECT_TRUE(states(text.elements, markup.nodes)) << text.file;
        EXPECT_TRUE(states(text.lines, markup.lines)) << text.file;
        EXPECT_TRUE(states(text.reason, static_cast<size_t>(ProjectLimits::kMaxReasonLength))) << text.file;
    }
}

// What the pages may still add: the count stops at the limit, dates at 9999.
TEST(ProjectRoom, ValuesAndEventsStopAtTheMostAProjectHolds)
{
    // With two fewer values than the limit, room is 2. Asking for 5 still gives 2, and the reason
    // counts the 3 left out.
    CProject project;
    project.Steps = STEP_DAILY;
    for (size_t i = 0; i + 2 < ProjectLimits::kMaxValues; ++i)
        project.AddLine("2020-01-01", 1);
    wxString why;
    EXPECT_EQ(project.RoomForValues(2, why), 2u);
    EXPECT_EQ(why, "");
    EXPECT_EQ(project.RoomForValues(5, why), 2u);
    EXPECT_EQ(why, "3 values were not added: a project holds at most 100000 values.");

    CProject yearly;
    // With yearly steps from 9998, only two of three new values fit. The reason says the third
    // would fall after 9999.
    yearly.Steps = STEP_YEARLY;
    yearly.StartDate = Ymd(9998, 1, 1);
    why.clear();
    EXPECT_EQ(yearly.RoomForValues(3, why), 2u);
    EXPECT_EQ(why, "1 value was not added: its date would lie after the year 9999.");

    // One event below the limit leaves room for exactly one, whether one or four are asked for.
    for (size_t i = 0; i + 1 < ProjectLimits::kMaxEvents; ++i)
        yearly.Events.Add(CEventLines());
    why.clear();
    EXPECT_EQ(yearly.RoomForEvents(1, why), 1u);
    EXPECT_EQ(why, "");
    EXPECT_EQ(yearly.RoomForEvents(4, why), 1u);
    EXPECT_EQ(why, "3 events were not added: a project holds at most 1000 events.");
}

// Helpers that build paths in a fresh folder, make links, and read back a saved title.
class SaveThroughLink : public ::testing::Test
{
protected:
    wxString PathOf(const char* name) const { return m_folder.Path() + "/" + name; }

    static bool IsLink(const wxString& path) { return fs::is_symlink(fs::symlink_status(std::string(path.fn_str()))); }

    static void Link(const std::string& target, const wxString& link)
    {
        fs::create_symlink(target, std::string(link.fn_str()));
    }

    static CProject Titled(const char* title)
    {
        CProject project;
        project.Title = title;
        return project;
    }

    static wxString TitleIn(const wxString& path)
    {
        CProject stored;
        // A file that does not load reads as "(no project)", so a failed comparison shows it.
        return stored.Load(path) ? stored.Title : wxString("(no project)");
    }

    TempFolder m_folder;
};

// plan.vdr is a relative link into real, and chain.vdr links to plan.vdr. Saving through either
// one must write real/plan.vdr, keep both links as links, and leave no other file in real.
TEST_F(SaveThroughLink, WritesTheFileTheLinkPointsToAndKeepsTheLink)
{
    ASSERT_TRUE(wxMkdir(PathOf("real")));
    ASSERT_TRUE(Titled("old").Save(PathOf("real/plan.vdr")));
    // A relative link, and a link to that link.
    Link("real/plan.vdr", PathOf("plan.vdr"));
    // An absolute target, so chain.vdr reaches the file only through a second link.
    Link(std::string(PathOf("plan.vdr").fn_str()), PathOf("chain.vdr"));

    for (const char* saved : {"plan.vdr", "chain.vdr"})
    {
        SCOPED_TRACE(saved);
        wxString why;
        ASSERT_TRUE(Titled(saved).Save(PathOf(saved), why)) << why;
        EXPECT_TRUE(IsLink(PathOf("plan.vdr")));
        EXPECT_TRUE(IsLink(PathOf("chain.vdr")));
        EXPECT_EQ(TitleIn(PathOf("real/plan.vdr")), saved);
    }
    wxArrayString files;
    wxDir::GetAllFiles(PathOf("real"), &files, wxString(), wxDIR_FILES | wxDIR_HIDDEN);
    EXPECT_EQ(files.size(), 1u) << "nothing left beside the target";
}

// A link to a missing file is refused, naming both the link and its target in brief. The link
// stays, and the missing folder is not created.
TEST_F(SaveThroughLink, ALinkToNothingIsRefusedAndNamed)
{
    Link("gone/plan.vdr", PathOf("plan.vdr"));
    wxString why;
    EXPECT_FALSE(Titled("new").Save(PathOf("plan.vdr"), why));
    EXPECT_EQ(why, "\"" + QuotedText::BriefPath(PathOf("plan.vdr")) + "\" is a symbolic link to \"" +
                       QuotedText::BriefPath(PathOf("gone/plan.vdr")) + "\", which does not exist.");
    EXPECT_TRUE(IsLink(PathOf("plan.vdr")));
    EXPECT_FALSE(wxDirExists(PathOf("gone")));
}

// Saving over a folder gives the system's EISDIR message, and saving into a missing folder gives
// ENOENT. Each time the reason is only the system's sentence.
TEST_F(SaveThroughLink, AFailedSaveSaysWhatTheSystemSays)
{
    ASSERT_TRUE(wxMkdir(PathOf("taken.vdr")));
    wxString why;
    EXPECT_FALSE(Titled("new").Save(PathOf("taken.vdr"), why));
    EXPECT_EQ(why, SystemSays(EISDIR));
    EXPECT_FALSE(Titled("new").Save(PathOf("none/plan.vdr"), why));
    EXPECT_EQ(why, SystemSays(ENOENT));
}

// Each test starts from a file holding "first bytes" and a stamp taken of it. If the stamp is not
// set, SetUp's assertion stops the test.
class FileStampTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_path = m_folder.Path() + "/stamped.vdr";
        WriteBytes(m_path, "first bytes");
        m_stamp = CFileStamp::Of(m_path);
        ASSERT_TRUE(m_stamp.IsSet());
    }

    fs::path Native() const { return fs::path(std::string(m_path.fn_str())); }

    TempFolder m_folder;
    wxString m_path;
    CFileStamp m_stamp;
};

// The untouched file shows no change, and neither does a default stamp.
TEST_F(FileStampTest, AnUntouchedFileHasNotChanged)
{
    EXPECT_FALSE(m_stamp.ChangedAt(m_path));
    EXPECT_FALSE(CFileStamp().ChangedAt(m_path)) << "no stamp, nothing to compare";
}

// All three saves are compared with the stamp of the first bytes. The first changes the size. The
// second changes only the time. The third keeps both size and time, so only its bytes differ.
TEST_F(FileStampTest, AnotherSaveIsSeenByTimeSizeOrBytes)
{
    const fs::file_time_type time = fs::last_write_time(Native());
    const struct
    {
        const char* name;
        std::string bytes;
        bool keepTime;
    } saves[] = {{"longer", "first bytes and more", true},
                 {"same bytes, later", "first bytes", false},
                 // A file system with coarse times shows a quick second save so.
                 {"same size and time", "other bytes", true}};
    for (const auto& save : saves)
    {
        SCOPED_TRACE(save.name);
        WriteBytes(m_path, save.bytes);
        // Where keepTime holds, the old time is written back, leaving only the size or the bytes
        // to differ. Otherwise the time is moved one second later.
        fs::last_write_time(Native(), save.keepTime ? time : time + std::chrono::seconds(1));
        EXPECT_TRUE(m_stamp.ChangedAt(m_path));
    }
}

// A file that no longer exists is not reported as changed.
TEST_F(FileStampTest, AFileThatIsGoneHoldsNothingToLose)
{
    ASSERT_TRUE(wxRemoveFile(m_path));
    EXPECT_FALSE(m_stamp.ChangedAt(m_path));
}
}
