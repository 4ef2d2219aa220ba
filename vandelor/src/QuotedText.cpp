#include "QuotedText.h"

#include "FileCharacters.h"

namespace QuotedText
{
namespace
{
const wxUniChar kLineBreak(0x21B5);
const wxUniChar kTab(0x2192);
const wxUniChar kEllipsis(0x2026);

bool IsControl(wxUint32 code)
{
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

// How the character at it reads in a message; moves it past what it shows,
// a CR LF pair being one line break.
wxString Readable(wxString::const_iterator& it, const wxString::const_iterator& end)
{
    const wxUniChar ch = *it++;
    if (ch == '\r' && it != end && *it == '\n')
        ++it;
    if (ch == '\r' || ch == '\n')
        return wxString(kLineBreak);
    if (ch == '\t')
        return wxString(kTab);
    if (IsControl(ch.GetValue()) || !FileCharacters::Carries(ch))
        return "[" + FileCharacters::Name(ch) + "]";
    return wxString(ch);
}
}

wxString Brief(const wxString& text)
{
    wxString shown;
    size_t cut = 0;  // the longest start, ending between two characters, that leaves room for the ellipsis
    for (wxString::const_iterator it = text.begin(); it != text.end();)
    {
        const wxString piece = Readable(it, text.end());
        if (shown.length() + piece.length() > kMaxLength)
            return shown.Left(cut) + kEllipsis;
        shown += piece;
        if (shown.length() < kMaxLength)
            cut = shown.length();
    }
    return shown;
}
}
