// Every file dialog of the program and the chart library, answered through
// the toolkit's own chooser by typing the full path of another folder than
// the one it shows: the typed file is the one written or read, and the file
// of the same name in the shown folder stays as it was. Runs alone
// (InputTest): the keys go to the one display.
#include "FrameFixture.h"

#include "BasePanel.h"
#include "ExpectFileDialog.h"
#include "FileChooserTyping.h"
#include "InsertValuesPanel.h"
#include "MessageBoxKeys.h"
#include "Project.h"
#include "ProposedFileName.h"
#include "QuotedText.h"
#include "TestSupport.h"
#include "ValuesCsv.h"
#include "WatchedFifo.h"

#include <cerrno>
#include <functional>
#include <ostream>
#include <sys/stat.h>
#include <vector>
#include <wx/button.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/stdpaths.h>

namespace
{
const char kDecoy[] = "the file the user did not choose";
const char kOld[] = "the typed file before";

class FileDialogInputTest;

// Where a dialog starts: the program's data folder or the user's documents.
enum class StartFolder
{
    Data,
    Documents
};

struct DialogCase
{
    const char* name;
    // The name typed, and the name of the file written or read: the same
    // file name in the folder shown and in the folder typed.
    const char* typedName;
    const char* fileName;
    bool save; // a save dialog, else an open dialog
    StartFolder startFolder;
    // The typed file is there before the command: a save must ask before
    // it replaces it.
    bool typedFileExists;
    // Gets the program ready for the command; an open dialog's case also
    // writes the typed file and, in the shown folder, another one it could read.
    std::function<void(FileDialogInputTest&, const wxString& typed, const wxString& decoy)> prepare;
    std::function<void(FileDialogInputTest&)> command;
    // What the program made of the typed file.
    std::function<void(FileDialogInputTest&, const wxString& typed)> check;
};

void PrintTo(const DialogCase& c, std::ostream* out)
{
    *out << c.name;
}

class FileDialogInputTest : public MainFrame, public ::testing::WithParamInterface<DialogCase>
{
public:
    // For the cases of the table.
    using MainFrame::Command;
    using MainFrame::m_frame;
    using MainFrame::ReadStored;

    wxString TypedFolder() const { return m_app.Home() + "/typed"; }
    // The folder the dialog starts in, never the one the program runs in.
    wxString ShownFolder() const
    {
        const wxString documents = wxStandardPaths::Get().GetDocumentsDir();
        return GetParam().startFolder == StartFolder::Documents ? documents : documents + "/Vandelor";
    }

    void Click(wxButton* button)
    {
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
    }

    CInsertValuesPanel& ValuesPage() { return *m_frame->m_basePanel->m_valuesPanel; }

    // A project with the given title and values (10, 11, ... from 2024-01-01).
    void WriteProjectAt(const wxString& path, const wxString& title, int values)
    {
        ASSERT_TRUE(wxRenameFile(WriteProject("written.vdr", title, values), path));
    }

    // The Values page of an opened project with the given number of values.
    void OpenProjectWith(int values)
    {
        ASSERT_TRUE(m_frame->LoadProjectFile(WriteProject("opened.vdr", "opened", values)));
        m_frame->ShowValuesPage();
    }

