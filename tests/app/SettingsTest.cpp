// Settings that need the display: the user font's default comes from the system.
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "SettingsFile.h"

#include <memory>
#include <wx/fileconf.h>
#include <wx/font.h>
#include <wx/settings.h>

namespace
{
// The window font's default is the description of the system's device default font.
class SettingsFileFont : public ::testing::Test
{
protected:
    std::unique_ptr<wxFileConfig> Open(const wxString& text)
    {
        m_app.WriteSettings(text);
        return std::unique_ptr<wxFileConfig>(CSettingsFile::Open());
    }

    ScopedVandelorApp m_app;
};

TEST_F(SettingsFileFont, MissingOrEmptyUserFontGivesTheDefault)
{
    for (const char* text : {"", "[settings]\nUserFont=\n"})
    {
        AlarmingLogCollector log;
        auto config = Open(text);
        EXPECT_EQ(CSettingsFile::ReadUserFont(*config),
                  wxSystemSettings::GetFont(wxSYS_DEVICE_DEFAULT_FONT).GetNativeFontInfoDesc())
            << text;
        EXPECT_TRUE(log.m_messages.empty()) << log.m_messages[0];
    }
}
}
