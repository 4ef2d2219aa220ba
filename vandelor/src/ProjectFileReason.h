#ifndef VANDELOR_PROJECTFILEREASON_H
#define VANDELOR_PROJECTFILEREASON_H

#include <wx/string.h>

#include "RegularFile.h"
#include "XmlBounds.h"

// Why a project file could not be read or written, in the user's words: a
// sentence the program puts under its own message.
class ProjectFileReason
{
public:
    static wxString Refused(const CXmlBounds::Outcome& outcome, const CXmlBounds& bounds);
    static wxString NotAProject();
    // What a path names that is no regular file, as a sentence.
    static wxString NotRegularFile(CRegularFile::Kind kind);
    // Why a file the user named could not be opened: what it is, or what
    // the system said.
    static wxString Unreadable(const CRegularFile::Failure& failure);
    static wxString NotFinite(int line, const wxString& text);
    static wxString BeyondBound(int line, const wxString& text);
    static wxString NoNumber(int line, const wxString& attribute, const wxString& text);
    static wxString NoWholeNumber(int line, const wxString& attribute, const wxString& text);
    static wxString NoDate(int line, const wxString& attribute, const wxString& text);
    static wxString TextAfterDate(int line, const wxString& attribute, const wxString& text);
    static wxString YearNotNamed(int line, const wxString& attribute, const wxString& text);
    static wxString Missing(int line, const wxString& attribute);
    static wxString NoReactKind(int line, const wxString& text);
    static wxString NoEverySlot(int line, const wxString& text, int lastSlot);
    static wxString TooManyValues(size_t values);
    static wxString TooManyEvents(size_t events);
    static wxString ForecastTooLong(long long lines, int percent, size_t values);
    static wxString TextNotWritable();
    // A text Save would write holds a character the file cannot carry.
    static wxString TitleNotCarried(wxUniChar ch);
    static wxString UnitNotCarried(wxUniChar ch);
    // event counts from 1, as the Events page's rows.
    static wxString ReasonNotCarried(size_t event, wxUniChar ch);
    static wxString SettingNotCarried(const wxString& attribute, wxUniChar ch);
    // A text, escaped as the file writes it, would make its tag longer than
    // tagBytes; the events' reasons would make tags longer than
    // longTagBytes that hold more than allLongTagBytes together.
    static wxString TitleTooLong(size_t tagBytes);
    static wxString UnitTooLong(size_t tagBytes);
    static wxString FontTooLong(size_t tagBytes);
    static wxString ReasonTooLong(size_t event, size_t tagBytes);
    static wxString ReasonsTooLong(size_t longTagBytes, size_t allLongTagBytes);
    static wxString MissingLinkTarget(const wxString& link, const wxString& target);
    // What the system said about a failed call, by its error number.
    static wxString SystemError(int code);
};

#endif
