// Which names from a server list may be written, and which are program files.
#include <gtest/gtest.h>

#include <unistd.h>

#include "TargetCheck.h"
#include "TestSupport.h"
#include "UpdaterTestSupport.h"

// Each case says whether the name may be written as a file and whether it may be written as a
// downloaded list. Names that climb out with "..", absolute, drive or backslash-rooted paths, the
// empty name and names ending in a folder or "." are refused both ways. Updater.new, Updater1 and
// batch.sh are refused too, even when reached through "sub/..".
TEST(TargetCheck, OnlyPlainNamesInsideTheProgramDirectoryAreWritten)
{
    struct Case
    {
        const char* target;
        bool mayWriteFile;
        bool mayWriteList;
    } const cases[] = {
        {"data.txt", true, true},
        {"Tavrosel_a.xml", true, true},
        {"sub/data.txt", true, true},
        {"./data.txt", true, true},
        {"../outside.txt", false, false},
        {"sub/../../outside.txt", false, false},
        {"sub/..", false, false},
        {"..\\outside.txt", false, false},
        {"/etc/passwd", false, false},
        {"\\share\\x", false, false},
        {"C:\\x.txt", false, false},
        {"", false, false},
        {".", false, false},
        {"sub/", false, false},
        {"sub/.", false, false},
        {"sub\\.", false, false},
        {"sub/./.", false, false},
        {"Updater/.", false, false},
        {"Updater.new", false, false},
        {"./Updater.new", false, false},
        {"Updater1", false, false},
        {"batch.sh", false, false},
        {"sub/../batch.sh", false, false},
        {"Updater", true, false},   // saved as the new copy, never as a list
        {"vandelor", true, false},
        {"libqmChart.so", true, false},
        {"lib/libx.so.3", true, false},
        {"Setup.EXE", true, false},
        {"helper.dll", true, false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.mayWriteFile, CTargetCheck::MayWriteFile(c.target)) << c.target;
        // MayWriteList gets a folder that is not expected to exist, so the answers here rest on
        // the names alone.
        EXPECT_EQ(c.mayWriteList, CTargetCheck::MayWriteList(c.target, "/nonexistent/")) << c.target;
    }
}

