/*
 * Turns a recorded refusal into its log text. A failed write becomes the translated write message
 * with the system's error text, and anything else becomes the name followed by the reason for its
 * outcome. Translation happens when Text is called, not when the refusal is made.
 */
#include "FileRefusal.h"

#include <cstring>
#include <wx/intl.h>

#include "TranslatedFormat.h"

CFileRefusal::CFileRefusal(const wxString& name, CRegularFileBytes::Outcome outcome, size_t maxBytes)
    : m_name(name), m_outcome(outcome), m_maxBytes(maxBytes), m_error(0)
{
}

CFileRefusal CFileRefusal::NotWritten(const wxString& name, int error)
{
    // The outcome only fills the field here; a nonzero error takes precedence in Text.
    CFileRefusal refusal(name, CRegularFileBytes::Unreadable);
    refusal.m_error = error;
    return refusal;
}

wxString CFileRefusal::Text() const
{
    if (m_error != 0)
        return wxString::Format(CTranslatedFormat::Of(wxTRANSLATE("Cannot write file %s: %s")), m_name,
                                wxString(strerror(m_error)));
    return m_name + ": " + Reason();
}

wxString CFileRefusal::Reason() const
{
    switch (m_outcome)
    {
    case CRegularFileBytes::Read:
    // These two are not refusals and give an empty reason.
    case CRegularFileBytes::Missing: break;
    case CRegularFileBytes::LinkToNothing: return _("The file is a symbolic link that leads to no file.");
    case CRegularFileBytes::Link: return _("The file is a symbolic link, which the updater does not follow.");
    case CRegularFileBytes::Folder: return _("The file is a folder, not a regular file.");
    case CRegularFileBytes::Fifo: return _("The file is a named pipe (FIFO), not a regular file.");
    case CRegularFileBytes::Socket: return _("The file is a socket, not a regular file.");
    case CRegularFileBytes::Device: return _("The file is a device, not a regular file.");
    case CRegularFileBytes::OtherKind: return _("The file is not a regular file.");
    case CRegularFileBytes::Unreadable: return _("The file cannot be read.");
    case CRegularFileBytes::TooLarge:
        // m_maxBytes is the bound given at construction, such as the catalogue loader's 16 MiB.
        return wxString::Format(CTranslatedFormat::Of(wxTRANSLATE("The file is larger than %d bytes, the most it may have.")),
                                static_cast<int>(m_maxBytes));
    }
    return wxString();
}
