#include "ListFile.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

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
    size_t OnSysRead(void* buffer, size_t size) override
    {
        m_stopped = m_stopped || (m_idle && !m_idle());
        if (!m_stopped)
            return wxMemoryInputStream::OnSysRead(buffer, size);
        m_lasterror = wxSTREAM_EOF;
        return 0;
    }

private:
    const CListFile::Idle& m_idle;
    bool m_stopped = false;
};

// False when the file cannot be read, or is larger than a list may be (tooLarge).
bool ReadAll(const wxString& path, wxMemoryBuffer& bytes, bool& tooLarge)
{
    wxLogNull quiet;
    wxFFile file(path, "rb");
    if (!file.IsOpened())
        return false;
    const wxFileOffset length = file.Length();
    if (length < 0)
        return false;
    tooLarge = static_cast<wxULongLong_t>(length) > CListFile::kMaxBytes;
    if (tooLarge)
        return false;
    // The buffer grows by a little at a time: sized once, a large list is not copied over and over.
    bytes.SetBufSize(static_cast<size_t>(length) + 1);
    char chunk[65536];
    size_t got;
    while ((got = file.Read(chunk, sizeof chunk)) > 0 && bytes.GetDataLen() <= CListFile::kMaxBytes)
        bytes.AppendData(chunk, got);
    tooLarge = bytes.GetDataLen() > CListFile::kMaxBytes;
    return !file.Error() && !tooLarge;
}
}

wxDateTime CListFile::ParseDate(const wxString& text)
{
    wxDateTime date;
    wxString::const_iterator end;
    if (!date.ParseFormat(text, "%Y%m%d", &end) || end != text.end())
        return wxDefaultDateTime;
    return date.GetDateOnly();
}

CListFile::Result CListFile::ParseEntries(const wxMemoryBuffer& bytes, const wxString& elementName,
                                          std::vector<CListe>& entries, const Idle& idle, wxString* why)
{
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
        return WrongRoot;
    for (wxXmlNode* node = doc.GetRoot()->GetChildren(); node; node = node->GetNext())
    {
        if (idle && !idle())
            return Stopped;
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
    bool tooLarge = false;
    if (ReadAll(path, bytes, tooLarge))
        return ParseEntries(bytes, elementName, entries, idle, why);
    // Only a missing file goes without a reason; a link that leads nowhere is one.
    const int kAnythingLinkedTo = wxFILE_EXISTS_ANY & ~wxFILE_EXISTS_SYMLINK;
    if (tooLarge && why)
        *why = CListShape::Reason({CListShape::TooLarge, 0});
    else if (why && wxFileName::Exists(path, kAnythingLinkedTo))
        *why = _("The list cannot be read.");
    return NotLoaded;
}
