// Reading local and server list files, and comparing entries with installed files.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>
#include <wx/filename.h>

#include "ListFile.h"
#include "Liste.h"
#include "TestSupport.h"
#include "UpdaterTestSupport.h"
#include "WatchedFifo.h"

using namespace updatertest;

namespace
{
// Each test gets a fresh temporary folder. The trailing "/" lets file names be appended directly,
// and TearDown removes the whole tree.
class ListDir : public ::testing::Test
{
protected:
    void SetUp() override { m_dir = testsupport::MakeTempDir("updater-lists") + "/"; }
    void TearDown() override { testsupport::RemoveDirTree(m_dir); }

    wxString m_dir;
};

// wxDateTime takes day, month, year and hour in that order. With the default hour the result is
// local midnight, which is what ParseDate is compared against.
wxDateTime Day(int year, wxDateTime::Month month, int day, int hour = 0)
{
    return wxDateTime(day, month, year, hour);
}
}

TEST(ListFileDate, ParsesOnlyWholeCompactDates)
{
    struct Case
    {
        const char* text;
        bool valid;
    } const cases[] = {{"20240131", true}, {"19991231", true}, {"2024-01-31", false},
                       {"", false},        {"20241340", false}, {"20240131x", false}, {"garbage", false}};
    // Only eight digits that form a real date count: dashes, a trailing character, month 13 and
    // the empty text are all invalid.
    for (const Case& c : cases)
    {
        const wxDateTime date = CListFile::ParseDate(c.text);
        EXPECT_EQ(c.valid, date.IsValid()) << c.text;
    }
    EXPECT_EQ(Day(2024, wxDateTime::Jan, 31), CListFile::ParseDate("20240131"));
}

// Only elements with the requested name become entries, in file order. The unrelated Other element
// is skipped, and the XML element is read only when "XML" is asked for.
TEST_F(ListDir, ReadsEntriesOfTheNamedElementInOrder)
{
    WriteFile(m_dir + "list.xml",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Update>\n"
              "  <File source=\"a/one.txt\" target=\"one.txt\" date=\"20240101\"/>\n"
              "  <XML source=\"lists/other.xml\" target=\"Tavrosel_o.xml\" date=\"20240101\"/>\n"
              "  <Other source=\"x\"/>\n"
              "  <File source=\"b/twö.txt\" date=\"20240202\"/>\n"
              "  <File source=\"c/three.so\" target=\".\\lib\\three.so\" date=\"20240303\"/>\n"
              "</Update>\n");
    std::vector<CListe> files;
    ASSERT_EQ(CListFile::Read, CListFile::ReadEntries(m_dir + "list.xml", "File", files));
    ASSERT_EQ(3u, files.size());
    EXPECT_EQ("a/one.txt", files[0].m_source);
    EXPECT_EQ("one.txt", files[0].m_target);
    EXPECT_EQ(Day(2024, wxDateTime::Jan, 1), files[0].m_date);
    // A freshly read entry has no state bits until it is compared with the installed file.
    EXPECT_EQ(0, files[0].m_state);
    // Attribute text is taken as UTF-8, so the umlaut survives.
    EXPECT_EQ(wxString::FromUTF8("b/twö.txt"), files[1].m_source);
    EXPECT_EQ("", files[1].m_target);  // a missing attribute reads as empty
    EXPECT_EQ("lib/three.so", files[2].m_target);  // the one name the target stands for

    std::vector<CListe> lists;
    ASSERT_EQ(CListFile::Read, CListFile::ReadEntries(m_dir + "list.xml", "XML", lists));
    ASSERT_EQ(1u, lists.size());
    EXPECT_EQ("Tavrosel_o.xml", lists[0].m_target);
}

