// Start Update against a server on 127.0.0.1: counting, refused targets,
// signatures of program files and the updater's own new copy.
#include "DialogFixture.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include "SelfReplacement.h"
#include "TestSupport.h"

using namespace updatertest;

namespace
{
// A noon time on the first day of the year, older than the 20240301 date every list here gives, so
// a file installed with it counts as outdated.
const wxDateTime kOld = Day(2024, wxDateTime::Jan, 1);

// Stands in for a new copy of the updater: notes how it was started.
const char* const kStubCopy = "#!/bin/sh\necho \"$0\" > started.txt\n";

// Adds nothing to the dialog fixture; it only names these tests as one suite.
class Download : public UpdaterDialogTest
{
};
}

TEST_F(Download, AFileMissingOnTheServerIsNotCounted)
{
    // Files are named by the list "a", which the local list points to as Tavrosel_a.xml.
    WriteLocalList({"a"});
    ServeList("a", {{"files/a.txt", "a.txt", "20240301"},
                    {"files/b.txt", "b.txt", "20240301"},
                    {"files/c.txt", "c.txt", "20240301"}});
    // b.txt is listed but never served, so its download must fail while a and c succeed.
    ServeFile("files/a.txt", "new a");
    ServeFile("files/c.txt", "new c");
    // All three start outdated, which is why three files are available before Start Update.
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        Install(name, "old", kOld);
    OpenDialog();
    ASSERT_EQ(3, m_dialog->m_availableCount);
    StartUpdate();

    // The ": " before the text keeps "Error loading file files/b.txt" from matching here, so b has
    // both its attempt line and its own error line.
    EXPECT_EQ(1, LogLinesEndingWith("loading file files/a.txt"));
    EXPECT_EQ(1, LogLinesEndingWith("loading file files/b.txt"));
    EXPECT_EQ(1, LogLinesEndingWith("Error loading file files/b.txt"));
    // Only one download failed in the whole run.
    EXPECT_EQ(1, LogLinesContaining("Error loading file "));
    EXPECT_EQ(1, LogLinesEndingWith("2 Files successful loaded"));
    EXPECT_EQ("new a", ReadFile(m_programDir + "a.txt"));
    EXPECT_EQ("old", ReadFile(m_programDir + "b.txt"));
    EXPECT_EQ("new c", ReadFile(m_programDir + "c.txt"));

    // The reload shows what is still outdated.
    EXPECT_EQ("up to date", Cell(m_dialog->m_localList, 0, 2));
    // Rows follow the list's order, so row 1 is b.txt, still older than its listed date.
    EXPECT_EQ("need update", Cell(m_dialog->m_localList, 1, 2));
    EXPECT_EQ("up to date", Cell(m_dialog->m_localList, 2, 2));
    EXPECT_EQ(1, LogLinesEndingWith("1 File available for Update"));
    EXPECT_TRUE(m_dialog->m_startButton->IsEnabled());
    EXPECT_FALSE(m_dialog->m_updateAllCheck->IsEnabled());
    // The gauge is back at zero once the download has ended.
    EXPECT_EQ(0, m_dialog->m_gauge->GetValue());
}

TEST_F(Download, TheCountLineFollowsTheLanguage)
{
    // Each case gives a language, how many files are loaded and the count line expected for that
    // language.
    struct Case
    {
        int language;
        int files;
        const char* line;
    } const cases[] = {{56, 1, "1 File successful loaded"},
                       {56, 2, "2 Files successful loaded"},
                       {87, 1, "1 Datei erfolgreich geladen"},
                       {87, 2, "2 Dateien erfolgreich geladen"}};
    WriteLocalList({"a"});
    for (const Case& c : cases)
    {
        // One entry exercises the singular form of the count line, two the plural.
        if (c.files == 1)
            ServeList("a", {{"files/a.txt", "a.txt", "20240301"}});
        else
            ServeList("a", {{"files/a.txt", "a.txt", "20240301"}, {"files/b.txt", "b.txt", "20240301"}});
        // Serving b.txt in both cases does no harm; only listed sources are fetched.
        ServeFile("files/a.txt", "a");
        ServeFile("files/b.txt", "b");
        // Files left by the previous case are removed, so each listed file is missing and offered
        // again.
        for (const char* name : {"a.txt", "b.txt"})
            if (wxFileExists(m_programDir + name))
                wxRemoveFile(m_programDir + name);
        OpenDialog(c.language);
        StartUpdate();
        // The message names the expected line when it is not found.
        EXPECT_EQ(1, LogLinesEndingWith(c.line)) << c.line;
    }
}

