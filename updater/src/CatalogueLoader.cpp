/*
 * Serves wxWidgets message catalogues for one language only, read from
 * programDir/<language>/<domain>.mo through CRegularFileBytes without following links, and keeps
 * every refusal except a missing file for the caller to report through Refusals().
 */
#include "CatalogueLoader.h"

#include <wx/arrstr.h>

#include "RegularFileBytes.h"

CCatalogueLoader::CCatalogueLoader(const wxString& programDir, const wxString& language)
    : m_programDir(programDir), m_language(language)
{
}

// The framework asks for other spellings of the language too (de_DE.UTF-8, de): only the folder's own is served.
wxMsgCatalog* CCatalogueLoader::LoadCatalog(const wxString& domain, const wxString& lang)
{
    // Any other spelling, such as de for de_DE, gets no catalogue from this loader.
    if (lang != m_language)
        return nullptr;
    const wxString name = m_language + "/" + domain + ".mo";
    wxMemoryBuffer bytes;
    const CRegularFileBytes::Outcome outcome =
        CRegularFileBytes::ReadAll(m_programDir + name, kMaxBytes, bytes, CRegularFileBytes::RefuseLinks);
    if (outcome != CRegularFileBytes::Read)
    {
        // A missing catalogue is normal and is not recorded.
        if (outcome != CRegularFileBytes::Missing)
            m_refusals.emplace_back(name, outcome, kMaxBytes);
        return nullptr;
    }
    return wxMsgCatalog::CreateFromData(
        wxScopedCharBuffer::CreateNonOwned(static_cast<const char*>(bytes.GetData()), bytes.GetDataLen()), domain);
}

wxArrayString CCatalogueLoader::GetAvailableTranslations(const wxString&) const
{
    return wxArrayString(1, &m_language);
}