TEST_F(ListDir, AnUnparsedDateStaysInvalidInsteadOfTakingThePreviousOne)
{
    // Each row gives source, target and date. The second date uses dashes and the third is empty,
    // so neither parses.
    WriteList(m_dir + "list.xml", "File",
              {{"a", "a", "20240301"}, {"b", "b", "2024-03-02"}, {"c", "c", ""}});
    std::vector<CListe> files;
    ASSERT_EQ(CListFile::Read, CListFile::ReadEntries(m_dir + "list.xml", "File", files));
    ASSERT_EQ(3u, files.size());
    EXPECT_TRUE(files[0].m_date.IsValid());
    EXPECT_FALSE(files[1].m_date.IsValid());
    EXPECT_FALSE(files[2].m_date.IsValid());
}

TEST_F(ListDir, WrongRootAndNonXmlAreTold)
{
    WriteFile(m_dir + "wrong.xml", "<?xml version=\"1.0\"?><Updates><File source=\"a\"/></Updates>");
    WriteFile(m_dir + "broken.xml", "not xml at all");
    std::vector<CListe> entries;
    wxString why;
    // The braces leave out the idle function. The last argument receives the reason the list was
    // refused.
    EXPECT_EQ(CListFile::WrongRoot, CListFile::ReadEntries(m_dir + "wrong.xml", "File", entries, {}, &why));
    EXPECT_EQ("The list's root element is not \"Update\".", why);
    EXPECT_EQ(CListFile::NotLoaded, CListFile::ReadEntries(m_dir + "broken.xml", "File", entries));
    EXPECT_EQ(CListFile::NotLoaded, CListFile::ReadEntries(m_dir + "absent.xml", "File", entries));
    // None of the three failed reads added an entry.
    EXPECT_TRUE(entries.empty());
}

// A list that is there and is not read has its reason; only a missing one has
// none. Nothing but a regular file is opened: a named pipe would hold the
// read in its open until a writer came.
TEST_F(ListDir, EveryListNotLoadedThatIsThereHasItsReason)
{
    WriteFile(m_dir + "broken.xml", "not xml at all");
    WriteFile(m_dir + "good.xml", "<Update/>");
    wxFileName::Mkdir(m_dir + "folder.xml");
    // Records whether anything opens the pipe; the check near the end relies on it.
    WatchedFifo fifo(m_dir + "fifo.xml");
    ASSERT_TRUE(fifo.IsMade());
    // Each pair is a link target and its name: a missing file, a link to itself, a folder, the
    // pipe, a character device, and a good list that must still be read.
    const std::pair<const char*, const char*> links[] = {
        {"gone.xml", "dangling.xml"},   {"self.xml", "self.xml"},      {"folder.xml", "folder-link.xml"},
        {"fifo.xml", "fifo-link.xml"}, {"/dev/zero", "device.xml"},   {"good.xml", "good-link.xml"}};
    for (const auto& [to, name] : links)
        ASSERT_EQ(0, symlink(to, (m_dir + name).fn_str())) << name;
    // A socket is there, yet cannot be opened.
    const int socketFd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = std::string((m_dir + "socket.xml").fn_str());
    // The address was zeroed, so a path strictly shorter than sun_path keeps its terminating zero.
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    ASSERT_EQ(0, bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address));
    // A block device is a device too, not merely something other than a file.
    ASSERT_TRUE(MakeBlockDevice(m_dir + "block.xml")) << "no block device can be made or found";
    struct Case
    {
        const char* name;
        const char* reason;
    } const cases[] = {{"broken.xml", "The list is not well-formed XML."},
                       {"socket.xml", "The list is a socket, not a regular file."},
                       {"fifo.xml", "The list is a named pipe (FIFO), not a regular file."},
                       {"fifo-link.xml", "The list is a named pipe (FIFO), not a regular file."},
                       {"folder.xml", "The list is a folder, not a regular file."},
                       {"folder-link.xml", "The list is a folder, not a regular file."},
                       {"device.xml", "The list is a device, not a regular file."},
                       {"block.xml", "The list is a device, not a regular file."},
                       {"dangling.xml", "The list is a symbolic link that leads to no file."},
                       {"self.xml", "The list is a symbolic link that leads to no file."},
                       {"absent.xml", ""}};
    for (const Case& c : cases)
    {
        // Fresh entries and a fresh reason per case, so no reason carries over from an earlier
        // row.
        std::vector<CListe> entries;
        wxString why;
        EXPECT_EQ(CListFile::NotLoaded, CListFile::ReadEntries(m_dir + c.name, "File", entries, {}, &why)) << c.name;
        EXPECT_EQ(wxString(c.reason), why) << c.name;
    }
    // Neither the pipe nor the link to it was opened: the file's type is checked first, and a
    // reading open on a pipe would block until a writer came.
    EXPECT_FALSE(fifo.WasOpened());
    // A link to a list is read as the list.
    std::vector<CListe> entries;
    wxString why;
    EXPECT_EQ(CListFile::Read, CListFile::ReadEntries(m_dir + "good-link.xml", "File", entries, {}, &why));
    EXPECT_TRUE(why.empty()) << why;
    // The socket file itself goes with the folder in TearDown.
    close(socketFd);
}

