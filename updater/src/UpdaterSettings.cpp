/*
 * Reads the updater's settings from two optional files, the user's and the system's. Each file is
 * read whole into memory under a size cap and parsed there. A key is looked up in the user's file
 * first, then in the system's. Numbers are accepted only as plain decimal integers and are clamped
 * into ranges set per setting, with defaults for missing or malformed values. Files that exist but
 * are refused are recorded so that the start can report them later.
 */
#include "UpdaterSettings.h"

#include <algorithm>
#include <climits>
#include <wx/fileconf.h>
#include <wx/intl.h>
#include <wx/mstream.h>
#include <wx/regex.h>
#include <wx/utils.h>

#include "RegularFileBytes.h"
#include "SignatureCheck.h"

namespace
{
const char* const kDefaultServer = "update.vandelor.example";
const long kDefaultTries = 80;
const long kDefaultRetryWaitMs = 6000;
const long kDefaultTimeoutSeconds = 60;
// Upper bounds for ReadNumber, which clamps an out-of-range value rather than falling back: a
// ConnectTries of 5000 gives 1000, and one of 0 gives 1.
const long kMaxTries = 1000;
const long kMaxRetryWaitMs = 600000;
const long kMaxTimeoutSeconds = 3600;
// 256 MiB by default, at most 1 TiB.
const long long kDefaultDownloadLimit = 256LL * 1024 * 1024;
const long long kMaxDownloadLimit = 1LL << 40;
}

// m_refusals is declared before m_user and m_system, so it already exists when each Load call
// appends to it.
CUpdaterSettings::CUpdaterSettings()
    : m_user(Load(UserFileName())), m_system(Load(wxFileConfig::GetGlobalFileName("Updater")))
{
}

// The file's bytes are read once and parsed from memory, so that nothing but
// the regular file seen is ever opened.
std::unique_ptr<wxFileConfig> CUpdaterSettings::Load(const wxString& path)
{
    wxMemoryBuffer bytes;
    const CRegularFileBytes::Outcome outcome = CRegularFileBytes::ReadAll(path, kMaxBytes, bytes);
    if (outcome != CRegularFileBytes::Read)
    {
        // An absent file is no refusal; it simply leaves the defaults.
        if (outcome != CRegularFileBytes::Missing)
            m_refusals.emplace_back(path, outcome, kMaxBytes);
        return nullptr;
    }
    wxMemoryInputStream in(bytes.GetData(), bytes.GetDataLen());
    return std::unique_ptr<wxFileConfig>(new wxFileConfig(in));
}

bool CUpdaterSettings::ReadText(const wxString& key, wxString& text) const
{
    // The user's value wins whenever the key is there, even if the system's file also has it; a
    // file that did not load is null and is skipped.
    return (m_user && m_user->Read(key, &text)) || (m_system && m_system->Read(key, &text));
}

wxString CUpdaterSettings::ReadText(const wxString& key, const wxString& fallback) const
{
    wxString text;
    return ReadText(key, text) ? text : fallback;
}

// The user's configuration folder as the desktop defines it: $XDG_CONFIG_HOME, else ~/.config.
wxString CUpdaterSettings::UserFileName()
{
    wxString folder;
    // An empty XDG_CONFIG_HOME falls back to ~/.config, just as an unset one does.
    if (!wxGetEnv("XDG_CONFIG_HOME", &folder) || folder.empty())
        folder = wxGetHomeDir() + "/.config";
    return folder + "/Updater.conf";
}

// Never flushed: the file stays as the user wrote it.
CUpdaterSettings::~CUpdaterSettings() = default;

bool CUpdaterSettings::ReadLanguage(int& language) const
{
    long long value = 0;
    // The range of int is used, so the cast below cannot overflow.
    if (!ReadClamped("/settings/Language", INT_MIN, INT_MAX, value))
        return false;
    language = static_cast<int>(value);
    return true;
}

