/*
 * Scans an update list's bytes once, before any XML tree is built. Whole-file bounds come first
 * (size, NUL bytes, line count), then a walk from '<' to '<' that tracks nesting depth and feeds
 * each tag's length, attribute count and node kind to a TagCount holding running totals. Check
 * turns the first refusal into an Outcome, with a line number for the refusals tied to a place.
 * Reason turns an Outcome into a translated sentence naming the bound.
 */
#include "ListShape.h"

#include <algorithm>
#include <string_view>
#include <wx/intl.h>

#include "TranslatedFormat.h"

namespace
{
using std::string_view;

const char kBlanks[] = " \t\r\n";

// Position after the first marker at or after from; npos when there is none.
size_t After(string_view text, size_t from, string_view marker)
{
    const size_t at = text.find(marker, from);
    // For "<?xml ?>" searched from just past "<?", this is the index just after "?>".
    return at == string_view::npos ? at : at + marker.size();
}

// Position after the '>' that ends the tag begun before from, quotes
// respected; npos when it does not end. Counts the '=' outside quotes on the way.
size_t TagEnd(string_view text, size_t from, int& attributes)
{
    // A '>' or '=' inside a quoted value is neither an end nor an attribute. Each '=' outside
    // quotes counts as one attribute, so three name="x" pairs give 3.
    char quote = 0;
    for (size_t i = from; i < text.size(); ++i)
    {
        const char c = text[i];
        if (quote)
        {
            if (c == quote)
                quote = 0;
        }
        else if (c == '"' || c == '\'')
            quote = c;
        else if (c == '=')
            ++attributes;
        else if (c == '>')
            return i + 1;
    }
    return string_view::npos;
}

// Line breaks as the parser counts them: CR LF, LF and a CR alone.
size_t LineBreaks(string_view text)
{
    size_t breaks = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
    // Each LF counts once, including the LF of CR LF, and a CR counts only when no LF follows. So
    // "a\r\nb\rc" has 2 breaks.
    for (size_t cr = text.find('\r'); cr != string_view::npos; cr = text.find('\r', cr + 1))
        if (cr + 1 == text.size() || text[cr + 1] != '\n')
            ++breaks;
    return breaks;
}

int LineAt(string_view text, size_t at)
{
    // One plus the LFs before at: the refusal's line, counted from 1.
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

bool HasLine(CListShape::Refusal refusal)
{
    return refusal == CListShape::TooDeep || refusal == CListShape::Unbalanced || refusal == CListShape::Text ||
           refusal == CListShape::TagTooLong || refusal == CListShape::LongTagsTooLarge ||
           refusal == CListShape::TooManyAttributes;
}

// The bounds on one tag, comment or instruction, and on all of them together.
class TagCount
{
public:
    CListShape::Refusal Add(size_t length, int attributes, bool node)
    {
        // The checks run in this order, so one tag gets the first bound it breaks.
        if (length > CListShape::kMaxTagBytes)
            return CListShape::TagTooLong;
        // Only tags longer than kLongTagBytes add to the running total. With 20 KiB tags, 102
        // together make 2,088,960 bytes and pass, and the 103rd makes 2,109,440, which is over 2
        // MiB.
        if (length > CListShape::kLongTagBytes && (m_longTagBytes += length) > CListShape::kMaxLongTagBytes)
            return CListShape::LongTagsTooLarge;
        if (attributes > CListShape::kMaxAttributes)
            return CListShape::TooManyAttributes;
        // End tags pass node false and so are not counted as nodes.
        if (node && ++m_nodes > CListShape::kMaxNodes)
            return CListShape::TooManyNodes;
        return CListShape::Admitted;
    }

private:
    size_t m_longTagBytes = 0;
    size_t m_nodes = 0;
};

wxString Formatted(const char* format, int first)
{
    return wxString::Format(CTranslatedFormat::Of(format), first);
}

wxString Formatted(const char* format, int first, int second)
{
    return wxString::Format(CTranslatedFormat::Of(format), first, second);
}
}

CListShape::Outcome CListShape::Check(const char* data, size_t size)
{
    Outcome outcome;
    const string_view text(data, size);
    // The cheap whole-text bounds go first; the markup walk runs only on text that passed them.
    if (size > kMaxBytes)
        outcome.refusal = TooLarge;
    else if (text.find('\0') != string_view::npos)
        outcome.refusal = NulByte;
    else if (LineBreaks(text) > kMaxLines)
        outcome.refusal = TooManyLines;
    else
    {
        size_t at = 0;
        outcome.refusal = CheckMarkup(data, size, at);
        if (HasLine(outcome.refusal))
            outcome.line = LineAt(text, at);
    }
    return outcome;
}

CListShape::Refusal CListShape::CheckMarkup(const char* data, size_t size, size_t& at)
{
    const string_view text(data, size);
    TagCount tags;
    int depth = 0;
    // Where the text before the next tag begins.
    for (size_t from = 0;;)
    {
        at = text.find('<', from);
        // Text outside the root the parser refuses at once.
        const size_t nonBlank = depth > 0 ? text.find_first_not_of(kBlanks, from) : string_view::npos;
        if (nonBlank < at)
        {
            at = nonBlank;
            return Text;
        }
        if (at == string_view::npos)
            return Admitted;
        const string_view markup = text.substr(at);
        size_t end;
        int attributes = 0;
        bool node = true;
        // Instructions and comments end at their own markers, without attributes counted, but they
        // still count as nodes.
        if (markup.substr(0, 2) == "<?")
            end = After(text, at + 2, "?>");
        else if (markup.substr(0, 4) == "<!--")
            end = After(text, at + 4, "-->");
        else if (markup.substr(0, 9) == "<![CDATA[")
            return Text;
        else if (markup.substr(0, 2) == "<!")
            return DocumentType;
        else if (markup.substr(0, 2) == "</")
        {
            // The depth drops before the tag is measured, so an end tag with no start is refused
            // at once.
            if (--depth < 0)
                return Unbalanced;
            end = TagEnd(text, at + 2, attributes);
            node = false;
        }
        else
        {
            end = TagEnd(text, at + 1, attributes);
            // end - 2 is the character before the closing '>', so "<e/>" opens no level. Only tags
            // that open one count toward kMaxDepth: the root is level 1, and a ninth nested level
            // is refused.
            const bool empty = end != string_view::npos && text[end - 2] == '/';
            if (!empty && ++depth > kMaxDepth)
                return TooDeep;
        }
        // An unfinished tag is measured to the end of the data. If it breaks no bound, the walk
        // ends with Admitted.
        const Refusal refusal = tags.Add((end == string_view::npos ? size : end) - at, attributes, node);
        if (refusal != Admitted || end == string_view::npos)
            return refusal;
        from = end;
    }
}

// wxTRANSLATE only marks the texts; they are translated when Formatted or CTranslatedFormat::Of is
// applied.
wxString CListShape::Reason(const Outcome& outcome)
{
    const int line = outcome.line;
    switch (outcome.refusal)
    {
    case Admitted: break;
    case TooLarge:
        return Formatted(wxTRANSLATE("The list is larger than %d bytes, the most an update list may have."),
                         static_cast<int>(kMaxBytes));
    case NulByte: return _("The list holds NUL bytes, which an update list never has.");
    case DocumentType: return _("The list has a document type, which an update list never has.");
    case TooDeep:
        return Formatted(wxTRANSLATE("Line %d nests elements more than %d levels deep, the deepest an update list "
                                     "may be."),
                         line, kMaxDepth);
    case Unbalanced: return Formatted(wxTRANSLATE("Line %d ends an element that was never begun."), line);
    case Text:
        return Formatted(wxTRANSLATE("Line %d holds text between the tags, which an update list never has."), line);
    case TagTooLong:
        return Formatted(wxTRANSLATE("Line %d holds a tag longer than %d bytes, the longest an update list may hold."),
                         line, static_cast<int>(kMaxTagBytes));
    case LongTagsTooLarge:
        return wxString::Format(
            CTranslatedFormat::Of(wxTRANSLATE("Line %d holds a tag longer than %d bytes, and such tags may hold at "
                                              "most %d bytes together in an update list.")),
            line, static_cast<int>(kLongTagBytes), static_cast<int>(kMaxLongTagBytes));
    case TooManyAttributes:
        return Formatted(wxTRANSLATE("Line %d holds a tag with more than %d attributes, the most an update list may "
                                     "hold in one tag."),
                         line, kMaxAttributes);
    case TooManyNodes:
        return Formatted(wxTRANSLATE("The list holds more than %d elements, comments and instructions, the most an "
                                     "update list may hold."),
                         static_cast<int>(kMaxNodes));
    case TooManyLines:
        return Formatted(wxTRANSLATE("The list has more than %d lines, the most an update list may have."),
                         static_cast<int>(kMaxLines));
    }
    return wxString();
}
