/*
 * Translates stored language numbers to and from wxLanguage codes, with the system language
 * standing in for any stored number that is not known.
 */
#include "LanguageNumbers.h"

#include <wx/intl.h>

namespace LanguageNumbers
{
bool IsKnownStored(int stored)
{
    return stored == kStoredGerman || stored == kStoredEnglish;
}

int ToFramework(int stored)
{
    switch (stored)
    {
    case kStoredGerman:
        return wxLANGUAGE_GERMAN;
    case kStoredEnglish:
        return wxLANGUAGE_ENGLISH;
    default:
        return -1;
    }
}

int FromFramework(int frameworkLanguage)
{
    const wxLanguageInfo* info = wxLocale::GetLanguageInfo(frameworkLanguage);
    // The prefix test takes every German variant, such as de_DE or de_AT, and a code with no info
    // falls to English.
    if (info && info->CanonicalName.StartsWith("de"))
        return kStoredGerman;
    return kStoredEnglish;
}

int SystemStored()
{
    return FromFramework(wxLocale::GetSystemLanguage());
}

int Normalise(int stored)
{
    return IsKnownStored(stored) ? stored : SystemStored();
}
}
