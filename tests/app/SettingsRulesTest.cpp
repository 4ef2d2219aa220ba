// Settings file keys and forms, the window-size rule, the language numbers
// and the recent-file rule: none of them needs a display.
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "LanguageNumbers.h"
#include "ScopedConfigHome.h"
#include "TestSupport.h"
#include "SettingsFile.h"
#include "WindowSize.h"
#include "vandelorApp.h"

#include <memory>
#include <vector>
#include <wx/fileconf.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/stdpaths.h>

namespace
{
// One display size and the default window size expected for it.
struct DefaultSizeCase
{
    wxSize display;
    wxSize expected;
};

class DefaultWindowSize : public ::testing::TestWithParam<DefaultSizeCase>
{
};

TEST_P(DefaultWindowSize, IsFourFifthsOfTheDisplayButNotBelowTheMinimum)
{
    EXPECT_EQ(WindowSize::DefaultFor(GetParam().display), GetParam().expected);
}

// Sizes are four fifths of the display, cut towards zero: 1366x768 gives 1092.8x614.4, kept as
// 1092x614. Results below 512x384 are raised to it: 600x400 would give 480x320 and 641x481 gives
// 512.8x384.8, both ending at 512x384, while 800x600 gives exactly 640x480.
INSTANTIATE_TEST_SUITE_P(Displays, DefaultWindowSize, ::testing::Values(
    DefaultSizeCase{{1366, 768}, {1092, 614}},
    DefaultSizeCase{{1920, 1080}, {1536, 864}},
    DefaultSizeCase{{600, 400}, {512, 384}},
    DefaultSizeCase{{640, 480}, {512, 384}},
    DefaultSizeCase{{639, 479}, {512, 384}},
    DefaultSizeCase{{641, 481}, {512, 384}},
    DefaultSizeCase{{800, 600}, {640, 480}},
    DefaultSizeCase{{1600, 1200}, {1280, 960}}));

// One stored SizeWindow text and the size Parse must return for it on a 1366x768 display.
struct ParseCase
{
    const char* stored;
    wxSize expected;
};

class StoredWindowSize : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(StoredWindowSize, ParsesOrFallsBackToTheDisplayDefault)
{
    EXPECT_EQ(WindowSize::Parse(GetParam().stored, wxSize(1366, 768)), GetParam().expected);
}

// Only two positive whole numbers joined by one comma are taken; a width of 200 passes but 199
// does not, and zero, a minus sign, a missing part, an "x" or letters all give the display default
// 1092x614.
INSTANTIATE_TEST_SUITE_P(Texts, StoredWindowSize, ::testing::Values(
    ParseCase{"800,600", {800, 600}},
    ParseCase{"1500,900", {1500, 900}},
    ParseCase{"200,150", {200, 150}},
    ParseCase{"0,0", {1092, 614}},
    ParseCase{"", {1092, 614}},
    ParseCase{"abc", {1092, 614}},
    ParseCase{"800", {1092, 614}},
    ParseCase{"800x600", {1092, 614}},
    ParseCase{"-800,600", {1092, 614}},
    ParseCase{"800,-1", {1092, 614}},
    ParseCase{"199,600", {1092, 614}},
    ParseCase{"800,abc", {1092, 614}}));

TEST(WindowSizeText, FormatsWidthCommaHeight)
{
    // Format writes the form Parse reads back, width first, comma, no spaces.
    EXPECT_EQ(WindowSize::Format(wxSize(1092, 614)), "1092,614");
}

// Stored 88 is German and 57 English; an unmapped stored number gives -1, while every German
// variant reads back as 88 and any other framework language, even an unknown one, as 57.
TEST(LanguageNumbers, MapsStoredNumbersToTheFrameworkAndBack)
{
    EXPECT_EQ(LanguageNumbers::ToFramework(88), wxLANGUAGE_GERMAN);
    EXPECT_EQ(LanguageNumbers::ToFramework(57), wxLANGUAGE_ENGLISH);
    EXPECT_EQ(LanguageNumbers::ToFramework(376), -1);
    EXPECT_EQ(LanguageNumbers::FromFramework(wxLANGUAGE_GERMAN), 88);
    EXPECT_EQ(LanguageNumbers::FromFramework(wxLANGUAGE_GERMAN_GERMANY), 88);
    EXPECT_EQ(LanguageNumbers::FromFramework(wxLANGUAGE_GERMAN_SWISS), 88);
    EXPECT_EQ(LanguageNumbers::FromFramework(wxLANGUAGE_ENGLISH_US), 57);
    EXPECT_EQ(LanguageNumbers::FromFramework(wxLANGUAGE_FRENCH), 57);
    EXPECT_EQ(LanguageNumbers::FromFramework(wxLANGUAGE_UNKNOWN), 57);
}

TEST(LanguageNumbers, UnknownStoredNumbersBecomeTheSystemLanguage)
{
    // SystemStored can only be one of the two known numbers; Normalise keeps 88 and 57 and turns
    // every other tested value, negative or huge, into it.
    const int system = LanguageNumbers::SystemStored();
    EXPECT_TRUE(system == 88 || system == 57);
    EXPECT_EQ(LanguageNumbers::Normalise(88), 88);
    EXPECT_EQ(LanguageNumbers::Normalise(57), 57);
    for (int unknown : {0, -1, 87, 376, 175, 100000})
        EXPECT_EQ(LanguageNumbers::Normalise(unknown), system) << unknown;
}

// The settings file read through the real file object in a temporary home.
class SettingsFileRead : public ::testing::Test
{
protected:
    // Writes the text as the settings file in the temporary home and opens it as the program does,
    // handing the open object to the caller.
    std::unique_ptr<wxFileConfig> Open(const wxString& text)
    {
        m_home.WriteConfigFile(CSettingsFile::kFileName, text);
        return std::unique_ptr<wxFileConfig>(CSettingsFile::Open());
    }

