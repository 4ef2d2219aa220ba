// The main program's settings file: every key read as at start, every key
// written back and the file flushed as at exit.
#include "FuzzSupport.h"
#include "SettingsFile.h"

#include <wx/fileconf.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::Init();
    fuzzsupport::WriteInput(".config/vandelor.ini", data, size);
    wxFileConfig* config = CSettingsFile::Open();
    // The default font comes from the display, which a fuzzer has not.
    const wxString userFont = config->Read("/settings/UserFont", wxString());
    if (!userFont.empty())
        CSettingsFile::WriteUserFont(*config, CSettingsFile::ReadUserFont(*config));
    const int language = CSettingsFile::ReadLanguage(*config);
    const wxString sizeWindow = CSettingsFile::ReadSizeWindow(*config, wxSize(1366, 768));
    const wxDateTime lastUpdate = CSettingsFile::ReadLastUpdate(*config);
    const wxArrayString recent = CSettingsFile::ReadRecentFiles(*config, language);
    const bool toolTexts = CSettingsFile::ReadToolTexts(*config);
    const wxString perspective = CSettingsFile::ReadPerspective(*config);

    CSettingsFile::WriteSizeWindow(*config, sizeWindow);
    CSettingsFile::WriteLanguage(*config, language);
    CSettingsFile::WriteLastUpdate(*config, lastUpdate);
    CSettingsFile::WriteRecentFiles(*config, recent);
    CSettingsFile::WriteToolTexts(*config, toolTexts);
    CSettingsFile::WritePerspective(*config, perspective);
    CSettingsFile::Close(config);
    return 0;
}
