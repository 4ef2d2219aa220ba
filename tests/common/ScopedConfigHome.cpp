/*
 * The constructor saves both variables before pointing them at the new folder. The destructor
 * restores them and then deletes the whole folder. Configuration files are written and read as
 * UTF-8 below ConfigDir().
 */
#include "ScopedConfigHome.h"

#include "TestSupport.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/utils.h>

ScopedConfigHome::ScopedConfigHome() : m_home(testsupport::MakeTempDir("vandelor-home"))
{
    // An unset variable reads as empty, and RestoreEnv then unsets it again rather than leaving it
    // set to an empty value.
    wxGetEnv("HOME", &m_oldHome);
    wxGetEnv("XDG_CONFIG_HOME", &m_oldXdg);
    wxSetEnv("HOME", m_home);
    wxSetEnv("XDG_CONFIG_HOME", ConfigDir());
}

ScopedConfigHome::~ScopedConfigHome()
{
    testsupport::RestoreEnv("HOME", m_oldHome);
    testsupport::RestoreEnv("XDG_CONFIG_HOME", m_oldXdg);
    testsupport::RemoveDirTree(m_home);
}

void ScopedConfigHome::WriteConfigFile(const wxString& name, const wxString& text) const
{
    wxFileName::Mkdir(ConfigDir(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxFFile file(ConfigDir() + "/" + name, "w");
    file.Write(text, wxConvUTF8);
}

wxString ScopedConfigHome::ReadConfigFile(const wxString& name) const
{
    wxString text;
    wxFFile file(ConfigDir() + "/" + name, "r");
    // A missing or unreadable file yields an empty string rather than an error.
    if (file.IsOpened())
        file.ReadAll(&text, wxConvUTF8);
    return text;
}
