/*
 * Knows every key of the settings file, its text form and its default. Open builds the
 * configuration object. Each Read function turns one key into a value, or its default when the key
 * is absent. The Write functions store values back, and Close flushes and deletes the object.
 * Reads and writes take any wxConfigBase, so the object from Open is passed in until Close deletes
 * it.
 */
#include "SettingsFile.h"

#include "LanguageNumbers.h"
#include "WindowSize.h"

#include <wx/convauto.h>
#include <wx/filename.h>
#include <wx/fileconf.h>
#include <wx/font.h>
#include <wx/log.h>
#include <wx/settings.h>
#include <wx/stdpaths.h>

namespace
{
// One format for reading and writing LastUpdate, so what is written parses back.
const char* const kLastUpdateFormat = "%Y-%m-%d";

wxString RecentKey(int number)
{
    return wxString::Format("/Update/Recent%d", number);
}
}

wxString CSettingsFile::UserFilePath()
{
    wxStandardPaths& paths = wxStandardPaths::Get();
    // With the XDG layout the user configuration folder is ~/.config, and the file lies there
    // under its plain name.
    paths.SetFileLayout(wxStandardPaths::FileLayout_XDG);
    return wxFileName(paths.GetUserConfigDir(), kFileName).GetFullPath();
}

wxFileConfig* CSettingsFile::Open()
{
    // A damaged or unreadable file must not greet the user with warnings.
    wxLogNull quiet;
    // Both the common and the user file are read; wxConvAuto tells the file's encoding from its
    // contents.
    return new wxFileConfig("vandelor", "QuenmarkData", UserFilePath(), kFileName,
                            wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_GLOBAL_FILE, wxConvAuto());
}

bool CSettingsFile::Close(wxFileConfig* config)
{
    wxLogNull quiet; // the object flushes once more when deleted after a failure
    const wxFileName file(UserFilePath());
    // A first run may lack the folder, and the file cannot be written without it.
    if (!file.DirExists())
        wxFileName::Mkdir(file.GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    // Flush's result is taken before deleting, since the deletion's own flush reports nothing.
    const bool written = config->Flush();
    delete config;
    return written;
}

wxString CSettingsFile::DefaultUserFont()
{
    return wxSystemSettings::GetFont(wxSYS_DEVICE_DEFAULT_FONT).GetNativeFontInfoDesc();
}

wxString CSettingsFile::DefaultRecentFile(int language)
{
    wxFileName path(wxStandardPaths::Get().GetDocumentsDir(), "");
    path.AppendDir("Vandelor");
    path.SetFullName(LanguageNumbers::IsGerman(language) ? "Beispiel1.vdr" : "Sample1.vdr");
    return path.GetFullPath();
}

wxString CSettingsFile::ReadUserFont(const wxConfigBase& config)
{
    wxString font = config.Read("/settings/UserFont", wxString());
    // An empty stored font counts as none, so the system's device font is used.
    return font.empty() ? DefaultUserFont() : font;
}

int CSettingsFile::ReadLanguage(const wxConfigBase& config)
{
    wxLogNull quiet;
    // The system language is looked up once, and only when no stored one is used.
    long stored = 0;
    // Only a missing key asks the system for its language; a stored number is normalised.
    if (!config.Read("/settings/Language", &stored))
        return LanguageNumbers::SystemStored();
    return LanguageNumbers::Normalise(static_cast<int>(stored));
}

wxString CSettingsFile::ReadSizeWindow(const wxConfigBase& config, const wxSize& display)
{
    wxString size;
    // A stored size is returned as text, unchecked; without one the default for this display is
    // formatted.
    if (config.Read("/settings/SizeWindow", &size))
        return size;
    return WindowSize::Format(WindowSize::DefaultFor(display));
}

wxDateTime CSettingsFile::ReadLastUpdate(const wxConfigBase& config)
{
    // A missing key reads as 1970-01-01, a valid date long past. An empty or unparsable text, as
    // written for an invalid date, gives an invalid wxDateTime.
    const wxString text = config.Read("/Update/LastUpdate", "1970-01-01");
    wxDateTime date;
    if (!date.ParseFormat(text, kLastUpdateFormat))
        return wxDateTime();
    return date;
}

wxArrayString CSettingsFile::ReadRecentFiles(const wxConfigBase& config, int language)
{
    wxArrayString files;
    // Recent1 is always present, defaulting to the language's example in documents/Vandelor, so a
    // new user's first recent file is a sample. Recent2 to Recent4 are added only when stored.
    files.Add(config.Read(RecentKey(1), DefaultRecentFile(language)));
    for (int number = 2; number <= kMaxRecentFiles; ++number)
    {
        wxString path;
        if (config.Read(RecentKey(number), &path))
            files.Add(path);
    }
    return files;
}

bool CSettingsFile::ReadToolTexts(const wxConfigBase& config)
{
    wxLogNull quiet; // a value other than 0 or 1 would otherwise log a warning
    bool toolTexts = true;
    // A missing key means tool texts are shown.
    if (!config.Read("/settings/ToolTexte", &toolTexts))
        return true;
    return toolTexts;
}

wxString CSettingsFile::ReadPerspective(const wxConfigBase& config)
{
    return config.Read("/settings/Perspective", wxString());
}

void CSettingsFile::WriteSizeWindow(wxConfigBase& config, const wxString& sizeWindow)
{
    config.Write("/settings/SizeWindow", sizeWindow);
}

void CSettingsFile::WriteLanguage(wxConfigBase& config, int language)
{
    // Stored as decimal text, which ReadLanguage reads back as a long.
    config.Write("/settings/Language", wxString::Format("%d", language));
}

void CSettingsFile::WriteLastUpdate(wxConfigBase& config, const wxDateTime& lastUpdate)
{
    // An invalid date is written as empty text, which ReadLastUpdate turns back into an invalid
    // date.
    config.Write("/Update/LastUpdate",
                 lastUpdate.IsValid() ? lastUpdate.Format(kLastUpdateFormat) : wxString());
}

void CSettingsFile::WriteRecentFiles(wxConfigBase& config, const wxArrayString& recentFiles)
{
    // Entry i goes to key Recent(i+1): three files fill Recent1 to Recent3.
    for (size_t i = 0; i < recentFiles.size(); ++i)
        config.Write(RecentKey(static_cast<int>(i) + 1), recentFiles[i]);
}

void CSettingsFile::WriteUserFont(wxConfigBase& config, const wxString& userFont)
{
    config.Write("/settings/UserFont", userFont);
}

void CSettingsFile::WriteToolTexts(wxConfigBase& config, bool toolTexts)
{
    config.Write("/settings/ToolTexte", toolTexts);
}

void CSettingsFile::WritePerspective(wxConfigBase& config, const wxString& perspective)
{
    config.Write("/settings/Perspective", perspective);
}
