// The Values page's "Import Data" and "Export Data" buttons: the file written,
// the round trip, refused files, where an import stops, and a failed export.
#include "ValuesPageFixture.h"

#include "ExpectFileDialog.h"
#include "InsertValuesPanel.h"
#include "Project.h"
#include "QuotedText.h"
#include "TestSupport.h"
#include "ValuesCsv.h"
#include "WatchedFifo.h"
#include "vandelorFrame.h"

#include <cerrno>
#include <functional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/button.h>
#include <wx/ffile.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/grid.h>

namespace
{
const wxDateTime::Month Jan = wxDateTime::Jan;

// Answers the file dialog with a path, then changes the files before the
// page reads it, as another program may between the choice and the read.
class ExpectFileDialogThen : public ExpectFileDialog
{
public:
    ExpectFileDialogThen(const wxString& path, std::function<void()> meanwhile)
        : ExpectFileDialog(path), m_meanwhile(std::move(meanwhile))
    {
    }

protected:
    int OnInvoked(wxFileDialog* dialog) const override
    {
        const int answer = ExpectFileDialog::OnInvoked(dialog);
        m_meanwhile();
        return answer;
    }

private:
    std::function<void()> m_meanwhile;
};

class ValuesCsvPageTest : public ValuesPageTest
{
protected:
    void SetUp() override
    {
        ValuesPageTest::SetUp();
        m_dir = testsupport::MakeTempDir("vandelor-values-csv");
    }
    void TearDown() override { testsupport::RemoveDirTree(m_dir); }

    // Export through the button; returns what the user was told.
    ExpectMessage::Seen Export(const wxString& path)
    {
        auto seen = std::make_shared<ExpectMessage::Seen>();
        wxTEST_DIALOG(Click(m_page->m_exportButton), ExpectFileDialog(path),
                      ExpectMessage(wxID_OK, seen));
        return *seen;
    }

    // An import that reads the whole file shows no message of its own.
    void ImportWhole(const wxString& path)
    {
        wxTEST_DIALOG(Click(m_page->m_importButton), ExpectFileDialog(path));
    }

    // An import that stops early; returns what the user was told.
    ExpectMessage::Seen Import(const wxString& path)
    {
        auto seen = std::make_shared<ExpectMessage::Seen>();
        wxTEST_DIALOG(Click(m_page->m_importButton), ExpectFileDialog(path),
                      ExpectMessage(wxID_OK, seen));
        return *seen;
    }

    wxString WriteFile(const wxString& name, const std::string& bytes) const
    {
        testsupport::WriteFileBytes(m_dir + "/" + name, bytes);
        return m_dir + "/" + name;
    }