TEST_F(Download, TargetsOutsideTheProgramDirectoryWriteNothing)
{
    // The last folder name plus "-outside.txt": for a program folder /tmp/prog/ this is
    // "prog-outside.txt", so "../prog-outside.txt" would land at /tmp/prog-outside.txt beside it.
    const wxString outsideName = wxFileName(m_programDir).GetDirs().Last() + "-outside.txt";
    // The program folder's parent, written through "..", where any escaped file would appear.
    const wxString parent = wxFileName(m_programDir).GetPath(wxPATH_GET_SEPARATOR) + "../";
    // An absolute path next to the server folder, outside the program folder.
    const wxString absolute = m_serverRoot + "-absolute.txt";
    // The second entry saves the same list under a name climbing out of the program folder; only
    // that download is refused, while the first still provides the list.
    WriteFile(m_programDir + "Tavrosel.xml",
              "<?xml version=\"1.0\"?><Update>"
              "<XML source=\"lists/a.xml\" target=\"Tavrosel_a.xml\" date=\"20240101\"/>"
              "<XML source=\"lists/a.xml\" target=\"../" + outsideName + ".xml\" date=\"20240101\"/>"
              "</Update>");
    // Three targets leave the program folder, and three use the names batch.sh, Updater.new and
    // Updater1 that the updater's own replacement uses.
    ServeList("a", {{"files/x.txt", "../" + outsideName, "20240301"},
                    {"files/y.txt", "sub/../../" + outsideName, "20240301"},
                    {"files/z.txt", absolute, "20240301"},
                    {"files/s.txt", "batch.sh", "20240301"},
                    {"files/n.txt", "Updater.new", "20240301"},
                    {"files/t.txt", "Updater1", "20240301"}});
    for (const char* name : {"x", "y", "z", "s", "n", "t"})
        ServeFile(wxString("files/") + name + ".txt", "payload");
    OpenDialog();
    EXPECT_EQ(1, LogLinesEndingWith("Error loading file lists/a.xml"));
    EXPECT_FALSE(wxFileExists(parent + outsideName + ".xml"));

    StartUpdate();
    for (const char* name : {"x", "y", "z", "s", "n", "t"})
        EXPECT_EQ(1, LogLinesEndingWith(wxString("Error loading file files/") + name + ".txt")) << name;
    EXPECT_EQ(1, LogLinesEndingWith("0 Files successful loaded"));
    // Neither the parent nor the absolute path received a file.
    EXPECT_FALSE(wxFileExists(parent + outsideName));
    EXPECT_FALSE(wxFileExists(absolute));
    for (const char* name : {"batch.sh", "Updater.new", "Updater1"})
        EXPECT_FALSE(wxFileExists(m_programDir + name)) << name;
}

TEST_F(Download, ProgramFilesAreInstalledOnlyWithAValidSignature)
{
    WriteLocalList({"a"});
    // Four program files: two whose signature fails in different ways, one with a broken signature
    // file and one that verifies.
    ServeList("a", {{"bin/vandelor", "vandelor", "20240301"},
                    {"bin/libqmChart.so", "libqmChart.so", "20240301"},
                    {"bin/tool", "tool", "20240301"},
                    {"bin/libgood.so", "libgood.so", "20240301"}});
    ServeSigned("bin/vandelor", "vandelor", "20240301", "other content");
    ServeFile("bin/vandelor", "tampered program");      // the signature no longer fits
    ServeFile("bin/libqmChart.so", "unsigned library");  // no signature at all
    ServeSigned("bin/tool", "tool", "20240301", "tool with signature");
    ServeSigned("bin/libgood.so", "libgood.so", "20240301", "signed library");
    WriteFile(m_serverRoot + "/Updates/bin/tool.sig", "short");  // a broken signature file
    Install("vandelor", "installed program", kOld);
    Install("libqmChart.so", "installed library", kOld);
    Install("tool", "installed tool", kOld);
    // Marking the installed tool executable places it among the files whose signature is checked;
    // SetModified runs afterwards so its time stays kOld.
    MakeExecutable(m_programDir + "tool");
    SetModified(m_programDir + "tool", kOld);
    OpenDialog();
    StartUpdate();

    EXPECT_EQ(1, LogLinesEndingWith("Error loading file bin/vandelor"));
    EXPECT_EQ(1, LogLinesEndingWith("Error loading file bin/libqmChart.so"));
    EXPECT_EQ(1, LogLinesEndingWith("Error loading file bin/tool"));
    // Only libgood.so counts as loaded.
    EXPECT_EQ(1, LogLinesEndingWith("1 File successful loaded"));
    EXPECT_EQ("installed program", ReadFile(m_programDir + "vandelor"));
    EXPECT_EQ("installed library", ReadFile(m_programDir + "libqmChart.so"));
    EXPECT_EQ("installed tool", ReadFile(m_programDir + "tool"));
    EXPECT_EQ("signed library", ReadFile(m_programDir + "libgood.so"));
}

