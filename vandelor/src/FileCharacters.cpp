/*
 * Decides which characters a project file can carry, finds the first refused one in a text, and
 * names a character by its U+ code for messages.
 */
#include "FileCharacters.h"

namespace FileCharacters
{
bool Carries(wxUniChar ch)
{
    const wxUint32 code = ch.GetValue();
    if (code < 0x20)
        return code == 0x09 || code == 0x0A || code == 0x0D;
    if (code >= 0xD800 && code <= 0xDFFF)
        return false;
    if (code == 0xFFFE || code == 0xFFFF)
        return false;
    return code <= 0x10FFFF;
}

size_t FirstRefused(const wxString& text)
{
    size_t index = 0;
    for (const wxUniChar ch : text)
    {
        // Nearly every character lies between the controls and the surrogates.
        const wxUint32 code = ch.GetValue();
        // Characters from U+0020 to U+D7FF skip the full check, and only the rest go through
        // Carries.
        if ((code < 0x20 || code >= 0xD800) && !Carries(ch))
            return index;
        ++index;
    }
    return wxString::npos;
}

wxString Name(wxUniChar ch)
{
    return wxString::Format("U+%04X", static_cast<unsigned>(ch.GetValue()));
}
}
