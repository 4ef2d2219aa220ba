/*
 * Creates the updater's wxLocale and, when the program folder holds a folder named after the
 * locale's canonical name, hands wxTranslations a CCatalogueLoader and adds every .mo file listed
 * there. The loader's refusals are copied out only after all catalogues were added.
 */
#include "LanguageSetup.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/translation.h>

#include "CatalogueLoader.h"

wxLocale* CLanguageSetup::Create(int wxLanguage, const wxString& programDir, std::vector<CFileRefusal>* refusals)
{
    auto* locale = new wxLocale;
    {
        // A system without this locale installed still gets the catalogues.
        wxLogNull quiet;
        locale->Init(wxLanguage, wxLOCALE_LOAD_DEFAULT);
    }
    // DirName with wxPATH_GET_SEPARATOR gives one trailing separator either way: "/opt/u" and
    // "/opt/u/" both become "/opt/u/".
    const wxString dir = wxFileName::DirName(programDir).GetPath(wxPATH_GET_SEPARATOR);
    const wxString folder = dir + locale->GetCanonicalName();
    wxTranslations* translations = wxTranslations::Get();
    if (!translations || !wxDirExists(folder))
        return locale;
    // The translations own the loader and keep it.
    auto* loader = new CCatalogueLoader(dir, locale->GetCanonicalName());
    // The loader must be in place before AddCatalog, so that each catalogue below goes through it.
    translations->SetLoader(loader);
    wxDir listing(folder);
    wxString name;
    for (bool found = listing.GetFirst(&name, "*.mo", wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN); found;
         found = listing.GetNext(&name))
        locale->AddCatalog(wxFileName(name).GetName());
    // Read after the loop, since the refusals build up while the catalogues load.
    if (refusals)
        *refusals = loader->Refusals();
    return locale;
}
