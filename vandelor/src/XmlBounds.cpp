#include "XmlBounds.h"

#include <string_view>

#include <wx/buffer.h>
#include <wx/ffile.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

namespace
{
using std::string_view;

// Position just after the first marker at or after from; npos when there is none.
size_t After(string_view text, size_t from, string_view marker)
{
    const size_t at = text.find(marker, from);
    return at == string_view::npos ? at : at + marker.size();
}

// Position just after the '>' that ends the tag begun before from; quoted
// attribute values may hold a '>'. npos when the tag does not end.
size_t TagEnd(string_view text, size_t from)
{
    char quote = 0;
    for (size_t i = from; i < text.size(); ++i)
    {
        const char c = text[i];
        if (quote)
        {
            if (c == quote)
                quote = 0;
        }
        else if (c == '"' || c == '\'')
            quote = c;
        else if (c == '>')
            return i + 1;
    }
    return string_view::npos;
}

// Reads the whole file, at most limit bytes; false when it is longer or unreadable.
bool ReadFile(const wxString& path, size_t limit, wxMemoryBuffer& bytes)
{
    wxFFile file(path, "rb");
    if (!file.IsOpened())
        return false;
    const wxFileOffset length = file.Length();
    if (length < 0 || static_cast<wxULongLong_t>(length) > limit)
        return false;
    // One byte more than the length tells a file that grew meanwhile.
    size_t room = static_cast<size_t>(length) + 1;
    for (;;)
    {
        const size_t got = file.Read(bytes.GetAppendBuf(room), room);
        bytes.UngetAppendBuf(got);
        if (got == 0 || bytes.GetDataLen() > limit)
            break;
        room = 65536;
    }
    return !file.Error() && bytes.GetDataLen() <= limit;
}
}

bool CXmlBounds::Admits(const char* data, size_t size) const
{
    if (size > m_maxBytes)
        return false;
    const string_view text(data, size);
    if (text.find('\0') != string_view::npos)
        return false;
    int depth = 0;
    for (size_t at = text.find('<'); at != string_view::npos; at = text.find('<', at))
    {
        const string_view markup = text.substr(at);
        if (markup.substr(0, 2) == "<?")
            at = After(text, at + 2, "?>");
        else if (markup.substr(0, 4) == "<!--")
            at = After(text, at + 4, "-->");
        else if (markup.substr(0, 9) == "<![CDATA[")
            at = After(text, at + 9, "]]>");
        else if (markup.substr(0, 2) == "<!")
            return false;  // a document type or one of its declarations
        else if (markup.substr(0, 2) == "</")
        {
            if (--depth < 0)
                return false;
            at = TagEnd(text, at + 2);
        }
        else
        {
            const size_t end = TagEnd(text, at + 1);
            if (depth + 1 > m_maxDepth)
                return false;
            const bool empty = end != string_view::npos && text[end - 2] == '/';
            if (!empty)
                ++depth;
            at = end;
        }
    }
    return true;
}

bool CXmlBounds::Load(const void* data, size_t size, wxXmlDocument& doc) const
{
    if (size == 0 || !Admits(static_cast<const char*>(data), size))
        return false;
    wxMemoryInputStream in(data, size);
    return doc.Load(in, "UTF-8");
}

bool CXmlBounds::LoadFile(const wxString& path, wxXmlDocument& doc) const
{
    wxMemoryBuffer bytes;
    return ReadFile(path, m_maxBytes, bytes) && Load(bytes.GetData(), bytes.GetDataLen(), doc);
}
