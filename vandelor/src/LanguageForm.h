#ifndef VANDELOR_LANGUAGEFORM_H
#define VANDELOR_LANGUAGEFORM_H

#include <wx/datetime.h>
#include <wx/string.h>

// The form numbers and dates take in the program's own texts: the form of the
// language the program runs in. The C runtime's locale is no guide to it, as
// it depends on the locales the system has: a German system gives an English
// program decimal commas, a system without a German locale gives a German
// program points. The program's locale (CProgramLocale) sets it.
namespace LanguageForm
{
// Use the form of this language, as the settings file numbers it, from now on.
void Use(int storedLanguage);
// The language whose form is in use, as the settings file numbers it.
int InUse();

// "," in German, "." in English.
wxString DecimalSign();
// The short date form with a four-digit year: "%d.%m.%Y" in German,
// "%m/%d/%Y" in English (what "%x" gives an English run, year widened).
wxString DateFormat();
// A month's short name in the program's language ("Mar", "Mär"), through the
// message catalogue as every other text of the program.
wxString MonthAbbreviation(wxDateTime::Month month);
}

#endif
