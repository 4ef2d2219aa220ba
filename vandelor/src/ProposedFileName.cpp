/*
 * Builds the name a file dialog proposes from a project title. Each character a name cannot hold
 * is replaced by "_", and the name stops before its UTF-8 bytes and the extension's together would
 * pass kMaxBytes.
 */
#include "ProposedFileName.h"

namespace ProposedFileName
{
namespace
{
bool FitsAName(wxUint32 code)
{
    const bool control = code < 0x20 || (code >= 0x7F && code <= 0x9F);
    const bool separator = code == 0x2028 || code == 0x2029;
    return !control && !separator && code != '/';
}

size_t Utf8Bytes(wxUint32 code)
{
    return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
}
}

wxString From(const wxString& title, const wxString& extension)
{
    const wxString ending = "." + extension;
    const size_t endingBytes = ending.utf8_str().length();
    size_t bytes = 0;
    wxString name;
    for (const wxUniChar ch : title)
    {
        const wxUniChar kept = FitsAName(ch.GetValue()) ? ch : wxUniChar('_');
        bytes += Utf8Bytes(kept.GetValue());
        // Example: 300 ASCII letters with "vdr" give endingBytes 4, so 251 letters are kept, 255
        // bytes in all.
        if (bytes + endingBytes > kMaxBytes)
            break;
        name += kept;
    }
    return name + ending;
}
}
