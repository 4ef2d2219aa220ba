#ifndef VANDELOR_ESCAPEDSAMPLETEXTS_H
#define VANDELOR_ESCAPEDSAMPLETEXTS_H

#include <ostream>
#include <string>

#include <wx/string.h>

#include "Project.h"
#include "TestSupport.h"

// The sample project with a text that another program may write with its
// quotes or '>' raw: the file keeps the bounds and opens, but the same
// text written escaped, as Save writes it, would not. The model and the
// window tests share the cases.
namespace escapedsample
{
inline std::string SampleBytes()
{
    return testsupport::ReadFileBytes(wxString(VANDELOR_SOURCE_DIR) + "/vandelor/samples/Sample1.vdr");
}

// The bytes with their first occurrence of from replaced by to.
inline std::string ReplacedIn(std::string bytes, const std::string& from, const std::string& to)
{
    const size_t at = bytes.find(from);
    if (at != std::string::npos)
        bytes.replace(at, from.size(), to);
    return bytes;
}

inline std::string Replaced(const std::string& from, const std::string& to)
{
    return ReplacedIn(SampleBytes(), from, to);
}

const size_t kRawUnit = 110000;
const size_t kRawTitle = 70000;
const size_t kRawFont = 110000;
const size_t kLongReasons = 150;
const size_t kRawReason = 4090;
const size_t kLongestRawReason = 100000;
const size_t kQuotedReasons = 998;
const size_t kQuotedReason = 16250;
// Letters beside a text escaped beyond the bound: more characters than it,
// fewer bytes, so only a count of escaped bytes tells which one to name.
const size_t kLongerLetters = 120000;

const char kSampleTitle[] = "Title=\"Monthly sales, north branch\"";
const char kSampleUnit[] = "Unit=\"Euro\"";
const char kSampleFont[] = "TextFont=\"Arial 10\"";

inline std::string RawUnit()
{
    return Replaced(kSampleUnit, "Unit=\"" + std::string(kRawUnit, '>') + "\"");
}

inline std::string QuotedTitle()
{
    return Replaced(kSampleTitle, "Title='" + std::string(kRawTitle, '"') + "'");
}

inline std::string RawFont()
{
    return Replaced(kSampleFont, "TextFont=\"" + std::string(kRawFont, '>') + "\"");
}

inline std::string LongerLetters(const char* name)
{
    return std::string(name) + "=\"" + std::string(kLongerLetters, 'a') + "\"";
}

inline std::string RawUnitBesideLongerTitle()
{
    return ReplacedIn(RawUnit(), kSampleTitle, LongerLetters("Title"));
}

inline std::string QuotedTitleBesideLongerUnit()
{
    return ReplacedIn(QuotedTitle(), kSampleUnit, LongerLetters("Unit"));
}

inline std::string RawFontBesideLongerTitle()
{
    return ReplacedIn(RawFont(), kSampleTitle, LongerLetters("Title"));
}

// The sample with events after its own two whose reasons are ch alone,
// the attribute in quote.
inline std::string WithReasons(size_t events, size_t length, char ch, char quote)
{
    std::string lines;
    for (size_t i = 0; i < events; ++i)
        lines += "    <event Start=\"2025-01-01\" End=\"2035-12-31\" What=\"2\" When=\"0\" TrendBase=\"1.0\" Title=" +
                 std::string(1, quote) + std::string(length, ch) + std::string(1, quote) + "/>\n";
    return Replaced("  </Project>", lines + "  </Project>");
}

inline std::string WithRawReasons(size_t events, size_t length)
{
    return WithReasons(events, length, '>', '"');
}

inline std::string RawReasons()
{
    return WithRawReasons(kLongReasons, kRawReason);
}

inline std::string RawReason()
{
    return WithRawReasons(1, kLongestRawReason);
}

// The first event's reason: the sample's own.
inline std::string FirstRawReason()
{
    return Replaced("Title=\"Christmas business\"", "Title=\"" + std::string(kLongestRawReason, '>') + "\"");
}

// As many events as a project holds, each tag just short of a long one
// while its double quotes stand raw in single quotes; escaped, the file
// would be 97 MB.
inline std::string QuotedReasons()
{
    return WithReasons(kQuotedReasons, kQuotedReason, '"', '\'');
}

// The same texts in a project held in memory.
inline void SetUnit(CProject& project)
{
    project.Unit = wxString('>', kRawUnit);
}

inline void SetTitle(CProject& project)
{
    project.Title = wxString('"', kRawTitle);
}

inline void SetFont(CProject& project)
{
    project.TextFont = wxString('>', kRawFont);
}

inline void SetUnitBesideLongerTitle(CProject& project)
{
    SetUnit(project);
    project.Title = wxString('a', kLongerLetters);
}

inline void SetTitleBesideLongerUnit(CProject& project)
{
    SetTitle(project);
    project.Unit = wxString('a', kLongerLetters);
}

inline void SetFontBesideLongerTitle(CProject& project)
{
    SetFont(project);
    project.Title = wxString('a', kLongerLetters);
}

inline void AddReasons(CProject& project, size_t events, size_t length, char ch)
{
    for (size_t i = 0; i < events; ++i)
    {
        CEventLines event;
        event.Start = wxDateTime(1, wxDateTime::Jan, 2025);
        event.End = wxDateTime(31, wxDateTime::Dec, 2035);
        event.What = EVERY_MONTH;
        event.TrendBase = 1.0;
        event.Title = wxString(ch, length);
        project.Events.Add(event);
    }
}

inline void AddRawReasons(CProject& project, size_t events, size_t length)
{
    AddReasons(project, events, length, '>');
}

inline void AddReasons(CProject& project)
{
    AddRawReasons(project, kLongReasons, kRawReason);
}

inline void AddReason(CProject& project)
{
    AddRawReasons(project, 1, kLongestRawReason);
}

inline void SetFirstReason(CProject& project)
{
    project.Events[0].Title = wxString('>', kLongestRawReason);
}

inline void AddQuotedReasons(CProject& project)
{
    AddReasons(project, kQuotedReasons, kQuotedReason, '"');
}

inline wxString TagTooLong(const char* field)
{
    return wxString("Written with its characters escaped, ") + field +
           " makes a tag longer than 400000 bytes, the longest a project file may hold.";
}

inline wxString ReasonsTooLong()
{
    return "Written with their characters escaped, the events' reasons together make tags longer than 16384 bytes "
           "that hold more than 2097152 bytes, the most a project file may hold in such tags.";
}

struct Case
{
    const char* name;
    std::string (*source)();
    void (*set)(CProject&);
    wxString reason;
};

inline void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

inline const Case* Cases()
{
    static const Case cases[] = {
        {"RawUnit", RawUnit, SetUnit, TagTooLong("the unit")},
        {"QuotedTitle", QuotedTitle, SetTitle, TagTooLong("the title")},
        {"RawFont", RawFont, SetFont, TagTooLong("the font")},
        {"RawReasons", RawReasons, AddReasons, ReasonsTooLong()},
        // One reason alone: the sample's own two events come first.
        {"RawReason", RawReason, AddReason, TagTooLong("the reason of event 3")},
        {"FirstRawReason", FirstRawReason, SetFirstReason, TagTooLong("the reason of event 1")},
        {"QuotedReasons", QuotedReasons, AddQuotedReasons, ReasonsTooLong()},
        // The text named is the one longest escaped, not the one of most characters.
        {"RawUnitBesideLongerTitle", RawUnitBesideLongerTitle, SetUnitBesideLongerTitle, TagTooLong("the unit")},
        {"QuotedTitleBesideLongerUnit", QuotedTitleBesideLongerUnit, SetTitleBesideLongerUnit,
         TagTooLong("the title")},
        {"RawFontBesideLongerTitle", RawFontBesideLongerTitle, SetFontBesideLongerTitle, TagTooLong("the font")},
    };
    return cases;
}

const size_t kCases = 10;
}

#endif
