#ifndef VANDELOR_XMLFILETEXT_H
#define VANDELOR_XMLFILETEXT_H

#include <wx/datetime.h>
#include <wx/stream.h>
#include <wx/strconv.h>
#include <wx/string.h>

#include <string>

// The project file's text, written as wxXmlDocument::Save with an
// indentation step of 2 writes the file's tree: same declaration, layout,
// escaping and UTF-8 converter. Writing it directly spares building a tree
// of every value first, which costs more than the writing itself.
class XmlFileText
{
public:
    explicit XmlFileText(wxOutputStream& out);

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

    // Hands the collected bytes to the stream once a chunk is full; false
    // when the stream took less than it was given.
    bool WriteIfFull() { return m_bytes.size() < kChunk || Write(); }
    bool Write();

private:
    static const size_t kChunk = 64 * 1024;

    bool Escaped(const wxString& text);

    wxOutputStream& m_out;
    wxCSConv m_utf8;
    std::string m_bytes;
};

#endif
