#ifndef VANDELOR_XMLFILETEXT_H
#define VANDELOR_XMLFILETEXT_H

#include <wx/datetime.h>
#include <wx/string.h>

#include <cstring>
#include <string>

// The project file's text, made in memory as wxXmlDocument::Save with an
// indentation step of 2 writes the file's tree: same declaration, layout,
// escaping and UTF-8. Making it directly spares building a tree of every
// value first, which costs more than the writing itself; holding it whole
// lets the file be checked before any of it is written. Measured instead
// of made, it only counts the bytes each tag would take, so a file can be
// held to its bounds in the time its texts take to read.
class XmlFileText
{
public:
    enum Mode
    {
        WRITE,
        MEASURE  // the bytes are counted, not kept
    };

    explicit XmlFileText(Mode mode = WRITE) : m_mode(mode) {}

    void Ascii(const char* text) { Ascii(text, std::strlen(text)); }
    void Ascii(const char* text, size_t length);

    // "<name"; EndTag writes end ("/>" or ">") and gives the length of the
    // tag from its '<' and the attributes written into it.
    void BeginTag(const char* name);
    void EndTag(const char* end, size_t& length, int& attributes);

    // ` name="text"` with text escaped and converted; false when UTF-8
    // cannot carry the text, where the library's writer would leave the
    // attribute unclosed and still report the file as written.
    bool Attribute(const char* name, const wxString& text);
    // Numbers and dates are ASCII without a character to escape.
    void AsciiAttribute(const char* name, const char* text, size_t length);
    // The date as "%Y-%m-%d" in local time.
    void DateAttribute(const char* name, const wxDateTime& date);
    void IntAttribute(const char* name, int value);
    // Fixed point with a point whatever the process locale, so a file
    // loads under every language setting.
    void RealAttribute(const char* name, double value, int decimals);

    // The bytes the text takes in the file, escaped.
    static size_t EscapedBytes(const wxString& text);

    size_t Size() const { return m_size; }
    size_t LineBreaks() const { return m_lineBreaks; }
    // Empty when measured.
    const std::string& Bytes() const { return m_bytes; }

private:
    void Append(const char* bytes, size_t length);
    bool Escaped(const wxString& text);
    bool Measured(const wxString& text);

    Mode m_mode;
    std::string m_bytes;
    size_t m_size = 0;
    size_t m_lineBreaks = 0;
    size_t m_tagBegin = 0;
    int m_attributes = 0;
};

#endif
