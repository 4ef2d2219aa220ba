#ifndef UPDATER_LANGUAGESETUP_H
#define UPDATER_LANGUAGESETUP_H

#include <vector>
#include <wx/intl.h>
#include <wx/string.h>

#include "FileRefusal.h"

// Sets up the updater's locale and loads every message catalogue from the
// folder named after the locale's canonical name (de_DE) under the program directory.
class CLanguageSetup
{
public:
    // The caller owns the locale; it stays for the program's lifetime. programDir
    // ends with a separator or not; refusals, when given, receives the catalogues
    // that were there and not loaded.
    static wxLocale* Create(int wxLanguage, const wxString& programDir,
                            std::vector<CFileRefusal>* refusals = nullptr);
};

#endif
