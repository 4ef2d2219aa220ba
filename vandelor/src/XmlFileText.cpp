/*
 * Builds the project file's text, or only counts its bytes, laid out and escaped as the library's
 * writer would. Every write goes through Append, which always adds to the running size and keeps
 * bytes only in WRITE mode; Ascii also counts line breaks. A tag is made by BeginTag, which notes
 * where it starts and resets the attribute count, then attribute calls, then EndTag, which gives
 * back the tag's length from that start and how many attributes it got. Text values are escaped
 * with the writer's references and encoded as UTF-8; when measuring, they are only summed, from a
 * table for ASCII and from UTF-8 lengths otherwise.
 */
#include "XmlFileText.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>

namespace
{
// wxDateTime::Format gives the same text at several times the cost.
size_t FormatDate(const wxDateTime& date, char* text)
{
    // GetTm without a zone gives local time; its month counts from 0, so the +1 below writes
    // January as 01.
    const wxDateTime::Tm tm = date.GetTm();
    // The limit of 32 is the size of the buffer DateAttribute passes; a year of four digits gives
    // 10 characters.
    const int length = std::snprintf(text, 32, "%04d-%02d-%02d", tm.year, tm.mon + 1, tm.mday);
    // A negative result, an output error, becomes an empty attribute value rather than a huge
    // length.
    return static_cast<size_t>(std::max(length, 0));
}

// The reference the library's writer puts for a character, or null.
constexpr const char* Escape(wxUint32 code)
{
    // Written as references, tab, line feed and carriage return survive the XML rule that turns
    // them into spaces inside an attribute value; the quote must be escaped because values are
    // written between double quotes.
    switch (code)
    {
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '&': return "&amp;";
    case '\r': return "&#xD;";
    case '"': return "&quot;";
    case '\t': return "&#x9;";
    case '\n': return "&#xA;";
    }
    // Every other character, the apostrophe included, is written as its own UTF-8 bytes.
    return nullptr;
}

// The bytes each ASCII character takes written, so that a text is measured
// at the speed it is read.
struct AsciiBytes
{
    // Indexed by code below 0x80: '<' gives 4, '&' 5, '\n' 5, 'a' 1.
    unsigned char bytes[0x80] = {};

    // Filled at compile time from Escape itself, so measured lengths and written references cannot
    // disagree.
    constexpr AsciiBytes()
    {
        for (wxUint32 code = 0; code < 0x80; ++code)
        {
            const char* reference = Escape(code);
            bytes[code] = static_cast<unsigned char>(reference ? std::char_traits<char>::length(reference) : 1);
        }
    }
};

constexpr AsciiBytes kAsciiBytes;

// The bytes the character takes in UTF-8; 0 for one UTF-8 cannot encode.
size_t Utf8Length(wxUint32 code)
{
    if (code < 0x80)
        return 1;
    if (code < 0x800)
        return 2;
    // Surrogates and codes past 0x10FFFF have no UTF-8 form; both ranges lie above 0x800, so this
    // test can come after the two-byte one.
    if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        return 0;
    return code < 0x10000 ? 3 : 4;
}

// The character in UTF-8; 0 bytes for one UTF-8 cannot encode.
size_t Utf8(wxUint32 code, char* bytes)
{
    const size_t length = Utf8Length(code);
    // For length 0 nothing is written and the caller sees 0.
    switch (length)
    {
    case 1:
        bytes[0] = static_cast<char>(code);
        break;
    case 2:
        // For 0xE9: 0xC0|3 = 0xC3 and 0x80|0x29 = 0xA9, giving C3 A9.
        bytes[0] = static_cast<char>(0xC0 | (code >> 6));
        bytes[1] = static_cast<char>(0x80 | (code & 0x3F));
        break;
    case 3:
        // For 0x20AC: 0xE2, then 0x80|0x02 = 0x82, then 0x80|0x2C = 0xAC, giving E2 82 AC.
        bytes[0] = static_cast<char>(0xE0 | (code >> 12));
        bytes[1] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        bytes[2] = static_cast<char>(0x80 | (code & 0x3F));
        break;
    case 4:
        bytes[0] = static_cast<char>(0xF0 | (code >> 18));
        bytes[1] = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        bytes[2] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        bytes[3] = static_cast<char>(0x80 | (code & 0x3F));
        break;
    }
    return length;
}
}

