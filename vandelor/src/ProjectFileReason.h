#ifndef VANDELOR_PROJECTFILEREASON_H
#define VANDELOR_PROJECTFILEREASON_H

#include <wx/string.h>

#include "XmlBounds.h"

// Why a project file could not be read or written, in the user's words: a
// sentence the program puts under its own message.
class ProjectFileReason
{
public:
    static wxString Refused(const CXmlBounds::Outcome& outcome, const CXmlBounds& bounds);
    static wxString NotAProject();
    static wxString NotFinite(int line, const wxString& text);
    static wxString BeyondBound(int line, const wxString& text);
    static wxString TextNotWritable();
    static wxString MissingLinkTarget(const wxString& link, const wxString& target);
    // What the system said about a failed call, by its error number.
    static wxString SystemError(int code);
};

#endif
