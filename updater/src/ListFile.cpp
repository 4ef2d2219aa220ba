#include "ListFile.h"

#include <cstring>
#include <wx/ffile.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include "TargetCheck.h"

namespace
{
// Position after the first occurrence of the marker at or after from; size when there is none.
size_t After(const char* data, size_t size, size_t from, const char* marker)
{
    const size_t length = strlen(marker);
    for (size_t i = from; i + length <= size; ++i)
        if (memcmp(data + i, marker, length) == 0)
            return i + length;
    return size;
}

bool StartsWith(const char* data, size_t size, size_t at, const char* marker)
{
    const size_t length = strlen(marker);
    return at + length <= size && memcmp(data + at, marker, length) == 0;
}

// Position after the '>' that ends a tag beginning at from, quotes respected; size when unended.
size_t TagEnd(const char* data, size_t size, size_t from, bool& selfClosing)
{
    char quote = 0;
    for (size_t i = from; i < size; ++i)
    {
        if (quote)
        {
            if (data[i] == quote)
                quote = 0;
        }
        else if (data[i] == '"' || data[i] == '\'')
            quote = data[i];
        else if (data[i] == '>')
        {
            selfClosing = i > from && data[i - 1] == '/';
            return i + 1;
        }
    }
    return size;
}

// The list's bytes for the parser, with the idle function run before each piece it takes.
class IdleMemoryStream : public wxMemoryInputStream
{
public:
    IdleMemoryStream(const wxMemoryBuffer& bytes, const CListFile::Idle& idle)
        : wxMemoryInputStream(bytes.GetData(), bytes.GetDataLen()), m_idle(idle)
    {
    }

protected:
    size_t OnSysRead(void* buffer, size_t size) override
    {
        if (m_idle)
            m_idle();
        return wxMemoryInputStream::OnSysRead(buffer, size);
    }

private:
    const CListFile::Idle& m_idle;
};

bool ReadAll(const wxString& path, wxMemoryBuffer& bytes)
{
    wxLogNull quiet;
    wxFFile file(path, "rb");
    if (!file.IsOpened())
        return false;
    const wxFileOffset length = file.Length();
    if (length < 0 || static_cast<wxULongLong_t>(length) > CListFile::kMaxBytes)
        return false;
    // The buffer grows by a little at a time: sized once, a large list is not copied over and over.
    bytes.SetBufSize(static_cast<size_t>(length) + 1);
    char chunk[65536];
    size_t got;
    while ((got = file.Read(chunk, sizeof chunk)) > 0 && bytes.GetDataLen() <= CListFile::kMaxBytes)
        bytes.AppendData(chunk, got);
    return !file.Error() && bytes.GetDataLen() <= CListFile::kMaxBytes;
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

bool CListFile::HasListShape(const char* data, size_t size)
{
    if (size > kMaxBytes)
        return false;
    int depth = 0;
    size_t elements = 0;
    for (size_t i = 0; i < size;)
    {
        if (data[i] == '\0')
            return false;  // UTF-16 or binary: the scan could not see its markup
        if (data[i] != '<')
        {
            ++i;
            continue;
        }
        if (StartsWith(data, size, i, "<?"))
            i = After(data, size, i, "?>");
        else if (StartsWith(data, size, i, "<!--"))
            i = After(data, size, i + 4, "-->");
        else if (StartsWith(data, size, i, "<![CDATA["))
            i = After(data, size, i, "]]>");
        else if (StartsWith(data, size, i, "<!"))
            return false;  // a document type or entity declaration
        else
        {
            bool selfClosing = false;
            const bool closing = StartsWith(data, size, i, "</");
            i = TagEnd(data, size, i + 1, selfClosing);
            if (closing)
            {
                if (--depth < 0)
                    return false;
            }
            else if (!selfClosing && ++depth > kMaxDepth)
                return false;
            if (!closing && ++elements > kMaxElements)
                return false;
        }
    }
    return true;
}

CListFile::Result CListFile::ParseEntries(const wxMemoryBuffer& bytes, const wxString& elementName,
                                          std::vector<CListe>& entries, const Idle& idle)
{
    if (!HasListShape(static_cast<const char*>(bytes.GetData()), bytes.GetDataLen()))
        return NotLoaded;
    wxXmlDocument doc;
    {
        wxLogNull quiet;  // the caller reports a file that is not a list
        IdleMemoryStream in(bytes, idle);
        if (!doc.Load(in, "UTF-8"))
            return NotLoaded;
    }
    if (doc.GetRoot()->GetName() != "Update")
        return WrongRoot;
    for (wxXmlNode* node = doc.GetRoot()->GetChildren(); node; node = node->GetNext())
    {
        if (idle)
            idle();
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
                                         std::vector<CListe>& entries, const Idle& idle)
{
    wxMemoryBuffer bytes;
    if (!ReadAll(path, bytes))
        return NotLoaded;
    return ParseEntries(bytes, elementName, entries, idle);
}
