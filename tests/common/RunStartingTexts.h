// Texts whose every other character makes the toolkit lay out a new run:
// right-to-left letters, direction marks, embeddings, overrides, isolates,
// digits beside them, combining marks, tabs and line breaks, each
// alternating with a Latin letter, as long as a project file's tag holds
// them. The field tests and the typing benchmark share them.
#ifndef VANDELOR_RUNSTARTINGTEXTS_H
#define VANDELOR_RUNSTARTINGTEXTS_H

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include <wx/string.h>

#include "Project.h"
#include "XmlFileText.h"

namespace runstart
{
struct Kind
{
    const char* name;
    // The kinds alike: right-to-left letters, marks, embeddings and
    // overrides, isolates, digits and combining marks, breaks.
    const char* group;
    wxString piece;
    // What stands between the pieces.
    wxString letter = "a";
};

inline void PrintTo(const Kind& kind, std::ostream* out)
{
    *out << kind.name;
}

inline wxString Code(wxUint32 code)
{
    return wxString(wxUniChar(code));
}

inline const std::vector<Kind>& Kinds()
{
    static const std::vector<Kind> kinds = {
        {"Hebrew", "RightToLeftLetters", Code(0x5D0)},
        {"Arabic", "RightToLeftLetters", Code(0x627)},
        // One direction only: the blanks start no run.
        {"HebrewWithBlanks", "RightToLeftLetters", " ", Code(0x5D0)},
        {"ArabicWithBlanks", "RightToLeftLetters", " ", Code(0x627)},
        {"LeftToRightMark", "Marks", Code(0x200E)},
        {"RightToLeftMark", "Marks", Code(0x200F)},
        {"ArabicLetterMark", "Marks", Code(0x61C)},
        {"LeftToRightEmbedding", "EmbeddingsAndOverrides", Code(0x202A)},
        {"RightToLeftEmbedding", "EmbeddingsAndOverrides", Code(0x202B)},
        {"PopDirectionalFormatting", "EmbeddingsAndOverrides", Code(0x202C)},
        {"LeftToRightOverride", "EmbeddingsAndOverrides", Code(0x202D)},
        {"RightToLeftOverride", "EmbeddingsAndOverrides", Code(0x202E)},
        {"LeftToRightIsolate", "Isolates", Code(0x2066)},
        {"RightToLeftIsolate", "Isolates", Code(0x2067)},
        {"FirstStrongIsolate", "Isolates", Code(0x2068)},
        {"PopDirectionalIsolate", "Isolates", Code(0x2069)},
        {"ArabicIndicDigit", "DigitsAndCombiningMarks", Code(0x627) + Code(0x661)},
        {"EuropeanDigitAfterHebrew", "DigitsAndCombiningMarks", Code(0x5D0) + "1"},
        {"EuropeanDigitAfterRightToLeftMark", "DigitsAndCombiningMarks", Code(0x200F) + "1"},
        {"CombiningMark", "DigitsAndCombiningMarks", Code(0x301)},
        {"Tab", "Breaks", "\t"},
        {"LineFeed", "Breaks", "\n"},
        {"CarriageReturn", "Breaks", "\r"},
        {"LineSeparator", "Breaks", Code(0x2028)},
        {"ParagraphSeparator", "Breaks", Code(0x2029)},
    };
    return kinds;
}

inline std::vector<const char*> Groups()
{
    std::vector<const char*> groups;
    for (const Kind& kind : Kinds())
        if (groups.empty() || wxString(groups.back()) != kind.group)
            groups.push_back(kind.group);
    return groups;
}

// The kind's letter and piece in turn, cut to the characters asked for.
inline wxString Alternating(const Kind& kind, size_t characters)
{
    const wxString pair = kind.letter + kind.piece;
    wxString text;
    text.reserve(characters + pair.length());
    while (text.length() < characters)
        text += pair;
    text.Truncate(characters);
    return text;
}

// The kind's longest text that project can still be saved with, put into
// one of its texts by put: one character more and that text's tag would be
// longer than a project file may hold. The trial saves go to path.
inline wxString Longest(const Kind& kind, CProject& project, const std::function<void(CProject&, const wxString&)>& put,
                        const wxString& path)
{
    const auto fits = [&](const wxString& text) {
        put(project, text);
        wxString why;
        return project.Save(path, why);
    };
    // The bytes of the tag beside the text, from the file saved with a
    // marker in the text's place.
    const std::string marker = "RunStartMarker";
    fits(marker);
    std::ifstream file(path.utf8_string(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const size_t at = bytes.find(marker);
    const size_t beside = bytes.find('>', at) + 1 - bytes.rfind('<', at) - marker.size();
    const size_t room = CProject::FileMarkup().tagBytes - std::min(beside, CProject::FileMarkup().tagBytes);
    // As many characters as take the room, each as many bytes as it is
    // written in; then the edge as Save finds it.
    const wxString pair = kind.letter + kind.piece;
    std::vector<size_t> written;
    for (const wxUniChar ch : pair)
        written.push_back(XmlFileText::EscapedBytes(wxString(ch)));
    wxString text;
    for (size_t used = 0; used + written[text.length() % pair.length()] <= room;)
    {
        used += written[text.length() % pair.length()];
        text += pair[text.length() % pair.length()];
    }
    while (!text.empty() && !fits(text))
        text.RemoveLast();
    for (wxString longer = text + pair[text.length() % pair.length()]; fits(longer);
         longer += pair[longer.length() % pair.length()])
        text = longer;
    put(project, text);
    return text;
}
}

#endif
