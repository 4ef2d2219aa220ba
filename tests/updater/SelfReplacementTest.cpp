// The start-up decision of the updater, row by row, in a temporary program
// directory; the replacement script's text and that it runs.
#include <gtest/gtest.h>

#include <cerrno>
#include <set>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "ReplacementScript.h"
#include "SelfReplacement.h"
#include "TestSupport.h"
#include "UpdaterTestSupport.h"

using namespace updatertest;

namespace
{
// Stands in for a new copy of the updater: notes how it was started.
const char* const kStubCopy = "#!/bin/sh\necho \"$0\" > started.txt\n";

// Names of the entries directly in dir, as a sorted set so that comparisons ignore listing order;
// folders are listed too, which the failed-copy test relies on when it expects the folder Updater
// among the names.
std::set<wxString> FilesIn(const wxString& dir)
{
    std::set<wxString> names;
    wxDir listing(dir);
    wxString name;
    for (bool found = listing.GetFirst(&name); found; found = listing.GetNext(&name))
        names.insert(name);
    return names;
}

enum Content
{
    // Put writes OLD as "old updater", NEW as the stub script and BROKEN as "half".
    OLD,     // the installed updater
    NEW,     // the new copy (a script that records its start)
    BROKEN   // a leftover installing copy that differs from the installed updater
};

// One row of the start-up decision: the name the program is started as, the files beside it, what
// Run returns, and what must be left in the folder afterwards.
struct StartCase
{
    // Also becomes the test's name through the instantiation's name generator, so it must stay a
    // valid test identifier.
    const char* name;
    // Relative to the temporary folder; it is also the expected ProgramName, so letter case here
    // is part of what is tested.
    const char* runAs;
    std::vector<std::pair<const char*, Content>> present;
    CSelfReplacement::Outcome outcome;
    // The exact set of entries afterwards; any extra file, such as a leftover batch.sh or
    // Updater.new, fails the row.
    std::set<wxString> filesAfter;
    // When true, the test waits up to ten seconds for the script to finish before comparing the
    // folder.
    bool scriptRuns;
};

class StartupDecision : public ::testing::TestWithParam<StartCase>
{
protected:
    // Each row gets a fresh folder ending in a slash, so names can be appended directly and AppDir
    // is expected to equal it slash included.
    void SetUp() override { m_dir = testsupport::MakeTempDir("updater-start") + "/"; }
    void TearDown() override { testsupport::RemoveDirTree(m_dir); }

    void Put(const wxString& name, Content content)
    {
        const wxString text = content == OLD ? "old updater" : content == NEW ? kStubCopy : "half";
        WriteFile(m_dir + name, text);
        // Every file is made executable so that the script can start the stub copy.
        MakeExecutable(m_dir + name);
    }

    wxString m_dir;
};
}

TEST_P(StartupDecision, TakesTheRowsPath)
{
    const StartCase& c = GetParam();
    for (const auto& [name, content] : c.present)
        Put(name, content);

    // Started with the full path, so the decision rests on the name it was run as and the files
    // beside it.
    CSelfReplacement start(m_dir + c.runAs);
    EXPECT_EQ(m_dir, start.AppDir());
    EXPECT_EQ(c.runAs, start.ProgramName());
    EXPECT_EQ(c.outcome, start.Run());

    // The script runs apart from the test process, so its effects are polled for rather than
    // checked at once.
    if (c.scriptRuns)
    {
        // The script renames the new copy, starts it where it lies and removes itself.
        EXPECT_TRUE(WaitUntil(
            [&] { return wxFileExists(m_dir + "started.txt") && !wxFileExists(m_dir + "batch.sh"); }, 10000));
        // The stub writes its $0, so "./Updater1" shows the new copy was renamed to Updater1 and
        // started from inside the folder.
        EXPECT_EQ("./Updater1\n", ReadFile(m_dir + "started.txt"));
    }
    EXPECT_EQ(c.filesAfter, FilesIn(m_dir));
}