// Every spelling of a target stands for one name; a target the checks refuse stays as listed.
TEST(TargetCheck, AListedTargetIsTakenAsTheOneNameItStandsFor)
{
    // ListedName turns backslashes into slashes, drops "./" segments and maps any letter case of
    // the updater's name to "Updater". "~" is not expanded, and absolute, climbing and
    // folder-ending names come back unchanged.
    struct Case
    {
        const char* listed;
        const char* name;
    } const cases[] = {
        {"data.txt", "data.txt"},
        {".\\libqmChart.so", "libqmChart.so"},
        {"de_DE\\updater.mo", "de_DE/updater.mo"},
        {"./sub/./data.txt", "sub/data.txt"},
        {"~/data.txt", "~/data.txt"},  // relative to the program folder like any other name
        {".\\Updater", "Updater"},
        {"UPDATER", "Updater"},
        {"./updater", "Updater"},
        {".\\Updater.new", "Updater.new"},
        {"/etc/passwd", "/etc/passwd"},
        {"..\\outside.txt", "..\\outside.txt"},
        {"sub/", "sub/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wxString(c.name), CTargetCheck::ListedName(c.listed)) << c.listed;
}

TEST(TargetCheck, ProgramFilesByNameSuffixAndExecutableBit)
{
    // Only "tool" gets the executable bit, and "missing.txt" is never created, so the other names
    // are judged by their spelling.
    const wxString dir = testsupport::MakeTempDir("updater-target") + "/";
    updatertest::WriteFile(dir + "tool", "#!/bin/sh\n");
    updatertest::MakeExecutable(dir + "tool");
    updatertest::WriteFile(dir + "readme.txt", "text");
    // The updater's name in either case and its new copy count as program files, as do ".so" with
    // or without trailing version numbers, ".dll" and ".exe". "tool" counts through its executable
    // bit, while ".so" that does not end the name counts not.
    struct Case
    {
        const char* target;
        bool program;
    } const cases[] = {{"Updater", true},      {"updater", true},       {"Updater.new", true},
                       {"vandelor", true},     {"libqmChart.so", true}, {"libqmChart.so.1.0", true},
                       {"x.dll", true},        {"x.exe", true},         {"tool", true},
                       {"readme.txt", false},  {"missing.txt", false},  {"notes.so.txt", false}};
    for (const Case& c : cases)
        EXPECT_EQ(c.program, CTargetCheck::IsProgramFile(c.target, dir)) << c.target;
    testsupport::RemoveDirTree(dir);
}

// A leading "./" or ".\" and letter case are ignored. Another folder, an added suffix, the name
// used as a folder, or the empty name do not match the updater.
TEST(TargetCheck, TheUpdaterItselfUnderEverySpellingOfItsPath)
{
    struct Case
    {
        const char* target;
        bool updater;
    } const cases[] = {{"Updater", true},       {"./Updater", true},      {".\\UPDATER", true},
                       {"updater", true},       {"Updater.new", false},   {"Updater1", false},
                       {"bin/Updater", false},  {"Updater/x", false},     {"", false}};
    for (const Case& c : cases)
        EXPECT_EQ(c.updater, CTargetCheck::IsUpdaterItself(c.target)) << c.target;
}

// The name is checked as the file system receives it.
TEST(TargetCheck, NamesWithCharactersTheFileSystemWouldReceiveOtherwiseAreRefused)
{
    // FileSystemName yields the UTF-8 bytes with backslashes turned into slashes. Private-use
    // characters in either plane, a lone surrogate, the replacement character and control
    // characters (tab, newline, DEL, C1, NUL) make it return false with no bytes, and MayWriteFile
    // agrees in every case.
    struct Case
    {
        const char* name;
        wxString target;
        bool writable;
        const char* bytes;
    } const cases[] = {
        {"plain", "data.txt", true, "data.txt"},
        {"folder", "sub\\data.txt", true, "sub/data.txt"},
        {"umlaut", wxString::FromUTF8("grün.txt"), true, "gr\xc3\xbcn.txt"},
        {"private use dots", wxString(wxUniChar(0xF72E)) + wxUniChar(0xF72E) + wxUniChar(0xF72F) + "x.so", false, ""},
        {"private use plane", wxString("a") + wxUniChar(0xF0041), false, ""},
        {"lone surrogate", wxString("a") + wxUniChar(0xDC2E) + "b", false, ""},
        {"replacement character", wxString("a") + wxUniChar(0xFFFD), false, ""},
        {"newline", "a\nb.txt", false, ""},
        {"tab", "a\tb.txt", false, ""},
        {"delete", wxString("a") + wxUniChar(0x7F), false, ""},
        {"C1 control", wxString("a") + wxUniChar(0x85) + "b", false, ""},
        {"nul", wxString("a") + wxUniChar(0) + "/../../b", false, ""},
    };
    for (const Case& c : cases)
    {
        // The bytes start empty, so a refused name must leave nothing in them.
        std::string bytes;
        EXPECT_EQ(c.writable, CTargetCheck::FileSystemName(c.target, bytes)) << c.name;
        EXPECT_EQ(c.bytes, bytes) << c.name;
        EXPECT_EQ(c.writable, CTargetCheck::MayWriteFile(c.target)) << c.name;
    }
}

TEST(TargetCheck, CataloguesAndLinkedExecutablesAreTrustedFiles)
{
    // Catalogues ending in ".mo" in any letter case count as program files by name, and "real"
    // counts by its executable bit.
    const wxString dir = testsupport::MakeTempDir("updater-target") + "/";
    updatertest::WriteFile(dir + "real", "#!/bin/sh\n");
    updatertest::MakeExecutable(dir + "real");
    // "link" is a symbolic link to the executable "real", so only the link itself differs from a
    // program file.
    ASSERT_EQ(0, symlink((dir + "real").fn_str(), (dir + "link").fn_str()));
    for (const char* target : {"de_DE/updater.mo", "de_DE/vandelor.MO", "real"})
        EXPECT_TRUE(CTargetCheck::IsProgramFile(target, dir)) << target;
    // A link is no program file of its own; the installer never writes through it.
    EXPECT_FALSE(CTargetCheck::IsProgramFile("link", dir));
    // A catalogue is a program file, and so it may still not be stored as a list.
    EXPECT_FALSE(CTargetCheck::MayWriteList("de_DE/updater.mo", dir));
    testsupport::RemoveDirTree(dir);
}