void XmlFileText::Append(const char* bytes, size_t length)
{
    // The size grows in both modes, so Size is the same whether the text is made or measured.
    m_size += length;
    if (m_mode == WRITE)
        m_bytes.append(bytes, length);
}

void XmlFileText::Ascii(const char* text, size_t length)
{
    // Line breaks of the layout come only through here, since escaped text writes its line breaks
    // as references.
    m_lineBreaks += static_cast<size_t>(std::count(text, text + length, '\n'));
    Append(text, length);
}

void XmlFileText::BeginTag(const char* name)
{
    // The size before the '<' is kept, so EndTag's length runs from '<' through the closing mark.
    m_tagBegin = m_size;
    m_attributes = 0;
    Ascii("<");
    Ascii(name);
}

void XmlFileText::EndTag(const char* end, size_t& length, int& attributes)
{
    Ascii(end);
    // For BeginTag("a"), one attribute ` x="1"` and EndTag("/>"): 2 + 6 + 2 gives a length of 10.
    length = m_size - m_tagBegin;
    attributes = m_attributes;
}

bool XmlFileText::Attribute(const char* name, const wxString& text)
{
    Ascii(" ");
    Ascii(name);
    Ascii("=\"");
    const bool converted = Escaped(text);
    Ascii("\"");
    // Counted even when conversion failed; the caller learns of that from the returned false.
    ++m_attributes;
    return converted;
}

void XmlFileText::AsciiAttribute(const char* name, const char* text, size_t length)
{
    Ascii(" ");
    Ascii(name);
    Ascii("=\"");
    Ascii(text, length);
    Ascii("\"");
    ++m_attributes;
}

void XmlFileText::DateAttribute(const char* name, const wxDateTime& date)
{
    char text[32];
    AsciiAttribute(name, text, FormatDate(date, text));
}

void XmlFileText::IntAttribute(const char* name, int value)
{
    char text[16];
    // 16 characters hold any 32-bit int, which takes at most 11 with its sign.
    const std::to_chars_result result = std::to_chars(text, text + sizeof(text), value);
    AsciiAttribute(name, text, static_cast<size_t>(result.ptr - text));
}

void XmlFileText::RealAttribute(const char* name, double value, int decimals)
{
    // Fixed notation writes every digit before the point, over 300 of them for the largest
    // doubles, hence the large buffer.
    char text[400];
    const std::to_chars_result result = std::to_chars(
        text, text + sizeof(text), value, std::chars_format::fixed, decimals);
    AsciiAttribute(name, text, static_cast<size_t>(result.ptr - text));
}

size_t XmlFileText::EscapedBytes(const wxString& text)
{
    // A fresh object in MEASURE mode starts at size 0 and keeps no bytes, so its Size is the
    // text's escaped bytes alone.
    XmlFileText measured(MEASURE);
    measured.Escaped(text);
    return measured.Size();
}

// Every line break is written as a reference, so the text adds none.
bool XmlFileText::Escaped(const wxString& text)
{
    if (m_mode == MEASURE)
        return Measured(text);
    for (const wxUniChar ch : text)
    {
        const wxUint32 code = ch.GetValue();
        // References are looked up before encoding, so the seven escaped characters never reach
        // Utf8.
        if (const char* reference = Escape(code))
        {
            Append(reference, std::strlen(reference));
            continue;
        }
        char bytes[4];
        const size_t length = Utf8(code, bytes);
        // Stops at the first character UTF-8 cannot carry; bytes of the characters before it stay
        // appended.
        if (length == 0)
            return false;
        Append(bytes, length);
    }
    return true;
}

// The same count without making a byte.
bool XmlFileText::Measured(const wxString& text)
{
    // Summed locally and added only after the whole text passes, so a refused text leaves Size as
    // it was.
    size_t size = 0;
    for (const wxUniChar ch : text)
    {
        const wxUint32 code = ch.GetValue();
        // '"' takes 6 bytes from the table, 'é' 2 from Utf8Length, a lone surrogate 0.
        const size_t length = code < 0x80 ? kAsciiBytes.bytes[code] : Utf8Length(code);
        if (length == 0)
            return false;
        size += length;
    }
    m_size += size;
    return true;
}
