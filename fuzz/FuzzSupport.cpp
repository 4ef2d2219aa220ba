#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/utils.h>

namespace
{
wxString s_home;
}

void fuzzsupport::Init()
{
    if (!s_home.empty())
        return;
    // As the shipped programs: a library assertion is not a crash for the user.
    wxSetAssertHandler(nullptr);
    if (!wxInitialize())
        abort();
    wxLog::EnableLogging(false);
    char folder[] = "/tmp/vandelor-fuzz-XXXXXX";
    if (!mkdtemp(folder))
        abort();
    s_home = folder;
    wxSetEnv("HOME", s_home);
    wxSetEnv("XDG_CONFIG_HOME", ConfigDir());
    wxFileName::Mkdir(ConfigDir(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    // The folder is removed when the process ends, however it ends.
    atexit([] { wxFileName::Rmdir(s_home, wxPATH_RMDIR_RECURSIVE); });
}

wxString fuzzsupport::Home()
{
    return s_home;
}

wxString fuzzsupport::ConfigDir()
{
    return s_home + "/.config";
}

wxString fuzzsupport::WriteInput(const wxString& relativePath, const uint8_t* data, size_t size)
{
    const wxString path = s_home + "/" + relativePath;
    FILE* file = fopen(path.utf8_str(), "wb");
    if (!file)
        abort();
    if (size > 0 && fwrite(data, 1, size, file) != size)
        abort();
    fclose(file);
    return path;
}
