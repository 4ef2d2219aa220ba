#include "XmlBounds.h"

#include <algorithm>
#include <cerrno>
#include <string_view>

#include <wx/buffer.h>
#include <wx/file.h>
#include <wx/log.h>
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
// attribute values may hold a '>'. npos when the tag does not end. Counts
// the tag's attributes on the way: its '=' outside quotes. A quoted value is
// passed by a search for its closing quote, as fast as the bytes are read.
size_t TagEnd(string_view text, size_t from, int& attributes)
{
    for (size_t i = from; i < text.size(); ++i)
    {
        const char c = text[i];
        if (c == '"' || c == '\'')
        {
            i = text.find(c, i + 1);
            if (i == string_view::npos)
                break;
        }
        else if (c == '=')
            ++attributes;
        else if (c == '>')
            return i + 1;
    }
    return string_view::npos;
}

size_t TagEnd(string_view text, size_t from)
{
    int attributes = 0;
    return TagEnd(text, from, attributes);
}

int LineAt(string_view text, size_t at)
{
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

// As the parser counts them: CR LF, LF and a CR alone; no more than limit
// and one beyond it are counted. Each is found by a search, so a file of
// long lines is passed at the speed its bytes are read.
size_t LineBreaks(string_view text, size_t limit)
{
    size_t breaks = 0;
    for (size_t at = text.find('\n'); at != string_view::npos && breaks <= limit; at = text.find('\n', at + 1))
        ++breaks;
    for (size_t at = text.find('\r'); at != string_view::npos && breaks <= limit; at = text.find('\r', at + 1))
    {
        if (at + 1 == text.size() || text[at + 1] != '\n')
            ++breaks;
    }
    return breaks;
}

bool RefusesLine(CXmlBounds::Refusal refusal)
{
    return refusal == CXmlBounds::TEXT || refusal == CXmlBounds::TAG_TOO_LONG ||
           refusal == CXmlBounds::LONG_TAGS_TOO_LARGE || refusal == CXmlBounds::TOO_MANY_ATTRIBUTES;
}

// Reads the whole file, at most limit bytes. A longer file is TOO_LARGE, one
// that cannot be read UNREADABLE with the system's error number, a path that
// names no regular file NOT_REGULAR with what it names.
CXmlBounds::Refusal ReadFile(const wxString& path, size_t limit, wxMemoryBuffer& bytes,
                             CXmlBounds::Outcome& outcome)
{
    wxFile file;
    CRegularFile::Failure failure;
    if (!CRegularFile::Open(path, file, failure))
    {
        outcome.fileKind = failure.kind;
        outcome.systemError = failure.systemError;
        return failure.kind == CRegularFile::SYSTEM_ERROR ? CXmlBounds::UNREADABLE : CXmlBounds::NOT_REGULAR;
    }
    int& systemError = outcome.systemError;
    const wxFileOffset length = file.Length();
    if (length < 0)
    {
        systemError = file.GetLastError();
        return CXmlBounds::UNREADABLE;
    }
    if (static_cast<wxULongLong_t>(length) > limit)
        return CXmlBounds::TOO_LARGE;
    // One byte more than the length tells a file that grew meanwhile.
    size_t room = static_cast<size_t>(length) + 1;
    for (;;)
    {
        const ssize_t got = file.Read(bytes.GetAppendBuf(room), room);
        if (got == wxInvalidOffset)
        {
            bytes.UngetAppendBuf(0);
            systemError = file.GetLastError();
            return CXmlBounds::UNREADABLE;
        }
        bytes.UngetAppendBuf(static_cast<size_t>(got));
        if (got == 0 || bytes.GetDataLen() > limit)
            break;
        room = 65536;
    }
    return bytes.GetDataLen() <= limit ? CXmlBounds::ADMITTED : CXmlBounds::TOO_LARGE;
}

// Takes the library's messages while the tree is built, so none reaches
// the user on top of the caller's own, and keeps the line of its parse error.
class ParseErrorLog : public wxLog
{
public:
    ParseErrorLog() : m_previous(wxLog::SetActiveTarget(this)), m_wasEnabled(wxLog::EnableLogging(true)) {}
    ~ParseErrorLog() override
    {
        wxLog::EnableLogging(m_wasEnabled);
        wxLog::SetActiveTarget(m_previous);
    }

    // The parser names the line last in its message, in every language.
    int Line() const
    {
        size_t end = m_error.find_last_of("0123456789");
        if (end == wxString::npos)
            return 0;
        size_t begin = end;
        while (begin > 0 && wxIsdigit(m_error[begin - 1]))
            --begin;
        long line = 0;
        return m_error.substr(begin, end + 1 - begin).ToLong(&line) ? static_cast<int>(line) : 0;
    }

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override
    {
        if (level == wxLOG_Error && m_error.empty())
            m_error = msg;
    }

private:
    wxLog* m_previous;
    bool m_wasEnabled;
    wxString m_error;
};

// Markup must come first, after a byte order mark and blanks.
bool BeginsWithMarkup(string_view text)
{
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    const size_t first = text.find_first_not_of(" \t\r\n");
    return first != string_view::npos && text[first] == '<';
}

// What may come first in a file of markup: '<' or a blank.
bool MayBeginMarkup(char c)
{
    return c == '<' || c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// A byte order mark, or without one the zero byte beside the first character.
bool IsUtf16(string_view text)
{
    const string_view start = text.substr(0, 2);
    if (start == "\xFF\xFE" || start == "\xFE\xFF")
        return true;
    return start.size() == 2 && ((start[1] == '\0' && MayBeginMarkup(start[0]))
                                 || (start[0] == '\0' && MayBeginMarkup(start[1])));
}
}

CXmlBounds::Refusal CXmlBounds::Check(const char* data, size_t size) const
{
    Outcome outcome;
    return Check(data, size, outcome);
}

CXmlBounds::Refusal CXmlBounds::Check(const char* data, size_t size, Outcome& outcome) const
{
    outcome.refusal = ADMITTED;
    const string_view text(data, size);
    if (size > m_maxBytes)
        outcome.refusal = TOO_LARGE;
    else if (IsUtf16(text))
        outcome.refusal = UTF16;
    else if (text.find('\0') != string_view::npos)
        outcome.refusal = NUL_BYTE;
    else
    {
        size_t at = 0;
        outcome.refusal = CheckMarkup(data, size, at);
        if (RefusesLine(outcome.refusal))
            outcome.line = LineAt(text, at);
    }
    return outcome.refusal;
}

CXmlBounds::Refusal CXmlBounds::CheckMarkup(const char* data, size_t size, size_t& at) const
{
    static const char kBlanks[] = " \t\r\n";
    const string_view text(data, size);
    if (m_markupOnly)
    {
        const Refusal whole = Whole(size, LineBreaks(text, m_markup.lines));
        if (whole != ADMITTED)
            return whole;
    }
    int depth = 0;
    Tally tally;
    // Where the text before the next tag begins.
    size_t from = 0;
    for (;;)
    {
        at = text.find('<', from);
        // Text outside the root the parser refuses at once.
        if (m_markupOnly && depth > 0)
        {
            const size_t nonBlank = text.find_first_not_of(kBlanks, from);
            if (nonBlank < at)
            {
                at = nonBlank;
                return TEXT;
            }
        }
        if (at == string_view::npos)
            return ADMITTED;
        const string_view markup = text.substr(at);
        size_t end;
        int attributes = 0;
        bool node = true;
        if (markup.substr(0, 2) == "<?")
            end = After(text, at + 2, "?>");
        else if (markup.substr(0, 4) == "<!--")
            end = After(text, at + 4, "-->");
        else if (markup.substr(0, 9) == "<![CDATA[")
        {
            if (m_markupOnly)
                return TEXT;
            end = After(text, at + 9, "]]>");
        }
        else if (markup.substr(0, 2) == "<!")
            return DOCUMENT_TYPE;  // a document type or one of its declarations
        else if (markup.substr(0, 2) == "</")
        {
            if (--depth < 0)
                return MALFORMED;
            end = TagEnd(text, at + 2);
            node = false;
        }
        else
        {
            end = TagEnd(text, at + 1, attributes);
            if (depth + 1 > m_maxDepth)
                return TOO_DEEP;
            const bool empty = end != string_view::npos && text[end - 2] == '/';
            if (!empty)
                ++depth;
        }
        if (m_markupOnly)
        {
            const size_t length = (end == string_view::npos ? size : end) - at;
            const Refusal refusal = Tag(length, attributes, node, tally);
            if (refusal != ADMITTED)
                return refusal;
        }
        if (end == string_view::npos)
            return ADMITTED;
        from = end;
    }
}

CXmlBounds::Refusal CXmlBounds::Tag(size_t length, int attributes, bool node, Tally& tally) const
{
    if (length > m_markup.tagBytes)
        return TAG_TOO_LONG;
    if (length > m_markup.longTagBytes && (tally.longTagBytes += length) > m_markup.allLongTagBytes)
        return LONG_TAGS_TOO_LARGE;
    if (attributes > m_markup.attributes)
        return TOO_MANY_ATTRIBUTES;
    if (node && ++tally.nodes > m_markup.nodes)
        return TOO_MANY_NODES;
    return ADMITTED;
}

// The parser hands the library every line of text between two tags on its
// own, blank or not.
CXmlBounds::Refusal CXmlBounds::Whole(size_t size, size_t lineBreaks) const
{
    if (size > m_maxBytes)
        return TOO_LARGE;
    if (m_markupOnly && lineBreaks > m_markup.lines)
        return TOO_MANY_LINES;
    return ADMITTED;
}

bool CXmlBounds::Load(const void* data, size_t size, wxXmlDocument& doc) const
{
    Outcome outcome;
    return Load(data, size, doc, outcome);
}

bool CXmlBounds::Load(const void* data, size_t size, wxXmlDocument& doc, Outcome& outcome) const
{
    const char* bytes = static_cast<const char*>(data);
    outcome = Outcome();
    Check(bytes, size, outcome);
    if (outcome.refusal == ADMITTED && !BeginsWithMarkup(string_view(bytes, size)))
        outcome.refusal = NOT_XML;
    if (outcome.refusal != ADMITTED)
        return false;
    wxMemoryInputStream in(data, size);
    ParseErrorLog log;
    if (doc.Load(in, "UTF-8"))
        return true;
    outcome.refusal = MALFORMED;
    outcome.line = log.Line();
    return false;
}

bool CXmlBounds::LoadFile(const wxString& path, wxXmlDocument& doc) const
{
    Outcome outcome;
    return LoadFile(path, doc, outcome);
}

bool CXmlBounds::LoadFile(const wxString& path, wxXmlDocument& doc, Outcome& outcome) const
{
    outcome = Outcome();
    wxMemoryBuffer bytes;
    {
        ParseErrorLog quiet;
        outcome.refusal = ReadFile(path, m_maxBytes, bytes, outcome);
    }
    return outcome.refusal == ADMITTED && Load(bytes.GetData(), bytes.GetDataLen(), doc, outcome);
}
