#ifndef UPDATER_CATALOGUELOADER_H
#define UPDATER_CATALOGUELOADER_H

#include <vector>
#include <wx/translation.h>

#include "FileRefusal.h"

// Loads the updater's message catalogues from the one folder named after the
// locale, each only from a regular file standing there under its own name (no
// link followed); anything else under a catalogue's name is refused with its
// reason.
class CCatalogueLoader : public wxTranslationsLoader
{
public:
    // programDir ends with a separator; language is the locale's canonical name (de_DE).
    CCatalogueLoader(const wxString& programDir, const wxString& language);

    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString& lang) override;
    wxArrayString GetAvailableTranslations(const wxString& domain) const override;

    const std::vector<CFileRefusal>& Refusals() const { return m_refusals; }

    // A catalogue holds the texts of one program.
    static constexpr size_t kMaxBytes = 16 * 1024 * 1024;

private:
    wxString m_programDir;
    wxString m_language;
    std::vector<CFileRefusal> m_refusals;
};

#endif
