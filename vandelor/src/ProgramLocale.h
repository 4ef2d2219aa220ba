#ifndef VANDELOR_PROGRAMLOCALE_H
#define VANDELOR_PROGRAMLOCALE_H

#include <wx/string.h>

class wxLocale;

// Sets up the locale for a stored language number and loads the program's
// message catalogue, named after the locale ("de_DE"), from the folders under
// catalogueRoot ("de_DE/de_DE.mo"). Translations load even when the system
// lacks that locale; the failure to set it is not worth a message to the user.
wxLocale* CreateProgramLocale(int storedLanguage, const wxString& catalogueRoot);

#endif