    wxString m_dir;
};

TEST_F(ValuesCsvPageTest, ExportWritesTheRowsWithFourDigitYearsAndImportAppendsThem)
{
    Fill(STEP_MONTHLY, wxDateTime(1, wxDateTime::Nov, 2031), {1250, 7.5, -3});
    const wxString path = m_dir + "/sales.csv";
    const ExpectMessage::Seen told = Export(path);
    EXPECT_EQ(told.message, "File " + QuotedText::BriefPath(path) + " successful saved");
    EXPECT_EQ(told.caption, "Info");
    EXPECT_EQ(testsupport::ReadFileBytes(path), "\"Date\";\"Value\";\n\"11/01/2031\";\"1250.00\";\n\"12/01/2031\";\"7.50\";\n"
                              "\"01/01/2032\";\"-3.00\";\n");
    EXPECT_FALSE(Modified()) << "export changes nothing";

    ImportWhole(path);
    EXPECT_EQ(ProjectValues(), (std::vector<double>{1250, 7.5, -3, 1250, 7.5, -3}));
    EXPECT_EQ(ProjectDates().back(), "2032-04-01");
    EXPECT_EQ(m_grid->GetCellValue(6, 0), "05/01/2032");
    EXPECT_EQ(m_grid->GetCellValue(5, 1), "-3.00");
    EXPECT_TRUE(Modified());
    EXPECT_TRUE(m_page->m_valuesChanged);
}

TEST_F(ValuesCsvPageTest, ExportOfTheEntryRowAloneWritesTheHeader)
{
    Fill(STEP_DAILY, wxDateTime(1, Jan, 2031), {});
    const wxString path = m_dir + "/empty.csv";
    Export(path);
    EXPECT_EQ(testsupport::ReadFileBytes(path), "\"Date\";\"Value\";\n");
}

// Whether the file cannot be made or cannot take the place of the old one,
// the message names it and the system's reason, as a failed project save does.
TEST_F(ValuesCsvPageTest, FailedExportIsReportedAndTheOldFileStays)
{
    Fill(STEP_DAILY, wxDateTime(1, Jan, 2031), {1});
    const wxString taken = m_dir + "/taken.csv";
    ASSERT_TRUE(wxFileName::Mkdir(taken));
    const ExpectMessage::Seen told = Export(taken);
    EXPECT_EQ(told.message, "The data could not be saved as \"" + QuotedText::BriefPath(taken) + "\".\nThe system reports: " +
                                wxSysErrorMsgStr(EISDIR) + ".");
    EXPECT_EQ(told.caption, "Error");
    EXPECT_TRUE(wxFileName::DirExists(taken));

    // A folder where nobody can create a file, not even the superuser.
    const wxString uncreatable = "/proc/out.csv";
    const ExpectMessage::Seen unopened = Export(uncreatable);
    EXPECT_EQ(unopened.message, "The data could not be saved as \"" + QuotedText::BriefPath(uncreatable) + "\".\nThe system reports: " +
                                    wxSysErrorMsgStr(ENOENT) + ".");
    EXPECT_EQ(unopened.caption, "Error");
}

// A path that is no regular file is named with what it is, in one message,
// without being opened, and nothing changes: a FIFO would hold the window
// until a writer came, a device would read without end.
TEST_F(ValuesCsvPageTest, PathThatIsNoRegularFileIsNamedWithWhatItIs)
{
    Fill(STEP_DAILY, wxDateTime(1, Jan, 2031), {4});
    const wxString folder = m_dir + "/folder.csv";
    ASSERT_TRUE(wxFileName::Mkdir(folder));
    const wxString fifo = m_dir + "/pipe.csv";
    WatchedFifo watched(fifo);
    ASSERT_TRUE(watched.IsMade());
    const wxString zero = m_dir + "/zero.csv";
    ASSERT_EQ(symlink("/dev/zero", zero.fn_str()), 0);
    const struct
    {
        wxString path;
        const char* what;
    } cases[] = {{folder, "a folder"}, {fifo, "a named pipe (FIFO)"}, {zero, "a device"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path);
        const ExpectMessage::Seen told = Import(c.path);
        EXPECT_EQ(told.message, "The data could not be read from \"" + QuotedText::BriefPath(c.path) + "\".\nIt is " + c.what +
                                    ", not a regular file.");
        EXPECT_EQ(told.caption, "Error");
        EXPECT_EQ(ProjectValues(), (std::vector<double>{4}));
        EXPECT_FALSE(Modified());
    }
    EXPECT_FALSE(watched.WasOpened());
}

// A file the system cannot open is named with the system's reason, as a
// project file is; it is no file of another kind.
TEST_F(ValuesCsvPageTest, FileThatCannotBeReadIsNamedWithTheSystemsReason)
{
    Fill(STEP_DAILY, wxDateTime(1, Jan, 2031), {4});
    const wxString header = "\"Date\";\"Value\";\n\"x\";\"5\";\n";
    const wxString chosen = m_dir + "/chosen.csv";
    const wxString inFolder = m_dir + "/folder/chosen.csv";
    const struct
    {
        const char* name;
        wxString path;
        std::function<void()> meanwhile;
        int error;
    } cases[] = {
        {"removed", chosen, [&] { wxRemoveFile(chosen); }, ENOENT},
        {"its folder replaced by a file", inFolder,
         [&] {
             testsupport::RemoveDirTree(m_dir + "/folder");
             testsupport::WriteFileBytes(m_dir + "/folder", "");
         },
         ENOTDIR},
        {"replaced by a link to itself", chosen,
         [&] {
             wxRemoveFile(chosen);
             ASSERT_EQ(symlink("chosen.csv", chosen.fn_str()), 0);
         },
         ELOOP},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        wxRemoveFile(chosen);
        if (wxFileExists(m_dir + "/folder"))
            wxRemoveFile(m_dir + "/folder");
        ASSERT_TRUE(wxFileName::Mkdir(m_dir + "/folder", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        testsupport::WriteFileBytes(c.path, std::string(header.utf8_str()));
        auto seen = std::make_shared<ExpectMessage::Seen>();
        wxTEST_DIALOG(Click(m_page->m_importButton), ExpectFileDialogThen(c.path, c.meanwhile),
                      ExpectMessage(wxID_OK, seen));
        EXPECT_EQ(seen->message, "The data could not be read from \"" + QuotedText::BriefPath(c.path) + "\".\nThe system reports: " +
                                     wxSysErrorMsgStr(c.error) + ".");
        EXPECT_EQ(seen->caption, "Error");
        EXPECT_EQ(ProjectValues(), (std::vector<double>{4}));
        EXPECT_FALSE(Modified());
    }
}

TEST_F(ValuesCsvPageTest, FileWithoutHeaderIsRefusedAndChangesNothing)
{
    Fill(STEP_DAILY, wxDateTime(1, Jan, 2031), {4});
    const wxString path = WriteFile("plain.csv", "\"01/01/2031\";\"5\";\n\"01/02/2031\";\"6\";\n");
    const ExpectMessage::Seen told = Import(path);
    EXPECT_EQ(told.message, "Error data file");
    EXPECT_EQ(ProjectValues(), (std::vector<double>{4}));
    EXPECT_EQ(m_grid->GetNumberRows(), 2);
    EXPECT_FALSE(Modified());
}

TEST_F(ValuesCsvPageTest, ImportStopsAtTheFirstEmptyLineAndSaysSo)
{
    Fill(STEP_YEARLY, wxDateTime(1, Jan, 2029), {});
    const wxString path = WriteFile("gap.csv", "\"Date\";\"Value\";\r\n\"x\";\"1\";\r\n\"y\";\"2\";\r\n\r\n\"z\";\"3\";\r\n");
    const ExpectMessage::Seen told = Import(path);
    EXPECT_EQ(told.message, "2 values imported.\nReading stopped at the empty line 4; the lines after it were not read.");
    EXPECT_EQ(ProjectValues(), (std::vector<double>{1, 2}));
    EXPECT_EQ(ProjectDates(), (std::vector<wxString>{"2029-01-01", "2030-01-01"}));
    EXPECT_EQ(m_grid->GetCellValue(2, 0), "01/01/2031");
}

TEST_F(ValuesCsvPageTest, EmptyLinesThatEndTheFileEndTheImportWithoutAMessage)
{
    Fill(STEP_DAILY, wxDateTime(1, Jan, 2031), {});
    ImportWhole(WriteFile("trailing.csv", "\"Date\";\"Value\";\r\n\"x\";\"1\";\r\n\"y\";\"2\";\r\n\r\n\r\n"));
    EXPECT_EQ(ProjectValues(), (std::vector<double>{1, 2}));
    EXPECT_TRUE(Modified());
}

TEST_F(ValuesCsvPageTest, HeaderFollowedByAnEmptyLineImportsNothingAndMarksNothing)
{
    Fill(STEP_DAILY, wxDateTime(1, Jan, 2031), {4});
    const ExpectMessage::Seen told = Import(WriteFile("none.csv", "\"Date\";\"Value\";\n\n\"x\";\"1\";\n"));
    EXPECT_EQ(told.message, "0 values imported.\nReading stopped at the empty line 2; the lines after it were not read.");
    EXPECT_EQ(ProjectValues(), (std::vector<double>{4}));
    EXPECT_FALSE(Modified());
}

TEST_F(ValuesCsvPageTest, ImportStopsAtAValueThatIsNoNumber)
{
    Fill(STEP_DAILY, wxDateTime(1, Jan, 2031), {});
    const ExpectMessage::Seen told =
        Import(WriteFile("bad.csv", "\"Date\";\"Value\";\n\"x\";\"1.5\";\n\"y\";\"n/a\";\n\"z\";\"3\";\n"));
    EXPECT_EQ(told.message, "1 value imported.\nReading stopped at line 3: \"n/a\" is not a number.\n\nNumbers are "
                            "written with \".\" as decimal sign and without thousands separators, for example 1234.50.");
    EXPECT_EQ(ProjectValues(), (std::vector<double>{1.5}));
    EXPECT_TRUE(Modified());
}

TEST_F(ValuesCsvPageTest, ImportStopsAtAValueBeyondTheBoundAndNamesIt)
{
    Fill(STEP_DAILY, wxDateTime(1, Jan, 2031), {});
    const std::string huge = "1" + std::string(308, '0');
    const ExpectMessage::Seen told = Import(WriteFile(
        "huge.csv", "\"Date\";\"Value\";\n\"x\";\"1000000000000000\";\n\"y\";\"" + huge + "\";\n\"z\";\"3\";\n"));
    EXPECT_EQ(told.message, "1 value imported.\nReading stopped at line 3: \"" + huge.substr(0, 39) +
                                wxUniChar(0x2026) +
                                "\" is too large.\n\nNumbers must lie between -1000000000000000 and 1000000000000000.");
    EXPECT_EQ(ProjectValues(), (std::vector<double>{1e15}));
}

TEST_F(ValuesCsvPageTest, ByteOrderMarkIsReadLikeAFileWithoutOne)
{
    Fill(STEP_DAILY, wxDateTime(1, Jan, 2031), {});
    ImportWhole(WriteFile("bom.csv", "\xEF\xBB\xBF\"Date\";\"Value\";\n\"x\";\"8.25\";\n"));
    EXPECT_EQ(ProjectValues(), (std::vector<double>{8.25}));
}

// A data file of the given size whose one value is 2.5; its date, which the
// import does not use, takes up the rest.
std::string CsvOfSize(wxFileOffset size)
{
    const std::string head = "\"Date\";\"Value\";\n\"";
    const std::string tail = "\";\"2.5\";\n";
    return head + std::string(static_cast<size_t>(size) - head.size() - tail.size(), '1') + tail;
}

// A file larger than the most values can take is refused with the bound
// before it is read, whatever it holds; one at the bound is imported.
TEST_F(ValuesCsvPageTest, FileBeyondTheSizeBoundIsRefusedUnreadAndOneAtItImports)
{
    Fill(STEP_DAILY, wxDateTime(1, Jan, 2031), {4});
    const wxString oneMore = WriteFile("more.csv", CsvOfSize(CValuesCsv::kMaxFileBytes + 1));
    const wxString sparse = m_dir + "/sparse.csv";
    const int fd = open(sparse.fn_str(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, 5LL * 1024 * 1024 * 1024), 0);
    close(fd);
    for (const wxString& path : {oneMore, sparse})
    {
        SCOPED_TRACE(path);
        const ExpectMessage::Seen told = Import(path);
        EXPECT_EQ(told.message, "The data could not be read from \"" + QuotedText::BriefPath(path) +
                                    "\".\nThe file is larger than 8 MB, the most a data file of 100000 values takes.");
        EXPECT_EQ(told.caption, "Error");
        EXPECT_EQ(ProjectValues(), (std::vector<double>{4}));
        EXPECT_FALSE(Modified());
    }

    ImportWhole(WriteFile("bound.csv", CsvOfSize(CValuesCsv::kMaxFileBytes)));
    EXPECT_EQ(ProjectValues(), (std::vector<double>{4, 2.5}));
    EXPECT_TRUE(Modified());
}

// A file its owner made read-only stays as it is: the export names it and
// the reason, even for the superuser, whom the system lets write it.
TEST_F(ValuesCsvPageTest, ExportOverAReadOnlyFileKeepsItAndSaysWhy)
{
    Fill(STEP_DAILY, wxDateTime(1, Jan, 2031), {1});
    const wxString path = WriteFile("kept.csv", "\"Date\";\"Value\";\n\"x\";\"9\";\n");
    ASSERT_EQ(chmod(path.fn_str(), 0444), 0);
    const ExpectMessage::Seen told = Export(path);
    EXPECT_EQ(told.message, "The data could not be saved as \"" + QuotedText::BriefPath(path) + "\".\nThe system reports: " +
                                wxSysErrorMsgStr(EACCES) + ".");
    EXPECT_EQ(told.caption, "Error");
    EXPECT_EQ(testsupport::ReadFileBytes(path), "\"Date\";\"Value\";\n\"x\";\"9\";\n");
    struct stat info;
    ASSERT_EQ(stat(path.fn_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0444u);
}
}
