#include "ProjectFileReason.h"

#include <wx/intl.h>
#include <wx/log.h>

#include "ProjectNumbers.h"

wxString ProjectFileReason::Refused(const CXmlBounds::Outcome& outcome, const CXmlBounds& bounds)
{
    switch (outcome.refusal)
    {
    case CXmlBounds::ADMITTED: break;
    case CXmlBounds::UNREADABLE:
        return wxString::Format(_("The file cannot be read. %s"), SystemError(outcome.systemError));
    case CXmlBounds::TOO_LARGE:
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
        if (outcome.line > 0)
            return wxString::Format(_("The file is damaged near line %d."), outcome.line);
        return _("The file is damaged.");
    }
    return wxString();
}

wxString ProjectFileReason::NotAProject()
{
    return _("The file is not a project file.");
}

wxString ProjectFileReason::NotFinite(int line, const wxString& text)
{
    return wxString::Format(_("Line %d holds a number that is not finite: \"%s\"."), line, text);
}

wxString ProjectFileReason::BeyondBound(int line, const wxString& text)
{
    const wxString bound = wxString::Format("%.0f", ProjectNumbers::kMaxMagnitude);
    return wxString::Format(_("Line %d holds the number %s; values and percentages must lie between -%s and %s."),
                            line, text, bound, bound);
}

wxString ProjectFileReason::TextNotWritable()
{
    return _("The project holds text that cannot be written as UTF-8.");
}

wxString ProjectFileReason::MissingLinkTarget(const wxString& link, const wxString& target)
{
    return wxString::Format(_("\"%s\" is a symbolic link to \"%s\", which does not exist."), link, target);
}

wxString ProjectFileReason::SystemError(int code)
{
    return wxString::Format(_("The system reports: %s."), wxSysErrorMsgStr(code));
}