// For example, LeftoverCopyIsDeleted and FailedCopyIsInstalledAgain differ only in the Updater's
// content: an Updater1 equal to it is removed, while one that differs is installed again.
INSTANTIATE_TEST_SUITE_P(
    Rows, StartupDecision,
    ::testing::Values(
        StartCase{"NewCopyStartsTheScript", "Updater", {{"Updater", OLD}, {"Updater.new", NEW}},
                  CSelfReplacement::ScriptStarted, {"Updater", "Updater1", "started.txt"}, true},
        StartCase{"InstallingCopyReplacesTheUpdater", "Updater1", {{"Updater", OLD}, {"Updater1", NEW}},
                  CSelfReplacement::CopiedItself, {"Updater", "Updater1"}, false},
        StartCase{"LeftoverCopyIsDeleted", "Updater", {{"Updater", NEW}, {"Updater1", NEW}},
                  CSelfReplacement::ShowDialog, {"Updater"}, false},
        StartCase{"LeftoverCopyGoesFirstThenTheScript", "Updater",
                  {{"Updater", OLD}, {"Updater1", OLD}, {"Updater.new", NEW}},
                  CSelfReplacement::ScriptStarted, {"Updater", "Updater1", "started.txt"}, true},
        StartCase{"NothingBesideShowsTheDialog", "Updater", {{"Updater", OLD}},
                  CSelfReplacement::ShowDialog, {"Updater"}, false},
        StartCase{"OtherLetterCaseOfTheCopyIsANormalStart", "updater1", {{"updater1", OLD}, {"Updater1", NEW}},
                  CSelfReplacement::ShowDialog, {"updater1", "Updater1"}, false},
        StartCase{"OtherLetterCaseKeepsTheLeftover", "UPDATER", {{"UPDATER", OLD}, {"Updater1", OLD}},
                  CSelfReplacement::ShowDialog, {"UPDATER", "Updater1"}, false},
        StartCase{"OtherLetterCaseStillInstallsANewCopy", "UPDATER", {{"UPDATER", OLD}, {"Updater.new", NEW}},
                  CSelfReplacement::ScriptStarted, {"UPDATER", "Updater1", "started.txt"}, true},
        // A copy that did not take is not thrown away: it is installed again.
        StartCase{"FailedCopyIsInstalledAgain", "Updater", {{"Updater", OLD}, {"Updater1", NEW}},
                  CSelfReplacement::ScriptStarted, {"Updater", "Updater1", "started.txt"}, true}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

// The longer content checks that the whole Updater is overwritten rather than only its first
// bytes, and that the result can still be run.
TEST(StartupDecisionCopy, InstallingCopyMakesTheUpdaterEqual)
{
    const wxString dir = testsupport::MakeTempDir("updater-copy") + "/";
    WriteFile(dir + "Updater", "old updater");
    WriteFile(dir + "Updater1", "the new updater, longer than the old one");
    MakeExecutable(dir + "Updater1");
    EXPECT_EQ(CSelfReplacement::CopiedItself, CSelfReplacement(dir + "Updater1").Run());
    EXPECT_EQ("the new updater, longer than the old one", ReadFile(dir + "Updater"));
    EXPECT_TRUE(wxFileName::IsFileExecutable(dir + "Updater"));
    testsupport::RemoveDirTree(dir);
}

TEST(StartupDecisionCopy, FailedCopyIsReportedAndKeepsBothFiles)
{
    const wxString dir = testsupport::MakeTempDir("updater-copy") + "/";
    // A folder where the updater should be: the copy cannot take its place.
    wxFileName::Mkdir(dir + "Updater");
    WriteFile(dir + "Updater/keep.txt", "x");
    WriteFile(dir + "Updater1", "new updater");
    // The folder named Updater keeps the copy from taking its place, so Run reports CopyFailed and
    // neither the copy nor the folder's content is touched.
    EXPECT_EQ(CSelfReplacement::CopyFailed, CSelfReplacement(dir + "Updater1").Run());
    EXPECT_EQ("new updater", ReadFile(dir + "Updater1"));
    EXPECT_EQ("x", ReadFile(dir + "Updater/keep.txt"));
    EXPECT_EQ((std::set<wxString>{"Updater", "Updater1"}), FilesIn(dir));
    testsupport::RemoveDirTree(dir);
}

TEST(ReplacementScript, HasTheStepsOfTheReplacement)
{
    // The new copy is started only when the rename succeeds, through the &&, while the script's
    // own removal runs either way.
    EXPECT_EQ("#!/bin/sh\n"
              "# Puts the downloaded updater in place; written and started by the updater.\n"
              "mv -f 'Updater.new' './Updater1' && './Updater1'\n"
              "rm -f 'batch.sh'\n",
              CReplacementScript::Text());
    const wxString dir = testsupport::MakeTempDir("updater-script") + "/";
    ASSERT_TRUE(CReplacementScript(dir).Write());
    EXPECT_EQ(CReplacementScript::Text(), ReadFile(dir + "batch.sh"));
    EXPECT_TRUE(CReplacementScript(dir).Write());  // an old script is replaced, not appended to
    EXPECT_EQ(CReplacementScript::Text(), ReadFile(dir + "batch.sh"));
    EXPECT_EQ((std::set<wxString>{"batch.sh"}), FilesIn(dir));
    testsupport::RemoveDirTree(dir);
    // The folder was removed just above, so the parent of missing/ is gone and Write fails with
    // the errno that Error reports.
    CReplacementScript missing(dir + "missing/");
    EXPECT_FALSE(missing.Write());
    EXPECT_EQ(ENOENT, missing.Error());
}

TEST(ReplacementScript, QuotesNamesAsSingleShellWords)
{
    // A name goes inside single quotes; a quote inside it closes the quoting, is escaped, and
    // reopens it, so "it's" becomes 'it'\''s'.
    EXPECT_EQ("'plain'", CReplacementScript::Quoted("plain"));
    EXPECT_EQ("'a b;$(x)'", CReplacementScript::Quoted("a b;$(x)"));
    EXPECT_EQ("'it'\\''s'", CReplacementScript::Quoted("it's"));
}
