// The updater's read-only settings file.
#include <gtest/gtest.h>

#include <wx/filefn.h>
#include <wx/intl.h>

#include "SignatureCheck.h"
#include "UpdaterSettings.h"
#include "UpdaterTestSupport.h"

TEST(UpdaterSettings, ReadsTheUsersFileAndNeverWritesIt)
{
    const updatertest::SettingsFile file("Language=87\nServer=127.0.0.1:8123\nPublicKey=abcd\n"
                                         "ConnectTries=3\nRetryWaitMs=20\nTimeout=2\n");
    const wxString path = CUpdaterSettings::UserFileName();
    const wxString before = updatertest::ReadFile(path);
    {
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

TEST(UpdaterSettings, BuiltInDefaultsWithoutTheFile)
{
    const updatertest::SettingsFile file("");
    wxRemoveFile(CUpdaterSettings::UserFileName());
    CUpdaterSettings settings;
    int language = -1;
    EXPECT_FALSE(settings.ReadLanguage(language));
    EXPECT_EQ(-1, language);
    EXPECT_FALSE(settings.ServerHost().empty());
    EXPECT_EQ(80, settings.ServerPort());
    EXPECT_EQ(CSignatureCheck::DefaultPublicKey(), settings.PublicKey());
    EXPECT_EQ(80, settings.ConnectTries());
    EXPECT_EQ(6000, settings.RetryWaitMs());
    EXPECT_EQ(60, settings.TimeoutSeconds());
    EXPECT_FALSE(wxFileExists(CUpdaterSettings::UserFileName()));
}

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
