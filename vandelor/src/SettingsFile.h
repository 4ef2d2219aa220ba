#ifndef VANDELOR_SETTINGSFILE_H
#define VANDELOR_SETTINGSFILE_H

#include <wx/arrstr.h>
#include <wx/datetime.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class wxConfigBase;
class wxFileConfig;

// vandelor.ini: where it lies, its keys, their text forms and defaults. The
// application reads every key once at start and writes every key once at exit;
// nothing else touches the file. Reading and writing stay silent: a broken or
// unreadable file gives the defaults, a file that cannot be written is skipped.
class CSettingsFile
{
public:
    static constexpr const char* kFileName = "vandelor.ini";

    // The user's file, directly in the XDG configuration folder (~/.config).
    static wxString UserFilePath();

    // The settings object: the common file of the same name (read first, if
    // present) overlaid by the user's file, which all writing goes to.
    static wxFileConfig* Open();
    // Writes the user's file, creating its folder when needed, and deletes
    // the settings object.
    static bool Close(wxFileConfig* config);

    static wxString ReadUserFont(const wxConfigBase& config);
    static int ReadLanguage(const wxConfigBase& config);
    static wxString ReadSizeWindow(const wxConfigBase& config, const wxSize& display);
    static wxDateTime ReadLastUpdate(const wxConfigBase& config);
    static wxArrayString ReadRecentFiles(const wxConfigBase& config, int language);
    static bool ReadToolTexts(const wxConfigBase& config);
    static wxString ReadPerspective(const wxConfigBase& config);

    static wxString DefaultUserFont();
    static wxString DefaultRecentFile(int language);

    static void WriteSizeWindow(wxConfigBase& config, const wxString& sizeWindow);
    static void WriteLanguage(wxConfigBase& config, int language);
    static void WriteLastUpdate(wxConfigBase& config, const wxDateTime& lastUpdate);
    static void WriteRecentFiles(wxConfigBase& config, const wxArrayString& recentFiles);
    static void WriteUserFont(wxConfigBase& config, const wxString& userFont);
    static void WriteToolTexts(wxConfigBase& config, bool toolTexts);
    static void WritePerspective(wxConfigBase& config, const wxString& perspective);

    static constexpr int kMaxRecentFiles = 4;
};

#endif
