#ifndef VANDELOR_PROGRAMLOCALE_H
#define VANDELOR_PROGRAMLOCALE_H

#include <wx/intl.h>
#include <wx/string.h>

// The locale of the language the program runs in. The program's number and
// date form (LanguageForm) follows that language while the locale lives, and
// goes back to the form before when it is deleted, as the locale itself
// hands back the one it replaced.
class CProgramLocale : public wxLocale
{
public:
    explicit CProgramLocale(int storedLanguage);
    ~CProgramLocale() override;

private:
    int m_previousForm;
};

// Sets up the locale for a stored language number and loads the toolkit's
// catalogue (its print preview's and dialogs' texts, from the system's locale
// folders) and the program's own, named after the locale ("de_DE"), from the
// folders under catalogueRoot ("de_DE/de_DE.mo"). Translations load even when
// the system lacks that locale; the failure to set it is not worth a message
// to the user.
wxLocale* CreateProgramLocale(int storedLanguage, const wxString& catalogueRoot);

#endif
