#include "LanguageSetup.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/log.h>

wxLocale* CLanguageSetup::Create(int wxLanguage, const wxString& programDir)
{
    auto* locale = new wxLocale;
    {
        // A system without this locale installed still gets the catalogues.
        wxLogNull quiet;
        locale->Init(wxLanguage, wxLOCALE_LOAD_DEFAULT);
    }
    wxLocale::AddCatalogLookupPathPrefix(programDir);
    const wxString folder = programDir + "/" + locale->GetCanonicalName();
    if (!wxDirExists(folder))
        return locale;
    wxDir dir(folder);
    wxString name;
    for (bool found = dir.GetFirst(&name, "*.mo", wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN); found;
         found = dir.GetNext(&name))
        locale->AddCatalog(wxFileName(name).GetName());
    return locale;
}