    // Keeps the temporary config home for the whole test, so CSettingsFile finds there the file
    // Open wrote.
    ScopedConfigHome m_home;
};

TEST_F(SettingsFileRead, LiesDirectlyInTheXdgConfigFolder)
{
    EXPECT_EQ(CSettingsFile::UserFilePath(), m_home.ConfigDir() + "/vandelor.ini");
}

TEST_F(SettingsFileRead, MissingKeysGiveTheDefaults)
{
    auto config = Open("");
    EXPECT_EQ(CSettingsFile::ReadLanguage(*config), LanguageNumbers::SystemStored());
    EXPECT_EQ(CSettingsFile::ReadSizeWindow(*config, wxSize(1366, 768)), "1092,614");
    EXPECT_EQ(CSettingsFile::ReadLastUpdate(*config).Format("%Y-%m-%d"), "1970-01-01");
    EXPECT_TRUE(CSettingsFile::ReadToolTexts(*config));
    EXPECT_EQ(CSettingsFile::ReadPerspective(*config), "");
    const wxArrayString recent = CSettingsFile::ReadRecentFiles(*config, 57);
    ASSERT_EQ(recent.size(), 1u);
    // The single default recent entry follows the language passed in: 57 gives Sample1.vdr and 88
    // Beispiel1.vdr, both under Documents/Vandelor.
    EXPECT_EQ(recent[0], wxStandardPaths::Get().GetDocumentsDir() + "/Vandelor/Sample1.vdr");
    EXPECT_EQ(CSettingsFile::ReadRecentFiles(*config, 88)[0],
              wxStandardPaths::Get().GetDocumentsDir() + "/Vandelor/Beispiel1.vdr");
}

TEST_F(SettingsFileRead, StoredValuesAreTaken)
{
    // Window, language, font, tool texts and perspective sit under [settings], the last update
    // date and recent files under [Update]; ToolTexte=0 turns tool texts off.
    auto config = Open("[settings]\nSizeWindow=900,700\nLanguage=88\nUserFont=Serif 12\n"
                       "ToolTexte=0\nPerspective=layout2|x\n[Update]\nLastUpdate=2024-02-29\n"
                       "Recent1=/a/one.vdr\nRecent2=/b/two.vdr\n");
    EXPECT_EQ(CSettingsFile::ReadSizeWindow(*config, wxSize(1366, 768)), "900,700");
    EXPECT_EQ(CSettingsFile::ReadLanguage(*config), 88);
    EXPECT_EQ(CSettingsFile::ReadUserFont(*config), "Serif 12");
    EXPECT_FALSE(CSettingsFile::ReadToolTexts(*config));
    EXPECT_EQ(CSettingsFile::ReadPerspective(*config), "layout2|x");
    EXPECT_EQ(CSettingsFile::ReadLastUpdate(*config).Format("%Y-%m-%d"), "2024-02-29");
    const wxArrayString recent = CSettingsFile::ReadRecentFiles(*config, 88);
    ASSERT_EQ(recent.size(), 2u);
    EXPECT_EQ(recent[0], "/a/one.vdr");
    EXPECT_EQ(recent[1], "/b/two.vdr");
}

// Each write is checked both as raw text under /settings/Language and through ReadLanguage, so the
// stored form stays a plain decimal number that reads back unchanged.
TEST_F(SettingsFileRead, LanguageIsWrittenAsPlainDecimalText)
{
    auto config = Open("");
    for (int language : {88, 57})
    {
        CSettingsFile::WriteLanguage(*config, language);
        EXPECT_EQ(config->Read("/settings/Language", wxString()), wxString::Format("%d", language));
        EXPECT_EQ(CSettingsFile::ReadLanguage(*config), language);
    }
}

TEST_F(SettingsFileRead, LaterRecentKeysCloseUpOverMissingOnes)
{
    // Recent3 is missing, yet Recent4 is still read and lands at index 2, so reading does not stop
    // at the first gap and the list has no hole.
    auto config = Open("[Update]\nRecent1=/1.vdr\nRecent2=/2.vdr\nRecent4=/4.vdr\n");
    const wxArrayString recent = CSettingsFile::ReadRecentFiles(*config, 57);
    ASSERT_EQ(recent.size(), 3u);
    EXPECT_EQ(recent[2], "/4.vdr");
}

// A missing LastUpdate gives the epoch, but text that is no date gives an invalid date; none of
// these malformed values may log anything. The first message is streamed only when the check
// fails, that is when the list is not empty.
TEST_F(SettingsFileRead, ValuesOfTheWrongFormFallBackQuietly)
{
    AlarmingLogCollector log;
    auto config = Open("[settings]\nLanguage=abc\nToolTexte=7\n[Update]\nLastUpdate=soon\n");
    EXPECT_EQ(CSettingsFile::ReadLanguage(*config), LanguageNumbers::SystemStored());
    EXPECT_FALSE(CSettingsFile::ReadLastUpdate(*config).IsValid());
    CSettingsFile::ReadToolTexts(*config);
    EXPECT_TRUE(log.m_messages.empty()) << log.m_messages[0];
}

TEST_F(SettingsFileRead, UnknownLanguageNumberBecomesTheSystemLanguage)
{
    auto config = Open("[settings]\nLanguage=376\n");
    EXPECT_EQ(CSettingsFile::ReadLanguage(*config), LanguageNumbers::SystemStored());
}

// A stray control byte, a broken group header and a key without value come before the real group,
// and Language=57 after them is still read.
TEST_F(SettingsFileRead, DamagedFileGivesDefaultsWithoutMessages)
{
    AlarmingLogCollector log;
    auto config = Open("\x01garbage line\n[settings\nSizeWindow\n[settings]\nLanguage=57\n");
    EXPECT_EQ(CSettingsFile::ReadLanguage(*config), 57);
    EXPECT_TRUE(log.m_messages.empty()) << log.m_messages[0];
}

// The system's language comes from the locale environment the C library
// reads; LC_ALL outranks the rest. German needs de_DE.UTF-8, which the
// install script generates.
struct SystemLanguageCase
{
    const char* systemLocale;
    const char* systemLanguage;  // the start of its canonical name
    const char* settings;
    // The stored number ReadLanguage must return for this system and settings text.
    int expected;
    // The ending the first recent file must have for that number.
    const char* firstRecentFile;
};

class LanguageOfASystem : public SettingsFileRead, public ::testing::WithParamInterface<SystemLanguageCase>
{
protected:
    // LC_ALL is saved before it is overridden and put back in TearDown, so later tests see the
    // machine's own locale again.
    void SetUp() override
    {
        wxGetEnv("LC_ALL", &m_oldLcAll);
        wxSetEnv("LC_ALL", GetParam().systemLocale);
    }
    void TearDown() override { testsupport::RestoreEnv("LC_ALL", m_oldLcAll); }