// Bytes, not wide text: the deepest and largest lists are tens of megabytes.
std::string Nested(int depth)
{
    // Nested(8) passes the check and Nested(9) is refused, so the depth bound lies at eight levels
    // including the root.
    std::string text = "<?xml version=\"1.0\"?>";
    for (int i = 0; i < depth; ++i)
        text += "<Update>";
    for (int i = 0; i < depth; ++i)
        text += "</Update>";
    return text;
}

// A list of count File elements written with end tags, one level below the root.
std::string Siblings(int count)
{
    std::string text = "<Update>";
    for (int i = 0; i < count; ++i)
        text += "<File source=\"a\" target=\"a\" date=\"20240101\"></File>";
    return text + "</Update>";
}

bool HasListShape(const std::string& bytes)
{
    // True only when the check admits the bytes outright; any refusal counts as the wrong shape.
    return CListShape::Check(bytes.data(), bytes.size()).refusal == CListShape::Admitted;
}

TEST(ListFileShape, OnlyWhatAnUpdateListCanBeIsParsed)
{
    // Tag-like text inside a comment, inside attribute values and inside a commented-out CDATA
    // section must not count as elements. If it did, this valid list would look deeper and be
    // refused.
    const std::string list = "<?xml version=\"1.0\"?>\n<!-- <a><b><c> -->\n<Update>\n"
                          "  <File source=\"a>b\" target='c<!--' date=\"20240101\"/>\n"
                          "  <Note><!-- <![CDATA[<x><y><z>]]> --></Note>\n</Update>\n";
    struct Case
    {
        const char* name;
        std::string text;
        bool shaped;
    } const cases[] = {
        {"list", list, true},
        {"eight levels", Nested(8), true},
        {"nine levels", Nested(9), false},
        {"a million levels", Nested(1000000), false},
        {"unclosed levels", "<Update><a><a><a><a><a><a><a><a>", false},
        {"closing first", "</a></a><Update/>", false},
        {"document type", "<!DOCTYPE Update [<!ENTITY a \"aaaa\">]><Update>&a;</Update>", false},
        {"empty", "", true},
        {"many elements with end tags", Siblings(20), true},
        {"UTF-16", std::string("<Update/>") + '\0', false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.shaped, HasListShape(c.text)) << c.name;

    // The root plus kMaxNodes empty elements is one node more than the bound, so the list is
    // refused.
    std::string many = "<Update>";
    for (size_t i = 0; i < CListShape::kMaxNodes; ++i)
        many += "<F/>";
    EXPECT_FALSE(HasListShape(many + "</Update>"));
    // The refusal comes from the length passed, one above the byte bound, and is reported as
    // TooLarge.
    EXPECT_EQ(CListShape::TooLarge, CListShape::Check(many.c_str(), CListFile::kMaxBytes + 1).refusal);
}

TEST_F(ListDir, ADeepListIsRefusedBeforeItIsParsed)
{
    // A million levels are refused by the shape check, not by the parser. The second file is
    // kMaxBytes of spaces plus the 17 bytes of the two root tags, so it exceeds the bound.
    testsupport::WriteFileBytes(m_dir + "deep.xml", Nested(1000000));
    std::vector<CListe> entries;
    EXPECT_EQ(CListFile::NotLoaded, CListFile::ReadEntries(m_dir + "deep.xml", "File", entries));
    testsupport::WriteFileBytes(m_dir + "large.xml",
                                "<Update>" + std::string(CListFile::kMaxBytes, ' ') + "</Update>");
    EXPECT_EQ(CListFile::NotLoaded, CListFile::ReadEntries(m_dir + "large.xml", "File", entries));
    EXPECT_TRUE(entries.empty());
}

// How a new copy of the updater lies beside it: one that is a link is not one the next start would install.
enum class NewCopy
{
    None,
    File,
    Link
};

// One row per situation of the comparison with the installed file.
struct CompareCase
{
    const char* name;
    const char* target;
    // Parsed with ParseDate; "bad" yields an invalid date.
    const char* serverDate;
    bool localExists;
    // Modification time given to the installed file, used only when localExists is set.
    wxDateTime localTime;
    NewCopy newCopy;
    // Modification time of the new copy, whether it is the file itself or the file behind the
    // link.
    wxDateTime newCopyTime;
    // LISTE_ bits the comparison must set.
    int expectedState;
};

class CompareWithLocal : public ListDir, public ::testing::WithParamInterface<CompareCase>
{
};

TEST_P(CompareWithLocal, SetsTheStateBits)
{
    const CompareCase& c = GetParam();
    if (c.localExists)
    {
        WriteFile(m_dir + c.target, "installed");
        SetModified(m_dir + c.target, c.localTime);
    }
    if (c.newCopy != NewCopy::None)
    {
        // A link is named "Updater.new" and points at a regular file elsewhere that carries the
        // new time, so only the link's type differs from the File case.
        const wxString copy = m_dir + (c.newCopy == NewCopy::File ? "Updater.new" : "copy-elsewhere");
        WriteFile(copy, "new copy");
        SetModified(copy, c.newCopyTime);
        if (c.newCopy == NewCopy::Link)
        {
            ASSERT_EQ(0, symlink(copy.fn_str(), (m_dir + "Updater.new").fn_str()));
        }
    }
    CListe entry;
    entry.m_target = c.target;
    entry.m_date = CListFile::ParseDate(c.serverDate);
    entry.CompareWithLocal(m_dir);
    EXPECT_EQ(c.expectedState, entry.m_state);
    if (c.expectedState & LISTE_LOCAL_EXISTS)
    {
        // The local date is the new copy's time only for a regular "Updater.new" under the exact
        // target "Updater". In every other case it is the installed file's time.
        const bool newCopyCounts = c.newCopy == NewCopy::File && wxString(c.target) == "Updater";
        EXPECT_EQ(newCopyCounts ? c.newCopyTime : c.localTime, entry.m_localDate);
    }
}

// kLocal means present and current, kOutdated present and older, kMissing absent and wanted. All
// of them are checked.
const int kChecked = LISTE_CHECKED;
const int kLocal = LISTE_CHECKED | LISTE_LOCAL_EXISTS;
const int kOutdated = LISTE_CHECKED | LISTE_LOCAL_EXISTS | LISTE_NEEDS_UPDATE;
const int kMissing = LISTE_CHECKED | LISTE_NEEDS_UPDATE;

// Server day Mar 1 at midnight: a local file modified Mar 1 10:00 is current, while Feb 29 23:00
// is outdated. An invalid server date never sets LISTE_NEEDS_UPDATE. A new copy dated Mar 2 makes
// an Updater from Jan 1 current.
INSTANTIATE_TEST_SUITE_P(
    Rows, CompareWithLocal,
    ::testing::Values(
        CompareCase{"MissingWithValidDate", "data.txt", "20240301", false, {}, NewCopy::None, {}, kMissing},
        CompareCase{"MissingWithInvalidDate", "data.txt", "bad", false, {}, NewCopy::None, {}, kChecked},
        CompareCase{"ModifiedOnTheServerDay", "data.txt", "20240301", true,
                    Day(2024, wxDateTime::Mar, 1, 10), NewCopy::None, {}, kLocal},
        CompareCase{"ModifiedTheDayBefore", "data.txt", "20240301", true,
                    Day(2024, wxDateTime::Feb, 29, 23), NewCopy::None, {}, kOutdated},
        CompareCase{"NewCopyOfTheUpdaterCounts", "Updater", "20240301", true,
                    Day(2024, wxDateTime::Jan, 1), NewCopy::File, Day(2024, wxDateTime::Mar, 2), kLocal},
        CompareCase{"NewCopyAloneCounts", "Updater", "20240301", false, {}, NewCopy::File,
                    Day(2024, wxDateTime::Mar, 2), kLocal},
        CompareCase{"NewCopyOnlyUnderTheExactName", "UPDATER", "20240301", true,
                    Day(2024, wxDateTime::Jan, 1), NewCopy::File, Day(2024, wxDateTime::Mar, 2), kOutdated},
        CompareCase{"NewCopyBehindALinkDoesNotCount", "Updater", "20240301", true,
                    Day(2024, wxDateTime::Jan, 1), NewCopy::Link, Day(2024, wxDateTime::Mar, 2), kOutdated}),
    [](const ::testing::TestParamInfo<CompareCase>& info) { return std::string(info.param.name); });

// An entry is available only if it is checked and, in addition, needs an update or updateAll is
// set. LISTE_NEEDS_UPDATE without LISTE_CHECKED is not enough.
TEST(ListeAvailability, CheckedAndOutdatedOrUpdateAll)
{
    struct Case
    {
        int state;
        bool updateAll;
        bool available;
    } const cases[] = {{0, false, false},        {0, true, false},          {kChecked, false, false},
                       {kChecked, true, true},   {kMissing, false, true},   {kLocal, false, false},
                       {LISTE_NEEDS_UPDATE, false, false}};
    for (const Case& c : cases)
    {
        CListe entry;
        entry.m_state = c.state;
        EXPECT_EQ(c.available, entry.IsAvailable(c.updateAll)) << c.state << " " << c.updateAll;
    }
}

// The idle function runs while the bytes are parsed and while the entries are
// taken; at whichever call it asks to stop, the read ends there.
TEST(ListFileIdle, AStopAskedAtAnyCallEndsTheRead)
{
    wxString list = "<?xml version=\"1.0\"?>\n<Update>\n";
    for (int i = 0; i < 3; ++i)
        list << "<File source=\"s" << i << "\" target=\"t" << i << "\" date=\"20240301\"/>\n";
    const wxMemoryBuffer bytes = Bytes(list + "</Update>\n");
    int calls = 0;
    std::vector<CListe> entries;
    // This idle function never stops the read. It only counts the calls, so the later runs know
    // how many there are.
    ASSERT_EQ(CListFile::Read, CListFile::ParseEntries(bytes, "File", entries, [&] { return ++calls > 0; }));
    ASSERT_EQ(3u, entries.size());
    const int allCalls = calls;
    ASSERT_GT(allCalls, 1);
    // A stop at the first call and a stop at the last call both end the read.
    for (int stopAt : {1, allCalls})
    {
        calls = 0;
        entries.clear();
        EXPECT_EQ(CListFile::Stopped,
                  CListFile::ParseEntries(bytes, "File", entries, [&] { return ++calls < stopAt; }))
            << stopAt;
        // Even a stop at the final call leaves fewer than all three entries.
        EXPECT_LT(entries.size(), 3u) << stopAt;
        // No call is made after the one that asked to stop.
        EXPECT_EQ(stopAt, calls);
    }
}
