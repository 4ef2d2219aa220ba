/*
 * Parses printf formats into a map from argument position to length modifier plus kind.
 * SamePlaceholders accepts a translation only when its map equals the English source's. Of and
 * OfCount return the English text whenever the maps differ or either format is refused.
 */
#include "TranslatedFormat.h"

#include <map>
#include <wx/intl.h>

namespace
{
// The argument each conversion reads, by position: its length modifier and
// its kind ('i' integers and characters, 'f' floating point, 's' strings,
// 'p' pointers). False for a format that cannot be trusted at all.
bool ArgumentKinds(const wxString& format, std::map<int, wxString>& kinds)
{
    // The position the next non-positional conversion or star reads.
    int next = 1;
    const size_t length = format.length();
    // Reads an "n$" prefix with n from 1 to 99. Without one, i is left unchanged, so the digits
    // are read again as a width. For "%2$s" position becomes 2 and i moves past the '$'.
    auto takePosition = [&](size_t& i, int& position) {
        size_t j = i;
        int number = 0;
        while (j < length && wxIsdigit(format[j]))
            number = number * 10 + (format[j++] - '0');
        if (j > i && j < length && format[j] == '$' && number > 0 && number < 100)
        {
            position = number;
            i = j + 1;
            return true;
        }
        return false;
    };
    // One position read by two conversions must have the same kind, so "%1$d %1$s" is refused.
    auto addArgument = [&](int position, const wxString& kind) {
        const auto found = kinds.find(position);
        if (found != kinds.end() && found->second != kind)
            return false;
        kinds[position] = kind;
        return true;
    };
    for (size_t i = 0; i < length; ++i)
    {
        if (format[i] != '%')
            continue;
        // "%%" prints a percent sign and reads no argument.
        if (++i < length && format[i] == '%')
            continue;
        int position = next;
        const bool positional = takePosition(i, position);
        while (i < length && wxString("-+ #0'").Find(format[i]) != wxNOT_FOUND)
            ++i;
        for (int field = 0; field < 2; ++field)  // width, then precision
        {
            if (field == 1)
            {
                if (i >= length || format[i] != '.')
                    break;
                ++i;
            }
            if (i < length && format[i] == '*')
            {
                ++i;
                // A star reads an int. In positional form its position must follow as "*m$";
                // otherwise it takes the next position and moves the conversion on. For "%*d" the
                // star reads 1 as "i", the conversion reads 2, and next becomes 3.
                int starPosition = positional ? 0 : next++;
                if (positional && !takePosition(i, starPosition))
                    return false;
                if (!addArgument(starPosition, "i"))
                    return false;
                if (!positional)
                    position = next;
            }
            while (i < length && wxIsdigit(format[i]))
                ++i;
        }
        wxString modifier;
        // The modifier is part of the kind, so "%ld" ("li") and "%d" ("i") do not match.
        while (i < length && wxString("hlLqjzt").Find(format[i]) != wxNOT_FOUND)
            modifier += format[i++];
        // A format ending inside a conversion is refused.
        if (i >= length)
            return false;
        const wxUniChar conversion = format[i];
        wxString kind;
        if (wxString("diouxXc").Find(conversion) != wxNOT_FOUND)
            kind = "i";
        else if (wxString("fFeEgGaA").Find(conversion) != wxNOT_FOUND)
            kind = "f";
        else if (conversion == 's')
            kind = "s";
        else if (conversion == 'p')
            kind = "p";
        else
            return false;  // %n writes through an argument; anything else is unknown
        if (!addArgument(position, modifier + kind))
            return false;
        if (!positional)
            next = position + 1;
    }
    return true;
}
}

bool CTranslatedFormat::SamePlaceholders(const wxString& first, const wxString& second)
{
    std::map<int, wxString> firstKinds;
    std::map<int, wxString> secondKinds;
    // Map equality compares positions and kinds, not their order in the text. A translation "%2$d
    // %1$s" of "%s %d" gives {1:s, 2:i} for both and is taken. "%2$s" alone gives {2:s} and does
    // not match "%s %s".
    return ArgumentKinds(first, firstKinds) && ArgumentKinds(second, secondKinds) &&
           firstKinds == secondKinds;
}

wxString CTranslatedFormat::Of(const char* source)
{
    const wxString original(source);
    // wxGetTranslation returns its argument when the catalogue has no translation, and that always
    // matches.
    const wxString translated = wxGetTranslation(original);
    return SamePlaceholders(original, translated) ? translated : original;
}

wxString CTranslatedFormat::OfCount(const char* singular, const char* plural, unsigned n)
{
    // The English form is chosen by n == 1, the translated one by the language's plural rule. A
    // translated form without the count's placeholder therefore fails the comparison for that n
    // and the English text is shown.
    const wxString original(n == 1 ? singular : plural);
    const wxString translated = wxGetTranslation(wxString(singular), wxString(plural), n);
    return SamePlaceholders(original, translated) ? translated : original;
}
