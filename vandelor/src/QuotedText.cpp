#include "QuotedText.h"

#include "FileCharacters.h"

#include <vector>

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

// The toolkit starts a new line at each of these.
bool IsLineBreak(wxUint32 code)
{
    return code == '\r' || code == '\n' || code == 0x2028 || code == 0x2029;
}

wxString Readable(wxUniChar ch)
{
    if (IsLineBreak(ch.GetValue()))
        return wxString(kLineBreak);
    if (ch == '\t')
        return wxString(kTab);
    if (IsControl(ch.GetValue()) || !FileCharacters::Carries(ch))
        return "[" + FileCharacters::Name(ch) + "]";
    return wxString(ch);
}

// How the text reads from one end, piece by piece (a CR LF pair one line
// break; firstOfPair is its half met first from that end), up to the bound:
// the pieces that fit, nearest first, and whether the text had more.
template <class Iterator>
std::vector<wxString> Pieces(Iterator it, Iterator end, wxUniChar firstOfPair, bool& cut)
{
    const wxUniChar secondOfPair = firstOfPair == '\r' ? '\n' : '\r';
    std::vector<wxString> pieces;
    size_t length = 0;
    cut = false;
    while (it != end)
    {
        const wxUniChar ch = *it++;
        if (ch == firstOfPair && it != end && *it == secondOfPair)
            ++it;
        wxString piece = Readable(ch);
        length += piece.length();
        if (length > kMaxLength)
        {
            cut = true;
            break;
        }
        pieces.push_back(std::move(piece));
    }
    if (!cut)
        return pieces;
    // Room for the ellipsis, and no piece cut in half.
    size_t kept = 0;
    size_t count = 0;
    while (count < pieces.size() && kept + pieces[count].length() < kMaxLength)
        kept += pieces[count++].length();
    pieces.resize(count);
    return pieces;
}
}

wxString Brief(const wxString& text)
{
    bool cut = false;
    wxString shown;
    for (const wxString& piece : Pieces(text.begin(), text.end(), '\r', cut))
        shown += piece;
    return cut ? shown + kEllipsis : shown;
}

wxString BriefPath(const wxString& path)
{
    bool cut = false;
    const std::vector<wxString> pieces = Pieces(path.rbegin(), path.rend(), '\n', cut);
    wxString shown = cut ? wxString(kEllipsis) : wxString();
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece)
        shown += *piece;
    return shown;
}
}
