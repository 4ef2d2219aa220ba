/*
 * Builds the translated sentences that say why a project file was refused on reading or could not
 * be written. Each static method fills one catalog sentence with the line, the attribute and a
 * shortened quote of the text read, taken through QuotedText. Bounds are not written into the
 * sentences: they come from CXmlBounds, ProjectLimits, ProjectNumbers and ProjectFileFields, so a
 * sentence shows the value those constants hold. The methods share no state and need no order of
 * calls.
 */
#include "ProjectFileReason.h"

#include <wx/intl.h>
#include <wx/log.h>

#include "FileCharacters.h"
#include "ProjectFileFields.h"
#include "ProjectLimits.h"
#include "ProjectNumbers.h"
#include "QuotedText.h"

// Gives one sentence for each refusal kind of CXmlBounds. ADMITTED, which is no refusal, gives the
// empty string.
wxString ProjectFileReason::Refused(const CXmlBounds::Outcome& outcome, const CXmlBounds& bounds)
{
    switch (outcome.refusal)
    {
    case CXmlBounds::ADMITTED: break;
    case CXmlBounds::UNREADABLE:
        // The error number is passed to SystemError, which adds the system's own words.
        return wxString::Format(_("The file cannot be read. %s"), SystemError(outcome.systemError));
    case CXmlBounds::NOT_REGULAR:
        // For a path that is no regular file, the sentence names its kind through NotRegularFile.
        return wxString::Format(_("The file cannot be read. %s"), NotRegularFile(outcome.fileKind));
    case CXmlBounds::TOO_LARGE:
        // Integer division shows the bound in whole MB. For example, 10485760 bytes shows as 10,
        // and any part of a MB left over is dropped. The cast matches the %d placeholder.
        return wxString::Format(_("The file is larger than %d MB, the most a project file may hold."),
                                static_cast<int>(bounds.MaxBytes() / (1024 * 1024)));
    case CXmlBounds::NOT_XML: return NotAProject();
    case CXmlBounds::UTF16: return _("The file is written in UTF-16; a project file is UTF-8.");
    case CXmlBounds::NUL_BYTE: return _("The file holds NUL bytes, which a project file never has.");
    case CXmlBounds::DOCUMENT_TYPE:
        return _("The file holds a document type or entities, which a project file never has.");
    case CXmlBounds::TOO_DEEP:
        return wxString::Format(_("The file is nested too deeply: more than %d levels."), bounds.MaxDepth());
    case CXmlBounds::MALFORMED:
        // A line of 0 or less carries no position, so the sentence then leaves the line out.
        if (outcome.line > 0)
            return wxString::Format(_("The file is damaged near line %d."), outcome.line);
        return _("The file is damaged.");
    case CXmlBounds::TEXT:
        return wxString::Format(_("Line %d holds text between the tags, which a project file never has."),
                                outcome.line);
    case CXmlBounds::TAG_TOO_LONG:
        // The byte bounds come from the markup bounds themselves, so the sentence always states
        // the limit that was applied.
        return wxString::Format(_("Line %d holds a tag longer than %zu bytes, the longest a project file may hold."),
                                outcome.line, bounds.MarkupBounds().tagBytes);
    case CXmlBounds::LONG_TAGS_TOO_LARGE:
        // Two bounds appear here: the size at which a tag counts as long, and the total that all
        // long tags together may hold.
        return wxString::Format(_("Line %d holds a tag longer than %zu bytes, and such tags may hold at most %zu "
                                  "bytes together in a project file."),
                                outcome.line, bounds.MarkupBounds().longTagBytes,
                                bounds.MarkupBounds().allLongTagBytes);
    case CXmlBounds::TOO_MANY_ATTRIBUTES:
        return wxString::Format(_("Line %d holds a tag with more than %d attributes, the most a project file may "
                                  "hold in one tag."),
                                outcome.line, bounds.MarkupBounds().attributes);
    case CXmlBounds::TOO_MANY_NODES:
        return wxString::Format(_("The file holds more than %zu elements, the most a project file may hold."),
                                bounds.MarkupBounds().nodes);
    case CXmlBounds::TOO_MANY_LINES:
        return wxString::Format(_("The file has more than %zu lines, the most a project file may have."),
                                bounds.MarkupBounds().lines);
    }
    // Reached for ADMITTED through its break, and for any value the switch does not list. The
    // caller then gets an empty sentence.
    return wxString();
}

