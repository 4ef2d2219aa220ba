// The CSV file of base values without any window: the text written, the
// header rule, where reading stops, decoding, and writing through a
// temporary file that leaves the old file intact on failure.
#include "ValuesCsv.h"

#include "GridCellText.h"
#include "LanguageForm.h"
#include "LanguageNumbers.h"
#include "ProjectLimits.h"
#include "ProjectNumbers.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <unistd.h>

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/textfile.h>

namespace
{
// The header exactly as the writer emits it and the parser recognises it: each name quoted and
// followed by a semicolon, the last one too. Case matters: a lower-case header is read as data.
const wxString kHeader = "\"Date\";\"Value\";";

TEST(ValuesCsvWrite, HeaderThenOneQuotedLinePerRowEachEndedByTheLineEnd)
{
    // wxTextFile::GetEOL gives the platform's line end, so the expected text follows the platform
    // instead of a fixed "\n". An empty row list still yields the header and one line end.
    const wxString eol = wxTextFile::GetEOL();
    EXPECT_EQ(CValuesCsv::FileText({}), kHeader + eol);
    EXPECT_EQ(CValuesCsv::FileText({{"01/31/2031", "12.50"}, {"02/28/2031", "-3.00"}}),
              kHeader + eol + "\"01/31/2031\";\"12.50\";" + eol + "\"02/28/2031\";\"-3.00\";" + eol);
}

// One parse input with what Parse must find. stopLine counts lines from 1 and is 0 when the
// reading ran to the end of the file.
struct ParseCase
{
    const char* name;
    std::string text;
    bool hasHeader;
    std::vector<double> values;
    CValuesCsv::StopReason stop;
    size_t stopLine;
};

void PrintTo(const ParseCase& c, std::ostream* out)
{
    *out << c.name;
}

class ValuesCsvParse : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(ValuesCsvParse, FindsHeaderValuesAndStop)
{
    const ParseCase& c = GetParam();
    // Parse takes a wxString, so the byte text of each case is decoded from UTF-8 first.
    const CValuesCsv::Reading reading = CValuesCsv::Parse(wxString::FromUTF8(c.text.c_str()));
    EXPECT_EQ(reading.hasHeader, c.hasHeader);
    EXPECT_EQ(reading.values, c.values);
    EXPECT_EQ(reading.stop, c.stop);
    EXPECT_EQ(reading.stopLine, c.stopLine);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ValuesCsvParse,
    ::testing::Values(
        ParseCase{"WrittenFile", "\"Date\";\"Value\";\n\"01/01/2031\";\"1.50\";\n\"02/01/2031\";\"2.25\";\n", true,
                  {1.5, 2.25}, CValuesCsv::STOP_END_OF_FILE, 0},
        ParseCase{"NoHeader", "\"01/01/2031\";\"1.50\";\n", false, {1.5}, CValuesCsv::STOP_END_OF_FILE, 0},
        ParseCase{"HeaderCaseMatters", "\"date\";\"value\";\n\"x\";\"1\";\n", false, {},
                  CValuesCsv::STOP_NOT_A_NUMBER, 1},
        ParseCase{"DataBeforeHeader", "\"a\";\"7\";\n\"Date\";\"Value\";\n\"b\";\"8\";", true, {7, 8},
                  CValuesCsv::STOP_END_OF_FILE, 0},
        ParseCase{"EmptyLineStops", "\"Date\";\"Value\";\r\n\"a\";\"1\";\r\n\r\n\"b\";\"2\";\r\n", true, {1},
                  CValuesCsv::STOP_EMPTY_LINE, 3},
        ParseCase{"HeaderThenEmptyLine", "\"Date\";\"Value\";\n\n\"a\";\"1\";\n", true, {},
                  CValuesCsv::STOP_EMPTY_LINE, 2},
        ParseCase{"OldMacLineEnds", "\"Date\";\"Value\";\r\"a\";\"4\";\r\"b\";\"5\";\r", true, {4, 5},
                  CValuesCsv::STOP_END_OF_FILE, 0},
        ParseCase{"SecondFieldCountsFurtherIgnored", "\"Date\";\"Value\";\n\"a\";\"3\";\"99\";\n", true, {3},
                  CValuesCsv::STOP_END_OF_FILE, 0},
        ParseCase{"QuotesInsideTheValueDropped", "\"Date\";\"Value\";\n\"a\";\"1\"2\"\";\n", true, {12},
                  CValuesCsv::STOP_END_OF_FILE, 0},
        ParseCase{"DecimalCommaInAnEnglishRunStops", "\"Date\";\"Value\";\n\"a\";\"7\";\n\"b\";\"1250,50\";\n",
                  true, {7}, CValuesCsv::STOP_NOT_A_NUMBER, 3},
        ParseCase{"GroupingStops", "\"Date\";\"Value\";\n\"a\";\"1,234.5\";\n", true, {},
                  CValuesCsv::STOP_NOT_A_NUMBER, 2},
        ParseCase{"TrailingEmptyLinesEndTheFile", "\"Date\";\"Value\";\n\"a\";\"1\";\n\n\r\n\n", true, {1},
                  CValuesCsv::STOP_END_OF_FILE, 0},
        ParseCase{"NoNumberStopsThere", "\"Date\";\"Value\";\n\"a\";\"1\";\n\"b\";\"12abc\";\n\"c\";\"3\";\n", true,
                  {1}, CValuesCsv::STOP_NOT_A_NUMBER, 3},
        ParseCase{"LineWithoutValueFieldStops", "\"Date\";\"Value\";\n\"a\"\n", true, {},
                  CValuesCsv::STOP_NOT_A_NUMBER, 2},
        ParseCase{"EmptyFieldBetweenSemicolonsCounts", "\"Date\";\"Value\";\n;\"5\";\n", true, {5},
                  CValuesCsv::STOP_END_OF_FILE, 0},
        ParseCase{"TheBoundItselfIsRead", "\"Date\";\"Value\";\n\"a\";\"-1000000000000000\";\n", true, {-1e15},
                  CValuesCsv::STOP_END_OF_FILE, 0},
        ParseCase{"BeyondTheBoundStops",
                  "\"Date\";\"Value\";\n\"a\";\"2\";\n\"b\";\"1000000000000000.5\";\n\"c\";\"3\";\n", true, {2},
                  CValuesCsv::STOP_TOO_LARGE, 3},
        ParseCase{"OverflowingDigitsStopAsTooLarge",
                  "\"Date\";\"Value\";\n\"a\";\"" + std::string(400, '9') + "\";\n", true, {},
                  CValuesCsv::STOP_TOO_LARGE, 2}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

// stopText holds the refused field without its quotes, here "n/a".
TEST(ValuesCsvParseStop, KeepsTheTextThatIsNoNumber)
{
    const CValuesCsv::Reading reading = CValuesCsv::Parse(kHeader + "\n\"a\";\"n/a\";\n");
    EXPECT_EQ(reading.stop, CValuesCsv::STOP_NOT_A_NUMBER);
    EXPECT_EQ(reading.stopText, "n/a");
}

// Each test gets its own temporary folder, removed afterwards with everything in it.
class ValuesCsvFile : public ::testing::Test
{
protected:
    void SetUp() override { m_dir = testsupport::MakeTempDir("vandelor-csv"); }
    void TearDown() override { testsupport::RemoveDirTree(m_dir); }

    // Writes raw bytes so that a test decides the encoding, byte-order mark and line ends exactly,
    // and returns the file's path.
    wxString WriteBytes(const wxString& name, const std::string& bytes) const
    {
        testsupport::WriteFileBytes(m_dir + "/" + name, bytes);
        return m_dir + "/" + name;
    }

    wxString m_dir;
};

TEST_F(ValuesCsvFile, WritesUtf8WithoutByteOrderMarkAndReadsItBack)
{
    const wxString path = m_dir + "/out.csv";
    ASSERT_EQ(CValuesCsv::Write(path, {{wxString::FromUTF8("31.12.2035"), "7.25"}}), CValuesCsv::WRITE_OK);
    const std::string bytes = testsupport::ReadFileBytes(path);
    // rfind with start 0 finds the prefix only at offset 0, so any byte-order mark in front would
    // make it fail.
    EXPECT_EQ(bytes.rfind("\"Date\"", 0), 0u) << "no byte-order mark";
    wxString text;
    ASSERT_TRUE(CValuesCsv::ReadText(path, &text));
    const CValuesCsv::Reading reading = CValuesCsv::Parse(text);
    EXPECT_TRUE(reading.hasHeader);
    EXPECT_EQ(reading.values, std::vector<double>{7.25});
}

struct EncodingCase
{
    const char* name;
    std::string bytes;
};

// Combines the temporary folder of ValuesCsvFile with one encoding per test.
class ValuesCsvEncoding : public ValuesCsvFile, public ::testing::WithParamInterface<EncodingCase>
{
};

TEST_P(ValuesCsvEncoding, ByteOrderMarksAndLatin1AreDecoded)
{
    const wxString path = WriteBytes("in.csv", GetParam().bytes);
    wxString text;
    ASSERT_TRUE(CValuesCsv::ReadText(path, &text));
    const CValuesCsv::Reading reading = CValuesCsv::Parse(text);
    EXPECT_TRUE(reading.hasHeader) << text;
    EXPECT_EQ(reading.values, std::vector<double>{2.5});
}

// The little-endian byte-order mark FF FE, then each character followed by a zero byte ('D'
// becomes 44 00). This holds for ASCII input only.
std::string Utf16le(const std::string& ascii)
{
    std::string bytes = "\xFF\xFE";
    for (char c : ascii)
    {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

// CR LF line ends, so each encoding case also covers them.
const std::string kAscii = "\"Date\";\"Value\";\r\n\"x\";\"2.5\";\r\n";

// In Latin1Date the byte E4 on its own is not valid UTF-8; the reading must still find the header
// and 2.5.
INSTANTIATE_TEST_SUITE_P(Encodings, ValuesCsvEncoding,
                         ::testing::Values(EncodingCase{"Plain", kAscii},
                                           EncodingCase{"Utf8Bom", "\xEF\xBB\xBF" + kAscii},
                                           EncodingCase{"Utf16Bom", Utf16le(kAscii)},
                                           EncodingCase{"Latin1Date",
                                                        "\"Date\";\"Value\";\n\"M\xE4rz\";\"2.5\";\n"}),
                         [](const ::testing::TestParamInfo<EncodingCase>& info) {
                             return std::string(info.param.name);
                         });

// The literal is split as "12\0" "50" so that \0 is not read together with the 5 as a longer octal
// escape. The length 38 is passed because the string constructor without a length would stop at
// the NUL. The value 12 must not be taken; the whole field, NUL included, is the stop text.
TEST_F(ValuesCsvFile, NulInsideAValueStopsTheReadingInsteadOfCuttingTheNumber)
{
    const wxString path = WriteBytes("nul.csv", std::string("\"Date\";\"Value\";\n\"x\";\"3\";\n\"y\";\"12\0" "50\";\n", 38));
    wxString text;
    ASSERT_TRUE(CValuesCsv::ReadText(path, &text));
    const CValuesCsv::Reading reading = CValuesCsv::Parse(text);
    EXPECT_EQ(reading.values, std::vector<double>{3});
    EXPECT_EQ(reading.stop, CValuesCsv::STOP_NOT_A_NUMBER);
    EXPECT_EQ(reading.stopLine, 3u);
    EXPECT_EQ(reading.stopText, wxString("12\0" "50", 5));
}

// Reading fails and reports the system's error number, here ENOENT for a file that does not exist.
TEST_F(ValuesCsvFile, MissingFileCannotBeRead)
{
    wxString text = "untouched";
    CRegularFile::Failure failure;
    EXPECT_FALSE(CValuesCsv::ReadText(m_dir + "/missing.csv", &text, &failure));
    EXPECT_EQ(failure.kind, CRegularFile::SYSTEM_ERROR);
    EXPECT_EQ(failure.systemError, ENOENT);
}

TEST_F(ValuesCsvFile, FolderThatDoesNotExistCannotBeOpened)
{
    // wxLogNull silences wx log messages for this scope, so the failed open shows no dialog or
    // output.
    wxLogNull quiet;
    EXPECT_EQ(CValuesCsv::Write(m_dir + "/no/such/dir/out.csv", {}), CValuesCsv::WRITE_CANNOT_OPEN);
}

TEST_F(ValuesCsvFile, FailedReplaceIsReportedAndLeavesTheTargetAlone)
{
    // A folder in the target's place: the temporary file is written, but it
    // cannot take the folder's place.
    const wxString target = m_dir + "/taken.csv";
    ASSERT_TRUE(wxFileName::Mkdir(target));
    WriteBytes("taken.csv/inside.txt", "keep");
    wxLogNull quiet;
    // The temporary file can be written, so the failure comes from replacing the target. The
    // folder and its file must survive unchanged.
    EXPECT_EQ(CValuesCsv::Write(target, {{"a", "1.00"}}), CValuesCsv::WRITE_FAILED);
    EXPECT_TRUE(wxFileName::DirExists(target));
    EXPECT_EQ(testsupport::ReadFileBytes(target + "/inside.txt"), "keep");
}

TEST_F(ValuesCsvFile, ReplacingAnExistingFileWritesTheNewText)
{
    // The old text is longer than the new one, so any leftover tail of it would show in the
    // comparison below.
    const wxString path = WriteBytes("old.csv", "old content that is longer than the new one ...........");
    ASSERT_EQ(CValuesCsv::Write(path, {}), CValuesCsv::WRITE_OK);
    EXPECT_EQ(testsupport::ReadFileBytes(path), std::string(kHeader.utf8_str()) + std::string(wxString(wxTextFile::GetEOL()).utf8_str()));
}

// A data file of the given size that imports one value: the date, which
// reading does not use, takes up the rest.
std::string CsvOfSize(wxFileOffset size)
{
    const std::string head = "\"Date\";\"Value\";\n\"";
    const std::string tail = "\";\"1.50\";\n";
    // The head is 17 bytes and the tail 10, so the date takes size - 27 bytes of '1'. size must be
    // at least 27, or the unsigned count wraps around.
    return head + std::string(static_cast<size_t>(size) - head.size() - tail.size(), '1') + tail;
}

class ValuesCsvFileSize : public ValuesCsvFile, public ::testing::WithParamInterface<wxFileOffset>
{
};

TEST_P(ValuesCsvFileSize, IsReadUpToTheBoundAndRefusedUnreadBeyond)
{
    const wxFileOffset size = GetParam();
    const wxString path = WriteBytes("sized.csv", CsvOfSize(size));
    // The bound test only means something if the file has exactly the intended size.
    ASSERT_EQ(wxFileName::GetSize(path), wxULongLong(size));
    wxString text = "untouched";
    CRegularFile::Failure failure;
    // Starts true so that the case at the bound proves ReadText sets it to false.
    bool tooLarge = true;
    const bool read = CValuesCsv::ReadText(path, &text, &failure, &tooLarge);
    if (size <= CValuesCsv::kMaxFileBytes)
    {
        ASSERT_TRUE(read);
        EXPECT_FALSE(tooLarge);
        EXPECT_EQ(CValuesCsv::Parse(text).values, std::vector<double>{1.5});
    }
    else
    {
        EXPECT_FALSE(read);
        EXPECT_TRUE(tooLarge);
        // Beyond the bound the output text must stay as it was, which shows the file's content was
        // never decoded into it.
        EXPECT_EQ(text, "untouched");
    }
}

// Exactly at the bound and one byte more.
INSTANTIATE_TEST_SUITE_P(Bound, ValuesCsvFileSize,
                         ::testing::Values(CValuesCsv::kMaxFileBytes, CValuesCsv::kMaxFileBytes + 1),
                         [](const ::testing::TestParamInfo<wxFileOffset>& info) {
                             return info.param > CValuesCsv::kMaxFileBytes ? std::string("OneByteMore")
                                                                           : std::string("AtTheBound");
                         });

TEST(ValuesCsvTooLarge, ReasonNamesTheBoundAndTheMostValues)
{
    EXPECT_EQ(CValuesCsv::TooLargeReason(),
              "The file is larger than 8 MB, the most a data file of 100000 values takes.");
}

// Bytes this process read so far, as the system counts them.
long long BytesReadByProcess()
{
    // rchar in /proc/self/io is the Linux count of bytes this process read through read calls. If
    // the line is missing, -1 is returned.
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    while (io >> key >> value)
        if (key == "rchar:")
            return value;
    return -1;
}

TEST_F(ValuesCsvFile, SparseFileOfFiveGigabytesIsRefusedWithoutBeingRead)
{
    const wxString path = m_dir + "/sparse.csv";
    const int fd = open(path.fn_str(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    // ftruncate gives the file its size without writing data, so the test needs no 5 GB of disk.
    ASSERT_EQ(ftruncate(fd, 5LL * 1024 * 1024 * 1024), 0);
    close(fd);
    const long long before = BytesReadByProcess();
    ASSERT_GE(before, 0);
    wxString text;
    bool tooLarge = false;
    EXPECT_FALSE(CValuesCsv::ReadText(path, &text, nullptr, &tooLarge));
    EXPECT_TRUE(tooLarge);
    // Reading /proc/self/io again adds a few bytes itself; the margin of 1 MiB covers that but not
    // a read of the file. The refusal must come from the file's size.
    EXPECT_LT(BytesReadByProcess() - before, 1024 * 1024) << "the file was read";
}

// The texts a project's values take in the grid, the longest of each.
std::vector<CValuesCsv::Row> LongestRows()
{
    // The most negative value with two decimals gives the longest number text in the current
    // language's format.
    const wxString longestValue = GridCellText::FormatNumber(-ProjectNumbers::kMaxMagnitude, 2);
    wxString longestDate;
    // The two dates at the ends of the year range. The longer of their formatted texts is kept,
    // because the date format depends on the language.
    for (const wxDateTime& date : {wxDateTime(1, wxDateTime::Jan, 1000), wxDateTime(31, wxDateTime::Dec, 9999)})
        if (GridCellText::FormatDate(date).length() > longestDate.length())
            longestDate = GridCellText::FormatDate(date);
    // kMaxValues identical rows, the largest file Export can produce.
    return std::vector<CValuesCsv::Row>(ProjectLimits::kMaxValues, {longestDate, longestValue});
}

std::string Utf16leWithMark(const wxString& text)
{
    // The converter writes no byte-order mark, so the mark is prepended by hand.
    const wxScopedCharBuffer bytes = text.mb_str(wxMBConvUTF16LE());
    return "\xFF\xFE" + std::string(bytes.data(), bytes.length());
}

class ValuesCsvLargestExport : public ValuesCsvFile, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        ValuesCsvFile::SetUp();
        // The language is set before the test builds its texts, so formatting follows the
        // parameter. TearDown returns to stored English for the tests that follow.
        LanguageForm::Use(GetParam());
    }
    void TearDown() override
    {
        LanguageForm::Use(LanguageNumbers::kStoredEnglish);
        ValuesCsvFile::TearDown();
    }
};

// What Export writes for the most values with the longest texts, with CR LF
// line ends and also as UTF-16, stays within the bound and imports whole.
TEST_P(ValuesCsvLargestExport, StaysWithinTheBoundAndImportsWhole)
{
    wxString text = CValuesCsv::FileText(LongestRows());
    // CR LF first becomes LF, so that the next step cannot turn an existing CR LF into CR CR LF.
    // Then every LF becomes CR LF, the longer line end.
    text.Replace("\r\n", "\n");
    text.Replace("\n", "\r\n");
    const wxScopedCharBuffer utf8 = text.utf8_str();
    // The same text as UTF-8 and as UTF-16 with a mark; both must fit the bound.
    const std::string files[] = {std::string(utf8.data(), utf8.length()), Utf16leWithMark(text)};
    for (const std::string& bytes : files)
    {
        // The trace shows which of the two files failed, by its size.
        SCOPED_TRACE(bytes.size());
        EXPECT_LE(static_cast<wxFileOffset>(bytes.size()), CValuesCsv::kMaxFileBytes);
        const wxString path = WriteBytes("largest.csv", bytes);
        wxString read;
        ASSERT_TRUE(CValuesCsv::ReadText(path, &read));
        const CValuesCsv::Reading reading = CValuesCsv::Parse(read);
        EXPECT_EQ(reading.stop, CValuesCsv::STOP_END_OF_FILE);
        ASSERT_EQ(reading.values.size(), ProjectLimits::kMaxValues);
        // The last value must come back as exactly the negated largest magnitude, so the longest
        // number text is read without loss.
        EXPECT_EQ(reading.values.back(), -ProjectNumbers::kMaxMagnitude);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ValuesCsvLargestExport,
                         ::testing::Values(LanguageNumbers::kStoredEnglish, LanguageNumbers::kStoredGerman),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // Names each instance after its language.
                             return LanguageNumbers::IsGerman(info.param) ? std::string("German")
                                                                          : std::string("English");
                         });
}
