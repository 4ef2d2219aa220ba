#ifndef UPDATER_UPDATERSETTINGS_H
#define UPDATER_UPDATERSETTINGS_H

#include <memory>
#include <vector>
#include <wx/defs.h>
#include <wx/string.h>

#include "FileRefusal.h"

class wxFileConfig;

// Stands in for the registry configuration of the application "Updater": a
// settings file of that name in the user's configuration folder (and, below
// it, one in the system's), which the updater only ever reads. Each is read
// only when it is a regular file (a link to one is followed); anything else
// under its name leaves the defaults and is told with its reason.
class CUpdaterSettings
{
public:
    // Language numbers as stored: 87 is German.
    enum
    {
        LANGUAGE_GERMAN = 87,
        LANGUAGE_ENGLISH = 56
    };

    CUpdaterSettings();
    ~CUpdaterSettings();

    // False when "/settings/Language" is missing or not a number.
    bool ReadLanguage(int& language) const;

    wxString ServerHost() const;
    unsigned short ServerPort() const;
    wxString PublicKey() const;
    int ConnectTries() const;
    int RetryWaitMs() const;
    int TimeoutSeconds() const;
    // The largest file or list a download may bring, in bytes.
    wxULongLong_t DownloadLimit() const;

    // The settings file in the user's configuration folder.
    static wxString UserFileName();
    // The settings files that were there and not read.
    const std::vector<CFileRefusal>& Refusals() const { return m_refusals; }
    // A settings file holds a few lines.
    static constexpr size_t kMaxBytes = 1024 * 1024;

    // The framework's language code for a stored language number, and back.
    static int ToWxLanguage(int language);
    static int FromWxLanguage(int wxLanguage);

private:
    std::unique_ptr<wxFileConfig> Load(const wxString& path);
    // The user's file first, then the system's.
    bool ReadText(const wxString& key, wxString& text) const;
    wxString ReadText(const wxString& key, const wxString& fallback) const;
    wxString ServerSetting() const;
    bool ReadClamped(const wxString& key, long long lowest, long long highest, long long& value) const;
    long long ReadNumber(const wxString& key, long long fallback, long long lowest, long long highest) const;

    std::vector<CFileRefusal> m_refusals;
    std::unique_ptr<wxFileConfig> m_user;
    std::unique_ptr<wxFileConfig> m_system;
};

#endif