// Only folders, pipes, sockets and devices get their own sentence.
wxString ProjectFileReason::NotRegularFile(CRegularFile::Kind kind)
{
    switch (kind)
    {
    case CRegularFile::FOLDER: return _("It is a folder, not a regular file.");
    case CRegularFile::FIFO: return _("It is a named pipe (FIFO), not a regular file.");
    case CRegularFile::SOCKET: return _("It is a socket, not a regular file.");
    case CRegularFile::DEVICE: return _("It is a device, not a regular file.");
    case CRegularFile::REGULAR:
    case CRegularFile::SYSTEM_ERROR:
    // These kinds name no kind of file, so they share the general sentence below.
    case CRegularFile::OTHER: break;
    }
    return _("It is not a regular file.");
}

wxString ProjectFileReason::Unreadable(const CRegularFile::Failure& failure)
{
    // Only SYSTEM_ERROR carries an error number. Every other kind is described by what the path
    // is.
    return failure.kind == CRegularFile::SYSTEM_ERROR ? SystemError(failure.systemError) : NotRegularFile(failure.kind);
}

wxString ProjectFileReason::NotAProject()
{
    // Refused also returns this sentence for NOT_XML, so both paths read the same.
    return _("The file is not a project file.");
}

namespace
{
wxString NumberRule()
{
    // %.0f prints the bound without decimals or an exponent. For example, a bound of 1e12 prints
    // as 1000000000000.
    const wxString bound = wxString::Format("%.0f", ProjectNumbers::kMaxMagnitude);
    // The sentence starts in lower case because callers append it after a semicolon. The same
    // bound is shown twice, once with a minus sign, since the range is symmetric.
    return wxString::Format(_("values and percentages must lie between -%s and %s."), bound, bound);
}
}

wxString ProjectFileReason::NotFinite(int line, const wxString& text)
{
    // The quoted text is shortened by QuotedText::Brief, so a very long attribute cannot stretch
    // the message.
    return wxString::Format(_("Line %d holds a number that is not finite: \"%s\"; %s"), line, QuotedText::Brief(text),
                            NumberRule());
}

wxString ProjectFileReason::BeyondBound(int line, const wxString& text)
{
    // Here the number is shown without quotes, as a figure, followed by the allowed range.
    return wxString::Format(_("Line %d holds the number %s; %s"), line, QuotedText::Brief(text), NumberRule());
}

wxString ProjectFileReason::NoNumber(int line, const wxString& attribute, const wxString& text)
{
    // The text comes before the attribute to match the order of the placeholders in the sentence.
    return wxString::Format(_("Line %d holds \"%s\" as %s, which is not a number."), line, QuotedText::Brief(text),
                            attribute);
}

wxString ProjectFileReason::NoWholeNumber(int line, const wxString& attribute, const wxString& text)
{
    return wxString::Format(_("Line %d holds \"%s\" as %s, which is not a whole number."), line,
                            QuotedText::Brief(text), attribute);
}

wxString ProjectFileReason::TextAfterDate(int line, const wxString& attribute, const wxString& text)
{
    // This answers TEXT_AFTER_DATE from ProjectFileFields::ReadValueDate and ReadEventDate.
    return wxString::Format(_("Line %d holds \"%s\" as %s: a date with more text after it, where a project file "
                              "holds the date alone."),
                            line, QuotedText::Brief(text), attribute);
}

wxString ProjectFileReason::YearNotNamed(int line, const wxString& attribute, const wxString& text)
{
    // This answers YEAR_NOT_NAMED from ReadEventDate, where the free-form reader took a relative
    // day.
    return wxString::Format(_("Line %d holds \"%s\" as %s, which does not name its year in four digits: the day "
                              "it means would change with the day the file is opened."),
                            line, QuotedText::Brief(text), attribute);
}

wxString ProjectFileReason::NoDate(int line, const wxString& attribute, const wxString& text)
{
    // The year range is the one ProjectFileFields checks, so the sentence and the reader agree on
    // it.
    return wxString::Format(_("Line %d holds \"%s\" as %s, which is not a date between the years %d and %d."),
                            line, QuotedText::Brief(text), attribute, ProjectFileFields::kFirstYear,
                            ProjectFileFields::kLastYear);
}

wxString ProjectFileReason::Missing(int line, const wxString& attribute)
{
    return wxString::Format(_("Line %d holds no %s."), line, attribute);
}

wxString ProjectFileReason::NoReactKind(int line, const wxString& text)
{
    // The four React kinds are listed with their numbers, 0 to 3.
    return wxString::Format(_("Line %d holds the React kind \"%s\"; an event reacts every day (0), week (1), "
                              "month (2) or year (3)."),
                            line, QuotedText::Brief(text));
}

