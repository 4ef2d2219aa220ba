#ifndef VANDELOR_FILECHARACTERS_H
#define VANDELOR_FILECHARACTERS_H

#include <wx/string.h>

// The characters a project file can carry. XML 1.0 has no form for most
// control characters, for U+FFFE and U+FFFF or for a lone surrogate, not
// even as a character reference: a file holding one is refused when it is
// read, so such a text must never reach a file or a project.
namespace FileCharacters
{
// Tab, line feed, carriage return and every other character from U+0020 on,
// but for surrogates, U+FFFE and U+FFFF.
bool Carries(wxUniChar ch);

// The position of the first character the file cannot carry, or
// wxString::npos when it carries the whole text.
size_t FirstRefused(const wxString& text);

// The character as the user can read it in a message: "U+001B".
wxString Name(wxUniChar ch);
}

#endif
