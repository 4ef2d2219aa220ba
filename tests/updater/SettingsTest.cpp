// The updater's read-only settings file.
#include <gtest/gtest.h>

#include <wx/filefn.h>
#include <wx/intl.h>

#include "SignatureCheck.h"
#include "UpdaterSettings.h"
#include "UpdaterTestSupport.h"

// Reading every setting and destroying the settings object must leave the user's file byte for
// byte as it was.
TEST(UpdaterSettings, ReadsTheUsersFileAndNeverWritesIt)
{
    // Server holds host and port joined by a colon, which ServerHost and ServerPort return split
    // apart.
    const updatertest::SettingsFile file("Language=87\nServer=127.0.0.1:8123\nPublicKey=abcd\n"
                                         "ConnectTries=3\nRetryWaitMs=20\nTimeout=2\n");
    const wxString path = CUpdaterSettings::UserFileName();
    // The contents are taken before any settings object exists, so the last comparison covers both
    // the reading and the destructor.
    const wxString before = updatertest::ReadFile(path);
    {
        // The inner scope ends this object's life before the file is compared again.
        CUpdaterSettings settings;
        int language = 0;
        ASSERT_TRUE(settings.ReadLanguage(language));
        EXPECT_EQ(87, language);
        EXPECT_EQ("127.0.0.1", settings.ServerHost());
        EXPECT_EQ(8123, settings.ServerPort());
        EXPECT_EQ("abcd", settings.PublicKey());
        EXPECT_EQ(3, settings.ConnectTries());
        EXPECT_EQ(20, settings.RetryWaitMs());
        EXPECT_EQ(2, settings.TimeoutSeconds());
    }
    EXPECT_EQ(before, updatertest::ReadFile(path));
}

// With no settings file, every getter gives its built-in value, ReadLanguage reports failure, and
// nothing creates the file.
TEST(UpdaterSettings, BuiltInDefaultsWithoutTheFile)
{
    const updatertest::SettingsFile file("");
    // The SettingsFile is made first and its file then removed, so the settings object finds no
    // file at all.
    wxRemoveFile(CUpdaterSettings::UserFileName());
    CUpdaterSettings settings;
    // Starting at -1 shows that a failed ReadLanguage leaves its argument untouched.
    int language = -1;
    EXPECT_FALSE(settings.ReadLanguage(language));
    EXPECT_EQ(-1, language);
    EXPECT_FALSE(settings.ServerHost().empty());
    EXPECT_EQ(80, settings.ServerPort());
    EXPECT_EQ(CSignatureCheck::DefaultPublicKey(), settings.PublicKey());
    EXPECT_EQ(80, settings.ConnectTries());
    EXPECT_EQ(6000, settings.RetryWaitMs());
    EXPECT_EQ(60, settings.TimeoutSeconds());
    // 256u << 20 is 268435456 bytes.
    EXPECT_EQ(256u << 20, settings.DownloadLimit());
    EXPECT_FALSE(wxFileExists(CUpdaterSettings::UserFileName()));
}

// 87 and German map to each other in both directions, and the German of Germany and of Austria
// both map back to 87; 56 and 88 both give English, and English or French never give 87.
TEST(UpdaterSettings, StoredLanguageNumbersMapToTheFrameworksCodes)
{
    EXPECT_EQ(wxLANGUAGE_GERMAN, CUpdaterSettings::ToWxLanguage(87));
    EXPECT_EQ(wxLANGUAGE_ENGLISH, CUpdaterSettings::ToWxLanguage(56));
    EXPECT_EQ(wxLANGUAGE_ENGLISH, CUpdaterSettings::ToWxLanguage(88));
    EXPECT_EQ(87, CUpdaterSettings::FromWxLanguage(wxLANGUAGE_GERMAN_GERMANY));
    EXPECT_EQ(87, CUpdaterSettings::FromWxLanguage(wxLANGUAGE_GERMAN_AUSTRIAN));
    EXPECT_NE(87, CUpdaterSettings::FromWxLanguage(wxLANGUAGE_ENGLISH_US));
    EXPECT_NE(87, CUpdaterSettings::FromWxLanguage(wxLANGUAGE_FRENCH));
}

// Numbers beyond a setting's range take the nearest bound instead of wrapping.
TEST(UpdaterSettings, NumbersAreClampedToTheirRange)
{
    // Each case holds the file's lines and the values that ConnectTries, RetryWaitMs,
    // TimeoutSeconds and DownloadLimit must return for them.
    struct Case
    {
        const char* lines;
        int tries;
        int waitMs;
        int timeout;
        // DownloadLimit returns a wxULongLong_t, so the expected limit has that type too.
        wxULongLong_t limit;
    } const cases[] = {
        {"RetryWaitMs=2147483648\nConnectTries=4294967296\nTimeout=4294967297\nDownloadLimit=1\n", 1000, 600000,
         3600, 1},
        {"RetryWaitMs=-1\nConnectTries=-5\nTimeout=0\nDownloadLimit=-1\n", 1, 0, 1, 1},
        {"RetryWaitMs=99999999999999999999999\nConnectTries=-99999999999999999999999\n", 1, 600000, 60,
         256u << 20},
        {"RetryWaitMs=abc\nConnectTries=3x\nTimeout= 9 \nDownloadLimit=1048576\n", 80, 6000, 9, 1u << 20},
    };
    // Case by case: 2147483648 ms rises to the cap 600000, 2^32 tries to 1000 and 2^32+1 seconds
    // to 3600; negative values and zero fall to 1, 0, 1 and 1; a number beyond every integer
    // clamps by its sign; "abc" and "3x" keep the defaults 80 and 6000; " 9 " reads as 9.
    for (const Case& c : cases)
    {
        // Each pass writes a fresh file and reads it with a new settings object, and every failure
        // message carries the case's lines.
        const updatertest::SettingsFile file(c.lines);
        const CUpdaterSettings settings;
        EXPECT_EQ(c.tries, settings.ConnectTries()) << c.lines;
        EXPECT_EQ(c.waitMs, settings.RetryWaitMs()) << c.lines;
        EXPECT_EQ(c.timeout, settings.TimeoutSeconds()) << c.lines;
        EXPECT_EQ(c.limit, settings.DownloadLimit()) << c.lines;
    }

    // Language takes no clamp, but the read value must not come out as 87 after the high bits are
    // dropped.
    const updatertest::SettingsFile wrapping("Language=4294967383\n");  // 87 + 2^32
    int language = 0;
    ASSERT_TRUE(CUpdaterSettings().ReadLanguage(language));
    EXPECT_NE(87, language);
}
