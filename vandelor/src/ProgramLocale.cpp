#include "ProgramLocale.h"

#include "LanguageNumbers.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/translation.h>

wxLocale* CreateProgramLocale(int storedLanguage, const wxString& catalogueRoot)
{
    int language = LanguageNumbers::ToFramework(storedLanguage);
    if (language < 0)
        language = wxLANGUAGE_DEFAULT;

    wxLocale* locale = new wxLocale;
    wxLogNull quiet; // a missing system locale would otherwise pop up a warning box
    locale->Init(language, wxLOCALE_LOAD_DEFAULT);
    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(catalogueRoot);
    locale->AddCatalog(locale->GetCanonicalName());
    return locale;
}
