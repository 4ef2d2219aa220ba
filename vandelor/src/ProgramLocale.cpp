#include "ProgramLocale.h"

#include "LanguageForm.h"
#include "LanguageNumbers.h"

#include <wx/log.h>
#include <wx/translation.h>

CProgramLocale::CProgramLocale(int storedLanguage) : m_previousForm(LanguageForm::InUse())
{
    // Numbers and dates follow the language chosen, not whichever locale the
    // system can give the runtime.
    LanguageForm::Use(storedLanguage);
}

CProgramLocale::~CProgramLocale()
{
    LanguageForm::Use(m_previousForm);
}

wxLocale* CreateProgramLocale(int storedLanguage, const wxString& catalogueRoot)
{
    int language = LanguageNumbers::ToFramework(storedLanguage);
    if (language < 0)
        language = wxLANGUAGE_DEFAULT;

    wxLocale* locale = new CProgramLocale(storedLanguage);
    wxLogNull quiet; // a missing system locale would otherwise pop up a warning box
    // The toolkit's catalogue comes with the default loading, also where the
    // system locale could not be set.
    locale->Init(language, wxLOCALE_LOAD_DEFAULT);
    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(catalogueRoot);
    locale->AddCatalog(locale->GetCanonicalName());
    return locale;
}