    static std::vector<wxString> FilesIn(const wxString& folder)
    {
        wxArrayString files;
        wxDir::GetAllFiles(folder, &files, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
        files.Sort();
        return std::vector<wxString>(files.begin(), files.end());
    }
};

bool IsJpeg(const wxString& path)
{
    wxImage image;
    return image.LoadFile(path, wxBITMAP_TYPE_JPEG) && image.IsOk();
}

void SaveProject(FileDialogInputTest& t)
{
    t.Command(wxID_SAVE);
}

void ExpectProjectSaved(FileDialogInputTest& t, const wxString& typed)
{
    CProject stored;
    EXPECT_TRUE(FileDialogInputTest::ReadStored(typed, stored));
    EXPECT_EQ(stored.Title, "saved");
    EXPECT_EQ(t.m_frame->m_project->FileName, typed);
}

// A new project: the dialog starts in the data folder.
void PrepareProjectSave(FileDialogInputTest& t, const wxString&, const wxString&)
{
    t.m_frame->m_project->Title = "saved";
}

void SaveImage(FileDialogInputTest& t)
{
    t.Command(ID_SAVE_IMAGE);
}

void ExpectImageSaved(FileDialogInputTest&, const wxString& typed)
{
    EXPECT_TRUE(IsJpeg(typed));
}

void PrepareExport(FileDialogInputTest& t, const wxString&, const wxString&)
{
    t.OpenProjectWith(2);
}

void ExportCsv(FileDialogInputTest& t)
{
    t.Click(t.ValuesPage().m_exportButton);
}

void ExpectCsvExported(FileDialogInputTest&, const wxString& typed)
{
    EXPECT_EQ(testsupport::ReadFileBytes(typed), "\"Date\";\"Value\";\n\"01/01/2024\";\"10.00\";\n"
                                                 "\"01/02/2024\";\"11.00\";\n");
}

const DialogCase kCases[] = {
    {"SaveProject", "s.vdr", "s.vdr", true, StartFolder::Data, false, PrepareProjectSave, SaveProject,
     ExpectProjectSaved},
    {"SaveProjectOverAnother", "s.vdr", "s.vdr", true, StartFolder::Data, true, PrepareProjectSave, SaveProject,
     ExpectProjectSaved},
    {"OpenProject", "s.vdr", "s.vdr", false, StartFolder::Data, true,
     [](FileDialogInputTest& t, const wxString& typed, const wxString& decoy) {
         t.WriteProjectAt(typed, "typed", 2);
         t.WriteProjectAt(decoy, "shown", 5);
     },
     [](FileDialogInputTest& t) { t.Command(wxID_OPEN); },
     [](FileDialogInputTest& t, const wxString& typed) {
         EXPECT_EQ(t.m_frame->m_project->FileName, typed);
         EXPECT_EQ(t.m_frame->m_project->Values.GetCount(), 2u);
     }},
    {"SaveImage", "chart.jpg", "chart.jpg", true, StartFolder::Documents, false, nullptr, SaveImage,
     ExpectImageSaved},
    {"SaveImageOverAnother", "chart.jpg", "chart.jpg", true, StartFolder::Documents, true, nullptr, SaveImage,
     ExpectImageSaved},
    {"SaveImageWithoutExtension", "chart", "chart.jpg", true, StartFolder::Documents, false, nullptr, SaveImage,
     ExpectImageSaved},
    {"ExportCsv", "values.csv", "values.csv", true, StartFolder::Data, false, PrepareExport, ExportCsv,
     ExpectCsvExported},
    {"ExportCsvOverAnother", "values.csv", "values.csv", true, StartFolder::Data, true, PrepareExport, ExportCsv,
     ExpectCsvExported},
    {"ExportCsvWithoutExtension", "values", "values.csv", true, StartFolder::Data, false, PrepareExport, ExportCsv,
     ExpectCsvExported},
    {"ImportCsv", "values.csv", "values.csv", false, StartFolder::Data, true,
     [](FileDialogInputTest& t, const wxString& typed, const wxString& decoy) {
         t.OpenProjectWith(1);
         testsupport::WriteFileBytes(typed, "\"Date\";\"Value\";\n\"x\";\"7.50\";\n");
         testsupport::WriteFileBytes(decoy, "\"Date\";\"Value\";\n\"x\";\"1.00\";\n");
     },
     [](FileDialogInputTest& t) { t.Click(t.ValuesPage().m_importButton); },
     [](FileDialogInputTest& t, const wxString&) {
         const ArrayOfCProjectLines& values = t.m_frame->m_project->Values;
         ASSERT_EQ(values.GetCount(), 2u);
         EXPECT_EQ(values[1].Value, 7.5);
     }},
};

TEST_P(FileDialogInputTest, TheTypedPathIsTheFileUsed)
{
    const DialogCase& c = GetParam();
    const wxString shown = ShownFolder();
    ASSERT_TRUE(wxFileName::Mkdir(shown, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ASSERT_TRUE(wxFileName::Mkdir(TypedFolder()));
    // Started from another folder: no dialog may start there.
    ASSERT_TRUE(wxFileName::Mkdir(m_app.Home() + "/program"));
    ASSERT_TRUE(wxSetWorkingDirectory(m_app.Home() + "/program"));
    const wxString typedPath = TypedFolder() + "/" + c.typedName;
    const wxString typed = TypedFolder() + "/" + c.fileName;
    const wxString decoy = shown + "/" + c.fileName;
    testsupport::WriteFileBytes(decoy, kDecoy);
    if (c.typedFileExists)
        testsupport::WriteFileBytes(typed, kOld);
    if (c.prepare)
        c.prepare(*this, typed, decoy);
    const std::string decoyBytes = testsupport::ReadFileBytes(decoy);
    const std::vector<wxString> shownFiles = FilesIn(shown);

    FileChooserTyping typing(typedPath);
    c.command(*this);

    ASSERT_TRUE(typing.Answered());
    EXPECT_EQ(typing.ShownFolder(), shown) << "the chooser showed the folder of the other file";
    EXPECT_EQ(typing.AskedToReplace(), c.save && c.typedFileExists) << "the question is about the typed file";
    for (const wxString& message : typing.Messages())
        EXPECT_FALSE(message.Contains(shown)) << message;
    EXPECT_TRUE(testsupport::ReadFileBytes(decoy) == decoyBytes) << "the file in the shown folder is untouched";
    EXPECT_EQ(FilesIn(shown), shownFiles);
    EXPECT_EQ(FilesIn(TypedFolder()), std::vector<wxString>{typed});
    c.check(*this, typed);
}

INSTANTIATE_TEST_SUITE_P(EveryFileDialog, FileDialogInputTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<DialogCase>& info) { return info.param.name; });

// A name chosen without the extension names another file than the one the
// toolkit asked about: when that file exists, the user is asked before it is
// replaced, and No keeps it.
class AddedExtension : public FileDialogInputTest
{
};

TEST_F(AddedExtension, AsksBeforeReplacingTheFileTheExtensionNames)
{
    ASSERT_TRUE(m_frame->LoadProjectFile(WriteProject("opened.vdr", "opened", 2)));
    m_frame->ShowValuesPage();
    const struct
    {
        const char* extension;
        std::function<void(FileDialogInputTest&)> command;
        int reports; // message boxes after a write that went through
    } cases[] = {{"csv", ExportCsv, 1}, {"jpg", SaveImage, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.extension);
        const wxString chosen = m_app.Home() + "/out";
        const wxString existing = chosen + "." + c.extension;
        testsupport::WriteFileBytes(existing, kOld);
        wxString asked;
        wxTEST_DIALOG(c.command(*this), ExpectFileDialog(chosen), ExpectMessage(wxNO, &asked));
        EXPECT_EQ(asked, "The file \"" + QuotedText::BriefPath(existing) + "\" already exists.\nDo you want to replace it?");
        EXPECT_EQ(testsupport::ReadFileBytes(existing), kOld) << "No keeps the file";

        wxString report;
        if (c.reports)
        {
            wxTEST_DIALOG(c.command(*this), ExpectFileDialog(chosen), ExpectMessage(wxYES, &asked),
                          ExpectMessage(wxOK, &report));
        }
        else
        {
            wxTEST_DIALOG(c.command(*this), ExpectFileDialog(chosen), ExpectMessage(wxYES, &asked));
        }
        EXPECT_NE(testsupport::ReadFileBytes(existing), kOld) << "Yes replaces it";
        EXPECT_FALSE(wxFileName::FileExists(chosen)) << "nothing is written under the name without extension";
    }
}
}

namespace
{
// A folder no file can be created in, whoever runs the test (the superuser
// too): Export Data and Save Image name the file and the system's reason in
// one message under the program's error caption, and the toolkit logs
// nothing of its own on top of it.
class UnwritableFolderInputTest : public FileDialogInputTest
{
};

TEST_F(UnwritableFolderInputTest, OneMessageNamesTheFileAndTheSystemsReason)
{
    OpenProjectWith(2);
    const struct
    {
        const char* path;
        const char* failure;
        std::function<void(FileDialogInputTest&)> command;
    } cases[] = {{"/proc/values.csv", "The data could not be saved as", ExportCsv},
                 {"/proc/chart.jpg", "The image could not be saved as", SaveImage}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path);
        AlarmingLogCollector log;
        FileChooserTyping typing(c.path);
        c.command(*this);
        ASSERT_TRUE(typing.Answered());
        const wxString told = wxString::Format("%s \"%s\".\nThe system reports: %s.", c.failure, c.path,
                                               wxSysErrorMsgStr(ENOENT));
        // Joined, so that a second message shows.
        EXPECT_EQ(wxJoin(typing.Messages(), '|').utf8_string(), told.utf8_string());
        EXPECT_EQ(wxJoin(typing.Captions(), '|').utf8_string(), "Error");
        EXPECT_TRUE(log.m_messages.empty()) << "the toolkit's own report: " << log.m_messages[0];
        EXPECT_FALSE(wxFileName::FileExists(c.path));
    }
}
}

namespace
{
// A project opened from another folder than the data folder, changed, and
// saved by pressing Enter on the name the Save dialog offers: the opened
// file is the one written, after the toolkit's replace question, and the
// data folder gets nothing.
class SaveInputTest : public MainFrame
{
};

TEST_F(SaveInputTest, EnterOnTheOfferedNameWritesTheOpenedFile)
{
    const wxString dataFolder = wxStandardPaths::Get().GetDocumentsDir() + "/Vandelor";
    ASSERT_TRUE(wxFileName::Mkdir(dataFolder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    const wxString folder = m_app.Home() + "/projects";
    ASSERT_TRUE(wxFileName::Mkdir(folder));
    const wxString path = folder + "/plan.vdr";
    ASSERT_TRUE(wxRenameFile(WriteProject("written.vdr", "plan", 2), path));
    ASSERT_TRUE(m_frame->LoadProjectFile(path));
    m_frame->m_project->AddLine("2024-01-03", 12.0);
    m_frame->SetModified(true);
    const std::vector<wxString> dataFiles = FileDialogInputTest::FilesIn(dataFolder);

    FileChooserTyping typing;
    Command(wxID_SAVE);

    ASSERT_TRUE(typing.Answered());
    EXPECT_EQ(typing.ShownFolder(), folder);
    EXPECT_EQ(typing.OfferedName(), "plan.vdr");
    EXPECT_TRUE(typing.AskedToReplace());
    EXPECT_TRUE(typing.Messages().empty()) << typing.Messages()[0];
    CProject stored;
    ASSERT_TRUE(ReadStored(path, stored));
    EXPECT_EQ(stored.Values.GetCount(), 3u) << "the opened file holds the change";
    EXPECT_EQ(stored.Title, "plan");
    EXPECT_FALSE(m_frame->m_modified);
    EXPECT_EQ(FileDialogInputTest::FilesIn(dataFolder), dataFiles) << "nothing new in the data folder";
}
}

namespace
{
// Edit › Undo on a changed project asks in the toolkit's own message box;
// No (Alt+N) keeps the changes, Yes (Alt+Y) reloads the file.
class UndoInputTest : public MainFrame
{
};

TEST_F(UndoInputTest, NoKeepsTheChangesAndYesReloadsTheFile)
{
    const wxString path = WriteProject("plan.vdr", "plan", 3);
    ASSERT_TRUE(m_frame->LoadProjectFile(path));
    m_frame->m_project->AddLine("2024-01-04", 13.0);
    m_frame->SetModified(true);
    {
        MessageBoxKeys no('n', wxMOD_ALT);
        Command(wxID_UNDO);
        ASSERT_TRUE(no.Answered());
        EXPECT_EQ(no.Message(), "Undo all changes to \"plan\" and reload it from its file?");
    }
    EXPECT_EQ(m_frame->m_project->Values.GetCount(), 4u);
    EXPECT_TRUE(m_frame->m_modified);
    {
        MessageBoxKeys yes('y', wxMOD_ALT);
        Command(wxID_UNDO);
        ASSERT_TRUE(yes.Answered());
    }
    EXPECT_EQ(m_frame->m_project->Values.GetCount(), 3u);
    EXPECT_FALSE(m_frame->m_modified);
}
}

namespace
{
// File › Open of a FIFO typed into the toolkit's chooser: the program says
// what the path is at once, without opening it (which waited for a writer,
// for ever), and the project stays as it was.
class OpenFifoInputTest : public MainFrame
{
};

TEST_F(OpenFifoInputTest, IsRefusedAtOnceWithWhatItIs)
{
    ASSERT_TRUE(m_frame->LoadProjectFile(WriteProject("plan.vdr", "plan", 3)));
    const wxString path = m_app.Home() + "/pipe.vdr";
    WatchedFifo fifo(path);
    ASSERT_TRUE(fifo.IsMade());

    FileChooserTyping typing(path);
    Command(wxID_OPEN);

    ASSERT_TRUE(typing.Answered());
    EXPECT_EQ(wxJoin(typing.Messages(), '|'), "The project \"" + QuotedText::BriefPath(path) + "\" could not be opened.\n"
                                              "The file cannot be read. It is a named pipe (FIFO), not a regular file.");
    EXPECT_FALSE(fifo.WasOpened());
    EXPECT_EQ(m_frame->m_project->Values.GetCount(), 3u);
}

// File › Save onto a read-only project file typed into the toolkit's chooser:
// after the toolkit's question the file stays as it was and the message names
// it and the reason.
class SaveReadOnlyInputTest : public MainFrame
{
};

TEST_F(SaveReadOnlyInputTest, KeepsTheFileAndSaysWhy)
{
    const wxString path = WriteProject("kept.vdr", "kept", 3);
    ASSERT_TRUE(m_frame->LoadProjectFile(path));
    m_frame->m_project->Title = "changed";
    m_frame->SetModified(true);
    ASSERT_EQ(chmod(path.fn_str(), 0444), 0);
    const std::string before = testsupport::ReadFileBytes(path);

    FileChooserTyping typing(path);
    Command(wxID_SAVE);

    ASSERT_TRUE(typing.Answered());
    EXPECT_TRUE(typing.AskedToReplace());
    EXPECT_EQ(wxJoin(typing.Messages(), '|'), "The project could not be saved as \"" + QuotedText::BriefPath(path) +
                                                  "\".\nThe system reports: " + wxSysErrorMsgStr(EACCES) + ".");
    EXPECT_EQ(testsupport::ReadFileBytes(path), before);
    EXPECT_TRUE(m_frame->m_modified);
}

// Values › Import Data of a file typed into the toolkit's chooser that is
// larger than any data file of the most values: refused with the bound,
// nothing imported.
class ImportTooLargeInputTest : public MainFrame
{
};

TEST_F(ImportTooLargeInputTest, IsRefusedWithTheBound)
{
    ASSERT_TRUE(m_frame->LoadProjectFile(WriteProject("plan.vdr", "plan", 3)));
    const wxString path = m_app.Home() + "/large.csv";
    testsupport::WriteFileBytes(path, "\"Date\";\"Value\";\n\"x\";\"1\";\n" +
                                          std::string(static_cast<size_t>(CValuesCsv::kMaxFileBytes), '\n'));

    FileChooserTyping typing(path);
    wxButton* import = m_frame->m_basePanel->m_valuesPanel->m_importButton;
    wxCommandEvent click(wxEVT_BUTTON, import->GetId());
    click.SetEventObject(import);
    import->ProcessWindowEvent(click);

    ASSERT_TRUE(typing.Answered());
    EXPECT_EQ(wxJoin(typing.Messages(), '|'),
              "The data could not be read from \"" + QuotedText::BriefPath(path) +
                  "\".\nThe file is larger than 8 MB, the most a data file of 100000 values takes.");
    EXPECT_EQ(m_frame->m_project->Values.GetCount(), 3u);
    EXPECT_FALSE(m_frame->m_modified);
}
}

namespace
{
// Export Data and Save Image offer a file name made of the project's title:
// whatever the title holds, the chooser comes up at once with a name the
// system takes, and Enter on it writes the file.
struct OfferedNameCase
{
    const char* name;
    wxString title;
    const char* extension;
};

void PrintTo(const OfferedNameCase& c, std::ostream* out)
{
    *out << c.name;
}

class OfferedNameInputTest : public MainFrame, public ::testing::WithParamInterface<OfferedNameCase>
{
};

TEST_P(OfferedNameInputTest, IsOneTheSystemTakesAndEnterWritesIt)
{
    const OfferedNameCase& c = GetParam();
    const bool image = wxString(c.extension) == "jpg";
    const wxString documents = wxStandardPaths::Get().GetDocumentsDir();
    const wxString folder = image ? documents : documents + "/Vandelor";
    ASSERT_TRUE(wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ASSERT_TRUE(m_frame->LoadProjectFile(WriteProject("titled.vdr", c.title, 2)));
    ASSERT_EQ(m_frame->m_project->Title, c.title);
    const wxString offered = ProposedFileName::From(c.title, c.extension);
    ASSERT_LE(offered.utf8_str().length(), ProposedFileName::kMaxBytes);

    FileChooserTyping typing;
    if (image)
    {
        m_frame->ShowMainScreen();
        Command(ID_SAVE_IMAGE);
    }
    else
    {
        m_frame->ShowValuesPage();
        wxButton* exportButton = m_frame->m_basePanel->m_valuesPanel->m_exportButton;
        wxCommandEvent click(wxEVT_BUTTON, exportButton->GetId());
        click.SetEventObject(exportButton);
        exportButton->ProcessWindowEvent(click);
    }

    ASSERT_TRUE(typing.Answered());
    EXPECT_EQ(typing.OfferedName(), offered);
    EXPECT_EQ(typing.ShownFolder(), folder);
    const wxString written = folder + "/" + offered;
    if (image)
    {
        EXPECT_TRUE(typing.Messages().empty()) << typing.Messages()[0];
        EXPECT_TRUE(IsJpeg(written));
    }
    else
    {
        ASSERT_EQ(typing.Messages().size(), 1u);
        EXPECT_TRUE(typing.Messages()[0].EndsWith(" successful saved")) << typing.Messages()[0];
        EXPECT_EQ(testsupport::ReadFileBytes(written), "\"Date\";\"Value\";\n\"01/01/2024\";\"10.00\";\n"
                                                       "\"01/02/2024\";\"11.00\";\n");
    }
}

const wxString kManyTabs(wxUniChar('\t'), 79936);
const wxString kWidest('W', 255);
const wxString kSlashAndBreak = "Sales/2026\nEast";

INSTANTIATE_TEST_SUITE_P(Titles, OfferedNameInputTest, ::testing::Values(
    OfferedNameCase{"ExportManyTabs", kManyTabs, "csv"},
    OfferedNameCase{"ExportWidest", kWidest, "csv"},
    OfferedNameCase{"ExportSlashAndBreak", kSlashAndBreak, "csv"},
    OfferedNameCase{"ImageManyTabs", kManyTabs, "jpg"},
    OfferedNameCase{"ImageWidest", kWidest, "jpg"},
    OfferedNameCase{"ImageSlashAndBreak", kSlashAndBreak, "jpg"}),
    [](const ::testing::TestParamInfo<OfferedNameCase>& info) { return info.param.name; });
}
