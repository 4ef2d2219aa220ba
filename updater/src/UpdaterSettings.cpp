#include "UpdaterSettings.h"

#include <algorithm>
#include <wx/fileconf.h>
#include <wx/intl.h>
#include <wx/utils.h>

#include "SignatureCheck.h"

namespace
{
const char* const kDefaultServer = "update.vandelor.example";
const long kDefaultTries = 80;
const long kDefaultRetryWaitMs = 6000;
const long kDefaultTimeoutSeconds = 60;
}

CUpdaterSettings::CUpdaterSettings()
    : m_config(new wxFileConfig("Updater", wxEmptyString, UserFileName(),
                                wxFileConfig::GetGlobalFileName("Updater"),
                                wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_GLOBAL_FILE))
{
}

// The user's configuration folder as the desktop defines it: $XDG_CONFIG_HOME, else ~/.config.
wxString CUpdaterSettings::UserFileName()
{
    wxString folder;
    if (!wxGetEnv("XDG_CONFIG_HOME", &folder) || folder.empty())
        folder = wxGetHomeDir() + "/.config";
    return folder + "/Updater.conf";
}

// Never flushed: the file stays as the user wrote it.
CUpdaterSettings::~CUpdaterSettings() = default;

bool CUpdaterSettings::ReadLanguage(int& language) const
{
    long value = 0;
    if (!m_config->Read("/settings/Language", &value))
        return false;
    language = static_cast<int>(value);
    return true;
}

long CUpdaterSettings::ReadNumber(const wxString& key, long fallback) const
{
    long value = fallback;
    if (!m_config->Read(key, &value) || value < 0)
        return fallback;
    return value;
}

// "host" or "host:port".
wxString CUpdaterSettings::ServerSetting() const
{
    return m_config->Read("/settings/Server", kDefaultServer).Strip(wxString::both);
}

wxString CUpdaterSettings::ServerHost() const
{
    const wxString server = ServerSetting();
    return server.Contains(":") ? server.BeforeLast(':') : server;
}

unsigned short CUpdaterSettings::ServerPort() const
{
    unsigned long port = 0;
    const wxString server = ServerSetting();
    if (server.Contains(":") && server.AfterLast(':').ToULong(&port) && port > 0 && port < 65536)
        return static_cast<unsigned short>(port);
    return 80;
}

wxString CUpdaterSettings::PublicKey() const
{
    return m_config->Read("/settings/PublicKey", CSignatureCheck::DefaultPublicKey());
}

int CUpdaterSettings::ConnectTries() const
{
    return static_cast<int>(std::max(1L, ReadNumber("/settings/ConnectTries", kDefaultTries)));
}

int CUpdaterSettings::RetryWaitMs() const
{
    return static_cast<int>(ReadNumber("/settings/RetryWaitMs", kDefaultRetryWaitMs));
}

int CUpdaterSettings::TimeoutSeconds() const
{
    return static_cast<int>(std::max(1L, ReadNumber("/settings/Timeout", kDefaultTimeoutSeconds)));
}

int CUpdaterSettings::ToWxLanguage(int language)
{
    return language == LANGUAGE_GERMAN ? wxLANGUAGE_GERMAN : wxLANGUAGE_ENGLISH;
}

int CUpdaterSettings::FromWxLanguage(int wxLanguage)
{
    const wxLanguageInfo* info = wxLocale::GetLanguageInfo(wxLanguage);
    if (info && info->CanonicalName.StartsWith("de"))
        return LANGUAGE_GERMAN;
    return LANGUAGE_ENGLISH;
}