TEST_F(Download, ASignedNewUpdaterIsInstalledOverTheFollowingStarts)
{
    WriteLocalList({"a"});
    ServeList("a", {{"bin/Updater", "Updater", "20240301"}});
    // The stub is signed for the name Updater with the listed date, so its download verifies.
    ServeSigned("bin/Updater", "Updater", "20240301", kStubCopy);
    Install("Updater", "old updater", kOld);
    MakeExecutable(m_programDir + "Updater");
    OpenDialog();
    StartUpdate();
    EXPECT_EQ(1, LogLinesEndingWith("1 File successful loaded"));
    // The running updater is left alone; the new copy waits beside it as Updater.new, made
    // executable.
    EXPECT_EQ("old updater", ReadFile(m_programDir + "Updater"));
    EXPECT_EQ(kStubCopy, ReadFile(m_programDir + "Updater.new"));
    EXPECT_TRUE(wxFileName::IsFileExecutable(m_programDir + "Updater.new"));
    EXPECT_EQ("up to date", Cell(m_dialog->m_localList, 0, 2));  // the new copy counts
    // Closed first, so the following runs see no dialog holding the folder.
    CloseDialog();

    // First start: the script renames the new copy and starts it.
    EXPECT_EQ(CSelfReplacement::ScriptStarted, CSelfReplacement(m_programDir + "Updater").Run());
    // The script deletes batch.sh after starting the copy; waiting for both signs shows it
    // finished, bounded at ten seconds.
    ASSERT_TRUE(testsupport::WaitFor(
        [&] { return wxFileExists(m_programDir + "started.txt") && !wxFileExists(m_programDir + "batch.sh"); },
        10000));
    // Second start, as the installing copy.
    EXPECT_EQ(CSelfReplacement::CopiedItself, CSelfReplacement(m_programDir + "Updater1").Run());
    EXPECT_EQ(kStubCopy, ReadFile(m_programDir + "Updater"));
    // Third start: the normal dialog, with every helper file gone.
    EXPECT_EQ(CSelfReplacement::ShowDialog, CSelfReplacement(m_programDir + "Updater").Run());
    for (const char* name : {"Updater.new", "Updater1", "batch.sh"})
        EXPECT_FALSE(wxFileExists(m_programDir + name)) << name;
}

TEST_F(Download, ANewUpdaterNamedWithADotFolderWaitsBesideTheRunningOne)
{
    WriteLocalList({"a"});
    // The "./" prefix still names the updater's own file, so it is saved as Updater.new, not over
    // the running program.
    ServeList("a", {{"bin/Updater", "./Updater", "20240301"}});
    ServeSigned("bin/Updater", "Updater", "20240301", kStubCopy);
    Install("Updater", "old updater", kOld);
    OpenDialog();
    StartUpdate();
    EXPECT_EQ(1, LogLinesEndingWith("1 File successful loaded"));
    EXPECT_EQ("old updater", ReadFile(m_programDir + "Updater"));
    EXPECT_EQ(kStubCopy, ReadFile(m_programDir + "Updater.new"));
}

TEST_F(Download, AnUnsignedNewUpdaterIsNotSaved)
{
    WriteLocalList({"a"});
    ServeList("a", {{"bin/Updater", "Updater", "20240301"}});
    // Served without a signature, the new updater is refused before anything is saved.
    ServeFile("bin/Updater", kStubCopy);
    OpenDialog();
    StartUpdate();
    EXPECT_EQ(1, LogLinesEndingWith("Error loading file bin/Updater"));
    EXPECT_FALSE(wxFileExists(m_programDir + "Updater.new"));
}

TEST_F(Download, TheRealProgramStartsTheScriptForANewCopy)
{
    const wxString program = m_programDir + "Updater";
    // The built updater binary, copied into the program folder so it finds Updater.new beside it.
    ASSERT_TRUE(wxCopyFile(VANDELOR_BIN_DIR "/Updater", program));
    WriteFile(m_programDir + "Updater.new", kStubCopy);
    MakeExecutable(m_programDir + "Updater.new");
    const wxScopedCharBuffer path = program.utf8_str();
    const char* const command[] = {path.data(), nullptr};
    // The synchronous call waits only for the updater; the script it starts runs on, hence the
    // wait of up to twenty seconds after it.
    wxExecute(command, wxEXEC_SYNC);
    ASSERT_TRUE(testsupport::WaitFor(
        [&] { return wxFileExists(m_programDir + "started.txt") && !wxFileExists(m_programDir + "batch.sh"); },
        20000));
    // The stub writes $0 to started.txt in its working folder, so this shows the script started
    // the renamed copy as ./Updater1 from inside the program folder.
    EXPECT_EQ("./Updater1\n", ReadFile(m_programDir + "started.txt"));
    EXPECT_FALSE(wxFileExists(m_programDir + "Updater.new"));
}

TEST_F(Download, AFileThatCannotBeWrittenIsNotCounted)
{
    WriteLocalList({"a"});
    // The target's folder does not exist and is not created, so only b.txt can be written.
    ServeList("a", {{"files/a.txt", "no-such-folder/a.txt", "20240301"}, {"files/b.txt", "b.txt", "20240301"}});
    ServeFile("files/a.txt", "a");
    ServeFile("files/b.txt", "b");
    OpenDialog();
    StartUpdate();
    // The failed write is not counted among the loaded files.
    EXPECT_EQ(1, LogLinesEndingWith("1 File successful loaded"));
    EXPECT_FALSE(wxFileExists(m_programDir + "no-such-folder/a.txt"));
    EXPECT_EQ("b", ReadFile(m_programDir + "b.txt"));
    EXPECT_EQ(1, LogLinesContaining("Error: ")) << LogText();  // the framework's own message
    EXPECT_EQ(0, LogLinesContaining("Error loading file"));
}
