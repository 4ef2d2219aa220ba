#include "ListFile.h"

#include <wx/log.h>
#include <wx/xml/xml.h>

wxDateTime CListFile::ParseDate(const wxString& text)
{
    wxDateTime date;
    wxString::const_iterator end;
    if (!date.ParseFormat(text, "%Y%m%d", &end) || end != text.end())
        return wxDefaultDateTime;
    return date.GetDateOnly();
}

CListFile::Result CListFile::ReadEntries(const wxString& path, const wxString& elementName,
                                         std::vector<CListe>& entries)
{
    wxXmlDocument doc;
    {
        wxLogNull quiet;  // the caller reports a file that is not a list
        if (!doc.Load(path, "UTF-8"))
            return NotLoaded;
    }
    if (doc.GetRoot()->GetName() != "Update")
        return WrongRoot;
    for (wxXmlNode* node = doc.GetRoot()->GetChildren(); node; node = node->GetNext())
    {
        if (node->GetType() != wxXML_ELEMENT_NODE || node->GetName() != elementName)
            continue;
        // A fresh record per element: an unparsed date must not inherit another entry's.
        CListe entry;
        entry.m_source = node->GetAttribute("source");
        entry.m_target = node->GetAttribute("target");
        entry.m_date = ParseDate(node->GetAttribute("date"));
        entries.push_back(entry);
    }
    return Read;
}