    wxString m_oldLcAll;
};

TEST_P(LanguageOfASystem, UnknownOrMissingNumbersGiveTheSystemLanguage)
{
    const SystemLanguageCase& c = GetParam();
    const wxLanguageInfo* system = wxLocale::GetLanguageInfo(wxLocale::GetSystemLanguage());
    // A null info or a canonical name of another language means the locale is not installed here;
    // the test stops instead of reporting a wrong language.
    ASSERT_NE(system, nullptr) << c.systemLocale << " is not a locale of this machine";
    ASSERT_TRUE(system->CanonicalName.StartsWith(c.systemLanguage)) << system->CanonicalName;

    auto config = Open(c.settings);
    const int language = CSettingsFile::ReadLanguage(*config);
    EXPECT_EQ(language, c.expected) << c.settings;
    EXPECT_TRUE(CSettingsFile::ReadRecentFiles(*config, language)[0].EndsWith(c.firstRecentFile));
}

// Under German, an absent, unknown (376, 175, 0) or non-numeric number gives 88, while an explicit
// 57 or 88 is kept; under C.UTF-8 the system is English, so 373 gives 57 and 88 is kept. The first
// recent file follows the resulting number.
INSTANTIATE_TEST_SUITE_P(Systems, LanguageOfASystem, ::testing::Values(
    SystemLanguageCase{"de_DE.UTF-8", "de", "", 88, "/Vandelor/Beispiel1.vdr"},
    SystemLanguageCase{"de_DE.UTF-8", "de", "[settings]\nLanguage=376\n", 88, "/Vandelor/Beispiel1.vdr"},
    SystemLanguageCase{"de_DE.UTF-8", "de", "[settings]\nLanguage=175\n", 88, "/Vandelor/Beispiel1.vdr"},
    SystemLanguageCase{"de_DE.UTF-8", "de", "[settings]\nLanguage=0\n", 88, "/Vandelor/Beispiel1.vdr"},
    SystemLanguageCase{"de_DE.UTF-8", "de", "[settings]\nLanguage=abc\n", 88, "/Vandelor/Beispiel1.vdr"},
    SystemLanguageCase{"de_DE.UTF-8", "de", "[settings]\nLanguage=57\n", 57, "/Vandelor/Sample1.vdr"},
    SystemLanguageCase{"de_DE.UTF-8", "de", "[settings]\nLanguage=88\n", 88, "/Vandelor/Beispiel1.vdr"},
    SystemLanguageCase{"C.UTF-8", "en", "", 57, "/Vandelor/Sample1.vdr"},
    SystemLanguageCase{"C.UTF-8", "en", "[settings]\nLanguage=373\n", 57, "/Vandelor/Sample1.vdr"},
    SystemLanguageCase{"C.UTF-8", "en", "[settings]\nLanguage=88\n", 88, "/Vandelor/Beispiel1.vdr"}));

// A recent list before PutFirst, the path put first, the list expected after and whether PutFirst
// reports a change.
struct RecentCase
{
    std::vector<const char*> before;
    const char* path;
    std::vector<const char*> after;
    bool changed;
};

class RecentFileRule : public ::testing::TestWithParam<RecentCase>
{
};

TEST_P(RecentFileRule, PutsThePathFirstKeepsFourAndDropsDuplicates)
{
    wxArrayString list;
    for (const char* entry : GetParam().before)
        list.Add(entry);
    EXPECT_EQ(vandelorApp::PutFirst(list, GetParam().path), GetParam().changed);
    ASSERT_EQ(list.size(), GetParam().after.size());
    for (size_t i = 0; i < list.size(); ++i)
        EXPECT_EQ(list[i], GetParam().after[i]) << i;
}

// Paths compare case-sensitively, so "/A" is added beside "/a". A path already first reports no
// change. A new path on a full list of four pushes the last one out. In the last case only the
// "/b" at index 1 moves to the front and the copy at index 2 stays: {"/a","/b","/b"} becomes
// {"/b","/a","/b"}.
INSTANTIATE_TEST_SUITE_P(Lists, RecentFileRule, ::testing::Values(
    RecentCase{{}, "/a", {"/a"}, true},
    RecentCase{{"/a", "/b"}, "/a", {"/a", "/b"}, false},
    RecentCase{{"/a", "/b", "/c", "/d"}, "/c", {"/c", "/a", "/b", "/d"}, true},
    RecentCase{{"/a", "/b", "/c", "/d"}, "/e", {"/e", "/a", "/b", "/c"}, true},
    RecentCase{{"/a", "/b"}, "/A", {"/A", "/a", "/b"}, true},
    RecentCase{{"/a", "/b", "/b"}, "/b", {"/b", "/a", "/b"}, true}));
}
