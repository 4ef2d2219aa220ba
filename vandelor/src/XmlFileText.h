#ifndef VANDELOR_XMLFILETEXT_H
#define VANDELOR_XMLFILETEXT_H

#include <wx/datetime.h>
#include <wx/strconv.h>
#include <wx/string.h>

#include <string>

// The project file's text, made in memory as wxXmlDocument::Save with an
// indentation step of 2 writes the file's tree: same declaration, layout,
// escaping and UTF-8 converter. Making it directly spares building a tree
// of every value first, which costs more than the writing itself; holding
// it whole lets the file be checked before any of it is written.
class XmlFileText
{
public:
    XmlFileText();

    void Ascii(const char* text) { m_bytes.append(text); }
    void Ascii(const char* text, size_t length) { m_bytes.append(text, length); }

    // ` name="text"` with text escaped and converted; false when the
    // converter refuses the text, where the library's writer would leave
    // the attribute unclosed and still report the file as written.
    bool Attribute(const char* name, const wxString& text);
    // Numbers and dates are ASCII without a character to escape.
    void AsciiAttribute(const char* name, const char* text, size_t length);
    // The date as "%Y-%m-%d" in local time.
    void DateAttribute(const char* name, const wxDateTime& date);
    void IntAttribute(const char* name, int value);
    // Fixed point with a point whatever the process locale, so a file
    // loads under every language setting.
    void RealAttribute(const char* name, double value, int decimals);

    const std::string& Bytes() const { return m_bytes; }

private:
    bool Escaped(const wxString& text);

    wxCSConv m_utf8;
    std::string m_bytes;
};

#endif
