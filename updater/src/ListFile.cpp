/*
 * Turns an update list file into CListe records. ReadEntries reads the whole file through
 * CRegularFileBytes within the list's byte bound. ParseEntries then checks its shape with
 * CListShape, parses it with wxXmlDocument through a stream that runs the caller's idle function,
 * and takes each matching child of the root. Failures become a Result with an optional reason
 * sentence. Entries are appended to the caller's vector, which is never cleared.
 */
#include "ListFile.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include "RegularFileBytes.h"
#include "TargetCheck.h"

namespace
{
// The list's bytes for the parser, with the idle function run before each
// piece it takes; when it asks to stop, the bytes end there.
class IdleMemoryStream : public wxMemoryInputStream
{
public:
    IdleMemoryStream(const wxMemoryBuffer& bytes, const CListFile::Idle& idle)
        : wxMemoryInputStream(bytes.GetData(), bytes.GetDataLen()), m_idle(idle)
    {
    }

    bool Stopped() const { return m_stopped; }

protected:
    // Once stopped, the stream stays stopped and the idle function is not called again. Reporting
    // EOF makes the parser see the bytes end, so Load fails, and ParseEntries then asks Stopped()
    // to tell a stop from bad XML.
    size_t OnSysRead(void* buffer, size_t size) override
    {
        m_stopped = m_stopped || (m_idle && !m_idle());
        if (!m_stopped)
            return wxMemoryInputStream::OnSysRead(buffer, size);
        m_lasterror = wxSTREAM_EOF;
        return 0;
    }

private:
    // A reference to the caller's function object, used only while the stream lives inside
    // ParseEntries.
    const CListFile::Idle& m_idle;
    bool m_stopped = false;
};

// Why a list that is there was not read; empty for one that is not there.
wxString ReasonNotRead(CRegularFileBytes::Outcome outcome)
{
    switch (outcome)
    {
    case CRegularFileBytes::Read:
    case CRegularFileBytes::Missing: break;
    case CRegularFileBytes::LinkToNothing: return _("The list is a symbolic link that leads to no file.");
    case CRegularFileBytes::Folder: return _("The list is a folder, not a regular file.");
    case CRegularFileBytes::Fifo: return _("The list is a named pipe (FIFO), not a regular file.");
    case CRegularFileBytes::Socket: return _("The list is a socket, not a regular file.");
    case CRegularFileBytes::Device: return _("The list is a device, not a regular file.");
    case CRegularFileBytes::Link:  // lists are read through their links
    case CRegularFileBytes::OtherKind: return _("The list is not a regular file.");
    case CRegularFileBytes::Unreadable: return _("The list cannot be read.");
    case CRegularFileBytes::TooLarge: return CListShape::Reason({CListShape::TooLarge, 0});
    }
    return wxString();
}
}

wxDateTime CListFile::ParseDate(const wxString& text)
{
    wxDateTime date;
    wxString::const_iterator end;
    // The whole text must match: one with anything after the eight digits leaves end short of
    // text.end() and gives the invalid date.
    if (!date.ParseFormat(text, "%Y%m%d", &end) || end != text.end())
        return wxDefaultDateTime;
    return date.GetDateOnly();
}

CListFile::Result CListFile::ParseEntries(const wxMemoryBuffer& bytes, const wxString& elementName,
                                          std::vector<CListe>& entries, const Idle& idle, wxString* why)
{
    // The shape is checked on the raw bytes first, so that bytes the parser would take far too
    // long over never reach it.
    const CListShape::Outcome shape =
        CListShape::Check(static_cast<const char*>(bytes.GetData()), bytes.GetDataLen());
    if (shape.refusal != CListShape::Admitted)
    {
        if (why)
            *why = CListShape::Reason(shape);
        return NotLoaded;
    }
    wxXmlDocument doc;
    {
        wxLogNull quiet;  // the caller reports a file that is not a list
        IdleMemoryStream in(bytes, idle);
        if (!doc.Load(in, "UTF-8"))
        {
            if (in.Stopped())
                return Stopped;
            if (why)
                *why = _("The list is not well-formed XML.");
            return NotLoaded;
        }
    }
    if (doc.GetRoot()->GetName() != "Update")
    {
        if (why)
            *why = _("The list's root element is not \"Update\".");
        return WrongRoot;
    }
    for (wxXmlNode* node = doc.GetRoot()->GetChildren(); node; node = node->GetNext())
    {
        // The idle function also runs once per child, so a list with very many entries keeps the
        // window served after the parse too.
        if (idle && !idle())
            return Stopped;
        // Comments, text and elements of other names are skipped without a reason.
        if (node->GetType() != wxXML_ELEMENT_NODE || node->GetName() != elementName)
            continue;
        // A fresh record per element: an unparsed date must not inherit another entry's.
        CListe entry;
        entry.m_source = node->GetAttribute("source");
        entry.m_target = CTargetCheck::ListedName(node->GetAttribute("target"));
        entry.m_date = ParseDate(node->GetAttribute("date"));
        entries.push_back(entry);
    }
    return Read;
}

CListFile::Result CListFile::ReadEntries(const wxString& path, const wxString& elementName,
                                         std::vector<CListe>& entries, const Idle& idle, wxString* why)
{
    wxMemoryBuffer bytes;
    // kMaxBytes is the same bound CListShape::Check would refuse, so a file cut off by it yields
    // TooLarge here before any parse.
    const CRegularFileBytes::Outcome outcome = CRegularFileBytes::ReadAll(path, kMaxBytes, bytes);
    if (outcome == CRegularFileBytes::Read)
        return ParseEntries(bytes, elementName, entries, idle, why);
    // For Missing, ReasonNotRead gives an empty string, so why is still overwritten with an empty
    // reason.
    if (why)
        *why = ReasonNotRead(outcome);
    return NotLoaded;
}