// A number beyond the range, even one too long for any integer type, takes
// the nearest bound instead of wrapping; a text that is no number is not read.
bool CUpdaterSettings::ReadClamped(const wxString& key, long long lowest, long long highest,
                                   long long& value) const
{
    wxString text;
    if (!ReadText(key, text))
        return false;
    // Trimming on both sides lets " 42 " be read as 42.
    text.Trim(true).Trim(false);
    // Only an optional sign followed by digits is accepted, so "1e3", "0x10", "4.5" and an empty
    // text are all rejected.
    static const wxRegEx integer("^[-+]?[0-9]+$");
    if (!integer.Matches(text))
        return false;
    long long number = 0;
    // After the pattern has matched, the conversion can only fail on overflow:
    // "99999999999999999999" becomes LLONG_MAX and then clamps to highest.
    if (!text.ToLongLong(&number))
        number = text.StartsWith("-") ? LLONG_MIN : LLONG_MAX;
    value = std::clamp(number, lowest, highest);
    return true;
}

long long CUpdaterSettings::ReadNumber(const wxString& key, long long fallback, long long lowest,
                                       long long highest) const
{
    long long value = fallback;
    // A rejected or missing value yields the fallback unclamped, so each default must lie within
    // its own range.
    return ReadClamped(key, lowest, highest, value) ? value : fallback;
}

// "host" or "host:port".
wxString CUpdaterSettings::ServerSetting() const
{
    return ReadText("/settings/Server", kDefaultServer).Strip(wxString::both);
}

wxString CUpdaterSettings::ServerHost() const
{
    const wxString server = ServerSetting();
    // BeforeLast splits at the last colon: "host:8080" gives "host".
    return server.Contains(":") ? server.BeforeLast(':') : server;
}

unsigned short CUpdaterSettings::ServerPort() const
{
    unsigned long port = 0;
    const wxString server = ServerSetting();
    // A missing, non-numeric, zero or too-large port gives 80: "host:99999" and "host" both yield
    // 80.
    if (server.Contains(":") && server.AfterLast(':').ToULong(&port) && port > 0 && port < 65536)
        return static_cast<unsigned short>(port);
    return 80;
}

wxString CUpdaterSettings::PublicKey() const
{
    return ReadText("/settings/PublicKey", CSignatureCheck::DefaultPublicKey());
}

int CUpdaterSettings::ConnectTries() const
{
    return static_cast<int>(ReadNumber("/settings/ConnectTries", kDefaultTries, 1, kMaxTries));
}

int CUpdaterSettings::RetryWaitMs() const
{
    return static_cast<int>(ReadNumber("/settings/RetryWaitMs", kDefaultRetryWaitMs, 0, kMaxRetryWaitMs));
}

int CUpdaterSettings::TimeoutSeconds() const
{
    return static_cast<int>(
        ReadNumber("/settings/Timeout", kDefaultTimeoutSeconds, 1, kMaxTimeoutSeconds));
}

wxULongLong_t CUpdaterSettings::DownloadLimit() const
{
    return static_cast<wxULongLong_t>(
        ReadNumber("/settings/DownloadLimit", kDefaultDownloadLimit, 1, kMaxDownloadLimit));
}

int CUpdaterSettings::ToWxLanguage(int language)
{
    // Any stored number other than the German one, for example 12, maps to English.
    return language == LANGUAGE_GERMAN ? wxLANGUAGE_GERMAN : wxLANGUAGE_ENGLISH;
}

int CUpdaterSettings::FromWxLanguage(int wxLanguage)
{
    const wxLanguageInfo* info = wxLocale::GetLanguageInfo(wxLanguage);
    // Canonical names such as "de_DE" or "de_AT" count as German; all others count as English.
    if (info && info->CanonicalName.StartsWith("de"))
        return LANGUAGE_GERMAN;
    return LANGUAGE_ENGLISH;
}
