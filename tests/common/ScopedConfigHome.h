#ifndef VANDELOR_SCOPEDCONFIGHOME_H
#define VANDELOR_SCOPEDCONFIGHOME_H

#include <wx/string.h>

// Points HOME and XDG_CONFIG_HOME at a fresh temporary folder while it lives,
// so a test never reads or writes the user's own settings.
class ScopedConfigHome
{
public:
    ScopedConfigHome();
    ~ScopedConfigHome();

    wxString Home() const { return m_home; }
    wxString ConfigDir() const { return m_home + "/.config"; }

    // Writes a file below the configuration folder, creating the folder.
    void WriteConfigFile(const wxString& name, const wxString& text) const;
    wxString ReadConfigFile(const wxString& name) const;

private:
    wxString m_home;
    wxString m_oldHome;
    wxString m_oldXdg;
};

#endif
