#ifndef UPDATER_LANGUAGESETUP_H
#define UPDATER_LANGUAGESETUP_H

#include <wx/intl.h>
#include <wx/string.h>

// Sets up the updater's locale and loads every message catalogue from the
// folder named after the locale's canonical name (de_DE) under the program directory.
class CLanguageSetup
{
public:
    // The caller owns the locale; it stays for the program's lifetime.
    static wxLocale* Create(int wxLanguage, const wxString& programDir);
};

#endif
