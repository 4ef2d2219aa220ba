/*
 * Keeps the language form in one file-scope flag that Use sets and the other functions read, so
 * until Use is called every answer is the English one.
 */
#include "LanguageForm.h"

#include "LanguageNumbers.h"

#include <wx/intl.h>

namespace LanguageForm
{
namespace
{
// Tests and tools that never set up a language get the English form.
bool german = false;
}

void Use(int storedLanguage)
{
    german = LanguageNumbers::IsGerman(storedLanguage);
}

int InUse()
{
    return german ? LanguageNumbers::kStoredGerman : LanguageNumbers::kStoredEnglish;
}

wxString DecimalSign()
{
    return german ? "," : ".";
}

wxString DateFormat()
{
    return german ? "%d.%m.%Y" : "%m/%d/%Y";
}

wxString MonthAbbreviation(wxDateTime::Month month)
{
    static const char* const names[] = {wxTRANSLATE("Jan"), wxTRANSLATE("Feb"), wxTRANSLATE("Mar"),
                                        wxTRANSLATE("Apr"), wxTRANSLATE("May"), wxTRANSLATE("Jun"),
                                        wxTRANSLATE("Jul"), wxTRANSLATE("Aug"), wxTRANSLATE("Sep"),
                                        wxTRANSLATE("Oct"), wxTRANSLATE("Nov"), wxTRANSLATE("Dec")};
    // A value outside Jan to Dec, such as wxDateTime::Inv_Month, gives an empty text instead of
    // indexing past the twelve names.
    if (month < wxDateTime::Jan || month > wxDateTime::Dec)
        return wxString();
    return wxGetTranslation(names[month]);
}
}