wxString ProjectFileReason::NoEverySlot(int line, const wxString& text, int lastSlot)
{
    // The caller passes lastSlot because the range of slots depends on the React kind.
    return wxString::Format(_("Line %d holds the Every slot \"%s\"; for its React kind the slots are 0 to %d."),
                            line, QuotedText::Brief(text), lastSlot);
}

wxString ProjectFileReason::TooManyValues(size_t values)
{
    // %zu matches both the count and the size_t limit from ProjectLimits.
    return wxString::Format(_("The project holds %zu values; the program takes at most %zu."), values,
                            ProjectLimits::kMaxValues);
}

wxString ProjectFileReason::TooManyEvents(size_t events)
{
    return wxString::Format(_("The project holds %zu events; the program takes at most %zu."), events,
                            ProjectLimits::kMaxEvents);
}

wxString ProjectFileReason::ForecastTooLong(long long lines, int percent, size_t values)
{
    // %% prints a literal percent sign. %lld matches the long long line count and
    // kMaxForecastLines.
    return wxString::Format(_("The project asks for a forecast of %lld lines (%d %% of its %zu values); "
                              "the program calculates at most %lld."),
                            lines, percent, values, ProjectLimits::kMaxForecastLines);
}

wxString ProjectFileReason::TextNotWritable()
{
    return _("The project holds text that cannot be written as UTF-8.");
}

wxString ProjectFileReason::TitleNotCarried(wxUniChar ch)
{
    // The character is spelled by FileCharacters::Name, not inserted raw, because it is one the
    // file cannot hold.
    return wxString::Format(_("The title holds the character %s, which a project file cannot hold."),
                            FileCharacters::Name(ch));
}

wxString ProjectFileReason::UnitNotCarried(wxUniChar ch)
{
    return wxString::Format(_("The unit holds the character %s, which a project file cannot hold."),
                            FileCharacters::Name(ch));
}

wxString ProjectFileReason::ReasonNotCarried(size_t event, wxUniChar ch)
{
    return wxString::Format(_("The reason of event %zu holds the character %s, which a project file cannot hold."),
                            event, FileCharacters::Name(ch));
}

wxString ProjectFileReason::SettingNotCarried(const wxString& attribute, wxUniChar ch)
{
    // The attribute names which chart setting holds the character.
    return wxString::Format(_("The chart setting %s holds the character %s, which a project file cannot hold."),
                            attribute, FileCharacters::Name(ch));
}

wxString ProjectFileReason::TitleTooLong(size_t tagBytes)
{
    // Here tagBytes is the tag bound the text would exceed once its characters are escaped.
    return wxString::Format(_("Written with its characters escaped, the title makes a tag longer than %zu bytes, "
                              "the longest a project file may hold."),
                            tagBytes);
}

wxString ProjectFileReason::UnitTooLong(size_t tagBytes)
{
    return wxString::Format(_("Written with its characters escaped, the unit makes a tag longer than %zu bytes, "
                              "the longest a project file may hold."),
                            tagBytes);
}

wxString ProjectFileReason::FontTooLong(size_t tagBytes)
{
    return wxString::Format(_("Written with its characters escaped, the font makes a tag longer than %zu bytes, "
                              "the longest a project file may hold."),
                            tagBytes);
}

wxString ProjectFileReason::ReasonTooLong(size_t event, size_t tagBytes)
{
    return wxString::Format(_("Written with its characters escaped, the reason of event %zu makes a tag longer "
                              "than %zu bytes, the longest a project file may hold."),
                            event, tagBytes);
}

wxString ProjectFileReason::ReasonsTooLong(size_t longTagBytes, size_t allLongTagBytes)
{
    // This covers the total across all long reason tags, which may be exceeded even when each tag
    // alone fits.
    return wxString::Format(_("Written with their characters escaped, the events' reasons together make tags "
                              "longer than %zu bytes that hold more than %zu bytes, the most a project file may "
                              "hold in such tags."),
                            longTagBytes, allLongTagBytes);
}

wxString ProjectFileReason::MissingLinkTarget(const wxString& link, const wxString& target)
{
    // Both paths are shortened by QuotedText::BriefPath, so deep paths stay readable.
    return wxString::Format(_("\"%s\" is a symbolic link to \"%s\", which does not exist."),
                            QuotedText::BriefPath(link), QuotedText::BriefPath(target));
}

wxString ProjectFileReason::SystemError(int code)
{
    // wxSysErrorMsgStr turns the error number into the system's message text.
    return wxString::Format(_("The system reports: %s."), wxSysErrorMsgStr(code));
}
