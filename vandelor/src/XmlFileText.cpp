#include "XmlFileText.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace
{
// wxDateTime::Format gives the same text at several times the cost.
size_t FormatDate(const wxDateTime& date, char* text)
{
    const wxDateTime::Tm tm = date.GetTm();
    const int length = std::snprintf(text, 32, "%04d-%02d-%02d", tm.year, tm.mon + 1, tm.mday);
    return static_cast<size_t>(std::max(length, 0));
}
}

XmlFileText::XmlFileText() : m_utf8("UTF-8")
{
}

bool XmlFileText::Attribute(const char* name, const wxString& text)
{
    Ascii(" ");
    Ascii(name);
    Ascii("=\"");
    const bool converted = Escaped(text);
    Ascii("\"");
    return converted;
}

void XmlFileText::AsciiAttribute(const char* name, const char* text, size_t length)
{
    Ascii(" ");
    Ascii(name);
    Ascii("=\"");
    Ascii(text, length);
    Ascii("\"");
}

void XmlFileText::DateAttribute(const char* name, const wxDateTime& date)
{
    char text[32];
    AsciiAttribute(name, text, FormatDate(date, text));
}

void XmlFileText::IntAttribute(const char* name, int value)
{
    char text[16];
    const std::to_chars_result result = std::to_chars(text, text + sizeof(text), value);
    AsciiAttribute(name, text, static_cast<size_t>(result.ptr - text));
}

void XmlFileText::RealAttribute(const char* name, double value, int decimals)
{
    char text[400];
    const std::to_chars_result result = std::to_chars(
        text, text + sizeof(text), value, std::chars_format::fixed, decimals);
    AsciiAttribute(name, text, static_cast<size_t>(result.ptr - text));
}

bool XmlFileText::Escaped(const wxString& text)
{
    wxString escaped;
    escaped.reserve(text.length());
    for (const wxUniChar ch : text)
    {
        switch (ch.GetValue())
        {
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '&': escaped += "&amp;"; break;
        case '\r': escaped += "&#xD;"; break;
        case '"': escaped += "&quot;"; break;
        case '\t': escaped += "&#x9;"; break;
        case '\n': escaped += "&#xA;"; break;
        default: escaped += ch;
        }
    }
    if (escaped.empty())
        return true;
    const wxScopedCharBuffer bytes = escaped.mb_str(m_utf8);
    if (bytes.length() == 0)
        return false;
    Ascii(bytes.data(), bytes.length());
    return true;
}
